#include "business/financeiro/UClasseConta.h"
#include "business/financeiro/pixapay_service.h"
#include "core/DeploymentSettings.h"
#include "platform/net/HttpClient.h"
#include "platform/text/Json.h"
#include "support/DataObjectFixture.h"
#include "support/HttpServer.h"
#include "support/ProgramFolder.h"

namespace novaprox {
namespace {

constexpr const char* kSucesso = R"({"status":"sucesso","registros":[{"fmo_idpk":41,"fmc_idpk":41}]})";

Json json(const char* text) {
    return *parseJson(text);
}

class PixapayServiceTest : public DataObjectFixture {
protected:
    PixapayServiceTest() : DataObjectFixture({"contas"}) {
        folder.set(deployment::EnderecoPixapayHomologacao, sandbox.url());
        folder.set(deployment::EnderecoPixapayProducao, producao.url());
        db.execute(
            "INSERT INTO TCONTAS (ID, ID_EMPRESA, COD_BANCO, TIPO_COBRANCA, PIXAPAY_IPK, PIXAPAY_TOKEN_BASIC, "
            "WEBSERVICE_AMBIENTE) VALUES (1, 1, '999', 1, 'emp 1&2/3', 'dXNlcjpzZW5oYQ==', 0)");
        conta = std::make_unique<TClasseConta>(1);
    }

    /// The one request that the server received.
    ReceivedRequest only(const HttpServer& server) {
        const QList<ReceivedRequest> requests = server.requests();
        EXPECT_EQ(requests.size(), 1);
        return requests.isEmpty() ? ReceivedRequest() : requests.front();
    }

