#include <QElapsedTimer>

#include "platform/net/HttpClient.h"
#include "support/HttpServer.h"
#include "support/TestCertificates.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

using namespace std::chrono_literals;

TEST(HttpClient, AnErrorStatusIsAnAnswerAndTheConnectionIsKept) {
    HttpServer server;
    server.on("/lista.txt", Reply{"0001 abc", "text/plain"});
    server.on("/chunked", Reply{QByteArray(100'000, 'x'), "text/plain", 200, {}, Reply::Delivery::Chunked});
    HttpClient client;

    const HttpResponse found = client.send({server.url("/lista.txt")});
    const HttpResponse missing = client.send({server.url("/nothing")});
    QByteArray streamed;
    qint64 lastReceived = 0;
    client.stream(
        {server.url("/chunked")}, [&](QByteArrayView piece) { streamed += piece; },
        [&](qint64, qint64 received) { lastReceived = received; });

    EXPECT_TRUE(found.succeeded());
    EXPECT_EQ(found.body, "0001 abc");
    EXPECT_EQ(found.contentType, "text/plain");
    EXPECT_EQ(missing.status, 404);
    EXPECT_FALSE(missing.succeeded());
    EXPECT_EQ(streamed.size(), 100'000);
    EXPECT_EQ(lastReceived, 100'000);
    const QList<ReceivedRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[0].clientPort, requests[2].clientPort);
}

TEST(HttpClient, KeepsCookiesBetweenRequests) {
    HttpServer server;
    server.on("/login", Reply{"", "text/plain", 200, {{"Set-Cookie", "sessao=42; Path=/"}}});
    server.on("/a", Reply{"ok"});
    HttpClient client;

    client.send({server.url("/login")});
    client.send({server.url("/a")});
    client.send({server.url("/a")});

    EXPECT_EQ(server.requests("/a").value(0).headers.value("cookie"), "sessao=42");
    EXPECT_EQ(server.requests("/a").value(1).headers.value("cookie"), "sessao=42");
    EXPECT_EQ(HttpClient().send({server.url("/a")}).body, "ok");
    EXPECT_EQ(server.requests("/a").value(2).headers.value("cookie"), "") << "another client has cookies of its own";
}

TEST(HttpClient, PostsTheBodyWithItsHeaders) {
    HttpServer server(HttpServer::Security::Tls);
    server.on("/hook", Reply::json("{}"));
    HttpClient client;

    const HttpResponse response =
        client.send({server.url("/hook"), "POST", {"Content-Type: application/json"}, R"({"content":"ok"})"});

    EXPECT_EQ(response.status, 200);
    const ReceivedRequest request = server.requests().value(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.headers.value("content-type"), "application/json");
    EXPECT_EQ(request.body, R"({"content":"ok"})");
}

TEST(HttpClient, FailsClearlyWhereNoWholeAnswerCame) {
    HttpServer plain;
    HttpServer untrusted(HttpServer::Security::UntrustedTls);
    HttpServer secure(HttpServer::Security::Tls);
    plain.on("/cut", Reply{QByteArray(1000, 'x'), "text/plain", 200, {}, Reply::Delivery::Cut});
    plain.on("/stalled", Reply{QByteArray(1000, 'x'), "text/plain", 200, {}, Reply::Delivery::Stalled});
    secure.on("/down", Reply::redirect(plain.url("/cut")));
    HttpClient client;
    const auto failure = [&](HttpRequest request) { return errorOf([&] { client.send(request); }); };

    EXPECT_THAT(failure({"ftp://127.0.0.1/a"}), HasText("http://"));
    EXPECT_THAT(failure({HttpServer::unreachableUrl()}), HasText("127.0.0.1"));
    EXPECT_EQ(failure({plain.url("/a"), "GET", {"X: a\r\nY: b"}}), "Um cabeçalho HTTP contém uma quebra de linha.");
    EXPECT_NE(failure({plain.url("/cut")}), "(nothing raised)");
    EXPECT_NE(failure({untrusted.url("/a")}), "(nothing raised)");
    EXPECT_EQ(failure({secure.url("/down")}), "Redirecionamento de HTTPS para HTTP recusado.");
    EXPECT_THAT(failure({.url = HttpServer::unreachableUrl() + "/token", .secretAddress = true}),
                testing::Not(HasText("127.0.0.1")));

    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(failure({.url = plain.url("/stalled"), .responseTimeout = 300ms}),
              "Tempo limite excedido: o servidor não responde.");
    EXPECT_LT(timer.elapsed(), 3000);

    timer.restart();
    EXPECT_EQ(failure({.url = plain.url("/stalled"), .abandoned = [&] { return timer.elapsed() > 200; }}),
              "Transferência abandonada.");
    EXPECT_LT(timer.elapsed(), 1000) << "an abandoned exchange ends at once, whatever its time-outs";
}

TEST(HttpClient, ShowsAClientCertificateWhenAsked) {
    HttpServer server(HttpServer::Security::MutualTls);
    server.on("/a", Reply{"ok"});
    HttpClient client;

    HttpRequest request{server.url("/a")};
    EXPECT_NE(errorOf([&] { client.send(request); }), "(nothing raised)");
    request.clientCertificate = ClientCertificate{makeClientCertificate("Loja", "senha"), "senha"};
    EXPECT_EQ(client.send(request).body, "ok");
    EXPECT_EQ(server.requests().last().clientName, "Loja");
}

TEST(HttpClient, EncodesPathsAndHidesPasswords) {
    EXPECT_EQ(encodeUrlPath("Dados\\Relatório 1.fr3"), "Dados/Relat%C3%B3rio%201.fr3");
    EXPECT_EQ(withoutUrlPassword("ftp://user:secret@host/a:b@c"), "ftp://user@host/a:b@c");
    EXPECT_EQ(withoutUrlPassword("https://host/a"), "https://host/a");
}

}  // namespace
}  // namespace novaprox
