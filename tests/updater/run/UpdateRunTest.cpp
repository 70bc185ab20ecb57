#include <sys/stat.h>

#include <QDir>

#include <cerrno>
#include <thread>

#include "RunFixture.h"
#include "platform/os/Digest.h"
#include "platform/os/Files.h"
#include "support/Testing.h"
#include "support/ZipBuilder.h"
#include "updater/run/FaultPoints.h"
#include "updater/run/VersionsList.h"

namespace novaprox {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

const QString kProgram = "/ZRV.exe";
const QString kReport = "/Relatorios\\NFe\\DANFE.fr3";

void writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(folderOf(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QFile::WriteOnly) && file.write(content) == content.size());
}

QStringList requestedPaths(const HttpServer& server) {
    QStringList paths;
    for (const ReceivedRequest& request : server.requests())
        paths << request.path;
    return paths;
}

TEST(UpdateRun, ATerminalTakesItsShareInTwoPassesAndThenHasNothingToDo) {
    RunHarness harness(ttaTerminal);
    harness.installSupportFiles();
    Distribution& distribution = *harness.distribution;
    const QByteArray schemas = zipOf({{"a.xsd", "<xsd/>"}});
    distribution.put(kProgram, "program v1");
    distribution.put(kReport, "report v1");
    distribution.put("/Schemas\\Pacote Novo.zip", schemas);
    distribution.put("/UpdateBD.exe", "database updater");
    distribution.put("/Update\\V0001.sql", "script");
    distribution.publish();

    ASSERT_TRUE(harness.run());

    const ProgramFolder& folder = harness.folder;
    EXPECT_EQ(folder.read("ZRV.exe"), "program v1");
    EXPECT_TRUE(QFileInfo(folder.path("ZRV.exe")).isExecutable());
    EXPECT_EQ(folder.read("Relatorios/NFe/DANFE.fr3"), "report v1");
    EXPECT_EQ(folder.read("Schemas/Pacote Novo.zip"), schemas);
    EXPECT_FALSE(folder.exists("UpdateBD.exe"));
    EXPECT_FALSE(folder.exists("Update/V0001.sql"));
    EXPECT_FALSE(folder.exists("Temp/Staging"));
    EXPECT_EQ(harness.localList(), distribution.lines());
    const QStringList log = harness.view->log();
    EXPECT_EQ(log.filter("Passo 1: Verificando e comparando 5 arquivos").size(), 2);
    EXPECT_THAT(log, Contains("Info: Passo 2: Iniciando download de 3 arquivos atualizados..."));
    EXPECT_THAT(log.filter("Passo 2"), testing::SizeIs(1));
    EXPECT_THAT(harness.view->lines(logErro), IsEmpty());
    EXPECT_THAT(harness.server.requests("/update/Schemas/Pacote Novo.zip"), testing::SizeIs(1));
    EXPECT_EQ(harness.database.calls.first(), "CreateDm");
    EXPECT_EQ(harness.database.calls.last(), "FreeDm");
    EXPECT_THAT(harness.database.calls, Not(Contains(HasText("RegistraVersoes"))));

    harness.server.forgetRequests();
    ASSERT_TRUE(harness.run());
    EXPECT_THAT(requestedPaths(harness.server), ElementsAre("/update/versao.qbel", "/update/versao.qbel.base"));
    EXPECT_THAT(harness.view->log().filter("Passo 2"), IsEmpty());
}

