#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>

#include "RunFixture.h"
#include "platform/os/Digest.h"
#include "platform/os/Files.h"
#include "support/FakeClock.h"
#include "support/HttpServer.h"
#include "support/ProgramFolder.h"
#include "support/Testing.h"
#include "updater/run/Downloader.h"

namespace novaprox {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class DownloaderTest : public testing::Test {
protected:
    DownloaderTest() { downloader.timeouts.strictResponse = downloader.timeouts.otherResponse = 300ms; }

    /// The files of a folder, so that a test can tell that nothing was left behind.
    static QStringList filesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

    ProgramFolder folder;
    FakeClock clock;
    HttpServer server;
    RecordingRunView view;
    std::atomic<bool> goOn = true;
    Downloader downloader{view, goOn};
};

TEST_F(DownloaderTest, AWholeFileArrivesWithItsDigestOnOneKeptConnection) {
    const QByteArray body(700 * 1024, 'z');
    server.on("/Sistema/a.dll", Reply{body});
    server.on("/Sistema/b.dll", Reply{body, "application/octet-stream", 200, {}, Reply::Delivery::Chunked});

    ASSERT_TRUE(downloader.Download(server.url("/Sistema/a.dll"), folder.path("Temp/a.dll"), "a.dll"));
    ASSERT_TRUE(downloader.Download(server.url("/Sistema/b.dll"), folder.path("Temp/b.dll"), "b.dll"));

    EXPECT_EQ(folder.read("Temp/a.dll"), body);
    EXPECT_EQ(downloader.md5, Digest::ofBytes(Digest::Algorithm::Md5, body));
    EXPECT_EQ(view.status(), "Download do arquivo b.dll concluido.");
    const QList<ReceivedRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].clientPort, requests[1].clientPort);
    EXPECT_EQ(requests[0].headers.value("cache-control"), "no-cache, no-store, must-revalidate");
    EXPECT_EQ(requests[0].headers.value("pragma"), "no-cache");
    EXPECT_EQ(view.progress().last(), "716800/716800");
    EXPECT_THAT(view.log(), IsEmpty());
    EXPECT_THAT(filesIn(folder.path("Temp")), ElementsAre("a.dll", "b.dll"));
}

TEST_F(DownloaderTest, AnHttpErrorIsTriedThreeTimesAndLeavesTheOldFile) {
    folder.write("versao.qbel", "old");
    server.on("/versao.qbel.base", Reply::error(404));

    EXPECT_FALSE(downloader.Download(server.url("/versao.qbel.base"), folder.path("versao.qbel"), "/versao.qbel"));

    EXPECT_THAT(view.log(), ElementsAre("Erro: Falha no download: HTTP 404 ao baixar /versao.qbel (Tentativa 1/3)",
                                        "Erro: Falha no download: HTTP 404 ao baixar /versao.qbel (Tentativa 2/3)",
                                        "Erro: Falha no download: HTTP 404 ao baixar /versao.qbel (Tentativa 3/3)"));
    EXPECT_EQ(clock.slept(), 2000ms);
    EXPECT_FALSE(downloader.FUltimoDownloadInexistente);
    EXPECT_EQ(folder.read("versao.qbel"), "old");
    EXPECT_THAT(filesIn(folder.path()), ElementsAre("versao.qbel"));
}

TEST_F(DownloaderTest, AnHtmlPageWhereAProgramWasExpectedMeansTheFileIsMissing) {
    const QByteArray page = "<HTML><body>404</body></HTML>";
    struct Case {
        QString name;
        Reply reply;
        bool missing;
    };
    const Case cases[] = {
        {"a.zip", {"PK", "text/html; charset=UTF-8"}, true},
        {"b.dll", {page + QByteArray(29999 - page.size(), ' ')}, true},
        {"c.dll", {page + QByteArray(30000 - page.size(), ' ')}, false},
        {"d.exe", {QByteArray(256, 'x') + page}, false},
        {"e.sql", {page, "text/html"}, false},
        {"f.ini", {page, "text/html"}, false},
    };
    for (const Case& test : cases) {
        server.on("/" + test.name, test.reply);
        server.forgetRequests();
        const bool fetched = downloader.Download(server.url("/" + test.name), folder.path(test.name), test.name);
        EXPECT_EQ(fetched, !test.missing) << test.name;
        EXPECT_EQ(downloader.FUltimoDownloadInexistente, test.missing) << test.name;
        EXPECT_EQ(folder.exists(test.name), !test.missing) << test.name;
        EXPECT_EQ(server.requests().size(), 1) << test.name;
    }
    EXPECT_THAT(view.log(), ElementsAre("Alerta: Aviso: Arquivo inexistente na central (ignorado): a.zip",
                                        "Alerta: Aviso: Arquivo inexistente na central (ignorado): b.dll"));
}

