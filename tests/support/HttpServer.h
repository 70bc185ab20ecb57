#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace novaprox {

struct ReceivedRequest {
    QString method;
    /// The decoded path, without the query.
    QString path;
    /// The path and the query as they were sent.
    QString target;
    /// By lower-case name.
    QMap<QString, QString> headers;
    QByteArray body;
    /// The common name of the client's certificate, if it showed one.
    QString clientName;
    /// The same for all requests of one connection.
    int clientPort = 0;
};

struct Reply {
    enum class Delivery {
        Whole,
        /// In chunks, with no announced length.
        Chunked,
        /// Half of the announced body, then the connection is closed.
        Cut,
        /// Half of the announced body, then silence until the client gives up.
        Stalled,
    };

    QByteArray body;
    QString contentType = "application/octet-stream";
    int status = 200;
    QMap<QString, QString> headers;
    Delivery delivery = Delivery::Whole;

    static Reply json(const QByteArray& text) { return {text, "application/json"}; }
    static Reply error(int code, const QByteArray& text = {}) { return {text, "text/plain", code}; }
    static Reply redirect(const QString& url) { return {{}, "text/plain", 302, {{"Location", url}}}; }
};

/// A web server on a free loopback port that answers as the test scripts it, and 404 otherwise.
/// Handlers run on the server's threads.
class HttpServer {
public:
    enum class Security {
        Plain,
        /// With a certificate that HttpClient trusts, here and in the programs that the test starts.
        Tls,
        /// Like Tls, and demands a certificate from makeClientCertificate.
        MutualTls,
        /// With a certificate that nobody trusts.
        UntrustedTls,
    };
    using Handler = std::function<Reply(const ReceivedRequest&)>;
    using Interceptor = std::function<std::optional<Reply>(const ReceivedRequest&)>;

    explicit HttpServer(Security security = Security::Plain);
    ~HttpServer();

    /// The server's address followed by `path`; without one it has no final "/".
    QString url(const QString& path = {}) const;

    /// Answers the path, whatever the method and the query, in place of any earlier answer.
    void on(const QString& path, Reply reply);
    void on(const QString& path, Handler handler);

    /// Answers every other path with the file of that name below the folder.
    void serveFolder(const QString& folder);

    /// Sees every request first; a reply that it gives is sent in place of the usual one.
    void intercept(Interceptor interceptor);

    /// The requests so far, in their order.
    QList<ReceivedRequest> requests() const;
    QList<ReceivedRequest> requests(const QString& path) const;
    void forgetRequests();

    /// The address, without a final "/", of a loopback port that refuses connections.
    static QString unreachableUrl() { return "http://127.0.0.1:1"; }

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace novaprox
