#include <atomic>

#include "core/Log.h"
#include "core/db/UDbUtil.h"
#include "platform/Exception.h"
#include "platform/db/Connection.h"
#include "platform/os/Clock.h"
#include "platform/text/Strings.h"
#include "platform/text/Variant.h"

namespace novaprox {
namespace {

bool says(const std::exception& error, const char* text) {
    return messageOf(error).contains(QLatin1String(text));
}

/// Whether the connection is linked to its server, so that a transaction can be ended there. A connection whose link
/// broke inside a transaction still holds that transaction, which the server rolled back; it is let go here, without
/// a round trip, so that the caller who is told false can go on with a new link.
bool linked(Connection& connection) {
    if (connection.isConnected())
        return true;
    if (connection.inTransaction())
        connection.close();
    return false;
}

}  // namespace

bool TDbUtil::StartTransaction() {
    if (!Conexao || !Conexao->isConnected() || Conexao->inTransaction())
        return false;
    try {
        Conexao->startTransaction();
        return true;
    } catch (const std::exception& error) {
        logDatabaseEvent("Falha ao iniciar transação: " + messageOf(error));
        return false;
    }
}

bool TDbUtil::Commit(int retryCount) {
    if (!Conexao)
        return false;
    for (int attempt = 0; attempt < retryCount; ++attempt) {
        if (!linked(*Conexao) || !Conexao->inTransaction())
            return false;
        try {
            Conexao->commit();
            return true;
        } catch (const std::exception& error) {
            const QString message = messageOf(error);
            if (says(error, "deadlock")) {
                sleepFor(std::chrono::milliseconds(1000));
                continue;
            }
            if (says(error, "invalid transaction handle")) {
                logDatabaseEvent("Commit ignorado: transação perdida (" + message + ")");
                return false;
            }
            logDatabaseEvent("Falha ao realizar commit: " + message, stackTraceOf(error));
            throw Exception("Falha ao realizar commit: " + message);
        }
    }
    return false;
}

bool TDbUtil::Rollback() {
    if (!Conexao || !linked(*Conexao) || !Conexao->inTransaction())
        return false;
    try {
        Conexao->rollback();
        return true;
    } catch (const std::exception& error) {
        const QString message = messageOf(error);
        if (says(error, "invalid transaction handle")) {
            logDatabaseEvent("Rollback ignorado: transação perdida (" + message + ")");
            return false;
        }
        throw Exception("Falha ao realizar rollback: " + message);
    }
}

void TDbUtil::RunInTransaction(const std::function<void()>& work) {
    if (!Conexao)
        throw Exception("Não há conexão com o banco de dados.");
    const auto guard = Conexao->lock();
    if (Conexao->inTransaction()) {
        // The owner of the transaction may still commit after the error: the savepoint takes this work's statements
        // back, so that none of them is committed with the rest.
        static std::atomic<unsigned> savepoints{0};
        const QString savepoint = QString("SP_WORK_%1").arg(++savepoints);
        Conexao->execute("SAVEPOINT " + savepoint);
        try {
            work();
        } catch (...) {
            try {
                Conexao->execute("ROLLBACK TO SAVEPOINT " + savepoint);
                Conexao->execute("RELEASE SAVEPOINT " + savepoint);
            } catch (const std::exception&) {
                // A transaction that lost its link takes everything back anyway; the work's error is the one to tell.
            }
            throw;
        }
        Conexao->execute("RELEASE SAVEPOINT " + savepoint);
        return;
    }
    Conexao->startTransaction();
    try {
        work();
        Conexao->commit();
    } catch (...) {
        // A refused commit leaves the transaction open; a broken link has ended it already.
        abandonTransaction();
        throw;
    }
}

void TDbUtil::BloquearReguistro(const QString&, int, const QString&) {}

void TDbUtil::DesbloquearRegistro(const QString& tabela, int campoId) {
    execute("UPDATE " + tabela + " SET BLOQUEADO_POR = NULL, DATA_BLOQUEIO = NULL WHERE ID = :CampoID", {campoId});
}

bool TDbUtil::RegistroDesbloqueado(const QString& tabela, int campoId) {
    // Without a connection nobody can tell that the record is free, so it is not.
    const std::optional<QVariant> login =
        firstValue("SELECT BLOQUEADO_POR FROM " + tabela + " WHERE ID = :CampoID", {campoId});
    return login && isBlank(variantToText(*login));
}

void TDbUtil::ExecManutencao() {
    Reindexar();
    ExecSQL("EXECUTE PROCEDURE REINDEXA_GENERATOR;");
    ExecSQL("EXECUTE PROCEDURE REINDEXA_GENERATOR_V2;");
    ExecSQL("EXECUTE PROCEDURE MAINTENANCE_SELECTIVITY;");
}

void TDbUtil::manutIndices() {
    execute("EXECUTE PROCEDURE MAINTENANCE_SELECTIVITY");
}

void TDbUtil::ForceRestartDB() {
    try {
        ExecSQL(
            "DELETE FROM mon$attachments WHERE mon$attachment_id IN (SELECT mon$attachment_id FROM mon$attachments "
            "WHERE  mon$attachment_id = CURRENT_CONNECTION);");
    } catch (...) {
        ExecSQL("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION;");
    }
    Disconnect();
    Connect();
}

}  // namespace novaprox
