/*
 * Tests how TCfgDB carries database settings between SERVIDOR.ini, its own fields and a
 * Connection. A loader reads its section of the file into the fields, filling gaps with defaults,
 * and ConfiguraConexao then writes the fields as the parameters that the provider needs;
 * CarregarConfigConexao goes the other way. The fixture gives each test a program folder of its
 * own and a TCfgDB that has loaded nothing. Several tests compare the file's text as well, because
 * some calls write to it and others must leave it alone.
 */
#include <sys/stat.h>

#include <QDir>

#include "core/DeploymentSettings.h"
#include "core/db/ConnectionSetup.h"
#include "core/db/UCfgDB.h"
#include "platform/db/Connection.h"
#include "platform/text/IniFile.h"
#include "support/ProgramFolder.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

class CfgDBTest : public testing::Test {
protected:
    // Runs after both members are built, so the default password is looked up when settings are
    // loaded, not when a TCfgDB is created.
    CfgDBTest() { folder.set(deployment::SenhaPadraoSGBD, "senhapadr"); }

    /// Writes SERVIDOR.ini with exactly these lines.
    void writeIni(const QByteArray& text) const { folder.write("SERVIDOR.ini", text); }
    // Opens the file anew on each call and so sees what is on disk; the fallback text tells a
    // missing key from an empty one.
    QString ini(const QString& section, const QString& key) const {
        return IniFile(folder.path("SERVIDOR.ini")).readString(section, key, "(absent)");
    }

    ProgramFolder folder;
    TCfgDB cfg;
};

TEST_F(CfgDBTest, MissingFileGivesTheDefaultsAndWritesOnlyTheMainDatabasePath) {
    EXPECT_TRUE(cfg.CarregarConfigByINIRetaguarda());
    EXPECT_EQ(cfg.Database, folder.path("DADOS/DADOS.FDB"));
    EXPECT_EQ(cfg.Server, "localhost");
    EXPECT_EQ(cfg.Port, "3050");
    EXPECT_EQ(cfg.Username, "SYSDBA");
    EXPECT_EQ(cfg.Password, "senhapadr");
    EXPECT_EQ(cfg.ProviderName, "FB");
    EXPECT_EQ(cfg.ClientDLL, "fbclient.dll");
    EXPECT_EQ(cfg.EhServidor, 0);
    // Of all the defaults used above, only the path of the main database reaches the file.
    EXPECT_EQ(IniFile(folder.path("SERVIDOR.ini")).sections(), QStringList{"RETAGUARDA"});
    EXPECT_EQ(ini("RETAGUARDA", "BANCO"), folder.path("DADOS/DADOS.FDB"));

    // The file holds the database password: a file that we create is for its owner and group only.
    struct stat status {};
    ASSERT_EQ(stat(folder.path("SERVIDOR.ini").toLocal8Bit().constData(), &status), 0);
    // The mask keeps the permission bits: the owner may read and write, the group may read, others
    // have no access.
    EXPECT_EQ(status.st_mode & 0777, 0640u);
}

TEST_F(CfgDBTest, ADefaultThatCannotBeWrittenBackStopsTheLoaderWithTheError) {
    // Even for root, nothing can replace a folder that stands where the file should be.
    ASSERT_TRUE(QDir().mkpath(folder.path("SERVIDOR.ini")));
    EXPECT_THROW(cfg.CarregarConfigByINIRetaguarda(), Exception);
    // The path is set before it is written back, so it is already there when the write fails; the
    // server would be read after that.
    EXPECT_EQ(cfg.Database, folder.path("DADOS/DADOS.FDB"));
    EXPECT_EQ(cfg.Server, "") << "the loader stops at the write";
    EXPECT_TRUE(cfg.CarregarConfigByIniGED()) << "a loader that writes nothing reads the defaults";
    EXPECT_EQ(cfg.Server, "localhost");
}

TEST_F(CfgDBTest, TheDefaultPathFindsAFileInAnotherLetterCase) {
    // The default path is DADOS/DADOS.FDB. Where file names depend on case that would miss this
    // file, so the loader takes over the spelling found on disk.
    folder.write("Dados/dados.fdb");
    cfg.CarregarConfigByINIRetaguarda();
    EXPECT_EQ(cfg.Database, folder.path("Dados/dados.fdb"));
}

