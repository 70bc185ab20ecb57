/*
 * Runs the real program end to end on a private X display, clicking its window through xdotool and
 * judging it by what it leaves behind: the day's log, installed files, database rows and the
 * requests that local web servers received. A Distribution publishes the files to fetch, and ini
 * files written before the start point the program at those servers. One test updates a server
 * folder and then feeds a terminal from it; the other builds a server from a nearly empty folder.
 * Displays, servers and settings must be ready before a Program is made, since its constructor
 * starts the process.
 */
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "core/Installation.h"
#include "core/SystemRoutines.h"
#include "platform/os/Digest.h"
#include "platform/os/Files.h"
#include "platform/text/IniFile.h"
#include "platform/text/Json.h"
#include "support/HttpServer.h"
#include "support/TestDatabase.h"
#include "support/Testing.h"
#include "support/ZipBuilder.h"
#include "updater/run/DmCentralDatabase.h"

#ifdef __SANITIZE_THREAD__
extern "C" const char* __tsan_default_options();
#endif

namespace novaprox {
namespace {

/// The options of the thread sanitizer that the tests run with, for a program built with it too; else none.
const char* threadSanitizerOptions() {
#ifdef __SANITIZE_THREAD__
    return __tsan_default_options();
#else
    return nullptr;
#endif
}

using testing::Not;

/// A virtual display of this test's own.
class VirtualDisplay {
public:
    VirtualDisplay() {
        // The server picks a free display itself and writes its number: tests that start together never share one.
        server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        if (!server_.waitForStarted())
            throw std::runtime_error("Xvfb did not start");
        QByteArray number;
        // The number may arrive in pieces, so reading goes on until its newline; the loop also
        // ends when nothing comes for 30 seconds. An output of "99\n" becomes the name ":99".
        while (!number.endsWith('\n') && server_.waitForReadyRead(30000))
            number += server_.readAllStandardOutput();
        if (number.trimmed().isEmpty())
            throw std::runtime_error("Xvfb did not listen");
        name_ = ":" + QString::fromLatin1(number.trimmed());
    }
    // Waits after asking the server to end, because destroying a QProcess that still runs kills
    // it.
    ~VirtualDisplay() {
        server_.terminate();
        server_.waitForFinished();
    }

    const QString& name() const { return name_; }

    /// Runs xdotool on this display and gives what it printed.
    QString xdotool(const QStringList& arguments) const {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", name_);
        tool.setProcessEnvironment(environment);
        tool.start("xdotool", arguments);
        // A search with --sync blocks until a window matches, so this limit is what ends a
        // hopeless one; the result is then empty text.
        tool.waitForFinished(30000);
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }

private:
    QProcess server_;
    QString name_;
};

/// The real program, copied alone into an installation's folder and driven through its window.
class Program {
public:
    // The folder must end in a slash, because file names are appended to it directly. The display
    // is kept by reference, so it must outlive this object.
    Program(const VirtualDisplay& display, const QString& folder) : display_(display), folder_(folder) {
        const QString binary = QCoreApplication::applicationDirPath() + "/../bin/Novaprox";
        // Closing the window ends every process of the program's name: this copy has a name of its own.
        const QString copy = folder + QString("Novaprox-%1").arg(QCoreApplication::applicationPid());
        if (!QFile::copy(binary, copy))
            throw std::runtime_error("no program at " + binary.toStdString());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", display.name());
        environment.insert("QT_QPA_PLATFORM", "xcb");
        if (const char* options = threadSanitizerOptions())
            environment.insert("TSAN_OPTIONS", options);
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(copy, {});
        if (!process_.waitForStarted())
            throw std::runtime_error("the program did not start");
        // xdotool prints one id per line when several windows match; the first is kept, and every
        // click is placed relative to it.
        window_ = display.xdotool({"search", "--sync", "--onlyvisible", "--name", "Nova Prox"}).split('\n').value(0);
    }
    // A program that was not closed through its window is killed here, so a failed assertion
    // leaves none running and the next search by title cannot find this one's window.
    ~Program() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    void click(int x, int y) const {
        display_.xdotool({"mousemove", "--window", window_, QString::number(x), QString::number(y), "click", "1"});
    }
    // These positions are pixels from the window's top left corner, so they have to follow any
    // change to the form's layout.
    void clickRunButton() const { click(308, 115); }
    void clickInstallerMode() const { click(40, 198); }
    void clickClose() const { click(595, 22); }

