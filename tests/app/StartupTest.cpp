#include "app/Startup.h"
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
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

TEST(Startup, LetsTheDialogsAndSearchesReadTheLoggedInCompany) {
    const ProgramFolder folder;
    {
        const Startup startup;
        ASSERT_TRUE(TFrmMensagem::EnterBloqueado && TFCons_Generico::ParametrosConsulta);
        EXPECT_FALSE(TFrmMensagem::EnterBloqueado());
        EXPECT_EQ(TFCons_Generico::ParametrosConsulta(), std::nullopt);

        auto empresa = std::make_shared<TEmpresa>();
        Sistema->SetEmpresa(empresa);
        EXPECT_FALSE(TFrmMensagem::EnterBloqueado()) << "no parameters yet";
        EXPECT_EQ(TFCons_Generico::ParametrosConsulta(), std::nullopt);

        empresa->Parametros = std::make_shared<TParametros>();
        empresa->Parametros->paramGeral = std::make_unique<TParamGeral>();
        TParamGeral& geral = *empresa->Parametros->paramGeral;
        geral.bloqEscMsg = true;
        geral.modoAcessoConsulta = macDatasetFechado;
        geral.habSugestCampoPesquisa = tlNao;
        EXPECT_TRUE(TFrmMensagem::EnterBloqueado());
        const std::optional<TParametrosConsulta> consulta = TFCons_Generico::ParametrosConsulta();
        ASSERT_NE(consulta, std::nullopt);
        EXPECT_EQ(consulta->modoAcessoConsulta, macDatasetFechado);
        EXPECT_FALSE(consulta->habSugestCampoPesquisa);
    }
    EXPECT_FALSE(TFrmMensagem::EnterBloqueado || TFCons_Generico::ParametrosConsulta);
}

}  // namespace
}  // namespace novaprox
