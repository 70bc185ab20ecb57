/*
 * Checks how TDmACBr builds its fiscal components and fills them from the company, its parameter
 * sections, the deployment settings and files in the application folder. The fixture puts a
 * company into the shared Sistema; a test completes it, calls criar() and reads the components'
 * fields. Sections that decide whether a component exists have to be set before criar(), while
 * later changes reach a component through its Cfg method. Other tests cover the release of
 * devices, the message lines and the document logs.
 */
#include "business/cadastros/UClasseCidade.h"
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/parametros/UClassePARAM_NFCE.h"
#include "business/parametros/UClasseParamEmail.h"
#include "business/parametros/UClasseParamNFe.h"
#include "business/parametros/UClasseParamTerminal.h"
#include "business/parametros/UClasseParametros.h"
#include "core/DeploymentSettings.h"
#include "core/Folders.h"
#include "core/Log.h"
#include "fiscal/UDmACBr.h"
#include "platform/fiscal/DeviceError.h"
#include "support/FakeClock.h"
#include "support/ScriptedTef.h"
#include "support/TestCertificates.h"
#include "support/TestSistema.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

/// A fresh context with a company that has a city and the given parameter sections, and no fiscal object yet.
class DmACBrTest : public testing::Test {
protected:
    // The body runs after the members are constructed, so the test context already exists when the
    // company is put into it.
    DmACBrTest() {
        auto empresa = std::make_shared<TEmpresa>();
        // The id picks the company's own logo file, logo4.jpg, in the CT-e test.
        empresa->id = 4;
        empresa->NomeRazao = "MERCADO BOA VISTA LTDA";
        empresa->nomeFantasia = "Boa Vista";
        // Punctuated on purpose of the checks below, which expect the digits alone,
        // 12345678000195, in the components.
        empresa->CNPJ = "12.345.678/0001-95";
        empresa->Email = "Contato@BoaVista.com.br";
        empresa->Municipio = std::make_shared<TClasseCidade>();
        empresa->Municipio->UF = "MG";
        empresa->Municipio->CodigoIBGE = "3106200";
        empresa->Parametros = std::make_shared<TParametros>();
        Sistema->SetEmpresa(empresa);
    }
    // Runs before the members are destroyed, so the components are released while clock and
    // context still exist. Without it the next test would keep this instance, because CreateDM
    // does not replace an existing one.
    ~DmACBrTest() override { DmACBr.reset(); }

    TEmpresa& empresa() { return *Sistema->Empresa(); }
    TParametros& parametros() { return *empresa().Parametros; }
    TDmACBr& criar() {
        TDmACBr::CreateDM();
        return *DmACBr;
    }

    // Declared before the context, so it is in place when the context is built and outlives it.
    // The log stamps and the name of the monthly file in the tests below come from this instant.
    FakeClock clock{DateTime(2026, 12, 29, 9, 30, 5)};
    TestSistema sistema;
};

