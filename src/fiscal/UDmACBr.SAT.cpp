/*
 * Configures the SAT device from the terminal's parameters, starts it, checks its operating status
 * and prints its receipts. CarregaCfgSAT_ByTerm is the full path: it creates the components, shuts
 * the device down, fills in identification, folders and receipt layout, and ends in
 * InicializarSAT. The chosen receipt object is kept in ACBrSAT->Extrato, which ImprimeExtratoSAT
 * later uses, so loading has to come before printing. During its work the SAT component calls back
 * here for the signature, the activation code, log lines and SEFAZ messages.
 */
#include "fiscal/UDmACBr.h"

#include <QFileInfo>
#include <QScopeGuard>

#include "business/acesso/UClasseUsuario.h"
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/parametros/UClassePARAM_NFCE.h"
#include "business/parametros/UClasseParamPDV.h"
#include "business/parametros/UClasseParamSAT.h"
#include "business/parametros/UClasseParamTerminal.h"
#include "business/parametros/UClasseParametros.h"
#include "core/Folders.h"
#include "core/Log.h"
#include "core/TextRoutines.h"
#include "core/USistema.h"
#include "core/UserInterface.h"
#include "fiscal/FiscalContext.h"
#include "fiscal/PageSettings.h"
#include "platform/fiscal/DeviceError.h"
#include "platform/fiscal/FiscalEnumNames.h"

