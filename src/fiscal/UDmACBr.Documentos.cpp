/*
 * Fills in the ACBr fiscal components held by TDmACBr from the current company and its parameter
 * sections, with one Cfg method per kind of document. Most methods take the same path: read the
 * section, create the component on first use, apply the shared SSL settings, set services, folders
 * and printing, and load the certificate last. A component is kept between calls, so a property
 * that a method skips still holds its earlier value. A changed parameter reaches a component when
 * its method next writes that property.
 */
#include "fiscal/UDmACBr.h"

#include <QFileInfo>

#include "business/cadastros/UClasseCidade.h"
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/parametros/UClassePARAM_NFCE.h"
#include "business/parametros/UClasseParamEmail.h"
#include "business/parametros/UClasseParamNFe.h"
#include "business/parametros/UClasseParametros.h"
#include "core/Folders.h"
#include "core/SystemRoutines.h"
#include "core/TextRoutines.h"
#include "fiscal/FiscalContext.h"
#include "platform/os/Files.h"

namespace novaprox {

namespace {

TEmpresa& empresa() {
    return fiscalCompany();
}
// Returned by reference on purpose: CfgCTe, CfgMDFe and CfgNFSe store a new section in it when
// theirs is null.
TParametros& parametros() {
    return fiscalParameters();
}

/// The state of the company's city; empty without one.
QString companyState() {
    return empresa().Municipio ? empresa().Municipio->UF : QString();
}

/// A folder below the program folder, with its final separator.
QString pasta(const QString& relativa) {
    return programFile(relativa) + u'/';
}

// The cast keeps the number and looks at no names, so both enumerations must give each environment
// the same ordinal. Reordering one of them would silently swap production and test.
TACBrTipoAmbiente ambiente(TAmbienteSefaz valor) {
    return static_cast<TACBrTipoAmbiente>(valor);
}
// Depends on equal ordinals just as ambiente does. The NF-e, NFS-e, GNRe and PAF-NFC-e methods
// assign their emission type without it.
TACBrTipoEmissao emissao(TTipoEmissaoSefaz valor) {
    return static_cast<TACBrTipoEmissao>(valor);
}

/// The margins, in millimetres, of the documents printed on A4 paper.
void setA4Margins(TACBrDFeReport& relatorio) {
    relatorio.MargemSuperior = 7;
    relatorio.MargemInferior = 7;
    relatorio.MargemEsquerda = 5;
    relatorio.MargemDireita = 5;
}

/// The settings that every document component shares: its security libraries, and the folder of the company's
/// certificates, which is that of its certificate file or else "Certificados" in the program folder.
void configureSsl(TDmACBr& dm, TDFeSSL& ssl) {
    dm.ConfigurarBibliotecasDFe(ssl);
    // Trimming makes a path of blanks count as no certificate file.
    const QString arquivo = empresa().caminhoCertificado.trimmed();
    // With "C:/certs/a.pfx" the folder becomes "C:/certs", while a path that is itself a folder is
    // used whole. A file that does not exist still yields its parent, because absolutePath works
    // on the text of the path.
    if (arquivo.isEmpty())
        ssl.PastaCertificados = pasta("Certificados");
    else
        ssl.PastaCertificados = QFileInfo(arquivo).isDir() ? arquivo : QFileInfo(arquivo).absolutePath();
}

}  // namespace

void TDmACBr::CfgIntegrador() {}

// Without an e-mail section nothing is created or changed, so ACBrMail can still be null after
// this call.
void TDmACBr::CfgMail() {
    const auto& email = parametros().paramEmail;
    if (!email)
        return;
    if (!ACBrMail)
        ACBrMail = std::make_unique<TACBrMail>();
    const TEmpresa& dados = empresa();
    ACBrMail->Host = email->smtp;
    ACBrMail->Port = QString::number(email->PORTA);
    ACBrMail->Username = email->conta;
    ACBrMail->Password = email->senha;
    // The billing address wins; the general one is used only when the billing address is empty.
    ACBrMail->From = dados.emailFaturamento.isEmpty() ? dados.Email : dados.emailFaturamento;
    // The two switches are independent: SSL needs an explicit tlSim, whereas every TLS type other
    // than tlsSemTSL turns TLS on.
    ACBrMail->SetSSL = email->authSSL == tlSim;
    ACBrMail->SetTLS = email->tipoTLS != tlsSemTSL;
    ACBrMail->ReadingConfirmation = true;
    ACBrMail->UseThread = true;
    // A company "Alfa Ltda" with the trade name "Alfa" sends as "Alfa Ltda(Alfa)"; when both names
    // are equal, the name appears once.
    ACBrMail->FromName =
        dados.nomeFantasia != dados.NomeRazao ? dados.NomeRazao + "(" + dados.nomeFantasia + ")" : dados.NomeRazao;
}

// Returns without creating the component when there is no NF-e section, which ConfigDANCFe checks
// for after calling it. A full run empties the list of loaded invoices and puts the ACBrNFeDANFeRL
// printout back, so call it before loading documents or choosing another printout.
void TDmACBr::CfgNFe() {
    const auto& nfe = parametros().paramNFe;
    if (!nfe)
        return;
    if (!ACBrNFe) {
        ACBrNFe = std::make_unique<TACBrNFe>();
        // The handlers capture this, so the component must not outlive the object that owns it.
        // They are attached once, on creation, and later calls leave them alone.
        ACBrNFe->OnStatusChange = [this](int status) { ACBrNFeStatusChange(status); };
        ACBrNFe->OnGerarLog = [this](const QString& linha, bool& tratado) { ACBrNFeGerarLog(linha, tratado); };
    }
    // Preview and status are switched on only at creation; a later change to them survives further
    // calls of this method.
    if (!ACBrNFeDANFeRL) {
        ACBrNFeDANFeRL = std::make_unique<TACBrNFeDANFeRL>();
        ACBrNFeDANFeRL->MostraPreview = true;
        ACBrNFeDANFeRL->MostraStatus = true;
    }
    if (!ACBrNFeDANFEFR)
        ACBrNFeDANFEFR = std::make_unique<TACBrNFeDANFEFR>();

    TACBrNFe& componente = *ACBrNFe;
    componente.Arquivos.PathSchemas = pasta("Schemas/NFe");
    configureSsl(*this, componente.SSL);
    // Drops the printout that an earlier use attached, along with its invoices, before the
    // settings change. The RL printout is attached further down.
    componente.DANFE = nullptr;
    componente.NotasFiscais.clear();

    componente.FormaEmissao = nfe->tipoEmissao;
    // Model 55 is the NF-e. The same component also serves the NFC-e, model 65, which SetCfgDFe
    // prepares.
    componente.ModeloDF = 55;
    componente.VersaoQRCode = "2.00";
    componente.VersaoDF = "4.00";
    componente.ValidarDigest = false;
    componente.GerarGrupoIBSCBSSimplesNacional = true;

    // The security code and its id belong to the NFC-e, whose QR code is built with them, so they
    // come from that section. Without the section the component keeps the values it had.
    if (const auto& nfce = parametros().paramNFCe) {
        componente.IdCSC = nfce->IdToken;
        componente.CSC = nfce->Token;
    }

    // A starting value only: SetCfgDFe moves the save folder to that of the document being
    // handled.
    componente.Arquivos.PathSalvar = GetDiretorioTemp();
    DFeWebServices& ws = componente.WebServices;
    ws.UF = companyState();
    ws.Ambiente = nfe->tipoAmbiente;
    // Times are in milliseconds: 20000 is a 20-second time-out and 3000 a 3-second pause between
    // attempts.
    ws.Tentativas = 5;
    ws.TimeOut = 20000;
    ws.IntervaloTentativas = 3000;
    ws.Visualizar = false;
    ws.AguardarConsultaRet = 1000;
    ws.AjustaAguardaConsultaRet = true;

    TACBrNFeDANFeRL& danfe = *ACBrNFeDANFeRL;
    componente.DANFE = &danfe;
    danfe.ImprimeTotalLiquido = true;
    setA4Margins(danfe);
    danfe.Orientacao = orPortrait;
    // The printer is read from an INI file in the program folder and not from the company's
    // parameters, so it belongs to the installation and is the same for each company used there.
    danfe.Impressora = LeValorIni("PARAM_NFE", "IMP_PADRAO", GetPastaApp() + "PARAM_NFE.INI");

    // Must follow configureSsl, which sets the libraries and the certificate folder on this same
    // SSL object.
    CarregarCertificado(componente.SSL);
}

// A missing CT-e section does not stop the setup: a default one is created and stored in the
// shared parameters, so code that reads them afterwards finds a section there.
void TDmACBr::CfgCTe() {
    auto& cte = parametros().paramCTe;
    if (!cte)
        cte = std::make_unique<TParamCTe>();
    if (!ACBrCTeDACTeRL)
        ACBrCTeDACTeRL = std::make_unique<TACBrCTeDACTeRL>();
    // The printout has to exist before this block, which links it by a plain pointer. Both objects
    // stay owned by TDmACBr, and the link is made only once.
    if (!ACBrCTe) {
        ACBrCTe = std::make_unique<TACBrCTe>();
        ACBrCTe->DACTE = ACBrCTeDACTeRL.get();
        ACBrCTe->OnStatusChange = [this](int status) { ACBrCTeStatusChange(status); };
        ACBrCTe->OnGerarLog = [this](const QString& linha, bool& tratado) { ACBrCTeGerarLog(linha, tratado); };
    }

    TACBrCTe& componente = *ACBrCTe;
    configureSsl(*this, componente.SSL);
    TDFeArquivos& arquivos = componente.Arquivos;
    arquivos.PathSchemas = pasta("Schemas/CTe");
    arquivos.PathSalvar = pasta("CTe/Temp");
    arquivos.PathDocumentos = pasta("CTe");
    arquivos.PathInu = pasta("CTe/Inu");
    arquivos.PathEvento = pasta("CTe/Evento");
    arquivos.SalvarApenasProcessados = true;
    arquivos.Salvar = true;

    componente.WebServices.TimeOut = 20000;
    componente.WebServices.UF = companyState();
    componente.WebServices.Ambiente = ambiente(cte->tipoAmbiente);
    componente.FormaEmissao = emissao(cte->tipoEmissao);
    componente.ValidarDigest = false;
    // tCtConvencional sets no model, so the component keeps the one it already had.
    switch (cte->tipoCT) {
        case tTpCte: componente.ModeloDF = moCTe; break;
        case tTpCteOS: componente.ModeloDF = moCTeOS; break;
        case tTpGTVe: componente.ModeloDF = moGTVe; break;
        case tCtConvencional: break;
    }
    componente.VersaoDF = "4.00";

    TACBrCTeDACTeRL& dacte = *ACBrCTeDACTeRL;
    dacte.PathPDF = pasta("CTe");
    setA4Margins(dacte);
    // For the company with id 3, "logo3.jpg" is tried first and the general "logo.jpg" second.
    // When neither file exists, the logo set before remains.
    const QString logoEmpresa = programFile("logo" + QString::number(empresa().id) + ".jpg");
    const QString logoGeral = programFile("logo.jpg");
    if (fileExists(logoEmpresa))
        dacte.Logo = logoEmpresa;
    else if (fileExists(logoGeral))
        dacte.Logo = logoGeral;
    // Has to come after setA4Margins, which would otherwise reset it to 7 mm. A configured 12
    // replaces the 7, while zero or a negative value keeps it.
    if (cte->margemSup > 0)
        dacte.MargemSuperior = cte->margemSup;
    // Any other print type leaves the orientation as it was.
    if (cte->tipoImpress == tipRetrato)
        dacte.TipoDACTe = orPortrait;
    else if (cte->tipoImpress == tipPaisagem)
        dacte.TipoDACTe = orLandscape;
    switch (cte->tamanhoImpressao) {
        case DACTeA4: dacte.TamanhoPapel = tpA4; break;
        case DACTeA42Vias: dacte.TamanhoPapel = tpA4_2vias; break;
        case DACTeA5: dacte.TamanhoPapel = tpA5; break;
    }
    dacte.Sistema = DadosSoftwareHouse.LinhaSistema;

    CarregarCertificado(componente.SSL);
}

// Creates and stores a default section when the company has none, as CfgCTe does, so the setup
// goes on with default values.
void TDmACBr::CfgMDFe() {
    auto& mdfe = parametros().paramMDFe;
    if (!mdfe)
        mdfe = std::make_unique<TParamMDFe>();
    if (!ACBrMDFeDAMDFeRL)
        ACBrMDFeDAMDFeRL = std::make_unique<TACBrMDFeDAMDFeRL>();
    if (!ACBrMDFe) {
        ACBrMDFe = std::make_unique<TACBrMDFe>();
        ACBrMDFe->DAMDFE = ACBrMDFeDAMDFeRL.get();
        ACBrMDFe->OnStatusChange = [this](int status) { ACBrMDFeStatusChange(status); };
        ACBrMDFe->OnGerarLog = [this](const QString& linha, bool& tratado) { ACBrMDFeGerarLog(linha, tratado); };
    }

    TACBrMDFe& componente = *ACBrMDFe;
    configureSsl(*this, componente.SSL);
    componente.VersaoDF = "3.00";
    componente.ValidarDigest = false;
    TDFeArquivos& arquivos = componente.Arquivos;
    arquivos.PathSchemas = pasta("Schemas/MDFe");
    arquivos.PathSalvar = GetDiretorioTemp();
    arquivos.SepararPorMes = true;
    arquivos.AdicionarLiteral = true;
    arquivos.PathDocumentos = pasta("MDFe");
    arquivos.PathEvento = pasta("MDFe/Evento");
    arquivos.SalvarApenasProcessados = true;
    arquivos.Salvar = true;

    componente.WebServices.TimeOut = 20000;
    // Without a city the state set earlier is kept, whereas companyState() would overwrite it with
    // an empty text.
    if (empresa().Municipio)
        componente.WebServices.UF = empresa().Municipio->UF;
    componente.WebServices.Ambiente = ambiente(mdfe->tipoAmbiente);
    componente.FormaEmissao = emissao(mdfe->tipoEmissao);

    TACBrMDFeDAMDFeRL& damdfe = *ACBrMDFeDAMDFeRL;
    // Linked again on each call, so a printout exchanged in the meantime is replaced by this one.
    componente.DAMDFE = &damdfe;
    damdfe.Sistema = DadosSoftwareHouse.LinhaSistema;
    setA4Margins(damdfe);
    damdfe.TipoDAMDFe = orPortrait;
    const TEmpresa& dados = empresa();
    damdfe.Email = (dados.emailFaturamento.isEmpty() ? dados.Email : dados.emailFaturamento).toLower();
    // The logo comes from the company's own record here, not from the program folder as in CfgCTe.
    // If the file is missing, the earlier logo stays.
    if (fileExists(dados.pathImgLogo))
        damdfe.Logo = dados.pathImgLogo;
    damdfe.ExpandeLogoMarca = false;

    CarregarCertificado(componente.SSL);
}

// The work has two stages: the component, its printout and the SSL settings are prepared in any
// case, the web service only when the access data are complete. A non-null ACBrNFSe is therefore
// no proof that the service is ready.
void TDmACBr::CfgNFSe() {
    auto& nfse = parametros().paramNFSe;
    if (!nfse)
        nfse = std::make_unique<TParamNFSe>();
    if (!ACBrNFSeDANFSeFR)
        ACBrNFSeDANFSeFR = std::make_unique<TACBrNFSeDANFSeFR>();
    if (!ACBrNFSe) {
        ACBrNFSe = std::make_unique<TACBrNFSe>();
        ACBrNFSe->DANFSE = ACBrNFSeDANFSeFR.get();
    }
    TACBrNFSe& componente = *ACBrNFSe;
    configureSsl(*this, componente.SSL);

    // The provider, the city hall's CNPJ, the login and the password must all be filled in, and
    // Cidades.ini must exist. If one is lacking, the method ends before the certificate is loaded,
    // and the service settings of an earlier call remain.
    const bool acessoCompleto = !nfse->provedor_acesso.isEmpty() && !nfse->cnpjPrefeitura.isEmpty() &&
                                !nfse->login.isEmpty() && !nfse->senha.isEmpty();
    if (!acessoCompleto || !QFileInfo(GetPastaIniCidades() + "Cidades.ini").isFile())
        return;

    componente.WebServices.UF = companyState();
    componente.WebServices.Ambiente = ambiente(nfse->tipoAmbiente);
    componente.FormaEmissao = nfse->tipoEmissao;
    // Files are saved only in the test environment; the flags are assigned both ways, so going
    // back to production switches saving off again.
    componente.WebServices.Salvar = nfse->tipoAmbiente == tasHomologacao;
    componente.Arquivos.Salvar = nfse->tipoAmbiente == tasHomologacao;
    componente.PathIniCidades = GetPastaIniCidades();
    componente.PathIniProvedor = GetPastaIniProvedor();
    // The provider's name is part of the path, so it must match the name of its schema folder
    // exactly.
    componente.Arquivos.PathSchemas = pasta("Schemas/NFSe/" + nfse->provedor_acesso);
    componente.NomeLongoNFSe = true;
    componente.Arquivos.PathSalvar = GetPastaNFSe();
    componente.PathNFSe = GetPastaNFSe();
    componente.PathCan = GetPastaNFSe();
    componente.PathGer = GetPastaNFSe();
    componente.PathRPS = GetPastaNFSe();
    componente.Arquivos.SepararPorMes = false;

    const TEmpresa& dados = empresa();
    componente.CNPJPrefeitura = SomenteNumeros(nfse->cnpjPrefeitura);
    bool numero = false;
    // toInt reports through numero whether the whole text was a number: "3550308" gives 3550308,
    // while an empty or non-numeric code, or a company without a city, ends up as 0.
    const int codigo = dados.Municipio ? dados.Municipio->CodigoIBGE.trimmed().toInt(&numero) : 0;
    componente.CodigoMunicipio = numero ? codigo : 0;
    componente.Emitente.CNPJ = SomenteNumeros(dados.CNPJ);
    componente.Emitente.InscMun = SomenteNumeros(dados.IM);
    componente.Emitente.RazSocial = dados.NomeRazao;
    // The same login and password go to the component and to the issuer; change both pairs
    // together.
    componente.WSUser = nfse->login;
    componente.WSSenha = nfse->senha;
    componente.Emitente.WSUser = nfse->login;
    componente.Emitente.WSSenha = nfse->senha;
    componente.Emitente.WSFraseSecr = nfse->frase_secreta;

    CarregarCertificado(componente.SSL);
}

// A null section ends the call before anything is created; a component from an earlier call then
// stays as it was configured.
void TDmACBr::CfgGNRe() {
    const auto& gnre = parametros().paramGNRE;
    if (!gnre)
        return;
    if (!ACBrGNRE)
        ACBrGNRE = std::make_unique<TACBrGNRE>();
    TACBrGNRE& componente = *ACBrGNRE;
    configureSsl(*this, componente.SSL);
    componente.WebServices.UF = companyState();
    componente.WebServices.Ambiente = ambiente(gnre->tipoAmbiente);
    componente.Arquivos.PathSchemas = pasta("Schemas/GNRE");
    componente.FormaEmissao = gnre->tipoEmissao;
    componente.Arquivos.SalvarApenasProcessados = true;
    // The save folder, the guide folder and the text file folder are deliberately the same one.
    componente.Arquivos.PathSalvar = GetPastaGNRe();
    componente.PathGNRE = GetPastaGNRe();
    componente.PathArqTxt = GetPastaGNRe();
    componente.VersaoDF = "1.00";
    CarregarCertificado(componente.SSL);
}

// There is no parameter section for this query, so it works for any company, with the production
// environment and normal emission fixed in the code.
void TDmACBr::CfgGTIN() {
    if (!ACBrGTIN)
        ACBrGTIN = std::make_unique<TACBrGTIN>();
    TACBrGTIN& componente = *ACBrGTIN;
    configureSsl(*this, componente.SSL);
    componente.WebServices.UF = companyState();
    componente.WebServices.Ambiente = taProducao;
    componente.Arquivos.PathSchemas = pasta("Schemas/GTIN");
    componente.FormaEmissao = teNormal;
    componente.Arquivos.PathSalvar = GetPastaGTIN();
    componente.PathGTIN = GetPastaGTIN();
    componente.VersaoDF = "1.00";
    CarregarCertificado(componente.SSL);
}

// Access is by the user, password and ATM code of the section. The environment is not set here, so
// the component keeps its own.
void TDmACBr::CfgANe() {
    const auto& ane = parametros().paramANE;
    if (!ane)
        return;
    if (!ACBrANe)
        ACBrANe = std::make_unique<TACBrANe>();
    TACBrANe& componente = *ACBrANe;
    configureSsl(*this, componente.SSL);
    componente.WebServices.UF = companyState();
    componente.Usuario = ane->usuario;
    componente.Senha = ane->senha;
    componente.CodATM = ane->codATM;
    componente.Arquivos.Salvar = true;
    componente.Arquivos.PathSalvar = GetPastaANe();
    componente.PathANe = GetPastaANe();
    CarregarCertificado(componente.SSL);
}

// The settings come from the paramCF section, whose Bloco X environment is separate from those of
// the other documents.
void TDmACBr::CfgBlocoX() {
    const auto& cf = parametros().paramCF;
    if (!cf)
        return;
    if (!ACBrBlocoX)
        ACBrBlocoX = std::make_unique<TACBrBlocoX>();
    TACBrBlocoX& componente = *ACBrBlocoX;
    configureSsl(*this, componente.SSL);
    componente.WebServices.UF = companyState();
    componente.WebServices.Ambiente = ambiente(cf->tipoAmbienteBlocoX);
    componente.WebServices.TimeOut = 20000;
    componente.FormaEmissao = teNormal;
    componente.Arquivos.PathSalvar = GetDiretorioTemp();
    componente.Arquivos.Salvar = true;
    componente.VersaoER = "02.06";
    const TEmpresa& dados = empresa();
    componente.Estabelecimento.CNPJ = SomenteNumeros(dados.CNPJ);
    componente.Estabelecimento.IE = SomenteNumeros(dados.IE);
    componente.Estabelecimento.Nome = dados.NomeRazao;
    componente.PAF.Versao = "02.06";
    componente.PAF.NumeroCredenciamento = cf->nrCredenciamento;
    // The developer's identity is that of the software house and is the same for all companies;
    // only the accreditation number comes from the parameters.
    componente.PAF.NomeComercial = DadosSoftwareHouse.NomeAplicacao;
    componente.PAF.NomeDesenvolvedor = DadosSoftwareHouse.NomeSoftwareHouse;
    componente.PAF.CNPJDesenvolvedor = DadosSoftwareHouse.CNPJSoftwareHouse;
    CarregarCertificado(componente.SSL);
}

// Unlike the other methods, this one configures the component only while creating it. A later call
// returns at once, so changed parameters do not reach an ACBrPAFNFCe that already exists.
void TDmACBr::CfgPAFNFCe() {
    const auto& nfce = parametros().paramNFCe;
    if (!nfce || ACBrPAFNFCe)
        return;
    ACBrPAFNFCe = std::make_unique<TACBrPAFNFCe>();
    TACBrPAFNFCe& componente = *ACBrPAFNFCe;
    configureSsl(*this, componente.SSL);
    componente.OnGerarLog = [this](const QString& linha, bool& tratado) { ACBrGerarLog(linha, tratado); };
    componente.WebServices.UF = companyState();
    componente.WebServices.Ambiente = nfce->TipoAmbiente;
    componente.WebServices.TimeOut = 20000;
    componente.WebServices.AguardarConsultaRet = 0;
    componente.QuebradeLinha = "|";
    componente.FormaEmissao = nfce->tipoEmissao;
    // The words between percent signs are placeholders that the component fills in, so they must
    // keep their exact spelling.
    componente.FormatoAlerta = "TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.";
    componente.Arquivos.PathSalvar = GetDiretorioTemp();
    componente.Arquivos.Salvar = true;
    componente.IdCSRT = 0;
    CarregarCertificado(componente.SSL);
}

}  // namespace novaprox
