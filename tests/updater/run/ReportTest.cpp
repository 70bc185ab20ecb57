#include "platform/text/Json.h"
#include "support/HttpServer.h"
#include "support/ProgramFolder.h"
#include "support/Testing.h"
#include "updater/run/LogNovaprox.h"
#include "updater/run/Report.h"

namespace novaprox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

const TOrigemRelatorio kOrigem{"Beta", "[ Nova Prox | Ver. 3.1 - Beta ] Modo Servidor"};

TEST(ReportTest, ClassifiesDatabaseFailuresByTheFirstRowThatMatches) {
    const std::vector<std::pair<QString, QString>> cases{
        {"Unable to complete network request to host \"srv\" [335544721]", "FB Offline/Recusado"},
        {"I/O error during \"open\" operation [335544344]", "BD Nao Encontrado"},
        {"Your user name and PASSWORD are not defined; cannot load fbclient.dll", "Login/Senha Invalidos"},
        {"cannot load library: fbclient.dll; connection refused", "FB Offline/Recusado"},
        {"Cannot load vendor library", "Erro DLL/fbclient"},
        {"Servidor FB Offline ou servidor.ini incorreto", "Servidor FB Offline ou servidor.ini"},
        {"", "Servidor FB Offline"},
    };
    for (const auto& [error, expected] : cases)
        EXPECT_EQ(ClassificaFalhaBD(error), expected) << error;
}

TEST(ReportTest, BuildsTheCompanyReportAndTheFailureReport) {
    EXPECT_EQ(
        MontaRelatorio("12.345.678/0001-90", "Mercado Bom Preço Comércio de Alimentos", "200.1.2.3", {}, {}, kOrigem),
        "*Aviso: UpdateBeta*\r\n"
        "_Emp: Mercado Bom Preço Comérci | CNPJ: 12.345.678/0001-90 | IP: 200.1.2.3_\r\n"
        "`[ Nova Prox | Ver. 3.1 - Beta ] Modo Servidor`\r\n");
    EXPECT_EQ(
        MontaRelatorio("1", "Loja", "0.0.0.0", "22.222.222/0001-22", "(Aviso: Falha ao atualizar: ZRV)", {"", "c"}),
        "*Aviso: Update*\r\n_Emp: Loja | CNPJ: 1 | IP: 0.0.0.0_\r\n_+Coligadas: 22.222.222/0001-22_\r\n"
        "_(Aviso: Falha ao atualizar: ZRV)_\r\n`c`\r\n");
    for (const QString cnpj : {"", "ERR", "N/A"}) {
        EXPECT_EQ(MontaRelatorio(cnpj, "Loja de Nome Real", "0.0.0.0", "x", "y", {"", "c"}),
                  "*Aviso: Update*\r\n_Falha BD: Loja de Nome Real | IP: 0.0.0.0_\r\n`c`\r\n")
            << cnpj;
    }
}

TEST(ReportTest, TheMessageIsJsonWithOneMember) {
    TTextSlack message;
    message.text = "diz \"text\"\r\nfim";
    EXPECT_EQ(message.ToJsonString(), R"({"text":"diz \"text\"\r\nfim"})");
    EXPECT_EQ(message.ToJsonStringDiscord(), R"({"content":"diz \"text\"\r\nfim"})");

    EXPECT_EQ(TTextSlack::FromJsonString(R"({"text":"olá"})")->text, "olá");
    EXPECT_EQ(TTextSlack::FromJsonString(""), nullptr);
    EXPECT_EQ(TTextSlack::FromJsonString("null"), nullptr);
    for (const QString bad : {"[1]", "\"texto\"", "{nao e json"})
        EXPECT_EQ(errorOf([&] { TTextSlack::FromJsonString(bad); }), "The input value is not a valid Object") << bad;
}

struct RecordingLog : ILogAtualizacao {
    QStringList lines;
    void AdicionaLog(const QString& texto, TTipoLog tipoLog) override {
        lines.append(QString::number(tipoLog) + ' ' + texto);
    }
};

struct WebhookFixture : testing::Test {
    ProgramFolder folder;
    HttpServer server{HttpServer::Security::Tls};
    RecordingLog log;
    const QString path = "/api/webhooks/1234567890123456789/tok_EN-abcdefghijklmnopqrstuvwxyz0123456789";

    WebhookFixture() { folder.set(deployment::EnderecoWebhook, server.url(path)); }

    void send() { SendSlack("12.345.678/0001-90", "Loja", "200.1.2.3", {}, {}, kOrigem, log); }

