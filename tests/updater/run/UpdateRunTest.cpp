/*
 * Checks complete update runs from the outside: a distribution is published, RunHarness runs the
 * updater, and the folder, the log, the requests and the database calls are compared with what the
 * run should have done. Failures are staged by altering served files after publish(), by answering
 * requests from a server handler, or by making file operations fail. Tests that clear
 * primeiraPassagem before the run look at a single pass; the others go through both. Handlers run
 * on server threads during the run, so what they share with the test is atomic, locked or read
 * after the run.
 */
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QSet>

#include <cerrno>
#include <condition_variable>
#include <mutex>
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

// An ASSERT leaves only this helper; the test that called it is marked as failed but goes on.
void writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(folderOf(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QFile::WriteOnly) && file.write(content) == content.size());
}

/// The index of the first line that holds `part`; -1 when none.
qsizetype indexOfLine(const QStringList& lines, const QString& part) {
    const auto found =
        std::find_if(lines.begin(), lines.end(), [&](const QString& line) { return line.contains(part); });
    return found == lines.end() ? -1 : found - lines.begin();
}

QStringList requestedPaths(const HttpServer& server) {
    QStringList paths;
    for (const ReceivedRequest& request : server.requests())
        paths << request.path;
    return paths;
}

// Five files are listed, but a terminal takes three: the database updater and the script are
// compared and left out. Both passes compare all five, and only the first finds something to
// download.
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
    // The local list carries all five lines, including those of the two files that were not
    // fetched, so they do not look outdated on the next run.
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
    // The second run asks for each list once and for no file, which shows that it made one pass
    // and found everything current.
    EXPECT_THAT(requestedPaths(harness.server), ElementsAre("/update/versao.qbel", "/update/versao.qbel.base"));
    EXPECT_THAT(harness.view->log().filter("Passo 2"), IsEmpty());
}

// Two routes bring files to a server: the zipped files of the versions list, and support libraries
// fetched uncompressed by name. The test gives each library a different fate on the second route.
TEST(UpdateRun, AServerUnpacksProgramsFetchesOnlyNewScriptsAndChecksItsLibraries) {
    RunHarness harness(ttaServidor);
    harness.installSupportFiles();
    const ProgramFolder& folder = harness.folder;
    // These three come with the support files, so they are removed to make the run fetch them.
    QFile::remove(folder.path("midas.dll"));
    QFile::remove(folder.path("libmysql.dll"));
    QFile::remove(folder.path("fbclient_FB5.dll"));
    Distribution& distribution = *harness.distribution;
    distribution.put(kProgram, "program v1");
    // A shell script stands for the database updater and writes its arguments to a file beside
    // itself, which shows later that it was started and how.
    distribution.put("/UpdateBD.exe", "#!/bin/sh\necho \"$@\" > \"$0.args\"\n");
    distribution.put(kReport, "report v1");
    distribution.put("/Update\\V0001.sql", "old script");
    distribution.put("/Update\\V0002.sql", "new script");
    distribution.put("/Outro.exe", "not for servers");
    distribution.put("/midas.dll", "MZ midas");
    distribution.put("/libmysql.dll", "MZ mysql");
    distribution.publish();
    // The script's name without its extension is what the database is asked about. V0001 is
    // registered and therefore not fetched; V0002 is not and is.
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
    // The uncompressed copy differs from the listed digest and was refused, so this content can
    // only come from the zipped file of the list.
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
    // Nothing between the parentheses means that no failures were passed on, and the single entry
    // shows one report for the whole run of two passes.
    EXPECT_EQ(harness.database.calls.filter("RegistraVersoesERelatorio").join(';'), "RegistraVersoesERelatorio()");
    EXPECT_EQ(harness.view->statusBD(), "BD: Conectado OK");
}

