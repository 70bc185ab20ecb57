#include "platform/fiscal/DeviceError.h"
#include "platform/fiscal/TefApi.h"
#include "platform/fiscal/TefDial.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

TACBrTEFResp approved(const QString& nsu, double value) {
    TACBrTEFResp response;
    response.Sucesso = response.TransacaoAprovada = response.Confirmar = response.Credito = true;
    response.Rede = "REDE";
    response.NSU = nsu;
    response.Finalizacao = "F" + nsu;
    response.ValorTotal = value;
    response.ImagemComprovante1aVia = {"VIA CLIENTE", "NSU " + nsu};
    response.ImagemComprovante2aVia = {"VIA LOJA"};
    return response;
}

/// A payment library that asks for the card's kind and approves whatever it is given, writing down what it did.
class ScriptedApiDriver : public TefApiDriver {
public:
    inline static QStringList calls;
    inline static TACBrTEFRespostas pendingOnStart;

    void initialize(TACBrTEFAPI&) override { calls.append("initialize"); }
    void finalize() override { calls.append("finalize"); }
    TACBrTEFResp payment(const TefPaymentRequest& request, TACBrTEFAPI& tef) override {
        int item = 0;
        tef.QuandoPerguntarMenu("Tipo do cartão", {"1 - Crédito", "2 - Débito"}, item);
        calls.append(QString("payment %1 option %2").arg(request.Valor).arg(item));
        if (item < 0)
            return {};
        return approved("123", request.Valor);
    }
    TACBrTEFResp administrative(TACBrTEFOperacao operation, TACBrTEFAPI&) override {
        calls.append("administrative " + QString::number(operation));
        TACBrTEFResp response;
        response.Sucesso = true;
        return response;
    }
    TACBrTEFResp cancel(const TefCancelRequest&, TACBrTEFAPI&) override { return {}; }
    void finish(const TACBrTEFResp& response, TACBrTEFStatusTransacao status) override {
        calls.append(QString("finish %1 %2").arg(response.NSU).arg(status));
    }
    TACBrTEFRespostas pending() override { return pendingOnStart; }
    void undoWorkingFolder() override { calls.append("undo folder"); }
    void showPinPadMessage(const QString& text) override { calls.append("pinpad " + text); }
    QString readPinPad(TACBrTEFAPIDadoPinPad, int) override { return "12345678909"; }
};

class TefApiTest : public testing::Test {
protected:
    void SetUp() override {
        ScriptedApiDriver::calls.clear();
        ScriptedApiDriver::pendingOnStart.clear();
        TACBrTEFAPI::registerDriver(tefApiPayGoWeb, [] { return std::make_unique<ScriptedApiDriver>(); });
        tef.Modelo = tefApiPayGoWeb;
    }
    void TearDown() override { TACBrTEFAPI::unregisterDriver(tefApiPayGoWeb); }

    TACBrTEFAPI tef;
};

TEST(TefWithoutDriver, SaysSoAndStillDeinitializes) {
    TACBrTEFAPI api;
    api.Modelo = tefApiCliSiTEF;
    EXPECT_EQ(errorOf([&] { api.Inicializar(); }), "Não há driver para o TEF tefApiCliSiTEF neste computador.");
    EXPECT_FALSE(api.Inicializado());
    EXPECT_EQ(errorOf([&] { api.EfetuarPagamento({.Valor = 10}); }), "TEF não inicializado.");
    EXPECT_EQ(errorOf([&] { api.DesInicializar(); }), "(nothing raised)");

    TACBrTEFD dial;
    dial.GPAtual = gpPayGoWeb;
    EXPECT_EQ(errorOf([&] { dial.Inicializar(gpPayGoWeb); }),
              "Não há driver para o gerenciador TEF gpPayGoWeb neste computador.");
    EXPECT_EQ(errorOf([&] { dial.CRT(10, "01"); }), "Gerenciador TEF gpPayGoWeb não inicializado.");
    EXPECT_EQ(errorOf([&] { dial.DesInicializar(); }), "(nothing raised)");
}

TEST_F(TefApiTest, APaymentAsksTheOperatorAndIsConfirmedOnce) {
    tef.ConfirmarTransacaoAutomaticamente = false;
    QStringList events;
    tef.QuandoPerguntarMenu = [&](const QString& title, const QStringList& options, int& item) {
        events.append(QString("menu %1 %2").arg(title).arg(options.size()));
        item = 1;
    };
    tef.QuandoFinalizarOperacao = [&](const TACBrTEFResp& response) {
        events.append(QString("operation %1 %2").arg(response.Header).arg(response.Confirmar));
        tef.FinalizarTransacao(response.Rede, response.NSU, response.Finalizacao, tefstsSucessoManual);
        tef.FinalizarTransacao(response.Rede, response.NSU, response.Finalizacao, tefstsSucessoAutomatico);
    };
    tef.QuandoFinalizarTransacao = [&](const TACBrTEFResp& response, TACBrTEFStatusTransacao status) {
        events.append(QString("transaction %1 %2").arg(response.NSU).arg(status));
    };
    tef.Inicializar();

    EXPECT_TRUE(tef.EfetuarPagamento({.Valor = 25.5}));

    EXPECT_EQ(events, QStringList({"menu Tipo do cartão 2", "operation CRT 1", "transaction 123 1"}));
    EXPECT_EQ(ScriptedApiDriver::calls, QStringList({"initialize", "payment 25.5 option 1", "finish 123 1"}));
    ASSERT_EQ(tef.RespostasTEF.size(), 1);
    EXPECT_FALSE(tef.RespostasTEF[0].Confirmar);
    ASSERT_NE(tef.UltimaRespostaTEF(), nullptr);
    EXPECT_DOUBLE_EQ(tef.UltimaRespostaTEF()->ValorTotal, 25.5);
    tef.LimparRespostasTEF();
    EXPECT_EQ(tef.UltimaRespostaTEF(), nullptr);
}