    // The quotes keep the letters of LOG/ from being read as parts of the date. A missing file
    // gives empty text, so the log can be polled before its first line is written.
    QString log() const {
        return QString::fromLatin1(
            readIfThere(folder_ + QDate::currentDate().toString("'LOG/'yyyy/MM/dd/") + "Novaprox.log"));
    }
    /// Waits for the end of a run, and gives the day's log.
    QString waitForTheRun() const {
        // The log is read anew on each try. Running out of time is recorded as a failure without
        // stopping the test, so the caller still gets what was logged.
        EXPECT_TRUE(waitUntil([this] { return log().contains("--- Fim do Processo de Atualizacao em"); }))
            << log().toStdString();
        return log();
    }
    bool waitForExit() {
        // Up to 300 waits of 100 ms give the program about 30 seconds, and the loop ends as soon
        // as it has exited.
        for (int i = 0; i < 300 && process_.state() != QProcess::NotRunning; ++i)
            process_.waitForFinished(100);
        return process_.state() == QProcess::NotRunning;
    }

    // A missing file reads as empty, so a comparison with expected content fails in the ordinary
    // way and names the difference.
    static QByteArray readIfThere(const QString& path) { return fileExists(path) ? readFile(path) : QByteArray(); }

private:
    const VirtualDisplay& display_;
    QString folder_;
    QProcess process_;
    QString window_;
};

// The name is part of the content, so support files of different names also differ in their bytes.
QByteArray mz(const QString& name) {
    return "MZ sample " + name.toUtf8();
}

// Creates missing parent folders and replaces earlier content. A failed open or a short write
// throws, which stops the set-up there.
void write(const QString& path, const QByteArray& content) {
    QDir().mkpath(folderOf(path));
    QFile file(path);
    if (!file.open(QFile::WriteOnly) || file.write(content) != content.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

/// The maker's distribution of one channel: the support files, two programs, a report and a script.
struct Distribution {
    QTemporaryDir folder;
    // Paths keep the backslashes of the published list. The terminal's checks pick entries 0 and 2
    // by index, so the order matters. The second entry is a shell script that writes its arguments
    // to UpdateBD.ran, which later shows whether and how it was started.
    std::vector<std::pair<QString, QByteArray>> files{
        {"ZRV.exe", readFile(QString(NOVAPROX_TESTS_DIR) + "/data/versioned64.exe")},
        {"UpdateBD.exe", "#!/bin/sh\necho \"$@\" > UpdateBD.ran\n"},
        {"Relatorios\\NFe\\DANFE.fr3", "Relatorio de exemplo\r\n"},
        {"Scripts\\2026.12.001.sql", "select 1 from rdb$database;\r\n"},
    };

    Distribution() {
        const QString sistema = folder.path() + "/update3/Sistema/";
        QDir().mkpath(sistema);
        for (const QString& name : GetListaArquivosSuporte()) {
            // The system's own Firebird client library is published under this name, while the
            // others get sample bytes; SERVIDOR.ini is left out altogether.
            if (name == "fbclient.dll")
                QFile::copy("/usr/lib/x86_64-linux-gnu/libfbclient.so.2", sistema + name);
            else if (name != "SERVIDOR.ini")
                write(sistema + name, mz(name));
        }
        QStringList list;
        for (const auto& [path, content] : files) {
            // A line holds 0001, the MD5 sum and the path after a slash, such as
            // "/Relatorios\NFe\DANFE.fr3". The sum is that of the plain content, even for a
            // program that is published zipped.
            list << "0001 " + md5Of(content) + " /" + path;
            const QString slashed = QString(path).replace('\\', '/');
            // ZRV.exe is published as ZRV.exe.zip with the single entry ZRV.exe; files of other
            // kinds are published as they are.
            if (path.endsWith(".exe"))
                write(sistema + slashed + ".zip", zipOf({{fileNameOf(slashed), content}}));
            else
                write(sistema + slashed, content);
        }
        // The list and its baseline get the same lines, the last one ended by CR LF too.
        write(folder.path() + "/update3/versao.qbel", (list.join("\r\n") + "\r\n").toUtf8());
        write(folder.path() + "/update3/versao.qbel.base", (list.join("\r\n") + "\r\n").toUtf8());
    }

    // MD5Arquivo takes a path, so the bytes pass through a temporary file that is deleted on
    // return.
    static QString md5Of(const QByteArray& content) {
        QTemporaryDir scratch;
        write(scratch.path() + "/f", content);
        return MD5Arquivo(scratch.path() + "/f");
    }
};

TEST(NovaproxProgramTest, AServerAndThenATerminalAreBroughtUpToDateByTheirWindows) {
    VirtualDisplay display;
    Distribution distribution;
    HttpServer source(HttpServer::Security::Tls);
    source.serveFolder(distribution.folder.path());
    HttpServer webhook(HttpServer::Security::Tls);
    webhook.on("/api/webhooks/1/token", Reply{{}, "text/plain", 204});
    HttpServer lookup;
    lookup.on("/json", Reply::json(R"({"ip":"200.1.2.3"})"));

    TestDatabase database;
    database.execute(
        "CREATE TABLE TVERSAO_APP (APLICATIVO VARCHAR(60) NOT NULL PRIMARY KEY, VERSAO_APP VARCHAR(30), "
        "DT_HR_ATUALIZACAO TIMESTAMP)");
    database.execute(
        "CREATE TABLE TEMPRESAS_GRUPO_EMPRESARIAL (ID INTEGER NOT NULL PRIMARY KEY, NOME_RAZAO VARCHAR(120), "
        "CNPJ VARCHAR(20))");
    database.execute("CREATE TABLE TVERSAO_DB (VERSAO_DB VARCHAR(60) NOT NULL PRIMARY KEY)");
    // This row supplies the name and CNPJ that the history and the webhook message are expected to
    // carry.
    database.execute("INSERT INTO TEMPRESAS_GRUPO_EMPRESARIAL VALUES (1, 'Mercado Exemplo', '12.345.678/0001-95')");
    CentralDatabase central;

    // The server: a folder with the program alone, its settings and its database.
    QTemporaryDir serverDir;
    const QString server = serverDir.path() + "/";
    database.writeServerIni(server + "SERVIDOR.ini");
    // With several arguments, arg() fills all places in one pass, so a percent sign inside an
    // address is not taken for another place.
    write(server + "Implantacao.ini",
          QString("[IMPLANTACAO]\r\nEnderecoAtualizacao=%1\r\nServidorCentral=%2\r\n"
                  "SenhaCentral=%3\r\nEnderecoWebhook=%4\r\nEnderecoIPPublico=%5\r\n")
              .arg(source.url("/update3/"), CentralDatabase::server().host(), CentralDatabase::kPassword,
                   webhook.url("/api/webhooks/1/token"), lookup.url())
              .toUtf8());
    // SERV_TERM is 1 for the server here and 0 for the terminal further down.
    write(server + "Novaprox3.ini",
          QString("[NOVAPROX]\r\nSERVIDOR=%1\r\nSERV_TERM=1\r\nVERSAO=0\r\n").arg(source.url("/update3/")).toUtf8());
    {
        // The block ends this program before the results are checked and before the terminal's
        // program looks for a window of the same title.
        Program program(display, server);
        program.clickRunButton();
        const QString log = program.waitForTheRun();
        EXPECT_THAT(log, HasText("Atualizacao concluida com sucesso!"));
        EXPECT_THAT(log, Not(HasText("Erro: ")));
        EXPECT_THAT(log, HasText("Registrando App.: ZRV.exe"));
        EXPECT_THAT(log, HasText("Notificacao Discord enviada com sucesso (HTTP 204)."));
        // The webhook's path contains its token, so it must stay out of the log even though the
        // delivery is logged.
        EXPECT_THAT(log, Not(HasText("/api/webhooks/1/token")));
        program.clickClose();
        EXPECT_TRUE(program.waitForExit()) << "closing the idle window ends the program";
    }
    // This covers the zipped programs too: they must arrive unpacked, under the path of the list
    // with its backslashes turned.
    for (const auto& [path, content] : distribution.files)
        EXPECT_EQ(Program::readIfThere(server + QString(path).replace('\\', '/')), content) << path;
    EXPECT_EQ(Program::readIfThere(server + "UpdateBD.ran"), "silence ret\n") << "the database updater ran";
    EXPECT_EQ(database.scalar("SELECT VERSAO_APP FROM TVERSAO_APP WHERE APLICATIVO = 'ZRV.exe'").toString(),
              "2026.12.17.40001");
    const ResultSet history = central.historico();
    // Stops the test here on a wrong count, since the lines below index the first row.
    ASSERT_EQ(history.rows.size(), 1u);
    EXPECT_EQ(history.rows[0][1].toString(), "Mercado Exemplo");
    EXPECT_EQ(history.rows[0][5].toString(), "200.1.2.3");
    ASSERT_EQ(webhook.requests().size(), 1);
    EXPECT_THAT(jsonString(jsonMember(*parseJson(webhook.requests()[0].body), "content")),
                HasText("_Emp: Mercado Exemplo | CNPJ: 12.345.678/0001-95 | IP: 200.1.2.3_"));

    // The terminal: its source is the server's folder, published by a web server, with the list as its baseline.
    HttpServer intranet;
    intranet.serveFolder(server);
    // The answer is read from the server's folder at each request, so it is the list that the
    // first run left there.
    intranet.on("/versao.qbel.base", [server](const ReceivedRequest&) {
        return Reply{Program::readIfThere(server + "versao.qbel"), "text/plain"};
    });
    QTemporaryDir terminalDir;
    const QString terminal = terminalDir.path() + "/";
    write(terminal + "Novaprox3.ini",
          QString("[NOVAPROX]\r\nSERVIDOR=%1\r\nSERV_TERM=0\r\nVERSAO=0\r\n").arg(intranet.url("/")).toUtf8());
    {
        Program program(display, terminal);
        program.clickRunButton();
        const QString log = program.waitForTheRun();
        EXPECT_THAT(log, HasText("Atualizacao concluida com sucesso!"));
        EXPECT_THAT(log, Not(HasText("Erro: ")));
    }
    EXPECT_EQ(Program::readIfThere(terminal + "ZRV.exe"), distribution.files[0].second);
    EXPECT_EQ(Program::readIfThere(terminal + "Relatorios/NFe/DANFE.fr3"), distribution.files[2].second);
    EXPECT_FALSE(QFile::exists(terminal + "UpdateBD.exe")) << "a terminal takes no database tools";
    EXPECT_FALSE(QFile::exists(terminal + "Scripts/2026.12.001.sql"));
    // midas.dll is not among distribution.files, so this checks that support files reach a
    // terminal as well.
    EXPECT_TRUE(QFile::exists(terminal + "midas.dll"));
    // The intranet server publishes the whole folder, SERVIDOR.ini included, so the file is within
    // the terminal's reach and an empty request list shows that it did not ask.
    EXPECT_TRUE(intranet.requests("/SERVIDOR.ini").isEmpty()) << "the connection file is never fetched";
}

TEST(NovaproxProgramTest, InstallerModeTurnsAnEmptyFolderIntoAServer) {
    // The installer writes no port: the database server must be the one of the default port.
    FirebirdServer firebird("127.0.0.1", 3050);
    QTemporaryDir baseDir;
    const QString basePath = baseDir.path() + "/ZRV.FDB";
    firebird.createDatabase(basePath);
    {
        // The block closes the connection before the database file is read into BASE.ZIP below.
        Connection connection(firebird.parameters(basePath));
        connection.execute(
            "CREATE TABLE TVERSAO_APP (APLICATIVO VARCHAR(60) NOT NULL PRIMARY KEY, VERSAO_APP VARCHAR(30), "
            "DT_HR_ATUALIZACAO TIMESTAMP)");
        connection.execute(
            "CREATE TABLE TEMPRESAS_GRUPO_EMPRESARIAL (ID INTEGER NOT NULL PRIMARY KEY, NOME_RAZAO VARCHAR(120), "
            "CNPJ VARCHAR(20))");
        // No company is inserted, so the row read at the end of the test must come from the run.
        connection.execute("CREATE TABLE TVERSAO_DB (VERSAO_DB VARCHAR(60) NOT NULL PRIMARY KEY)");
    }

    VirtualDisplay display;
    Distribution distribution;
    // Each run appends one line beside the script, so a file of exactly "ran\n" means a single
    // run.
    const QByteArray installer = "#!/bin/sh\necho ran >> \"$0.ran\"\n";
    write(distribution.folder.path() + "/update3/util/BASE.ZIP", zipOf({{"ZRV.FDB", readFile(basePath)}}));
    write(distribution.folder.path() + "/update3/util/FirebirdInstall.exe", installer);
    HttpServer source(HttpServer::Security::Tls);
    source.serveFolder(distribution.folder.path());
    HttpServer webhook(HttpServer::Security::Tls);
    webhook.on("/api/webhooks/1/token", Reply{{}, "text/plain", 204});
    HttpServer lookup;
    lookup.on("/json", Reply::json(R"({"ip":"200.1.2.3"})"));
    CentralDatabase central;

    // The folder holds the program and its deployment settings, and nothing else.
    QTemporaryDir serverDir;
    const QString server = serverDir.path() + "/";
    // These settings are tied to other steps: "instala" is typed into the dialog, the digest is
    // taken from the very bytes published, and the database password is looked for in
    // SERVIDOR.ini. Changing one side alone breaks the test.
    write(server + "Implantacao.ini",
          QString("[IMPLANTACAO]\r\nEnderecoAtualizacao=%1\r\nSenhaPadraoSGBD=%2\r\nSenhaInstalador=instala\r\n"
                  "SHA256Instalador=%3\r\nServidorCentral=%4\r\nSenhaCentral=%5\r\nEnderecoWebhook=%6\r\n"
                  "EnderecoIPPublico=%7\r\n")
              .arg(source.url("/update3/"), FirebirdServer::kPassword,
                   Digest::ofBytes(Digest::Algorithm::Sha256, installer), CentralDatabase::server().host(),
                   CentralDatabase::kPassword, webhook.url("/api/webhooks/1/token"), lookup.url())
              .toUtf8());
    {
        Program program(display, server);
        // The mode has to be chosen before the run button is clicked, since the dialog awaited
        // below belongs to that mode.
        program.clickInstallerMode();
        program.clickRunButton();
        // xdotool matches the title as a regular expression, so its parentheses are escaped.
        const QString dialog =
            display.xdotool({"search", "--sync", "--onlyvisible", "--name", "Config. \\(Modo Instalador\\)"});
        ASSERT_FALSE(dialog.isEmpty()) << "the installer dialog";
        // Keys sent without a window id go to the window with the focus, so the dialog must have
        // it before the typing starts.
        display.xdotool({"windowfocus", "--sync", dialog.split('\n').value(0)});
        // The CNPJ is typed as bare digits and is expected in the database as
        // "11.222.333/0001-81".
        display.xdotool({"type", "--delay", "20", "11222333000181"});
        display.xdotool({"key", "Tab"});
        display.xdotool({"type", "--delay", "20", "instala"});
        // Enter moves on to "Confirma", and presses it there.
        display.xdotool({"key", "Return"});
        display.xdotool({"key", "Return"});
        const QString log = program.waitForTheRun();
        // The clean-up of the first pass removes the log's opening lines; a failed step of installer mode would have
        // failed the run.
        EXPECT_THAT(log, HasText("Atualizacao concluida com sucesso!"));
        EXPECT_THAT(log, Not(HasText("Erro: ")));
        EXPECT_THAT(log, Not(HasText(FirebirdServer::kPassword)));
        program.clickClose();
        EXPECT_TRUE(program.waitForExit());
    }
    EXPECT_TRUE(QFile::exists(server + "DADOS/ZRV.FDB")) << "the base database is unpacked";
    EXPECT_EQ(Program::readIfThere(server + "Util/FirebirdInstall.exe.ran"), "ran\n") << "the installer ran once";
    const IniFile ini(server + "SERVIDOR.ini");
    int keys = 0;
    // Keys are totalled over all sections, so an added or lost setting changes the count wherever
    // it stands.
    for (const QString& section : ini.sections())
        keys += ini.keys(section).size();
    EXPECT_EQ(keys, 13);
    EXPECT_EQ(ini.readString("RETAGUARDA", "BANCO"), server + "DADOS/ZRV.FDB");
    EXPECT_EQ(ini.readString("SGBD", "PWD"), FirebirdServer::kPassword);
    // Opens the unpacked copy and not the base file made above, so the row shows what the
    // installation wrote.
    Connection installed(firebird.parameters(server + "DADOS/ZRV.FDB"));
    const ResultSet company =
        installed.execute("SELECT NOME_RAZAO, CNPJ FROM TEMPRESAS_GRUPO_EMPRESARIAL WHERE ID = 1");
    ASSERT_EQ(company.rows.size(), 1u);
    // Only the CNPJ was typed, so the name column holds a request to fill in the company's data.
    EXPECT_EQ(company.rows[0][0].toString(), "Informe os Dados Empresariais!");
    EXPECT_EQ(company.rows[0][1].toString(), "11.222.333/0001-81");
    EXPECT_EQ(Program::readIfThere(server + "UpdateBD.ran"), "silence ret\n") << "the new database was brought up";
}

}  // namespace
}  // namespace novaprox