TEST_F(DmACBrTest, BeforeALoginTheObjectGetsAnEmptyCompanyAndConfiguresOnlyWhatNeedsNoSection) {
    Sistema->SetEmpresa(nullptr);
    TDmACBr& dm = criar();

    // Creation puts an empty company in place of the null one, with a city, parameters and the
    // three sections checked here. That is why the CT-e, MDF-e and NFS-e components can be made
    // below without a login.
    ASSERT_TRUE(Sistema->Empresa());
    EXPECT_TRUE(Sistema->Empresa()->Municipio);
    ASSERT_TRUE(Sistema->Empresa()->Parametros);
    EXPECT_TRUE(Sistema->Empresa()->Parametros->paramCTe);
    EXPECT_TRUE(Sistema->Empresa()->Parametros->paramMDFe);
    EXPECT_TRUE(Sistema->Empresa()->Parametros->paramNFSe);

    // Without their sections these are not made; the transport documents and the GTIN registry always are.
    EXPECT_FALSE(dm.ACBrNFe);
    EXPECT_FALSE(dm.ACBrMail);
    EXPECT_FALSE(dm.ACBrGNRE);
    EXPECT_FALSE(dm.ACBrANe);
    EXPECT_FALSE(dm.ACBrBlocoX);
    EXPECT_FALSE(dm.ACBrPAFNFCe);
    EXPECT_TRUE(dm.ACBrCTe && dm.ACBrMDFe && dm.ACBrNFSe && dm.ACBrGTIN);
    // Linked components are compared by address: the link must lead to the very object that dm
    // holds, not to a second one of the same type.
    EXPECT_EQ(dm.ACBrCTe->DACTE, dm.ACBrCTeDACTeRL.get());

    EXPECT_EQ(dm.ACBrExtenso->StrMoedas, "Reais");
    EXPECT_EQ(dm.ACBrFala->PastaWaves, GetPastaApp() + "ACBrFalaWaves");
    EXPECT_EQ(dm.ACBrSpedFiscalImportar->ACBrSpedFiscal, dm.ACBrSPEDFiscal.get());
    EXPECT_EQ(dm.ACBrPAF->EAD, dm.ACBrEAD.get());
    EXPECT_EQ(dm.ACBrPAF->AAC, dm.ACBrAAC.get());
    EXPECT_EQ(dm.ACBrPAF->Path, GetPastaPAF());
    EXPECT_FALSE(dm.ACBrPAF->AssinarArquivo);
    EXPECT_EQ(dm.ACBrECF->EAD, dm.ACBrEAD.get());
    EXPECT_EQ(dm.ACBrTEFD->TEFCliSiTef.NumeroTerminal, "SE000001");
    EXPECT_TRUE(dm.ACBrTEFD->TEFPayGoWeb.ConfirmarTransacoesPendentes);
    // No deployment setting is written in this test, so these are the built-in name and version.
    EXPECT_EQ(dm.DadosSoftwareHouse.NomeAplicacao, "Kolmera - PDV");
    EXPECT_EQ(dm.DadosSoftwareHouse.VersaoAplicacao, "3.0");

    // A second creation keeps the instance.
    TDmACBr::CreateDM();
    EXPECT_EQ(DmACBr.get(), &dm);
}

TEST_F(DmACBrTest, AComputerWithoutATerminalConfiguresNoDeviceAndShowsNothing) {
    TDmACBr& dm = criar();
    // A marker text: if any loading message were shown, it would be replaced.
    Sistema->SetMsgOperador("pronto");
    dm.CarregaCfg_ByTerm();
    // The second round has a terminal section with nothing filled in but the PIX flag, which must
    // not bring up a message either.
    Sistema->ParamTerm = std::make_shared<TClasseParamTerminal>();
    Sistema->ParamTerm->POSSUI_PIX = true;
    dm.CarregaCfg_ByTerm();

    EXPECT_EQ(Sistema->MsgOperador(), "pronto");
    EXPECT_EQ(sistema.ui.shown(), QStringList());
}

TEST_F(DmACBrTest, ADeviceThatFailsWhileBeingReleasedIsLoggedAndTheOthersAreStillReleased) {
    auto script = std::make_shared<TefScript>();
    script->finalizeFails = true;
    // Stays in scope until the object has been reset at the end of the test, so a second call to
    // the library would still be counted.
    ScriptedTefApi library(tefApiPayGoWeb, script);
    TDmACBr& dm = criar();
    // The model is chosen before initialising, as the port is before the printer is switched on:
    // both steps work with what has been set by then.
    dm.ACBrTEFAPI->Modelo = tefApiPayGoWeb;
    dm.ACBrTEFAPI->Inicializar();
    dm.ACBrPosPrinter->Porta = sistema.folder.path("impressora.txt");
    dm.ACBrPosPrinter->Ativar();

    dm.DesativarComponentes();

    // The library counts as released even though its finalize failed. This is what keeps the
    // destructor from calling it again, so the count stays at 1.
    EXPECT_FALSE(dm.ACBrTEFAPI->Inicializado());
    EXPECT_FALSE(dm.ACBrPosPrinter->Ativo());
    // The exception goes no further than the log, where the entry names the method, the device and
    // the driver's own message.
    EXPECT_THAT(sistema.folder.log(GetNomeLogExcecao()).toStdString(),
                testing::HasSubstr("TDmACBr.DesativarComponentes >>> TEF API: driver travado"));
    EXPECT_EQ(script->calls.count("finalize"), 1);

    // Destroying the object releases again, and finds nothing left to release.
    DmACBr.reset();
    EXPECT_EQ(script->calls.count("finalize"), 1);
}

