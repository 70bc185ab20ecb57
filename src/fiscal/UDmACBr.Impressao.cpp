/*
 * Chooses and fills in the printout that the NF-e component uses, depending on the print model and
 * on whether the document was issued or received. SetCfgDFe picks the model and save folder and
 * hands over to SetConfigImpressao, which detaches the current printout and then calls
 * ConfigDANFeA4 for the report templates or ConfigDANCFe for the NFC-e forms. These two attach
 * their printout to the component as a plain pointer, while TDmACBr owns the objects and reuses
 * them. Values from an earlier document therefore remain unless they are overwritten.
 */
#include "fiscal/UDmACBr.h"

#include <QFileInfo>

#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/parametros/UClassePARAM_NFCE.h"
#include "business/parametros/UClasseParamNFe.h"
#include "business/parametros/UClasseParamTerminal.h"
#include "business/parametros/UClasseParametros.h"
#include "core/DeploymentSettings.h"
#include "core/Folders.h"
#include "core/SystemRoutines.h"
#include "core/USistema.h"
#include "fiscal/FiscalContext.h"
#include "fiscal/PageSettings.h"
#include "platform/os/Files.h"

namespace novaprox {

namespace {

/// The POS-printer parameters of the terminal; null without terminal parameters.
TClasseParamPosPrinter* posPrinterParameters() {
    // The pointer belongs to the terminal parameters, so callers must not delete it, and they have
    // to deal with null.
    const auto& terminal = fiscalContext().ParamTerm;
    return terminal ? terminal->GetParamPosPrinter() : nullptr;
}

// Turns a missing component into an exception with a readable message, so callers can work with a
// reference and need no null check.
TACBrNFe& nfeComponent(const std::unique_ptr<TACBrNFe>& nfe) {
    if (!nfe)
        throw Exception("Componente ACBrNFe não inicializado!");
    return *nfe;
}

// ConfigDANFeA4 cannot go on without these parameters, so a company lacking them gets an exception
// and no printout with default values.
TClasseParamNFe& nfeParameters() {
    const auto& nfe = fiscalParameters().paramNFe;
    if (!nfe)
        throw Exception("Parâmetros de NF-e não configurados para esta empresa!");
    return *nfe;
}

/// "#,###,##0." followed by one "0" for each decimal.
QString decimalMask(int casas) {
    // Two decimals give "#,###,##0.00". A negative count is raised to 0, because a string cannot
    // be built with a negative length.
    return "#,###,##0." + QString(qMax(casas, 0), u'0');
}

// Only the two masks follow the parameters; vUnCom is the same for every printout.
TCasasDecimais decimalPlaces(int quantidade, int valor) {
    return TCasasDecimais{.MaskqCom = decimalMask(quantidade), .MaskvUnCom = decimalMask(valor), .vUnCom = 7};
}

/// The NFC-e printouts take their decimals from the NFC-e section, or from its defaults when the company has none.
TCasasDecimais nfceDecimalPlaces() {
    const auto& nfce = fiscalParameters().paramNFCe;
    // A fresh section supplies the defaults, so they are defined only in the class and not
    // repeated here.
    const TClassePARAM_NFCE padrao;
    return decimalPlaces(nfce ? nfce->decimaisQtdade : padrao.decimaisQtdade,
                         nfce ? nfce->decimaisValor : padrao.decimaisValor);
}

QString companyEmail(const TEmpresa& empresa) {
    return (empresa.emailFaturamento.isEmpty() ? empresa.Email : empresa.emailFaturamento).toLower();
}

// Shared by the POS-printer, roll and A4 forms of the NFC-e, so that all three describe a payment
// in the same way.
const QSet<TDescricaoPagamento> kPaymentDescriptions{dpTipo, dpBandeira, dpAutorizacao};

/// The template of a DANFE layout; the layouts of the tax reform cannot do without theirs.
QString danfeTemplate(const QString& arquivo, bool obrigatorio) {
    const QString caminho = GetArquivoRelatorio("NFe", arquivo);
    // Only a compulsory template is checked. For an optional one the path is returned even if no
    // file is there, so its absence does not show at this point.
    if (obrigatorio && !QFileInfo(caminho).isFile())
        throw Exception(QString("Relatorio DANFE RTC obrigatorio nao encontrado: %1").arg(caminho));
    return caminho;
}

/// The invoice's access key: its id, trimmed and without the leading "NFe".
QString accessKey(const TNotaFiscal& nota) {
    QString chave = nota.Id.trimmed();
    // Only a leading "NFe" is cut: "NFe3524" gives "3524", and an id without the prefix comes back
    // whole. An empty id gives an empty key, which linkFullReformQuery skips.
    if (chave.startsWith("NFe"))
        chave.remove(0, 3);
    return chave;
}

/// The issuer's site, user, e-mail and logo on an A4 DANFE; a received document shows none of them.
void setA4DanfeIssuer(TACBrNFeDANFEFR& danfe, const TEmpresa& empresa, TOrigemDocumento origem) {
    // The fields must be cleared explicitly because the printout object is reused; otherwise the
    // company's own data from an issued invoice would appear on a supplier's document.
    if (origem == odEntrada) {
        danfe.Site.clear();
        danfe.Usuario.clear();
        danfe.Email.clear();
        danfe.Logo.clear();
    } else {
        danfe.Site = empresa.site.toLower();
        danfe.Usuario = loggedInUserLogin();
        danfe.Email = companyEmail(empresa);
        if (fileExists(empresa.pathImgLogo))
            danfe.Logo = empresa.pathImgLogo;
    }
}

/// The layout and template of the A4 DANFE that the NF-e parameters ask for; any other kind keeps the last ones.
void setA4DanfeLayout(TACBrNFeDANFEFR& danfe, TTipoImpressaoPagina tipoImpress, bool reforma) {
    // Layout, type and template have to change together, since each describes the same page form
    // to a different part of the printout.
    switch (tipoImpress) {
        case tipRetrato:
            danfe.Layout = tdRetrato;
            danfe.TipoDANFE = tiRetrato;
            // The flag selects the file and also makes it compulsory: with the reform on, a
            // missing "DANFeRetrato_RTC.fr3" throws, while the ordinary template is not checked.
            danfe.FastFile = danfeTemplate(reforma ? "DANFeRetrato_RTC.fr3" : "DANFeRetrato.fr3", reforma);
            break;
        case tipPaisagem:
            danfe.Layout = tdPaisagem;
            danfe.TipoDANFE = tiPaisagem;
            danfe.FastFile = danfeTemplate(reforma ? "DANFePaisagem_RTC.fr3" : "DANFePaisagem.fr3", reforma);
            break;
        case TipSimplificado:
            danfe.Layout = tdSimplificado;
            danfe.TipoDANFE = tiSimplificado;
            // The label has a single template for both cases, so the reform flag plays no part
            // here.
            danfe.FastFile = danfeTemplate("DANFE SIMPLIFICADO - ETIQUETA.fr3", false);
            break;
        default: break;
    }
}

/// Under the tax reform the QR code of each loaded NF-e with an access key opens its full query on the portal.
void linkFullReformQuery(TACBrNFe& nfe) {
    // Changes the invoices in place and so affects only those already loaded; with an empty list
    // it does nothing.
    for (TNotaFiscal& nota : nfe.NotasFiscais) {
        const QString chave = accessKey(nota);
        // The component may also hold NFC-e, whose QR code has to stay as it is, and an address
        // without a key would lead nowhere.
        if (nota.Modelo != 55 || chave.isEmpty())
            continue;
        nota.QRCode = "https://" + deployment::HostPortalNFe.required() +
                      "/portal/consultaRecaptcha.aspx?tipoConsulta=completa&chNFe=" + chave;
    }
}

/// The fixed settings of the NFC-e receipt on the POS printer, and those the terminal's parameters choose.
void setEscPosDanfeOptions(TACBrNFeDANFeESCPOS& danfe, const TClasseParamPosPrinter& posPrinter) {
    // Refreshed on each call, unlike the roll and A4 forms, which get their decimals only when
    // they are created.
    danfe.CasasDecimais = nfceDecimalPlaces();
    danfe.ImprimeDescAcrescItem = posPrinter.IMPRIMEDESCACRESCITEM;
    danfe.ImprimeLogoLateral = posPrinter.IMPRIMELOGOLATERAL;
    danfe.ImprimeQRCodeLateral = posPrinter.IMPRIMEQRCODELATERAL;
    danfe.ViaConsumidor = true;
    // Items are listed only in the detailed mode; any other mode prints the receipt without them.
    danfe.ImprimeItens = posPrinter.MODO_IMP == miDetalhado;
    danfe.ImprimeNomeFantasia = true;
    danfe.FormatarNumeroDocumento = true;
    danfe.FormularioContinuo = true;
    danfe.ImprimeInfContr = true;
    danfe.ImprimeTotalLiquido = true;
    danfe.ImprimeCodigoEan = false;
    danfe.ImprimeTributos = trbNormal;
    danfe.ExibeTotalTributosItem = true;
    danfe.ExibeInforAdicProduto = infSeparadamente;
    danfe.ImprimeEmUmaLinha = posPrinter.IMPRIMEEMUMALINHA;
    danfe.QuebraLinhaEmDetalhamentos = true;
    danfe.PermiteAlterarEscala = true;
    danfe.ExpandeLogoMarca = false;
    danfe.MostraStatus = true;
    danfe.NumCopias = 1;
    danfe.DescricaoPagamentos = kPaymentDescriptions;
    danfe.SuportaCondensado = true;
    danfe.TipoDANFE = posPrinter.TIPO_DANFE;
}

/// The page and printer of the roll or A4 NFC-e printout, from the terminal's parameters.
void setFortesDanfceOptions(TACBrNFeDANFCeFortes& danfe, const TClasseParamPosPrinter& posPrinter, bool bobina) {
    applyPageSettings(danfe, posPrinter);
    danfe.ImprimeDescAcrescItem = posPrinter.IMPRIMEDESCACRESCITEM;
    danfe.ImprimeLogoLateral = posPrinter.IMPRIMELOGOLATERAL;
    danfe.ImprimeQRCodeLateral = posPrinter.IMPRIMEQRCODELATERAL;
    // Only the roll form receives these two values. The A4 form is a separate object, so they
    // cannot carry over to it.
    if (bobina) {
        danfe.FormularioContinuo = true;
        danfe.MostraStatus = false;
    }
    danfe.ImprimeTotalLiquido = true;
    danfe.TipoDANFE = posPrinter.TIPO_DANFE;
    danfe.DescricaoPagamentos = kPaymentDescriptions;
}

/// The issuer's logo, site, user and e-mail and the system's line on an NFC-e printout; the POS printer takes the
/// monochrome logo when there is one.
void setDanfceIssuer(TACBrNFeDANFEClass& danfe, const TClasseParamPosPrinter& posPrinter, bool escPos,
                     const QString& sistema) {
    const TEmpresa& empresa = fiscalCompany();
    if (fileExists(empresa.pathImgLogo))
        danfe.Logo = empresa.pathImgLogo;
    // Checked after the colour logo so that the monochrome one replaces it. If only one of the
    // files exists, that one is used.
    if (escPos && fileExists(empresa.pathImgLogoMono))
        danfe.Logo = empresa.pathImgLogoMono;
    // Sets the type from the terminal's parameters, so a caller that wants another type must
    // assign it after ConfigDANCFe, as SetConfigImpressao does.
    danfe.TipoDANFE = posPrinter.TIPO_DANFE;
    danfe.Sistema = sistema;
    danfe.Site = empresa.site.toLower();
    danfe.Usuario = loggedInUserLogin();
    danfe.Email = companyEmail(empresa);
}

}  // namespace

// Needs an existing ACBrNFe and throws without one. It empties the invoice list first, so call it
// before loading the documents; for the same reason the QR code step of ConfigDANFeA4 finds
// nothing to change on this path.
void TDmACBr::SetCfgDFe(TOrigemDocumento AOrigemDocumento, int AModelo) {
    TACBrNFe& nfe = nfeComponent(ACBrNFe);
    nfe.NotasFiscais.clear();
    if (AOrigemDocumento == odSaida) {
        if (AModelo == 55) {
            // tipRetrato only leads to ConfigDANFeA4; whether the page is portrait, landscape or
            // simplified is decided there by the NF-e parameters.
            SetConfigImpressao(tipRetrato, AOrigemDocumento);
            nfe.Arquivos.PathSalvar = GetPastaNFe();
        } else if (AModelo == 65) {
            const TClasseParamPosPrinter* posPrinter = posPrinterParameters();
            // Without printer parameters the layout falls back to TipNI, but ConfigDANCFe needs
            // those parameters too, so the call then ends in its exception.
            TTipoImpressaoPagina layout = posPrinter ? posPrinter->TipoImpressDfe() : TipNI;
            // Issued NFC-e are saved and mailed as the roll printout, never on the POS printer.
            if (layout == TipCupomFiscalEscPos)
                layout = TipCupomFiscalFortes;
            SetConfigImpressao(layout, AOrigemDocumento);
            nfe.Arquivos.PathSalvar = GetPastaNFCe();
        }
        // For an issued document of any other model, the printout and the save folder stay as they
        // were.
        return;
    }
    // A received document gets a printout only for model 55, but the save folder below is set
    // whatever the model.
    if (AModelo == 55)
        SetConfigImpressao(tipRetrato, AOrigemDocumento);
    nfe.Arquivos.PathSalvar = GetPastaRecebimentoDFe();
}

// The printout is detached first, so if a later step throws before attaching a new one, the
// component is left with none and not with that of the previous document.
void TDmACBr::SetConfigImpressao(TTipoImpressaoPagina AModeloImpressao, TOrigemDocumento AOrigemDocumento) {
    if (ACBrNFe)
        ACBrNFe->DANFE = nullptr;
    switch (AModeloImpressao) {
        // These two are the only cases that leave the switch by break and so reach ConfigDANFeA4
        // below; every other case listed returns.
        case tipRetrato:
        case tipPaisagem: break;
        case TipSimplificado: {
            // The simplified form goes to the POS printer only if the terminal is set up for it;
            // otherwise the roll printout is used.
            const TClasseParamPosPrinter* posPrinter = posPrinterParameters();
            ConfigDANCFe(posPrinter && posPrinter->TipoImpressDfe() == TipCupomFiscalEscPos ? tciESCPOS
                                                                                            : tciFortesCupom);
            // Must come after ConfigDANCFe, which has just written the terminal's own type into
            // the same property.
            if (ACBrNFe && ACBrNFe->DANFE)
                ACBrNFe->DANFE->TipoDANFE = tiSimplificadoTipo2;
            return;
        }
        case tipDANFCeA4: return ConfigDANCFe(tciFortesA4);
        case TipCupomFiscalFortes: return ConfigDANCFe(tciFortesCupom);
        case TipCupomFiscalEscPos: return ConfigDANCFe(tciESCPOS);
        case TipMsgEletronica:
        // Both cases borrow the roll printout as a carrier and differ only in the type assigned
        // afterwards.
        case TipNI:
            ConfigDANCFe(tciFortesCupom);
            if (ACBrNFe && ACBrNFe->DANFE)
                ACBrNFe->DANFE->TipoDANFE = AModeloImpressao == TipMsgEletronica ? tiMsgEletronica : tiSemGeracao;
            return;
        // Leaves the component without a printout, since it was detached above.
        case TipCupomFiscal: return;
    }

    // The A4 DANFE, rendered from the report templates.
    ConfigDANFeA4(AOrigemDocumento);
}

// Throws if the component or the NF-e parameters are missing, before anything is attached.
// Invoices whose QR code is to change must be loaded by the time this runs.
void TDmACBr::ConfigDANFeA4(TOrigemDocumento AOrigemDocumento) {
    TACBrNFe& nfe = nfeComponent(ACBrNFe);
    const TClasseParamNFe& parametros = nfeParameters();
    const TEmpresa& empresa = fiscalCompany();
    if (!ACBrNFeDANFEFR)
        ACBrNFeDANFEFR = std::make_unique<TACBrNFeDANFEFR>();
    TACBrNFeDANFEFR& danfe = *ACBrNFeDANFEFR;
    nfe.DANFE = &danfe;
    danfe.ExibeResumoCanhoto = true;
    danfe.ImprimeNomeFantasia = parametros.ImpNomeRazao == tlSim;
    danfe.ImprimeTotalLiquido = true;
    danfe.ExibeInforAdicProduto = infDescricao;

    danfe.PathPDF = GetPastaApp();
    danfe.CasasDecimais = decimalPlaces(parametros.decimaisQtdade, parametros.decimaisValor);
    danfe.Sistema = DadosSoftwareHouse.LinhaSistema + " - vDfe 2.0";

    setA4DanfeIssuer(danfe, empresa, AOrigemDocumento);

    danfe.ExibeCampoFatura = true;
    danfe.FastFileEvento = GetArquivoRelatorio("NFe", "EVENTOS.fr3");
    danfe.FastFileInutilizacao = GetArquivoRelatorio("NFe", "INUTILIZACAO.fr3");
    danfe.ImprimeValor = parametros.imprimeValor;

    // The setup dialog and the preview appear only when the action after sending is to open the
    // PDF.
    danfe.MostraSetup = parametros.aposEnvioNF == taenAbrePDF;
    danfe.MostraPreview = parametros.aposEnvioNF == taenAbrePDF;
    danfe.Impressora = LeValorIni("PARAM_NFE", "IMP_PADRAO", GetPastaApp() + "PARAM_NFE.INI");
    danfe.NumCopias = parametros.getNumeroViasNFE();

    danfe.MargemEsquerda = 5;
    danfe.MargemDireita = 5;
    danfe.MargemInferior = 5;
    // Only the top margin can be configured: 12 gives 12, while zero or a negative value gives the
    // 5 used on the other sides.
    danfe.MargemSuperior = parametros.margemSup > 0 ? parametros.margemSup : 5;
    danfe.ExpandirDadosAdicionaisAuto = true;

    const bool reforma = empresa.AtivarReformatributaria();
    // Can throw when a reform template is missing. That happens before the QR codes are touched,
    // but the printout is already attached to the component.
    setA4DanfeLayout(danfe, parametros.tipoImpress, reforma);
    if (reforma)
        linkFullReformQuery(nfe);
}

// Needs the terminal's printer parameters for every type, including the A4 form. It creates the
// NF-e component itself if necessary, so it can be the first call.
void TDmACBr::ConfigDANCFe(TTipoCompImp tipoComp) {
    TClasseParamPosPrinter* posPrinter = posPrinterParameters();
    if (!posPrinter)
        throw Exception("Parâmetros fiscais não configurado neste terminal!");
    // tciNI means that the caller leaves the choice to the terminal. If the terminal has tciNI as
    // well, the switch below selects nothing.
    if (tipoComp == tciNI)
        tipoComp = posPrinter->TIPO_COMP_IMP;

    // CfgNFe returns silently when the company has no NF-e section; nfeComponent then turns the
    // pointer that is still null into an exception.
    if (!ACBrNFe)
        CfgNFe();
    TACBrNFe& nfe = nfeComponent(ACBrNFe);
    // ParamTerm cannot be null at this point, since posPrinter was obtained through it. The
    // printer settings are loaded only for a terminal with a positive id.
    if (fiscalContext().ParamTerm->ID_TERMINAL > 0)
        CarregaCfgPosPrinter_ByTerm();

    switch (tipoComp) {
        case tciESCPOS: {
            if (!ACBrNFeDANFeESCPOS)
                ACBrNFeDANFeESCPOS = std::make_unique<TACBrNFeDANFeESCPOS>();
            TACBrNFeDANFeESCPOS& danfe = *ACBrNFeDANFeESCPOS;
            setEscPosDanfeOptions(danfe, *posPrinter);
            nfe.DANFE = &danfe;
            // The receipt only borrows the printer object, which remains owned by TDmACBr and has
            // to exist for as long as the receipt uses it.
            danfe.PosPrinter = ACBrPosPrinter.get();
            break;
        }
        case tciFortesCupom:
        case tciFortesA4: {
            // Stays null when the requested form already exists, which marks the objects made in
            // this call. Changed decimals in the parameters do not reach a form created earlier.
            TACBrNFeDANFCeFortes* criado = nullptr;
            if (tipoComp == tciFortesCupom && !ACBrNFeDANFCeFortes)
                criado = (ACBrNFeDANFCeFortes = std::make_unique<TACBrNFeDANFCeFortes>()).get();
            if (tipoComp == tciFortesA4 && !ACBrNFeDANFCeFortesA4)
                criado = (ACBrNFeDANFCeFortesA4 = std::make_unique<TACBrNFeDANFCeFortesA4>()).get();
            // Their decimals are set once, when they are made.
            if (criado)
                criado->CasasDecimais = nfceDecimalPlaces();
            TACBrNFeDANFCeFortes& danfe = tipoComp == tciFortesCupom ? *ACBrNFeDANFCeFortes : *ACBrNFeDANFCeFortesA4;
            nfe.DANFE = &danfe;
            setFortesDanfceOptions(danfe, *posPrinter, tipoComp == tciFortesCupom);
            break;
        }
        // No printout is chosen here, so the component keeps whatever is attached: none if the
        // call came through SetConfigImpressao, which detaches it first.
        case tciFast:
        case tciNI: break;
    }

    // Covers the types that attached nothing. The issuer's data are written last, and only
    // tciESCPOS allows the monochrome logo.
    if (nfe.DANFE)
        setDanfceIssuer(*nfe.DANFE, *posPrinter, tipoComp == tciESCPOS,
                        DadosSoftwareHouse.LinhaSistema + " - vDfe 2.0");
}

}  // namespace novaprox
