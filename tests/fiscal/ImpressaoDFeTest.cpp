/*
 * Checks which printout the global data module binds for an NF-e or NFC-e and how it fills that
 * printout in. The fixture puts a company, its parameter sections and a terminal into the global
 * Sistema and then creates DmACBr. The tests change those parameters through short accessors, call
 * SetCfgDFe, SetConfigImpressao or ConfigDANCFe, and read the outcome from ACBrNFe->DANFE and from
 * the printout objects the module owns. Printouts are reused between calls, so several tests
 * configure the same object twice to see that old values are replaced.
 */
#include "business/acesso/UClasseUsuario.h"
#include "business/cadastros/UClasseCidade.h"
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/parametros/UClassePARAM_NFCE.h"
#include "business/parametros/UClasseParamNFe.h"
#include "business/parametros/UClasseParamPosPrinter.h"
#include "business/parametros/UClasseParamTerminal.h"
#include "business/parametros/UClasseParametros.h"
#include "core/Folders.h"
#include "fiscal/UDmACBr.h"
#include "support/FakeClock.h"
#include "support/TestSistema.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

/// A company with NF-e and NFC-e sections on a terminal whose POS-printer parameters the test sets.
class ImpressaoDFeTest : public testing::Test {
protected:
    // The two sections get different decimals on purpose, 3 and 2 for NF-e, 4 and 3 for NFC-e, so
    // an expected mask shows which section was read. Site and e-mail are in mixed case because the
    // printouts are expected to carry them in lower case.
    ImpressaoDFeTest() {
        auto empresa = std::make_shared<TEmpresa>();
        empresa->NomeRazao = "MERCADO BOA VISTA LTDA";
        empresa->site = "WWW.BoaVista.com.br";
        empresa->Email = "Contato@BoaVista.com.br";
        empresa->pathImgLogo = sistema.folder.write("logo.png", "logo");
        empresa->Municipio = std::make_shared<TClasseCidade>();
        empresa->Parametros = std::make_shared<TParametros>();
        empresa->UsuarioLogado = std::make_unique<TClasseUsuario>();
        empresa->UsuarioLogado->Login = "maria";
        auto nfe = std::make_unique<TClasseParamNFe>(0);
        nfe->decimaisQtdade = 3;
        nfe->decimaisValor = 2;
        nfe->tipoImpress = tipRetrato;
        nfe->aposEnvioNF = taenImp1via;
        empresa->Parametros->paramNFe = std::move(nfe);
        auto nfce = std::make_unique<TClassePARAM_NFCE>();
        nfce->decimaisQtdade = 4;
        nfce->decimaisValor = 3;
        empresa->Parametros->paramNFCe = std::move(nfce);
        Sistema->SetEmpresa(empresa);

        Sistema->ParamTerm = std::make_shared<TClasseParamTerminal>();
        auto posPrinter = std::make_unique<TClasseParamPosPrinter>();
        posPrinter->TIPO_COMP_IMP = tciESCPOS;
        posPrinter->LARGURABOBINA = 280;
        posPrinter->TIPO_DANFE = tiNFCe;
        posPrinter->IMPRIMEEMUMALINHA = true;
        Sistema->ParamTerm->SetParamPosPrinter(std::move(posPrinter));
        // The module is created last, so that anything it reads on creation finds the company and
        // the terminal already in place.
        TDmACBr::CreateDM();
    }
    // The body of a destructor runs before the members are destroyed, so the module goes while
    // sistema and clock still exist.
    ~ImpressaoDFeTest() override { DmACBr.reset(); }

    TDmACBr& dm() { return *DmACBr; }
    TClasseParamNFe& nfe() { return *Sistema->Empresa()->Parametros->paramNFe; }
    // The reference points into the parameters held by Sistema->ParamTerm, so it must not be kept
    // once a test resets or replaces ParamTerm.
    TClasseParamPosPrinter& posPrinter() { return *Sistema->ParamTerm->GetParamPosPrinter(); }
    /// Writes a DANFE template where the report folder keeps those of NF-e.
    void modelo(const QString& arquivo) { sistema.folder.write("Relatorios/NFe/" + arquivo, "<report/>"); }

