#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "platform/Exception.h"

namespace novaprox {

/// An exchange that brought no complete answer. An error status is an answer, not an HttpError.
class HttpError : public Exception {
public:
    using Exception::Exception;
};

/// The contents of a PKCS#12 file and the password that opens it.
struct ClientCertificate {
    QByteArray pkcs12;
    QString password;
};

struct HttpRequest {
    /// An http or https address, already percent-encoded.
    QString url;
    QByteArray method = "GET";
    /// Whole header lines, such as "Accept: text/html", sent as they stand.
    QStringList headers;
    QByteArray body;
    std::chrono::milliseconds connectTimeout = std::chrono::seconds(30);
    /// The longest silence of a connected server.
    std::chrono::milliseconds responseTimeout = std::chrono::seconds(60);
    /// A limit for the whole exchange; zero is none.
    std::chrono::milliseconds totalTimeout{};
    std::optional<ClientCertificate> clientCertificate;
    /// Keeps even the host's name out of error messages.
    bool secretAddress = false;
    /// How long the exchange goes at most without asking `abandoned`.
    static constexpr std::chrono::milliseconds kAbandonedCheck{50};
    /// Asked on the calling thread while the exchange lasts, at least every kAbandonedCheck: true ends it with
    /// HttpError.
    std::function<bool()> abandoned;
};

struct HttpResponse {
    int status = 0;
    QString contentType;
    QByteArray body;

    bool succeeded() const { return status >= 200 && status <= 299; }
};

/// An HTTP and HTTPS client for one thread at a time, which keeps its connections and cookies between requests.
///
/// Certificates are always verified: against the system's authorities, and those of the file that the environment
/// variable SSL_CERT_FILE names. Redirects are followed, but never from HTTPS to HTTP.
class HttpClient {
public:
    /// Takes the next piece of a body. What it throws ends the transfer and reaches the caller.
    using Sink = std::function<void(QByteArrayView piece)>;
    /// Told the announced length of the body (negative when there is none) and the bytes received so far.
    using Progress = std::function<void(qint64 length, qint64 received)>;

    HttpClient();
    ~HttpClient();

    /// Performs the exchange and returns the answer, whatever its status. Throws HttpError.
    HttpResponse send(const HttpRequest& request);

    /// Like send, but hands the body to `sink` as it arrives instead of keeping it.
    HttpResponse stream(const HttpRequest& request, const Sink& sink, const Progress& progress = {});

private:
    struct Session;
    std::unique_ptr<Session> session_;
};

/// Percent-encodes a path for use in an address; "/" stays and "\" becomes "/".
QString encodeUrlPath(QString path);

/// The address without the password that it may carry before its host, for logs and messages.
QString withoutUrlPassword(QString url);

}  // namespace novaprox