TEST(UpdateRun, AServerUnpacksProgramsFetchesOnlyNewScriptsAndChecksItsLibraries) {
    RunHarness harness(ttaServidor);
    harness.installSupportFiles();
    const ProgramFolder& folder = harness.folder;
    QFile::remove(folder.path("midas.dll"));
    QFile::remove(folder.path("libmysql.dll"));
    QFile::remove(folder.path("fbclient_FB5.dll"));
    Distribution& distribution = *harness.distribution;
    distribution.put(kProgram, "program v1");
    distribution.put("/UpdateBD.exe", "#!/bin/sh\necho \"$@\" > \"$0.args\"\n");
    distribution.put(kReport, "report v1");
    distribution.put("/Update\\V0001.sql", "old script");
    distribution.put("/Update\\V0002.sql", "new script");
    distribution.put("/Outro.exe", "not for servers");
    distribution.put("/midas.dll", "MZ midas");
    distribution.put("/libmysql.dll", "MZ mysql");
    distribution.publish();
    harness.database.scriptsRegistrados = {"V0001"};
    // Support files lie uncompressed in the channel folder; one of them is not the listed build.
    const QString channel = harness.served.path() + "/update3/Sistema/";
    writeFile(channel + "midas.dll", "MZ midas");
    writeFile(channel + "libmysql.dll", "MZ other");

    ASSERT_TRUE(harness.run());

    const QStringList log = harness.view->log();
    EXPECT_THAT(log, Contains("Info: Baixado arquivo: midas.dll"));
    EXPECT_THAT(log, Contains("Info: Arquivo opcional nao disponivel no servidor: fbclient_FB5.dll"));
    EXPECT_THAT(log, Contains("Erro: Falha ao baixar o arquivo: libmysql.dll"));
    EXPECT_EQ(folder.read("midas.dll"), "MZ midas");
    EXPECT_EQ(folder.read("libmysql.dll"), "MZ mysql");
    EXPECT_EQ(folder.read("ZRV.exe"), "program v1");
    EXPECT_EQ(folder.read("Relatorios/NFe/DANFE.fr3"), "report v1");
    EXPECT_EQ(folder.read("Update/V0002.sql"), "new script");
    EXPECT_FALSE(folder.exists("Update/V0001.sql"));
    EXPECT_FALSE(folder.exists("Outro.exe"));
    EXPECT_FALSE(folder.exists("Temp/Staging"));
    EXPECT_THAT(harness.server.requests("/update3/Sistema/ZRV.exe.zip"), testing::SizeIs(1));
    EXPECT_THAT(harness.server.requests("/update3/versao.qbel"), testing::SizeIs(2)) << "once a pass";
    EXPECT_EQ(folder.read("UpdateBD.exe.args"), "silence ret\n");
    EXPECT_THAT(harness.database.calls, Contains("VersaoDBRegistrada(V0001)"));
    EXPECT_EQ(harness.database.calls.filter("RegistraVersoesERelatorio").join(';'), "RegistraVersoesERelatorio()");
    EXPECT_EQ(harness.view->statusBD(), "BD: Conectado OK");
}

TEST(UpdateRun, AFileThatFailsIsNeverSwappedAndTheRunReportsFailure) {
    RunHarness harness(ttaTerminal);
    harness.installSupportFiles();
    const ProgramFolder& folder = harness.folder;
    Distribution& distribution = *harness.distribution;
    distribution.put("/A.dll", "a v2");
    distribution.put("/B.dll", "b v2");
    distribution.put("/C.dll", "c v2");
    distribution.put("/D.exe", "d v2");
    const QStringList baseline{Distribution::lineFor("0001", "b v1", "/B.dll"),
                               Distribution::lineFor("0001", "c v1", "/C.dll"),
                               Distribution::lineFor("0001", "d v1", "/D.exe")};
    distribution.publish(baseline);
    const QString root = harness.served.path() + "/update/";
    writeFile(root + "B.dll", "b v2 but damaged");
    QFile::remove(root + "C.dll");
    writeFile(root + "D.exe", "<html><body>Nao encontrado</body></html>");
    folder.write("B.dll", "b v1");
    folder.write("C.dll", "c v1");
    folder.write("D.exe", "d v1");
    harness.state.primeiraPassagem = false;

    EXPECT_FALSE(harness.run());

    EXPECT_EQ(folder.read("A.dll"), "a v2");
    EXPECT_EQ(folder.read("B.dll"), "b v1");
    EXPECT_EQ(folder.read("C.dll"), "c v1");
    EXPECT_EQ(folder.read("D.exe"), "d v1");
    EXPECT_FALSE(folder.exists("BackupUpdate/B.dll.bkp"));
    EXPECT_THAT(harness.view->lines(logErro), testing::IsSupersetOf({"Erro: Falha ao baixar arquivo staged: B.dll",
                                                                     "Erro: Falha ao baixar arquivo staged: C.dll"}));
    EXPECT_THAT(harness.view->log().filter("pulando swap"), testing::SizeIs(3));
    EXPECT_THAT(harness.view->log().filter("Falha ao baixar arquivo staged: D.exe"), IsEmpty());
    EXPECT_EQ(harness.localList(), baseline + QStringList{distribution.lineOf("/A.dll")});
}