    ProgramFolder folder;
    HttpServer sandbox{HttpServer::Security::Tls};
    HttpServer producao{HttpServer::Security::Tls};
    std::unique_ptr<TClasseConta> conta;
};

TEST_F(PixapayServiceTest, ACardChargeGoesToTheAccountsEnvironmentWithItsCredentials) {
    sandbox.on("/api/v1/Cartao/Inserir", Reply::json(kSucesso));
    EXPECT_EQ(TPixapayService::EnviarCartao(*conta, "Pedido 12", "José", "123.456.789-01", 1234.5,
                                            DateTime(2027, 2, 10, 15, 30)),
              kSucesso);
    const ReceivedRequest request = only(sandbox);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/api/v1/Cartao/Inserir?empresa_idpk=emp%201%262%2F3");
    EXPECT_EQ(request.headers.value("authorization"), "Basic dXNlcjpzZW5oYQ==");
    EXPECT_EQ(request.headers.value("content-type"), "application/json");
    EXPECT_EQ(QString::fromUtf8(request.body),
              R"({"fmc_descricao":"Pedido 12","fmc_cliente_nome":"José","fmc_cliente_documento":"123.456.789-01",)"
              R"("fmc_qtde_parcelas":1,"fmc_valor":1234.50,"fmc_data_expiracao":"2027-02-10"})");

    conta->WEBSERVICE_AMBIENTE = 1;
    producao.on("/api/v1/Cartao/Inserir", Reply::json(kSucesso));
    TPixapayService::EnviarCartao(*conta, "Pedido 13", "Ana", "1", 0.1, DateTime(2027, 2, 10));
    EXPECT_THAT(QString::fromUtf8(only(producao).body), HasText(R"("fmc_valor":0.10)"));
    EXPECT_EQ(sandbox.requests().size(), 1);

    // No base address: the request has no server to go to.
    for (auto [banco, ambiente] : {std::pair{"999", 2}, std::pair{"0999", 0}}) {
        conta->CodigoBanco = banco;
        conta->WEBSERVICE_AMBIENTE = ambiente;
        EXPECT_EQ(TPixapayService::GetUrlBase(*conta), "");
        EXPECT_THROW(TPixapayService::EnviarCartao(*conta, "x", "y", "z", 1, DateTime(2027, 2, 10)), HttpError);
    }
    EXPECT_EQ(sandbox.requests().size() + producao.requests().size(), 2);
}

TEST_F(PixapayServiceTest, AReceivableOffersCardInstalmentsOnlyWhenThereAreSeveral) {
    sandbox.on("/api/v1/FinanceiroMovimento/ContaReceber", Reply::json(kSucesso));
    const auto enviar = [&](int parcelas) {
        return TPixapayService::EnviarContaReceber(*conta, "Maria \"Mia\" Souza", "Mia", "F", "12345678901", "Rua A",
                                                   "10", "Apto 2", "Centro", "01001-000", "São Paulo", "SP", "Pedido 7",
                                                   99.999, DateTime(2027, 3, 1), parcelas);
    };
    EXPECT_EQ(enviar(1), kSucesso);
    EXPECT_EQ(enviar(3), kSucesso);
    const QList<ReceivedRequest> requests = sandbox.requests();
    ASSERT_EQ(requests.size(), 2);
    const QString semCartao =
        R"({"fmo_sacado_nome":"Maria \"Mia\" Souza","fmo_sacado_apelido":"Mia","fmo_sacado_tipo_pessoa":"F",)"
        R"("fmo_sacado_cnpj_cpf":"12345678901","fmo_sacado_endereco":"Rua A","fmo_sacado_endereco_numero":"10",)"
        R"("fmo_sacado_endereco_complemento":"Apto 2","fmo_sacado_bairro":"Centro","fmo_sacado_cep":"01001-000",)"
        R"("fmo_sacado_cidade":"São Paulo","fmo_sacado_uf":"SP","fmo_valor":100.00,)"
        R"("fmo_data_vencimento":"2027-03-01","fmo_descricao":"Pedido 7"})";
    EXPECT_EQ(QString::fromUtf8(requests[0].body), semCartao);
    EXPECT_EQ(QString::fromUtf8(requests[1].body), R"({"cartao":{"fmc_qtde_parcelas":3},)" + semCartao.mid(1));
    EXPECT_EQ(requests[1].target, "/api/v1/FinanceiroMovimento/ContaReceber?empresa_idpk=emp%201%262%2F3");
}

TEST_F(PixapayServiceTest, ABoletoGoesWhereItsArgumentsSay) {
    producao.on("/api/v1/Boleto/Inserir", Reply::json(kSucesso));
    EXPECT_EQ(TPixapayService::EnviarBoleto(producao.url(), "77", "b3RoZXI=", "Parcela 1", "Ana", "1", 50,
                                            DateTime(2027, 4, 5)),
              kSucesso);
    const ReceivedRequest request = only(producao);
    EXPECT_EQ(request.target, "/api/v1/Boleto/Inserir?empresa_idpk=77");
    EXPECT_EQ(request.headers.value("authorization"), "Basic b3RoZXI=");
    EXPECT_EQ(QString::fromUtf8(request.body),
              R"({"fmc_descricao":"Parcela 1","fmc_cliente_nome":"Ana","fmc_cliente_documento":"1",)"
              R"("fmc_valor":50.00,"fmc_data_vencimento":"2027-04-05"})");
}

TEST_F(PixapayServiceTest, AnAnswerThatIsNoSuccessRaisesWithTheServicesWordsOrOurs) {
    struct Caso {
        Reply resposta;
        QString mensagem;
    };
    const QString recusa = R"({"status":"erro","message":"Empresa nao encontrada"})";
    const std::vector<Caso> casos = {
        {Reply::json(""), "Resposta vazia da Pixapay"},
        {Reply::error(500), "Resposta vazia da Pixapay"},
        {Reply::json("<html>erro</html>"), "Resposta invalida da Pixapay"},
        {Reply::json("[1,2]"), "Resposta invalida da Pixapay"},
        {Reply::json(recusa.toUtf8()), recusa},
        {Reply::error(400, recusa.toUtf8()), recusa},
        {Reply::json(R"({"status":"sucesso","registros":[]})"), "Resposta invalida da Pixapay"},
        {Reply::json(R"({"status":"sucesso"})"), "Resposta invalida da Pixapay"},
        {Reply::json(R"({"status":"sucesso","registros":{}})"), "Resposta invalida da Pixapay"},
        {Reply::json(R"({"status":"sucesso","registros":[{"status":"erro","message":"CPF invalido"}]})"),
         "CPF invalido"},
        {Reply::json(R"({"status":"sucesso","registros":[{"status":"erro"}]})"), "Erro retornado pela Pixapay"},
    };
    for (const Caso& caso : casos) {
        sandbox.on("/api/v1/Cartao/Inserir", caso.resposta);
        try {
            TPixapayService::EnviarCartao(*conta, "x", "y", "z", 1, DateTime(2027, 2, 10));
            ADD_FAILURE() << "nothing raised for " << caso.mensagem;
        } catch (const EPixapayError& erro) {
            EXPECT_EQ(erro.Message(), caso.mensagem);
        }
    }
}

TEST_F(PixapayServiceTest, CredentialsThatCouldAddHeadersOrTravelInTheClearAreNotSent) {
    sandbox.on("/api/v1/Cartao/Inserir", Reply::json(kSucesso));
    for (const QString& token : {QString("dXNl\r\nX-Extra: 1"), QString("dXNl\n")}) {
        conta->PIXAPAY_TOKEN_BASIC = token;
        EXPECT_THAT(errorOf([&] { TPixapayService::EnviarCartao(*conta, "x", "y", "z", 1, DateTime(2027, 2, 10)); }),
                    HasText("quebra de linha"));
        EXPECT_THAT(errorOf([&] {
                        TPixapayService::ConsultarPagamentos(*conta, DateTime(2027, 1, 1), DateTime(2027, 1, 31),
                                                             Pixapay_Boleto);
                    }),
                    HasText("quebra de linha"));
    }
    HttpServer plain;
    plain.on("/api/v1/Boleto/Inserir", Reply::json(kSucesso));
    EXPECT_THAT(errorOf([&] {
                    TPixapayService::EnviarBoleto(plain.url(), "1", "dXNlcjpzZW5oYQ==", "x", "y", "z", 1,
                                                  DateTime(2027, 2, 10));
                }),
                HasText("HTTPS"));
    EXPECT_TRUE(sandbox.requests().isEmpty());
    EXPECT_TRUE(plain.requests().isEmpty());
}

TEST_F(PixapayServiceTest, PaymentsAreQueriedByKindAndPeriod) {
    const char* registros = R"({"status":"sucesso","registros":[{"fmb_idpk":1},{"fmb_idpk":2}]})";
    sandbox.on("/api/v1/Boleto/Consultar", Reply::json(registros));
    sandbox.on("/api/v1/Cartao/Consultar", Reply::json(R"({"status":"sucesso","registros":[]})"));
    sandbox.on("/api/v1/FinanceiroMovimento/ContaReceber", Reply::json(""));
    const DateTime de(2027, 1, 1);
    const DateTime ate(2027, 1, 31, 23, 59);

    const std::unique_ptr<Json> boletos = TPixapayService::ConsultarPagamentos(*conta, de, ate, Pixapay_Boleto);
    ASSERT_TRUE(boletos);
    EXPECT_EQ(boletos->size(), 2u);
    EXPECT_EQ((*boletos)[1]["fmb_idpk"], 2);
    const std::unique_ptr<Json> cartoes = TPixapayService::ConsultarPagamentos(*conta, de, ate, Pixapay_Cartao);
    ASSERT_TRUE(cartoes);
    EXPECT_TRUE(cartoes->empty());
    EXPECT_FALSE(TPixapayService::ConsultarPagamentos(*conta, de, ate, Pixapay_CR));

    const QList<ReceivedRequest> requests = sandbox.requests();
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target,
              "/api/v1/Boleto/Consultar?empresa_idpk=emp%201%262%2F3&pagamento_de=01/01/2027&pagamento_ate=31/01/2027");
    EXPECT_EQ(requests[1].target,
              "/api/v1/Cartao/Consultar?empresa_idpk=emp%201%262%2F3&pagamento_de=01/01/2027&pagamento_ate=31/01/2027");
    EXPECT_EQ(requests[2].target,
              "/api/v1/FinanceiroMovimento/ContaReceber?empresa_idpk=emp%201%262%2F3&data_quitacao_de=01/01/2027"
              "&data_quitacao_ate=31/01/2027");
    EXPECT_EQ(requests[2].headers.value("authorization"), "Basic dXNlcjpzZW5oYQ==");

