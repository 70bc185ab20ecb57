#include <QFile>

#include "core/Installation.h"
#include "platform/text/IniFile.h"
#include "support/ProgramFolder.h"
#include "support/TestDatabase.h"
#include "support/Testing.h"
#include "updater/run/DmDbSistema.h"

namespace novaprox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// The installation's tables, as the database updater makes them.
void createTables(TestDatabase& database) {
    database.execute(
        "CREATE TABLE TVERSAO_APP (APLICATIVO VARCHAR(60) NOT NULL PRIMARY KEY, VERSAO_APP VARCHAR(30), "
        "DT_HR_ATUALIZACAO TIMESTAMP)");
    database.execute(
        "CREATE TABLE TEMPRESAS_GRUPO_EMPRESARIAL (ID INTEGER NOT NULL PRIMARY KEY, NOME_RAZAO VARCHAR(120), "
        "CNPJ VARCHAR(20))");
    database.execute("CREATE TABLE TVERSAO_DB (VERSAO_DB VARCHAR(60) NOT NULL PRIMARY KEY)");
}

/// A program folder with every support file and a SERVIDOR.ini that points at the database.
struct InstallationFixture : testing::Test {
    ProgramFolder folder;
    TestDatabase database;
    TDmDbSistema dm;

    InstallationFixture() {
        createTables(database);
        for (const QString& name : GetListaArquivosSuporte())
            folder.write(name, "MZ");
        // The client library must be a real one, since the module loads the one in the program folder.
        QFile::remove(folder.path("fbclient.dll"));
        QFile::copy("/usr/lib/x86_64-linux-gnu/libfbclient.so.2", folder.path("fbclient.dll"));
        database.writeServerIni(folder.path("SERVIDOR.ini"));
    }

    IniFile serverIni() const { return IniFile(folder.path("SERVIDOR.ini")); }
};

TEST_F(InstallationFixture, ConnectsFromServidorIniAndRunsItsStatements) {
    ASSERT_TRUE(dm.ValidaConexaoDB(SisRetaguarda, false)) << dm.FErroConexao;
    EXPECT_EQ(dm.FErroConexao, "");
    EXPECT_EQ(dm.Conexao.parameters.value("Protocol"), "TCPIP");
    EXPECT_EQ(dm.Conexao.parameters.value("DriverID"), "FB");
    EXPECT_EQ(dm.Conexao.parameters.value("VendorLib"), folder.path("fbclient.dll"));

    dm.DSTSetVersaoApp("2026.12.17.1", DateTime(2026, 12, 17, 8, 0), "ZRV.exe");
    dm.DSTSetVersaoApp("2026.12.18.2", DateTime(2026, 12, 18, 9, 30), "ZRV.exe");
    dm.DSTSetVersaoApp("1.0.0.0", DateTime(2026, 12, 18, 9, 30), "UpdateBD.exe");
    const ResultSet rows =
        database.execute("SELECT APLICATIVO, VERSAO_APP, DT_HR_ATUALIZACAO FROM TVERSAO_APP ORDER BY APLICATIVO");
    ASSERT_EQ(rows.rows.size(), 2u);
    EXPECT_EQ(rows.rows[1][0].toString(), "ZRV.exe");
    EXPECT_EQ(rows.rows[1][1].toString(), "2026.12.18.2");
    EXPECT_EQ(rows.rows[1][2].value<DateTime>(), DateTime(2026, 12, 18, 9, 30));

    dm.DSTSetEmpresa(1, "Informe os Dados Empresariais!", "12.345.678/0001-95");
    dm.DSTSetEmpresa(2, "Filial", "98.765.432/0001-98");
    dm.DSTSetEmpresa(1, "Matriz", "12.345.678/0001-95");
    const std::vector<TEmpresaGrupo> empresas = dm.DSTGetEmpresa();
    ASSERT_EQ(empresas.size(), 2u);
    EXPECT_EQ(empresas[0].NOME_RAZAO, "Matriz");
    EXPECT_EQ(empresas[1].CNPJ, "98.765.432/0001-98");

    database.execute("INSERT INTO TVERSAO_DB VALUES ('2026.11.001')");
    EXPECT_TRUE(dm.QryVersaoDB("2026.11.001"));
    EXPECT_FALSE(dm.QryVersaoDB("2026.12.001"));
    EXPECT_FALSE(dm.QryVersaoDB("2026.11.00"));
}