    void expectNoSecretLogged() const {
        for (const QString& line : log.lines) {
            EXPECT_THAT(line, Not(HasText("1234567890123456789")));
            EXPECT_THAT(line, Not(HasText("tok_EN")));
            EXPECT_THAT(line, Not(HasText("127.0.0.1")));
        }
    }
};

TEST_F(WebhookFixture, PostsTheReportOnceAsTheChatExpects) {
    server.on(path, Reply{{}, "text/plain", 204});
    send();
    EXPECT_THAT(log.lines, ElementsAre("0 Notificacao Discord enviada com sucesso (HTTP 204)."));
    const QList<ReceivedRequest> requests = server.requests(path);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].headers.value("user-agent"), "Mozilla/5.0 (Windows NT 10.0; Win64; x64)");
    EXPECT_EQ(requests[0].headers.value("content-type"), "application/json");
    const std::optional<Json> body = parseJson(requests[0].body);
    ASSERT_TRUE(body && body->is_object() && body->size() == 1) << requests[0].body.toStdString();
    EXPECT_EQ(jsonString(jsonMember(*body, "content")),
              MontaRelatorio("12.345.678/0001-90", "Loja", "200.1.2.3", {}, {}, kOrigem));
}

TEST_F(WebhookFixture, AnErrorStatusIsAnAlertThatDoesNotRepeatTheAddress) {
    server.on(path, Reply::error(404, "{\"message\": \"Unknown Webhook " + server.url(path).toUtf8() + "\"}"));
    send();
    ASSERT_EQ(log.lines.size(), 1);
    EXPECT_THAT(log.lines[0], HasText("1 Aviso: Resposta notificacao Discord: HTTP 404 - {\"message\": \"Unknown"));
    expectNoSecretLogged();
    EXPECT_EQ(server.requests(path).size(), 1) << "the report is not sent again";
}

TEST_F(WebhookFixture, AFailedExchangeIsAnErrorWithoutTheAddress) {
    folder.set(deployment::EnderecoWebhook, HttpServer::unreachableUrl() + path);
    send();
    ASSERT_EQ(log.lines.size(), 1);
    EXPECT_THAT(log.lines[0], HasText("2 "));
    expectNoSecretLogged();
}

TEST_F(WebhookFixture, AnUnsetWebhookIsNeverContacted) {
    folder.set(deployment::EnderecoWebhook, "");
    send();
    EXPECT_THAT(log.lines, ElementsAre(HasText("1 Aviso: Notificacao Discord nao enviada.")));
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(WebhookFixture, OnlyAnHttpsOrLoopbackWebhookIsPosted) {
    for (const QString& address : {QString("http://webhook.invalid"), QString("ftp://127.0.0.1:1"), QString("file://"),
                                   QString("webhook.invalid")}) {
        log.lines.clear();
        folder.set(deployment::EnderecoWebhook, address + path);
        send();
        EXPECT_THAT(log.lines, ElementsAre("1 Aviso: Notificacao Discord nao enviada. A configuração EnderecoWebhook "
                                           "precisa ser um endereço HTTPS."))
            << address.toStdString();
        expectNoSecretLogged();
    }

    HttpServer plain;
    plain.on(path, Reply{{}, "text/plain", 204});
    folder.set(deployment::EnderecoWebhook, plain.url(path));
    log.lines.clear();
    send();
    EXPECT_THAT(log.lines, ElementsAre("0 Notificacao Discord enviada com sucesso (HTTP 204)."));
    EXPECT_EQ(plain.requests(path).size(), 1) << "plain HTTP to this machine";
}

TEST(ReportTest, ThePublicAddressComesFromTheLookupOrIsZeroes) {
    ProgramFolder folder;
    HttpServer server;
    folder.set(deployment::EnderecoIPPublico, server.url("/"));
    EXPECT_EQ(GetIPPublico(), "0.0.0.0") << "404";
    server.on("/json", Reply::json(R"({"ip":"200.201.202.203","city":"Curitiba"})"));
    EXPECT_EQ(GetIPPublico(), "200.201.202.203");
    EXPECT_EQ(server.requests("/json").size(), 2);

    for (const Reply& reply : {Reply{"<html><body>ip</body></html>", "text/html"}, Reply::json(R"({"ipv4":"1.2.3.4"})"),
                               Reply::json("[\"1.2.3.4\"]"), Reply::json(R"({"ip":42})")}) {
        server.on("/json", reply);
        EXPECT_EQ(GetIPPublico(), "0.0.0.0") << reply.body.toStdString();
    }

    folder.set(deployment::EnderecoIPPublico, "");
    server.forgetRequests();
    EXPECT_EQ(GetIPPublico(), "0.0.0.0");
    EXPECT_THAT(server.requests(), IsEmpty());
}

}  // namespace
}  // namespace novaprox