namespace novaprox {
namespace {

// Used when the terminal's text is not a number, an empty text included.
constexpr double kDefaultInputDataVersion = 0.07;
/// The return code of an operating-status query that the device answered.
constexpr int kStatusQueried = 10000;

/// The version of the input data as the terminal stores it, with a point or a comma.
double inputDataVersion(const QString& texto) {
    // "0,08" becomes "0.08" and gives 0.08. A text with both separators fails: "1.234,5" becomes
    // "1.234.5", which is no number, so the default 0.07 is returned.
    bool ok = false;
    const double versao = QString(texto).trimmed().replace(',', '.').toDouble(&ok);
    return ok ? versao : kDefaultInputDataVersion;
}

QString decimalMask(int decimais) {
    // Two decimals give "#,###,##0.00" and zero gives "#,###,##0." with the point kept. A negative
    // count is raised to zero, since it cannot be the length of a string.
    return "#,###,##0." + QString(std::max(decimais, 0), '0');
}

/// The cash desk, environment, issuer and text encoding that the SAT declares in each receipt.
void setSatIdentification(TACBrSAT::TConfig& config, TClasseParamTerminal& term, const TClasseParamSAT& parametrosSAT,
                          const TEmpresa* empresa, const TDadosSoftwareHouse& softwareHouse) {
    // The number goes to CNPJParaSAT as it is stored, while the issuer fields below are passed
    // through SomenteNumeros first.
    const QString cnpjEmpresa = empresa ? empresa->CNPJ : QString();
    config.ide_numeroCaixa = term.ID_TERMINAL;
    config.ide_tpAmb = term.GetParamPDV()->TIPO_AMBIENTE;
    config.ide_CNPJ = softwareHouse.CNPJParaSAT(cnpjEmpresa);
    config.emit_CNPJ = SomenteNumeros(cnpjEmpresa);
    config.emit_IE = empresa ? SomenteNumeros(empresa->IE) : QString();
    config.emit_IM = empresa ? SomenteNumeros(empresa->IM) : QString();
    // CRT_Simples alone selects the Simples Nacional regime; other codes, and a missing company,
    // are declared as the normal regime.
    config.emit_cRegTrib = empresa && empresa->crt == CRT_Simples ? RTSimplesNacional : RTRegimeNormal;
    config.emit_cRegTribISSQN = RTISSNenhum;
    config.emit_indRatISSQN = false;
    // The system's ANSI code page.
    config.PaginaDeCodigo = 1252;
    // Must agree with the code page above: the texts are declared as 1252, so turning UTF-8 on
    // here alone would contradict it.
    config.EhUTF8 = false;
    config.infCFe_versaoDadosEnt = inputDataVersion(parametrosSAT.VERSAO_DADOS_ENT);
}

/// Sales, cancellations and submissions are all kept, each in its folder, by CNPJ, model and date.
void setSatFiles(TACBrSAT::TConfigArquivos& arquivos) {
    arquivos.SalvarCFe = arquivos.SalvarCFeCanc = arquivos.SalvarEnvio = true;
    arquivos.SepararPorCNPJ = arquivos.SepararPorModelo = true;
    arquivos.SepararPorDia = arquivos.SepararPorMes = arquivos.SepararPorAno = true;
    arquivos.PastaCFeVenda = GetPastaCFeVenda();
    arquivos.PastaCFeCancelamento = GetPastaCFeCanc();
    arquivos.PastaEnvio = GetPastaCFeEnvio();
}

/// The roll and printer of the receipt printed through the report engine.
void setFortesReceiptPage(TACBrSATExtratoFortes& fortes, const TClasseParamPosPrinter& impressao) {
    applyPageSettings(fortes, impressao);
    fortes.Filtro = false;
}

/// What either receipt prints: the decimals of the NFC-e section (or its defaults), the terminal's choices, the
/// software house, the user and the logo, monochrome on the POS printer when there is one.
void setSatReceiptOptions(TACBrSATExtrato& extrato, const TClasseParamPosPrinter& impressao, const TEmpresa* empresa,
                          const TDadosSoftwareHouse& softwareHouse, bool escPos) {
    // The NFC-e section is reached through two links that may both be null. When either is, the
    // default-constructed section below supplies the decimals.
    const TClassePARAM_NFCE* nfce = empresa && empresa->Parametros ? empresa->Parametros->paramNFCe.get() : nullptr;
    const TClassePARAM_NFCE padrao;
    // With decimaisQtdade at 3 the quantity mask is "#,###,##0.000".
    extrato.CasasDecimais.MaskqCom = decimalMask((nfce ? *nfce : padrao).decimaisQtdade);
    extrato.CasasDecimais.MaskvUnCom = decimalMask((nfce ? *nfce : padrao).decimaisValor);
    extrato.CasasDecimais.vUnCom = 7;
    extrato.ImprimeLogoLateral = impressao.IMPRIMELOGOLATERAL;
    extrato.ImprimeQRCodeLateral = impressao.IMPRIMEQRCODELATERAL;
    extrato.ImprimeEmUmaLinha = impressao.IMPRIMEEMUMALINHA;
    extrato.ImprimeDescAcrescItem = impressao.IMPRIMEDESCACRESCITEM;
    extrato.SoftwareHouse = softwareHouse.LinhaSistemaSAT;
    extrato.Site = softwareHouse.LinhaSiteSAT;
    extrato.Usuario = empresa && empresa->UsuarioLogado ? empresa->UsuarioLogado->Login : QString();
    // Cleared first so that a logo from an earlier configuration does not survive when neither
    // image file exists. The monochrome test comes second on purpose: it overwrites the colour
    // image on the POS printer, and the colour one remains if no monochrome file is found.
    extrato.PictureLogo.clear();
    if (empresa && QFileInfo::exists(empresa->pathImgLogo))
        extrato.PictureLogo = empresa->pathImgLogo;
    if (escPos && empresa && QFileInfo::exists(empresa->pathImgLogoMono))
        extrato.PictureLogo = empresa->pathImgLogoMono;
}

}  // namespace

// Can be called repeatedly: each component is created if it is still absent, and existing ones
// keep their settings. Both the loading and the start call it, so either may come first.
void TDmACBr::CriarComponentesSAT() {
    if (!ACBrSAT) {
        ACBrSAT = std::make_unique<TACBrSAT>();
        // The handlers capture this object, so the component must not raise events after the
        // object is gone. They are attached at creation and survive later reconfigurations.
        ACBrSAT->Log.OnGravarLog = [this](const QString& linha, bool& tratado) { ACBrSATGravarLog(linha, tratado); };
        ACBrSAT->OnGetsignAC = [this](QString& valor) { ACBrSATGetsignAC(valor); };
        ACBrSAT->OnGetcodigoDeAtivacao = [this](QString& valor) { ACBrSATGetcodigoDeAtivacao(valor); };
        ACBrSAT->OnMensagemSEFAZ = [this](int codigo, const QString& mensagem) {
            ACBrSATMensagemSEFAZ(codigo, mensagem);
        };
    }
    if (!ACBrSATWS)
        ACBrSATWS = std::make_unique<TACBrSATWS>();
    if (!ACBrSATExtratoESCPOS)
        ACBrSATExtratoESCPOS = std::make_unique<TACBrSATExtratoESCPOS>();
    if (!ACBrSATExtratoFortes)
        ACBrSATExtratoFortes = std::make_unique<TACBrSATExtratoFortes>();
}

// Needs ACBrSAT to exist, so it is called after CriarComponentesSAT.
void TDmACBr::ConfigurarSSLSAT() {
    const TEmpresa* empresa = &fiscalCompany();
    TACBrSAT::TSSL& ssl = ACBrSAT->SSL;
    if (empresa) {
        // The stored numbers are cast as they are, so they have to match the values of the two
        // enums; reordering an enum would change the meaning of saved companies.
        ssl.SSLType = static_cast<TlsVersion>(empresa->CERT_SSLTYPE);
        ssl.SSLXmlSignLib = static_cast<XmlSignLibrary>(empresa->CERT_XMLSIGNLIB);
    }
    ssl.ArquivoSchema.clear();
    ssl.NumeroTentativasValidarSessao = 1;
    ssl.ValidarNumeroSessaoResposta = false;
}

void TDmACBr::CarregaCfgSAT_ByTerm() {
    CriarComponentesSAT();
    // Comes before the terminal test, so a terminal that no longer issues by SAT is left with the
    // device shut down. It also lets the library name and model set below apply to a fresh start.
    ACBrSAT->DesInicializar();
    TClasseParamTerminal* term = fiscalContext().ParamTerm.get();
    TSistema& sistema = fiscalContext();
    if (!term || term->TIPO_EMISSOR != tepdvSAT || sistema.Aplicativo != RorIzazu)
        return;
    // The text stays on the operator line until InicializarSAT replaces it and then clears it.
    sistema.SetMsgOperador("Carregando parâmetros do SAT.");
    ConfigurarSSLSAT();

    const TClasseParamSAT& parametrosSAT = *term->GetParamSAT();
    ACBrSAT->Modelo = parametrosSAT.SAT_MODELO;
    ACBrSAT->Log.ArqLOG = GetPastaLog() + "ACBrSAT.LOG";
    ACBrSAT->NomeDLL = parametrosSAT.NOME_DLL;

    const TEmpresa* empresa = &fiscalCompany();
    setSatIdentification(ACBrSAT->Config, *term, parametrosSAT, empresa, DadosSoftwareHouse);
    setSatFiles(ACBrSAT->ConfigArquivos);

    const TClasseParamPosPrinter& impressao = *term->GetParamPosPrinter();
    // Stays null for a printing type other than the two below. ACBrSAT->Extrato is then emptied
    // too, and ImprimeExtratoSAT refuses with an error instead of using the layout of a previous
    // configuration.
    TACBrSATExtrato* extrato = nullptr;
    if (impressao.TIPO_COMP_IMP == tciESCPOS) {
        // The printer is configured before the receipt object is linked to it.
        CfgPosPrinter();
        ACBrSATExtratoESCPOS->PosPrinter = ACBrPosPrinter.get();
        ACBrSATExtratoESCPOS->ImprimeQRCode = true;
        ACBrSATExtratoESCPOS->ImprimeChaveEmUmaLinha = impressao.IMPRIMECHAVEEMUMALINHA;
        extrato = ACBrSATExtratoESCPOS.get();
    } else if (impressao.TIPO_COMP_IMP == tciFortesCupom) {
        setFortesReceiptPage(*ACBrSATExtratoFortes, impressao);
        extrato = ACBrSATExtratoFortes.get();
    }
    ACBrSAT->Extrato = extrato;
    if (extrato) {
        // The link runs both ways: the SAT component knows its receipt and the receipt reads from
        // the SAT component. Both are held by this class, and the pointers do not own.
        extrato->SAT = ACBrSAT.get();
        setSatReceiptOptions(*extrato, impressao, empresa, DadosSoftwareHouse, extrato == ACBrSATExtratoESCPOS.get());
    }

    InicializarSAT();
}

// Either condition is enough to go on here, a SAT terminal or the RorIzazu application, whereas
// CarregaCfgSAT_ByTerm asks for both. A device already started skips the start and just has its
// status queried.
void TDmACBr::InicializarSAT() {
    TClasseParamTerminal* term = fiscalContext().ParamTerm.get();
    TSistema& sistema = fiscalContext();
    if (!(term && term->TIPO_EMISSOR == tepdvSAT) && sistema.Aplicativo != RorIzazu)
        return;
    CriarComponentesSAT();
    // Clears the operator line on each way out from here, exceptions included.
    const auto limpar = qScopeGuard([&sistema] { sistema.SetMsgOperador(""); });
    sistema.SetMsgOperador("Inicializando SAT...");
    QString motivo;
    if (!ACBrSAT->Inicializado()) {
        try {
            ACBrSAT->Inicializar();
        } catch (const std::exception& error) {
            // Told in the dialog below; the devices that follow are still configured.
            motivo = messageOf(error);
            logException("TDmACBr.InicializarSAT >>> " + motivo, stackTraceOf(error));
        }
    }
    // The component is asked again rather than inferring success from the absence of an exception.
    // A start that fails quietly is therefore reported as well, with an empty reason.
    if (ACBrSAT->Inicializado()) {
        sistema.SetMsgOperador("Consultando situação operacional do equipamento SAT...");
        // Stays empty when all is well, and that emptiness suppresses the dialog. Code 10000 with
        // an unblocked device leaves it empty; 10000 with another state gives the answer plus the
        // state's name; another code gives the answer alone.
        QString detalhe;
        try {
            ACBrSAT->ConsultarStatusOperacional();
            const TACBrSAT::TResposta& resposta = ACBrSAT->Resposta;
            const QString retorno = "Código de Retorno: " + QString::number(resposta.codigoDeRetorno) + "\r\n" +
                                    resposta.mensagemRetorno + "\r\n" + resposta.mensagemSEFAZ;
            // A refused query tells nothing of the state, so the device cannot pass for an unblocked one.
            if (resposta.codigoDeRetorno != kStatusQueried)
                detalhe = retorno;
            else if (ACBrSAT->Status.ESTADO_OPERACAO != opDESBLOQUEADO)
                detalhe = retorno + "\r\n" + "Status: " + enumName(ACBrSAT->Status.ESTADO_OPERACAO);
        } catch (const std::exception& error) {
            // Told in the dialog; the devices that follow are still configured.
            detalhe = messageOf(error);
            logException("TDmACBr.InicializarSAT >>> " + detalhe, stackTraceOf(error));
        }
        if (!detalhe.isEmpty())
            userInterface().showError("SAT fora de conformidade para efetuar transações.", detalhe);
    } else {
        userInterface().showError("SAT não inicializado - valide suas configurações!", motivo);
    }
}

// A cancellation has one layout, so the terminal's print mode is not consulted for it. For a sale
// the mode chooses between summary and detailed, detailed being the choice when no terminal is
// loaded; a mode that is neither prints nothing.
void TDmACBr::ImprimeExtratoSAT(bool canc) {
    if (!ACBrSAT || !ACBrSAT->Extrato)
        throw DeviceError("Nenhum extrato do SAT configurado para este terminal.");
    TACBrSATExtrato& extrato = *ACBrSAT->Extrato;
    if (canc) {
        extrato.ImprimirExtratoCancelamento();
        return;
    }
    TClasseParamTerminal* term = fiscalContext().ParamTerm.get();
    const TModoImp modo = term ? term->GetParamPosPrinter()->MODO_IMP : miDetalhado;
    if (modo == miResumido)
        extrato.ImprimirExtratoResumido();
    else if (modo == miDetalhado)
        extrato.ImprimirExtrato();
}

// Lines are copied to the application's logs in debug mode alone. Tratado is set to false in both
// cases, so the line is not claimed as handled here and the component's own log, set in
// CarregaCfgSAT_ByTerm, is left to it.
void TDmACBr::ACBrSATGravarLog(const QString& ALogLine, bool& Tratado) {
    if (fiscalContext().inDebug()) {
        GravaLogArquivo(GetPastaLog() + "LOG_SAT.TXT", ALogLine);
        AdicionarLinhaLog(ALogLine);
    }
    Tratado = false;
}

void TDmACBr::ACBrSATGetsignAC(QString& Chave) {
    const TEmpresa* empresa = &fiscalCompany();
    Chave = empresa ? empresa->COD_VINCULACAO_SAT : QString();
}

// Read from the terminal at each request, not copied at configuration time, so a changed code is
// used at the next request. Without a terminal the answer is an empty text.
void TDmACBr::ACBrSATGetcodigoDeAtivacao(QString& Chave) {
    TClasseParamTerminal* term = fiscalContext().ParamTerm.get();
    Chave = term ? term->GetParamSAT()->COD_ATIVACAO : QString();
}

void TDmACBr::ACBrSATMensagemSEFAZ(int Code, const QString& Message) {
    userInterface().showAlert(QString::number(Code) + " - " + Message);
}

}  // namespace novaprox