TEST_F(DownloaderTest, ACutOrStalledTransferFailsEachAttemptAndLeavesNoPart) {
    for (const Reply::Delivery delivery : {Reply::Delivery::Cut, Reply::Delivery::Stalled}) {
        server.on("/ZRV.exe", Reply{QByteArray(100000, 'x'), "application/octet-stream", 200, {}, delivery});
        QElapsedTimer timer;
        timer.start();
        EXPECT_FALSE(downloader.Download(server.url("/ZRV.exe"), folder.path("Temp/ZRV.exe"), "ZRV.exe"));
        EXPECT_LT(timer.elapsed(), 5000);
    }
    const QStringList errors = view.lines(logErro);
    ASSERT_EQ(errors.size(), 6);
    EXPECT_THAT(errors[0], HasText("Erro na requisicao HTTP (ZRV.exe - Tentativa 1/3): "));
    EXPECT_THAT(errors[5], HasText("Tempo limite excedido"));
    EXPECT_THAT(filesIn(folder.path("Temp")), IsEmpty());
}

TEST_F(DownloaderTest, CertificatesAreVerifiedAndHttpsNeverLeadsToHttp) {
    HttpServer secure(HttpServer::Security::Tls);
    HttpServer untrusted(HttpServer::Security::UntrustedTls);
    secure.on("/a.ini", Reply{"[A]"});
    secure.on("/b.ini", Reply::redirect(server.url("/b.ini")));
    server.on("/b.ini", Reply{"[B]"});
    untrusted.on("/c.ini", Reply{"[C]"});

    EXPECT_TRUE(downloader.Download(secure.url("/a.ini"), folder.path("a.ini"), "a.ini"));
    EXPECT_FALSE(downloader.Download(secure.url("/b.ini"), folder.path("b.ini"), "b.ini"));
    EXPECT_FALSE(downloader.Download(untrusted.url("/c.ini"), folder.path("c.ini"), "c.ini"));
    EXPECT_THAT(view.lines(logErro).value(0), HasText("Redirecionamento de HTTPS para HTTP recusado."));
    EXPECT_THAT(server.requests(), IsEmpty());
    EXPECT_FALSE(folder.exists("b.ini"));
    EXPECT_FALSE(folder.exists("c.ini"));
}

TEST_F(DownloaderTest, AProgramGetsItsExecutePermissionAndAReplacedFileKeepsItsMode) {
    server.on("/ZRV.exe", Reply{"program"});
    server.on("/a.ini", Reply{"[A]"});
    ::chmod(QFile::encodeName(folder.write("a.ini", "old")), 0600);

    ASSERT_TRUE(downloader.Download(server.url("/ZRV.exe"), folder.path("ZRV.exe"), "ZRV.exe"));
    ASSERT_TRUE(downloader.Download(server.url("/a.ini"), folder.path("a.ini"), "a.ini"));

    EXPECT_TRUE(QFileInfo(folder.path("ZRV.exe")).isExecutable());
    EXPECT_EQ(QFileInfo(folder.path("a.ini")).permissions() & 0x0777, QFile::ReadUser | QFile::WriteUser);
    EXPECT_EQ(folder.read("a.ini"), "[A]");
}

TEST_F(DownloaderTest, AStopRequestEndsItBeforeTheNextAttempt) {
    server.on("/a.dll", [this](const ReceivedRequest&) {
        goOn = false;
        return Reply::error(500);
    });
    EXPECT_FALSE(downloader.Download(server.url("/a.dll"), folder.path("a.dll"), "a.dll"));
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_EQ(view.log().size(), 1);
}

TEST_F(DownloaderTest, AnAbandonedDownloadEndsAtOnceWithoutAWordAndLeavesNoFile) {
    downloader.timeouts.strictResponse = 60s;
    server.on("/stalled.dll",
              Reply{QByteArray(1000, 'x'), "application/octet-stream", 200, {}, Reply::Delivery::Stalled});
    server.on("/refused.dll", Reply::error(503));
    QElapsedTimer timer;
    timer.start();
    // Abandoned during the transfer, and during the pause after a failed attempt.
    downloader.abandoned = [&] { return timer.elapsed() > 200; };
    EXPECT_FALSE(downloader.Download(server.url("/stalled.dll"), folder.path("a.dll"), "a.dll"));
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_THAT(view.log(), IsEmpty());

    // Given up once is given up, even when the answer changes a moment later.
    downloader.timeouts.strictResponse = 300ms;
    bool answered = false;
    timer.restart();
    downloader.abandoned = [&] { return !answered && timer.elapsed() > 100 && (answered = true); };
    EXPECT_FALSE(downloader.Download(server.url("/stalled.dll"), folder.path("a.dll"), "a.dll"));
    EXPECT_THAT(view.log(), IsEmpty());
    EXPECT_EQ(server.requests("/stalled.dll").size(), 2);

    downloader.abandoned = [&] { return !view.log().isEmpty(); };
    EXPECT_FALSE(downloader.Download(server.url("/refused.dll"), folder.path("a.dll"), "a.dll"));
    EXPECT_EQ(view.log(), QStringList{"Erro: Falha no download: HTTP 503 ao baixar a.dll (Tentativa 1/3)"});
    EXPECT_LT(clock.slept(), 1000ms);
    EXPECT_THAT(filesIn(folder.path()), IsEmpty());
}

}  // namespace
}  // namespace novaprox
