/*
 * Calls the operator callbacks of the data module directly and checks what they answer, show, log
 * and print, for the TEF component, its PayGo Web and CliSiTef events and the API flavour. Menus
 * and input fields open as real dialogs, played by a ModalUser whose steps are queued first and
 * used up in order, one for each dialog. Answers come back through reference arguments, which the
 * tests often preset to another value to prove that they are written. The checkout's state and
 * message lines live in Sistema and carry over from one call to the next within a test.
 */
#include "business/parametros/UClasseParamPosPrinter.h"
#include "fiscal/TerminalFixture.h"
#include "fiscal/UFObtemCampo.h"
#include "fiscal/frMenuTEF.h"
#include "platform/widgets/Buttons.h"
#include "support/FakeClock.h"
#include "support/widgets/Windows.h"

namespace novaprox {
namespace {

const QStringList kOpcoes{"1 - Crédito", "2 - Débito", "3 - Voucher"};

/// The operator events of both TEF flavours, answered through the real dialogs.
class TefCallbacksTest : public TerminalFixture {
protected:
    TefCallbacksTest() {
        // The port must be set before the printer is configured at the end of the constructor.
        parameters(&TClasseParamTerminal::SetParamPosPrinter).PORTA = sistema.folder.path("impressora.txt");
        make();
        acbr->CarregaCfgPosPrinter_ByTerm();
    }
    QString impresso() const { return QString::fromLatin1(sistema.folder.read("impressora.txt")); }