TEST_F(DmACBrTest, MessageLinesAndTheLogLineCarryTheTextsOfTheCheckout) {
    TDmACBr& dm = criar();
    dm.MensagemTEF("Insira o cartão", "");
    EXPECT_EQ(Sistema->MsgOperador(), "Insira o cartão");
    EXPECT_EQ(Sistema->MsgCliente(), "");
    // Clearing writes one blank to both lines, unlike an empty text passed to MensagemTEF, which
    // arrives empty.
    dm.LimparMensagensTEF();
    EXPECT_EQ(Sistema->MsgOperador(), " ");
    EXPECT_EQ(Sistema->MsgCliente(), " ");

    // The line is stamped with the time of the fake clock, as date, time and text.
    dm.AdicionarLinhaLog("Pagamento aprovado");
    EXPECT_EQ(Sistema->MsgLog(), "29/12/2026 - 09:30:05 | Pagamento aprovado");
}

TEST_F(DmACBrTest, EachDocumentStatusShowsItsOwnTextAndAStatusPastTheListLeavesTheLine) {
    TDmACBr& dm = criar();
    // A status is a position in the handler's own list, so one number can mean different things: 5
    // is a cancellation for NF-e and CT-e but a receipt query for MDF-e. Status 0 has an empty
    // text and clears the line, whereas -1, or 12 for NF-e and 8 for MDF-e, lie outside the list
    // and change nothing.
    const struct {
        void (TDmACBr::*handler)(int);
        int status;
        QString expected;
    } cases[] = {
        {&TDmACBr::ACBrNFeStatusChange, 1, "Verificando Status do serviço..."},
        {&TDmACBr::ACBrNFeStatusChange, 5, "Enviando cancelamento de NFe..."},
        {&TDmACBr::ACBrNFeStatusChange, 11, "Enviando Evento..."},
        {&TDmACBr::ACBrNFeStatusChange, 12, "antes"},
        {&TDmACBr::ACBrNFeStatusChange, 0, ""},
        {&TDmACBr::ACBrCTeStatusChange, 3, "Recebendo dados da CTe..."},
        {&TDmACBr::ACBrCTeStatusChange, 5, "Enviando cancelamento de CTe..."},
        {&TDmACBr::ACBrCTeStatusChange, 6, "Enviando pedido de Inutilização..."},
        {&TDmACBr::ACBrCTeStatusChange, 10, "Enviando Carta de Correção..."},
        {&TDmACBr::ACBrMDFeStatusChange, 5, "Consultando Recibo de Lote..."},
        {&TDmACBr::ACBrMDFeStatusChange, 7, "Enviando Evento..."},
        {&TDmACBr::ACBrMDFeStatusChange, 8, "antes"},
        {&TDmACBr::ACBrMDFeStatusChange, -1, "antes"},
    };
    for (const auto& each : cases) {
        // Set again for every case, so that a line left alone can be told from one that was
        // cleared.
        Sistema->SetMsgOperador("antes");
        (dm.*each.handler)(each.status);
        EXPECT_EQ(Sistema->MsgOperador(), each.expected) << each.status;
    }
}

TEST_F(DmACBrTest, InDebugModeADocumentLogLineGoesToTheMonthlyFileAndTheNFeOneAlsoToTheContextLog) {
    // Debug mode needs the code in the deployment settings and a DEBUG file with the same text.
    // Both are written before the restart, so that the restarted context finds them.
    sistema.folder.set(deployment::CodigoDebug, "DEPURAR");
    sistema.folder.write("DEBUG", "DEPURAR");
    sistema.restart();
    Sistema->SetEmpresa(std::make_shared<TEmpresa>());
    TDmACBr& dm = criar();
    ASSERT_TRUE(Sistema->inDebug());

    // The flag starts with the opposite of the expected value, which shows that the NF-e handler
    // really writes it.
    bool tratado = true;
    dm.ACBrNFeGerarLog("NFe enviada", tratado);
    EXPECT_FALSE(tratado);
    EXPECT_EQ(Sistema->MsgLog(), "29/12/2026 - 09:30:05 | NFe enviada");
    // Raised again because the NF-e handler has just lowered it; the CT-e handler leaves it true.
    tratado = true;
    dm.ACBrCTeGerarLog("CTe enviado", tratado);
    EXPECT_TRUE(tratado);
    // The name carries month and year, 12 and 2026, and lines of both document types share the
    // file.
    const QString arquivo = sistema.folder.log("LOG_DFE_122026.TXT");
    EXPECT_THAT(arquivo.toStdString(), testing::HasSubstr("NFe enviada"));
    EXPECT_THAT(arquivo.toStdString(), testing::HasSubstr("CTe enviado"));

    // A pack component's own log is taken over only outside debug mode.
    dm.ACBrGerarLog("linha", tratado);
    EXPECT_FALSE(tratado);
}