TEST_F(CfgDBTest, EachLoaderReadsItsOwnSectionAndDefaults) {
    // The server, port, login and library stand once in SGBD and the server flag in CFG_TERM,
    // while each database's own section holds just its path.
    writeIni(
        "[SGBD]\r\nSERVIDOR=db1\r\nPORTA=3051\r\nSERVIDOR_SEC=db2\r\nPORTA_SEC=3052\r\nUSER=ana\r\nPWD=s;e=c\r\n"
        "CLIENT_DLL=fbclient_FB5.dll\r\n[CFG_TERM]\r\nEHSERVIDOR=1\r\n[GED]\r\nBANCO=/d/ged.fdb\r\n"
        "[AUDITORIA]\r\nBANCO=/d/aud.fdb\r\n[VIDUD_IDE]\r\nBANCO=/d/vid.fdb\r\n[CFG_APP]\r\nBANCO=/d/cfg.db\r\n");
    struct Case {
        // The loaders share this signature, so one loop can run them all. A call through a member
        // pointer has no default arguments, which is why TOSPrimario is passed explicitly below.
        bool (TCfgDB::*loader)(TOrigemServidor);
        QString database;
        QString provider;
    };
    for (const auto& [loader, database, provider] : {Case{&TCfgDB::CarregarConfigByIniGED, "/d/ged.fdb", "FB"},
                                                     Case{&TCfgDB::CarregarConfigByIniAuditoria, "/d/aud.fdb", "FB"},
                                                     Case{&TCfgDB::CarregarConfigByIniVidudIde, "/d/vid.fdb", "FB"},
                                                     Case{&TCfgDB::CarregarConfigByINICfgApp, "/d/cfg.db", "SQLite"}}) {
        TCfgDB loaded;
        EXPECT_TRUE((loaded.*loader)(TOSPrimario));
        EXPECT_EQ(loaded.Database, database);
        // The file names no provider, so this is each loader's own default: SQLite for CFG_APP, FB
        // for the other three.
        EXPECT_EQ(loaded.ProviderName, provider) << database;
        EXPECT_EQ(loaded.Server, "db1");
        EXPECT_EQ(loaded.Port, "3051");
        EXPECT_EQ(loaded.Username, "ana");
        // The value is everything after the first equals sign, and a semicolon does not start a
        // comment in it.
        EXPECT_EQ(loaded.Password, "s;e=c");
        EXPECT_EQ(loaded.ClientDLL, "fbclient_FB5.dll");
        EXPECT_EQ(loaded.EhServidor, 1);
    }
    cfg.CarregarConfigByIniGED(TOSSecundario);
    // The secondary origin takes its server and port from the keys ending in _SEC.
    EXPECT_EQ(cfg.Server, "db2");
    EXPECT_EQ(cfg.Port, "3052");
}

