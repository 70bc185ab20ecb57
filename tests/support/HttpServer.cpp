/*
 * Runs an HTTP or HTTPS server on a loopback port inside the test program. Requests arrive on the
 * library's threads, where they are turned into a ReceivedRequest, recorded, answered and written
 * out as the Reply's delivery asks. The test changes handlers and reads the record from its own
 * thread, so State keeps both under one mutex.
 */
#include "support/HttpServer.h"

#include <httplib.h>

#include <QFile>

#include "support/TestCertificates.h"

namespace novaprox {
namespace {

using Memory = std::unique_ptr<BIO, decltype(&BIO_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

// The BIO reads straight from the text without copying it, so the text must outlive the BIO.
Memory memory(const QByteArray& text) {
    return {BIO_new_mem_buf(text.constData(), static_cast<int>(text.size())), BIO_free};
}

Certificate readCertificate(const QByteArray& text) {
    return {PEM_read_bio_X509(memory(text).get(), nullptr, nullptr, nullptr), X509_free};
}

std::unique_ptr<httplib::Server> makeServer(HttpServer::Security security) {
    if (security == HttpServer::Security::Plain)
        return std::make_unique<httplib::Server>();
    trustTestAuthority();
    // The library calls this once while it constructs the server; a false result leaves the server
    // unusable.
    return std::make_unique<httplib::SSLServer>([security](SSL_CTX& context) {
        const TestCertificate own = makeServerCertificate(security != HttpServer::Security::UntrustedTls);
        const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
            PEM_read_bio_PrivateKey(memory(own.key).get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
        if (security == HttpServer::Security::MutualTls) {
            // The store takes a reference of its own, so the certificate may be released at the
            // end of this line.
            X509_STORE_add_cert(SSL_CTX_get_cert_store(&context), readCertificate(testAuthority()).get());
            // The second flag turns away a client that sends no certificate; the first alone would
            // only ask for one.
            SSL_CTX_set_verify(&context, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
            // OpenSSL needs this context to resume sessions when it verifies clients; 4 is the
            // length of "test".
            SSL_CTX_set_session_id_context(&context, reinterpret_cast<const unsigned char*>("test"), 4);
        }
        return SSL_CTX_use_certificate(&context, readCertificate(own.certificate).get()) == 1 &&
               SSL_CTX_use_PrivateKey(&context, key.get()) == 1;
    });
}

// Empty for a plain connection or a client without a certificate. The certificate still belongs to
// the connection, so it is not freed here, and a name is cut to 255 characters to leave room for
// the closing null.
QString clientName(const SSL* connection) {
    const X509* certificate = connection ? SSL_get0_peer_certificate(connection) : nullptr;
    std::array<char, 256> name{};
    if (certificate)
        X509_NAME_get_text_by_NID(X509_get_subject_name(certificate), NID_commonName, name.data(), name.size());
    return name.data();
}

ReceivedRequest describe(const httplib::Request& request) {
    QMap<QString, QString> headers;
    // Names are put in lower case so that tests find them however the client wrote them. Of a
    // repeated header, only the last value stays.
    for (const auto& [name, value] : request.headers)
        headers.insert(QString::fromStdString(name).toLower(), QString::fromStdString(value));
    return {QString::fromStdString(request.method),
            QString::fromStdString(request.path),
            QString::fromStdString(request.target),
            headers,
            QByteArray::fromStdString(request.body),
            clientName(request.ssl),
            request.remote_port};
}

Reply fileReply(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? Reply{file.readAll()} : Reply::error(404);
}

}  // namespace

struct HttpServer::State {
    std::unique_ptr<httplib::Server> server;
    QString address;
    std::thread listener;
    std::atomic<bool> stopping = false;

    std::mutex mutex;
    QMap<QString, Handler> handlers;
    Interceptor interceptor;
    QString folder;
    QList<ReceivedRequest> requests;

    // Asks the interceptor first, then the handler of the exact path, then the folder. All three
    // are copied under the lock and used after it is released, so a handler may itself call on()
    // or requests(), and a slow one does not hold up other requests.
    Reply answer(const ReceivedRequest& request) {
        std::unique_lock lock(mutex);
        requests.append(request);
        const Interceptor first = interceptor;
        const Handler handler = handlers.value(request.path);
        const QString root = folder;
        lock.unlock();

        if (const std::optional<Reply> reply = first ? first(request) : std::nullopt)
            return *reply;
        if (handler)
            return handler(request);
        return root.isEmpty() ? Reply::error(404) : fileReply(root + request.path);
    }

    void deliver(const Reply& reply, httplib::Response& response) {
        response.status = reply.status;
        for (const auto& [name, value] : reply.headers.asKeyValueRange())
            response.set_header(name.toStdString(), value.toStdString());
        const std::string type = reply.contentType.toStdString();
        const auto size = static_cast<size_t>(reply.body.size());
        if (reply.delivery == Reply::Delivery::Whole) {
            response.set_content(reply.body.constData(), size, type);
        } else if (reply.delivery == Reply::Delivery::Chunked) {
            // The library calls the provider after deliver() has returned, so it holds its own
            // copy of the reply.
            response.set_chunked_content_provider(type, [reply, size](size_t, httplib::DataSink& sink) {
                sink.write(reply.body.constData(), size);
                sink.done();
                return true;
            });
        } else {
            // Announces two bytes more than the body has and sends only half of it: a body of 10
            // bytes is announced as 12 and breaks off after 5.
            response.set_content_provider(size + 2, type, [this, reply, size](size_t, size_t, httplib::DataSink& sink) {
                sink.write(reply.body.constData(), size / 2);
                // A stalled reply keeps the connection open and silent until the client leaves or
                // the server is destroyed.
                while (reply.delivery == Reply::Delivery::Stalled && !stopping && sink.is_writable())
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                return false;
            });
        }
    }
};

HttpServer::HttpServer(Security security) : state_(std::make_unique<State>()) {
    // Keeps clients that heed this variable from sending loopback requests through a proxy.
    qputenv("no_proxy", "127.0.0.1,localhost");
    state_->server = makeServer(security);
    httplib::Server& server = *state_->server;
    // The default options would let two test processes listen on the same port.
    server.set_socket_options([](socket_t) {});
    server.set_tcp_nodelay(true);
    // Lets a client send any practical number of requests over one connection, so the server does
    // not close it in between.
    server.set_keep_alive_max_count(std::numeric_limits<int>::max());
    server.set_keep_alive_timeout(1);
    server.set_read_timeout(60);
    server.set_write_timeout(60);

    const auto handle = [state = state_.get()](const httplib::Request& request, httplib::Response& response) {
        state->deliver(state->answer(describe(request)), response);
    };
    // The library passes on every path of these methods; answer() does the choosing, which is why
    // handlers can be added while the server runs.
    server.Get(".*", handle).Post(".*", handle).Put(".*", handle).Delete(".*", handle);

    // Binding before the thread starts makes the port known here, so that the address can be
    // built.
    const int port = server.bind_to_any_port("127.0.0.1");
    if (port < 0)
        throw std::runtime_error("cannot open a loopback port");
    state_->address = QString("%1://127.0.0.1:%2").arg(security == Security::Plain ? "http" : "https").arg(port);
    state_->listener = std::thread([&server] { server.listen_after_bind(); });
    // A server that is not running yet would miss its stop.
    while (!server.is_running())
        std::this_thread::yield();
}

HttpServer::~HttpServer() {
    // Set first, so that stalled replies end; join() would otherwise wait for them. The state is
    // released only after the listener has finished.
    state_->stopping = true;
    state_->server->stop();
    state_->listener.join();
}

QString HttpServer::url(const QString& path) const {
    return state_->address + path;
}

void HttpServer::on(const QString& path, Reply reply) {
    // Wraps the fixed reply in a handler that gives out a copy for each request.
    on(path, Handler([reply = std::move(reply)](const ReceivedRequest&) { return reply; }));
}

void HttpServer::on(const QString& path, Handler handler) {
    const std::lock_guard lock(state_->mutex);
    // A second handler for the same path replaces the first, from the next request on.
    state_->handlers.insert(path, std::move(handler));
}

void HttpServer::serveFolder(const QString& folder) {
    const std::lock_guard lock(state_->mutex);
    state_->folder = folder;
}

void HttpServer::intercept(Interceptor interceptor) {
    const std::lock_guard lock(state_->mutex);
    state_->interceptor = std::move(interceptor);
}

QList<ReceivedRequest> HttpServer::requests() const {
    const std::lock_guard lock(state_->mutex);
    return state_->requests;
}

QList<ReceivedRequest> HttpServer::requests(const QString& path) const {
    // Filters a copy, so the record itself keeps all the requests.
    QList<ReceivedRequest> found = requests();
    found.removeIf([&path](const ReceivedRequest& request) { return request.path != path; });
    return found;
}

void HttpServer::forgetRequests() {
    const std::lock_guard lock(state_->mutex);
    state_->requests.clear();
}

}  // namespace novaprox
