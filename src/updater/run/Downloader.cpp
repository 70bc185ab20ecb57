#include "updater/run/Downloader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include <cerrno>

#include "platform/net/HttpClient.h"
#include "platform/os/Clock.h"
#include "platform/os/Digest.h"
#include "platform/os/FileDescriptor.h"
#include "platform/os/Files.h"
#include "platform/os/Program.h"
#include "updater/run/FaultPoints.h"
#include "updater/run/RunView.h"

namespace novaprox {
namespace {

constexpr int kAttempts = 3;
constexpr qint64 kHtmlTestBelow = 30000;
constexpr qsizetype kHtmlTestBytes = 255;
constexpr std::chrono::milliseconds kProgressInterval{100};
constexpr qsizetype kStatusNameLength = 100;

bool isStrictKind(const QString& destino) {
    static const QStringList kinds{".zip", ".exe", ".dll", ".qbel", ".fr3"};
    return kinds.contains(extensionOf(destino).toLower());
}

bool looksLikeHtml(QByteArray head) {
    if (const qsizetype zero = head.indexOf('\0'); zero >= 0)
        head.truncate(zero);
    head = head.toLower();
    return head.contains("<!doctype html") || head.contains("<html");
}

/// A file that a transfer writes, beside its destination, until it is renamed over it.
class PartFile {
public:
    PartFile(const QString& destino, bool executable)
        // One name per destination, so that what a killed run left is taken up by the next.
        : path_(QFile::encodeName(destino) + ".part"),
          file_(::open(path_, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, executable ? 0777 : 0666)) {
        if (!file_)
            throw FileError(QString("Não foi possível criar o arquivo \"%1\": %2").arg(destino, lastSystemError()));
    }
    PartFile(const PartFile&) = delete;
    PartFile& operator=(const PartFile&) = delete;
    ~PartFile() {
        if (!placed_)
            ::unlink(path_);
    }

    void write(QByteArrayView piece) {
        while (!piece.isEmpty()) {
            if (faults::fails("write")) {
                errno = ENOSPC;
                throw FileError("Falha ao gravar o arquivo: " + lastSystemError());
            }
            const ssize_t written = ::write(file_.get(), piece.data(), piece.size());
            if (written < 0 && errno == EINTR)
                continue;
            if (written < 0)
                throw FileError("Falha ao gravar o arquivo: " + lastSystemError());
            piece = piece.sliced(written);
        }
    }