TEST_F(CfgDBTest, BlankAndEmptyValues) {
    writeIni(
        "[SGBD]\r\nPORTA=\r\nUSER=\r\nCLIENT_DLL=\r\nPROVIDER=fb\r\n[RETAGUARDA]\r\nBANCO=   \r\n[GED]\r\nBANCO= "
        "\r\n[CFG_APP]\r\nBANCO=\r\n");
    cfg.CarregarConfigByINIRetaguarda();
    // A path of nothing but blanks counts as missing, so the default is used and also replaces the
    // blank in the file.
    EXPECT_EQ(cfg.Database, folder.path("DADOS/DADOS.FDB"));
    EXPECT_EQ(ini("RETAGUARDA", "BANCO"), folder.path("DADOS/DADOS.FDB"));
    EXPECT_EQ(cfg.Port, "");
    EXPECT_EQ(cfg.Username, "SYSDBA");
    EXPECT_EQ(cfg.ClientDLL, "");
    // The provider is kept in the case in which it was written.
    EXPECT_EQ(cfg.ProviderName, "fb");

    TCfgDB ged;
    ged.CarregarConfigByIniGED();
    EXPECT_TRUE(ged.Database.trimmed().isEmpty());
    // GED has no default path: a blank one stays blank, and that makes the settings invalid.
    EXPECT_FALSE(ged.EhValido());
    // The pattern has exactly one blank before the line break, so it finds the GED entry and would
    // not match the three blanks that RETAGUARDA had.
    EXPECT_EQ(folder.read("SERVIDOR.ini").count("BANCO= \r\n"), 1) << "kept blank";

    TCfgDB settings;
    settings.CarregarConfigByINICfgApp();
    // Unlike GED, the settings database has a default path of its own, so a blank entry still
    // gives valid settings.
    EXPECT_EQ(settings.Database, folder.path("DADOS/cfg.fdb"));
    EXPECT_TRUE(settings.EhValido());

    TCfgDB secondary;
    secondary.CarregarConfigByIniGED(TOSSecundario);
    // Neither _SEC key is in the file, so the general defaults apply.
    EXPECT_EQ(secondary.Server, "localhost");
    EXPECT_EQ(secondary.Port, "3050");
}

TEST_F(CfgDBTest, ConfiguraConexaoWritesTheParametersOfEachProvider) {
    cfg.Server = "db1";
    cfg.Port = "3051";
    cfg.Database = "/d/dados.fdb";
    cfg.Username = "ana";
    cfg.Password = "segredo";
    cfg.ClientDLL = "fbclient.dll";
    struct Case {
        QString provider;
        QStringList lines;
    };
    // The file holds just the library's name; it is looked for in the program's folder.
    const QString vendorLib = "VendorLib=" + folder.path("fbclient.dll");
    // The provider is recognised in any case but passed on as written, as "fb" shows. Only
    // Firebird gets the dialect, library and character set, and SQLite needs neither server nor
    // login.
    for (const auto& [provider, lines] : {
             Case{"fb",
                  {"DriverID=fb", "Server=db1", "Port=3051", "Database=/d/dados.fdb", "User_Name=ana",
                   "Password=segredo", "SQLDialect=3", vendorLib, "CharacterSet=NONE", "MonitorBy=Remote"}},
             Case{"MYSQL",
                  {"DriverID=MYSQL", "Server=db1", "Port=3051", "Database=/d/dados.fdb", "User_Name=ana",
                   "Password=segredo", "MonitorBy=Remote"}},
             Case{"PG",
                  {"DriverID=PG", "Server=db1", "Port=3051", "Database=/d/dados.fdb", "User_Name=ana",
                   "Password=segredo", "MonitorBy=Remote"}},
             Case{"SQLite", {"DriverID=SQLite", "Database=/d/dados.fdb", "MonitorBy=Remote"}},
         }) {
        Connection connection;
        cfg.ProviderName = provider;
        EXPECT_TRUE(cfg.ConfiguraConexao(&connection));
        // Compares the order of the parameters too, not only their values.
        EXPECT_EQ(connection.parameters.lines(), lines);
        EXPECT_TRUE(connection.options.autoReconnect);
    }
}

TEST_F(CfgDBTest, TheSettingsDatabaseOpensAsSQLiteByDefault) {
    // Writing this file creates the DADOS folder. SQLite creates a missing database file, but not
    // the folder that it belongs in.
    folder.write("DADOS/.keep");
    ASSERT_TRUE(cfg.CarregarConfigByINICfgApp());
    Connection connection;
    ASSERT_TRUE(cfg.ConfiguraConexao(&connection));
    connection.execute("CREATE TABLE CFG_LAYOUT (ID INTEGER)");
    connection.close();
    EXPECT_TRUE(folder.exists("DADOS/cfg.fdb"));
}

