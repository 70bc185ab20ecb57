#pragma once

#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "platform/db/ConnectionParameters.h"
#include "ui/layout/SyncSignals.h"

namespace novaprox {

class Connection;

/// Keeps LocalCfg.db of the data folder and CFG_LAYOUT of cfg.fdb in step: pushes the local writes, carries the local
/// deletions, and pulls what other machines changed for its scope; then sleeps five minutes or until a writer wakes
/// it. Of the threads of one data folder only the one that holds its lock file works. It never ends on an error.
class TSyncCfgLayoutThread {
public:
    /// Starts at once. The login is trimmed and upper-cased by the caller. `onPulled` is called on the thread after a
    /// pull brought values that the local cache did not hold.
    TSyncCfgLayoutThread(QString dbRemotePath, QString dbServer, QString dbUser, QString dbPass, QString dbPort,
                         QString vendorLib, QString login, QString appName, int idEmpresa,
                         std::function<void()> onPulled = {});
    /// Stops the thread, ending any wait or sleep at once, and waits for it.
    ~TSyncCfgLayoutThread();
    TSyncCfgLayoutThread(const TSyncCfgLayoutThread&) = delete;
    TSyncCfgLayoutThread& operator=(const TSyncCfgLayoutThread&) = delete;

    void Terminate();
    /// Cycles completed since the start, for those who wait for one.
    int Cycles() const { return cycles_; }

    /// The pause before the first pass, and the longest sleep between cycles.
    static inline std::chrono::milliseconds startDelay{3000};
    static inline std::chrono::milliseconds cyclePeriod{300000};

private:
    void Execute();
    void runPass(Connection& local, Connection& central);
    void cycle(Connection& local, Connection& central);
    void push(Connection& local, Connection& central);
    void propagateDeletions(Connection& local, Connection& central);
    void pull(Connection& local, Connection& central);

    const QString FDBRemotePath;
    const QString FDBServer;
    const QString FDBUser;
    const QString FDBPass;
    const QString FDBPort;
    const QString FVendorLib;
    const QString FLogin;
    const QString FAppName;
    const int FIdEmpresa;
    const std::function<void()> onPulled_;
    /// Those of the data folder at the start: the thread keeps serving the folder that it was started for.
    const ConnectionParameters localParameters_;
    const QString lockPath_;
    const QString wakeUpPath_;

    StopSignal stop_;
    std::unique_ptr<WakeUpEvent> event_;
    std::unique_ptr<FileLock> lock_;
    int localFailures_ = 0;
    std::atomic<int> cycles_{0};
    std::thread thread_;
};

/// Appends one line, the time first, to SyncForce.log of today's log folder.
void logSyncForce(const QString& mensagem);

}  // namespace novaprox
