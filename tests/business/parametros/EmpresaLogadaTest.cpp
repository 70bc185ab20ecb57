/*
 * Checks what the logged-in company decides for its documents: the number masks a terminal prints
 * with, and whether a sales manager is required. The fixture gives one company a parameter set
 * whose sections yield different masks, so an expected mask tells which section it came from. The
 * tests then change the issuer on the context's terminal, edit the company or take pieces away,
 * and read the result through objects that do not belong to the context.
 */
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/parametros/UClassePARAM_DAV.h"
#include "business/parametros/UClassePARAM_NFCE.h"
#include "business/parametros/UClasseParamNFe.h"
#include "business/parametros/UClasseParamPED_Contrato.h"
#include "business/parametros/UClasseParamTerminal.h"
#include "business/parametros/UClasseParametros.h"
#include "support/TestSistema.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

/// A logged-in company whose document sections print with masks of their own.
class EmpresaLogadaTest : public testing::Test {
protected:
    // The sections get different decimals: 3 and 4 in paramNFe, 1 and 2 in paramNFCe, 0 and 5 in
    // paramPED. A mask taken from the wrong section therefore fails the comparison.
    EmpresaLogadaTest() {
        empresa->CNPJ = "11.111.111/0001-11";
        empresa->Parametros = std::make_shared<TParametros>();
        TParametros& parametros = *empresa->Parametros;
        parametros.paramGeral = std::make_unique<TParamGeral>();
        parametros.paramGeral->maskQtdade = "geral-q";
        parametros.paramGeral->maskValor = "geral-v";
        parametros.paramNFe = std::make_unique<TClasseParamNFe>(0);
        parametros.paramNFe->decimaisQtdade = 3;
        parametros.paramNFe->decimaisValor = 4;
        parametros.paramNFCe = std::make_unique<TClassePARAM_NFCE>();
        parametros.paramNFCe->decimaisQtdade = 1;
        parametros.paramNFCe->decimaisValor = 2;
        parametros.paramPED = std::make_unique<TClasseParamPED_Contrato>();
        parametros.paramPED->decimaisQtdade = 0;
        parametros.paramPED->decimaisValor = 5;
        // The context sees the same object that the fixture holds, so a later change through
        // empresa reaches the code under test.
        Sistema->SetEmpresa(empresa);
        Sistema->ParamTerm = std::make_shared<TClasseParamTerminal>();
    }

    TestSistema sistema;
    std::shared_ptr<TEmpresa> empresa = std::make_shared<TEmpresa>();
};

TEST_F(EmpresaLogadaTest, TheTerminalsMasksAreThoseOfTheDocumentItsIssuerPrints) {
    struct Caso {
        TTipoEmissorPDV emissor;
        const char* quantidade;
        const char* valor;
    };
    // An object that is not the context's own follows the context's issuer.
    TClasseParamTerminal outro;
    outro.TIPO_EMISSOR = tepdvNFe;
    // The number of decimals sets the zeros after the point: 3 gives ",0.000;-,0.000" and 0 gives
    // "#0". SAT and DAF share the NFC-e section, and the value 9 falls back to ",0.00".
    for (const Caso& caso :
         {Caso{tepdvNFsical, "geral-q", "geral-v"}, Caso{tepdvNFe, ",0.000;-,0.000", ",0.0000;-,0.0000"},
          Caso{tepdvPED_CI, "#0", ",0.00000;-,0.00000"}, Caso{tepdvNFCe, ",0.0;-,0.0", ",0.00;-,0.00"},
          Caso{tepdvSAT, ",0.0;-,0.0", ",0.00;-,0.00"}, Caso{tepdvDAF, ",0.0;-,0.0", ",0.00;-,0.00"},
          Caso{static_cast<TTipoEmissorPDV>(9), ",0.00", ",0.00"}}) {
        SCOPED_TRACE(static_cast<int>(caso.emissor));
        Sistema->ParamTerm->TIPO_EMISSOR = caso.emissor;
        EXPECT_EQ(outro.MaskQtd(), caso.quantidade);
        EXPECT_EQ(outro.GetPropertyValue("MaskValor").toString(), caso.valor);
    }

    // The chain is taken apart from the section outwards: NF-e parameters, the whole parameter
    // set, the company, the context's terminal. Each missing link must give two decimals instead
    // of a null access.
    Sistema->ParamTerm->TIPO_EMISSOR = tepdvNFe;
    empresa->Parametros->paramNFe.reset();
    EXPECT_EQ(outro.MaskQtd(), ",0.00");
    empresa->Parametros.reset();
    EXPECT_EQ(outro.MaskValor(), ",0.00");
    Sistema->SetEmpresa(nullptr);
    EXPECT_EQ(outro.MaskQtd(), ",0.00");
    Sistema->SetEmpresa(empresa);
    Sistema->ParamTerm.reset();
    EXPECT_EQ(outro.MaskQtd(), ",0.00");
}

TEST_F(EmpresaLogadaTest, ASalesManagerIsRequiredWhereTheCustomerRuleNamesTheCompany) {
    const TClassePARAM_DAV dav;
    EXPECT_FALSE(dav.TemResposavelVendas());
    empresa->RegrasCliente.Definir(regra_cliente::RESPONSAVEL_VENDAS, {"22.222.222/0001-22"});
    EXPECT_FALSE(dav.TemResposavelVendas());
    // The second entry is the company's CNPJ without punctuation, so the match cannot depend on
    // how the number is written.
    empresa->RegrasCliente.Definir(regra_cliente::RESPONSAVEL_VENDAS, {"22.222.222/0001-22", "11111111000111"});
    EXPECT_TRUE(dav.TemResposavelVendas());
    EXPECT_TRUE(const_cast<TClassePARAM_DAV&>(dav).GetPropertyValue("TemResposavelVendas").toBool());
    Sistema->SetEmpresa(nullptr);
    EXPECT_FALSE(dav.TemResposavelVendas());
}

}  // namespace
}  // namespace novaprox