TEST_F(CfgDBTest, ConfiguraConexaoRules) {
    // A port that is no positive number, and a blank client library, are left to the driver.
    cfg.ProviderName = "FB";
    cfg.Port = "x";
    cfg.Database = "";
    // The connection already has a driver and a server. The driver is kept and copied back into
    // the settings, whereas the server is replaced by the default.
    Connection connection({{"DriverID", "FB"}, {"Server", "old"}});
    cfg.ProviderName = "PG";
    EXPECT_TRUE(cfg.ConfiguraConexao(&connection));
    EXPECT_EQ(cfg.ProviderName, "FB") << "the connection's own driver wins over the file";
    EXPECT_EQ(connection.parameters.lines(),
              (QStringList{"DriverID=FB", "Server=localhost", "User_Name=SYSDBA", "Password=senhapadr", "SQLDialect=3",
                           "CharacterSet=NONE", "MonitorBy=Remote"}));

    Connection other;
    cfg.ProviderName = "DBF";
    EXPECT_EQ(errorOf([&] { cfg.ConfiguraConexao(&other); }), "Provider \"DBF\" não suportado.");
    // The error comes after the driver has been set, so the connection is left with that one
    // parameter.
    EXPECT_EQ(other.parameters.lines(), QStringList{"DriverID=DBF"});

    TCfgDB blank;
    // Without a connection the result is false, but the blank settings have been filled with their
    // defaults all the same.
    EXPECT_FALSE(blank.ConfiguraConexao(nullptr));
    EXPECT_EQ(blank.ProviderName, "FB");
    EXPECT_EQ(blank.Username, "SYSDBA");
}

TEST_F(CfgDBTest, CarregarConfigConexaoReadsTheParametersBack) {
    const Connection connection({{"DriverID", "FB"},
                                 {"Server", "db9"},
                                 {"Database", "/x.fdb"},
                                 {"User_Name", "u"},
                                 {"Password", "p"},
                                 {"VendorLib", "/opt/app/fbclient_FB5.dll"}});
    // No connection parameter corresponds to this field, so reading the parameters back must leave
    // the 7 alone.
    cfg.EhServidor = 7;
    cfg.CarregarConfigConexao(&connection);
    EXPECT_EQ(cfg.ProviderName, "FB");
    EXPECT_EQ(cfg.Server, "db9");
    EXPECT_EQ(cfg.Port, "");
    EXPECT_EQ(cfg.Database, "/x.fdb");
    EXPECT_EQ(cfg.Username, "u");
    EXPECT_EQ(cfg.Password, "p");
    // Only the file name is taken from the library's path; ConfiguraConexao puts the program's
    // folder in front of it again.
    EXPECT_EQ(cfg.ClientDLL, "fbclient_FB5.dll");
    EXPECT_EQ(cfg.EhServidor, 7);
    // A null connection is ignored and the settings loaded before it remain.
    cfg.CarregarConfigConexao(nullptr);
    EXPECT_EQ(cfg.Server, "db9");
}

TEST_F(CfgDBTest, SalvarClientDLLChangesOnlyThatKey) {
    writeIni("[SGBD]\r\nSERVIDOR=db1\r\nCLIENT_DLL=fbclient.dll\r\n");
    cfg.SalvarClientDLL("fbclient_FB5.dll");
    EXPECT_EQ(cfg.ClientDLL, "fbclient_FB5.dll");
    // Comparing the whole text shows that the other key, the order and the line ends are
    // unchanged.
    EXPECT_EQ(folder.read("SERVIDOR.ini"), "[SGBD]\r\nSERVIDOR=db1\r\nCLIENT_DLL=fbclient_FB5.dll\r\n");
}

TEST_F(CfgDBTest, DescricaoConexao) {
    EXPECT_EQ(GetDescricaoConexao(nullptr), "Conexão não atribuída");
    const Connection hostOnly({{"HostName", "srv"}});
    // HostName serves only where Server is missing, and parts that are not known read N/A; with
    // both present, Server wins, as db1 does below.
    EXPECT_EQ(GetDescricaoConexao(&hostOnly), "Host=srv;Port=N/A;Database=N/A");
    const Connection full({{"Server", "db1"}, {"HostName", "srv"}, {"Port", "3050"}, {"Database", "/d.fdb"}});
    EXPECT_EQ(GetDescricaoConexao(&full), "Host=db1;Port=3050;Database=/d.fdb");
}

}  // namespace
}  // namespace novaprox
