/*
 * Runs one worker thread that walks a shared list of connections, pings the open ones and reopens
 * the closed ones, then sleeps until the next pass or a stop. The monitor object owns the list and
 * its mutex; the worker holds references to both. Registering a connection also places a
 * destruction observer on it, which takes it off the list when it dies. A second mutex guards the
 * stop flag, so a stop can be signalled while a pass holds the list.
 */
#include "core/db/UThread.MonitorConexao.h"

#include <sys/resource.h>
#include <unistd.h>

#include <condition_variable>
#include <thread>

#include "core/Log.h"
#include "platform/db/Connection.h"

namespace novaprox {

std::unique_ptr<TMonitorConexao> MonitorConexao;

/// The monitor's worker: a pass over the connections, then a wait that stopping cuts short.
class TMonitorConexaoThread {
public:
    TMonitorConexaoThread(std::mutex& critical, std::vector<Connection*>& conexoes, std::chrono::milliseconds interval)
        : critical_(critical), connections_(conexoes), interval_(interval), thread_([this] { Execute(); }) {}

    ~TMonitorConexaoThread() {
        {
            // The flag changes under the mutex that the waiting thread uses, so the notification
            // cannot fall between its test of the flag and its sleep.
            const std::lock_guard guard(stopMutex_);
            terminated_ = true;
        }
        stopEvent_.notify_all();
        thread_.join();
    }

private:
    static constexpr int kAttempts = 3;

    void Execute() {
        // Below the program's other threads: the monitor is never urgent.
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 5);
        while (!terminating()) {
            pass();
            wait(interval_);
        }
    }

    void pass() {
        // Held for the whole pass, so a connection cannot leave the list while it is being
        // checked; adding and removing wait until the pass ends.
        const std::lock_guard guard(critical_);
        // Going from the last index down keeps the indices still to visit valid after an erase:
        // with three entries, erasing 1 leaves 0 in its place.
        for (auto entry = connections_.size(); entry-- > 0;) {
            Connection* connection = connections_[entry];
            if (!connection) {
                connections_.erase(connections_.begin() + static_cast<std::ptrdiff_t>(entry));
                continue;
            }
            check(*connection);
        }
    }

    // An open connection gets one ping, and if that fails it is closed and left for the next pass
    // to reopen. A closed one gets up to three tries, each failure followed by a wait of 500 ms
    // that a stop cuts short.
    void check(Connection& connection) {
        for (int attempt = 0; attempt < kAttempts && !terminating(); ++attempt) {
            if (connection.isConnected()) {
                try {
                    connection.ping();
                } catch (const std::exception& error) {
                    logDatabaseEvent("Erro no Ping da conexão " + connection.name + ": " + messageOf(error));
                    closeQuietly(connection);
                }
                return;
            }
            try {
                connection.open();
                logDatabaseEvent("Conexão reaberta com sucesso");
                return;
            } catch (const std::exception& error) {
                logDatabaseEvent("Erro na conexão: " + messageOf(error));
                closeQuietly(connection);
                wait(std::chrono::milliseconds(500));
            }
        }
    }

    static void closeQuietly(Connection& connection) {
        try {
            connection.close();
        } catch (const std::exception&) {
        }
    }

    bool terminating() {
        const std::lock_guard guard(stopMutex_);
        return terminated_;
    }

    void wait(std::chrono::milliseconds duration) {
        std::unique_lock lock(stopMutex_);
        stopEvent_.wait_for(lock, duration, [this] { return terminated_; });
    }

    std::mutex& critical_;
    std::vector<Connection*>& connections_;
    std::chrono::milliseconds interval_;
    std::mutex stopMutex_;
    std::condition_variable stopEvent_;
    bool terminated_ = false;
    // Declared last so that the thread starts after the mutex, condition and flag that it uses
    // have been built.
    std::thread thread_;
};

TMonitorConexao::TMonitorConexao(std::chrono::milliseconds interval)
    : thread_(std::make_unique<TMonitorConexaoThread>(critical_, connections_, interval)) {}

TMonitorConexao::~TMonitorConexao() {
    // The worker is joined first, as it uses this object's list and mutex. The observers go next
    // because they capture `this`.
    thread_.reset();
    const std::lock_guard guard(critical_);
    for (Connection* connection : connections_)
        connection->removeDestructionObserver(this);
}

void TMonitorConexao::AddConnection(Connection* connection) {
    if (!connection)
        return;
    const std::lock_guard guard(critical_);
    if (std::ranges::find(connections_, connection) != connections_.end())
        return;
    connections_.push_back(connection);
    // Only the list changes here: the connection is running through its observers.
    connection->addDestructionObserver(this, [this, connection] {
        const std::lock_guard guard(critical_);
        std::erase(connections_, connection);
    });
}

void TMonitorConexao::RemoveConnection(Connection* connection) {
    if (!connection)
        return;
    const std::lock_guard guard(critical_);
    std::erase(connections_, connection);
    connection->removeDestructionObserver(this);
}

}  // namespace novaprox
