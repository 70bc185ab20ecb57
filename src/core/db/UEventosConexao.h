#pragma once

#include "platform/db/Connection.h"

namespace novaprox {

/// Limits a connection's attempts to recover, and writes its events to the database log.
class TEventosConexao {
public:
    TEventosConexao(const Connection* connection, int maxTentativas);

    /// Makes a new instance the handler of the connection's five events; the connection owns it.
    static void install(Connection& connection, int maxTentativas);

    void AfterConnect();
    void AfterDisconnect();
    void OnLost();
    void OnRecover(const DatabaseError& error, RecoveryAction& action);
    void OnRestored();

private:
    const Connection* connection_;
    int maxAttempts_;
    int currentAttempt_ = 0;
};

}  // namespace novaprox