    /// The tax reform applies by the company's switch alone in this year.
    FakeClock clock{DateTime(2026, 6, 1, 10, 0)};
    // Members are built in the order of their declaration, so the clock is already set when
    // sistema starts, and it outlives sistema.
    TestSistema sistema;
};

TEST_F(ImpressaoDFeTest, AnIssuedNFCeUsesTheRollPrintoutWhereTheTerminalPrintsOnItsPOSPrinter) {
    posPrinter().TIPO_COMP_IMP = tciESCPOS;
    ASSERT_EQ(posPrinter().TipoImpressDfe(), TipCupomFiscalEscPos);
    // Model 65 is the NFC-e. Going through SetCfgDFe binds the Fortes roll printout although the
    // terminal's own type is ESC/POS, as the line before makes sure.
    dm().SetCfgDFe(odSaida, 65);
    ASSERT_TRUE(dm().ACBrNFe->DANFE);
    EXPECT_EQ(dm().ACBrNFe->DANFE, dm().ACBrNFeDANFCeFortes.get());
    EXPECT_EQ(dm().ACBrNFeDANFCeFortes->LarguraBobina, 280);
    // Four decimals come from decimaisQtdade of the NFC-e section; the NF-e section would have
    // given three.
    EXPECT_EQ(dm().ACBrNFeDANFCeFortes->CasasDecimais.MaskqCom, "#,###,##0.0000");
    EXPECT_EQ(dm().ACBrNFe->Arquivos.PathSalvar, GetPastaNFCe());

    // Asking for the layout directly, without SetCfgDFe, does bind the ESC/POS printout.
    dm().SetConfigImpressao(TipCupomFiscalEscPos, odSaida);
    ASSERT_EQ(dm().ACBrNFe->DANFE, dm().ACBrNFeDANFeESCPOS.get());
    const TACBrNFeDANFeESCPOS& escpos = *dm().ACBrNFeDANFeESCPOS;
    EXPECT_EQ(escpos.PosPrinter, dm().ACBrPosPrinter.get());
    EXPECT_TRUE(escpos.ImprimeEmUmaLinha);
    // The mask of the unit value has three decimals, from decimaisValor of the NFC-e section.
    EXPECT_EQ(escpos.CasasDecimais.MaskvUnCom, "#,###,##0.000");
    EXPECT_EQ(escpos.Sistema, " - vDfe 2.0");
    EXPECT_EQ(escpos.Site, "www.boavista.com.br");
    EXPECT_EQ(escpos.Usuario, "maria");
    EXPECT_EQ(escpos.Email, "contato@boavista.com.br");
    EXPECT_EQ(escpos.Logo, Sistema->Empresa()->pathImgLogo);

    // The ESC/POS printout takes the monochrome logo when there is one.
    Sistema->Empresa()->pathImgLogoMono = sistema.folder.write("logo-mono.bmp", "mono");
    dm().SetConfigImpressao(TipCupomFiscalEscPos, odSaida);
    // escpos refers to the module's own object, so it shows the second configuration without being
    // fetched again.
    EXPECT_EQ(escpos.Logo, Sistema->Empresa()->pathImgLogoMono);
}