TEST(UpdateRun, PathsThatLeaveTheFolderAndMalformedLinesAreRefused) {
    RunHarness harness(ttaTerminal);
    harness.installSupportFiles();
    const ProgramFolder& folder = harness.folder;
    QTemporaryDir outside;
    QFile::link(outside.path(), folder.path("Atalho"));
    Distribution& distribution = *harness.distribution;
    distribution.put("/Bom.ini", "good");
    distribution.publish();
    const QString versions = harness.served.path() + "/update/versao.qbel";
    QStringList lines = LeListaVersoes(versions);
    lines << ""
          << "linha sem sentido" << Distribution::lineFor("0001", "evil", "/..\\fora.ini")
          << Distribution::lineFor("0001", "evil", "/Atalho\\fora.ini");
    GravaListaVersoes(versions, lines);
    writeFile(harness.served.path() + "/fora.ini", "evil");
    harness.state.primeiraPassagem = false;

    EXPECT_FALSE(harness.run());

    EXPECT_EQ(folder.read("Bom.ini"), "good");
    EXPECT_THAT(QDir(outside.path()).entryList(QDir::Files), IsEmpty());
    EXPECT_THAT(harness.view->lines(logErro),
                ElementsAre("Erro: Caminho recusado, fora da pasta do programa: /..\\fora.ini",
                            "Erro: Caminho recusado, fora da pasta do programa: /Atalho\\fora.ini"));
    EXPECT_THAT(harness.view->lines(logAlerta),
                ElementsAre("Alerta: Linha invalida na lista de versoes (ignorada): linha sem sentido"));
}

TEST(UpdateRun, AMissingBaselineLeavesTheLocalListAsItWas) {
    RunHarness harness(ttaTerminal);
    harness.installSupportFiles();
    harness.distribution->put(kProgram, "program v1");
    harness.distribution->publish();
    QFile::remove(harness.served.path() + "/update/versao.qbel.base");
    harness.folder.write("versao.qbel", "0001 0123456789ABCDEF0123456789ABCDEF /ZRV.exe\r\n");

    EXPECT_FALSE(harness.run());

    EXPECT_EQ(harness.folder.read("versao.qbel"), "0001 0123456789ABCDEF0123456789ABCDEF /ZRV.exe\r\n");
    EXPECT_THAT(harness.view->lines(logErro).last(),
                HasText("Falha ao efetuar download. Arquivo inexistente ou conexão inválida.\r\n"));
    EXPECT_FALSE(harness.folder.exists("ZRV.exe"));
    EXPECT_TRUE(harness.state.primeiraPassagem);
}

TEST(UpdateRun, AMissingBetaListEndsTheRunWithTheChannelMessage) {
    RunHarness harness(ttaServidor, tvTeste);
    harness.installSupportFiles();
    QFile::remove(harness.folder.path("midas.dll"));

    EXPECT_FALSE(harness.run());

    const QString message = "A versao Beta configurada nao esta disponivel no servidor no momento.";
    EXPECT_EQ(harness.view->log().last(), "Erro: " + message);
    EXPECT_EQ(harness.view->status(), message);
    EXPECT_THAT(harness.server.requests("/update3/versao.beta.qbel"), testing::SizeIs(3));
    EXPECT_THAT(harness.server.requests("/update3/SistemaBeta/midas.dll"), IsEmpty())
        << "a library that no list vouches for";
    EXPECT_FALSE(harness.folder.exists("midas.dll"));
    EXPECT_THAT(harness.view->log(), Contains("Erro: Falha ao baixar o arquivo: midas.dll"));
}