TEST_F(TefApiTest, ACancelledMenuFailsAndAPendingTransactionIsLeftToTheHandler) {
    tef.QuandoPerguntarMenu = [](const QString&, const QStringList&, int& item) { item = -1; };
    ScriptedApiDriver::pendingOnStart = {approved("77", 9)};
    tef.TratamentoTransacaoInicializacao = tefopiProcessarPendentes;
    tef.TratamentoTransacaoPendente = tefpenPerguntar;
    QString detected;
    tef.QuandoDetectarTransacaoPendente = [&](const TACBrTEFResp& response, const QString&) {
        detected = response.NSU;
        tef.ResolverTransacaoPendente(tefstsErroDiverso);
    };
    tef.Inicializar();

    EXPECT_FALSE(tef.EfetuarPagamento({.Valor = 10}));

    EXPECT_EQ(detected, "77");
    EXPECT_EQ(ScriptedApiDriver::calls, QStringList({"initialize", "finish 77 5", "payment 10 option -1"}));
    EXPECT_EQ(errorOf([&] { tef.ResolverTransacaoPendente(tefstsSucessoManual); }),
              "Nenhuma transação pendente a resolver.");
    tef.DesInicializar();
    EXPECT_EQ(ScriptedApiDriver::calls.last(), "finalize");
}

/// A payment manager that approves every payment and fails to close when told to.
class ScriptedDialDriver : public TefDialDriver {
public:
    inline static QStringList calls;
    bool failToClose = false;

    void initialize(TACBrTEFD&) override {}
    void finalize() override {
        calls.append("finalize");
        if (failToClose)
            throw DeviceError("gerenciador travado");
    }
    TACBrTEFResp transaction(const TefDialRequest& request, TACBrTEFD&) override {
        calls.append(request.Header);
        return approved("55", request.Valor);
    }
    void confirm(const TACBrTEFResp& response) override { calls.append("confirm " + response.NSU); }
    void undo(const TACBrTEFResp& response) override { calls.append("undo " + response.NSU); }
    void showPinPadMessage(const QString&) override {}
    QString command(const QString& name, const QString& argument) override { return name + argument; }
};

TEST(TefDial, PrintsThroughTheFiscalPrinterEventsAndConfirmsAfterwards) {
    ScriptedDialDriver::calls.clear();
    TACBrTEFD::registerDriver(gpPayGoWeb, [] { return std::make_unique<ScriptedDialDriver>(); });
    TACBrTEFD::registerDriver(gpCliSiTef, [] {
        auto driver = std::make_unique<ScriptedDialDriver>();
        driver->failToClose = true;
        return driver;
    });
    QStringList events;
    {
        TACBrTEFD tef;
        tef.GPAtual = gpPayGoWeb;
        tef.OnComandaECF = [&](TACBrTEFDOperacaoECF operation, const TACBrTEFResp&, int& result) {
            events.append("ecf " + QString::number(operation));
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

        EXPECT_TRUE(tef.CRT(12.3, "01"));
        ASSERT_EQ(tef.RespostasPendentes.size(), 1);
        EXPECT_EQ(tef.CDP("CDP", "F"), "CDPF");
        tef.ConfirmarTransacoesPendentes();

        EXPECT_EQ(events, QStringList({"ecf 0", "via 1 VIA CLIENTE|NSU 55", "ecf 3", "via 2 VIA LOJA", "ecf 1",
                                       "confirmed 1"}));
        EXPECT_TRUE(tef.RespostasPendentes.isEmpty());
        tef.DesInicializar();
        EXPECT_FALSE(tef.Inicializado(gpCliSiTef));
        EXPECT_FALSE(tef.Inicializado(gpPayGoWeb));
        EXPECT_THAT(log.join('\n'), HasText("Erro ao desinicializar gpCliSiTef: gerenciador travado"));
    }
    EXPECT_EQ(ScriptedDialDriver::calls, QStringList({"CRT", "confirm 55", "finalize", "finalize"}));
    TACBrTEFD::unregisterDriver(gpPayGoWeb);
    TACBrTEFD::unregisterDriver(gpCliSiTef);
}

TEST(TefDial, AFailedReceiptLeavesThePaymentPendingToBeUndone) {
    ScriptedDialDriver::calls.clear();
    TACBrTEFD::registerDriver(gpPayGoWeb, [] { return std::make_unique<ScriptedDialDriver>(); });
    TACBrTEFD tef;
    tef.GPAtual = gpPayGoWeb;
    tef.AutoFinalizarCupom = true;
    tef.OnComandaECFImprimeVia = [](TACBrTEFDTipoRelatorio, int, const QStringList&, int& result) { result = 0; };
    TACBrTEFRespostas cancelled;
    tef.OnDepoisCancelarTransacoes = [&](const TACBrTEFRespostas& responses) { cancelled = responses; };
    tef.Inicializar(gpPayGoWeb);

    EXPECT_EQ(errorOf([&] { tef.CRT(5, "01"); }), "Erro ao imprimir o comprovante TEF.");
    tef.CancelarTransacoesPendentes();

    EXPECT_EQ(cancelled.size(), 1);
    EXPECT_EQ(ScriptedDialDriver::calls, QStringList({"CRT", "undo 55"}));
    TACBrTEFD::unregisterDriver(gpPayGoWeb);
}

}  // namespace
}  // namespace novaprox