// Each of three files fails in its own way while a fourth succeeds, so the test shows both that
// failures stay contained and that the run as a whole still counts as failed.
TEST(UpdateRun, AFileThatFailsIsNeverSwappedAndTheRunReportsFailure) {
    RunHarness harness(ttaTerminal);
    harness.installSupportFiles();
    const ProgramFolder& folder = harness.folder;
    Distribution& distribution = *harness.distribution;
    distribution.put("/A.dll", "a v2");
    distribution.put("/B.dll", "b v2");
    distribution.put("/C.dll", "c v2");
    distribution.put("/D.exe", "d v2");
    // A.dll is absent from the baseline and so is new; the other three are known in their first
    // version and are due for replacement.
    const QStringList baseline{Distribution::lineFor("0001", "b v1", "/B.dll"),
                               Distribution::lineFor("0001", "c v1", "/C.dll"),
                               Distribution::lineFor("0001", "d v1", "/D.exe")};
    distribution.publish(baseline);
    const QString root = harness.served.path() + "/update/";
    // Changed after publish(), so the list keeps the digests of the intended content: B arrives
    // with other bytes, C is not there, and D is an HTML page where a program is expected.
    writeFile(root + "B.dll", "b v2 but damaged");
    QFile::remove(root + "C.dll");
    writeFile(root + "D.exe", "<html><body>Nao encontrado</body></html>");
    folder.write("B.dll", "b v1");
    folder.write("C.dll", "c v1");
    folder.write("D.exe", "d v1");
    // One pass only, so each skipped swap is logged once and the count of three below means one
    // for each file.
    harness.state.primeiraPassagem = false;

    EXPECT_FALSE(harness.run());

    EXPECT_EQ(folder.read("A.dll"), "a v2");
    EXPECT_EQ(folder.read("B.dll"), "b v1");
    EXPECT_EQ(folder.read("C.dll"), "c v1");
    EXPECT_EQ(folder.read("D.exe"), "d v1");
    // The backup belongs to the swap, so a file that is never swapped has none.
    EXPECT_FALSE(folder.exists("BackupUpdate/B.dll.bkp"));
    EXPECT_THAT(harness.view->lines(logErro), testing::IsSupersetOf({"Erro: Falha ao baixar arquivo staged: B.dll",
                                                                     "Erro: Falha ao baixar arquivo staged: C.dll"}));
    EXPECT_THAT(harness.view->log().filter("pulando swap"), testing::SizeIs(3));
    // The HTML page is treated as a file that the server does not have, not as a failed download,
    // but D.exe is left alone all the same.
    EXPECT_THAT(harness.view->log().filter("Falha ao baixar arquivo staged: D.exe"), IsEmpty());
    // Files that failed keep their old lines, so the next run sees them as outdated and tries
    // again. Only A.dll, which was swapped, gets its new line.
    EXPECT_EQ(harness.localList(), baseline + QStringList{distribution.lineOf("/A.dll")});
}

TEST(UpdateRun, PathsThatLeaveTheFolderAndMalformedLinesAreRefused) {
    RunHarness harness(ttaTerminal);
    harness.installSupportFiles();
    const ProgramFolder& folder = harness.folder;
    QTemporaryDir outside;
    // A link inside the program folder that points out of it: "/Atalho\fora.ini" has no ".." and
    // would still be written outside.
    QFile::link(outside.path(), folder.path("Atalho"));
    Distribution& distribution = *harness.distribution;
    distribution.put("/Bom.ini", "good");
    distribution.publish();
    const QString versions = harness.served.path() + "/update/versao.qbel";
    QStringList lines = LeListaVersoes(versions);
    // Four kinds of bad line: an empty one is skipped without a word, one that cannot be parsed
    // gives an alert, and the two paths that leave the folder give errors.
    lines << ""
          << "linha sem sentido" << Distribution::lineFor("0001", "evil", "/..\\fora.ini")
          << Distribution::lineFor("0001", "evil", "/Atalho\\fora.ini");
    GravaListaVersoes(versions, lines);
    // Placed where "/update/../fora.ini" resolves to, so that there is a file to be found if the
    // path were followed.
    writeFile(harness.served.path() + "/fora.ini", "evil");
    harness.state.primeiraPassagem = false;

    // A refused path fails the run but does not stop it, so the valid file below still arrives.
    EXPECT_FALSE(harness.run());

    EXPECT_EQ(folder.read("Bom.ini"), "good");
    EXPECT_THAT(QDir(outside.path()).entryList(QDir::Files), IsEmpty());
    EXPECT_THAT(harness.view->lines(logErro),
                ElementsAre("Erro: Caminho recusado, fora da pasta do programa: /..\\fora.ini",
                            "Erro: Caminho recusado, fora da pasta do programa: /Atalho\\fora.ini"));
    EXPECT_THAT(harness.view->lines(logAlerta),
                ElementsAre("Alerta: Linha invalida na lista de versoes (ignorada): linha sem sentido"));
}

