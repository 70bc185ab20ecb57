/*
 * Holds the SQL and the helpers for keeping layout settings in a central Firebird database and a
 * local SQLite copy. `prepareLocal` must have run before the other local functions, which rely on
 * its tables. A local write carries SYNC_STATUS 1 until it is sent, while `storePulledRows` stores
 * central rows with 0 and uses that difference to protect pending changes. The pull marks record,
 * for each company, login and program, how far the central transactions were read.
 */
#include "ui/layout/LayoutDatabase.h"

#include <QDateTime>

#include <thread>

#include "core/Folders.h"
#include "platform/Exception.h"
#include "platform/db/Statement.h"
#include "platform/text/Variant.h"
#include "platform/text/Windows1252.h"

namespace novaprox::layoutdb {

// The order matters: the table comes before its constraint and indexes, and the generator before
// the trigger that names it. The trigger numbers only rows that arrive with a null or zero ID, so
// the first such row gets 1 and an explicit ID is kept.
const std::array<const char*, 9> kNewDatabase = {
    "CREATE TABLE TVERSAO_DB (VERSAO_DB VARCHAR(10) NOT NULL PRIMARY KEY, DT_HR_ATUALIZACAO TIMESTAMP, SCRIPT BLOB "
    "SUB_TYPE 0)",
    "CREATE TABLE TVERSAO_APP (VERSAO_APP VARCHAR(20), DT_HR_ATUALIZACAO TIMESTAMP, APLICATIVO VARCHAR(128))",
    "CREATE TABLE CFG_LAYOUT (ID INTEGER NOT NULL PRIMARY KEY, ID_EMPRESA INTEGER NOT NULL, CNPJ_EMPRESA VARCHAR(20), "
    "LOGIN VARCHAR(100) NOT NULL, APP_NAME VARCHAR(100) NOT NULL, SESSAO VARCHAR(250) NOT NULL, CHAVE VARCHAR(250) NOT "
    "NULL, VALOR BLOB SUB_TYPE TEXT, DT_HR_CADASTRO TIMESTAMP, DT_HR_ATUALIZACAO TIMESTAMP, OPERADOR VARCHAR(50))",
    "ALTER TABLE CFG_LAYOUT ADD CONSTRAINT UNQ_CFG_LAYOUT UNIQUE (ID_EMPRESA, CNPJ_EMPRESA, LOGIN, APP_NAME, SESSAO, "
    "CHAVE)",
    "CREATE INDEX IDX_CFG_LAY_EMP_CNPJ_LOG_APP ON CFG_LAYOUT (ID_EMPRESA, CNPJ_EMPRESA, LOGIN, APP_NAME)",
    "CREATE INDEX IDX_CFG_LAY_SESSAO_FULL ON CFG_LAYOUT (ID_EMPRESA, CNPJ_EMPRESA, LOGIN, APP_NAME, SESSAO)",
    "CREATE GENERATOR GEN_CFG_LAYOUT_ID",
    "SET GENERATOR GEN_CFG_LAYOUT_ID TO 0",
    "CREATE TRIGGER TRG_CFG_LAYOUT_BI FOR CFG_LAYOUT ACTIVE BEFORE INSERT POSITION 0 AS BEGIN IF (NEW.ID IS NULL OR "
    "NEW.ID = 0) THEN NEW.ID = GEN_ID(GEN_CFG_LAYOUT_ID, 1); END",
};

// Takes the first two statements above by position, so the version tables must stay at the head of
// that list.
const std::array<const char*, 2> kVersionTables = {kNewDatabase[0], kNewDatabase[1]};

// Incomplete rows go first, since a null left in a column would contradict the NOT NULL set next.
// The UPDATE strips the program name from old sections: with APP_NAME "Vendas", "Vendas_Grid"
// starts with the seven characters "Vendas_" and becomes "Grid", while "Vendas_" alone is too
// short and stays. It runs before the unique constraint, which is to hold for the shortened names.
// With a highest ID of 40 and a generator at 0, the block advances it by 40 and the next row gets
// 41.
const std::array<const char*, 11> kRepair = {
    "DELETE FROM CFG_LAYOUT WHERE ID_EMPRESA IS NULL OR ID_EMPRESA <= 0 OR LOGIN IS NULL OR TRIM(LOGIN) = '' OR "
    "APP_NAME IS NULL OR TRIM(APP_NAME) = '' OR SESSAO IS NULL OR TRIM(SESSAO) = '' OR CHAVE IS NULL OR TRIM(CHAVE) = "
    "''",
    "ALTER TABLE CFG_LAYOUT ALTER COLUMN ID_EMPRESA SET NOT NULL",
    "ALTER TABLE CFG_LAYOUT ALTER COLUMN LOGIN SET NOT NULL",
    "ALTER TABLE CFG_LAYOUT ALTER COLUMN APP_NAME SET NOT NULL",
    "ALTER TABLE CFG_LAYOUT ALTER COLUMN SESSAO SET NOT NULL",
    "ALTER TABLE CFG_LAYOUT ALTER COLUMN CHAVE SET NOT NULL",
    // Compares the literal prefix: in a LIKE pattern "_" would match any character.
    "UPDATE CFG_LAYOUT SET SESSAO = SUBSTRING(SESSAO FROM CHAR_LENGTH(APP_NAME) + 2) WHERE CHAR_LENGTH(SESSAO) > "
    "CHAR_LENGTH(APP_NAME) + 1 AND SUBSTRING(SESSAO FROM 1 FOR CHAR_LENGTH(APP_NAME) + 1) = APP_NAME || '_'",
    "CREATE GENERATOR GEN_CFG_LAYOUT_ID",
    // A generator made beside rows that have ids would hand theirs out again: it starts past the highest. It is only
    // ever advanced, so that one already past them is left alone.
    "EXECUTE BLOCK AS DECLARE VARIABLE MAIOR BIGINT; DECLARE VARIABLE ATUAL BIGINT; BEGIN SELECT COALESCE(MAX(ID), 0) "
    "FROM CFG_LAYOUT INTO :MAIOR; ATUAL = GEN_ID(GEN_CFG_LAYOUT_ID, 0); IF (MAIOR > ATUAL) THEN ATUAL = "
    "GEN_ID(GEN_CFG_LAYOUT_ID, MAIOR - ATUAL); END",
    "CREATE TRIGGER TRG_CFG_LAYOUT_BI FOR CFG_LAYOUT ACTIVE BEFORE INSERT POSITION 0 AS BEGIN IF (NEW.ID IS NULL OR "
    "NEW.ID <= 0) THEN NEW.ID = GEN_ID(GEN_CFG_LAYOUT_ID, 1); END",
    "ALTER TABLE CFG_LAYOUT ADD CONSTRAINT UNQ_CFG_LAYOUT UNIQUE (ID_EMPRESA, CNPJ_EMPRESA, LOGIN, APP_NAME, SESSAO, "
    "CHAVE)",
};

// Listed by rising version. The trigger of 1.0.3 fires after every insert, update and delete;
// Firebird delivers a posted event only when the transaction commits, so a listener that then
// reads finds the change.
const std::array<Migration, 3> kMigrations = {{
    {"1.0.1", "Constraint UNQ_CFG_LAYOUT", "DELETE FROM CFG_LAYOUT WHERE APP_NAME IS NULL OR ID_EMPRESA IS NULL"},
    {"1.0.2", "Indice SESSAO CFG", "CREATE INDEX IDX_CFG_LAY_SESSAO ON CFG_LAYOUT (SESSAO)"},
    {"1.0.3", "Trigger POST_EVENT",
     "CREATE OR ALTER TRIGGER TRG_CFG_LAYOUT_EVENT FOR CFG_LAYOUT ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0 "
     "AS "
     "BEGIN POST_EVENT 'EVENT_CFG_LAYOUT_CHANGED'; END"},
}};

// The final 1 marks the row as not yet sent. REPLACE finds the old row through the unique index
// made in `prepareLocal`; without that index each write would add another row.
const char* const kLocalWrite =
    "INSERT OR REPLACE INTO LOCAL_CFG_LAYOUT (ID_EMPRESA, CNPJ_EMPRESA, LOGIN, APP_NAME, SESSAO, CHAVE, VALOR, "
    "DT_HR_CADASTRO, DT_HR_ATUALIZACAO, OPERADOR, SYNC_STATUS) VALUES (:PE_EMP, :PE_CNPJ, :PE_LOGIN, :PE_APP, "
    ":PE_SESSAO, :PE_CHAVE, :PE_VALOR, STRFTIME('%Y-%m-%d %H:%M:%f', 'now', 'localtime'), STRFTIME('%Y-%m-%d "
    "%H:%M:%f', 'now', 'localtime'), :PE_OP, 1)";

// Without a shared cache, connections of one process lock against each other like those of
// separate processes, and the busy timeout covers both.
ConnectionParameters localParameters() {
    return {{"DriverID", "SQLite"},
            {"Database", GetPastaDados() + "LocalCfg.db"},
            {"OpenMode", "CreateUTF8"},
            {"SharedCache", "False"},
            {"LockingMode", "Normal"},
            {"JournalMode", "WAL"},
            {"SQLiteAdvanced", "busy_timeout=60000"}};
}

void prepareLocal(Connection& local) {
    const auto quietly = [&local](const char* sql) {
        try {
            local.execute(sql);
        } catch (const std::exception&) {
        }
    };
    quietly("PRAGMA journal_mode = WAL;");
    quietly("PRAGMA busy_timeout = 60000;");
    // In WAL mode this skips the disk flush at each commit: a power cut may lose the last commits
    // but does not corrupt the file.
    quietly("PRAGMA synchronous = NORMAL;");
    try {
        // Asks first, so that an existing table costs a read and no schema change. IF NOT EXISTS
        // still covers another process that makes it in between.
        if (local.execute("SELECT name FROM sqlite_master WHERE type='table' AND name='LOCAL_CFG_LAYOUT'")
                .rows.empty()) {
            quietly(
                "CREATE TABLE IF NOT EXISTS LOCAL_CFG_LAYOUT (ID_EMPRESA INTEGER, CNPJ_EMPRESA VARCHAR(20), LOGIN "
                "VARCHAR(100), APP_NAME VARCHAR(100), SESSAO VARCHAR(250), CHAVE VARCHAR(250), VALOR TEXT, "
                "DT_HR_CADASTRO DATETIME, DT_HR_ATUALIZACAO DATETIME, OPERADOR VARCHAR(50), SYNC_STATUS INTEGER "
                "DEFAULT 1)");
            quietly(
                "CREATE UNIQUE INDEX IF NOT EXISTS IDX_UNQ_LOCAL_CFG ON LOCAL_CFG_LAYOUT(ID_EMPRESA, CNPJ_EMPRESA, "
                "LOGIN, APP_NAME, SESSAO, CHAVE)");
        }
    } catch (const std::exception&) {
    }
    // How far each scope was pulled, by the central database's transaction numbers: neither the local clock nor the
    // server's stamps, which a late commit leaves behind, can hide another machine's change.
    quietly(
        "CREATE TABLE IF NOT EXISTS LOCAL_CFG_PULL (ID_EMPRESA INTEGER NOT NULL, LOGIN VARCHAR(100) NOT NULL, "
        "APP_NAME VARCHAR(100) NOT NULL, BANCO VARCHAR(100) NOT NULL, TRANSACAO INTEGER NOT NULL, PRIMARY KEY "
        "(ID_EMPRESA, LOGIN, APP_NAME))");
}

QString wakeUpPath() {
    return GetPastaDados() + "LocalCfg.sync.event";
}

QString lockPath() {
    return GetPastaDados() + "LocalCfg.sync.lock";
}

// Has the same shape as the stamps of `kLocalWrite`, such as "2024-05-01 10:20:30.123", so stored
// times can be compared as text. A null or empty time gives a null string.
QString localTimestamp(const QVariant& value) {
    if (value.isNull())
        return {};
    const DateTime time = variantToDateTime(value);
    return time.isEmpty() ? QString() : time.toQDateTime().toString("yyyy-MM-dd HH:mm:ss.zzz");
}

namespace {

// Finds columns by name, so the query may list them in any order; a missing one throws before any
// row is stored.
int columnOf(const ResultSet& rows, const char* name) {
    for (size_t index = 0; index < rows.columns.size(); ++index)
        if (rows.columns[index].name.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(index);
    throw Exception(QString("Coluna %1 ausente em CFG_LAYOUT").arg(name));
}

}  // namespace

// With a pause, the caller must have a transaction open on `local`, because the loop commits it
// and starts another. The last one is left open for the caller to commit.
int storePulledRows(Connection& local, const ResultSet& rows, bool keepPending, std::chrono::milliseconds batchPause) {
    const int emp = columnOf(rows, "ID_EMPRESA"), cnpj = columnOf(rows, "CNPJ_EMPRESA"),
              login = columnOf(rows, "LOGIN"), app = columnOf(rows, "APP_NAME"), sessao = columnOf(rows, "SESSAO"),
              chave = columnOf(rows, "CHAVE"), valor = columnOf(rows, "VALOR"),
              cadastro = columnOf(rows, "DT_HR_CADASTRO"), atualizacao = columnOf(rows, "DT_HR_ATUALIZACAO"),
              operador = columnOf(rows, "OPERADOR");
    // The result is read by position below: 0 is the status, 1 the value and 2 the time of the
    // last change.
    auto status = local.prepare(
        "SELECT SYNC_STATUS, VALOR, DT_HR_ATUALIZACAO FROM LOCAL_CFG_LAYOUT WHERE ID_EMPRESA = :PE_EMP AND "
        "CNPJ_EMPRESA = :PE_CNPJ AND LOGIN = :PE_LOGIN AND APP_NAME = :PE_APP AND SESSAO = :PE_SESSAO AND CHAVE = "
        ":PE_CHAVE");
    auto store = local.prepare(
        "INSERT OR REPLACE INTO LOCAL_CFG_LAYOUT (ID_EMPRESA, CNPJ_EMPRESA, LOGIN, APP_NAME, SESSAO, CHAVE, VALOR, "
        "DT_HR_CADASTRO, DT_HR_ATUALIZACAO, OPERADOR, SYNC_STATUS) VALUES (:PE_EMP, :PE_CNPJ, :PE_LOGIN, :PE_APP, "
        ":PE_SESSAO, :PE_CHAVE, :PE_VALOR, :PE_CAD, :PE_ATU, :PE_OP, 0)");
    int changed = 0;
    int seen = 0;
    for (const Row& row : rows.rows) {
        // Every 50 rows, stored or left alone, the local writers get their turn.
        if (batchPause.count() > 0 && seen > 0 && seen % 50 == 0) {
            local.commit();
            std::this_thread::sleep_for(batchPause);
            local.startTransaction();
        }
        ++seen;
        // In the order of the first six parameters of both statements; the store below appends the
        // other four.
        const QVariantList key = {row[emp], row[cnpj], row[login], row[app], row[sessao], row[chave]};
        // Turned into text, as the local column holds it, so that the comparisons below are like
        // with like. A null stays null and is not the same as an empty text.
        const QVariant value = row[valor].isNull() ? QVariant() : QVariant(row[valor].toString());
        const QString updated = localTimestamp(row[atualizacao]);
        const ResultSet current = status->execute(key);
        if (current.rows.empty()) {
            ++changed;
        } else {
            const Row& held = current.rows[0];
            // Any status other than 0 is a local change still to be sent, which the pulled row
            // would overwrite.
            if (keepPending && held[0].toInt() != 0)
                continue;
            if (!held[1].isNull() && !value.isNull()) {
                const QString localValue = held[1].toString();
                // This machine's own value come back through the code page: the server's copy is the poorer one.
                if (localValue != value.toString() && asTheServerKeepsIt(localValue) == value.toString())
                    continue;
            }
            // Value, status and stamp all agree, so there is nothing to write.
            if (held[1] == value && held[0].toInt() == 0 && held[2].toString() == updated)
                continue;
            // A row that differs only in status or stamp is still stored below but not counted, as
            // no setting changed.
            if (held[1] != value)
                ++changed;
        }
        store->execute(key + QVariantList{value, localTimestamp(row[cadastro]), updated, row[operador]});
    }
    return changed;
}

PullMark centralPullMark(Connection& central) {
    // The creation date becomes the mark's `database`, the oldest active transaction its
    // `transaction`. Everything numbered below the latter has ended, so its result can no longer
    // change.
    const ResultSet result =
        central.execute("SELECT MON$CREATION_DATE, MON$OLDEST_ACTIVE, MON$NEXT_TRANSACTION FROM MON$DATABASE");
    if (result.rows.empty())
        throw Exception("MON$DATABASE sem linhas");
    const Row& row = result.rows[0];
    return {localTimestamp(row[0]), row[1].toLongLong(), row[2].toLongLong()};
}

// The number means something only in the database named beside it: the caller must compare
// `database` with that of `centralPullMark` before relying on it. `next` is not stored and stays
// -1.
PullMark pulledUpTo(Connection& local, int idEmpresa, const QString& login, const QString& app) {
    const ResultSet result =
        local.execute("SELECT BANCO, TRANSACAO FROM LOCAL_CFG_PULL WHERE ID_EMPRESA = ? AND LOGIN = ? AND APP_NAME = ?",
                      {idEmpresa, login, app});
    if (result.rows.empty())
        return {};
    return {result.rows[0][0].toString(), result.rows[0][1].toLongLong()};
}

// The primary key allows one mark for each scope, so this replaces the former one, even if it came
// from another database.
void setPulledUpTo(Connection& local, int idEmpresa, const QString& login, const QString& app, const PullMark& mark) {
    local.execute(
        "INSERT OR REPLACE INTO LOCAL_CFG_PULL (ID_EMPRESA, LOGIN, APP_NAME, BANCO, TRANSACAO) VALUES (?, ?, ?, ?, ?)",
        {idEmpresa, login, app, mark.database, mark.transaction});
}

QString asTheServerKeepsIt(const QString& text) {
    // The round trip loses what the code page lacks: "é" survives, "Ω" turns into "?". The result
    // is fit for comparing, not for replacing the local text.
    return fromWindows1252(toWindows1252(text));
}

}  // namespace novaprox::layoutdb
