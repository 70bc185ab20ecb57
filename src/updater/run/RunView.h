#pragma once

#include <QString>

#include "core/UConst.h"

namespace novaprox {

/// The window's two progress bars.
enum class RunProgressBar { Arquivos, Download };

/// What the update run shows, as the window's operations for a worker: each but SetConfigDB is queued to the main
/// thread and returns at once, and they reach the window in the order of the calls. Called on the run's thread only.
class RunView {
public:
    virtual ~RunView() = default;

    /// One line of the updater log, stamped when the window writes it.
    virtual void AdicionaLog(const QString& texto, TTipoLog tipo) = 0;
    virtual void SafeSetStatus(const QString& texto) = 0;
    virtual void SafeSetStatusBD(const QString& texto) = 0;
    virtual void SafeSetProgressTotal(RunProgressBar barra, int total) = 0;
    virtual void SafeSetProgressComplete(RunProgressBar barra, int completo) = 0;
    virtual void SafeIncProgress(RunProgressBar barra) = 0;
    /// The progress of the current download: the announced length (0 or less when none) and the bytes so far.
    virtual void ShowDownloadProgress(qint64 length, qint64 received) = 0;
    /// Writes the installer's connection settings; returns when the main thread has done it.
    virtual void SetConfigDB() = 0;
};

}  // namespace novaprox