// The run has to give up before it changes anything: without the baseline it cannot tell which
// files are outdated.
TEST(UpdateRun, AMissingBaselineLeavesTheLocalListAsItWas) {
    RunHarness harness(ttaTerminal);
    harness.installSupportFiles();
    harness.distribution->put(kProgram, "program v1");
    harness.distribution->publish();
    QFile::remove(harness.served.path() + "/update/versao.qbel.base");
    // Written with its line ending and compared byte for byte below, so that even a rewrite with
    // the same meaning would show.
    harness.folder.write("versao.qbel", "0001 0123456789ABCDEF0123456789ABCDEF /ZRV.exe\r\n");

    EXPECT_FALSE(harness.run());

    EXPECT_EQ(harness.folder.read("versao.qbel"), "0001 0123456789ABCDEF0123456789ABCDEF /ZRV.exe\r\n");
    EXPECT_THAT(harness.view->lines(logErro).last(),
                HasText("Falha ao efetuar download. Arquivo inexistente ou conexão inválida.\r\n"));
    EXPECT_FALSE(harness.folder.exists("ZRV.exe"));
    // The flag is still set, so a later run starts again with its first pass.
    EXPECT_TRUE(harness.state.primeiraPassagem);
}

// Nothing is published, so the beta channel has no list at all. A library is removed as well, to
// see what the run does about a support file when there is no list to check it against.
TEST(UpdateRun, AMissingBetaListEndsTheRunWithTheChannelMessage) {
    RunHarness harness(ttaServidor, tvTeste);
    harness.installSupportFiles();
    QFile::remove(harness.folder.path("midas.dll"));

    EXPECT_FALSE(harness.run());

    const QString message = "A versao Beta configurada nao esta disponivel no servidor no momento.";
    EXPECT_EQ(harness.view->log().last(), "Erro: " + message);
    EXPECT_EQ(harness.view->status(), message);
    EXPECT_THAT(harness.server.requests("/update3/versao.beta.qbel"), testing::SizeIs(3));
    // The library is not even requested: with no digest to compare, its content could not be
    // accepted.
    EXPECT_THAT(harness.server.requests("/update3/SistemaBeta/midas.dll"), IsEmpty())
        << "a library that no list vouches for";
    EXPECT_FALSE(harness.folder.exists("midas.dll"));
    EXPECT_THAT(harness.view->log(), Contains("Erro: Falha ao baixar o arquivo: midas.dll"));
}

// Only the final log line tells the cases apart: whether the library is listed and what the server
// holds decide between absent, wrong build and downloaded.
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
        // Listing the library stores it as a zip. The plain file that the support check asks for
        // exists only if the case writes it further down, which is how a library can be listed and
        // still not be on the server.
        if (c.listed)
            harness.distribution->put("/fbclient_FB5.dll", "MZ fb5");
        harness.distribution->publish();
        const QString channel = harness.served.path() + "/update3/Sistema/";
        // In this case the library itself is on the server, but with no list to confirm it the run
        // reports it as unavailable.
        if (!c.listed)
            QFile::remove(harness.served.path() + "/update3/versao.qbel");
        if (c.served)
            writeFile(channel + "fbclient_FB5.dll", *c.served);

        // The outcome is not checked, since the cases are judged by their log lines alone.
        harness.run();

        QStringList lines = harness.view->log();
        // Keeps the lines that end with the library's name, so the messages about the report and
        // the lists do not matter.
        lines.removeIf([](const QString& line) { return !line.endsWith(": fbclient_FB5.dll"); });
        EXPECT_EQ(lines, c.lines) << c.name;
    }
}

