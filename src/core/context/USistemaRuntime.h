#pragma once

#include <functional>
#include <memory>

#include "platform/text/DateTime.h"

namespace novaprox {

class TStandbyMonitor;

/// The times of the application context and its stand-by monitor.
class TSistemaRuntime {
public:
    TSistemaRuntime();
    ~TSistemaRuntime();

    DateTime GetUpTime() const;
    /// Whole minutes since InitTime.
    int MinutosOfUpTime() const;
    void ResetUpTime();

    /// Replaces the monitor with one that calls back after `tempo` idle seconds.
    void ConfigurarStandby(int tempo, std::function<void()> onStandby);
    void IniciarStandby();
    void PararStandby();
    bool EstaEmStandby() const;
    /// Null until ConfigurarStandby.
    TStandbyMonitor* MonitorStandby() const { return standbyMonitor_.get(); }

    DateTime InitTime;
    /// In seconds.
    int TempoDeEspera = 0;
    /// The program's own flag, which the monitor neither reads nor writes.
    bool EmStandBy = false;
    /// 0 when the left mouse button was down at the last event, else 1.
    quint16 LastKey = 0;
    bool LogDeltaDS_Ativado = false;

private:
    std::unique_ptr<TStandbyMonitor> standbyMonitor_;
};

}  // namespace novaprox