    // Failures never pass for a period without payments.
    struct Caso {
        Reply resposta;
        QString mensagem;
    };
    const std::vector<Caso> casos = {
        {Reply::error(503), "Resposta vazia da Pixapay"},
        {Reply::json("sem json"), "Resposta invalida da Pixapay"},
        {Reply::json(R"({"status":"sucesso"})"), "Resposta invalida da Pixapay"},
        {Reply::json(R"({"status":"sucesso","registros":null})"), "Resposta invalida da Pixapay"},
        {Reply::json(R"({"status":"erro","message":"Token expirado"})"),
         R"({"status":"erro","message":"Token expirado"})"},
        {Reply::json(R"({"registros":[]})"), R"({"registros":[]})"},
    };
    for (const Caso& caso : casos) {
        sandbox.on("/api/v1/Boleto/Consultar", caso.resposta);
        EXPECT_EQ(errorOf([&] { TPixapayService::ConsultarPagamentos(*conta, de, ate, Pixapay_Boleto); }),
                  caso.mensagem);
    }
}

TEST_F(PixapayServiceTest, TheReceivablesAnswerIsReadWithoutRaising) {
    struct Caso {
        const char* resposta;
        QString status;
        QString mensagem;
        int id;
        QString link;
    };
    const std::vector<Caso> casos = {
        {R"({"status":"sucesso","registros":[{"fmo_idpk":41,"fmo_link_compartilhamento":"https://pay/41"},{}]})",
         "sucesso", "", 41, "https://pay/41"},
        {"", "erro", "Resposta invalida da API", 0, ""},
        {"[]", "erro", "Resposta invalida da API", 0, ""},
        {R"({"status":"erro","mensagem":"Sacado sem CPF"})", "erro", "Sacado sem CPF", 0, ""},
        {R"({"status":"falha"})", "falha", "", 0, ""},
        {R"({"status":"sucesso","registros":[]})", "erro", "Registros vazios", 0, ""},
        {R"({"status":"sucesso"})", "erro", "Registros nao retornados", 0, ""},
        {R"({"status":"sucesso","registros":[{"fmo_idpk":"x"}]})", "erro",
         "Conversion from string to Integer is not supported", 0, ""},
        {R"({"status":"sucesso","registros":[{"fmo_idpk":4294967337}]})", "erro",
         "Value 4294967337 is out of range for Integer", 0, ""},
        {R"({"status":"sucesso","registros":[{"fmo_idpk":-2147483649}]})", "erro",
         "Value -2147483649 is out of range for Integer", 0, ""},
        {R"({"status":"sucesso","registros":[{"fmo_idpk":18446744073709551615}]})", "erro",
         "Value 18446744073709551615 is out of range for Integer", 0, ""},
    };
    for (const Caso& caso : casos) {
        const TPixapayPagamento lido = TPixapayService::LerRetornoContaReceber(caso.resposta);
        EXPECT_EQ(lido.Status, caso.status) << caso.resposta;
        EXPECT_EQ(lido.MensagemErro, caso.mensagem) << caso.resposta;
        EXPECT_EQ(lido.IdCR, caso.id) << caso.resposta;
        EXPECT_EQ(lido.LinkPagamento, caso.link) << caso.resposta;
    }
    EXPECT_EQ(TPixapayService::LerRetornoContaReceber(casos[0].resposta).Tipo, Pixapay_CR);
}