// The three files hold what belongs to this machine, such as its server address, so a published
// list must not overwrite them, however their names are written.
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
        // The names differ in case from the files on disk, and the third goes through a "."
        // folder, so a plain comparison of strings would not recognise them.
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
        // Where file names are case sensitive, "SERVIDOR.INI" would be a second file next to
        // "SERVIDOR.ini". The filter ignores case so that such a twin would appear here.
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
        // The protected files are not requested at all, so they are turned down before the
        // download and not merely before the swap.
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
    // Every removal that passes through the fault hook fails, whichever file or folder it
    // concerns.
    faults::install([](const char* operation) { return qstrcmp(operation, "remove") == 0; });
    const bool succeeded = harness.run();
    // The hook is not tied to the harness, so it is taken out before the checks and cannot reach
    // later tests.
    faults::install(nullptr);

    EXPECT_TRUE(succeeded);
    EXPECT_EQ(harness.folder.read("Relatorios/NFe/DANFE.fr3"), "report v1");
    // Exactly one alert, with the system's text for EBUSY. Cleaning up comes after the real work,
    // so its failure leaves the run successful.
    EXPECT_EQ(harness.view->lines(logAlerta),
              QStringList{"Alerta: Aviso: Falha ao limpar pasta de estagio: " + QString(qt_error_string(EBUSY))});
}

// Both passes replace the program, so the second one swaps version 2 over version 2. A backup made
// again at that point would overwrite the only copy of version 1.
TEST(UpdateRun, TheSecondPassReplacesAFileWithoutLosingTheBackupOfTheOldVersion) {
    RunHarness harness(ttaTerminal);
    harness.installSupportFiles();
    const ProgramFolder& folder = harness.folder;
    ::chmod(QFile::encodeName(folder.write("ZRV.exe", "program v1")), 0750);
    const QString oldLine = Distribution::lineFor("0001", "program v1", kProgram);
    harness.distribution->put(kProgram, "program v2", "0002");
    // The baseline names version 1, which makes the program look outdated in each pass and leads
    // to the two downloads counted at the end.
    harness.distribution->publish(QStringList{oldLine});

    ASSERT_TRUE(harness.run());

    EXPECT_EQ(folder.read("ZRV.exe"), "program v2");
    // Qt gives each class of user one hexadecimal digit, so 0x0777 covers user, group and others.
    // The expected flags spell 0750, the mode of the replaced file, which the new one has to
    // inherit.
    EXPECT_EQ(QFileInfo(folder.path("ZRV.exe")).permissions() & 0x0777,
              QFile::ReadUser | QFile::WriteUser | QFile::ExeUser | QFile::ReadGroup | QFile::ExeGroup);
    EXPECT_EQ(folder.read("BackupUpdate/ZRV.exe.bkp"), "program v1");
    EXPECT_THAT(harness.server.requests("/update/ZRV.exe"), testing::SizeIs(2));
}

// The database report throws after the files are in place, so the run is a failure although the
// new report file is already installed.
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

