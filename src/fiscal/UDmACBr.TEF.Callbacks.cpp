/*
 * Answers the events of the electronic payment components by turning them into dialogs, checkout
 * lines, receipt printing and log entries. The results go back through the reference parameters,
 * whose conventions differ between the interfaces, so the shared helpers return a plain button and
 * value and each handler translates them. The waiting handlers and the printing commands also read
 * and move the checkout state in fiscalContext(). A cancellation by the operator travels through
 * CanceladoPeloOperador there: the next waiting event consumes it and passes it on to the payment
 * component.
 */
#include "fiscal/UDmACBr.h"

#include <QCoreApplication>

#include "business/vendas/UClasseCupomFiscal.h"
#include "business/vendas/UClasseVenda.h"
#include "core/SystemRoutines.h"
#include "core/USistema.h"
#include "core/UserInterface.h"
#include "fiscal/FiscalContext.h"
#include "fiscal/UFObtemCampo.h"
#include "fiscal/frMenuTEF.h"
#include "platform/fiscal/FiscalEnumNames.h"
#include "platform/os/Clock.h"
#include "platform/text/NumberFormat.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/Edits.h"

namespace novaprox {

namespace {

/// Money in the log lines: two decimals, comma and point as the Brazilian formats write them.
QString logAmount(double valor) {
    return formatFloat("#,##0.00", valor);
}

/// The result of a menu: its button, and the selected option.
struct MenuChoice {
    ModalResult resultado = ModalResult::Cancel;
    int item = -1;
};

// The options are set before the selection, which is an index into them. The item is returned
// whatever button closed the menu, so callers have to look at the button before using it.
MenuChoice showMenu(const QString& titulo, const QStringList& opcoes, int selecionado, bool atalhos, bool voltar) {
    TFormMenuTEF menu;
    menu.SetTitulo(titulo);
    menu.SetOpcoes(opcoes);
    menu.SetItemSelecionado(selecionado);
    menu.UsaTeclasDeAtalho = atalhos;
    menu.btVoltar->setVisible(voltar);
    const ModalResult resultado = menu.showModal();
    return {resultado, menu.ItemSelecionado()};
}

bool hasShortcuts(const QStringList& opcoes) {
    // The first option stands for the whole list: "1 - Credit" turns the shortcut keys on,
    // "1-Credit" does not, and neither does an empty list.
    return !opcoes.isEmpty() && opcoes.first().startsWith("1 - ");
}

/// A field of the payment software as the entry box shows it.
struct Campo {
    QString titulo;
    QString mascara;
    QString valorInicial;
    int tamanhoMinimo = 0;
    int tamanhoMaximo = 0;
    TTipoCampo tipo = tcoString;
    bool ocultar = false;
    bool somenteLeitura = false;
    bool voltar = false;
};

struct FieldAnswer {
    ModalResult resultado = ModalResult::Cancel;
    QString resposta;
};

// The typed text comes back even when the box was cancelled; the button tells whether it counts.
FieldAnswer showField(const Campo& campo) {
    TFObtemCampo dialogo;
    dialogo.SetTitulo(campo.titulo);
    dialogo.TamanhoMinimo = campo.tamanhoMinimo;
    dialogo.TamanhoMaximo = campo.tamanhoMaximo;
    dialogo.TipoCampo = campo.tipo;
    dialogo.SetMascara(campo.mascara);
    dialogo.SetResposta(campo.valorInicial);
    dialogo.SetOcultar(campo.ocultar);
    dialogo.btVoltar->setVisible(campo.voltar);
    dialogo.edtResposta->setReadOnly(campo.somenteLeitura);
    const ModalResult resultado = dialogo.showModal();
    return {resultado, dialogo.Resposta()};
}

/// Money fields are told apart by their capture masks.
bool isCurrencyMask(const QString& mascara) {
    // "@@@.@@@,@@" is money because it contains the second pattern. "@@@,@@" matches none of the
    // three, having too few places before the comma, and falls to numericFieldType, which makes it
    // a decimal.
    return mascara.contains("R$") || mascara.contains("@.@@@,@@") || mascara.contains("@@@@@@,@@");
}

TTipoCampo numericFieldType(const QString& mascara) {
    return mascara.contains("@,@@") ? tcoDecimal : tcoNumeric;
}

/// The field that a payment software's definition asks for. Both interfaces number the kinds of entry alike: read
/// only, numeric, alphabetic, alphanumeric, and anything else for any text; a money mask overrides the kind.
template <class Definition>
Campo fieldFromDefinition(const QString& titulo, const Definition& definicao, int tipoDeEntrada) {
    Campo campo{.titulo = titulo,
                .mascara = definicao.MascaraDeCaptura,
                .valorInicial = definicao.ValorInicial,
                .tamanhoMinimo = definicao.TamanhoMinimo,
                .tamanhoMaximo = definicao.TamanhoMaximo,
                .ocultar = definicao.OcultarDadosDigitados};
    // Tested before the kind of entry, so the switch below is not reached for money. The back
    // button is not set in this function, and fields built here are shown without it.
    if (isCurrencyMask(campo.mascara)) {
        campo.tipo = tcoCurrency;
        return campo;
    }
    switch (tipoDeEntrada) {
        case tedApenasLeitura: campo.somenteLeitura = true; break;
        case tedNumerico: campo.tipo = numericFieldType(campo.mascara); break;
        case tedAlfabetico: campo.tipo = tcoAlfa; break;
        case tedAlfaNum: campo.tipo = tcoAlfaNum; break;
        default: campo.tipo = tcoString; break;
    }
    return campo;
}

/// Shows a message on the checkout's lines: the customer's for the customer or all screens, then the operator's for
/// the operator or all screens. Each setting empties the other line.
void showMessageOnLines(TDmACBr& dm, const QString& mensagem, bool cliente, bool operador) {
    // An empty message is sent as a single space, the same text that the remove cases of
    // ACBrTEFExibeMsg use to blank a line.
    const QString texto = mensagem.isEmpty() ? QString(" ") : mensagem;
    if (cliente)
        dm.MensagemTEF("", texto);
    if (operador)
        dm.MensagemTEF(texto, "");
}

/// A message of the payment software: a notice that closes by itself when it comes with a time, else on the lines.
void showMessage(TDmACBr& dm, const QString& mensagem, int milissegundos, bool cliente, bool operador) {
    // Zero counts as a time; a negative value means there is none. A message with 5000 becomes a
    // five-second notice, the same message with -1 goes to the lines, and an empty message goes
    // there whatever its time, which blanks them.
    if (!mensagem.isEmpty() && milissegundos >= 0) {
        userInterface().showNotice("TEF", mensagem, milissegundos);
        return;
    }
    showMessageOnLines(dm, mensagem, cliente, operador);
}

/// Prints on the POS printer that stands in for a fiscal printer; false when the printer could not be switched on,
/// which its own dialog has already reported.
bool printText(TDmACBr& dm, const QString& texto) {
    if (!dm.AtivarPosPrinter())
        return false;
    dm.AdicionarLinhaImpressao(texto);
    return true;
}

/// Keeps the checkout screen responsive while the payment software waits.
void pumpEvents() {
    // Other handlers of the application run inside this call, so checkout state read before it may
    // have changed afterwards.
    QCoreApplication::processEvents();
}

}  // namespace

void TDmACBr::ACBrTEFExibeMsg(TACBrTEFDOperacaoMensagem Operacao, const QString& Mensagem, int& AModalResult) {
    switch (Operacao) {
        case opmOK:
            // PayGoWeb gets a notice that closes after five seconds, and AModalResult keeps the
            // value it came with. The other managers wait for the operator to close the dialog and
            // receive the OK result.
            if (ACBrTEFD && ACBrTEFD->GPAtual == gpPayGoWeb) {
                PayGoWebExibeMensagem(Mensagem, tmOperador, 5000);
            } else {
                userInterface().showInformation(Mensagem);
                AModalResult = resultadoModalOk;
            }
            return;
        case opmYesNo:
            AModalResult = userInterface().askQuestion(Mensagem) ? resultadoModalSim : resultadoModalNao;
            return;
        case opmExibirMsgOperador: return MensagemTEF(Mensagem, "");
        // Blanking one line leaves the other as it is.
        case opmRemoverMsgOperador: return fiscalContext().SetMsgOperador(" ");
        case opmExibirMsgCliente: return MensagemTEF("", Mensagem);
        case opmRemoverMsgCliente: return fiscalContext().SetMsgCliente(" ");
        case opmDestaqueVia: {
            // The operator's line is borrowed for the countdown, so its text is kept here and put
            // back at the end.
            const QString anterior = fiscalContext().MsgOperador();
            const DateTime fim = now().addSeconds(3);
            // The end is a fixed moment and the clock is read again on each round, so slow event
            // handlers do not add their time to the three seconds. The pause of 200 ms spares the
            // processor while keeping the count and the screen alive.
            for (DateTime agora = now(); agora < fim; agora = now()) {
                fiscalContext().SetMsgOperador(Mensagem + " " + QString::number(secondsBetween(agora, fim)));
                pumpEvents();
                sleepFor(std::chrono::milliseconds(200));
            }
            fiscalContext().SetMsgOperador(anterior);
            return;
        }
    }
}

void TDmACBr::ACBrTEFAPIQuandoExibirMensagem(const QString& Mensagem, TACBrTEFAPITela Terminal,
                                             int MilissegundosExibicao) {
    // telaTodas turns both flags on, so the message is meant for the customer and the operator
    // alike.
    showMessage(*this, Mensagem, MilissegundosExibicao, Terminal == telaCliente || Terminal == telaTodas,
                Terminal == telaOperador || Terminal == telaTodas);
}

void TDmACBr::PayGoWebExibeMensagem(const QString& Mensagem, TACBrTEFPGWebAPITerminalMensagem Terminal,
                                    int MilissegundosExibicao) {
    showMessage(*this, Mensagem, MilissegundosExibicao, Terminal == tmCliente || Terminal == tmTodas,
                Terminal == tmOperador || Terminal == tmTodas);
}

void TDmACBr::ACBrTEFAguardaResp(const QString& Arquivo, int SegundosTimeOut, bool& Interromper) {
    TSistema& contexto = fiscalContext();
    // The flag is cleared as it is consumed; left set, it would interrupt the next wait as well.
    if (contexto.CanceladoPeloOperador) {
        contexto.CanceladoPeloOperador = false;
        Interromper = true;
        return;
    }
    // Without the component the manager is gpNenhum, so the branch below, which uses ACBrTEFD, is
    // entered only when it exists.
    const TACBrTEFDTipo gerenciador = ACBrTEFD ? ACBrTEFD->GPAtual : gpNenhum;
    if (gerenciador == gpCliSiTef || gerenciador == gpVeSPague || gerenciador == gpPayGoWeb) {
        // The code "23" comes with a wait on the pinpad, as the log line says. Input has to be
        // released for the operator to press ESC. Clearing TecladoBloqueado makes this run once
        // per lock, though the event may be raised many times during the wait.
        if (Arquivo == "23" && ACBrTEFD->TecladoBloqueado) {
            BloqueiaTecladoMouse(false);
            ACBrTEFD->TecladoBloqueado = false;
            contexto.SetEstadoPDV(estPdvAguardandoTEF);
            // Drops a cancellation left from before this wait, so that only a new one can
            // interrupt it.
            contexto.CanceladoPeloOperador = false;
            AdicionarLinhaLog("Aguardando Resposta do Pinpad.  Pressione <ESC> para Cancelar");
        }
        return;
    }
    // The seconds are widened before the multiplication, since an int overflows above 2147483
    // seconds. A time-out of 30 is stored as 30000 ms.
    const DateTime espera = DateTime::fromMilliseconds(qint64(SegundosTimeOut) * 1000);
    // The event repeats while the answer is awaited; comparing with the stored time logs the wait
    // once, until a different time-out arrives.
    if (espera != contexto.TempoDeEspera()) {
        AdicionarLinhaLog("Aguardando: " + Arquivo + " " + QString::number(SegundosTimeOut));
        contexto.SetTempoDeEspera(espera);
    }
}

namespace {

// Called over and over during one wait. The first call finds another checkout state, enters the
// waiting one and clears the flag; later calls look for a cancellation. One flagged while
// pumpEvents runs is seen on the following call. Without a cancellation the parameter keeps the
// value it came with.
void waitForOperation(bool& cancelar) {
    TSistema& contexto = fiscalContext();
    if (contexto.CanceladoPeloOperador) {
        contexto.CanceladoPeloOperador = false;
        cancelar = true;
    } else if (contexto.EstadoPDV() != estPdvAguardandoTEF) {
        contexto.SetEstadoPDV(estPdvAguardandoTEF);
        contexto.CanceladoPeloOperador = false;
    }
    // Runs in each case, since the operator's keys are not handled while the payment software
    // holds the thread.
    pumpEvents();
}

}  // namespace

void TDmACBr::ACBrTEFAPIQuandoEsperarOperacao(TACBrTEFAPIOperacaoAPI OperacaoAPI, bool& Cancelar) {
    AdicionarLinhaLog("QuandoEsperarOperacao: " + enumName(OperacaoAPI));
    waitForOperation(Cancelar);
}

void TDmACBr::PayGoWebAguardaPinPad(TACBrTEFPGWebAPIOperacaoPinPad OperacaoPinPad, bool& Cancelar) {
    AdicionarLinhaLog("PayGoWebAguardaPinPad: " + enumName(OperacaoPinPad));
    waitForOperation(Cancelar);
}

// The single result carries both the option and the way out: an index from the menu, -2 for the
// back button and -1 for cancelling. An empty list cannot be chosen from and counts as cancelled.
void TDmACBr::ACBrTEFAPIQuandoPerguntarMenu(const QString& Titulo, const QStringList& Opcoes, int& ItemSelecionado) {
    AdicionarLinhaLog("QuandoPerguntarMenu: " + Titulo + "\n" + Opcoes.join("\n"));
    if (Opcoes.isEmpty()) {
        ItemSelecionado = -1;
        return;
    }
    const MenuChoice escolha = showMenu(Titulo, Opcoes, ItemSelecionado, hasShortcuts(Opcoes), true);
    if (escolha.resultado == ModalResult::Ok)
        ItemSelecionado = escolha.item;
    else
        ItemSelecionado = escolha.resultado == ModalResult::Retry ? -2 : -1;
}

// Here cancelling has its own parameter, so ItemSelecionado keeps its incoming value when the menu
// is not confirmed. No back button is offered, as this interface has no way to report it.
void TDmACBr::PayGoWebExibeMenu(const QString& Titulo, const QStringList& Opcoes, int& ItemSelecionado,
                                bool& Cancelado) {
    AdicionarLinhaLog("PayGoWebExibeMenu: " + Titulo + "\n" + Opcoes.join("\n"));
    if (Opcoes.isEmpty()) {
        Cancelado = true;
        return;
    }
    const MenuChoice escolha = showMenu(Titulo, Opcoes, ItemSelecionado, hasShortcuts(Opcoes), false);
    Cancelado = escolha.resultado != ModalResult::Ok;
    if (!Cancelado)
        ItemSelecionado = escolha.item;
}

// Going back is reported in VoltarMenu. A plain cancel sets it to false and leaves ItemSelecionado
// as it came in.
void TDmACBr::ACBrTEFCliSiTefExibeMenu(const QString& Titulo, const QStringList& Opcoes, int& ItemSelecionado,
                                       bool& VoltarMenu) {
    const MenuChoice escolha = showMenu(Titulo, Opcoes, ItemSelecionado, false, true);
    VoltarMenu = escolha.resultado == ModalResult::Retry;
    if (escolha.resultado == ModalResult::Ok)
        ItemSelecionado = escolha.item;
}

void TDmACBr::ACBrTEFAPIQuandoPerguntarCampo(const TACBrTEFAPIDefinicaoCampo& DefinicaoCampo, QString& Resposta,
                                             bool& Validado, bool& Cancelado) {
    AdicionarLinhaLog("QuandoPerguntarCampo: " + DefinicaoCampo.TituloPergunta);
    const FieldAnswer resposta =
        showField(fieldFromDefinition(DefinicaoCampo.TituloPergunta, DefinicaoCampo, DefinicaoCampo.TipoDeEntrada));
    Cancelado = resposta.resultado != ModalResult::Ok;
    // Nothing here has checked the answer against the definition, so it is not reported as
    // validated. The text is handed over even after a cancel, and Cancelado has to be read first.
    Validado = false;
    Resposta = resposta.resposta;
}

void TDmACBr::PayGoWebObtemCampo(const TACBrTEFPGWebAPIDefinicaoCampo& DefinicaoCampo, QString& Resposta,
                                 bool& /*Validado*/, bool& Cancelado) {
    AdicionarLinhaLog("PayGoWebObtemCampo: " + DefinicaoCampo.Titulo);
    const Campo campo = fieldFromDefinition(DefinicaoCampo.Titulo, DefinicaoCampo, DefinicaoCampo.TipoDeEntrada);
    const FieldAnswer resposta = showField(campo);
    Cancelado = resposta.resultado != ModalResult::Ok;
    // The manager takes money as its cents.
    Resposta = campo.tipo == tcoCurrency ? QString(resposta.resposta).remove(u'.') : resposta.resposta;
}

// The incoming Resposta is offered as the initial value and is replaced when the operator
// confirms; going back or cancelling leaves it untouched. This interface sends an operation
// instead of a mask, so the kind of field comes from the switch.
void TDmACBr::ACBrTEFCliSiTefObtemCampo(const QString& Titulo, int TamanhoMinimo, int TamanhoMaximo, int /*TipoCampo*/,
                                        TACBrTEFDCliSiTefOperacaoCampo Operacao, QString& Resposta, bool& Digitado,
                                        bool& VoltarMenu) {
    Campo campo{.titulo = Titulo,
                .valorInicial = Resposta,
                .tamanhoMinimo = TamanhoMinimo,
                .tamanhoMaximo = TamanhoMaximo,
                .voltar = true};
    switch (Operacao) {
        case tcDouble: campo.tipo = tcoCurrency; break;
        case tcCMC7:
        case tcBarCode: campo.tipo = tcoNumeric; break;
        // The typed characters are hidden, and the field still accepts any text.
        case tcStringMask: campo.ocultar = true; break;
        case tcString: break;
    }
    const FieldAnswer resposta = showField(campo);
    Digitado = resposta.resultado == ModalResult::Ok;
    VoltarMenu = resposta.resultado == ModalResult::Retry;
    if (Digitado)
        Resposta = resposta.resposta;
}

// RetornoECF is 1 for success and 0 for failure. Operations with nothing to print count as
// successes, and an exception is turned into 0 so that it does not escape into the payment
// component.
void TDmACBr::ACBrTEFComandaECF(TACBrTEFDOperacaoECF Operacao, const TACBrTEFResp& /*Resp*/, int& RetornoECF) {
    try {
        AdicionarLinhaLog("ACBrTEFDComandaECF: " + enumName(Operacao));
        TSistema& contexto = fiscalContext();
        bool impresso = true;
        switch (Operacao) {
            case opeAbreGerencial: impresso = printText(*this, "</zera>"); break;
            case opeFechaGerencial:
            case opeFechaVinculado:
                // The paper is cut only if the feed was printed; the result covers both steps.
                impresso = printText(*this, "</pular_linhas>") && printText(*this, "</corte>");
                // The state moves on even if the printing failed, so the checkout does not stay in
                // the payment operation. Other states are left alone.
                if (contexto.EstadoPDV() == estPdvOperacaoTEF)
                    contexto.SetEstadoPDV(estPdvFinalizada);
                break;
            case opePulaLinhas: impresso = printText(*this, "</pular_linhas>") && printText(*this, "</corte>"); break;
            case opeSubTotalizaCupom:
                // Limited to an open sale, so a repeated subtotal, or one that arrives later, does
                // not bring the checkout back to payment.
                if (contexto.EstadoPDV() == estPdvVenda)
                    contexto.SetEstadoPDV(estPdvPagamento);
                break;
            case opeCancelaCupom:
            case opeFechaCupom:
            case opeImprimePagamentos: break;
        }
        RetornoECF = impresso ? 1 : 0;
    } catch (const std::exception&) {
        // The component reports the failure itself.
        RetornoECF = 0;
    }
}

void TDmACBr::ACBrTEFComandaECFAbreVinculado(const QString& COO, const QString& IndiceECF, double Valor,
                                             int& RetornoECF) {
    AdicionarLinhaLog("ACBrTEFDComandaECFAbreVinculado, COO:" + COO + " IndiceECF: " + IndiceECF +
                      " Valor: " + logAmount(Valor));
    // A receipt that was not printed is reported to the component as such.
    RetornoECF = printText(*this, "</zera>") && printText(*this, "</linha_dupla>") ? 1 : 0;
}

// Each call prints the lines of one copy as a single text; the copy's number serves the log alone.
// Feeding and cutting come with separate commands in ACBrTEFComandaECF.
void TDmACBr::ACBrTEFComandaECFImprimeVia(TACBrTEFDTipoRelatorio /*TipoRelatorio*/, int Via,
                                          const QStringList& ImagemComprovante, int& RetornoECF) {
    AdicionarLinhaLog("ACBrTEFDComandaECFImprimeVia: " + QString::number(Via));
    RetornoECF = printText(*this, ImagemComprovante.join('\n')) ? 1 : 0;
}

// There is no fiscal printer to register the payment on, so it is logged and accepted.
void TDmACBr::ACBrTEFComandaECFPagamento(const QString& IndiceECF, double Valor, int& RetornoECF) {
    AdicionarLinhaLog("ACBrTEFDComandaECFPagamento, IndiceECF: " + IndiceECF + " Valor: " + logAmount(Valor));
    RetornoECF = 1;
}

void TDmACBr::ACBrTEFDComandaECFSubtotaliza(double DescAcre, int& /*RetornoECF*/) {
    AdicionarLinhaLog("ACBrTEFDComandaECFSubtotaliza: DescAcre: " + logAmount(DescAcre));
    // The same step as opeSubTotalizaCupom in ACBrTEFComandaECF; whichever event arrives first
    // moves the sale to payment and the other then changes nothing.
    if (fiscalContext().EstadoPDV() == estPdvVenda)
        fiscalContext().SetEstadoPDV(estPdvPagamento);
}

void TDmACBr::ACBrTEFInfoECF(TACBrTEFDInfoECF Operacao, QString& RetornoECF) {
    switch (Operacao) {
        case ineSubTotal: {
            // Without a sale or its receipt the subtotal is zero. The mask drops decimals that are
            // not needed: 10.00 is sent as "10" and zero as "0".
            const double total = Venda && Venda->CupomFiscal ? Venda->CupomFiscal->VlrTotal : 0;
            RetornoECF = formatFloat("0.##", total);
            return;
        }
        case ineEstadoECF:
            // The checkout state stands in for that of a fiscal printer: "V" for an open sale and
            // "P" for payment. Finished, cancelled and waiting states all answer "L", since no
            // receipt is open in them; a state not listed answers "O". A new checkout state falls
            // there until it is given a letter.
            switch (fiscalContext().EstadoPDV()) {
                case estPdvVenda: RetornoECF = "V"; return;
                case estPdvPagamento: RetornoECF = "P"; return;
                case estPdvLivre:
                case estPdvCancelada:
                case estPdvFinalizada:
                case estPdvOperacaoTEF:
                case estPdvAguardandoTEF: RetornoECF = "L"; return;
                default: RetornoECF = "O"; return;
            }
        // The amount still to pay is reported as zero whatever the sale's total.
        case ineTotalAPagar: RetornoECF = "0"; return;
    }
}

void TDmACBr::ACBrTEFDGravarLog(TACBrTEFDTipo /*GP*/, const QString& ALogLine, bool& Tratado) {
    AdicionarLinhaLog(ALogLine);
    // The line is copied to the application's log but not claimed as handled, which leaves the
    // component's own logging to it. ACBrTEFAPIQuandoGravarLog follows the same rule.
    Tratado = false;
}

void TDmACBr::ACBrTEFAPIQuandoGravarLog(const QString& ALogLine, bool& Tratado) {
    AdicionarLinhaLog(ALogLine);
    Tratado = false;
}

}  // namespace novaprox
