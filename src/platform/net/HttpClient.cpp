/*
 * Runs HTTP exchanges on libcurl. An HttpClient keeps one easy handle, one multi handle and one
 * cookie share for its whole life, and each request borrows them through a short-lived Transfer.
 * The Transfer sets the options, drives the multi handle in a loop on the calling thread and
 * resets the easy handle when it is destroyed. The library calls back from inside that loop; an
 * exception raised there is stored, stops the transfer and is thrown again by perform. send is
 * stream with a sink that gathers the body in memory.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>
#include <openssl/provider.h>

#include <QRegularExpression>
#include <QScopeGuard>

#include <array>
#include <exception>
#include <mutex>
#include <utility>

namespace novaprox {
namespace {

using SteadyClock = std::chrono::steady_clock;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

constexpr long kBufferSize = 512L * 1024;
constexpr long kMaxRedirects = 10;
// The longest single poll, so that silence is checked about four times a second even when nothing
// arrives.
constexpr std::chrono::milliseconds kLongestWait{250};
// Applies to send only; stream leaves the size to its sink.
constexpr qsizetype kMaxBodyInMemory = qsizetype{64} * 1024 * 1024;

template <class Handle>
Handle* newHandle(Handle* (*create)()) {
    static std::once_flag initialised;
    // The library must be initialised before its first handle exists; call_once makes other
    // threads wait until that is done.
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    Handle* handle = create();
    if (!handle)
        throw HttpError("Não foi possível iniciar o cliente HTTP.");
    return handle;
}

/// Many certificate files in use are still sealed with RC2, which OpenSSL 3 opens only through this provider.
void allowOldCertificateFiles() {
    static std::once_flag loaded;
    // The final 1 keeps OpenSSL's default provider available as a fallback, which an explicit load
    // would otherwise switch off. A failed load raises nothing here.
    std::call_once(loaded,
                   [] { [[maybe_unused]] static auto* provider = OSSL_PROVIDER_try_load(nullptr, "legacy", 1); });
}

HeaderList makeHeaderList(const QStringList& lines) {
    // A header name without a value removes that header. Otherwise libcurl may send "Expect:
    // 100-continue" with a larger body and wait for the server's go-ahead.
    HeaderList list(curl_slist_append(nullptr, "Expect:"), curl_slist_free_all);
    for (const QString& line : lines) {
        // A line break would end this header and start another one in the request.
        if (line.contains('\r') || line.contains('\n'))
            throw HttpError("Um cabeçalho HTTP contém uma quebra de linha.");
        // The append copies the text, so the temporary may go, and returns the head of the list,
        // which the owner takes back.
        list.reset(curl_slist_append(list.release(), line.toUtf8().constData()));
    }
    return list;
}

/// One request on a handle, from its options to its answer.
class Transfer {
public:
    // Keeps references to the request, the sink and the progress function, so all three must
    // outlive the object.
    Transfer(CURL* handle, CURLSH* cookies, const HttpRequest& request, const HttpClient::Sink& sink,
             const HttpClient::Progress& progress)
        : handle_(handle),
          cookies_(cookies),
          request_(request),
          sink_(sink),
          progress_(progress),
          headers_(makeHeaderList(request.headers)) {}
    // A copy would leave the handle calling back into the first object, and each destructor would
    // reset the same handle.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    /// The options point into this object. A reset leaves the connections and the share alone, but would lose the
    /// list of cookie files without freeing it, which is why that list is cleared first.
    ~Transfer() {
        curl_easy_setopt(handle_, CURLOPT_COOKIEFILE, static_cast<char*>(nullptr));
        curl_easy_reset(handle_);
    }

    HttpResponse perform(CURLM* connections) {
        setRequest();
        setSecurity();
        setCallbacks();
        const CURLcode result = drive(connections);
        // Comes before the result code: a callback that stopped the transfer also makes libcurl
        // report an error, which would hide the real cause.
        if (failure_)
            std::rethrow_exception(failure_);
        // The detailed text may name the host, so a secret address gets only the generic one, as
        // does an error without details.
        if (result != CURLE_OK)
            throw HttpError(request_.secretAddress || detail_[0] == '\0' ? curl_easy_strerror(result) : detail_.data());
        return {static_cast<int>(info<long>(CURLINFO_RESPONSE_CODE)), info<const char*>(CURLINFO_CONTENT_TYPE), {}};
    }

private:
    // curl_easy_setopt is variadic and converts nothing, so Value must be exactly the type the
    // option reads; hence the 1L and the casts at the calls.
    template <class Value>
    void set(CURLoption option, Value value) {
        if (const CURLcode result = curl_easy_setopt(handle_, option, value); result != CURLE_OK)
            throw HttpError(curl_easy_strerror(result));
    }

    // Value must match the type that the item writes. An item that is not available leaves zero or
    // null.
    template <class Value>
    Value info(CURLINFO what) const {
        Value value{};
        curl_easy_getinfo(handle_, what, &value);
        return value;
    }

    // libcurl copies most strings, so the toUtf8 temporaries may go at once. It keeps only
    // pointers to the header list, the error buffer and the POST body, which must therefore last
    // until the reset.
    void setRequest() {
        set(CURLOPT_URL, request_.url.toUtf8().constData());
        set(CURLOPT_HTTPHEADER, headers_.get());
        // Cookies live in the share, since a reset would drop the handle's own; the empty file turns them on.
        set(CURLOPT_SHARE, cookies_);
        set(CURLOPT_COOKIEFILE, "");
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_BUFFERSIZE, kBufferSize);
        set(CURLOPT_ERRORBUFFER, detail_.data());
        set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request_.connectTimeout.count()));
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.totalTimeout.count()));
        // These options make the request a POST, and an empty POST still announces a length of 0.
        if (request_.method == "POST" || !request_.body.isEmpty()) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
            set(CURLOPT_POSTFIELDS, request_.body.constData());
        }
        // Replaces only the method word: a PUT with a body is set up as a POST above and renamed
        // here.
        if (request_.method != "GET" && request_.method != "POST")
            set(CURLOPT_CUSTOMREQUEST, request_.method.constData());
    }

    void setSecurity() {
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        if (const QByteArray authorities = qgetenv("SSL_CERT_FILE"); !authorities.isEmpty())
            set(CURLOPT_CAINFO, authorities.constData());
        if (!request_.clientCertificate)
            return;
        allowOldCertificateFiles();
        // A copy that is not const, because the blob wants a writable pointer and the request is
        // const.
        QByteArray pkcs12 = request_.clientCertificate->pkcs12;
        // CURL_BLOB_COPY makes libcurl take its own copy, so both locals may end with this method.
        curl_blob blob{pkcs12.data(), static_cast<size_t>(pkcs12.size()), CURL_BLOB_COPY};
        set(CURLOPT_SSLCERT_BLOB, &blob);
        set(CURLOPT_SSLCERTTYPE, "P12");
        set(CURLOPT_KEYPASSWD, request_.clientCertificate->password.toUtf8().constData());
    }

    // The unary plus turns each lambda into a plain function pointer, as a closure object cannot
    // go through a variadic call. The object itself travels as the data pointer.
    void setCallbacks() {
        set(CURLOPT_PREREQDATA, this);
        set(
            CURLOPT_PREREQFUNCTION, +[](void* self, char*, char*, int, int) -> int {
                return guarded(self, &Transfer::beforeRequest) ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
            });
        set(CURLOPT_WRITEDATA, this);
        set(
            CURLOPT_WRITEFUNCTION, +[](char* data, size_t, size_t size, void* self) -> size_t {
                // Returning a count other than the one offered makes libcurl end the transfer with
                // a write error.
                return guarded(self, &Transfer::receive, QByteArrayView(data, static_cast<qsizetype>(size))) ? size : 0;
            });
    }

    CURLcode drive(CURLM* connections) {
        check(curl_multi_add_handle(connections, handle_));
        // Runs on every way out, exceptions included, so that the handle can be added again for
        // the next request.
        const auto remove = qScopeGuard([&] { curl_multi_remove_handle(connections, handle_); });
        const auto longest = request_.abandoned ? HttpRequest::kAbandonedCheck : kLongestWait;
        // With the default 60 s response timeout a poll lasts at most 250 ms, or 50 ms when
        // abandoned is set; a response timeout of 20 ms shortens it to 20 ms.
        const auto wait = static_cast<int>(std::min(request_.responseTimeout, longest).count());
        for (int count = 0;;) {
            check(curl_multi_perform(connections, &count));
            // Only one handle is ever added, so a finished message must be about this transfer. It
            // is read before abandoned is asked, so a completed exchange still counts.
            if (const CURLMsg* finished = curl_multi_info_read(connections, &count))
                return finished->data.result;
            if (request_.abandoned && request_.abandoned())
                throw HttpError("Transferência abandonada.");
            watchSilence();
            check(curl_multi_poll(connections, nullptr, 0, wait, nullptr));
        }
    }

    static void check(CURLMcode result) {
        if (result != CURLM_OK)
            throw HttpError(curl_multi_strerror(result));
    }

    /// Keeps an exception from unwinding through the library's frames; perform throws it again.
    template <class Step, class... Arguments>
    static bool guarded(void* self, Step step, Arguments... arguments) {
        auto* transfer = static_cast<Transfer*>(self);
        try {
            (transfer->*step)(arguments...);
            return true;
        } catch (...) {
            transfer->failure_ = std::current_exception();
            return false;
        }
    }

    /// Runs once connected and before anything is sent, for the first address and for each redirect.
    void beforeRequest() {
        const bool secure = qstricmp(info<const char*>(CURLINFO_SCHEME), "https") == 0;
        // wasSecure_ starts false, so a first plain HTTP address passes, as does HTTP to HTTPS; a
        // later step back to HTTP is refused.
        if (wasSecure_ && !secure)
            throw HttpError("Redirecionamento de HTTPS para HTTP recusado.");
        wasSecure_ = secure;
        // The silence clock starts here; until then the connect timeout governs.
        lastActivity_ = SteadyClock::now();
    }

    void receive(QByteArrayView piece) {
        // The sink goes first: if it throws, the piece is neither counted nor reported.
        sink_(piece);
        received_ += piece.size();
        if (progress_)
            progress_(info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T), received_);
    }

    /// The library's own low-speed limit averages over several seconds and so fires late.
    void watchSilence() {
        if (!lastActivity_)
            return;
        const curl_off_t moved = received_ + info<curl_off_t>(CURLINFO_SIZE_UPLOAD_T);
        // Stores the new total and compares it with the former one. Going from 1000 to 1500 bytes
        // renews the clock; staying at 1500 beyond the response timeout throws. A change in either
        // direction counts as activity.
        if (std::exchange(moved_, moved) != moved)
            lastActivity_ = SteadyClock::now();
        else if (SteadyClock::now() - *lastActivity_ > request_.responseTimeout)
            throw HttpError("Tempo limite excedido: o servidor não responde.");
    }

    CURL* handle_;
    CURLSH* cookies_;
    const HttpRequest& request_;
    const HttpClient::Sink& sink_;
    const HttpClient::Progress& progress_;
    HeaderList headers_;
    std::array<char, CURL_ERROR_SIZE> detail_{};
    std::exception_ptr failure_;
    // Empty until the first connection is ready, which keeps watchSilence quiet before that.
    std::optional<SteadyClock::time_point> lastActivity_;
    curl_off_t moved_ = 0;
    qint64 received_ = 0;
    bool wasSecure_ = false;
};

/// A share that holds cookies, which is what turns the library's cookie engine on.
CURLSH* newCookieShare() {
    CURLSH* share = newHandle(curl_share_init);
    if (curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE) != CURLSHE_OK) {
        // No owner holds the share yet, so it has to be freed by hand before throwing.
        curl_share_cleanup(share);
        throw HttpError("Não foi possível iniciar o cliente HTTP.");
    }
    return share;
}

}  // namespace

struct HttpClient::Session {
    // Declared first, so that it is cleaned up last: the library refuses to free a share that a handle still uses.
    std::unique_ptr<CURLSH, decltype(&curl_share_cleanup)> cookies{newCookieShare(), curl_share_cleanup};
    // The multi handle holds the pool of open connections, so keeping it lets later requests reuse
    // them.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> connections{newHandle(curl_multi_init), curl_multi_cleanup};
    // There is a single easy handle, so a sink or progress function must not start another request
    // on the same client.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{newHandle(curl_easy_init), curl_easy_cleanup};
};

HttpClient::HttpClient() : session_(std::make_unique<Session>()) {}

// Defined here because the unique_ptr needs the complete Session to delete it.
HttpClient::~HttpClient() = default;

HttpResponse HttpClient::send(const HttpRequest& request) {
    QByteArray body;
    HttpResponse response = stream(request, [&body](QByteArrayView piece) {
        // Tested before appending, so the body never grows beyond the limit. The exception reaches
        // the caller through the guarded callback and perform.
        if (body.size() + piece.size() > kMaxBodyInMemory)
            throw HttpError("A resposta do servidor é grande demais.");
        body.append(piece);
    });
    response.body = std::move(body);
    return response;
}

HttpResponse HttpClient::stream(const HttpRequest& request, const Sink& sink, const Progress& progress) {
    // Left to itself the library would take a bare host name for a plain HTTP address.
    if (!request.url.startsWith("http://", Qt::CaseInsensitive) &&
        !request.url.startsWith("https://", Qt::CaseInsensitive))
        throw HttpError("Endereço inválido: deve começar com http:// ou https://.");
    // The temporary lives until perform has returned or thrown, and its destructor then resets the
    // handle.
    return Transfer(session_->handle.get(), session_->cookies.get(), request, sink, progress)
        .perform(session_->connections.get());
}

QString encodeUrlPath(QString path) {
    // Expects a raw path: "a b\c" becomes "a%20b/c", while an existing "%20" would become "%2520".
    return QString::fromLatin1(path.replace('\\', '/').toUtf8().toPercentEncoding("/"));
}

QString withoutUrlPassword(QString url) {
    static const QRegularExpression password("^([^/]*//[^/:]*):[^/]*@");
    return url.replace(password, "\\1@");
}

}  // namespace novaprox