// A file counts once it is verified, not when the whole batch ends. The handler delays the later
// files long enough to see the count move in between.
TEST(UpdateRun, TheFileCountMovesWithTheDownloads) {
    RunHarness harness(ttaTerminal);
    harness.installSupportFiles();
    harness.state.primeiraPassagem = false;
    for (const char* name : {"/A.dll", "/B.dll", "/C.dll"})
        harness.distribution->put(name, name);
    harness.distribution->publish();
    // Stays at -1 if the last file is never requested, which fails the check below as surely as a
    // count of zero does.
    int beforeLast = -1;
    // run() creates the view before anything is downloaded, so the handler can read it, and the
    // view's lock makes that possible from a server thread.
    harness.server.intercept([&](const ReceivedRequest& request) -> std::optional<Reply> {
        // Time for the first file's digest, which is taken while the next file downloads.
        if (request.path == "/update/B.dll")
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        // The last file is held back until the count moves, or for long enough to see that it does not.
        if (request.path == "/update/C.dll")
            for (int wait = 0; wait < 100 && (beforeLast = harness.view->filesComplete()) < 1; ++wait)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return std::nullopt;
    });

    ASSERT_TRUE(harness.run());

    EXPECT_GE(beforeLast, 1) << "the first file is verified while the last one is still to come";
    EXPECT_EQ(harness.view->filesComplete(), 3);
}

// Transfers overlap, but log and progress must read as if the files came one by one. One file
// fails with an HTTP error and one is answered with a page, so their messages have to appear at
// their own places too.
TEST(UpdateRun, FourFilesAreOnTheWayAtOnceWhileTheWindowSeesThemOneAfterAnother) {
    RunHarness harness(ttaTerminal);
    harness.installSupportFiles();
    harness.state.primeiraPassagem = false;
    constexpr int kCount = 10;
    const QByteArray missingPage = "<html><body>Nao encontrado</body></html>";
    // Pads the number to two digits: 3 gives "F03.dll" and 10 gives "F10.dll".
    const auto nameOf = [](int number) { return QString("F%1.dll").arg(number, 2, 10, QChar('0')); };
    // Each file has its own size, 1000 bytes times its number, so a length shown on the progress
    // bar identifies the file.
    for (int number = 1; number <= kCount; ++number)
        harness.distribution->put("/" + nameOf(number), QByteArray(1000 * number, char('a' + number)));
    harness.distribution->publish();
    std::mutex mutex;
    std::condition_variable changed;
    int inFlight = 0;
    int most = 0;
    harness.server.intercept([&](const ReceivedRequest& request) -> std::optional<Reply> {
        if (!request.path.startsWith("/update/F"))
            return std::nullopt;
        std::unique_lock lock(mutex);
        // Counted under the lock on arrival, and the highest value is kept. It must reach four,
        // and never five.
        most = std::max(most, ++inFlight);
        changed.notify_all();
        // The first files are held until four are on the way, or long enough to see that they never are.
        changed.wait_for(lock, std::chrono::seconds(1), [&] { return most >= 4; });
        --inFlight;
        lock.unlock();
        if (request.path == "/update/F03.dll")
            return Reply::error(503);
        if (request.path == "/update/F05.dll")
            return Reply{missingPage, "text/html"};
        return std::nullopt;
    });

    EXPECT_FALSE(harness.run());

    EXPECT_EQ(most, 4);
    // The fake clock adds up the requested pauses without waiting, so two seconds are recorded but
    // not spent.
    EXPECT_EQ(harness.clock.slept(), std::chrono::milliseconds(2000)) << "the pauses after the failed attempts";
    QSet<int> connections;
    // A connection is recognised by its client port. At most four ports for all requests means
    // that connections are reused from file to file.
    for (const ReceivedRequest& request : harness.server.requests())
        connections.insert(request.clientPort);
    EXPECT_LE(connections.size(), 4) << "the lists' connection is one of the four";
    // Everything shown comes as downloading one file after another would show it, in the list's order.
    QStringList expected;
    // The versions list is downloaded first and so gives the first length. The baseline holds the
    // same lines and has the same size, so it would add no entry of its own.
    QStringList lengths{QString::number(QFileInfo(harness.served.path() + "/update/versao.qbel").size())};
    for (int number = 1; number <= kCount; ++number) {
        const QString name = nameOf(number);
        expected << QString("Info: Baixando (%1/%2): %3").arg(number).arg(kCount).arg(name);
        // The third file gets no length because its three attempts end in an HTTP error. The fifth
        // does get one, that of the page received in its place.
        if (number == 3) {
            for (int attempt = 1; attempt <= 3; ++attempt)
                expected << QString("Erro: Falha no download: HTTP 503 ao baixar %1 (Tentativa %2/3)")
                                .arg(name)
                                .arg(attempt);
            expected << "Erro: Falha ao baixar arquivo staged: " + name;
        } else if (number == 5) {
            expected << "Alerta: Aviso: Arquivo inexistente na central (ignorado): " + name;
            lengths << QString::number(missingPage.size());
        } else {
            lengths << QString::number(1000 * number);
        }
    }
    const QStringList log = harness.view->log();
    const qsizetype from = indexOfLine(log, "Passo 2");
    const qsizetype to = log.indexOf("Info: Validando processos antes do swap atomico...");
    // Both markers have to be found in order before the part between them is compared, or the
    // slice would be meaningless.
    ASSERT_TRUE(from >= 0 && to > from);
    EXPECT_EQ(log.mid(from + 1, to - from - 1), expected);
    QStringList shownLengths;
    // Updates read "received/length", so the part after the slash is the length. Repeats in a row
    // are folded: "500/1000" and "1000/1000" count as one 1000. A jump back to an earlier file
    // would appear as an extra entry.
    for (const QString& update : harness.view->progress())
        if (const QString length = update.section('/', 1); shownLengths.isEmpty() || shownLengths.last() != length)
            shownLengths << length;
    EXPECT_EQ(shownLengths, lengths) << "the download bar follows the file whose turn it is";
    for (int number = 1; number <= kCount; ++number)
        EXPECT_EQ(harness.folder.exists(nameOf(number)), number != 3 && number != 5) << nameOf(number).toStdString();
}