TEST(UpdateRun, AnOptionalLibraryGetsTheLineOfWhatHappenedToIt) {
    struct Case {
        const char* name;
        bool listed;
        std::optional<QByteArray> served;
        QStringList lines;
    };
    const QString absent = "Info: Arquivo opcional nao disponivel no servidor: fbclient_FB5.dll";
    const std::vector<Case> cases{
        {"no usable list", false, "MZ fb5", {absent}},
        {"not on the server", true, std::nullopt, {absent}},
        {"another build",
         true,
         "MZ other fb5",
         {"Erro: Arquivo com resumo MD5 diferente da lista de versoes: fbclient_FB5.dll"}},
        {"the listed build", true, "MZ fb5", {"Info: Baixado arquivo: fbclient_FB5.dll"}},
    };
    for (const Case& c : cases) {
        RunHarness harness(ttaServidor);
        harness.installSupportFiles();
        harness.state.primeiraPassagem = false;
        QFile::remove(harness.folder.path("fbclient_FB5.dll"));
        harness.distribution->put(kReport, "report v1");
        if (c.listed)
            harness.distribution->put("/fbclient_FB5.dll", "MZ fb5");
        harness.distribution->publish();
        const QString channel = harness.served.path() + "/update3/Sistema/";
        if (!c.listed)
            QFile::remove(harness.served.path() + "/update3/versao.qbel");
        if (c.served)
            writeFile(channel + "fbclient_FB5.dll", *c.served);

        harness.run();

        QStringList lines = harness.view->log();
        lines.removeIf([](const QString& line) { return !line.endsWith(": fbclient_FB5.dll"); });
        EXPECT_EQ(lines, c.lines) << c.name;
    }
}

TEST(UpdateRun, NoListReplacesTheMachinesOwnSettingsFiles) {
    for (const TTipoTerminalAtualizacao mode : {ttaTerminal, ttaServidor}) {
        RunHarness harness(mode);
        harness.installSupportFiles();
        harness.state.primeiraPassagem = false;
        const ProgramFolder& folder = harness.folder;
        folder.write("SERVIDOR.ini", "[SGBD]\r\nSERVIDOR=servidor.local\r\n");
        folder.write("Novaprox3.ini", "[NOVAPROX]\r\nSERVIDOR=http://servidor.local/update/\r\n");
        const QByteArray deployment = "[IMPLANTACAO]\r\nNomeSoftwareHouse=Local\r\n";
        folder.write("Implantacao.ini", deployment);
        Distribution& distribution = *harness.distribution;
        distribution.put("/SERVIDOR.INI", "[SGBD]\r\nSERVIDOR=outro\r\n");
        distribution.put("/novaprox3.INI", "[NOVAPROX]\r\nSERVIDOR=http://outro/\r\n");
        distribution.put("/.\\implantacao.ini", "[IMPLANTACAO]\r\n");
        // Only the program folder's own files are the machine's: one of that name elsewhere is the distribution's.
        distribution.put("/ArqINI\\SERVIDOR.ini", "[ARQINI]\r\n");
        distribution.put(kReport, "report v1");
        distribution.publish();

        EXPECT_TRUE(harness.run()) << "the run goes on";

        EXPECT_EQ(folder.read("SERVIDOR.ini"), "[SGBD]\r\nSERVIDOR=servidor.local\r\n");
        EXPECT_EQ(folder.read("Novaprox3.ini"), "[NOVAPROX]\r\nSERVIDOR=http://servidor.local/update/\r\n");
        EXPECT_EQ(folder.read("Implantacao.ini"), deployment);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).filter(".ini", Qt::CaseInsensitive),
                  QStringList({"Implantacao.ini", "Novaprox3.ini", "SERVIDOR.ini"}))
            << "nor written beside them under another spelling";
        EXPECT_EQ(folder.read("ArqINI/SERVIDOR.ini"), "[ARQINI]\r\n");
        EXPECT_EQ(folder.read("Relatorios/NFe/DANFE.fr3"), "report v1");
        const QString alert =
            "Alerta: Arquivo de configuracao da instalacao preservado (ignorado na lista de versoes): ";
        // A server's filter takes only the connection file of the three.
        const QStringList expected =
            mode == ttaTerminal
                ? QStringList{alert + "/SERVIDOR.INI", alert + "/novaprox3.INI", alert + "/.\\implantacao.ini"}
                : QStringList{alert + "/SERVIDOR.INI"};
        EXPECT_EQ(harness.view->lines(logAlerta), expected);
        EXPECT_THAT(harness.view->lines(logErro), IsEmpty());
        EXPECT_THAT(requestedPaths(harness.server).filter(".ini", Qt::CaseInsensitive),
                    ElementsAre(HasText("ArqINI/SERVIDOR.ini")));
    }
}