TEST_F(PixapayServiceTest, CardChargesMapWithOrWithoutTheirPayment) {
    const TPixapayPagamento pago = TPixapayService::MapearCartao(json(R"({
        "fmc_idpk": 9, "fmc_identificador": "ID9", "fmc_link_compartilhamento": "https://pay/9", "fmc_status": "pago",
        "fmc_valor": 150.5, "fmc_taxa": 4.2, "fmc_data": "05/01/2027 10:11:12",
        "pagamento": {"fmc_transacao_valor_recebido": 150.5, "fmc_transacao_valor_liquido": 146.3,
                      "fmc_transacao_nsu": "555", "fmc_transacao_codigo": "A1", "fmc_transacao_bandeira": "VISA",
                      "fmc_transacao_cartao": "4111****1111", "fmc_transacao_cliente": "ANA",
                      "fmc_transacao_data": "06/01/2027 08:00:00"}})"));
    EXPECT_EQ(pago.IdCR, 9);
    EXPECT_EQ(pago.Tipo, Pixapay_Cartao);
    EXPECT_EQ(pago.Identificador, "ID9");
    EXPECT_EQ(pago.LinkPagamento, "https://pay/9");
    EXPECT_EQ(pago.Status, "pago");
    EXPECT_DOUBLE_EQ(pago.ValorOriginal, 150.5);
    EXPECT_DOUBLE_EQ(pago.ValorTaxa, 4.2);
    EXPECT_DOUBLE_EQ(pago.ValorPago, 150.5);
    EXPECT_DOUBLE_EQ(pago.ValorLiquido, 146.3);
    EXPECT_EQ(pago.NSU, "555");
    EXPECT_EQ(pago.CodigoAutorizacao, "A1");
    EXPECT_EQ(pago.Bandeira, "VISA");
    EXPECT_EQ(pago.CartaoMascarado, "4111****1111");
    EXPECT_EQ(pago.ClienteCartao, "ANA");
    EXPECT_EQ(pago.DataCriacao, DateTime(2027, 1, 5, 10, 11, 12));
    EXPECT_EQ(pago.DataPagamento, DateTime(2027, 1, 6, 8, 0));

    const TPixapayPagamento semPagamento =
        TPixapayService::MapearCartao(json(R"({"fmc_valor": 80, "fmc_taxa": 0, "fmc_data": " 07/01/2027 "})"));
    EXPECT_DOUBLE_EQ(semPagamento.ValorPago, 80);
    EXPECT_EQ(semPagamento.DataPagamento, DateTime(2027, 1, 7));
    EXPECT_EQ(semPagamento.IdCR, 0);
    EXPECT_EQ(semPagamento.NSU, "");

    EXPECT_EQ(
        TPixapayService::MapearCartao(json(R"({"fmc_valor": 1, "fmc_taxa": 0, "fmc_data": "ontem"})")).DataCriacao,
        DateTime());
    EXPECT_EQ(errorOf([] { TPixapayService::MapearCartao(json(R"({"fmc_valor": 80})")); }),
              "Value 'fmc_taxa' not found");
    EXPECT_EQ(errorOf([] { TPixapayService::MapearCartao(json(R"({"fmc_valor": "80", "fmc_taxa": 0})")); }),
              "Conversion from string to Double is not supported");
}

