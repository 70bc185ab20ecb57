#include "business/acesso/UClassePermissaoEmpresa.h"
#include "platform/Lists.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

TEST(PermissaoTest, ActionsMatchOnTheirStoredNameCleanedAndTheTestNameAsGiven) {
    TListaAcoes acoes;
    EXPECT_FALSE(acoes.TemPermissao("Excluir"));
    acoes.AddAcao(std::make_unique<TAcao>("Entrada/Saída"));
    acoes.AddAcao(std::make_unique<TAcao>("Baixar"));
    for (const auto& [nome, permitido] :
         {std::pair{"EntradaSaída", true}, {"Entrada/Saída", false}, {"Baixar", true}, {"baixar", false}, {"", false}})
        EXPECT_EQ(acoes.TemPermissao(nome), permitido) << nome;
    EXPECT_EQ(acoes.Count(), 2);
    EXPECT_EQ(acoes.GetAcao("Baixar"), acoes.GetAcao("Baixar"));
    EXPECT_EQ(acoes.GetAcao("Baixar")->NomeAcao, "Baixar");
    EXPECT_EQ(acoes.GetAcao("EntradaSaída"), nullptr);
    EXPECT_EQ(acoes.GetNomeAcao(1), "Baixar");
    EXPECT_THROW(acoes.GetNomeAcao(2), RangeError);
    EXPECT_THROW(acoes.GetNomeAcao(-1), RangeError);
}

TEST(PermissaoTest, SubAreasAreFoundExactlyOrCleanedButOnlyExactNamesGrantThem) {
    TPermissaoUsuario permissoes;
    EXPECT_FALSE(permissoes.CustoVisivel);
    EXPECT_EQ(permissoes.GetSubArea("Vendas"), nullptr);
    permissoes.Add("Financeiro", "Contas-Receber").Acoes.AddAcao(std::make_unique<TAcao>("Baixa/Parcial"));
    TSubArea& pedidos = permissoes.Add("Vendas", "Pedidos");
    pedidos.Acoes.AddAcao(std::make_unique<TAcao>("Faturar"));
    pedidos.AcoesMenu.AddAcao(std::make_unique<TAcao>("Imprimir"));

    EXPECT_EQ(permissoes.GetSubArea("ContasReceber")->nomeArea, "Financeiro");
    EXPECT_EQ(permissoes.GetSubArea("Contas-Receber")->nomeArea, "Financeiro");
    EXPECT_FALSE(permissoes.TemPermissaoSubArea("ContasReceber"));
    EXPECT_TRUE(permissoes.TemPermissaoSubArea("Contas-Receber"));
    EXPECT_TRUE(permissoes.TemPermissaoSubAreaAcao("Contas-Receber", "BaixaParcial"));
    EXPECT_FALSE(permissoes.TemPermissaoSubAreaAcao("ContasReceber", "BaixaParcial"));
    EXPECT_TRUE(permissoes.TemPermissaoSubAreaAcao("Pedidos", "Faturar"));
    EXPECT_FALSE(permissoes.TemPermissaoSubAreaAcao("Pedidos", "Imprimir"));
    EXPECT_EQ(permissoes.Count(), 2);
    EXPECT_EQ(permissoes.GetNomeArea(1), "Vendas");

    // Sub-areas are tried in order: a later one of the exact name does not outrank an earlier one that matches
    // once cleaned, while the exact-name tests still see only the later one.
    permissoes.Add("Caixa", "ContasReceber");
    EXPECT_EQ(permissoes.GetSubArea("ContasReceber")->nomeArea, "Financeiro");
    EXPECT_TRUE(permissoes.TemPermissaoSubArea("ContasReceber"));
    EXPECT_FALSE(permissoes.TemPermissaoSubAreaAcao("ContasReceber", "BaixaParcial"));
    EXPECT_EQ(permissoes.GetNomeSubArea(0), "Contas-Receber");
    EXPECT_THROW(permissoes.GetNomeSubArea(3), RangeError);
    EXPECT_THROW(permissoes.GetNomeArea(-1), RangeError);
}

TEST(PermissaoTest, CompanyAreasAreFoundByExactName) {
    TPermissaoEmpresa empresa;
    EXPECT_FALSE(empresa.TemPermissaoArea("Vendas"));
    empresa.Add("Vendas");
    empresa.Add("Estoque").subAreasAdquiridas.push_back(std::make_unique<TSubArea>());
    EXPECT_TRUE(empresa.TemPermissaoArea("Vendas"));
    EXPECT_FALSE(empresa.TemPermissaoArea("vendas"));
    EXPECT_EQ(empresa.Count(), 2);
    EXPECT_EQ(empresa.GetArea(1), "Estoque");
    EXPECT_EQ(empresa.GetAreaClasse(1)->subAreasAdquiridas.size(), 1u);
    EXPECT_EQ(empresa.GetAreaClasse("Estoque"), empresa.GetAreaClasse(1));
    EXPECT_EQ(empresa.GetAreaClasse("Caixa"), nullptr);
    EXPECT_THROW(empresa.GetArea(2), RangeError);
    EXPECT_THROW(empresa.GetAreaClasse(-1), RangeError);
}

}  // namespace
}  // namespace novaprox
