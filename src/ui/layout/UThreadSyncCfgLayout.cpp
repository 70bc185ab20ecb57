#include "ui/layout/UThreadSyncCfgLayout.h"

#include <QTime>

#include "core/Folders.h"
#include "platform/Exception.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/os/Files.h"
#include "platform/text/Windows1252.h"
#include "ui/layout/LayoutDatabase.h"
#include "ui/layout/UDmCfgLayout.h"

namespace novaprox {

using namespace std::chrono_literals;

void logSyncForce(const QString& mensagem) {
    appendToFile(GetPastaLog() + "SyncForce.log",
                 toWindows1252(QTime::currentTime().toString("hh:mm:ss") + mensagem + "\r\n"));
}

namespace {

void rollbackQuietly(Connection& connection) {
    try {
        if (connection.inTransaction())
            connection.rollback();
    } catch (const std::exception&) {
    }
}

/// Runs `sql` on the local database for each row that the central one took, with the values that `values` gives for
/// it, in one transaction: a failure leaves every local row as it was.
template <class Values>
void settleLocally(Connection& local, const QString& sql, const std::vector<const Row*>& sent, Values values) {
    local.startTransaction();
    try {
        auto statement = local.prepare(sql);
        for (const Row* row : sent)
            statement->execute(values(*row));
        statement.reset();
        local.commit();
    } catch (...) {
        rollbackQuietly(local);
        throw;
    }
}

int columnOf(const ResultSet& rows, const char* name) {
    for (size_t index = 0; index < rows.columns.size(); ++index)
        if (rows.columns[index].name.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(index);
    throw Exception(QString("Coluna %1 ausente em LOCAL_CFG_LAYOUT").arg(name));
}

/// The identity of a row, in the order of the statements below.
struct KeyColumns {
    explicit KeyColumns(const ResultSet& rows)
        : columns{columnOf(rows, "ID_EMPRESA"), columnOf(rows, "CNPJ_EMPRESA"), columnOf(rows, "LOGIN"),
                  columnOf(rows, "APP_NAME"),   columnOf(rows, "SESSAO"),       columnOf(rows, "CHAVE")} {}
    QVariantList of(const Row& row) const {
        QVariantList values;
        for (const int column : columns)
            values << row[column];
        return values;
    }
    int columns[6];
};

struct RowFailure {
    QString message;
    QString stack;
};

/// Runs `send` for every row and gives the rows that it took. A row that the server refuses (a name longer than its
/// column, say) is left for the next cycle, with the first such failure kept, and does not hold the others back.
template <typename Send>
std::vector<const Row*> eachRow(const ResultSet& rows, RowFailure& failure, Send send) {
    std::vector<const Row*> sent;
    for (const Row& row : rows.rows) {
        try {
            send(row);
            sent.push_back(&row);
        } catch (const std::exception& error) {
            if (failure.message.isEmpty())
                failure = {messageOf(error), stackTraceOf(error)};
        }
    }
    return sent;
}

/// Says which sent row the server keeps with "?" in place of characters that its code page lacks: the local cache
/// keeps the whole text, and the pull does not take the server's copy for a change.
void reportWhatTheServerChanged(const QVariantList& sent) {
    for (const QVariant& column : sent) {
        if (column.isNull() || column.typeId() != QMetaType::QString)
            continue;
        const QString text = column.toString();
        if (layoutdb::asTheServerKeepsIt(text) == text)
            continue;
        const QString message = QString(
                                    "Sessao=%1 Chave=%2 gravada no servidor com \"?\" no lugar de caracteres fora "
                                    "do Windows-1252.")
                                    .arg(sent[4].toString(), sent[5].toString());
        logSyncForce(" - AVISO PUSH: " + message);
        logLayout("[AVISO SYNC PUSH LAYOUT] " + message);
        return;
    }
}

constexpr const char* kLocalKey =
    "ID_EMPRESA IS ? AND CNPJ_EMPRESA IS ? AND LOGIN IS ? AND APP_NAME IS ? AND SESSAO IS ? AND CHAVE IS ? AND "
    "DT_HR_ATUALIZACAO IS ?";

}  // namespace

TSyncCfgLayoutThread::TSyncCfgLayoutThread(QString dbRemotePath, QString dbServer, QString dbUser, QString dbPass,
                                           QString dbPort, QString vendorLib, QString login, QString appName,
                                           int idEmpresa, std::function<void()> onPulled)
    : FDBRemotePath(std::move(dbRemotePath)),
      FDBServer(std::move(dbServer)),
      FDBUser(std::move(dbUser)),
      FDBPass(std::move(dbPass)),
      FDBPort(std::move(dbPort)),
      FVendorLib(std::move(vendorLib)),
      FLogin(std::move(login)),
      FAppName(std::move(appName)),
      FIdEmpresa(idEmpresa),
      onPulled_(std::move(onPulled)),
      localParameters_(layoutdb::localParameters()),
      lockPath_(layoutdb::lockPath()),
      wakeUpPath_(layoutdb::wakeUpPath()),
      thread_([this] { Execute(); }) {}

TSyncCfgLayoutThread::~TSyncCfgLayoutThread() {
    Terminate();
    if (thread_.joinable())
        thread_.join();
}

void TSyncCfgLayoutThread::Terminate() {
    stop_.request();
}

void TSyncCfgLayoutThread::Execute() {
    logLayout("[THREAD BOOT] O metodo Execute da thread foi acionado.");
    if (!stop_.sleep(startDelay))
        return;
    event_ = std::make_unique<WakeUpEvent>(wakeUpPath_);
    if (!event_->valid())
        event_.reset();
    logSyncForce(" - Thread iniciada");

    Connection local(localParameters_);
    local.name = "LocalCfgLayoutSync";
    local.options.waitForLocks = true;
    Connection central({{"DriverID", "FB"},
                        {"Protocol", "TCPIP"},
                        {"Server", FDBServer},
                        {"User_Name", FDBUser},
                        {"Password", FDBPass},
                        {"Database", FDBRemotePath},
                        {"CharacterSet", "NONE"},
                        {"VendorLib", FVendorLib}});
    central.name = "CfgLayoutSync";
    if (!FDBPort.trimmed().isEmpty())
        central.parameters.set("Port", FDBPort.trimmed());

    while (!stop_.requested()) {
        try {
            runPass(local, central);
        } catch (const std::exception& error) {
            logSyncForce(" - ERRO FATAL THREAD: " + messageOf(error));
            logLayout("[ERRO FATAL THREAD] " + messageOf(error), stackTraceOf(error));
            stop_.sleep(5000ms);
        }
    }
    lock_.reset();
    event_.reset();
}

void TSyncCfgLayoutThread::runPass(Connection& local, Connection& central) {
    if (!local.isConnected()) {
        try {
            local.open();
            localFailures_ = 0;
        } catch (const std::exception& error) {
            if (++localFailures_ >= layoutdb::kLocalConnectAttempts) {
                logSyncForce(" - AVISO THREAD: Nao conectou SQLite. Erro: " + messageOf(error));
                localFailures_ = 0;
                stop_.sleep(30000ms);
            } else {
                stop_.sleep(layoutdb::kLocalConnectPause);
            }
            return;
        }
        layoutdb::prepareLocal(local);
    }
    if (!lock_) {
        auto lock = std::make_unique<FileLock>(lockPath_);
        if (lock->held())
            lock_ = std::move(lock);
    }
    if (!lock_) {
        stop_.sleep(2000ms);
        return;
    }
    while (!stop_.requested()) {
        cycle(local, central);
        ++cycles_;
        if (stop_.requested())
            break;
        if (event_) {
            logLayout("[SYNC DORMIR] Ciclo concluido. Aguardando 5 min ou evento de salvamento...");
            event_->wait(cyclePeriod, stop_);
        } else {
            logLayout("[SYNC DORMIR] Ciclo concluido. Dormindo por 5 min (sem evento).");
            stop_.sleep(cyclePeriod);
        }
    }
    lock_.reset();
}

void TSyncCfgLayoutThread::cycle(Connection& local, Connection& central) {
    try {
        logLayout("[SYNC INICIANDO] Verificando pendencias locais e remotas...");
        if (!central.isConnected())
            central.open();
        push(local, central);
        propagateDeletions(local, central);
        pull(local, central);
    } catch (const std::exception& error) {
        logSyncForce(" - ERRO GERAL LOOP: " + messageOf(error));
        logLayout("[ERRO SYNC CONEXAO/REMOTO] " + messageOf(error), stackTraceOf(error));
        try {
            central.close();
        } catch (const std::exception&) {
        }
    }
}

void TSyncCfgLayoutThread::push(Connection& local, Connection& central) {
    const ResultSet rows = local.execute("SELECT * FROM LOCAL_CFG_LAYOUT WHERE SYNC_STATUS = 1");
    if (rows.rows.empty())
        return;
    try {
        const KeyColumns key(rows);
        const int valor = columnOf(rows, "VALOR"), operador = columnOf(rows, "OPERADOR"),
                  atualizacao = columnOf(rows, "DT_HR_ATUALIZACAO");
        central.startTransaction();
        auto upsert = central.prepare(
            "UPDATE OR INSERT INTO CFG_LAYOUT (ID_EMPRESA, CNPJ_EMPRESA, LOGIN, APP_NAME, SESSAO, CHAVE, VALOR, "
            "DT_HR_CADASTRO, DT_HR_ATUALIZACAO, OPERADOR) VALUES (:PE_EMP, :PE_CNPJ, :PE_LOGIN, :PE_APP, :PE_SESSAO, "
            ":PE_CHAVE, :PE_VALOR, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, :PE_OP) MATCHING (ID_EMPRESA, CNPJ_EMPRESA, "
            "LOGIN, APP_NAME, SESSAO, CHAVE)");
        // What the server is sent of a row, in the order of the upsert's parameters.
        const auto sentValues = [&](const Row& row) { return key.of(row) << row[valor] << row[operador]; };
        RowFailure failure;
        const std::vector<const Row*> sent =
            eachRow(rows, failure, [&](const Row& row) { upsert->execute(sentValues(row)); });
        upsert.reset();
        central.commit();
        for (const Row* row : sent)
            reportWhatTheServerChanged(sentValues(*row));

        // Only the rows as they were read: one written again since then, even within the same second, stays pending.
        settleLocally(local,
                      QString("UPDATE LOCAL_CFG_LAYOUT SET SYNC_STATUS = 0 WHERE SYNC_STATUS = 1 AND ") + kLocalKey +
                          " AND VALOR IS ?",
                      sent, [&](const Row& row) { return key.of(row) << row[atualizacao] << row[valor]; });
        logLayout(QString("[SYNC PUSH OK] %1 registros enviados/atualizados na nuvem.").arg(sent.size()));
        if (!failure.message.isEmpty()) {
            logSyncForce(" - ERRO PUSH: " + failure.message);
            logLayout("[ERRO SYNC PUSH LAYOUT] " + failure.message, failure.stack);
        }
    } catch (const std::exception& error) {
        logSyncForce(" - ERRO PUSH: " + messageOf(error));
        logLayout("[ERRO SYNC PUSH LAYOUT] " + messageOf(error), stackTraceOf(error));
        rollbackQuietly(central);
    }
}

void TSyncCfgLayoutThread::propagateDeletions(Connection& local, Connection& central) {
    const ResultSet rows = local.execute("SELECT * FROM LOCAL_CFG_LAYOUT WHERE SYNC_STATUS = 2");
    if (rows.rows.empty())
        return;
    try {
        const KeyColumns key(rows);
        const int atualizacao = columnOf(rows, "DT_HR_ATUALIZACAO");
        central.startTransaction();
        auto remove = central.prepare(
            "DELETE FROM CFG_LAYOUT WHERE ID_EMPRESA = :PE_EMP AND CNPJ_EMPRESA = :PE_CNPJ AND LOGIN = :PE_LOGIN AND "
            "APP_NAME = :PE_APP AND SESSAO = :PE_SESSAO AND CHAVE = :PE_CHAVE");
        RowFailure failure;
        const std::vector<const Row*> sent =
            eachRow(rows, failure, [&](const Row& row) { remove->execute(key.of(row)); });
        remove.reset();
        central.commit();

        settleLocally(local, QString("DELETE FROM LOCAL_CFG_LAYOUT WHERE SYNC_STATUS = 2 AND ") + kLocalKey, sent,
                      [&](const Row& row) { return key.of(row) << row[atualizacao]; });
        logLayout(QString("[SYNC DELETE OK] %1 exclusoes propagadas na nuvem.").arg(sent.size()));
        if (!failure.message.isEmpty())
            logLayout("[ERRO SYNC DELETE LAYOUT] " + failure.message, failure.stack);
    } catch (const std::exception& error) {
        logLayout("[ERRO SYNC DELETE LAYOUT] " + messageOf(error), stackTraceOf(error));
        rollbackQuietly(central);
    }
}

void TSyncCfgLayoutThread::pull(Connection& local, Connection& central) {
    logLayout("[SYNC PULL] Buscando alteracoes na nuvem...");
    layoutdb::PullMark mark;
    try {
        mark = layoutdb::centralPullMark(central);
    } catch (const std::exception& error) {
        // Without it every pull takes the whole scope, which is slower but misses nothing.
        logLayout("[SYNC PULL] Sem marca de transacao: " + messageOf(error), stackTraceOf(error));
    }
    const layoutdb::PullMark last = layoutdb::pulledUpTo(local, FIdEmpresa, FLogin, FAppName);
    // A mark of another database, or one that this database has not reached (a restored copy), pulls everything.
    const bool incremental = mark.transaction >= 0 && last.transaction >= 0 && last.database == mark.database &&
                             last.transaction <= mark.next;
    ResultSet rows;
    bool whole = !incremental;
    if (incremental) {
        try {
            rows = central.execute(
                "SELECT * FROM CFG_LAYOUT WHERE RDB$RECORD_VERSION >= :P_LAST AND LOGIN = :PE_LOGIN AND APP_NAME = "
                ":PE_APP AND ID_EMPRESA = :PE_EMP",
                {last.transaction, FLogin, FAppName, FIdEmpresa});
        } catch (const std::exception& error) {
            // A server older than record versions refuses them: it gets the whole scope, as without a mark.
            logLayout("[SYNC PULL] Sem versao de registro: " + messageOf(error), stackTraceOf(error));
            whole = true;
        }
    }
    if (whole)
        rows = central.execute(
            "SELECT * FROM CFG_LAYOUT WHERE LOGIN = :PE_LOGIN AND APP_NAME = :PE_APP AND ID_EMPRESA = :PE_EMP",
            {FLogin, FAppName, FIdEmpresa});
    try {
        local.startTransaction();
        const int changed = layoutdb::storePulledRows(local, rows, true, 50ms);
        if (mark.transaction >= 0)
            layoutdb::setPulledUpTo(local, FIdEmpresa, FLogin, FAppName, mark);
        local.commit();
        if (!rows.rows.empty())
            logLayout("[SYNC PULL OK] Novos layouts da nuvem aplicados no banco local.");
        // Its own pushes coming back change nothing, and need no reload.
        if (onPulled_ && changed > 0)
            onPulled_();
    } catch (const std::exception& error) {
        logSyncForce(" - ERRO PULL: " + messageOf(error));
        logLayout("[ERRO SYNC PULL LAYOUT SQLite] " + messageOf(error), stackTraceOf(error));
        rollbackQuietly(local);
    }
}

}  // namespace novaprox