TEST_F(PixapayServiceTest, BoletosMapFromAFreshRecordAndNeedTheirAmounts) {
    const char* completo = R"({"fmb_idpk": 3, "fmb_cobranca_valor_recebido": 0, "fmb_valor": 200, "fmb_multa": 4,
        "fmb_desconto": 1.5, "fmb_taxa": 2.99, "fmb_cobranca_data_pagamento": "10/02/2027", "fmb_status": "pago"})";
    const TPixapayPagamento boleto = TPixapayService::MapearBoleto(json(completo));
    EXPECT_EQ(boleto.IdCR, 3);
    EXPECT_EQ(boleto.Tipo, Pixapay_Boleto);
    EXPECT_DOUBLE_EQ(boleto.ValorPago, 200);
    EXPECT_DOUBLE_EQ(boleto.ValorMulta, 4);
    EXPECT_DOUBLE_EQ(boleto.ValorDesconto, 1.5);
    EXPECT_DOUBLE_EQ(boleto.ValorTaxa, 2.99);
    EXPECT_EQ(boleto.DataPagamento, DateTime(2027, 2, 10));
    EXPECT_EQ(boleto.Status, "pago");
    // Nothing of an earlier record: the fields that a boleto does not carry are empty.
    EXPECT_DOUBLE_EQ(boleto.ValorOriginal, 0);
    EXPECT_DOUBLE_EQ(boleto.ValorLiquido, 0);
    EXPECT_TRUE(boleto.DataCriacao.isEmpty());
    EXPECT_EQ(boleto.LinkPagamento, "");
    EXPECT_EQ(boleto.MensagemErro, "");

    EXPECT_DOUBLE_EQ(TPixapayService::MapearBoleto(json(R"({"fmb_cobranca_valor_recebido": 204.5, "fmb_valor": 200,
        "fmb_multa": 0, "fmb_desconto": 0, "fmb_taxa": 0})"))
                         .ValorPago,
                     204.5);
    EXPECT_EQ(errorOf([] {
                  TPixapayService::MapearBoleto(json(R"({"fmb_cobranca_valor_recebido": 1, "fmb_valor": 1,
                      "fmb_multa": 0, "fmb_desconto": 0})"));
              }),
              "Value 'fmb_taxa' not found");
    EXPECT_EQ(errorOf([] {
                  TPixapayService::MapearBoleto(json(R"({"fmb_cobranca_valor_recebido": 1, "fmb_valor": 1,
                      "fmb_multa": 0, "fmb_desconto": 0, "fmb_taxa": 0, "fmb_cobranca_data_pagamento": "amanha"})"));
              }),
              "'amanha' is not a valid date and time");
}

