/*
 * Tests the two card payment interfaces, TACBrTEFAPI and TACBrTEFD, with scripted drivers in place
 * of real ones. A TefScript is shared between test and driver: the test fills in questions,
 * responses and pending transactions, and the driver records the calls and answers it gets. Most
 * checks compare these recorded calls with the events raised, because the order of payment,
 * receipt and confirmation is what matters.
 */
#include "platform/fiscal/DeviceError.h"
#include "platform/fiscal/TefApi.h"
#include "platform/fiscal/TefDial.h"
#include "support/ScriptedTef.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

TEST(TefWithoutDriver, SaysSoAndStillDeinitializes) {
    TACBrTEFAPI api;
    api.Modelo = tefApiCliSiTEF;
    EXPECT_EQ(errorOf([&] { api.Inicializar(); }), "Não há driver para o TEF tefApiCliSiTEF neste computador.");
    EXPECT_FALSE(api.Inicializado());
    EXPECT_EQ(errorOf([&] { api.EfetuarPagamento({.Valor = 10}); }), "TEF não inicializado.");
    // Shutting down after a failed start must raise nothing, for this interface and for the one
    // below.
    EXPECT_EQ(errorOf([&] { api.DesInicializar(); }), "(nothing raised)");

    TACBrTEFD dial;
    dial.GPAtual = gpPayGoWeb;
    EXPECT_EQ(errorOf([&] { dial.Inicializar(gpPayGoWeb); }),
              "Não há driver para o gerenciador TEF gpPayGoWeb neste computador.");
    EXPECT_EQ(errorOf([&] { dial.CRT(10, "01"); }), "Gerenciador TEF gpPayGoWeb não inicializado.");
    EXPECT_EQ(errorOf([&] { dial.DesInicializar(); }), "(nothing raised)");
}

class TefApiTest : public testing::Test {
protected:
    void SetUp() override {
        script->questions = {TefScript::Menu{"Tipo do cartão", {"1 - Crédito", "2 - Débito"}}};
        script->response = approvedPayment("123", 25.5);
        tef.Modelo = tefApiPayGoWeb;
    }

    // The order of these members matters: library is built from script, and tef is destroyed
    // first, while the driver and its script still exist.
    std::shared_ptr<TefScript> script = std::make_shared<TefScript>();
    ScriptedTefApi library{tefApiPayGoWeb, script};
    TACBrTEFAPI tef;
};

TEST_F(TefApiTest, APaymentAsksTheOperatorAndIsConfirmedOnce) {
    // With automatic confirmation off, the transaction is finished by the handler below.
    tef.ConfirmarTransacaoAutomaticamente = false;
    QStringList events;
    // The choice goes back through the reference, and the script records it as "1".
    tef.QuandoPerguntarMenu = [&](const QString& title, const QStringList& options, int& item) {
        events.append(QString("menu %1 %2").arg(title).arg(options.size()));
        item = 1;
    };
    tef.QuandoFinalizarOperacao = [&](const TACBrTEFResp& response) {
        events.append(QString("operation %1 %2").arg(response.Header).arg(response.Confirmar));
        // Finishes the same transaction twice. The second call must have no effect, so one
        // "finish" and one "transaction" are expected, both with status 1 from the first call.
        tef.FinalizarTransacao(response.Rede, response.NSU, response.Finalizacao, tefstsSucessoManual);
        tef.FinalizarTransacao(response.Rede, response.NSU, response.Finalizacao, tefstsSucessoAutomatico);
    };
    tef.QuandoFinalizarTransacao = [&](const TACBrTEFResp& response, TACBrTEFStatusTransacao status) {
        events.append(QString("transaction %1 %2").arg(response.NSU).arg(status));
    };
    tef.Inicializar();

    EXPECT_TRUE(tef.EfetuarPagamento({.Valor = 25.5}));

    EXPECT_EQ(events, QStringList({"menu Tipo do cartão 2", "operation CRT 1", "transaction 123 1"}));
    EXPECT_EQ(script->calls, QStringList({"initialize", "payment 25.5", "finish 123 1"}));
    EXPECT_EQ(script->answers, QStringList{"1"});
    ASSERT_EQ(tef.RespostasTEF.size(), 1);
    // Confirmar was still 1 when the operation event ran; finishing the transaction clears it in
    // the stored response too.
    EXPECT_FALSE(tef.RespostasTEF[0].Confirmar);
    ASSERT_NE(tef.UltimaRespostaTEF(), nullptr);
    EXPECT_DOUBLE_EQ(tef.UltimaRespostaTEF()->ValorTotal, 25.5);
    tef.LimparRespostasTEF();
    // After clearing, the last response is a null pointer, so callers have to check it.
    EXPECT_EQ(tef.UltimaRespostaTEF(), nullptr);
}

