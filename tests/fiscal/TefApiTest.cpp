/*
 * Checks the API flavour of the card payment integration: its configuration, the settling of
 * pending transactions, the printed copies, QR codes and messages. A scripted library stands in
 * for the real one and shares a TefScript with the test, which puts pending transactions and
 * replies in it before the start-up and looks up the calls made afterwards. Parameters have to be
 * set before configura() where the start-up reads them, and a test that starts up again drops the
 * data module first. The receipt printer writes into a file, which is emptied between cases that
 * read it.
 */
#include "business/parametros/UClasseParamPosPrinter.h"
#include "business/parametros/UClasseParamTefApi.h"
#include "fiscal/TerminalFixture.h"
#include "support/ScriptedTef.h"

namespace novaprox {
namespace {

/// A checkout with a payment library of the API flavour and a receipt printer that writes into a file.
class TefApiTest : public TerminalFixture {
protected:
    TefApiTest() {
        Sistema->Aplicativo = RorIzazu;
        terminal->POSSUI_TEF = tiACBrTEF_API;
        // Has to name the same provider as the scripted library below, or the start-up would not
        // reach the script.
        api.GP = tefApiPayGoWeb;
        parameters(&TClasseParamTerminal::SetParamPosPrinter).PORTA = saida;
    }

    /// Makes the object and configures its printer and its TEF as the terminal's start-up does.
    TDmACBr& configura() {
        // The printer comes before the TEF, because starting the TEF can settle a pending
        // transaction and print its receipts at once.
        TDmACBr& dm = make();
        dm.CarregaCfgPosPrinter_ByTerm();
        dm.CarregaCfgTEF_API_ByTerm();
        return dm;
    }
    // Returns the whole file, so a test that wants a single print has to empty it beforehand.
    QString impresso() const { return QString::fromLatin1(sistema.folder.read("impressora.txt")); }