TEST_F(PixapayServiceTest, AReceivableMapsItsSettlementAndItsCardPayment) {
    const TPixapayPagamento recebido = TPixapayService::MapearLinkPagamento(json(R"({
        "fmo_idpk": 41, "fmo_link_compartilhamento": "https://pay/41", "fmo_original_valor": 300,
        "fmo_quitada_valor_bruto": 290, "fmo_quitada_valor_liquido": 280, "fmo_data_emissao": "01/03/2027",
        "fmo_quitada_data": "03/03/2027 12:00:00", "fmo_status": "quitada",
        "financeiro": {"multa": 2, "desconto": 12},
        "cartao": {"fmc_taxa": 10, "pagamento": {"fmc_transacao_valor_recebido": 295,
                   "fmc_transacao_bandeira": "MASTER", "fmc_transacao_nsu": "88", "fmc_transacao_codigo": "C8"}}})"));
    EXPECT_EQ(recebido.IdCR, 41);
    EXPECT_EQ(recebido.Tipo, Pixapay_CR);
    EXPECT_EQ(recebido.LinkPagamento, "https://pay/41");
    EXPECT_DOUBLE_EQ(recebido.ValorOriginal, 300);
    EXPECT_DOUBLE_EQ(recebido.ValorPago, 295);
    EXPECT_DOUBLE_EQ(recebido.ValorLiquido, 280);
    EXPECT_DOUBLE_EQ(recebido.ValorMulta, 2);
    EXPECT_DOUBLE_EQ(recebido.ValorDesconto, 12);
    EXPECT_DOUBLE_EQ(recebido.ValorTaxa, 10);
    EXPECT_EQ(recebido.Bandeira, "MASTER");
    EXPECT_EQ(recebido.NSU, "88");
    EXPECT_EQ(recebido.CodigoAutorizacao, "C8");
    EXPECT_EQ(recebido.DataCriacao, DateTime(2027, 3, 1));
    EXPECT_EQ(recebido.DataPagamento, DateTime(2027, 3, 3, 12, 0));
    EXPECT_EQ(recebido.Status, "quitada");

    const TPixapayPagamento pix = TPixapayService::MapearLinkPagamento(
        json(R"({"fmo_idpk": 42, "fmo_quitada_valor_bruto": 50, "cartao": {"pagamento": {}}})"));
    EXPECT_DOUBLE_EQ(pix.ValorPago, 50);
    EXPECT_DOUBLE_EQ(pix.ValorTaxa, 0);
    EXPECT_TRUE(pix.DataPagamento.isEmpty());
}

}  // namespace
}  // namespace novaprox