// Six files share four transfers. When the stop comes, A is being answered, B, C and D hang, and E
// and F have not started, so each stage of a download is covered.
TEST(UpdateRun, AStopRequestDuringTheDownloadsEndsTheTransfersOnTheWayAndSwapsNothing) {
    RunHarness harness(ttaTerminal);
    harness.installSupportFiles();
    // With a minute of patience the stalled transfers cannot end by timeout within the test, so a
    // quick finish must come from the stop.
    harness.responseTimeout = std::chrono::seconds(60);
    harness.folder.write("A.dll", "a v1");
    const QStringList names{"A.dll", "B.dll", "C.dll", "D.dll", "E.dll", "F.dll"};
    for (const QString& name : names)
        harness.distribution->put("/" + name, name.toUtf8() + " v2");
    harness.distribution->publish();
    const auto requested = [&](const QString& name) { return harness.server.requests("/update/" + name).size(); };
    // Atomic because several server threads raise it while the thread that answers A.dll reads it.
    std::atomic<int> stalled = 0;
    harness.server.intercept([&](const ReceivedRequest& request) -> std::optional<Reply> {
        if (request.path == "/update/A.dll") {
            // The stop comes while the first file is on the way and the three after it are too.
            for (int wait = 0; wait < 250 && stalled < 3; ++wait)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            // Clearing this flag is the stop request. The handler then lets A.dll through, so even
            // a transfer that completes after the stop must not lead to a swap.
            harness.state._semaforo = false;
            return std::nullopt;
        }
        if (!request.path.endsWith(".dll"))
            return std::nullopt;
        ++stalled;
        return Reply{"stalled", "application/octet-stream", 200, {}, Reply::Delivery::Stalled};
    });
    QElapsedTimer timer;
    timer.start();

    EXPECT_FALSE(harness.run());

    EXPECT_LT(timer.elapsed(), 5000) << "the stalled transfers were ended, not waited for";
    // One request each: a transfer ended by the stop is not tried again.
    for (const QString name : {"B.dll", "C.dll", "D.dll"})
        EXPECT_EQ(requested(name), 1) << name.toStdString();
    EXPECT_EQ(requested("E.dll") + requested("F.dll"), 0) << "no transfer starts after the stop";
    EXPECT_EQ(harness.folder.read("A.dll"), "a v1");
    for (const QString& name : names.mid(1))
        EXPECT_FALSE(harness.folder.exists(name)) << name.toStdString();
    EXPECT_FALSE(harness.folder.exists("Temp/Staging"));
    const QStringList log = harness.view->log();
    // After the first file's line come only the two opening lines of the second pass, which
    // notices the cleared flag before it compares anything.
    EXPECT_EQ(log.mid(indexOfLine(log, "Passo 2") + 1),
              QStringList({"Info: Baixando (1/6): A.dll",
                           "Info: Conectando ao servidor de atualizacao " + harness.settings.ServidorAtualizacao,
                           "Info: Validando arquivos de acesso principal do sistema."}))
        << "nothing of the files whose turn never came, no swap, and a second pass that stops at once";
}