TEST_F(ImpressaoDFeTest, EachPageLayoutBindsItsPrintout) {
    const struct {
        TTipoImpressaoPagina layout;
        // A function instead of a pointer to the printout, so that the object is looked up in the
        // module after the layout has been configured.
        TACBrNFeDANFEClass* (*printout)(TDmACBr&);
        TACBrTipoImpressao tipo;
    } cases[] = {
        {tipDANFCeA4, [](TDmACBr& dm) -> TACBrNFeDANFEClass* { return dm.ACBrNFeDANFCeFortesA4.get(); }, tiNFCe},
        {TipCupomFiscalFortes, [](TDmACBr& dm) -> TACBrNFeDANFEClass* { return dm.ACBrNFeDANFCeFortes.get(); }, tiNFCe},
        {TipSimplificado, [](TDmACBr& dm) -> TACBrNFeDANFEClass* { return dm.ACBrNFeDANFeESCPOS.get(); },
         tiSimplificadoTipo2},
        {TipMsgEletronica, [](TDmACBr& dm) -> TACBrNFeDANFEClass* { return dm.ACBrNFeDANFCeFortes.get(); },
         tiMsgEletronica},
        {TipNI, [](TDmACBr& dm) -> TACBrNFeDANFEClass* { return dm.ACBrNFeDANFCeFortes.get(); }, tiSemGeracao},
        {TipCupomFiscal, [](TDmACBr&) -> TACBrNFeDANFEClass* { return nullptr; }, tiNFCe},
    };
    // All layouts run on one module, so each call has to replace the binding of the one before.
    // The last case matters most here: TipCupomFiscal must clear the printout that TipNI has just
    // bound.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.layout);
        dm().SetConfigImpressao(each.layout, odSaida);
        EXPECT_EQ(dm().ACBrNFe->DANFE, each.printout(dm()));
        if (dm().ACBrNFe->DANFE) {
            EXPECT_EQ(dm().ACBrNFe->DANFE->TipoDANFE, each.tipo);
        }
    }
}

TEST_F(ImpressaoDFeTest, TheA4DANFETakesItsTemplateMarginsAndTheIssuersData) {
    modelo("DANFeRetrato.fr3");
    // A top margin of zero counts as not set and becomes 5 on the printout; the 12 given further
    // down is taken as it is.
    nfe().margemSup = 0;
    dm().SetConfigImpressao(tipRetrato, odSaida);
    ASSERT_EQ(dm().ACBrNFe->DANFE, dm().ACBrNFeDANFEFR.get());
    const TACBrNFeDANFEFR& danfe = *dm().ACBrNFeDANFEFR;
    EXPECT_EQ(danfe.FastFile, sistema.folder.path("Relatorios/NFe/DANFeRetrato.fr3"));
    EXPECT_EQ(danfe.Layout, tdRetrato);
    EXPECT_EQ(danfe.MargemSuperior, 5);
    EXPECT_EQ(danfe.CasasDecimais.MaskqCom, "#,###,##0.000");
    // The number of decimals for the unit value is 7 here, although decimaisValor of the section
    // is 2. The quantity mask above does follow the section's 3.
    EXPECT_EQ(danfe.CasasDecimais.vUnCom, 7);
    EXPECT_FALSE(danfe.MostraPreview);
    EXPECT_EQ(danfe.Usuario, "maria");
    EXPECT_EQ(danfe.Logo, Sistema->Empresa()->pathImgLogo);

    nfe().margemSup = 12;
    // The call below still passes tipRetrato, yet the page turns to landscape: the orientation
    // comes from tipoImpress of the section, not from the argument.
    nfe().tipoImpress = tipPaisagem;
    // This choice for after sending turns on the preview and the setup dialog, which taenImp1via
    // left off.
    nfe().aposEnvioNF = taenAbrePDF;
    dm().SetConfigImpressao(tipRetrato, odSaida);
    EXPECT_EQ(danfe.MargemSuperior, 12);
    EXPECT_EQ(danfe.Layout, tdPaisagem);
    EXPECT_TRUE(danfe.MostraPreview && danfe.MostraSetup);

    // A received invoice carries nothing of the company and is saved with the received documents.
    dm().SetCfgDFe(odEntrada, 55);
    // The same danfe object was filled with the company's data by the calls above, so these fields
    // have to be emptied, not merely left unset.
    EXPECT_EQ(danfe.Site, "");
    EXPECT_EQ(danfe.Usuario, "");
    EXPECT_EQ(danfe.Email, "");
    EXPECT_EQ(danfe.Logo, "");
    EXPECT_EQ(dm().ACBrNFe->Arquivos.PathSalvar, GetPastaRecebimentoDFe());
}

