#include "core/context/UStandbyMonitor.h"

#include <utility>

#include "core/UserInterface.h"

namespace novaprox {

TStandbyMonitor::TStandbyMonitor(int idleSeconds, TStandbyEvent onStandby)
    : idleSeconds_(idleSeconds), onStandby_(std::move(onStandby)) {
    timer_.setInterval(std::chrono::seconds(1));
    timer_.callOnTimeout([this] { check(); });
    StartMonitoring();
}

void TStandbyMonitor::check() {
    // A negative limit is never reached.
    const bool idle = idleSeconds_ >= 0 && userInterface().idleSeconds() >= idleSeconds_;
    const bool wasIdle = std::exchange(isInStandby_, idle);
    if (!idle || wasIdle || !onStandby_)
        return;
    // A copy, since the callback may replace this monitor.
    const TStandbyEvent onStandby = onStandby_;
    onStandby();
}

}  // namespace novaprox