TEST(UpdateRun, AStagingFolderThatCannotBeRemovedIsReportedWithTheSystemsReason) {
    RunHarness harness(ttaTerminal);
    harness.installSupportFiles();
    harness.state.primeiraPassagem = false;
    harness.distribution->put(kReport, "report v1");
    harness.distribution->publish();
    faults::install([](const char* operation) { return qstrcmp(operation, "remove") == 0; });
    const bool succeeded = harness.run();
    faults::install(nullptr);

    EXPECT_TRUE(succeeded);
    EXPECT_EQ(harness.folder.read("Relatorios/NFe/DANFE.fr3"), "report v1");
    EXPECT_EQ(harness.view->lines(logAlerta),
              QStringList{"Alerta: Aviso: Falha ao limpar pasta de estagio: " + QString(qt_error_string(EBUSY))});
}

TEST(UpdateRun, TheSecondPassReplacesAFileWithoutLosingTheBackupOfTheOldVersion) {
    RunHarness harness(ttaTerminal);
    harness.installSupportFiles();
    const ProgramFolder& folder = harness.folder;
    ::chmod(QFile::encodeName(folder.write("ZRV.exe", "program v1")), 0750);
    const QString oldLine = Distribution::lineFor("0001", "program v1", kProgram);
    harness.distribution->put(kProgram, "program v2", "0002");
    harness.distribution->publish(QStringList{oldLine});

    ASSERT_TRUE(harness.run());

    EXPECT_EQ(folder.read("ZRV.exe"), "program v2");
    EXPECT_EQ(QFileInfo(folder.path("ZRV.exe")).permissions() & 0x0777,
              QFile::ReadUser | QFile::WriteUser | QFile::ExeUser | QFile::ReadGroup | QFile::ExeGroup);
    EXPECT_EQ(folder.read("BackupUpdate/ZRV.exe.bkp"), "program v1");
    EXPECT_THAT(harness.server.requests("/update/ZRV.exe"), testing::SizeIs(2));
}

TEST(UpdateRun, AnExceptionThatEscapesEndsTheRunAsAFailureWithItsMessage) {
    RunHarness harness(ttaServidor);
    harness.installSupportFiles();
    harness.distribution->put(kReport, "report v1");
    harness.distribution->publish();
    harness.database.onReport = [] { throw Exception("Falha ao gravar TVERSAO_APP"); };

    EXPECT_FALSE(harness.run());

    EXPECT_EQ(harness.view->log().last(), "Erro: Falha ao gravar TVERSAO_APP");
    EXPECT_EQ(harness.folder.read("Relatorios/NFe/DANFE.fr3"), "report v1");
}

