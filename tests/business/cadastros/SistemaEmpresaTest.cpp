/*
 * Checks what the shared Sistema object derives from the logged-in company, terminal and user.
 * Each test puts state straight into Sistema and then asks it for parameters, a terminal code, the
 * fiscal printer or a query. That state is shared, so the tests that change the program kind, the
 * terminal or the logged-in codes put them back at their end, and the fixture removes the company.
 */
#include "business/acesso/UClasseUsuario.h"
#include "business/cadastros/UClasseCidade.h"
#include "business/cadastros/UClasseECF.h"
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/cadastros/UClassePontoComercial.h"
#include "business/parametros/UClasseParamTerminal.h"
#include "core/db/UParametrosDinamicos.h"
#include "platform/dataset/Query.h"
#include "support/DataObjectFixture.h"

namespace novaprox {
namespace {

class SistemaEmpresaTest : public DataObjectFixture {
protected:
    SistemaEmpresaTest()
        : DataObjectFixture({"paises", "cidades", "enderecos_contatos", "entidades_auxiliares", "pessoas", "pagamentos",
                             "param_empresa", "empresas", "usuarios"}) {}
    // Runs before the base fixture is torn down and takes out the company, whichever test put it
    // there.
    ~SistemaEmpresaTest() override { Sistema->SetEmpresa(nullptr); }
};

TEST_F(SistemaEmpresaTest, TheDynamicParametersFollowTheCompanysRegimeAndState) {
    TParametrosDinamicos& parametros = Sistema->ParametrosDinamicos();
    EXPECT_EQ(parametros.CRT, 0);

    auto empresa = std::make_shared<TEmpresa>();
    empresa->crt = CRT_MEI;
    Sistema->SetEmpresa(empresa);
    // The same object is handed out again, now holding the company's values, so a reference taken
    // before login stays usable.
    EXPECT_EQ(&Sistema->ParametrosDinamicos(), &parametros);
    EXPECT_EQ(parametros.CRT, 6);
    EXPECT_EQ(parametros.UF(), "*");

    empresa->crt = CRT_Simples;
    empresa->Municipio = std::make_shared<TClasseCidade>();
    empresa->Municipio->UF = " pr ";
    // The result is dropped on purpose: the call brings the values behind the kept reference into
    // line with the changed company. The state is trimmed and put in capitals, so " pr " becomes
    // "PR"; a blank one, or no city, gives "*".
    Sistema->ParametrosDinamicos();
    EXPECT_EQ(parametros.CRT, 1);
    EXPECT_EQ(parametros.UF(), "PR");
    empresa->Municipio->UF = "  ";
    EXPECT_EQ(Sistema->ParametrosDinamicos().UF(), "*");
}

TEST_F(SistemaEmpresaTest, TheTerminalCodeDependsOnTheKindOfProgram) {
    Sistema->Aplicativo = SisRetaguarda;
    // Without terminal parameters this kind of program falls back to 99.
    EXPECT_EQ(Sistema->CodigoTerminal(), 99);
    Sistema->ParamTerm = std::make_shared<TClasseParamTerminal>();
    Sistema->ParamTerm->ID_TERMINAL = 12;
    EXPECT_EQ(Sistema->CodigoTerminal(), 12);
    Sistema->Aplicativo = ZivUrazivi;
    EXPECT_EQ(Sistema->CodigoTerminal(), 12);

    // The terminal parameters still say 12 here, but this kind of program takes its code from the
    // company's commercial point. No company, no point or a code that is not a number, such as
    // "P7", each give 0.
    Sistema->Aplicativo = SisVESK;
    EXPECT_EQ(Sistema->CodigoTerminal(), 0);
    auto empresa = std::make_shared<TEmpresa>();
    Sistema->SetEmpresa(empresa);
    EXPECT_EQ(Sistema->CodigoTerminal(), 0);
    empresa->pontoComercial = std::make_shared<TPontoComercial>();
    empresa->pontoComercial->Codigo = "7";
    EXPECT_EQ(Sistema->CodigoTerminal(), 7);
    empresa->pontoComercial->Codigo = "P7";
    EXPECT_EQ(Sistema->CodigoTerminal(), 0);
    Sistema->ParamTerm.reset();
    Sistema->Aplicativo = SisRetaguarda;
}

TEST_F(SistemaEmpresaTest, TheFiscalPrinterIsMadeOnFirstUse) {
    TECF& ecf = Sistema->ECF();
    ecf.NrSerie = "X1";
    // The serial number set through the first reference is still there, so the second call
    // returned the same printer.
    EXPECT_EQ(Sistema->ECF().NrSerie, "X1");
}

TEST_F(SistemaEmpresaTest, TheQueriesOfTheLoggedInCompanyAndUser) {
    db.execute("INSERT INTO TCIDADES (ID, CIDADE, UF, COD_IBGE) VALUES (1, 'Campinas', 'SP', '3509502')");
    db.execute("INSERT INTO TEMPRESAS_GRUPO_EMPRESARIAL (ID, NOME_FANTASIA, ID_CIDADE) VALUES (3, 'Loja', 1)");
    db.execute("INSERT INTO TENTIDADE (ID, NOME_RAZAO) VALUES (70, 'Ana Lima')");
    db.execute("INSERT INTO TUSUARIOS (ID, ID_ENTIDADE, LOGIN, NIVEL) VALUES (5, 70, 'ana', 1)");
    Sistema->_CodigoEmpresaLogada = 3;
    Sistema->_LoginUsuarioLogado = "ana";

    // The city's code and the person's name come from other tables than the company and user rows,
    // so these checks also cover the joins.
    const std::unique_ptr<Query> empresa = Sistema->DataSetByEmpresaLogada();
    ASSERT_TRUE(empresa);
    ASSERT_EQ(empresa->rowCount(), 1);
    EXPECT_EQ(empresa->field("NOME_FANTASIA").asString(), "Loja");
    EXPECT_EQ(empresa->field("COD_IBGE").asString(), "3509502");
    const std::unique_ptr<Query> usuario = Sistema->DataSetByUsuarioLogado();
    ASSERT_TRUE(usuario);
    ASSERT_EQ(usuario->rowCount(), 1);
    EXPECT_EQ(usuario->field("NOME_RAZAO").asString(), "Ana Lima");
    EXPECT_EQ(usuario->field("NIVEL").asInt(), 1);

    Sistema->_LoginUsuarioLogado = "ninguem";
    // An unknown login gives an open query with no rows, not a null pointer.
    EXPECT_TRUE(Sistema->DataSetByUsuarioLogado()->isEmpty());
    Sistema->_CodigoEmpresaLogada = 0;
    Sistema->_LoginUsuarioLogado.clear();
}

}  // namespace
}  // namespace novaprox
