#include "updater/run/DmDbSistema.h"

#include "core/Folders.h"
#include "core/Installation.h"
#include "core/db/ConnectionSetup.h"
#include "platform/os/Files.h"
#include "platform/text/IniFile.h"

namespace novaprox {

std::unique_ptr<TDmDbSistema> DmDbSistema;

const QString TDmDbSistema::SqlSetVersaoApp =
    "UPDATE OR INSERT INTO TVERSAO_APP (VERSAO_APP, DT_HR_ATUALIZACAO, APLICATIVO)\n"
    " VALUES (\n"
    ":VERSAO_APP, \n"
    ":DT_HR_ATUALIZACAO, \n"
    ":APLICATIVO\n"
    ") MATCHING (APLICATIVO);";

const QString TDmDbSistema::SqlSetEmpresa =
    "UPDATE OR INSERT INTO TEMPRESAS_GRUPO_EMPRESARIAL (ID, NOME_RAZAO, CNPJ)\n"
    "VALUES (\n"
    "    :ID, \n"
    "    :NOME_RAZAO, \n"
    "    :CNPJ\n"
    ") MATCHING (ID);";

const QString TDmDbSistema::SqlGetEmpresa = "SELECT EMP.CNPJ, EMP.NOME_RAZAO FROM TEMPRESAS_GRUPO_EMPRESARIAL EMP";

const QString TDmDbSistema::SqlVersaoDB =
    "SELECT\n"
    "  VERSAO_DB\n"
    "FROM\n"
    "  TVERSAO_DB\n"
    "WHERE\n"
    "  VERSAO_DB = :PE_VERSAO";

TDmDbSistema::TDmDbSistema() {
    Conexao.name = "DmDbSistema";
}

TDmDbSistema::~TDmDbSistema() {
    databaseVersion_.reset();
    Conexao.close();
}

bool TDmDbSistema::CreateDm() {
    if (!DmDbSistema)
        DmDbSistema = std::make_unique<TDmDbSistema>();
    return true;
}

void TDmDbSistema::FreeDm() {
    DmDbSistema.reset();
}

bool TDmDbSistema::ValidaConexaoDB(TTipoAplicativo, bool ReOpen) {
    // A database that did not answer is not asked again until the caller says so: the script selection asks once per
    // script.
    if (!ReOpen && !FErroConexao.isEmpty() && !Conexao.isConnected())
        return false;
    FErroConexao.clear();
    if (Conexao.isConnected() && !ReOpen)
        return true;
    if (!VerificaArquivosSuporte(false))
        return false;
    try {
        const IniFile ini(programFile("SERVIDOR.ini"));
        Conexao.close();

        QString biblioteca = ini.readString("SGBD", "CLIENT_DLL", "fbclient.dll").trimmed();
        if (biblioteca.isEmpty())
            biblioteca = "fbclient.dll";
        const QString local = programFile(biblioteca);
        const QString caminho = fileExists(local) ? local : biblioteca;

        ConnectionParameters parametros;
        parametros.set("User_Name", ini.readString("SGBD", "USER"));
        parametros.set("Password", ini.readString("SGBD", "PWD"));
        parametros.set("Protocol", "TCPIP");
        parametros.set("Port", ini.readString("SGBD", "PORTA", "3050"));
        parametros.set("DriverID", "FB");
        parametros.set("Database", ini.readString("RETAGUARDA", "BANCO"));
        parametros.set("Server", ini.readString("SGBD", "SERVIDOR"));
        // Only a library that is there is named; otherwise the driver's own is loaded.
        if (fileExists(caminho))
            parametros.set("VendorLib", caminho);
        Conexao.parameters = parametros;
        ConfiguraOpcoesConexao(&Conexao);

        Conexao.open();
        return Conexao.isConnected();
    } catch (const std::exception& error) {
        FErroConexao = QString::fromUtf8(error.what());
        if (FErroConexao.isEmpty())
            FErroConexao = "Falha de conexão";
        return false;
    }
}

void TDmDbSistema::DSTSetVersaoApp(const QString& VERSAO_APP, DateTime DT_HR_ATUALIZACAO, const QString& APLICATIVO) {
    Conexao.execute(SqlSetVersaoApp, {VERSAO_APP, QVariant::fromValue(DT_HR_ATUALIZACAO), APLICATIVO});
}

void TDmDbSistema::DSTSetEmpresa(int ID, const QString& NOME_RAZAO, const QString& CNPJ) {
    Conexao.execute(SqlSetEmpresa, {ID, NOME_RAZAO, CNPJ});
}

std::vector<TEmpresaGrupo> TDmDbSistema::DSTGetEmpresa() {
    const ResultSet result = Conexao.execute(SqlGetEmpresa);
    std::vector<TEmpresaGrupo> empresas;
    empresas.reserve(result.rows.size());
    for (const Row& row : result.rows)
        empresas.push_back({row[0].toString(), row[1].toString()});
    return empresas;
}

bool TDmDbSistema::QryVersaoDB(const QString& PE_VERSAO) {
    if (!databaseVersion_)
        databaseVersion_ = Conexao.prepare(SqlVersaoDB);
    return !databaseVersion_->execute({PE_VERSAO}).rows.empty();
}

}  // namespace novaprox