TEST_F(DmACBrTest, OutsideDebugModeNoDocumentLogIsWrittenAndTheComponentsLogsAreTakenOver) {
    TDmACBr& dm = criar();
    bool tratado = true;
    dm.ACBrNFeGerarLog("NFe enviada", tratado);
    // The NF-e handler lowers the flag outside debug mode too; what changes is that the line
    // reaches neither the context log nor the monthly file.
    EXPECT_FALSE(tratado);
    EXPECT_EQ(Sistema->MsgLog(), "");
    EXPECT_EQ(sistema.folder.log("LOG_DFE_122026.TXT"), "");
    dm.ACBrGerarLog("linha", tratado);
    EXPECT_TRUE(tratado);
}

TEST_F(DmACBrTest, TheNFeComponentTakesItsSectionsTheStateAndThePrinterOfTheIniFile) {
    // Both sections are in place before criar(), since the component is not made without the NF-e
    // one.
    auto nfe = std::make_unique<TClasseParamNFe>(0);
    nfe->tipoAmbiente = taHomologacao;
    nfe->tipoEmissao = teSVCAN;
    parametros().paramNFe = std::move(nfe);
    auto nfce = std::make_unique<TClassePARAM_NFCE>();
    nfce->IdToken = "000001";
    nfce->Token = "CSC-SECRETO";
    parametros().paramNFCe = std::move(nfce);
    // The printer's name comes from this file and not from the section, so it has to be written
    // before the component is configured.
    sistema.folder.write("PARAM_NFE.INI", "[PARAM_NFE]\r\nIMP_PADRAO=Laser do Balcão\r\n");
    empresa().CERT_SSLLIB = libOpenSSL;
    empresa().CERT_SSLTYPE = LT_TLSv1_2;

    TDmACBr& dm = criar();
    ASSERT_TRUE(dm.ACBrNFe);
    const TACBrNFe& componente = *dm.ACBrNFe;
    EXPECT_EQ(componente.WebServices.UF, "MG");
    EXPECT_EQ(componente.WebServices.Ambiente, taHomologacao);
    EXPECT_EQ(componente.FormaEmissao, teSVCAN);
    // The token pair is taken from the NFC-e section, while environment and form of emission come
    // from the NF-e one.
    EXPECT_EQ(componente.IdCSC, "000001");
    EXPECT_EQ(componente.CSC, "CSC-SECRETO");
    EXPECT_EQ(componente.SSL.SSLLib, libOpenSSL);
    EXPECT_EQ(componente.SSL.SSLType, LT_TLSv1_2);
    EXPECT_FALSE(componente.ValidarDigest);
    EXPECT_TRUE(componente.WebServices.AjustaAguardaConsultaRet);
    EXPECT_EQ(componente.Arquivos.PathSchemas, sistema.folder.path("Schemas/NFe/"));
    ASSERT_EQ(componente.DANFE, dm.ACBrNFeDANFeRL.get());
    EXPECT_EQ(dm.ACBrNFeDANFeRL->Impressora, "Laser do Balcão");
    // Neither margin is set in this test, so 7 and 5 are the values that apply by default.
    EXPECT_EQ(dm.ACBrNFeDANFeRL->MargemSuperior, 7);
    EXPECT_EQ(dm.ACBrNFeDANFeRL->MargemEsquerda, 5);
    // The PAF-NFC-e component comes with the NFC-e section.
    EXPECT_TRUE(dm.ACBrPAFNFCe);
}