TEST_F(TefApiTest, ACancelledMenuFailsAndAPendingTransactionIsLeftToTheHandler) {
    // Item -1 cancels the menu, which makes the payment return false instead of raising an error.
    tef.QuandoPerguntarMenu = [](const QString&, const QStringList&, int& item) { item = -1; };
    script->pending = {approvedPayment("77", 9)};
    // Both settings are needed: the first makes Inicializar look at pending transactions, the
    // second passes them to the handler.
    tef.TratamentoTransacaoInicializacao = tefopiProcessarPendentes;
    tef.TratamentoTransacaoPendente = tefpenPerguntar;
    QString detected;
    tef.QuandoDetectarTransacaoPendente = [&](const TACBrTEFResp& response, const QString&) {
        detected = response.NSU;
        // Resolving works while the handler runs. Once this transaction is settled, the same call
        // raises an error, as checked below.
        tef.ResolverTransacaoPendente(tefstsErroDiverso);
    };
    tef.Inicializar();

    EXPECT_FALSE(tef.EfetuarPagamento({.Valor = 10}));

    EXPECT_EQ(detected, "77");
    // The pending transaction is finished during Inicializar, before the new payment. The payment
    // is recorded although it fails, because it had already reached the driver.
    EXPECT_EQ(script->calls, QStringList({"initialize", "finish 77 5", "payment 10"}));
    EXPECT_EQ(errorOf([&] { tef.ResolverTransacaoPendente(tefstsSucessoManual); }),
              "Nenhuma transação pendente a resolver.");
    tef.DesInicializar();
    EXPECT_EQ(script->calls.last(), "finalize");
}

TEST(TefDial, PrintsThroughTheFiscalPrinterEventsAndConfirmsAfterwards) {
    const auto payGo = std::make_shared<TefScript>();
    payGo->response = approvedPayment("55", 12.3);
    const auto cliSiTef = std::make_shared<TefScript>();
    // This manager fails on shutdown. The error must go to the log and must not keep the other
    // manager from being finalized.
    cliSiTef->finalizeFails = true;
    const ScriptedTefDial payGoManager(gpPayGoWeb, payGo);
    const ScriptedTefDial cliSiTefManager(gpCliSiTef, cliSiTef);
    QStringList events;
    {
        // The inner block destroys tef before the last two checks, so they also prove that its
        // destructor does not finalize a manager again.
        TACBrTEFD tef;
        tef.GPAtual = gpPayGoWeb;
        tef.OnComandaECF = [&](TACBrTEFDOperacaoECF operation, const TACBrTEFResp&, int& result) {
            events.append("ecf " + QString::number(operation));
            // Result 1 reports success to the caller; a 0 from the receipt handler, as in the next
            // test, makes the operation fail.
            result = 1;
        };
        tef.OnComandaECFImprimeVia = [&](TACBrTEFDTipoRelatorio, int via, const QStringList& image, int& result) {
            events.append(QString("via %1 %2").arg(via).arg(image.join('|')));
            result = 1;
        };
        tef.OnDepoisConfirmarTransacoes = [&](const TACBrTEFRespostas& responses) {
            events.append(QString("confirmed %1").arg(responses.size()));
        };
        QStringList log;
        tef.OnGravarLog = [&](TACBrTEFDTipo, const QString& line, bool& handled) {
            log.append(line);
            handled = true;
        };
        tef.Inicializar(gpPayGoWeb);
        tef.Inicializar(gpCliSiTef);

        // GPAtual decides who gets the payment. Starting a second manager afterwards does not
        // redirect it, so the other script records no "CRT".
        EXPECT_TRUE(tef.CRT(12.3, "01"));
        ASSERT_EQ(tef.RespostasPendentes.size(), 1);
        tef.ConfirmarTransacoesPendentes();

        // Operation 0 comes before the first copy, 3 between the copies and 1 after the second.
        // The confirmation event follows when both copies are out.
        EXPECT_EQ(events, QStringList({"ecf 0", "via 1 VIA CLIENTE|NSU 55", "ecf 3", "via 2 VIA LOJA|NSU 55", "ecf 1",
                                       "confirmed 1"}));
        EXPECT_TRUE(tef.RespostasPendentes.isEmpty());
        tef.DesInicializar();
        EXPECT_FALSE(tef.Inicializado(gpCliSiTef));
        EXPECT_FALSE(tef.Inicializado(gpPayGoWeb));
        EXPECT_THAT(log.join('\n'), HasText("Erro ao desinicializar gpCliSiTef: driver travado"));
    }
    EXPECT_EQ(payGo->calls, QStringList({"initialize", "CRT 12.3", "confirm 55", "finalize"}));
    EXPECT_EQ(cliSiTef->calls, QStringList({"initialize", "finalize"}));
}

TEST(TefDial, AFailedReceiptLeavesThePaymentPendingToBeUndone) {
    const auto script = std::make_shared<TefScript>();
    script->response = approvedPayment("55", 5);
    const ScriptedTefDial manager(gpPayGoWeb, script);
    TACBrTEFD tef;
    tef.GPAtual = gpPayGoWeb;
    tef.AutoFinalizarCupom = true;
    tef.OnComandaECFImprimeVia = [](TACBrTEFDTipoRelatorio, int, const QStringList&, int& result) { result = 0; };
    TACBrTEFRespostas cancelled;
    tef.OnDepoisCancelarTransacoes = [&](const TACBrTEFRespostas& responses) { cancelled = responses; };
    tef.Inicializar(gpPayGoWeb);

    // The failed receipt makes CRT raise an error, but the payment was already approved. It has to
    // stay in the pending list so that the next call can undo it; "confirm" never appears among
    // the calls.
    EXPECT_EQ(errorOf([&] { tef.CRT(5, "01"); }), "Erro ao imprimir o comprovante TEF.");
    tef.CancelarTransacoesPendentes();

    EXPECT_EQ(cancelled.size(), 1);
    EXPECT_EQ(script->calls, QStringList({"initialize", "CRT 5", "undo 55"}));
}

}  // namespace
}  // namespace novaprox
