/*
 * Configures and drives the two TEF components, dial (ACBrTEFD) and API (ACBrTEFAPI). Both are
 * created once with their events bound to this object; the terminal's POSSUI_TEF then decides
 * which one is configured and initialized, and most later operations check that choice again
 * through tefIntegration. Operations share the fiscal context, where they set the operator line,
 * the PDV state, the wait time and the cancel flag. API responses stay stored in the component
 * until cleared: before a new operation, and after pending ones are confirmed and printed.
 */
#include "fiscal/UDmACBr.h"

#include <QScopeGuard>

#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/financeiro/UClasseDocFinanc.h"
#include "business/parametros/UClasseParamTEF.h"
#include "business/parametros/UClasseParamTefApi.h"
#include "business/parametros/UClasseParamTerminal.h"
#include "business/vendas/UClasseCupomFiscal.h"
#include "business/vendas/UClasseVenda.h"
#include "core/Folders.h"
#include "core/TextRoutines.h"
#include "core/USistema.h"
#include "core/UserInterface.h"
#include "fiscal/FiscalContext.h"

namespace novaprox {

namespace {

// Lends a pointer that the fiscal context goes on owning. It is null while no terminal is set, so
// callers check it or first compare tefIntegration().
TClasseParamTerminal* terminal() {
    return fiscalContext().ParamTerm.get();
}

// Both CarregaCfgTEF methods stop after de-initializing when this is false, so TEF is set up in
// this one application alone.
bool isCashierApplication() {
    return fiscalContext().Aplicativo == RorIzazu;
}

// Without a terminal the answer is tiTEF_NI. A result of tiACBrTEF_DIAL or tiACBrTEF_API therefore
// also proves that terminal() is not null, which the loaders and ExibirMensagemPinPad count on
// when they dereference it.
TTipoIntegracaoTEF tefIntegration() {
    return terminal() ? terminal()->POSSUI_TEF : tiTEF_NI;
}

/// Clears the operator's cancel request and the wait time, as every TEF operation starts.
void resetWait() {
    fiscalContext().CanceladoPeloOperador = false;
    fiscalContext().SetTempoDeEspera(DateTime());
}

/// A step that the operator waits on: logged by its name, with the wait and the operator's cancel reset, and its
/// operator line shown until the step ends.
class TefStep {
public:
    TefStep(const char* nome, const QString& mensagem) {
        fiscalContext().SetMsgLog(QString("- ") + nome);
        resetWait();
        fiscalContext().SetMsgOperador(mensagem);
    }
    // Runs on every way out of the step, early returns and exceptions included. The line is
    // emptied; the text shown before the step is not brought back.
    ~TefStep() { fiscalContext().SetMsgOperador(""); }
    // A copy would have a destructor of its own and clear the operator line a second time, perhaps
    // while the step is still running.
    TefStep(const TefStep&) = delete;
    TefStep& operator=(const TefStep&) = delete;
};

// Translates the terminal's QR code mode for the dial component. Modes 3 and 4 give the same
// display, and 1 or a number not listed, such as 7, falls back to automatic.
TACBrTEFPGWebAPIExibicaoQRCode dialQrCodeDisplay(int modo) {
    switch (modo) {
        case 0: return qrNaoSuportado;
        case 2: return qrExibirNoPinPad;
        case 3:
        case 4: return qrExibirNoCheckOut;
        default: return qrAuto;
    }
}

// Reads the same mode numbers as dialQrCodeDisplay but answers in the API component's own enum, so
// a new mode needs a case in both. Modes 3 and 4 differ only later, in
// ACBrTEFAPIQuandoExibirQRCode.
TACBrTEFAPIExibicaoQRCode apiQrCodeDisplay(int modo) {
    switch (modo) {
        case 0: return qrapiNaoSuportado;
        case 2: return qrapiExibirPinPad;
        case 3:
        case 4: return qrapiExibirAplicacao;
        default: return qrapiAuto;
    }
}

}  // namespace

// Each component is built only while its pointer is null, so calling this again keeps the live
// objects with their settings and bindings. The CliSiTef and PayGo Web values set here are fixed
// defaults that the terminal's loader does not replace. Nothing is initialized yet; that waits for
// the terminal's parameters.
void TDmACBr::CriarComponentesTEF() {
    if (!ACBrTEFD) {
        ACBrTEFD = std::make_unique<TACBrTEFD>();
        TACBrTEFD::TCliSiTef& cliSiTef = ACBrTEFD->TEFCliSiTef;
        cliSiTef.ArqLog = GetPastaLog() + "CliSiTef.log";
        cliSiTef.EnderecoIP = "localhost";
        cliSiTef.CodigoLoja = "00000000";
        cliSiTef.NumeroTerminal = "SE000001";
        TACBrTEFD::TPayGoWeb& payGoWeb = ACBrTEFD->TEFPayGoWeb;
        payGoWeb.SuportaViasDiferenciadas = true;
        payGoWeb.UtilizaSaldoTotalVoucher = false;
        payGoWeb.ConfirmarTransacoesPendentes = true;
        payGoWeb.PerguntarCartaoDigitadoAposCancelarLeitura = false;
        LigaEventosTEFDial(*ACBrTEFD);
    }
    if (!ACBrTEFAPI) {
        ACBrTEFAPI = std::make_unique<TACBrTEFAPI>();
        LigaEventosTEFAPI(*ACBrTEFAPI);
    }
}

// The bindings hold a bare this, so the component must raise no event after this object is gone;
// the destructor de-initializes both components while the object is still whole. Placeholders pass
// the arguments on in their original order, and their number has to match the handler's
// parameters.
void TDmACBr::LigaEventosTEFDial(TACBrTEFD& tef) {
    using std::placeholders::_1, std::placeholders::_2, std::placeholders::_3, std::placeholders::_4;
    using std::placeholders::_5, std::placeholders::_6, std::placeholders::_7, std::placeholders::_8;
    tef.TEFCliSiTef.OnExibeMenu = std::bind(&TDmACBr::ACBrTEFCliSiTefExibeMenu, this, _1, _2, _3, _4);
    tef.TEFCliSiTef.OnObtemCampo = std::bind(&TDmACBr::ACBrTEFCliSiTefObtemCampo, this, _1, _2, _3, _4, _5, _6, _7, _8);
    tef.TEFPayGoWeb.OnExibeMenu = std::bind(&TDmACBr::PayGoWebExibeMenu, this, _1, _2, _3, _4);
    tef.TEFPayGoWeb.OnObtemCampo = std::bind(&TDmACBr::PayGoWebObtemCampo, this, _1, _2, _3, _4);
    tef.TEFPayGoWeb.OnExibeMensagem = std::bind(&TDmACBr::PayGoWebExibeMensagem, this, _1, _2, _3);
    tef.TEFPayGoWeb.OnAguardaPinPad = std::bind(&TDmACBr::PayGoWebAguardaPinPad, this, _1, _2);
    tef.OnExibeMsg = std::bind(&TDmACBr::ACBrTEFExibeMsg, this, _1, _2, _3);
    tef.OnComandaECF = std::bind(&TDmACBr::ACBrTEFComandaECF, this, _1, _2, _3);
    tef.OnComandaECFPagamento = std::bind(&TDmACBr::ACBrTEFComandaECFPagamento, this, _1, _2, _3);
    tef.OnComandaECFAbreVinculado = std::bind(&TDmACBr::ACBrTEFComandaECFAbreVinculado, this, _1, _2, _3, _4);
    tef.OnComandaECFImprimeVia = std::bind(&TDmACBr::ACBrTEFComandaECFImprimeVia, this, _1, _2, _3, _4);
    tef.OnComandaECFSubtotaliza = std::bind(&TDmACBr::ACBrTEFDComandaECFSubtotaliza, this, _1, _2);
    tef.OnAguardaResp = std::bind(&TDmACBr::ACBrTEFAguardaResp, this, _1, _2, _3);
    tef.OnGravarLog = std::bind(&TDmACBr::ACBrTEFDGravarLog, this, _1, _2, _3);
    tef.OnInfoECF = std::bind(&TDmACBr::ACBrTEFInfoECF, this, _1, _2);
    // These two events carry settled dial transactions to storage; the confirming one also marks
    // the sale's instalments.
    tef.OnDepoisConfirmarTransacoes = std::bind(&TDmACBr::ACBrTEFDepoisConfirmarTransacoes, this, _1);
    tef.OnDepoisCancelarTransacoes = std::bind(&TDmACBr::ACBrTEFDepoisCancelarTransacoes, this, _1);
    tef.TEFPayGoWeb.OnAvaliarTransacaoPendente =
        std::bind(&TDmACBr::PayGoWebAvaliarTransacaoPendente, this, _1, _2, _3);
}

void TDmACBr::LigaEventosTEFAPI(TACBrTEFAPI& tef) {
    using std::placeholders::_1, std::placeholders::_2, std::placeholders::_3, std::placeholders::_4;
    tef.QuandoEsperarOperacao = std::bind(&TDmACBr::ACBrTEFAPIQuandoEsperarOperacao, this, _1, _2);
    tef.QuandoExibirMensagem = std::bind(&TDmACBr::ACBrTEFAPIQuandoExibirMensagem, this, _1, _2, _3);
    tef.Log.OnGravarLog = std::bind(&TDmACBr::ACBrTEFAPIQuandoGravarLog, this, _1, _2);
    tef.QuandoPerguntarMenu = std::bind(&TDmACBr::ACBrTEFAPIQuandoPerguntarMenu, this, _1, _2, _3);
    tef.QuandoPerguntarCampo = std::bind(&TDmACBr::ACBrTEFAPIQuandoPerguntarCampo, this, _1, _2, _3, _4);
    tef.QuandoDetectarTransacaoPendente = std::bind(&TDmACBr::ACBrTEFAPIQuandoDetectarTransacaoPendente, this, _1, _2);
    // The event hands over a reference while the handler takes a pointer, so a lambda passes the
    // address. The handler should use it only during the call.
    tef.QuandoFinalizarOperacao = [this](const TACBrTEFResp& resposta) {
        ACBrTEFAPIQuandoFinalizarOperacao(&resposta);
    };
    tef.QuandoFinalizarTransacao = std::bind(&TDmACBr::ACBrTEFAPIQuandoFinalizarTransacao, this, _1, _2);
    tef.QuandoExibirQRCode = std::bind(&TDmACBr::ACBrTEFAPIQuandoExibirQRCode, this, _1);
}

// Applies the terminal's settings to the dial component and starts it. De-initializing comes
// before the checks, so a terminal that has moved to another integration, or has none, does not
// keep a dial manager running.
void TDmACBr::CarregaCfgTEF_Dial_ByTerm() {
    if (!ACBrTEFD)
        return;
    ACBrTEFD->DesInicializar(gpNenhum);
    if (tefIntegration() != tiACBrTEF_DIAL || !isCashierApplication())
        return;
    try {
        fiscalContext().SetMsgOperador("Carregando parâmetros do TEF.");
        // Bound by reference, without a copy; terminal() cannot be null here because the
        // integration check above has passed.
        const TClasseParamTEF& parametros = *terminal()->GetParamTEF_Dial();
        TACBrTEFD& tef = *ACBrTEFD;
        tef.GPAtual = parametros.GERENCIADOR_PADRAO;
        tef.SuportaSaque = parametros.HAB_SAQUE;
        tef.SuportaDesconto = parametros.HAB_DESCONTO;
        tef.ImprimirViaClienteReduzida = parametros.IMP_VIA_REDUZIDA;
        tef.ConfirmarAntesDosComprovantes = parametros.CONFIRMA_ANTES_COMP;
        tef.MultiplosCartoes = parametros.HAB_MULTIPLOS_CARTOES;
        tef.NumeroMaximoCartoes = parametros.NR_CARTOES;
        tef.TrocoMaximo = parametros.TROCO_MAXIMO;

        tef.Identificacao.NomeAplicacao = DadosSoftwareHouse.NomeAplicacao;
        tef.Identificacao.VersaoAplicacao = DadosSoftwareHouse.VersaoAplicacao;
        tef.Identificacao.RazaoSocial = fiscalCompany().NomeRazao;
        tef.Identificacao.SoftwareHouse = DadosSoftwareHouse.NomeSoftwareHouse;
        tef.Identificacao.RegistroCertificacao.clear();

        tef.TEFPayGoWeb.ExibicaoQRCode = dialQrCodeDisplay(parametros.MODO_QRCODE);
        tef.TEFPayGo.SuportaReajusteValor = parametros.HAB_REAJUSTE_VALOR;
        tef.TEFPayGo.SuportaNSUEstendido = true;
        tef.TEFPayGo.SuportaViasDiferenciadas = true;

        // The component neither posts the payment nor closes the coupon on its own; both steps
        // stay with the program.
        tef.AutoEfetuarPagamento = false;
        tef.AutoFinalizarCupom = false;
        tef.ArqLOG = GetPastaLog() + "ACBrTEF.LOG";
        // Comes last so that initialization sees the settings above. A failure in it is shown to
        // the operator by the handler below and not passed on, so CarregaCfg_ByTerm continues with
        // the next device.
        InicializarTEF_DIAL();
    } catch (const std::exception& error) {
        userInterface().showException("CarregaCfgTEF_Dial_ByTerm >>> Erro ao inicializar TEF!", error);
    }
}

// Follows the same order as the dial loader: shut down, check the integration and the application,
// copy the settings, initialize. At most one of the two loaders gets past its check, since
// POSSUI_TEF holds a single value.
void TDmACBr::CarregaCfgTEF_API_ByTerm() {
    if (!ACBrTEFAPI)
        return;
    DesInicializarTEF_API();
    if (tefIntegration() != tiACBrTEF_API || !isCashierApplication())
        return;
    try {
        fiscalContext().SetMsgOperador("Carregando parâmetros do TEF.");
        const TClasseParamTefApi& parametros = *terminal()->GetParamTEF_Api();
        TACBrTEFAPI& tef = *ACBrTEFAPI;
        tef.Modelo = parametros.GP;
        tef.Log.ArqLOG = GetPastaLog() + "ACBrTEFAPI.LOG";
        tef.TratamentoTransacaoPendente = parametros.TRANSACAOPENDENTE;
        tef.TratamentoTransacaoInicializacao = parametros.TRANSACAOPENDENTEINICIALIZACAO;
        tef.DadosAutomacao.AutoAtendimento = parametros.AUTOATENDIMENTO;
        tef.DadosAutomacao.ImprimeViaClienteReduzida = parametros.IMPRIMIRVIAREDUZIDA;
        tef.DadosAutomacao.SuportaDesconto = parametros.SUPORTADESCONTO;
        tef.DadosAutomacao.SuportaSaque = parametros.SUPORTASAQUE;
        // Decides who settles a payment later. When false, ACBrTEFAPIQuandoFinalizarOperacao may
        // ask the operator, and ConfirmarTransacoesPendentesTEF confirms what is still pending.
        tef.ConfirmarTransacaoAutomaticamente = parametros.CONFIRMARAUTOMATICAMENTE;

        tef.DadosAutomacao.NomeSoftwareHouse = DadosSoftwareHouse.NomeSoftwareHouse;
        tef.DadosAutomacao.CNPJSoftwareHouse = DadosSoftwareHouse.CNPJSoftwareHouse;
        tef.DadosAutomacao.NomeAplicacao = DadosSoftwareHouse.NomeAplicacao;
        tef.DadosAutomacao.VersaoAplicacao = DadosSoftwareHouse.VersaoAplicacao;
        tef.DadosEstabelecimento.RazaoSocial = fiscalCompany().NomeRazao;
        tef.DadosEstabelecimento.CNPJ = SomenteNumeros(fiscalCompany().CNPJ);

        tef.LimparRespostasQuandoNovoIdentificador = true;
        // The payment library keeps its own terminal settings.
        tef.DadosTerminal = {};

        tef.ExibicaoQRCode = apiQrCodeDisplay(parametros.QRCODE);
        InicializarTEF_API();
    } catch (const std::exception& error) {
        userInterface().showException("CarregaCfgTEF_API_ByTerm >>> Erro ao inicializar TEF!", error);
    }
}

// Starts only the terminal's default manager. Without a component or a terminal it does nothing
// and raises nothing.
void TDmACBr::InicializarTEF_DIAL() {
    if (!ACBrTEFD || !terminal())
        return;
    ACBrTEFD->Inicializar(terminal()->GetParamTEF_Dial()->GERENCIADOR_PADRAO);
}

void TDmACBr::DesInicializarTEF_DIAL() {
    fiscalContext().SetMsgLog("- DesInicializarTEF_DIAL");
    // De-initializing every manager leaves alone those that were not initialized.
    if (ACBrTEFD)
        ACBrTEFD->DesInicializar(gpNenhum);
}

// Restarts the API component and tries the PinPad with a communication test. The PDV shows a TEF
// operation for as long as this takes.
void TDmACBr::InicializarTEF_API() {
    fiscalContext().SetMsgLog("- InicializarTEF_API");
    fiscalContext().SetMsgOperador("Inicializando TEF...");
    fiscalContext().SetEstadoPDV(estPdvOperacaoTEF);
    // Set up before the first return, so a missing component or an exception from Inicializar also
    // leaves the PDV finished and the operator line empty. It sets a fixed state, not the one
    // found on entry.
    const auto restaura = qScopeGuard([] {
        fiscalContext().SetEstadoPDV(estPdvFinalizada);
        fiscalContext().SetMsgOperador("");
    });
    resetWait();
    if (!ACBrTEFAPI)
        return;
    TACBrTEFAPI& tef = *ACBrTEFAPI;
    if (tef.Inicializado())
        tef.DesInicializar();
    tef.Inicializar();
    fiscalContext().SetMsgOperador("Testando Comunicação com TEF (PinPad)...");
    tef.EfetuarAdministrativa(tefopTesteComunicacao);
    // A failed test is shown only if it brings a text for the operator. It is not raised, so the
    // component stays initialized.
    if (const TACBrTEFResp* resposta = tef.UltimaRespostaTEF();
        resposta && !resposta->Sucesso && !resposta->TextoEspecialOperador.isEmpty())
        userInterface().showError(resposta->TextoEspecialOperador);
    // Drops the test's own response, so that it is not among those ImprimirTodosComprovantesTEF
    // goes through after a real operation.
    tef.LimparRespostasTEF();
}

void TDmACBr::DesInicializarTEF_API() {
    fiscalContext().SetMsgLog("- DesInicializarTEF_API");
    if (ACBrTEFAPI && ACBrTEFAPI->Inicializado())
        ACBrTEFAPI->DesInicializar();
}

void TDmACBr::AdmTEF_API() {
    const TefStep etapa("AdmTEF_API", "Operação Administrativa TEF");
    if (!ACBrTEFAPI || !ACBrTEFAPI->Inicializado())
        return;
    // Clears the responses of earlier operations first; otherwise ImprimirTodosComprovantesTEF,
    // which runs when this one ends well, would print their receipts again.
    IniciarOperacaoTEF();
    AdicionarLinhaLog("- btAdministrativoClick");
    fiscalContext().SetEstadoPDV(estPdvOperacaoTEF);
    // Declared after etapa and so destroyed before it: the PDV state returns to finished first,
    // then the operator line is cleared.
    const auto finaliza = qScopeGuard([] { fiscalContext().SetEstadoPDV(estPdvFinalizada); });
    ACBrTEFAPI->EfetuarAdministrativa(tefopAdministrativo);
}

// Needs an initialized dial component; otherwise it returns before the PDV state is touched. The
// guard sets the state back to finished even when ADM throws.
void TDmACBr::AdmTEF_DIAL() {
    if (!ACBrTEFD || !ACBrTEFD->Inicializado())
        return;
    AdicionarLinhaLog("- btAdministrativoClick");
    fiscalContext().SetEstadoPDV(estPdvOperacaoTEF);
    const auto finaliza = qScopeGuard([] { fiscalContext().SetEstadoPDV(estPdvFinalizada); });
    ACBrTEFD->ADM();
}

// Marks the start of an operation. The log entry and the reset of wait and cancel happen for every
// integration, while stored responses are cleared only for an initialized API component.
void TDmACBr::IniciarOperacaoTEF() {
    const TefStep etapa("IniciarOperacaoTEF", "Iniciando operação TEF");
    if (tefIntegration() == tiACBrTEF_API && ACBrTEFAPI && ACBrTEFAPI->Inicializado())
        ACBrTEFAPI->LimparRespostasTEF();
}

// Settles what the sale left pending and prints its receipts. The order differs by integration:
// dial prints and then confirms, the API confirms and then prints.
void TDmACBr::ConfirmarTransacoesPendentesTEF() {
    const TefStep etapa("ConfirmarTransacoesPendentesTEF", "Confirmando transações pendente");
    if (tefIntegration() == tiACBrTEF_DIAL) {
        if (ACBrTEFD && ACBrTEFD->Inicializado() && !ACBrTEFD->RespostasPendentes.isEmpty()) {
            ACBrTEFD->ImprimirTransacoesPendentes();
            ACBrTEFD->ConfirmarTransacoesPendentes();
        }
    } else if (tefIntegration() == tiACBrTEF_API && ACBrTEFAPI && ACBrTEFAPI->Inicializado()) {
        // With automatic confirmation the component settles transactions itself, so only the
        // printing and clearing below remain.
        if (!ACBrTEFAPI->ConfirmarTransacaoAutomaticamente)
            ACBrTEFAPI->ConfirmarTransacoesPendentes();
        ImprimirTodosComprovantesTEF();
        // Must follow the printing, which reads these same stored responses; cleared earlier,
        // there would be no receipts left to print.
        ACBrTEFAPI->LimparRespostasTEF();
        resetWait();
    }
}

// Undoes pending transactions in whichever component the terminal uses. The API needs two calls,
// one for pending transactions and one for those kept in its working directory.
void TDmACBr::CancelarTransacoesPendentesTEF() {
    const TefStep etapa("CancelarTransacoesPendentesTEF", "Cancelando transações pendentes");
    if (tefIntegration() == tiACBrTEF_DIAL && ACBrTEFD) {
        ACBrTEFD->CancelarTransacoesPendentes();
    } else if (tefIntegration() == tiACBrTEF_API && ACBrTEFAPI) {
        ACBrTEFAPI->EstornarTransacoesPendentes();
        ACBrTEFAPI->CancelarOuEstornarTransacoesDiretorioTrabalho();
    }
}

// With dial, the text is sent only when the default manager is PayGo Web; for other managers the
// call does nothing. The API component receives it under any model.
void TDmACBr::ExibirMensagemPinPad(const QString& ATexto) {
    if (tefIntegration() == tiACBrTEF_DIAL) {
        if (ACBrTEFD && terminal()->GetParamTEF_Dial()->GERENCIADOR_PADRAO == gpPayGoWeb)
            ACBrTEFD->ExibirMensagemPinPad(ATexto);
    } else if (tefIntegration() == tiACBrTEF_API && ACBrTEFAPI) {
        ACBrTEFAPI->ExibirMensagemPinPad(ATexto);
    }
}

// An empty result covers the case of no TEF integration or component, so callers must be ready for
// no CPF at all.
QString TDmACBr::ObterCPFPinPad() {
    if (tefIntegration() == tiACBrTEF_DIAL && ACBrTEFD)
        return ACBrTEFD->CDP("CDP", "F");
    if (tefIntegration() == tiACBrTEF_API && ACBrTEFAPI)
        return ACBrTEFAPI->ObterDadoPinPad(dpCPF, 30000);
    return {};
}

// Finds the response that paid an instalment by the network, NSU and amount that
// AtualizaParcelasVenda copied onto it. The result points into the caller's list and is valid only
// while that list is alive and unchanged. It is null without a sale, for an index outside the
// instalments, or when nothing matches.
const TACBrTEFResp* TDmACBr::AcharTransacaoTEFPendente(const TACBrTEFRespostas& RespostasPendentes, int IndicePagto) {
    if (!Venda || !Venda->CupomFiscal || !Venda->CupomFiscal->Parcelas)
        return nullptr;
    const TDocumentos& parcelas = *Venda->CupomFiscal->Parcelas;
    if (IndicePagto < 0 || IndicePagto >= parcelas.Count())
        return nullptr;
    const TDocumento& parcela = parcelas.Items(IndicePagto);
    for (const TACBrTEFResp& resposta : RespostasPendentes) {
        // Amounts are compared as whole cents, so floating-point noise does not hide a match: 10.1
        // and 10.1000001 both give 1010, while 10.11 gives 1011 and is refused.
        if (resposta.Rede == parcela.Rede && resposta.NSU == parcela.NSU &&
            qRound64(resposta.ValorTotal * 100) == qRound64(parcela.ValorPago * 100))
            return &resposta;
    }
    return nullptr;
}

}  // namespace novaprox
