/*
 * Checks the company lookup by registration number against a local HTTPS server with prepared
 * answers. A lookup returns the company or nothing, and tells through an output argument whether
 * communication or reading failed. The last test covers the address rule that keeps the token from
 * going out unencrypted.
 */
#include "core/DeploymentSettings.h"
#include "support/HttpServer.h"
#include "support/ProgramFolder.h"
#include "support/Testing.h"
#include "updater/run/ConsultaReceita.h"

namespace novaprox {
namespace {

using namespace std::chrono_literals;

constexpr const char* kToken = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

// Besides the usual fields it holds a number where the model has text, an empty list, and objects
// unknown to the model, none of which may spoil the reading.
const QByteArray kAnswer = R"({"abertura":"01/02/2003","atividade_principal":[{"code":"47.51-2-01","text":"Comercio"}],
"atividades_secundarias":[],"bairro":"Centro","capital_social":"1000.00","cnpj":"11.222.333/0001-81",
"extra":{},"fantasia":"LOJA DO ZE","nome":"ZE COMERCIO LTDA","qsa":[{"nome":"JOSE","qual":"49-Socio"},
{"nome":"MARIA","qual":"22-Socio"}],"status":"OK","uf":"SP","numero":123,"desconhecido":{"a":1}})";

struct ConsultaReceitaTest : testing::Test {
    ProgramFolder folder;
    HttpServer server{HttpServer::Security::Tls};
    TConsultaReceita consulta;

    // Address and token come from the settings of the program folder, so a test can redirect the
    // lookup by changing a setting.
    ConsultaReceitaTest() {
        folder.set(deployment::EnderecoReceitaWS, server.url());
        folder.set(deployment::TokenReceitaWS, kToken);
    }
};

TEST_F(ConsultaReceitaTest, AKnownNumberGivesTheCompanyWithItsPartners) {
    server.on("/v1/cnpj/11222333000181", Reply::json(kAnswer));
    TConsultaReceita::Falha falha;
    const auto pessoa = consulta.Consulta("11222333000181", falha);
    ASSERT_TRUE(pessoa);
    EXPECT_EQ(falha, TConsultaReceita::Falha::Nenhuma);
    EXPECT_EQ(pessoa->nome, "ZE COMERCIO LTDA");
    EXPECT_EQ(pessoa->fantasia, "LOJA DO ZE");
    // The answer has the JSON number 123; the model keeps it as text.
    EXPECT_EQ(pessoa->numero, "123");
    ASSERT_EQ(pessoa->qsa.size(), 2u);
    EXPECT_EQ(pessoa->qsa[1].qual, "22-Socio");
    EXPECT_TRUE(pessoa->atividades_secundarias.empty());
    ASSERT_EQ(pessoa->atividade_principal.size(), 1u);
    EXPECT_EQ(pessoa->atividade_principal[0].code, "47.51-2-01");

    // value(0) gives an empty request if none arrived, so the header checks fail instead of
    // reading past the end.
    const auto request = server.requests("/v1/cnpj/11222333000181").value(0);
    EXPECT_EQ(request.headers.value("authorization"), QString("Bearer ") + kToken);
    EXPECT_EQ(request.headers.value("user-agent"), "Mozilla/3.0 (compatible; Indy Library)");

    // The model reads back what it writes.
    const auto copy = TPessoaReceita::FromJsonString(pessoa->ToJsonString());
    // Comparing the two texts covers all the fields that the model writes, without listing them.
    EXPECT_EQ(copy->ToJsonString(), pessoa->ToJsonString());
    EXPECT_EQ(copy->qsa[0].nome, "JOSE");
}

TEST_F(ConsultaReceitaTest, FailuresAreToldApartAndNeverSendTheTokenInTheClear) {
    struct Case {
        const char* name;
        Reply reply;
        TConsultaReceita::Falha falha;
    };
    // An error status or an empty body counts as a communication failure. A body that arrives but
    // is not JSON, or has the wrong shape, counts as a reading failure.
    const std::vector<Case> cases = {
        {"error status", Reply::error(429, R"({"status":"ERROR"})"), TConsultaReceita::Falha::Comunicacao},
        {"empty body", Reply::json(""), TConsultaReceita::Falha::Comunicacao},
        {"not json", Reply{"<html>oops</html>", "text/html"}, TConsultaReceita::Falha::Leitura},
        {"wrong shape", Reply::json(R"({"qsa":"nenhum"})"), TConsultaReceita::Falha::Leitura},
        {"a list", Reply::json("[1,2]"), TConsultaReceita::Falha::Leitura},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case reuses the same path, so its reply replaces the one before.
        server.on("/v1/cnpj/1", c.reply);
        TConsultaReceita::Falha falha;
        EXPECT_FALSE(consulta.Consulta("1", falha));
        EXPECT_EQ(falha, c.falha);
    }

    // An error reported in the answer is still an answer.
    server.on("/v1/cnpj/2", Reply::json(R"({"status":"ERROR","message":"CNPJ invalido"})"));
    TConsultaReceita::Falha falha;
    const auto pessoa = consulta.Consulta("2", falha);
    ASSERT_TRUE(pessoa);
    // A returned company can thus have an empty name: the result only says that the answer could
    // be read.
    EXPECT_EQ(pessoa->nome, "");

    // Plain HTTP to another host would show the token to the network: nothing is sent.
    folder.set(deployment::EnderecoReceitaWS, "http://192.0.2.1:9");
    // The refusal is reported as a communication failure, like a server that cannot be reached.
    EXPECT_FALSE(consulta.Consulta("1", falha));
    EXPECT_EQ(falha, TConsultaReceita::Falha::Comunicacao);
}

TEST_F(ConsultaReceitaTest, AServiceThatDoesNotAnswerTimesOut) {
    server.on("/v1/cnpj/3", Reply{kAnswer, "application/json", 200, {}, Reply::Delivery::Stalled});
    // The shortened limit keeps the test quick; the bound of 5 seconds below leaves ten times as
    // much for a slow machine.
    consulta.limite = 500ms;
    TConsultaReceita::Falha falha;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(consulta.Consulta("3", falha));
    EXPECT_EQ(falha, TConsultaReceita::Falha::Comunicacao);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

TEST(SecureAddressTest, OnlyVerifiedHttpsOrLoopbackHttp) {
    // The scheme counts in any letter case, and plain HTTP passes for loopback by name, by IPv4
    // and by IPv6, with or without a port.
    for (const char* url : {"https://example.com/x", "HTTPS://example.com/x", "http://127.0.0.1:8080/",
                            "HTTP://127.0.0.1/", "http://localhost/", "http://[::1]:9/"})
        EXPECT_TRUE(isSecureAddress(url)) << url;
    for (const char* url :
         {"http://example.com/", "HTTP://example.com/", "ftp://127.0.0.1/", "http://127.0.0.1.example.com/",
          "http://localhost@example.com/", "http://127.0.0.1:80@example.com/", "", "https://"})
        EXPECT_FALSE(isSecureAddress(url)) << url;
}

}  // namespace
}  // namespace novaprox
