#include "app/Startup.h"
#include "business/cadastros/UClasseCidade.h"
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/cadastros/UClassePessoa.h"
#include "business/parametros/UClassePARAM_FINANCEIRO.h"
#include "business/parametros/UClasseParametros.h"
#include "core/USistema.h"
#include "framework/UBancoDados.h"
#include "framework/UBibliotecaConsulta.h"
#include "support/ProgramFolder.h"
#include "ui/dialogs/UFrmMensagem.h"
#include "ui/search/UCons_Generico.h"

namespace novaprox {
namespace {

TEST(Startup, MakesTheContextWithItsCatalogueAndLookupLibraryAndTakesThemDownAgain) {
    const ProgramFolder folder;
    {
        const Startup startup;
        ASSERT_TRUE(Sistema);
        ASSERT_TRUE(Sistema->BD);
        EXPECT_EQ(Sistema->BD->TabelasCount(), 49);
        EXPECT_EQ(Sistema->BD->DBUtil, Sistema->DBUtil.get()) << "the catalogue reaches the context's database";
        ASSERT_TRUE(Sistema->BibliotecaConsulta);
        EXPECT_EQ(Sistema->BibliotecaConsulta->LibClasses.size(), 35U);
    }
    EXPECT_FALSE(Sistema);
}

TEST(Startup, LetsTheDialogsSearchesAndPersonLookupsReadTheLoggedInCompany) {
    const ProgramFolder folder;
    {
        const Startup startup;
        ASSERT_TRUE(TFrmMensagem::EnterBloqueado && TFCons_Generico::ParametrosConsulta &&
                    TClassePessoa::LeitorEmpresa);
        EXPECT_FALSE(TFrmMensagem::EnterBloqueado());
        EXPECT_EQ(TFCons_Generico::ParametrosConsulta(), std::nullopt);
        EXPECT_EQ(TClassePessoa::LeitorEmpresa(), std::nullopt);

        auto empresa = std::make_shared<TEmpresa>();
        empresa->CNPJ = "11.111.111/0001-11";
        empresa->CEP = "13010-000";
        empresa->Municipio = std::make_shared<TClasseCidade>();
        Sistema->SetEmpresa(empresa);
        EXPECT_FALSE(TFrmMensagem::EnterBloqueado()) << "no parameters yet";
        EXPECT_EQ(TFCons_Generico::ParametrosConsulta(), std::nullopt);
        ASSERT_NE(TClassePessoa::LeitorEmpresa(), std::nullopt);
        EXPECT_EQ(TClassePessoa::LeitorEmpresa()->idConsFinal, 0);

        empresa->Parametros = std::make_shared<TParametros>();
        empresa->Parametros->paramGeral = std::make_unique<TParamGeral>();
        TParamGeral& geral = *empresa->Parametros->paramGeral;
        geral.bloqEscMsg = true;
        geral.modoAcessoConsulta = macDatasetFechado;
        geral.habSugestCampoPesquisa = tlNao;
        geral.idConsFinal = 40;
        empresa->Parametros->paramFinanceiro = std::make_unique<TClassePARAM_FINANCEIRO>();
        empresa->Parametros->paramFinanceiro->habLimiteCredInad = tlSim;
        empresa->RegrasCliente.Definir(regra_cliente::FINANCEIRO_NA_CONSULTA_PESSOA, {"11111111000111"});
        EXPECT_TRUE(TFrmMensagem::EnterBloqueado());
        const std::optional<TParametrosConsulta> consulta = TFCons_Generico::ParametrosConsulta();
        ASSERT_NE(consulta, std::nullopt);
        EXPECT_EQ(consulta->modoAcessoConsulta, macDatasetFechado);
        EXPECT_FALSE(consulta->habSugestCampoPesquisa);
        const std::optional<TEmpresaPessoa> pessoa = TClassePessoa::LeitorEmpresa();
        ASSERT_NE(pessoa, std::nullopt);
        EXPECT_EQ(pessoa->idConsFinal, 40);
        EXPECT_EQ(pessoa->HAB_LIMITE_CRED_INAD, tlSim);
        EXPECT_TRUE(pessoa->FINANCEIRO_NA_CONSULTA_PESSOA);
        EXPECT_EQ(pessoa->CEP, "13010-000");
        EXPECT_EQ(pessoa->Municipio, empresa->Municipio);
    }
    EXPECT_FALSE(TFrmMensagem::EnterBloqueado || TFCons_Generico::ParametrosConsulta || TClassePessoa::LeitorEmpresa);
}

}  // namespace
}  // namespace novaprox