    // Declared before the library, which takes it when constructed; members are initialized in the
    // order of their declaration.
    std::shared_ptr<TefScript> script = std::make_shared<TefScript>();
    ScriptedTefApi library{tefApiPayGoWeb, script};
    // Refers to the terminal's own parameters, so a change also reaches a data module that is
    // already configured, where the value is read at each use.
    TClasseParamTefApi& api = parameters(&TClasseParamTerminal::SetParamTEF_Api);
    const QString saida = sistema.folder.path("impressora.txt");
};

TEST_F(TefApiTest, APendingTransactionIsSettledAsTheOperatorAnswersAndOnlyAConfirmedOnePrints) {
    // Makes the start-up itself deal with pending transactions, and the next line makes it ask the
    // operator about each one.
    api.TRANSACAOPENDENTEINICIALIZACAO = tefopiProcessarPendentes;
    api.TRANSACAOPENDENTE = tefpenPerguntar;
    TACBrTEFResp pendente = approvedPayment("000777", 25);
    pendente.TextoEspecialOperador = "Última transação não confirmada";
    script->pending = {pendente};

    // A refusal finishes the transaction with tefstsErroDiverso and prints nothing; the later yes
    // finishes it with tefstsSucessoManual and prints both copies.
    sistema.ui.answer = false;
    configura();
    EXPECT_TRUE(script->calls.contains(QString("finish 000777 %1").arg(tefstsErroDiverso)));
    EXPECT_EQ(impresso(), "");
    EXPECT_TRUE(
        sistema.ui.shown().contains("question: Transação Pendente\nÚltima transação não confirmada\n\n"
                                    "Confirmar ?"));

    sistema.ui.answer = true;
    // Drops the data module so that configura() goes through a full start-up again and meets the
    // pending transaction a second time.
    acbr.reset();
    configura();
    EXPECT_TRUE(script->calls.contains(QString("finish 000777 %1").arg(tefstsSucessoManual)));
    EXPECT_THAT(impresso(), HasText("VIA LOJA"));
    EXPECT_THAT(impresso(), HasText("VIA CLIENTE"));
}

TEST_F(TefApiTest, TheCustomersCopyFollowsItsParameterAndAResponseWithoutTextPrintsNothing) {
    TDmACBr& dm = configura();
    // With 0 the customer's copy is printed without a question, with 1 the operator decides, and
    // with 2 it is left out. For 0 and 2 the prepared answer is the opposite of the result, so a
    // question that was wrongly obeyed would show.
    const struct {
        int parametro;
        bool resposta;
        bool viaCliente;
        int perguntas;
    } cases[] = {{0, false, true, 0}, {1, true, true, 1}, {1, false, false, 1}, {2, true, false, 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.parametro);
        api.IMPRESSAOVIACLIENTE = each.parametro;
        sistema.ui.answer = each.resposta;
        sistema.folder.write("impressora.txt");
        // The list of dialogs grows over all cases, so only the difference counts.
        const qsizetype antes = sistema.ui.shown().size();
        const TACBrTEFResp resposta = approvedPayment("000123", 10);
        dm.ImprimirComprovantes(&resposta);
        EXPECT_THAT(impresso(), HasText("VIA LOJA"));
        EXPECT_EQ(impresso().contains("VIA CLIENTE"), each.viaCliente);
        EXPECT_EQ(sistema.ui.shown().size() - antes, each.perguntas);
    }

    sistema.folder.write("impressora.txt");
    TACBrTEFResp vazia = approvedPayment("000124", 10);
    // Lines that are blank or empty count as no text, just like a missing copy, and a null
    // response is accepted too.
    vazia.ImagemComprovante1aVia = {" ", ""};
    vazia.ImagemComprovante2aVia = {};
    dm.ImprimirComprovantes(&vazia);
    dm.ImprimirComprovantes(nullptr);
    EXPECT_EQ(impresso(), "");
}

TEST_F(TefApiTest, AQRCodeForTheReceiptPrinterKeepsItsDataOutOfThePrintersTags) {
    api.QRCODE = 4;
    TDmACBr& dm = configura();
    Sistema->SetEstadoPDV(estPdvPagamento);
    // The data contains text in the form of printer commands. It must come out literally: if it
    // were obeyed, the end of the code would be missing from the print.
    dm.ACBrTEFAPIQuandoExibirQRCode("pix://pagar?valor=10</corte_total></zera>");
    EXPECT_EQ(Sistema->EstadoPDV(), estPdvAguardandoTEF);
    EXPECT_THAT(impresso(), HasText("pix://pagar?valor=10</corte_total></zera>"));

    // Shown elsewhere, it is not printed.
    api.QRCODE = 3;
    sistema.folder.write("impressora.txt");
    dm.ACBrTEFAPIQuandoExibirQRCode("pix://outro");
    EXPECT_EQ(impresso(), "");
}

TEST_F(TefApiTest, AFailedOperationThatLeftATransactionPendingSaysWhatWillBecomeOfIt) {
    TDmACBr& dm = configura();
    // The first two treatments add the outcome as a second line to the operator's message. With
    // tefpenPerguntar nothing is decided yet, and the line keeps "antes".
    const struct {
        TACBrTEFTratamentoTransacaoPendente tratamento;
        QString linha;
    } cases[] = {{tefpenConfirmar, "TRANSAÇÃO PENDENTE\nTransação será CONFIRMADA"},
                 {tefpenEstornar, "TRANSAÇÃO PENDENTE\nTransação será ESTORNADA"},
                 {tefpenPerguntar, "antes"}};
    TACBrTEFResp falha;
    falha.Header = "CRT";
    falha.TextoEspecialOperador = "TRANSAÇÃO PENDENTE";
    for (const auto& each : cases) {
        Sistema->SetMsgOperador("antes");
        // Set on the component directly, so each case replaces the treatment that the
        // configuration had chosen.
        dm.ACBrTEFAPI->TratamentoTransacaoPendente = each.tratamento;
        dm.ACBrTEFAPIQuandoFinalizarOperacao(&falha);
        EXPECT_EQ(Sistema->MsgOperador(), each.linha);
    }
    // The response sets only its header and its operator text; a request number that it lacks is
    // logged as NI.
    EXPECT_THAT(Sistema->MsgLog(), HasText("- PWINFO_REQNUM: NI"));
}

TEST_F(TefApiTest, TheLibraryIsSetUpOnlyInTheCashApplicationWithTheQRCodeDisplayOfItsParameter) {
    // Modes 3 and 4 both leave the display to the application, which then prints the code for 4
    // only. The unknown mode 5 falls back to automatic, like 1.
    const std::pair<int, TACBrTEFAPIExibicaoQRCode> cases[] = {{0, qrapiNaoSuportado},    {1, qrapiAuto},
                                                               {2, qrapiExibirPinPad},    {3, qrapiExibirAplicacao},
                                                               {4, qrapiExibirAplicacao}, {5, qrapiAuto}};
    for (const auto& [modo, exibicao] : cases) {
        api.QRCODE = modo;
        // Each mode is read during the start-up, so it needs a new data module.
        acbr.reset();
        EXPECT_TRUE(configura().ACBrTEFAPI->Inicializado());
        EXPECT_EQ(acbr->ACBrTEFAPI->ExibicaoQRCode, exibicao) << modo;
        EXPECT_EQ(Sistema->EstadoPDV(), estPdvFinalizada);
    }
    // The start-up ends with a communication test, which the script records as an administrative
    // operation.
    EXPECT_TRUE(script->calls.contains(QString("administrative %1").arg(tefopTesteComunicacao)));

    Sistema->Aplicativo = SisRetaguarda;
    acbr.reset();
    TDmACBr& retaguarda = configura();
    EXPECT_FALSE(retaguarda.ACBrTEFAPI->Inicializado());
    EXPECT_FALSE(operatorLine->shown.contains("Carregando parâmetros do TEF."));
    EXPECT_EQ(sistema.ui.shown(), QStringList());
}

TEST_F(TefApiTest, AFailedCommunicationTestAtStartIsShownAndLeavesThePointOfSaleFree) {
    // The reply that the script gives to the communication test of the start-up.
    script->response.Sucesso = false;
    script->response.TextoEspecialOperador = "PINPAD DESCONECTADO";
    TDmACBr& dm = configura();
    EXPECT_TRUE(dm.ACBrTEFAPI->Inicializado());
    EXPECT_EQ(sistema.ui.shown(), QStringList{"error: PINPAD DESCONECTADO"});
    // The failed test leaves no last response, and the state and operator line are reset, so the
    // next sale starts from a neutral checkout. The library itself stays initialized.
    EXPECT_EQ(dm.ACBrTEFAPI->UltimaRespostaTEF(), nullptr);
    EXPECT_EQ(Sistema->EstadoPDV(), estPdvFinalizada);
    EXPECT_EQ(Sistema->MsgOperador(), "");
    EXPECT_TRUE(operatorLine->shown.contains("Testando Comunicação com TEF (PinPad)..."));
}

}  // namespace
}  // namespace novaprox
