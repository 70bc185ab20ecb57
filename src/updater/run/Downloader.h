#pragma once

#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

namespace novaprox {

class HttpClient;
class RunView;

/// Fetches files over HTTP or HTTPS, on one connection kept between files, and logs each outcome. For one thread.
class Downloader {
public:
    struct Timeouts {
        std::chrono::milliseconds connection{30000};
        /// The longest silence of a server, by kind of file.
        std::chrono::milliseconds strictResponse{180000};
        std::chrono::milliseconds otherResponse{60000};
        std::chrono::milliseconds retryPause{1000};
    };

    /// `goOn` is the run's go-on flag, read before each attempt.
    Downloader(RunView& view, const std::atomic<bool>& goOn);
    /// Whether a downloader made from another goes on with the other's connection, which then must not download
    /// while this one does, or opens its own.
    enum class Connection { Shared, Own };
    /// A downloader with the settings and the time-outs of `other`.
    Downloader(RunView& view, const std::atomic<bool>& goOn, const Downloader& other, Connection connection);
    ~Downloader();

    /// Fetches `endereco` into `destino`, up to three attempts. True when the server answered 200 with the whole body
    /// (not an HTML page for a program, library, archive, list or report); then `destino` holds it, placed by a rename
    /// and so never seen half written, and `md5` its digest. On false `destino` is as it was before.
    /// `nomeArquivo` names the file in log and status lines.
    bool Download(const QString& endereco, const QString& destino, const QString& nomeArquivo);

    /// Set when the last Download ended because the server has no such file.
    bool FUltimoDownloadInexistente = false;
    /// The MD5 of the last file downloaded, computed as it arrived.
    QString md5;
    /// Flush each file to disk before it is renamed into place.
    bool flush = false;
    /// Compute `md5` as the file arrives.
    bool hashing = true;
    Timeouts timeouts;
    /// Asked on the downloading thread while a download lasts: true ends it at once, and Download returns false
    /// without a further line, since nobody wants the file any more. The first true holds for the rest of the download.
    std::function<bool()> abandoned;

private:
    enum class Outcome { Success, Missing, Failed, Abandoned };
    Outcome attempt(const QString& endereco, const QString& temporario, const QString& nomeArquivo, bool strict,
                    int attemptNumber);
    bool isAbandoned();
    void pauseBeforeRetry();

    RunView& view_;
    const std::atomic<bool>& goOn_;
    std::shared_ptr<HttpClient> client_;
    /// Whether `abandoned` said true during this download.
    bool givenUp_ = false;
};

}  // namespace novaprox