TEST_F(DmACBrTest, TheCTeLogoOfTheCompanyWinsAndAConventionalTypeKeepsTheModel) {
    // With no logo4.jpg yet, the general logo is used. Once both files exist, the one with the
    // company's id in its name wins.
    sistema.folder.write("logo.jpg", "geral");
    TDmACBr& dm = criar();
    EXPECT_EQ(dm.ACBrCTeDACTeRL->Logo, sistema.folder.path("logo.jpg"));
    EXPECT_EQ(dm.ACBrCTe->ModeloDF, moCTe);

    sistema.folder.write("logo4.jpg", "da empresa");
    // The section has enumerations of its own, which are translated for the component: tTpCteOS to
    // moCTeOS, tipPaisagem to orLandscape and DACTeA5 to tpA5.
    parametros().paramCTe->tipoCT = tTpCteOS;
    parametros().paramCTe->margemSup = 12;
    parametros().paramCTe->tipoImpress = tipPaisagem;
    parametros().paramCTe->tamanhoImpressao = DACTeA5;
    dm.CfgCTe();
    EXPECT_EQ(dm.ACBrCTeDACTeRL->Logo, sistema.folder.path("logo4.jpg"));
    EXPECT_EQ(dm.ACBrCTe->ModeloDF, moCTeOS);
    EXPECT_EQ(dm.ACBrCTeDACTeRL->MargemSuperior, 12);
    EXPECT_EQ(dm.ACBrCTeDACTeRL->TipoDACTe, orLandscape);
    EXPECT_EQ(dm.ACBrCTeDACTeRL->TamanhoPapel, tpA5);

    // These two values change nothing in the component, so the model and orientation of the
    // previous configuration remain. The result of CfgCTe therefore depends on what was configured
    // before.
    parametros().paramCTe->tipoCT = tCtConvencional;
    parametros().paramCTe->tipoImpress = TipSimplificado;
    dm.CfgCTe();
    EXPECT_EQ(dm.ACBrCTe->ModeloDF, moCTeOS);
    EXPECT_EQ(dm.ACBrCTeDACTeRL->TipoDACTe, orLandscape);
}

TEST_F(DmACBrTest, TheMailSenderNamesTheTradeNameOnlyWhenItDiffers) {
    auto email = std::make_unique<TClasseParamEmail>();
    email->smtp = "smtp.boavista.com.br";
    email->PORTA = 587;
    email->senha = "segredo";
    email->tipoTLS = tlsExplicito;
    parametros().paramEmail = std::move(email);
    empresa().emailFaturamento = "nfe@boavista.com.br";

    TDmACBr& dm = criar();
    ASSERT_TRUE(dm.ACBrMail);
    // The trade name follows in brackets without a blank between them.
    EXPECT_EQ(dm.ACBrMail->FromName, "MERCADO BOA VISTA LTDA(Boa Vista)");
    EXPECT_EQ(dm.ACBrMail->From, "nfe@boavista.com.br");
    EXPECT_EQ(dm.ACBrMail->Port, "587");
    // Explicit TLS raises SetTLS alone; SetSSL stays off.
    EXPECT_TRUE(dm.ACBrMail->SetTLS);
    EXPECT_FALSE(dm.ACBrMail->SetSSL);

    // With equal names the brackets would only repeat the name, so they are dropped. With no
    // billing address, the sender falls back to the company's general address, its capitals kept.
    empresa().nomeFantasia = empresa().NomeRazao;
    empresa().emailFaturamento.clear();
    dm.CfgMail();
    EXPECT_EQ(dm.ACBrMail->FromName, "MERCADO BOA VISTA LTDA");
    EXPECT_EQ(dm.ACBrMail->From, "Contato@BoaVista.com.br");
}