    // Holds the time at a fixed moment, so the waiting test can compare a complete log line. As a
    // member it is in place before the constructor's body makes the data module.
    FakeClock clock{DateTime(2026, 12, 29, 11, 0, 0)};
};

TEST_F(TefCallbacksTest, MenusAnswerTheChosenOptionGoingBackOrCancellingAsEachFlavourSpeaks) {
    // Without options no dialog opens.
    int item = 5;
    // The API flavour reports the cancelled menu as -1 in item, PayGo Web in a flag of its own.
    acbr->ACBrTEFAPIQuandoPerguntarMenu("Pagamento", {}, item);
    EXPECT_EQ(item, -1);
    bool cancelado = false;
    acbr->PayGoWebExibeMenu("Pagamento", {}, item, cancelado);
    EXPECT_TRUE(cancelado);

    // The five steps serve the five menu calls below in order: option 2, back, Esc, option 3 and
    // back. Adding or removing a call means doing the same with a step.
    ModalUser user;
    user.then([](QWidget&) { typeText("2"); })
        .then([](QWidget& window) { click(child<Button>(window, "btVoltar")); })
        .then([](QWidget&) { pressKey(Qt::Key_Escape); })
        .then([](QWidget& window) {
            // This event returns only an item and a cancel flag and has no way to report going
            // back, so the button must be hidden.
            EXPECT_FALSE(child<Button>(window, "btVoltar").isVisible());
            typeText("3");
        })
        .then([](QWidget& window) { click(child<Button>(window, "btVoltar")); });
    acbr->ACBrTEFAPIQuandoPerguntarMenu("Pagamento", kOpcoes, item);
    // The item counts from zero: typing 2 chooses index 1. Going back gives -2 and Esc gives -1.
    EXPECT_EQ(item, 1);
    acbr->ACBrTEFAPIQuandoPerguntarMenu("Pagamento", kOpcoes, item);
    EXPECT_EQ(item, -2);
    acbr->ACBrTEFAPIQuandoPerguntarMenu("Pagamento", kOpcoes, item);
    EXPECT_EQ(item, -1);
    acbr->PayGoWebExibeMenu("Pagamento", kOpcoes, item, cancelado);
    EXPECT_FALSE(cancelado);
    EXPECT_EQ(item, 2);
    bool voltar = false;
    // CliSiTef reports going back through its own flag, and the item must keep the value it came
    // with.
    item = 7;
    acbr->ACBrTEFCliSiTefExibeMenu("Pagamento", kOpcoes, item, voltar);
    EXPECT_TRUE(voltar);
    EXPECT_EQ(item, 7);
    EXPECT_THAT(Sistema->MsgLog(), HasText("PayGoWebExibeMenu: Pagamento\n1 - Crédito\n2 - Débito"));
}

TEST_F(TefCallbacksTest, AMoneyFieldAnswersCentsToPayGoWebAndADecimalTextToTheLibrary) {
    ModalUser user;
    // The same keys go to both flavours: PayGo Web gets the digits "1234", which are cents, and
    // the API gets "12.34" with a decimal point. The line break confirms the field.
    user.then([](QWidget&) { typeText("1234\n"); })
        .then([](QWidget&) { typeText("1234\n"); })
        .then([](QWidget& window) {
            EXPECT_EQ(dynamic_cast<TFObtemCampo&>(window).TipoCampo, tcoDecimal);
            typeText("5\n");
        })
        .then([](QWidget&) { pressKey(Qt::Key_Escape); });

    TACBrTEFPGWebAPIDefinicaoCampo payGo{.Titulo = "Valor", .MascaraDeCaptura = "R$ @.@@@,@@", .TipoDeEntrada = 1};
    QString resposta;
    bool validado = true;
    bool cancelado = true;
    acbr->PayGoWebObtemCampo(payGo, resposta, validado, cancelado);
    EXPECT_EQ(resposta, "1234");
    EXPECT_FALSE(cancelado);
    EXPECT_TRUE(validado);

    const TACBrTEFAPIDefinicaoCampo api{.TituloPergunta = "Valor", .MascaraDeCaptura = "@@@@@@,@@"};
    acbr->ACBrTEFAPIQuandoPerguntarCampo(api, resposta, validado, cancelado);
    EXPECT_EQ(resposta, "12.34");
    EXPECT_FALSE(validado);

    const TACBrTEFAPIDefinicaoCampo taxa{.TituloPergunta = "Taxa", .TipoDeEntrada = tedNumerico};
    TACBrTEFAPIDefinicaoCampo decimal = taxa;
    // The field is declared numeric, but the comma in its mask turns it into a decimal one. Digits
    // fill it from the right, so typing 5 gives 0.05.
    decimal.MascaraDeCaptura = "@@,@@";
    acbr->ACBrTEFAPIQuandoPerguntarCampo(decimal, resposta, validado, cancelado);
    EXPECT_EQ(resposta, "0.05");

    // Both flags start as true, so the checks prove that Esc resets them. Cancelling is not going
    // back, and the earlier answer stays untouched.
    bool digitado = true;
    bool voltarMenu = true;
    resposta = "anterior";
    acbr->ACBrTEFCliSiTefObtemCampo("Senha", 4, 6, 0, tcStringMask, resposta, digitado, voltarMenu);
    EXPECT_FALSE(digitado);
    EXPECT_FALSE(voltarMenu);
    EXPECT_EQ(resposta, "anterior");
}

TEST_F(TefCallbacksTest, MessagesGoToANoticeOrToTheCheckoutsLines) {
    // The last argument chooses the place: with -1 the text goes to a checkout line, with 0 it
    // opens a notice and leaves the line alone.
    acbr->ACBrTEFAPIQuandoExibirMensagem("Retire o cartão", telaTodas, -1);
    EXPECT_EQ(Sistema->MsgOperador(), "Retire o cartão");
    EXPECT_EQ(Sistema->MsgCliente(), "");
    // An empty text for the customer is written as one space, and the operator's earlier message
    // is cleared.
    acbr->PayGoWebExibeMensagem("", tmCliente, -1);
    EXPECT_EQ(Sistema->MsgCliente(), " ");
    EXPECT_EQ(Sistema->MsgOperador(), "");

    acbr->ACBrTEFAPIQuandoExibirMensagem("Transação aprovada", telaOperador, 0);
    EXPECT_EQ(sistema.ui.shown(), QStringList{"information: Transação aprovada"});
    EXPECT_EQ(Sistema->MsgOperador(), "");

    int resultado = 0;
    // The fake operator answers no, which the callback must turn into resultadoModalNao.
    sistema.ui.answer = false;
    acbr->ACBrTEFExibeMsg(opmYesNo, "Cancelar a venda?", resultado);
    EXPECT_EQ(resultado, resultadoModalNao);
    acbr->ACBrTEFExibeMsg(opmExibirMsgCliente, "Digite a senha", resultado);
    EXPECT_EQ(Sistema->MsgCliente(), "Digite a senha");
    acbr->ACBrTEFExibeMsg(opmRemoverMsgCliente, "", resultado);
    EXPECT_EQ(Sistema->MsgCliente(), " ");

    // Blanking one line keeps the other's message.
    Sistema->SetMsgOperador("Aguarde a senha");
    Sistema->SetMsgCliente("Digite a senha");
    acbr->ACBrTEFExibeMsg(opmRemoverMsgOperador, "", resultado);
    EXPECT_EQ(Sistema->MsgOperador(), " ");
    EXPECT_EQ(Sistema->MsgCliente(), "Digite a senha");
    Sistema->SetMsgOperador("Aguarde a senha");
    acbr->ACBrTEFExibeMsg(opmRemoverMsgCliente, "", resultado);
    EXPECT_EQ(Sistema->MsgCliente(), " ");
    EXPECT_EQ(Sistema->MsgOperador(), "Aguarde a senha");

    // The highlighted copy counts down on the operator line and then gives the line back.
    Sistema->SetMsgOperador("Venda em andamento");
    acbr->ACBrTEFExibeMsg(opmDestaqueVia, "Destaque a via do cliente", resultado);
    EXPECT_TRUE(operatorLine->shown.contains("Destaque a via do cliente 3"));
    EXPECT_TRUE(operatorLine->shown.contains("Destaque a via do cliente 1"));
    EXPECT_EQ(Sistema->MsgOperador(), "Venda em andamento");
}

TEST_F(TefCallbacksTest, WaitingLogsEachNewTimeOutOnceAndTheOperatorsEscStopsIt) {
    acbr->ACBrTEFD->GPAtual = gpTefDial;
    bool interromper = false;
    acbr->ACBrTEFAguardaResp("IntPos.001", 30, interromper);
    EXPECT_EQ(Sistema->MsgLog(), "29/12/2026 - 11:00:00 | Aguardando: IntPos.001 30");
    // Replaces the log text to make a further entry visible. Two more calls with 30 leave it
    // alone, because that time-out was already logged; 60 is new and is logged.
    Sistema->SetMsgLog("outra linha");
    acbr->ACBrTEFAguardaResp("IntPos.001", 30, interromper);
    acbr->ACBrTEFAguardaResp("IntPos.001", 30, interromper);
    EXPECT_EQ(Sistema->MsgLog(), "outra linha");
    acbr->ACBrTEFAguardaResp("IntPos.001", 60, interromper);
    EXPECT_THAT(Sistema->MsgLog(), HasText("Aguardando: IntPos.001 60"));
    EXPECT_FALSE(interromper);

    // The callback passes the request on and clears the flag, so one Esc cannot also stop the next
    // wait.
    Sistema->CanceladoPeloOperador = true;
    acbr->ACBrTEFAguardaResp("IntPos.001", 60, interromper);
    EXPECT_TRUE(interromper);
    EXPECT_FALSE(Sistema->CanceladoPeloOperador);

    bool cancelar = false;
    Sistema->SetEstadoPDV(estPdvPagamento);
    acbr->ACBrTEFAPIQuandoEsperarOperacao(opapiPinPad, cancelar);
    EXPECT_EQ(Sistema->EstadoPDV(), estPdvAguardandoTEF);
    EXPECT_FALSE(cancelar);
    EXPECT_THAT(Sistema->MsgLog(), HasText("QuandoEsperarOperacao: opapiPinPad"));
}

TEST_F(TefCallbacksTest, TheFiscalPrinterCommandsPrintOnThePOSPrinterAndReportWhatWasNotPrinted) {
    Sistema->SetEstadoPDV(estPdvOperacaoTEF);
    // Starts at -1, which is neither answer: the callbacks write 1 when they succeed and 0 when
    // nothing could be printed.
    int retorno = -1;
    acbr->ACBrTEFComandaECFAbreVinculado("123", "04", 1234.5, retorno);
    EXPECT_EQ(retorno, 1);
    EXPECT_THAT(Sistema->MsgLog(), HasText("ACBrTEFDComandaECFAbreVinculado, COO:123 IndiceECF: 04 Valor: 1.234,50"));
    // Opening, printing and closing are separate callbacks that together make one receipt; the
    // closing one also moves the checkout from the TEF operation to estPdvFinalizada.
    acbr->ACBrTEFComandaECFImprimeVia(trVinculado, 1, {"COMPROVANTE TEF", "VIA DO CLIENTE"}, retorno);
    acbr->ACBrTEFComandaECF(opeFechaVinculado, TACBrTEFResp{}, retorno);
    EXPECT_EQ(retorno, 1);
    EXPECT_EQ(Sistema->EstadoPDV(), estPdvFinalizada);
    EXPECT_THAT(impresso(), HasText("COMPROVANTE TEF"));
    EXPECT_THAT(impresso(), HasText("VIA DO CLIENTE"));
    EXPECT_THAT(impresso(), HasText("========"));

    // A printer that cannot be switched on prints nothing, and each callback says so.
    acbr->ACBrPosPrinter->Desativar();
    acbr->ACBrPosPrinter->Porta.clear();
    acbr->ACBrTEFComandaECF(opeAbreGerencial, TACBrTEFResp{}, retorno);
    EXPECT_EQ(retorno, 0);
    retorno = -1;
    acbr->ACBrTEFComandaECFImprimeVia(trVinculado, 2, {"VIA DA LOJA"}, retorno);
    EXPECT_EQ(retorno, 0);
    retorno = -1;
    acbr->ACBrTEFComandaECFAbreVinculado("124", "04", 10, retorno);
    EXPECT_EQ(retorno, 0);
    // Commands that print nothing still succeed.
    Sistema->SetEstadoPDV(estPdvVenda);
    // Works although the printer is still unusable, since it prints nothing; it only moves the
    // sale on to payment.
    acbr->ACBrTEFComandaECF(opeSubTotalizaCupom, TACBrTEFResp{}, retorno);
    EXPECT_EQ(retorno, 1);
    EXPECT_EQ(Sistema->EstadoPDV(), estPdvPagamento);
}

TEST_F(TefCallbacksTest, ThePrinterInformationFollowsThePointOfSalesState) {
    // A sale is V and a payment is P. Free, finished and both TEF states count as L, and the
    // remaining two cases give O.
    const std::pair<TEstadoVenda, QString> cases[] = {
        {estPdvVenda, "V"},         {estPdvPagamento, "P"},  {estPdvLivre, "L"},     {estPdvOperacaoTEF, "L"},
        {estPdvAguardandoTEF, "L"}, {estPdvFinalizada, "L"}, {estPdvBloqueado, "O"}, {estPdvFinalizandoVenda, "O"}};
    QString retorno;
    for (const auto& [estado, letra] : cases) {
        Sistema->SetEstadoPDV(estado);
        acbr->ACBrTEFInfoECF(ineEstadoECF, retorno);
        EXPECT_EQ(retorno, letra) << estado;
    }
    // Amounts are returned as text, and without a sale both totals are "0" rather than empty.
    acbr->ACBrTEFInfoECF(ineTotalAPagar, retorno);
    EXPECT_EQ(retorno, "0");
    // Without a sale there is no receipt to total.
    acbr->ACBrTEFInfoECF(ineSubTotal, retorno);
    EXPECT_EQ(retorno, "0");
}

}  // namespace
}  // namespace novaprox
