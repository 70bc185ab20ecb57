/*
 * Routes a connection's callbacks to one shared handler object that counts recovery attempts and
 * logs what happens. Each recovery error asks for another try until the limit is reached, then
 * gives up; a connect, a disconnect or a restore puts the counter back to zero.
 */
#include "core/db/UEventosConexao.h"

#include "core/Log.h"
#include "core/db/ConnectionSetup.h"

namespace novaprox {

TEventosConexao::TEventosConexao(const Connection* connection, int maxTentativas)
    : connection_(connection), maxAttempts_(maxTentativas) {}

// Assigns all five slots, so handlers set there before are replaced.
void TEventosConexao::install(Connection& connection, int maxTentativas) {
    // The handlers share the instance, and the connection holds the handlers.
    const auto events = std::make_shared<TEventosConexao>(&connection, maxTentativas);
    connection.afterConnect = [events] { events->AfterConnect(); };
    connection.afterDisconnect = [events] { events->AfterDisconnect(); };
    connection.onLost = [events] { events->OnLost(); };
    connection.onRecover = [events](const DatabaseError& error, RecoveryAction& action) {
        events->OnRecover(error, action);
    };
    connection.onRestored = [events] { events->OnRestored(); };
}

void TEventosConexao::AfterConnect() {
    currentAttempt_ = 0;
}

void TEventosConexao::AfterDisconnect() {
    currentAttempt_ = 0;
    QString text = "Conexão desconectada: " + GetDescricaoConexao(connection_);
    if (connection_ && connection_->inTransaction())
        text += " (ATENÇÃO: havia transação aberta no momento da desconexão)";
    logDatabaseEvent(text);
}

void TEventosConexao::OnLost() {
    logDatabaseEvent("Conexão perdida: " + GetDescricaoConexao(connection_));
}

void TEventosConexao::OnRecover(const DatabaseError& error, RecoveryAction& action) {
    // With a limit of 3, the first three errors get Retry and are logged as 1/3 to 3/3, and the
    // fourth gets Fail. The counter then stays at the limit until one of the resets; a limit of 0
    // fails at once.
    if (currentAttempt_ >= maxAttempts_) {
        action = RecoveryAction::Fail;
        logDatabaseEvent("Falha ao recuperar conexão: " + error.Message(), error.StackTrace());
        return;
    }
    ++currentAttempt_;
    action = RecoveryAction::Retry;
    logDatabaseEvent(
        QString("Tentando recuperar conexão (%1/%2): %3").arg(currentAttempt_).arg(maxAttempts_).arg(error.Message()),
        error.StackTrace());
}

void TEventosConexao::OnRestored() {
    currentAttempt_ = 0;
    logDatabaseEvent("Conexão restaurada: " + GetDescricaoConexao(connection_));
}

}  // namespace novaprox