TEST_F(ImpressaoDFeTest, UnderTheTaxReformTheDANFENeedsItsOwnTemplateAndAddsThePortalToTheQRCode) {
    Sistema->Empresa()->Parametros->paramNFe->ATIVAR_REFORMA_TRIBUTARIA = tlSim;
    ASSERT_TRUE(Sistema->Empresa()->AtivarReformatributaria());
    modelo("DANFeRetrato.fr3");
    // The ordinary template exists at this point, but it does not serve as a fallback. The name
    // looked for is the ordinary one with _RTC before the extension, and the error gives its full
    // path.
    EXPECT_EQ(errorOf([&] { dm().SetConfigImpressao(tipRetrato, odSaida); }),
              "Relatorio DANFE RTC obrigatorio nao encontrado: " +
                  sistema.folder.path("Relatorios/NFe/DANFeRetrato_RTC.fr3"));

    modelo("DANFeRetrato_RTC.fr3");
    sistema.folder.set(deployment::HostPortalNFe, "www.nfe.fazenda.gov.br");
    // The first Id has spaces around it and the NFe prefix; both are removed, and the 44 digits
    // left become the chNFe parameter of the address. The second has no Id and the third is an
    // NFC-e with a short Id, and both stay without a QR code.
    dm().ACBrNFe->NotasFiscais = {{.Id = " NFe31261212345678000195550010000001231000001230 ", .Modelo = 55},
                                  {.Id = "", .Modelo = 55},
                                  {.Id = "NFe3126", .Modelo = 65}};
    dm().SetConfigImpressao(tipRetrato, odSaida);
    EXPECT_EQ(dm().ACBrNFeDANFEFR->FastFile, sistema.folder.path("Relatorios/NFe/DANFeRetrato_RTC.fr3"));
    EXPECT_EQ(dm().ACBrNFe->NotasFiscais[0].QRCode,
              "https://www.nfe.fazenda.gov.br/portal/consultaRecaptcha.aspx?tipoConsulta=completa&chNFe="
              "31261212345678000195550010000001231000001230");
    EXPECT_EQ(dm().ACBrNFe->NotasFiscais[1].QRCode, "");
    EXPECT_EQ(dm().ACBrNFe->NotasFiscais[2].QRCode, "");
}

TEST_F(ImpressaoDFeTest, PrintingNeedsTheNFeComponentAndTheTerminalsFiscalParameters) {
    Sistema->ParamTerm.reset();
    EXPECT_EQ(errorOf([&] { dm().ConfigDANCFe(tciFortesCupom); }),
              "Parâmetros fiscais não configurado neste terminal!");
    // SetCfgDFe insists on an existing component and raises, whereas ConfigDANCFe below creates
    // the missing one.
    dm().ACBrNFe.reset();
    EXPECT_EQ(errorOf([&] { dm().SetCfgDFe(odSaida, 55); }), "Componente ACBrNFe não inicializado!");

    // Without an NF-e component the NFC-e printout makes one from the company's section.
    Sistema->ParamTerm = std::make_shared<TClasseParamTerminal>();
    // Printer parameters with their default values are enough for this call.
    Sistema->ParamTerm->SetParamPosPrinter(std::make_unique<TClasseParamPosPrinter>());
    dm().ConfigDANCFe(tciFortesA4);
    ASSERT_TRUE(dm().ACBrNFe);
    EXPECT_EQ(dm().ACBrNFe->DANFE, dm().ACBrNFeDANFCeFortesA4.get());
}

}  // namespace
}  // namespace novaprox
