#include "core/db/UDbUtil.h"

#include "core/Log.h"
#include "core/db/ConnectionSetup.h"
#include "core/db/DataSetSetup.h"
#include "core/db/UCfgDB.h"
#include "core/db/UEventosConexao.h"
#include "platform/db/Connection.h"
#include "platform/db/Script.h"
#include "platform/os/Clock.h"
#include "platform/text/Strings.h"
#include "platform/text/Variant.h"

namespace novaprox {

TDbUtil::TDbUtil(Connection* conexao) : Conexao(conexao) {}

TDbUtil::~TDbUtil() {
    Disconnect();
}

bool TDbUtil::ConexaoValida() {
    if (!Conexao)
        return false;
    try {
        if (!Conexao->isConnected())
            Conexao->open();
        Conexao->ping();
        return Conexao->isConnected();
    } catch (const std::exception&) {
        return false;
    }
}

bool TDbUtil::Connect() {
    try {
        if (Conexao && !Conexao->isConnected())
            Conexao->open();
    } catch (const std::exception&) {
        return false;
    }
    return ConexaoValida();
}

void TDbUtil::Disconnect() {
    if (!Conexao)
        return;
    // A transaction that cannot be rolled back is gone with the link anyway.
    abandonTransaction();
    try {
        Conexao->close();
    } catch (const std::exception&) {
    }
}

void TDbUtil::PreparaConexao() {
    // Each connection carries its own transaction, so there is nothing more to give it.
    if (!Conexao) {
        ownConnection_ = std::make_unique<Connection>();
        Conexao = ownConnection_.get();
    }
}

bool TDbUtil::SetCfgDB(TCfgDB& cfgDB, bool connect) {
    if (ConexaoValida())
        return true;
    PreparaConexao();
    cfgDB.ConfiguraConexao(Conexao);
    const bool connected = Connect();
    if (connected && !connect)
        Disconnect();
    return connected;
}

bool TDbUtil::CreateDataBase(TCfgDB& cfgDB) {
    if (SetCfgDB(cfgDB, false))
        return true;
    PreparaConexao();
    // The connection names the server, the file and the account that SetCfgDB gave it, so the database is created
    // from those parameters rather than from a statement with the password in its text.
    Conexao->createDatabase();
    return SetCfgDB(cfgDB, false);
}

std::unique_ptr<Connection> TDbUtil::CreateConnection() {
    try {
        if (!Conexao)
            throw Exception("Conexão não atribuída");
        auto connection = std::make_unique<Connection>(Conexao->parameters);
        connection->name = Conexao->name;
        ConfiguraOpcoesConexao(connection.get());
        TEventosConexao::install(*connection, 3);
        connection->open();
        return connection;
    } catch (const std::exception& error) {
        throw Exception(QString("Erro ao criar nova conexão: %1").arg(messageOf(error)));
    }
}

bool TDbUtil::SetQuery(Query& query) {
    if (!ConexaoValida())
        return false;
    bindQuery(query);
    return true;
}

bool TDbUtil::SetQuery(std::unique_ptr<Query>& query, bool createComponent) {
    // One round trip proves the connection; a second one for the same query would only cost time.
    if (!ConexaoValida())
        return false;
    if (createComponent)
        query = std::make_unique<Query>();
    if (!query)
        return false;
    bindQuery(*query);
    return true;
}

void TDbUtil::bindQuery(Query& query) {
    query.close();
    query.connection = Conexao;
    ConfiguraDataSet(query, true);
}

std::unique_ptr<Query> TDbUtil::GetQuery(const QString& sql, bool openQuery, bool doPrepare) {
    std::unique_ptr<Query> query;
    if (!SetQuery(query, true))
        return nullptr;
    if (isBlank(sql))
        return query;
    query->setSql(sql);
    if (doPrepare) {
        try {
            query->prepare();
        } catch (const std::exception& error) {
            logDatabaseEvent("Erro ao preparar query: " + messageOf(error));
            return nullptr;
        }
    }
    if (openQuery) {
        try {
            query->open();
            query->first();
        } catch (const std::exception& error) {
            logDatabaseEvent("Erro ao abrir query: " + messageOf(error));
            return nullptr;
        }
    }
    return query;
}

void TDbUtil::SetSqlQuery(std::unique_ptr<Query>& query, const QString& sql) {
    std::unique_ptr<Query> made;
    if (!SetQuery(made, true))
        return;
    made->setSql(sql);
    query = std::move(made);
}

bool TDbUtil::SetScript(std::unique_ptr<Script>& script) {
    if (!ConexaoValida())
        return false;
    script = std::make_unique<Script>(*Conexao);
    return true;
}

void TDbUtil::DataSetFix(Query& query) {
    ConfiguraDataSet(query, true);
}

bool TDbUtil::ExecSQL(const QString& sql) {
    return ExecSQLParam(sql, {});
}

bool TDbUtil::ExecSQLParam(const QString& sql, const QVariantList& params) {
    if (isBlank(sql))
        return false;
    std::unique_ptr<Query> query = GetQuery();
    if (!query)
        return false;
    // Without automatic commit the statement goes into the transaction that is open, or one of its own, and that one
    // is ended here.
    const bool manualCommit = !Conexao->options.autoCommit;
    try {
        if (manualCommit && !Conexao->inTransaction())
            Conexao->startTransaction();
        query->setSql(sql);
        for (int index = 0; index < params.size(); ++index)
            query->setParam(index, params[index]);
        query->execute();
        if (manualCommit)
            Conexao->commit();
    } catch (const std::exception&) {
        if (manualCommit)
            abandonTransaction();
        throw;
    }
    return true;
}

void TDbUtil::abandonTransaction() {
    if (!Conexao->inTransaction())
        return;
    try {
        Conexao->rollback();
    } catch (const std::exception&) {
        // The error that made the caller give up is the one that matters.
    }
}

DateTime TDbUtil::GetDataHoraAtual() {
    const std::optional<QVariant> value = firstValue("SELECT CURRENT_TIMESTAMP AS DT_HR FROM RDB$DATABASE");
    if (!value || isNull(*value))
        return now();
    return variantToDateTime(*value);
}

std::unique_ptr<Query> TDbUtil::openQuery(const QString& sql, const QVariantList& values) {
    std::unique_ptr<Query> query = GetQuery();
    if (!query)
        return nullptr;
    query->setSql(sql);
    for (int index = 0; index < values.size(); ++index)
        query->setParam(index, values[index]);
    query->open();
    return query;
}

std::optional<QVariant> TDbUtil::firstValue(const QString& sql, const QVariantList& values) {
    const std::unique_ptr<Query> query = openQuery(sql, values);
    if (!query)
        return std::nullopt;
    if (query->isEmpty() || query->fieldCount() == 0)
        return QVariant();
    return query->field(0).value();
}

std::optional<int> TDbUtil::execute(const QString& sql, const QVariantList& values) {
    std::unique_ptr<Query> query = GetQuery();
    if (!query)
        return std::nullopt;
    query->setSql(sql);
    for (int index = 0; index < values.size(); ++index)
        query->setParam(index, values[index]);
    return query->execute();
}

}  // namespace novaprox
