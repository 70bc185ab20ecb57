#include "updater/run/DmDbKAVRIN.h"

#include "core/DeploymentSettings.h"
#include "core/Folders.h"
#include "core/Log.h"
#include "core/USistema.h"
#include "core/USistemaInfo.h"
#include "core/UserInterface.h"
#include "core/db/ConnectionSetup.h"

namespace novaprox {

std::unique_ptr<TDmDbKAVRIN> DmDbKAVRIN;

const QString TDmDbKAVRIN::SqlSetHistorico =
    "INSERT TCLIENTES_HISTORICO (HORARIO, CLI_CNPJ, CLI_NOME, DESCRICAO, VERSAO, TERMINAL, IP) \n"
    "VALUES (CURRENT_TIMESTAMP, :CLI_CNPJ, :CLI_NOME, :DESCRICAO, :VERSAO, :TERMINAL, :IP);";
const QString TDmDbKAVRIN::SqlSetAceiteLGPD =
    "INSERT taceite_lgpd (HORARIO, CNPJ_CPF, USUARIO, ACEITE) VALUES (CURRENT_TIMESTAMP, :CNPJ_CPF, :USUARIO, "
    ":ACEITE);";
const QString TDmDbKAVRIN::SqlGetScripts = "SELECT * FROM TSCRIPTS";
const QString TDmDbKAVRIN::SqlGetNCMs = "select * from ncm";
const QString TDmDbKAVRIN::SqlGetNBSs = "select * from nbs";

namespace {

void showFailure(const std::exception& error) {
    if (Sistema)
        Sistema->OnExceptionApp(error);
    else
        userInterface().showException(QString::fromUtf8(error.what()), error);
}

}  // namespace

TDmDbKAVRIN::TDmDbKAVRIN() {
    ConServer.name = "DmDbKAVRIN";
}

TDmDbKAVRIN::~TDmDbKAVRIN() {
    ConServer.close();
}

bool TDmDbKAVRIN::CreateDm() {
    if (!DmDbKAVRIN)
        DmDbKAVRIN = std::make_unique<TDmDbKAVRIN>();
    return true;
}

void TDmDbKAVRIN::FreeDm() {
    DmDbKAVRIN.reset();
}

ConnectionParameters TDmDbKAVRIN::parametros() const {
    return {{"DriverID", "MySQL"},
            {"Port", "3306"},
            {"User_Name", "qbel"},
            {"Password", deployment::SenhaCentral.value()},
            {"Server", deployment::ServidorCentral.required()},
            {"Database", "qbel_liberacoes"},
            {"LoginTimeout", QString::number(limiteSegundos)},
            {"ReadTimeout", QString::number(limiteSegundos)},
            {"WriteTimeout", QString::number(limiteSegundos)}};
}

bool TDmDbKAVRIN::ConectaServer() {
    if (ConServer.isConnected())
        return true;
    try {
        ConServer.close();
        ConServer.parameters = parametros();
        ConfiguraOpcoesConexao(&ConServer);
        // One attempt: a central database that does not answer only costs the history row.
        ConServer.options.autoReconnect = false;
        ConServer.open();
    } catch (const std::exception& error) {
        GravaLogArquivo(GetPastaLog() + GetNomeLogExcecao(), QString::fromUtf8(error.what()));
    }
    return ConServer.isConnected();
}

bool TDmDbKAVRIN::DesconectaServer() {
    ConServer.close();
    return false;
}

void TDmDbKAVRIN::executeAndReport(const QString& sql, const QVariantList& valores) {
    try {
        if (!ConectaServer())
            return;
        try {
            ConServer.execute(sql, valores);
        } catch (...) {
            ConServer.close();
            throw;
        }
        ConServer.close();
    } catch (const std::exception& error) {
        showFailure(error);
    }
}

void TDmDbKAVRIN::GravaHistorico(const QString& CNPJ, const QString& NOME, const QString& DESCRICAO,
                                 const QString& IP) {
    const QString terminal = Sistema ? Sistema->NomeTerminal : QString();
    executeAndReport(SqlSetHistorico, {CNPJ, NOME, DESCRICAO, TSistemaInfo::StrVersao(), terminal, IP});
}

void TDmDbKAVRIN::GravaAceiteLGPD(const QString& CNPJ_CPF, const QString& USUARIO, const QString& ACEITE) {
    executeAndReport(SqlSetAceiteLGPD, {CNPJ_CPF, USUARIO, ACEITE});
}

void TDmDbKAVRIN::AtualizaScripts() {
    if (ConServer.isConnected())
        DSTGetScripts = ConServer.execute(SqlGetScripts);
}

std::optional<ResultSet> TDmDbKAVRIN::consulta(const QString& sql) {
    if (!ConectaServer())
        return std::nullopt;
    return ConServer.execute(sql);
}

std::optional<ResultSet> TDmDbKAVRIN::ObterNCM() {
    return consulta(SqlGetNCMs);
}

std::optional<ResultSet> TDmDbKAVRIN::ObterNBS() {
    return consulta(SqlGetNBSs);
}

}  // namespace novaprox
