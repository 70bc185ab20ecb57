/*
 * Checks how TClasseTipoPagamento::Portador() finds the bearer of a payment type: without an id it
 * hands back the person given to SetPortador, and with one it reads the TENTIDADE row of that id.
 */
#include "business/cadastros/UClassePessoa.h"
#include "business/financeiro/UClasseTipoPagamento.h"
#include "support/DataObjectFixture.h"

namespace novaprox {
namespace {

class PortadorTest : public DataObjectFixture {
protected:
    PortadorTest()
        : DataObjectFixture(
              {"paises", "cidades", "enderecos_contatos", "entidades_auxiliares", "pessoas", "pagamentos"}) {
        db.execute("INSERT INTO TENTIDADE (ID, NOME_RAZAO) VALUES (7, 'Rede de Cartões')");
        db.execute("INSERT INTO TENTIDADE (ID, NOME_RAZAO) VALUES (8, 'Banco Dois')");
    }
};

TEST_F(PortadorTest, TheBearerFollowsIdPortadorAndIsKeptWhileItStays) {
    TClasseTipoPagamento tipo;
    EXPECT_EQ(tipo.Portador(), nullptr);
    auto dado = std::make_shared<TPessoa>();
    tipo.SetPortador(dado);
    EXPECT_EQ(tipo.Portador(), dado) << "no bearer id: the one held";

    // Setting the id is enough to drop the person held before: the next call reads entity 7, and
    // calls after it return that same object until the id changes.
    tipo.IdPortador = 7;
    const std::shared_ptr<TPessoa> primeiro = tipo.Portador();
    ASSERT_NE(primeiro, nullptr);
    EXPECT_EQ(primeiro->Codigo, 7);
    EXPECT_EQ(primeiro->Nome, "Rede de Cartões");
    EXPECT_EQ(tipo.Portador(), primeiro);
    tipo.IdPortador = 8;
    EXPECT_EQ(tipo.Portador()->Nome, "Banco Dois");
    tipo.IdPortador = 9;
    EXPECT_EQ(tipo.Portador()->Codigo, 0) << "a missing entity gives an empty person";
}

}  // namespace
}  // namespace novaprox
