#include "app/Startup.h"
#include "business/vendas/UClasseVenda.h"
#include "core/USistema.h"
#include "core/db/UThread.MonitorConexao.h"
#include "framework/UBancoDados.h"
#include "framework/UBibliotecaConsulta.h"
#include "support/ProgramFolder.h"

namespace novaprox {
namespace {

TEST(Startup, MakesTheContextWithItsCatalogueAndLookupLibraryAndTakesThemDownAgain) {
    const ProgramFolder folder;
    {
        const Startup startup;
        EXPECT_TRUE(MonitorConexao) << "programs register their connections with the process's monitor";
        ASSERT_TRUE(Sistema);
        ASSERT_TRUE(Sistema->BD);
        EXPECT_EQ(Sistema->BD->TabelasCount(), 49);
        EXPECT_EQ(Sistema->BD->DBUtil, Sistema->DBUtil.get()) << "the catalogue reaches the context's database";
        ASSERT_TRUE(Sistema->BibliotecaConsulta);
        EXPECT_EQ(Sistema->BibliotecaConsulta->LibClasses.size(), 35U);
        EXPECT_TRUE(Sistema->ConfiguradorPerifericos) << "the fiscal layer configures the terminal's devices";
        EXPECT_TRUE(Venda) << "the sale in progress is made at start-up";
    }
    EXPECT_FALSE(Sistema);
    EXPECT_FALSE(Venda);
    EXPECT_FALSE(MonitorConexao);
}

}  // namespace
}  // namespace novaprox