TEST(UpdateRun, TheFileCountMovesWithTheDownloads) {
    RunHarness harness(ttaTerminal);
    harness.installSupportFiles();
    harness.state.primeiraPassagem = false;
    for (const char* name : {"/A.dll", "/B.dll", "/C.dll"})
        harness.distribution->put(name, name);
    harness.distribution->publish();
    int beforeLast = -1;
    harness.server.intercept([&](const ReceivedRequest& request) -> std::optional<Reply> {
        // Time for the first file's digest, which is taken while the next file downloads.
        if (request.path == "/update/B.dll")
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        if (request.path == "/update/C.dll")
            beforeLast = harness.view->filesComplete();
        return std::nullopt;
    });

    ASSERT_TRUE(harness.run());

    EXPECT_GE(beforeLast, 1) << "the first file is verified while the last one is still to come";
    EXPECT_EQ(harness.view->filesComplete(), 3);
}

TEST(UpdateRun, AStopRequestDuringTheDownloadsSwapsNothing) {
    RunHarness harness(ttaTerminal);
    harness.installSupportFiles();
    harness.folder.write("A.dll", "a v1");
    harness.distribution->put("/A.dll", "a v2");
    harness.distribution->put("/B.dll", "b v2");
    harness.distribution->publish();
    harness.server.intercept([&](const ReceivedRequest& request) -> std::optional<Reply> {
        if (request.path == "/update/A.dll")
            harness.state._semaforo = false;
        return std::nullopt;
    });

    EXPECT_FALSE(harness.run());

    EXPECT_EQ(harness.folder.read("A.dll"), "a v1");
    EXPECT_FALSE(harness.folder.exists("B.dll"));
    EXPECT_FALSE(harness.folder.exists("Temp/Staging"));
    EXPECT_THAT(harness.view->log().filter("Instalando"), IsEmpty());
    EXPECT_THAT(harness.view->log().filter("Passo 1"), testing::SizeIs(1)) << "the second pass stops at once";
    EXPECT_THAT(harness.server.requests("/update/B.dll"), IsEmpty());
}

TEST(UpdateRun, InstallerModeLaysDownTheBaseAndRunsOnlyTheInstallerThatTheDeploymentNames) {
    for (const bool trusted : {true, false}) {
        RunHarness harness(ttaServidor);
        harness.installSupportFiles();
        harness.settings.FModoInstalador = true;
        harness.distribution->put(kReport, "report v1");
        harness.distribution->publish();
        const QString util = harness.served.path() + "/update3/util/";
        writeFile(util + "BASE.ZIP", zipOf({{"BASE.FDB", "database"}}));
        const QByteArray installer = "#!/bin/sh\necho ran >> \"$0.ran\"\n";
        writeFile(util + "FirebirdInstall.exe", installer);
        harness.folder.set(deployment::SHA256Instalador,
                           trusted ? Digest::ofBytes(Digest::Algorithm::Sha256, installer) : QString(64, 'A'));

        EXPECT_EQ(harness.run(), trusted) << "an installer that was refused fails the run";

        EXPECT_EQ(harness.folder.read("DADOS/BASE.FDB"), "database");
        EXPECT_EQ(harness.folder.read("Util/FirebirdInstall.exe.ran"), trusted ? "ran\n" : "") << "once, if at all";
        EXPECT_EQ(harness.folder.exists("Util/FirebirdInstall.exe"), trusted);
        EXPECT_EQ(harness.view->setConfigCalls, 1);
        EXPECT_EQ(harness.database.calls.count("GravaEmpresaInstalador"), 1);
        EXPECT_EQ(harness.view->log().contains("Info: Executado arquivo \"FirebirdInstall.exe\""), trusted);
        EXPECT_EQ(harness.view->lines(logErro).filter("SHA-256").size(), trusted ? 0 : 1);
    }
}

}  // namespace
}  // namespace novaprox