TEST_F(InstallationFixture, AClientLibraryInTheProgramFolderIsTheOneLoaded) {
    const QString library = folder.path("fbclient_FB5.dll");
    ASSERT_TRUE(QFile::copy("/usr/lib/x86_64-linux-gnu/libfbclient.so.2", library) || QFile::exists(library));
    serverIni().writeString("SGBD", "CLIENT_DLL", " fbclient_FB5.dll ");
    ASSERT_TRUE(dm.ValidaConexaoDB(SisRetaguarda, false)) << dm.FErroConexao;
    EXPECT_EQ(dm.Conexao.parameters.value("VendorLib"), library);
}

TEST_F(InstallationFixture, AMissingSupportFileAnswersFalseWithoutAnAttempt) {
    QFile::remove(folder.path("WebView2Loader.dll"));
    EXPECT_FALSE(dm.ValidaConexaoDB(SisRetaguarda, true));
    EXPECT_EQ(dm.FErroConexao, "");
    EXPECT_FALSE(dm.Conexao.isConnected());
}

TEST_F(InstallationFixture, AFailureIsRememberedUntilTheCallerAsksAgain) {
    const IniFile ini = serverIni();
    const QString user = ini.readString("SGBD", "USER");
    const QString password = ini.readString("SGBD", "PWD");
    serverIni().deleteKey("SGBD", "USER");
    serverIni().deleteKey("SGBD", "PWD");
    EXPECT_FALSE(dm.ValidaConexaoDB(SisRetaguarda, false));
    const QString refusal = dm.FErroConexao;
    EXPECT_FALSE(refusal.isEmpty());
    EXPECT_THAT(refusal, Not(HasText(FirebirdServer::kPassword)));

    serverIni().writeString("SGBD", "USER", user);
    serverIni().writeString("SGBD", "PWD", password);
    EXPECT_FALSE(dm.ValidaConexaoDB(SisRetaguarda, false)) << "no second attempt";
    EXPECT_EQ(dm.FErroConexao, refusal);
    EXPECT_TRUE(dm.ValidaConexaoDB(SisRetaguarda, true)) << dm.FErroConexao;
    EXPECT_EQ(dm.FErroConexao, "");
}

TEST_F(InstallationFixture, WithoutAPortTheDefaultPortIsTried) {
    serverIni().deleteKey("SGBD", "PORTA");
    dm.ValidaConexaoDB(SisRetaguarda, false);
    EXPECT_EQ(dm.Conexao.parameters.value("Port"), "3050");
}

TEST_F(InstallationFixture, ReopeningReadsTheFileAgain) {
    ASSERT_TRUE(dm.ValidaConexaoDB(SisRetaguarda, false)) << dm.FErroConexao;
    TestDatabase other;
    createTables(other);
    other.execute("INSERT INTO TEMPRESAS_GRUPO_EMPRESARIAL VALUES (1, 'Outra', '1')");
    other.writeServerIni(folder.path("SERVIDOR.ini"));

    ASSERT_TRUE(dm.ValidaConexaoDB(SisRetaguarda, false));
    EXPECT_THAT(dm.DSTGetEmpresa(), IsEmpty()) << "an open connection is kept";
    ASSERT_TRUE(dm.ValidaConexaoDB(SisRetaguarda, true)) << dm.FErroConexao;
    ASSERT_EQ(dm.DSTGetEmpresa().size(), 1u);
    EXPECT_EQ(dm.DSTGetEmpresa()[0].NOME_RAZAO, "Outra");
}

TEST(DmDbSistemaTest, TheGlobalInstanceIsMadeOnceAndFreed) {
    TDmDbSistema::CreateDm();
    TDmDbSistema* first = DmDbSistema.get();
    TDmDbSistema::CreateDm();
    EXPECT_EQ(DmDbSistema.get(), first);
    TDmDbSistema::FreeDm();
    EXPECT_EQ(DmDbSistema, nullptr);
}

}  // namespace
}  // namespace novaprox