    /// Renames the whole file over the destination, which keeps its mode when it exists.
    void place(const QString& destino, bool flush) {
        const QByteArray target = QFile::encodeName(destino);
        struct stat status {};
        if (::stat(target, &status) == 0)
            ::fchmod(file_.get(), status.st_mode & ALLPERMS);
        if ((flush && ::fsync(file_.get()) != 0) || faults::fails("rename") || ::rename(path_, target) != 0)
            throw FileError(QString("Não foi possível gravar o arquivo \"%1\": %2").arg(destino, lastSystemError()));
        placed_ = true;
    }

private:
    QByteArray path_;
    FileDescriptor file_;
    bool placed_ = false;
};

}  // namespace

Downloader::Downloader(RunView& view, const std::atomic<bool>& goOn)
    : view_(view), goOn_(goOn), client_(std::make_shared<HttpClient>()) {}

Downloader::Downloader(RunView& view, const std::atomic<bool>& goOn, const Downloader& other, Connection connection)
    : flush(other.flush),
      hashing(other.hashing),
      timeouts(other.timeouts),
      view_(view),
      goOn_(goOn),
      client_(connection == Connection::Shared ? other.client_ : std::make_shared<HttpClient>()) {}

Downloader::~Downloader() = default;

bool Downloader::Download(const QString& endereco, const QString& destino, const QString& nomeArquivo) {
    FUltimoDownloadInexistente = false;
    givenUp_ = false;
    md5.clear();
    trimMemory();
    const bool strict = isStrictKind(destino);
    QDir().mkpath(folderOf(destino));

    for (int number = 1; number <= kAttempts; ++number) {
        if (!goOn_ || isAbandoned())
            return false;
        switch (attempt(endereco, destino, nomeArquivo, strict, number)) {
            case Outcome::Success:
                view_.SafeSetStatus("Download do arquivo " + nomeArquivo.left(kStatusNameLength) + " concluido.");
                return true;
            case Outcome::Missing:
            case Outcome::Abandoned: return false;
            case Outcome::Failed:
                if (number < kAttempts)
                    pauseBeforeRetry();
                break;
        }
    }
    return false;
}

bool Downloader::isAbandoned() {
    // A later answer may differ, but a transfer already ended for the first one is no failed attempt to log and retry.
    if (!givenUp_ && abandoned)
        givenUp_ = abandoned();
    return givenUp_;
}

void Downloader::pauseBeforeRetry() {
    if (!abandoned) {
        sleepFor(timeouts.retryPause);
        return;
    }
    // In slices, so that abandoning the download never waits for the pause to end.
    for (auto left = timeouts.retryPause; left.count() > 0 && !isAbandoned(); left -= HttpRequest::kAbandonedCheck)
        sleepFor(std::min(left, HttpRequest::kAbandonedCheck));
}

Downloader::Outcome Downloader::attempt(const QString& endereco, const QString& destino, const QString& nomeArquivo,
                                        bool strict, int number) {
    const QString attemptText = QString::number(number) + "/" + QString::number(kAttempts);
    HttpRequest request;
    request.url = endereco;
    request.headers = {"Cache-Control: no-cache, no-store, must-revalidate", "Pragma: no-cache", "Expires: 0"};
    request.connectTimeout = timeouts.connection;
    request.responseTimeout = strict ? timeouts.strictResponse : timeouts.otherResponse;
    if (abandoned)
        request.abandoned = [this] { return isAbandoned(); };

    PartFile part(destino, extensionOf(destino).compare(".exe", Qt::CaseInsensitive) == 0);
    Digest digest(Digest::Algorithm::Md5);
    QByteArray head;
    qint64 size = 0;
    auto lastProgress = std::chrono::steady_clock::now();
    const auto progress = [&](qint64 length, qint64 received) {
        const auto moment = std::chrono::steady_clock::now();
        if (moment - lastProgress >= kProgressInterval || received == length) {
            lastProgress = moment;
            view_.ShowDownloadProgress(qMax<qint64>(length, 0), received);
        }
    };
    const auto sink = [&](QByteArrayView piece) {
        if (head.size() < kHtmlTestBytes)
            head += piece.first(qMin(piece.size(), kHtmlTestBytes - head.size()));
        part.write(piece);
        if (hashing)
            digest.add(piece);
        size += piece.size();
    };

    HttpResponse response;
    try {
        if (faults::fails("download"))
            throw HttpError("Conexão interrompida.");
        response = client_->stream(request, sink, progress);
    } catch (const Exception& error) {
        if (isAbandoned())
            return Outcome::Abandoned;
        view_.AdicionaLog(
            "Erro na requisicao HTTP (" + nomeArquivo + " - Tentativa " + attemptText + "): " + error.Message(),
            logErro);
        return Outcome::Failed;
    }

    if (response.status != 200) {
        view_.AdicionaLog("Falha no download: HTTP " + QString::number(response.status) + " ao baixar " + nomeArquivo +
                              " (Tentativa " + attemptText + ")",
                          logErro);
        return Outcome::Failed;
    }
    if (strict &&
        (response.contentType.toLower().contains("text/html") || (size < kHtmlTestBelow && looksLikeHtml(head)))) {
        FUltimoDownloadInexistente = true;
        view_.AdicionaLog("Aviso: Arquivo inexistente na central (ignorado): " + nomeArquivo, logAlerta);
        return Outcome::Missing;
    }
    try {
        part.place(destino, flush);
    } catch (const FileError& error) {
        view_.AdicionaLog(
            "Erro na requisicao HTTP (" + nomeArquivo + " - Tentativa " + attemptText + "): " + error.Message(),
            logErro);
        return Outcome::Failed;
    }
    if (hashing)
        md5 = digest.finish();
    return Outcome::Success;
}

}  // namespace novaprox