TEST_F(DmACBrTest, TheServiceInvoiceIsConfiguredOnlyWithItsAccessDataAndTheCityList) {
    TDmACBr& dm = criar();
    TParamNFSe& nfse = *parametros().paramNFSe;
    nfse.provedor_acesso = "Betha";
    nfse.cnpjPrefeitura = "18.715.383/0001-40";
    nfse.login = "boavista";
    nfse.senha = "senha-da-prefeitura";
    nfse.frase_secreta = "frase";
    // The access data is complete but the city list does not exist yet, so the component stays
    // untouched; the empty CNPJ is the sign of that.
    dm.CfgNFSe();
    EXPECT_EQ(dm.ACBrNFSe->CNPJPrefeitura, "");

    sistema.folder.write("ArqINI/Cidades.ini", "[3106200]\r\n");
    // Makes sure that the file just written is the one the code looks for; otherwise the checks
    // below would fail for an unrelated reason.
    ASSERT_EQ(GetPastaIniCidades() + "Cidades.ini", sistema.folder.path("ArqINI/Cidades.ini"));
    dm.CfgNFSe();
    const TACBrNFSe& componente = *dm.ACBrNFSe;
    // Punctuation is removed, from 18.715.383/0001-40 to 18715383000140, and the city code goes
    // from text to number.
    EXPECT_EQ(componente.CNPJPrefeitura, "18715383000140");
    EXPECT_EQ(componente.CodigoMunicipio, 3106200);
    EXPECT_EQ(componente.Emitente.CNPJ, "12345678000195");
    EXPECT_EQ(componente.Emitente.WSSenha, "senha-da-prefeitura");
    EXPECT_EQ(componente.Emitente.WSFraseSecr, "frase");
    // The provider's name is part of the schema path, so it must match the folder's name.
    EXPECT_EQ(componente.Arquivos.PathSchemas, sistema.folder.path("Schemas/NFSe/Betha/"));
    EXPECT_EQ(componente.PathRPS, GetPastaNFSe());

    // A code that is not a number gives 0 without an exception, and does not leave the earlier
    // 3106200 in place.
    empresa().Municipio->CodigoIBGE = "MG-01";
    dm.CfgNFSe();
    EXPECT_EQ(dm.ACBrNFSe->CodigoMunicipio, 0);
}

