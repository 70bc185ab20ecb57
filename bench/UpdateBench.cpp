// A terminal brought up to date from nginx on loopback, with its window open: 5,000 files of 1 GB in all (40 of 22 MB,
// the rest 24 KB); and a first install of 400 files of 24 KB from a source that answers every request 20 ms late.
// Prints each figure beside the peer that it must beat.

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <random>
#include <thread>

#include "core/USistemaInfo.h"
#include "platform/os/Digest.h"
#include "platform/os/Files.h"
#include "platform/text/IniFile.h"
#include "platform/widgets/Edits.h"
#include "support/HttpServer.h"
#include "support/ProgramFolder.h"
#include "updater/forms/UFrmNovaprox.h"
#include "updater/run/RunDatabase.h"
#include "updater/run/UpdateRun.h"
#include "updater/run/VersionsList.h"

namespace novaprox {
namespace {

constexpr int kFiles = 5000;
constexpr int kLargeFiles = 40;
// 40 files of 22 MB make 880 MB, and the other 4,960 of 24 KB add about 116 MB, which gives the 1
// GB in all.
constexpr qint64 kLargeSize = qint64{22} * 1024 * 1024;
constexpr qint64 kSmallSize = qint64{24} * 1024;
// Must equal the number of lines in the lines400 folder, because the figure for requests made one
// by one is worked out from it.
constexpr int kDistantFiles = 400;
constexpr std::chrono::milliseconds kRoundTrip{20};

/// A terminal has no database to ask.
class NoDatabase : public RunDatabase {
public:
    void CreateDm() override {}
    void FreeDm() override {}
    // Reports no connection, and FErroConexao() gives no text to go with it.
    bool ValidaConexaoDB(TTipoAplicativo, bool) override { return false; }
    QString FErroConexao() override { return {}; }
    bool VersaoDBRegistrada(const QString&) override { return false; }
    void FechaConexao() override {}
    void GravaEmpresaInstalador() override {}
    void RegistraVersoesERelatorio(const QString&) override {}
};

// The path as a versions line spells it, with 100 files to a folder: 1234 gives
// "/Arquivos\Pasta12\Arquivo1234.dll". Callers turn the backslashes into slashes before they use
// it on disk or in a URL.
QString listedPath(int index) {
    return QString("/Arquivos\\Pasta%1\\Arquivo%2.dll")
        .arg(index / 100, 2, 10, QChar('0'))
        .arg(index, 4, 10, QChar('0'));
}

/// Writes the files and gives their versions lines.
QStringList makeFiles(const QString& root) {
    QStringList lines;
    // A fixed seed, so every run of the benchmark has the same contents and digests.
    std::mt19937_64 random(5);
    QByteArray buffer(1024 * 1024, Qt::Uninitialized);
    for (int index = 0; index < kFiles; ++index) {
        const QString path = root + QString(listedPath(index)).replace('\\', '/');
        QDir().mkpath(folderOf(path));
        QFile file(path);
        if (!file.open(QFile::WriteOnly))
            throw FileError(file.errorString());
        Digest digest(Digest::Algorithm::Md5);
        // Works in pieces of at most 1 MB, with the digest fed the same bytes as the file. A large
        // file takes 22 rounds; a small one takes a single round and uses only the first 24 KB of
        // the buffer. The buffer is refilled for each piece, so contents do not repeat.
        for (qint64 left = index < kLargeFiles ? kLargeSize : kSmallSize; left > 0;) {
            auto* words = reinterpret_cast<quint64*>(buffer.data());
            for (qsizetype i = 0; i < buffer.size() / 8; ++i)
                words[i] = random();
            const QByteArrayView piece(buffer.constData(), qMin<qint64>(left, buffer.size()));
            file.write(piece.data(), piece.size());
            digest.add(piece);
            left -= piece.size();
        }
        // The fields are parted by single spaces, and bench() later takes the digest back out as
        // the second one.
        lines << "0001 " + digest.finish() + " " + listedPath(index);
    }
    return lines;
}

void publish(const QString& folder, const QStringList& lines) {
    QDir().mkpath(folder);
    GravaListaVersoes(folder + "/versao.qbel", lines);
    GravaListaVersoes(folder + "/versao.qbel.base", lines);
}

// Binds to port 0, for which the system picks a free port, and asks which one it was. The port is
// released again before the return, so that nginx can listen on it.
int freePort() {
    const int handle = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(handle, reinterpret_cast<sockaddr*>(&address), size);
    ::getsockname(handle, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(handle);
    return ntohs(address.sin_port);
}

/// nginx serving a folder, for as long as this lives.
class Nginx {
public:
    Nginx(const QString& root, const QString& work) : port_(freePort()) {
        const QString config = work + "/nginx.conf";
        QFile file(config);
        file.open(QFile::WriteOnly);
        // With no daemon and no master, nginx stays in the very process that QProcess started, so
        // terminate() reaches it. All its scratch paths lie in the work folder. The index pages
        // are there for rclone, which finds the files of an HTTP source by reading them.
        file.write(QString("daemon off; master_process off; user root; pid \"%1/nginx.pid\";\n"
                           "error_log \"%1/error.log\";\n"
                           "events { worker_connections 1024; }\n"
                           "http { access_log off; sendfile on; tcp_nopush on; keepalive_requests 1000000;\n"
                           "  default_type application/octet-stream; client_body_temp_path \"%1/body\";\n"
                           "  proxy_temp_path \"%1/proxy\"; fastcgi_temp_path \"%1/fastcgi\";\n"
                           "  uwsgi_temp_path \"%1/uwsgi\"; scgi_temp_path \"%1/scgi\";\n"
                           "  server { listen 127.0.0.1:%2; root \"%3\"; autoindex on; } }\n")
                       .arg(work)
                       .arg(port_)
                       .arg(root)
                       .toUtf8());
        // Closed before the start, so that the whole configuration is on disk when nginx reads it.
        file.close();
        process_.start("/usr/sbin/nginx", {"-c", config, "-p", work});
        process_.waitForStarted();
        // curl exits with 7 when it cannot connect, so only that code means waiting longer; any
        // other answer ends the loop. The pauses add up to 2 seconds at most.
        for (int tries = 0; tries < 200 && QProcess::execute("curl", {"-sf", "-o", "/dev/null", url("/")}) == 7;
             ++tries)
            ::usleep(10000);
    }
    ~Nginx() {
        // Waits for the end, so that the server no longer uses the work folder when that is
        // removed.
        process_.terminate();
        process_.waitForFinished();
    }
    // The path must begin with a slash, as none is put between the port and it.
    QString url(const QString& path) const { return QString("http://127.0.0.1:%1%2").arg(port_).arg(path); }

private:
    int port_;
    QProcess process_;
};

double seconds(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

/// Seconds that a peer takes; one that fails gives no figure.
double timed(const QString& program, const QStringList& arguments) {
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    // Only the standard output is dropped; the error output is kept for the message below.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    // No time limit, since the default of 30 seconds could cut a slow peer short.
    process.waitForFinished(-1);
    const double taken = seconds(timer);
    // A peer that failed early would look fast, so it stops the whole benchmark instead of giving
    // a figure.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw Exception(program + " failed: " + QString::fromLocal8Bit(process.readAllStandardError()).right(2000));
    return taken;
}

/// The peak resident memory of this process since the last reset, in MiB.
double peakMemory() {
    // The kernel writes the peak in kB after the label, which is 6 characters long: "VmHWM:
    // 153600 kB" gives 153600 / 1024 = 150.
    const QString status = QString::fromLatin1(readFile("/proc/self/status"));
    const qsizetype at = status.indexOf("VmHWM:");
    return status.mid(at + 6).trimmed().section(' ', 0, 0).toDouble() / 1024;
}

// Writing 5 to clear_refs sets the peak back to the memory now resident, so the next reading
// covers only what happens from here on, on top of what the process already holds.
void resetPeakMemory() {
    QFile file("/proc/self/clear_refs");
    if (file.open(QFile::WriteOnly))
        file.write("5");
}

/// A terminal with its window open, updated from `source`.
class Terminal {
public:
    explicit Terminal(const QString& source) {
        for (const char* name :
             {"fbclient.dll", "fbclient_FB5.dll", "libmysql.dll", "midas.dll", "DllInscE32.dll", "libxml2.dll",
              "libxslt.dll", "libexslt.dll", "libiconv.dll", "libeay32.dll", "ssleay32.dll", "WebView2Loader.dll"})
            folder.write(name, "MZ");
        IniFile ini(folder.path("Novaprox3.ini"));
        // The source reaches the update only through this ini, as nothing else hands it to the
        // window; it must be written before the window is made.
        ini.writeString("NOVAPROX", "SERVIDOR", source);
        ini.writeString("NOVAPROX", "SERV_TERM", "0");
        ini.writeString("NOVAPROX", "VERSAO", "0");
        window = std::make_unique<TFrmNovaprox>(
            [](const TExecucaoAtualizacao& e) {
                // A new database and run for each execution. The run works on references to both
                // the database and the view, so the database is declared first and outlives it.
                NoDatabase database;
                UpdateRun run(e.settings, e.state, e.view, database);
                run.Executa();
                return run.FAtualizacaoComSucesso;
            },
            [](bool) {});
        window->show();
    }

    /// Seconds that one press of the button takes.
    double run() {
        QElapsedTimer timer;
        timer.start();
        window->btnConectarClick();
        // The press alone does not mark the end: the clock stops, and the success flag is read,
        // only after this wait.
        window->aguardaFimDaExecucao();
        const double taken = seconds(timer);
        // A failed run throws with the end of its log, so its time never enters the report.
        if (!window->FAtualizacaoComSucesso)
            throw Exception("the run failed:\n" + window->mmoLog->toPlainText().right(3000));
        return taken;
    }

    // Declared before the window, so the folder is still there while the window is destroyed.
    ProgramFolder folder;
    std::unique_ptr<TFrmNovaprox> window;
};

void report(const char* what, double value, const char* peer, double peerValue, double limit) {
    const double ratio = value / peerValue;
    std::printf("%-44s %8.2f s   %-30s %8.2f s   ratio %5.2f (at most %.2f) %s\n", what, value, peer, peerValue, ratio,
                limit, ratio <= limit ? "ok" : "MISSED");
}

int bench() {
    SistemaInfo = std::make_unique<TSistemaInfo>();
    SistemaInfo->SetTituloApp("Nova Prox");
    QTemporaryDir work;
    const QString root = work.path() + "/www";
    std::printf("Making %d files...\n", kFiles);
    const QStringList lines = makeFiles(root + "/full");
    publish(root + "/full", lines);
    for (const int count : {400, 4000}) {
        const QString folder = root + QString("/lines%1").arg(count);
        // Skips the 40 large files at the head of the list, so these folders hold only small ones:
        // files 40 to 439 for the first and 40 to 4039 for the second.
        publish(folder, lines.mid(kLargeFiles, count));
        // Shares the full folder's files by a link instead of copying them. The target is relative
        // to the folder that holds the link.
        QFile::link("../full/Arquivos", folder + "/Arquivos");
    }
    const Nginx nginx(root, work.path());

    // The peer: one curl for every file, md5sum over them, then sync.
    QFile config(work.path() + "/curl.txt");
    config.open(QFile::WriteOnly);
    QStringList fetched;
    // Writes a pair of url and output for each file, so that a single curl process fetches them
    // all, and keeps the output paths for md5sum.
    for (int index = 0; index < kFiles; ++index) {
        const QString path = QString(listedPath(index)).replace('\\', '/');
        fetched << work.path() + "/curl" + path;
        config.write(
            QString("url = \"%1\"\noutput = \"%2\"\n").arg(nginx.url("/full" + path), fetched.last()).toUtf8());
    }
    config.close();
    // Flushes what makeFiles() wrote, so that the peer's own sync below does not pay for it.
    timed("sync", {});
    const double curl = timed("curl", {"-s", "--create-dirs", "-K", config.fileName()});
    const double md5sum = timed("md5sum", fetched);
    const double sync = timed("sync", {});
    // Removes the copy and flushes again, so that the next contender starts with no writes
    // pending.
    QDir(work.path() + "/curl").removeRecursively();
    timed("sync", {});

    // The other peer: rclone copies the same files over four transfers at once, then checks them against their digests.
    QFile sums(work.path() + "/md5.txt");
    sums.open(QFile::WriteOnly);
    // The format of md5sum: the digest, two spaces, and a path relative to the copied folder. The
    // leading slash is cut off, which leaves "Arquivos/Pasta00/Arquivo0000.dll" for the first
    // file.
    for (int index = 0; index < kFiles; ++index)
        sums.write(
            QString("%1  %2\n")
                .arg(lines[index].section(' ', 1, 1).toLower(), QString(listedPath(index)).replace('\\', '/').mid(1))
                .toUtf8());
    sums.close();
    const QString rcloneConfig = work.path() + "/rclone.conf";
    // An empty configuration, so that rclone does not read the user's own.
    QFile(rcloneConfig).open(QFile::WriteOnly);
    const QString copied = work.path() + "/rclone";
    // The include rule limits the copy to the listed files and leaves out the two version lists
    // beside them.
    const double rcloneCopy = timed("rclone", {"copy", "--config", rcloneConfig, "--http-url", nginx.url("/full"),
                                               "--include", "/Arquivos/**", ":http:", copied});
    const double rcloneCheck = timed("rclone", {"checksum", "--config", rcloneConfig, "md5", sums.fileName(), copied});
    QDir(copied).removeRecursively();
    timed("sync", {});

    Terminal terminal(nginx.url("/full/"));
    // Reset with the window already open, and read before the second run, so that the peak belongs
    // to the first run.
    resetPeakMemory();
    const double first = terminal.run();
    const double memory = peakMemory();
    // The files are in place now, so this run measures only finding out that nothing has changed.
    const double idle = terminal.run();

    Terminal few(nginx.url("/lines400/"));
    // This first run installs the files and is not measured; the second one gives the figure. The
    // same holds for the 4,000 lines.
    few.run();
    const double fewLines = few.run();
    Terminal many(nginx.url("/lines4000/"));
    many.run();
    const double manyLines = many.run();

    // A distant source: every request is answered a round trip late.
    HttpServer distant;
    distant.serveFolder(root);
    // Giving no reply of its own lets the folder answer as usual, so the only effect is the delay.
    distant.intercept([](const ReceivedRequest&) -> std::optional<Reply> {
        std::this_thread::sleep_for(kRoundTrip);
        return std::nullopt;
    });
    Terminal fresh(distant.url("/lines400/"));
    const double distantFirst = fresh.run();
    // 400 requests of 0.02 s make 8 s. The limit of 0.4 below therefore allows 3.2 s, which
    // fetching one file after another could not reach.
    const double oneAfterAnother = kDistantFiles * std::chrono::duration<double>(kRoundTrip).count();

    report("first run, both passes", first, "curl + md5sum + sync", curl + md5sum + sync, 1.0);
    report("first run, both passes", first, "rclone copy + rclone checksum", rcloneCopy + rcloneCheck, 1.0);
    report("a run with nothing to do", idle, "md5sum", md5sum, 0.3);
    std::printf("%-44s %8.1f MiB (at most 150) %s\n", "peak memory of the first run", memory,
                memory < 150 ? "ok" : "MISSED");
    // Printed without a verdict: ten times the lines should take about ten times as long if the
    // cost grows in step with them.
    std::printf("%-44s %8.3f s for 400 lines, %.3f s for 4,000: ratio %.1f (about 10)\n",
                "nothing to do, ten times the lines", fewLines, manyLines, manyLines / fewLines);
    report("first install, 400 files 20 ms away", distantFirst, "400 round trips one by one", oneAfterAnother, 0.4);
    return 0;
}

}  // namespace
}  // namespace novaprox

int main(int argc, char** argv) {
    // Must come before QApplication, which picks its platform as it is built.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    try {
        return novaprox::bench();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
