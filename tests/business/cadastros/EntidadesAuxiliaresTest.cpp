/*
 * Runs small auxiliary records against a test database: saving and reloading, lookup by
 * description, a required field, and the choice of a first bank account. Rows go in through db and
 * are read back through the business classes. Those classes reach the database through
 * Sistema->DBUtil, so once it is dropped their lookups come back empty even though the rows exist.
 */
#include "RoundTrip.h"
#include "business/cadastros/UClasseClassificacaoEntidade.h"
#include "business/cadastros/UClasseClassificacaoPedido.h"
#include "business/cadastros/UClasseEntidadeDadosBancario.h"
#include "business/cadastros/UClasseRamoAtividade.h"
#include "business/cadastros/UClasseViewCreditoEntidade.h"
#include "support/DataObjectFixture.h"

namespace novaprox {
namespace {

class EntidadesAuxiliaresTest : public DataObjectFixture {
protected:
    EntidadesAuxiliaresTest() : DataObjectFixture({"entidades_auxiliares"}) {}
};

TEST_F(EntidadesAuxiliaresTest, EveryColumnIsSavedAndReloadedWithoutTouchingTheNextRow) {
    expectRoundTrip<TClasseViewCreditoEntidade>(db);
    expectRoundTrip<TClasseClassificacaoPedido>(db);
    expectRoundTrip<TClasseClassificacaoEntidade>(db);
    expectRoundTrip<TClasseRamoAtividade>(db);
}

TEST_F(EntidadesAuxiliaresTest, ClassificationsAreFoundByExactDescriptionAndABlankOneFindsNothing) {
    db.execute("INSERT INTO TCLASSIFICACAO_PEDIDO (ID, DESCRICAO, PC_COMISSAO) VALUES (1, 'Balcão', 2.5)");
    // Rows with an empty and a one-space description are stored here and below, so a blank search
    // that reached the tables could match one. The loop further down shows it coming back empty
    // instead.
    db.execute("INSERT INTO TCLASSIFICACAO_PEDIDO (ID, DESCRICAO, PC_COMISSAO) VALUES (2, '', 9)");
    db.execute("INSERT INTO TCLASSIFICACAO_ENTIDADE (ID, DESCRICAO) VALUES (4, 'Atacado')");
    db.execute("INSERT INTO TCLASSIFICACAO_ENTIDADE (ID, DESCRICAO) VALUES (5, ' ')");
    EXPECT_EQ(TClasseClassificacaoPedido(QString("Balcão")).ID, 1);
    // A different case in the first letter is enough to miss the stored text.
    EXPECT_TRUE(TClasseClassificacaoPedido(QString("balcão")).IsEmpty);
    EXPECT_EQ(TClasseClassificacaoEntidade(QString("Atacado")).ID, 4);
    for (const QString& branco : {QString(), QString(" ")}) {
        EXPECT_TRUE(TClasseClassificacaoPedido(branco).IsEmpty);
        EXPECT_TRUE(TClasseClassificacaoEntidade(branco).IsEmpty);
    }
    EXPECT_DOUBLE_EQ(TClasseClassificacaoPedido::GetPercentual(1), 2.5);
    EXPECT_DOUBLE_EQ(TClasseClassificacaoPedido::GetPercentual(3), 0);
}

TEST_F(EntidadesAuxiliaresTest, ALineOfBusinessNeedsADescription) {
    TClasseRamoAtividade ramo;
    ramo.SetInsercao();
    // The rejected save leaves the object usable: once the description is set, the same instance
    // saves without another SetInsercao.
    EXPECT_THAT(errorOf([&] { ramo.Salvar(); }), HasText("preencha o campo"));
    ramo.Descricao = "Construção";
    ramo.RetencaoINSS = true;
    ASSERT_TRUE(ramo.Salvar());
    EXPECT_EQ(ramo.Id, 1);
    const TClasseRamoAtividade lido(1);
    EXPECT_TRUE(lido.RetencaoINSS);
    EXPECT_FALSE(lido.RetencaoIR);
}

TEST_F(EntidadesAuxiliaresTest, TheFirstBankAccountIsTheOneOfTheLowestId) {
    db.execute("INSERT INTO TENTIDADE_CONTA_BANCARIA VALUES (7, 3, '341', '0001', '99-1', 'b@pix', 2)");
    // Id 5 goes in after id 7, so insertion order alone would pick the wrong account for entity 3.
    db.execute("INSERT INTO TENTIDADE_CONTA_BANCARIA VALUES (5, 3, '001', '1234', '55-0', 'a@pix', 1)");
    TClasseEntidadeDadosBancario dados;
    EXPECT_FALSE(dados.BuscarPrimeiraConta(0));
    EXPECT_FALSE(dados.BuscarPrimeiraConta(4));
    // Neither failed search has set an id on the object.
    EXPECT_EQ(dados.Id, 0);
    ASSERT_TRUE(dados.BuscarPrimeiraConta(3));
    EXPECT_EQ(dados.Id, 5);
    EXPECT_EQ(dados.IdEntidade, 3);
    EXPECT_EQ(dados.CodigoBanco, "001");
    EXPECT_EQ(dados.Agencia, "1234");
    EXPECT_EQ(dados.Conta, "55-0");
    EXPECT_EQ(dados.ChavePix, "a@pix");
    EXPECT_EQ(dados.TipoChavePix, 1);
    EXPECT_THROW(dados.GetDAO(), std::exception);
}

TEST_F(EntidadesAuxiliaresTest, WithoutAConnectionNothingIsLoaded) {
    db.execute("INSERT INTO TENTIDADE_CONTA_BANCARIA VALUES (5, 3, '001', '1234', '55-0', 'a@pix', 1)");
    db.execute("INSERT INTO TCLASSIFICACAO_PEDIDO (ID, PC_COMISSAO) VALUES (1, 2.5)");
    // The rows are already stored, so the false and the 0 below come from the missing connection,
    // not from empty tables.
    Sistema->DBUtil.reset();
    TClasseEntidadeDadosBancario dados;
    EXPECT_FALSE(dados.BuscarPrimeiraConta(3));
    EXPECT_DOUBLE_EQ(TClasseClassificacaoPedido::GetPercentual(1), 0);
}

}  // namespace
}  // namespace novaprox