TEST_F(DmACBrTest, ThePAFNFCeComponentKeepsItsFirstConfiguration) {
    auto nfce = std::make_unique<TClassePARAM_NFCE>();
    nfce->TipoAmbiente = taHomologacao;
    parametros().paramNFCe = std::move(nfce);
    TDmACBr& dm = criar();
    // The section changes after the component was made, and configuring again does not carry the
    // change over. A new environment takes effect here only with a new object.
    parametros().paramNFCe->TipoAmbiente = taProducao;
    dm.CfgPAFNFCe();
    EXPECT_EQ(dm.ACBrPAFNFCe->WebServices.Ambiente, taHomologacao);
    // The names between percent signs are placeholders and are stored as they stand, not filled in
    // at this point.
    EXPECT_EQ(dm.ACBrPAFNFCe->FormatoAlerta, "TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
}

TEST_F(DmACBrTest, TheCompanysCertificateIsLoadedAndOneThatCannotBeIsForgottenSilently) {
    const QByteArray pfx = makeClientCertificate("MERCADO BOA VISTA LTDA:12345678000195", "senha-pfx");
    const QString arquivo = sistema.folder.write("Certificados/boavista.pfx", pfx);
    // The certificate is generated for the test, so its serial number is read back from the file's
    // bytes instead of being written here as a constant.
    const QString serial = readPkcs12(pfx, "senha-pfx").NumeroSerie;
    empresa().caminhoCertificado = arquivo;
    empresa().certificado = serial;
    empresa().senhaCertificado = "senha-pfx";

    TDmACBr& dm = criar();
    ASSERT_TRUE(dm.ACBrGTIN->SSL.CertificadoCarregado());
    EXPECT_EQ(dm.ACBrGTIN->SSL.Certificado().NumeroSerie, serial);
    EXPECT_EQ(empresa().certificado, serial);

    // With the wrong password the certificate loaded before is dropped as well, and the serial
    // number is erased in the company object itself. No dialog tells the operator, so the empty
    // serial is the trace that remains.
    empresa().senhaCertificado = "outra";
    dm.CfgGTIN();
    EXPECT_FALSE(dm.ACBrGTIN->SSL.CertificadoCarregado());
    EXPECT_EQ(empresa().certificado, "");
    EXPECT_EQ(sistema.ui.shown(), QStringList());
}

TEST_F(DmACBrTest, TheSoftwareHouseIsReadFromTheDeploymentSettingsAndTheSATListMatchesByDigits) {
    sistema.folder.set(deployment::CNPJSoftwareHouse, "11222333000181");
    sistema.folder.set(deployment::VersaoAplicacao, "3.2");
    // Entries are separated by semicolons and pair a company with a software house around an
    // equals sign. Blanks around the sign are accepted, and an entry without the sign is passed
    // over.
    sistema.folder.set(deployment::CNPJSoftwareHouseSAT,
                       "12.345.678/0001-95=99888777000166; 55666777000188 = 44555666000177;sem-igual");
    const TDadosSoftwareHouse dados = TDadosSoftwareHouse::Ler();
    EXPECT_EQ(dados.VersaoAplicacao, "3.2");
    EXPECT_EQ(dados.NomeAplicacao, "Kolmera - PDV");
    // Both sides are reduced to digits before comparing: 55.666.777/0001-88 becomes 55666777000188
    // and finds 44555666000177. A company that is not listed, or an empty one, gets the general
    // CNPJ set above.
    const std::pair<QString, QString> cases[] = {{"12345678000195", "99888777000166"},
                                                 {"55.666.777/0001-88", "44555666000177"},
                                                 {"10000000000100", "11222333000181"},
                                                 {"", "11222333000181"}};
    // Inside the loop, empresa is the text of the case and hides the fixture's method of that
    // name.
    for (const auto& [empresa, softwareHouse] : cases)
        EXPECT_EQ(dados.CNPJParaSAT(empresa), softwareHouse) << empresa;
}

TEST_F(DmACBrTest, TheGuideInsuranceAndFiscalRegisterComponentsComeWithTheirSections) {
    // Each of the three sections brings its own component, ACBrGNRE, ACBrANe and ACBrBlocoX, so
    // they are set before criar().
    parametros().paramGNRE = std::make_unique<TParamGNRE>();
    parametros().paramGNRE->tipoAmbiente = tasHomologacao;
    parametros().paramANE = std::make_unique<TParamANe>();
    parametros().paramANE->usuario = "averba";
    parametros().paramANE->senha = "segredo";
    parametros().paramANE->codATM = "ATM-9";
    parametros().paramANE->tipoAmbiente = tasHomologacao;
    parametros().paramCF = std::make_unique<TParamCF>();
    parametros().paramCF->nrCredenciamento = "CRED-42";
    empresa().IE = "062.307.904/0081";
    sistema.folder.set(deployment::NomeSoftwareHouse, "SOFTWARE HOUSE LTDA");
    sistema.folder.set(deployment::CNPJSoftwareHouse, "11222333000181");

    TDmACBr& dm = criar();
    ASSERT_TRUE(dm.ACBrGNRE && dm.ACBrANe && dm.ACBrBlocoX);
    // The section's tasHomologacao belongs to another enumeration and is translated to
    // taHomologacao on the way.
    EXPECT_EQ(dm.ACBrGNRE->WebServices.Ambiente, taHomologacao);
    EXPECT_EQ(dm.ACBrGNRE->PathGNRE, GetPastaGNRe());
    EXPECT_EQ(dm.ACBrANe->Usuario, "averba");
    EXPECT_EQ(dm.ACBrANe->Senha, "segredo");
    EXPECT_EQ(dm.ACBrANe->CodATM, "ATM-9");
    // The insurance section's environment is not applied.
    EXPECT_EQ(dm.ACBrANe->WebServices.Ambiente, DFeWebServices{}.Ambiente);
    // The establishment is the company, its numbers reduced to digits: 062.307.904/0081 becomes
    // 0623079040081. The developer's name and CNPJ come from the deployment settings instead, and
    // the commercial name, which is not set here, is the built-in one.
    EXPECT_EQ(dm.ACBrBlocoX->Estabelecimento.CNPJ, "12345678000195");
    EXPECT_EQ(dm.ACBrBlocoX->Estabelecimento.IE, "0623079040081");
    EXPECT_EQ(dm.ACBrBlocoX->PAF.NumeroCredenciamento, "CRED-42");
    EXPECT_EQ(dm.ACBrBlocoX->PAF.NomeDesenvolvedor, "SOFTWARE HOUSE LTDA");
    EXPECT_EQ(dm.ACBrBlocoX->PAF.CNPJDesenvolvedor, "11222333000181");
    EXPECT_EQ(dm.ACBrBlocoX->PAF.NomeComercial, "Kolmera - PDV");
}

}  // namespace
}  // namespace novaprox
