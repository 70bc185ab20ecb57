#pragma once

#include <QTimer>

#include <functional>

namespace novaprox {

using TStandbyEvent = std::function<void()>;

/// Looks every second, from its construction on, at how long the user has been idle. It calls back once when the limit
/// is reached, and again only after some input has ended the stand-by.
class TStandbyMonitor {
public:
    TStandbyMonitor(int idleSeconds, TStandbyEvent onStandby);

    void StartMonitoring() { timer_.start(); }
    void StopMonitoring() { timer_.stop(); }
    bool isMonitoring() const { return timer_.isActive(); }
    bool IsInStandby() const { return isInStandby_; }

    /// What every tick does.
    void check();

private:
    int idleSeconds_;
    TStandbyEvent onStandby_;
    bool isInStandby_ = false;
    QTimer timer_;
};

}  // namespace novaprox