// An error on the local disk, unlike a failed download, ends the whole run. Files that were
// already staged are not swapped, and transfers still on the way are ended.
TEST(UpdateRun, AFileThatCannotBeStagedEndsTheRunWithItsErrorAndTheTransfersOnTheWay) {
    RunHarness harness(ttaTerminal);
    harness.installSupportFiles();
    harness.state.primeiraPassagem = false;
    harness.responseTimeout = std::chrono::seconds(60);
    harness.folder.write("A.dll", "a v1");
    // Only the fifth file lies in a subfolder, so the obstacle put in place below affects it
    // alone.
    for (const QString name : {"A.dll", "B.dll", "C.dll", "D.dll", "E\\E.dll", "F.dll", "G.dll"})
        harness.distribution->put("/" + name, name.toUtf8() + " v2");
    harness.distribution->publish();
    std::atomic<bool> blocked = false;
    harness.server.intercept([&](const ReceivedRequest& request) -> std::optional<Reply> {
        // A file where the fifth file's folder should be: that file cannot be created.
        if (request.path == "/update/A.dll") {
            // An ordinary file named E takes the place of the folder that E\E.dll needs. It is
            // written during the first download, when the run has already begun its work in the
            // staging folder.
            harness.folder.write("Temp/Staging/E", "");
            blocked = true;
        }
        // The files on the way with the first wait for it, so that the fifth starts after it.
        for (int wait = 0; wait < 250 && !blocked && request.path.endsWith(".dll"); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // This transfer would hang for the full minute, so the time limit below holds only if the
        // error ends it.
        if (request.path == "/update/F.dll")
            return Reply{"stalled", "application/octet-stream", 200, {}, Reply::Delivery::Stalled};
        return std::nullopt;
    });
    QElapsedTimer timer;
    timer.start();

    EXPECT_FALSE(harness.run());

    EXPECT_LT(timer.elapsed(), 5000) << "the transfer on the way was ended, not waited for";
    // A.dll was downloaded without trouble and still keeps its old version, because no swap takes
    // place after the error.
    EXPECT_EQ(harness.folder.read("A.dll"), "a v1");
    for (const QString name : {"B.dll", "C.dll", "D.dll", "E/E.dll", "F.dll", "G.dll"})
        EXPECT_FALSE(harness.folder.exists(name)) << name.toStdString();
    const QStringList log = harness.view->log();
    const qsizetype from = indexOfLine(log, "Passo 2");
    ASSERT_GE(from, 0);
    // Seven entries from the step line to the end: the line itself, one for each of the first five
    // files, and the error as the last.
    ASSERT_EQ(log.size(), from + 7) << log.join('\n').toStdString();
    EXPECT_EQ(log[from + 5], "Info: Baixando (5/7): E\\E.dll");
    EXPECT_TRUE(log.last().startsWith("Erro: Não foi possível criar o arquivo")) << log.last().toStdString();
}

// Both entries of the same program use the same archive name. If the second download began before
// the first archive was unpacked, it could overwrite the file while it is being read.
TEST(UpdateRun, AFileThatTheListNamesTwiceIsFetchedAgainOnlyOnceTheFirstCopyIsUnpacked) {
    RunHarness harness(ttaServidor);
    harness.installSupportFiles();
    harness.state.primeiraPassagem = false;
    harness.distribution->put(kProgram, "program v1");
    harness.distribution->put(kReport, "report v1");
    harness.distribution->publish();
    const QString versions = harness.served.path() + "/update3/versao.qbel";
    // Adds the program's line a second time at the end, so the run counts three downloads:
    // program, report, program.
    GravaListaVersoes(versions, LeListaVersoes(versions) << harness.distribution->lineOf(kProgram));
    QStringList seenBySecondCopy;
    harness.server.intercept([&](const ReceivedRequest& request) -> std::optional<Reply> {
        // The log is copied at the moment the second request for the archive arrives, which shows
        // what the run had finished by then.
        if (request.path == "/update3/Sistema/ZRV.exe.zip" && harness.server.requests(request.path).size() == 2)
            seenBySecondCopy = harness.view->log();
        return std::nullopt;
    });

    harness.run();

    // Unpacking is already logged in that copy, and so is the second file's turn, so the repeated
    // download waited for both.
    EXPECT_THAT(seenBySecondCopy, Contains("Info: Descompactando arquivo: ZRV.exe.zip"));
    EXPECT_THAT(seenBySecondCopy, Contains("Info: Baixando (2/3): Relatorios\\NFe\\DANFE.fr3"));
    EXPECT_EQ(harness.folder.read("ZRV.exe"), "program v1");
    EXPECT_THAT(harness.view->lines(logErro).filter("Falha ao baixar arquivo staged"), IsEmpty());
    EXPECT_THAT(harness.view->lines(logErro).filter("descompactar"), IsEmpty());
}

// Runs twice: once with the installer's real SHA-256 in the deployment settings, once with another
// value. The database files are laid down in both cases; only the installer depends on the digest.
TEST(UpdateRun, InstallerModeLaysDownTheBaseAndRunsOnlyTheInstallerThatTheDeploymentNames) {
    for (const bool trusted : {true, false}) {
        RunHarness harness(ttaServidor);
        harness.installSupportFiles();
        harness.settings.FModoInstalador = true;
        harness.distribution->put(kReport, "report v1");
        harness.distribution->publish();
        const QString util = harness.served.path() + "/update3/util/";
        writeFile(util + "BASE.ZIP", zipOf({{"BASE.FDB", "database"}}));
        // Appends a line each time it is started, so a second start would leave "ran" twice and
        // fail the comparison.
        const QByteArray installer = "#!/bin/sh\necho ran >> \"$0.ran\"\n";
        writeFile(util + "FirebirdInstall.exe", installer);
        // Sixty-four hexadecimal digits are the length of a SHA-256, so the other value is well
        // formed and is refused for not matching, not for its shape.
        harness.folder.set(deployment::SHA256Instalador,
                           trusted ? Digest::ofBytes(Digest::Algorithm::Sha256, installer) : QString(64, 'A'));

        EXPECT_EQ(harness.run(), trusted) << "an installer that was refused fails the run";

        EXPECT_EQ(harness.folder.read("DADOS/BASE.FDB"), "database");
        EXPECT_EQ(harness.folder.read("Util/FirebirdInstall.exe.ran"), trusted ? "ran\n" : "") << "once, if at all";
        // A refused installer is not left in the Util folder, where someone could start it by
        // hand.
        EXPECT_EQ(harness.folder.exists("Util/FirebirdInstall.exe"), trusted);
        // Configuration and company registration happen once in both cases, so refusing the
        // installer does not cut short the other steps of the mode.
        EXPECT_EQ(harness.view->setConfigCalls, 1);
        EXPECT_EQ(harness.database.calls.count("GravaEmpresaInstalador"), 1);
        EXPECT_EQ(harness.view->log().contains("Info: Executado arquivo \"FirebirdInstall.exe\""), trusted);
        EXPECT_EQ(harness.view->lines(logErro).filter("SHA-256").size(), trusted ? 0 : 1);
    }
}

}  // namespace
}  // namespace novaprox
