#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <vector>

namespace novaprox {

class Connection;
class TMonitorConexaoThread;

/// Pings the registered connections from a thread of its own, closes those that do not answer and
/// reopens those that are closed. The application makes one at start-up.
class TMonitorConexao {
public:
    explicit TMonitorConexao(std::chrono::milliseconds interval = std::chrono::seconds(180));
    ~TMonitorConexao();

    /// The connection stays registered until it is removed or destroyed.
    void AddConnection(Connection* connection);
    void RemoveConnection(Connection* connection);

private:
    std::mutex critical_;
    std::vector<Connection*> connections_;
    std::unique_ptr<TMonitorConexaoThread> thread_;
};

/// The one of the process, with which a program registers the connections that it wants kept alive; made by the
/// start-up, null before it and after the shut-down.
extern std::unique_ptr<TMonitorConexao> MonitorConexao;

}  // namespace novaprox
