/*
 * Checks the connection diagnosis against real Firebird servers, and the reading and saving of the
 * connection settings in SERVIDOR.ini. The diagnosis sends its report line by line to a callback,
 * and the tests compare lines by position, so an added or dropped line breaks them on purpose.
 * Most failures are made by changing one field of a target that works. Where a library or
 * structure version matters, the hint functions are also called directly with fixed values.
 */
#include <QFile>

#include "platform/text/IniFile.h"
#include "support/ProgramFolder.h"
#include "support/TestDatabase.h"
#include "support/Testing.h"
#include "updater/run/ConexaoDiagnostico.h"

namespace novaprox {
namespace {

using testing::Not;

/// A diagnosis whose report is kept as lines, against the shared server.
struct DiagnosticoTest : testing::Test {
    ProgramFolder folder;
    TestDatabase database;
    QStringList report;
    // The callback writes to report, which is declared earlier and so is destroyed after the
    // diagnosis that uses it.
    TDiagnosticoConexao diagnostico{[this](const QString& line) { report << line; }};

    // The target as it works. Tests take a copy and spoil one field, so the failure can be put
    // down to that field.
    TAlvoConexao alvo(const QString& library = "fbclient.dll") const {
        return {"127.0.0.1",           database.path(),           QString::number(database.port()),
                FirebirdServer::kUser, FirebirdServer::kPassword, library};
    }
    QString text() const { return report.join('\n'); }
};

TEST_F(DiagnosticoTest, AConnectionReportsTheServerAndTheStructureWithTheLibraryHint) {
    // The report is attached to the failure message, since the result alone does not say why a
    // connection failed.
    ASSERT_EQ(diagnostico.TestarConexao(alvo()), TDiagnosticoConexao::Resultado::Conectado) << text();
    EXPECT_EQ(report[0], "");
    EXPECT_THAT(report[1].toStdString(),
                testing::MatchesRegex(R"(\[[0-9]{2}:[0-9]{2}:[0-9]{2}\] === TESTE DE CONEXAO ===)"));
    EXPECT_EQ(report[2], "Servidor: 127.0.0.1:" + QString::number(database.port()));
    EXPECT_EQ(report[3], "Banco: " + database.path());
    EXPECT_EQ(report[4], "Usuario: SYSDBA");
    EXPECT_EQ(report[5], "Client DLL em uso: fbclient.dll");
    EXPECT_THAT(report[6], HasText("Conexao estabelecida com sucesso!"));
    EXPECT_THAT(report[7].toStdString(),
                testing::MatchesRegex(R"(Versao do Servidor Firebird: [0-9]+\.[0-9]+\.[0-9]+.*)"));
    // The server of the tests writes structure 12: no hint for the standard library.
    EXPECT_EQ(report[8], "ODS do Banco: 12.0");
    EXPECT_EQ(report.size(), 9);

    report.clear();
    // The spaces around the name must not hinder loading it or comparing it. Structure 12 is
    // treated like 11, so the hint speaks of ODS 11 although the database has 12.0.
    ASSERT_EQ(diagnostico.TestarConexao(alvo(" fbclient_FB5.dll ")), TDiagnosticoConexao::Resultado::Conectado);
    EXPECT_EQ(report.last(),
              "DICA: O banco possui ODS 11 (Firebird 2.5), mas esta usando fbclient_FB5.dll. Para melhor "
              "estabilidade, use fbclient.dll.");
}

TEST_F(DiagnosticoTest, TheHintsFireOnTheErrorsThatTheDriverGives) {
    struct Case {
        const char* name;
        TAlvoConexao alvo;
        QString hint;
    };
    TAlvoConexao wrongPassword = alvo();
    wrongPassword.Senha = "errada";
    // No library of this name exists, so the attempt ends before any server is contacted.
    TAlvoConexao missingLibrary = alvo("libfbausente.so");
    TAlvoConexao closedPort = alvo();
    // Nothing is expected to listen on this port. The plain refusal has no hint of its own, which
    // the empty text in the table stands for.
    closedPort.Port = "1";
    // A file that the shared server holds open, asked of another server.
    database.scalar("SELECT 1 FROM RDB$DATABASE");
    FirebirdServer other;
    TAlvoConexao inUse = alvo();
    inUse.Port = QString::number(other.port());
    // A file whose header names a structure newer than the server's.
    TestDatabase newer;
    {
        // The inner block closes the file, and so writes the change out, before any server opens
        // the database.
        QFile file(newer.path());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(18));  // the header page's structure version: 12, with the Firebird flag
        // Read with the low byte first, 0d 80 is 0x800d: version 13 in the low bits and the flag
        // in the top bit.
        ASSERT_EQ(file.write(QByteArray::fromHex("0d80")), 2);
    }
    TAlvoConexao newerStructure = alvo();
    newerStructure.Database = newer.path();
    const QString port = QString::number(database.port());
    const std::vector<Case> cases = {
        {"wrong password", wrongPassword,
         "DICA: Conexao rejeitada pelo servidor. Verifique usuario, senha ou plugins de autenticacao na porta " + port +
             "."},
        {"missing library", missingLibrary,
         "DICA: A biblioteca client DLL (libfbausente.so) nao foi encontrada na pasta da aplicacao."},
        {"in use by another server", inUse, "DICA: O arquivo de banco esta em uso exclusivo por outro processo."},
        {"newer structure", newerStructure,
         "DICA: O arquivo de banco possui ODS incompativel com o motor Firebird ativo na porta " + port +
             ". Verifique as portas (3050 para FB 2.5 ou 3053 para FB 5.0)."},
        {"closed port", closedPort, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        report.clear();
        EXPECT_EQ(diagnostico.TestarConexao(c.alvo), TDiagnosticoConexao::Resultado::Falhou);
        // An assertion that ends the test here keeps the indexes below within the list.
        ASSERT_GE(report.size(), 9);
        EXPECT_THAT(report[6], HasText("Resultado conexao ("));
        EXPECT_EQ(report[7], "");
        EXPECT_THAT(report[8], HasText("=== DETECTADO ERRO DE CONEXAO ==="));
        // Without a hint the report must stop at nine lines; otherwise the hint is the tenth.
        // value(9) gives an empty string when it is missing, so that shows as a difference and not
        // as a crash.
        if (c.hint.isEmpty())
            EXPECT_EQ(report.size(), 9) << text().toStdString();
        else
            EXPECT_EQ(report.value(9), c.hint) << text().toStdString();
        // The report is meant to be read and passed on, so the password must not turn up in it,
        // not even inside the driver's own message.
        EXPECT_THAT(text(), Not(HasText(FirebirdServer::kPassword)));
    }
}

TEST_F(DiagnosticoTest, ALocalDatabaseThatIsNotThereIsReportedWithoutAConnection) {
    // An empty server, the name in any letter case and the loopback address all count as local.
    // Only then can the file be looked for on this machine's disk.
    for (const char* server : {"", "LocalHost", "127.0.0.1"}) {
        SCOPED_TRACE(server);
        report.clear();
        TAlvoConexao missing = alvo();
        missing.Server = server;
        missing.Port = "1";  // an attempt would fail differently
        missing.Database = folder.path("DADOS/ZRV.FDB");
        EXPECT_EQ(diagnostico.TestarConexao(missing), TDiagnosticoConexao::Resultado::ArquivoLocalAusente);
        EXPECT_THAT(report[5], HasText("[ERRO] Arquivo de banco de dados nao encontrado no caminho local: " +
                                       folder.path("DADOS/ZRV.FDB")));
        EXPECT_EQ(report[6], "Verifique se o caminho ou letra da unidade estao corretos antes de testar.");
        // The two lines about the missing file close the report; none about an attempted
        // connection follow.
        EXPECT_EQ(report.size(), 7);
    }
}

TEST_F(DiagnosticoTest, StructureHintsByVersionAndLibrary) {
    EXPECT_EQ(TDiagnosticoConexao::DicaODS(13, "fbclient.dll"),
              "DICA: O banco possui ODS 13+ (Firebird 5.0). Recomenda-se utilizar fbclient_FB5.dll.");
    // The library already fits, and its letter case does not matter, so there is nothing to
    // advise.
    EXPECT_EQ(TDiagnosticoConexao::DicaODS(13, "fbclient_fb5.dll"), "");
    // Version 12 takes the same branch as 11 and gets the same wording.
    EXPECT_THAT(TDiagnosticoConexao::DicaODS(12, "FBCLIENT_FB5.DLL"), HasText("ODS 11"));
    EXPECT_EQ(TDiagnosticoConexao::DicaODS(11, "fbclient.dll"), "");
    // The hint is chosen by a part of the driver's message, and the port is the one passed in, not
    // one found in the text.
    EXPECT_THAT(TDiagnosticoConexao::DicaErro("unsupported on-disk structure for file x; found 13.0", "3053", "x"),
                HasText("ativo na porta 3053. Verifique as portas"));
    EXPECT_EQ(TDiagnosticoConexao::DicaErro("Sharing violation", "1", "x"),
              "DICA: O arquivo de banco esta em uso exclusivo por outro processo.");
}

TEST_F(DiagnosticoTest, DetectionNamesTheLibraryAndTriesTheOtherOneAfterAFailure) {
    TDiagnosticoConexao::ODS ods;
    TAlvoConexao first = alvo("libfbausente.so");
    // The spaces must be removed before the path is used; the report line below shows it without
    // them.
    first.Database = " " + first.Database + " ";
    ASSERT_EQ(diagnostico.DetectarODS(first, ods), TDiagnosticoConexao::ResultadoDeteccao::Detectado) << text();
    EXPECT_THAT(report[1], HasText("=== DETECCAO DE DLL POR ODS (SOB DEMANDA) ==="));
    EXPECT_EQ(report[2], "Servidor: 127.0.0.1:" + QString::number(database.port()) + " | Banco: " + database.path());
    // The failed first library is reported and the detection goes on with another one, which reads
    // the version.
    EXPECT_THAT(report[3], HasText("Tentativa com libfbausente.so falhou: Cannot load vendor library"));
    EXPECT_EQ(report[4], "ODS Identificada na base: 12.0");
    // The version read is 12.0, yet the advice names the 11.x group, since both use the same
    // library.
    EXPECT_EQ(report[5], ">> Banco com ODS 11.x (Firebird 2.5). DLL recomendada: fbclient.dll");
    EXPECT_EQ(ods.recomendada, "fbclient.dll");
    EXPECT_EQ(ods.major, 12);

    report.clear();
    TAlvoConexao wrong = alvo();
    // A wrong password fails with either library, so both attempts appear, in the order tried,
    // before the final line.
    wrong.Senha = "errada";
    EXPECT_EQ(diagnostico.DetectarODS(wrong, ods), TDiagnosticoConexao::ResultadoDeteccao::Falhou);
    EXPECT_THAT(report[3], HasText("Tentativa com fbclient.dll falhou"));
    EXPECT_THAT(report[4], HasText("Tentativa com fbclient_FB5.dll falhou"));
    EXPECT_THAT(report[5], HasText("Falha: Nao foi possivel conectar ao banco com nenhuma das DLLs para ler a ODS."));

    TAlvoConexao blank = alvo();
    // A path of spaces counts as not given and has a result of its own, apart from a file that is
    // missing.
    blank.Database = "  ";
    EXPECT_EQ(diagnostico.DetectarODS(blank, ods), TDiagnosticoConexao::ResultadoDeteccao::BancoNaoInformado);
    TAlvoConexao missing = alvo();
    missing.Database = folder.path("nada.fdb");
    report.clear();
    EXPECT_EQ(diagnostico.DetectarODS(missing, ods), TDiagnosticoConexao::ResultadoDeteccao::ArquivoLocalAusente);
    EXPECT_THAT(report.last(), HasText("ERRO: Arquivo do banco de dados nao encontrado localmente: "));
}

TEST(ConfigConexaoTest, SavingWritesTheThirteenKeysAsTypedAndKeepsTheOthers) {
    ProgramFolder folder;
    // PROVIDER and CHAVE are not among the keys that the settings write, so they show whether
    // foreign entries survive. PWD is one of them and already present.
    folder.write("SERVIDOR.ini", "[SGBD]\nPROVIDER=FB\nPWD=antiga\n[OUTRA]\nCHAVE=valor\n");
    TConfigConexao c = TConfigConexao::CarregarConfig();
    // Keys that are absent from the file take their defaults; only the password comes from the
    // file here.
    EXPECT_EQ(c.Server, "localhost");
    EXPECT_EQ(c.Porta, "3050");
    EXPECT_EQ(c.Senha, "antiga");
    EXPECT_EQ(c.ClientDLL, "fbclient.dll");
    EXPECT_TRUE(c.Servidor);
    EXPECT_EQ(c.PathRet, "");

    c.Server = "srv";
    // The two blanks are treated differently: an empty port is saved as it is, while a blank
    // library name becomes fbclient.dll.
    c.Porta = "";
    c.ClientDLL = "  ";
    c.Servidor = false;
    c.PathRet = "/dados/ZRV.FDB";
    c.SalvarConfig();
    const IniFile ini(folder.path("SERVIDOR.ini"));
    EXPECT_EQ(ini.readString("SGBD", "PROVIDER"), "FB");
    EXPECT_EQ(ini.readString("OUTRA", "CHAVE"), "valor");
    EXPECT_EQ(ini.readString("SGBD", "CLIENT_DLL"), "fbclient.dll");
    // The default "x" would come back if the key were absent, so an empty result proves that it
    // was written empty.
    EXPECT_EQ(ini.readString("SGBD", "PORTA", "x"), "");
    EXPECT_EQ(ini.readString("CFG_TERM", "EHSERVIDOR"), "0");
    EXPECT_EQ(ini.readString("RETAGUARDA", "BANCO"), "/dados/ZRV.FDB");
    int keys = 0;
    for (const QString& section : ini.sections())
        keys += ini.keys(section).size();
    // Thirteen keys of the settings plus PROVIDER and CHAVE. PWD is replaced in place and so is
    // not counted twice.
    EXPECT_EQ(keys, 13 + 2);

    const TConfigConexao again = TConfigConexao::CarregarConfig();
    EXPECT_EQ(again.Server, "srv");
    EXPECT_FALSE(again.Servidor);
    // The default 3050 is for an absent key; one that is present and empty stays empty.
    EXPECT_EQ(again.Porta, "");
}

}  // namespace
}  // namespace novaprox
