#include "core/context/USistemaRuntime.h"

#include "core/context/UStandbyMonitor.h"
#include "platform/os/Clock.h"

namespace novaprox {

TSistemaRuntime::TSistemaRuntime() : InitTime(now()) {}

TSistemaRuntime::~TSistemaRuntime() = default;

DateTime TSistemaRuntime::GetUpTime() const {
    return now() - InitTime;
}

int TSistemaRuntime::MinutosOfUpTime() const {
    return static_cast<int>(minutesBetween(InitTime, now()));
}

void TSistemaRuntime::ResetUpTime() {
    InitTime = now();
}

void TSistemaRuntime::ConfigurarStandby(int tempo, TStandbyEvent onStandby) {
    TempoDeEspera = tempo;
    standbyMonitor_ = std::make_unique<TStandbyMonitor>(tempo, std::move(onStandby));
}

void TSistemaRuntime::IniciarStandby() {
    if (standbyMonitor_)
        standbyMonitor_->StartMonitoring();
}

void TSistemaRuntime::PararStandby() {
    if (standbyMonitor_)
        standbyMonitor_->StopMonitoring();
}

bool TSistemaRuntime::EstaEmStandby() const {
    return standbyMonitor_ && standbyMonitor_->IsInStandby();
}

}  // namespace novaprox
