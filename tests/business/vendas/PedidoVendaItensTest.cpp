/*
 * Runs the detail rows of a sales order against a test database: lines, instalments and two kinds
 * of history entry. Saving a line works out its totals, then a fingerprint of its values, and
 * renews the time and operator only when that fingerprint differs from the stored one. Instalments
 * are stamped at each save instead. The tests move the fake clock and change the login between
 * saves to see which stamp was written. The logged-in company supplies decimal places and the
 * person named in the history.
 */
#include "business/acesso/UClasseUsuario.h"
#include "business/cadastros/RoundTrip.h"
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/parametros/UClasseParametros.h"
#include "business/vendas/UClasseDAV_PRE_VENDA_HISTORICO.h"
#include "business/vendas/UClassePedidoVendaHistorico.h"
#include "business/vendas/UClassePedidoVendaItens.h"
#include "business/vendas/UClassePedidoVendaParcelas.h"
#include "core/SystemRoutines.h"
#include "support/DataObjectFixture.h"
#include "support/FakeClock.h"

namespace novaprox {
namespace {

class PedidoVendaItensTest : public DataObjectFixture {
protected:
    PedidoVendaItensTest()
        : DataObjectFixture({"paises", "cidades", "enderecos_contatos", "entidades_auxiliares", "pessoas", "pagamentos",
                             "itens_composicao", "itens_pedido_venda"}) {
        Sistema->_LoginUsuarioLogado = "caixa1";
    }
    // Sistema is global, so a company set by logar must not outlive the test that set it.
    ~PedidoVendaItensTest() override { Sistema->SetEmpresa(nullptr); }

    /// Logs in a company whose user is the person `pessoa` (0: a user without a person).
    std::shared_ptr<TEmpresa> logar(int pessoa) {
        // The person needs a row in TENTIDADE before history entries can name it. The login text
        // is separate and comes from _LoginUsuarioLogado.
        if (pessoa > 0)
            db.execute("INSERT INTO TENTIDADE (ID, NOME_RAZAO) VALUES (?, 'Vendedor')", {pessoa});
        auto empresa = std::make_shared<TEmpresa>();
        empresa->UsuarioLogado = std::make_unique<TClasseUsuario>();
        empresa->UsuarioLogado->IdEntidade = pessoa;
        Sistema->SetEmpresa(empresa);
        return empresa;
    }

    /// A line of product 10: 2 at 5, as a sale adds it.
    static std::unique_ptr<TClassePedidoVendaItens> linha(int pedido = 1, int sequencial = 1) {
        auto item = std::make_unique<TClassePedidoVendaItens>();
        item->ID_DAV_PRE_VENDA = pedido;
        item->SEQUENCIAL = sequencial;
        item->ID_PRODUTO = 10;
        item->QTDADE = 2;
        item->VLR_UNIT = 5;
        return item;
    }

    // Tests read this row by position: 0 and 1 are the totals, 2 to 4 the apportioned amounts, 5
    // the fingerprint, 6 to 8 the update time, operator and time of inclusion.
    Row linhaGravada(int id) {
        return db
            .execute(
                "SELECT TOTAL_BRUTO, TOTAL_PARCIAL, VLR_RATEIO_DESCONTO, VLR_RATEIO_ACRESCIMO, VLR_RATEIO_FRETE, "
                "MD5, DT_HR_ATUALIZACAO, OPERADOR, DT_INCLUSAO FROM TDAV_PRE_VENDAI WHERE ID = ?",
                {id})
            .rows.at(0);
    }

    FakeClock relogio{DateTime(2026, 3, 5, 14, 5, 9)};
};

TEST_F(PedidoVendaItensTest, EveryColumnOfEachDetailRowIsSavedAndReloadedWithoutTouchingTheNextRow) {
    EXPECT_EQ(TClassePedidoVendaItens().GetDAO().DicionarioDados().Dados().size(), 74u);
    expectRoundTrip<TClassePedidoVendaItens>(db);
    EXPECT_EQ(TClassePedidoVendaParcelas().GetDAO().DicionarioDados().Dados().size(), 23u);
    expectRoundTrip<TClassePedidoVendaParcelas>(db);
    EXPECT_EQ(TClassePedidoVendaHistorico().GetDAO().DicionarioDados().Dados().size(), 9u);
    expectRoundTrip<TClassePedidoVendaHistorico>(db);
    EXPECT_EQ(TClasseDAV_PRE_VENDA_HISTORICO().GetDAO().DicionarioDados().Dados().size(), 7u);
    expectRoundTrip<TClasseDAV_PRE_VENDA_HISTORICO>(db);
}

TEST_F(PedidoVendaItensTest, ANewLineTakesTheCompanyDecimalPlaces) {
    TClassePedidoVendaItens semEmpresa;
    EXPECT_EQ(semEmpresa.DECIMAIS_VALOR, 2);
    EXPECT_EQ(semEmpresa.DECIMAIS_QTD, 3);
    EXPECT_EQ(semEmpresa.FLAG_PROMOCIONAL, tlNao);
    EXPECT_FALSE(semEmpresa.BONIFICACAO);
    EXPECT_EQ(semEmpresa.Composicao().Count(), 0);

    auto empresa = logar(0);
    empresa->Parametros = std::make_shared<TParametros>();
    empresa->Parametros->paramGeral = std::make_unique<TParamGeral>();
    empresa->Parametros->paramGeral->decimaisValor = 4;
    empresa->Parametros->paramGeral->decimaisQtdade = 1;
    // The decimal places are read while the line is constructed, so the company parameters must be
    // complete by now. Without a company, a line falls back to 2 and 3.
    TClassePedidoVendaItens item;
    EXPECT_EQ(item.DECIMAIS_VALOR, 4);
    EXPECT_EQ(item.DECIMAIS_QTD, 1);
}

TEST_F(PedidoVendaItensTest, SavingWorksOutTheTotals) {
    struct Caso {
        double qtdade, unitario, adicional, modelo, acessorios, desconto;
        double bruto, parcial, rateios;
    };
    // The extras are added once per line, not per unit: 3 x 10 + 1 = 31, less the discount of 2 =
    // 29. In the second case 2 x 2.5 + 0.5 + 1 + 0.25 = 6.75. A quantity of zero or less gives 0
    // for both totals, even with extras and a discount filled in.
    const std::vector<Caso> casos{
        {3, 10, 1, 0, 0, 2, 31, 29, 0},
        {2, 2.5, 0.5, 1, 0.25, 0, 6.75, 6.75, 0},
        {1, 10.1, 0, 0, 0, 0.3, 10.1, 9.8, 0},
        // Cents by the ABNT rule, whatever the line shows: 3 x 3.3333 = 9.9999.
        {3, 3.3333, 0, 0, 0, 0, 10, 10, 0},
        {0, 50, 1, 1, 1, 5, 0, 0, 0},
        {-1, 50, 1, 1, 1, 5, 0, 0, 0},
    };
    int sequencial = 0;
    for (const Caso& caso : casos) {
        auto item = linha(1, ++sequencial);
        item->QTDADE = caso.qtdade;
        item->VLR_UNIT = caso.unitario;
        item->VLR_ADICIONAL = caso.adicional;
        item->VLR_ADICIONAL_MODELO = caso.modelo;
        item->VLR_ACESSORIOS = caso.acessorios;
        item->VLR_DESCONTO = caso.desconto;
        item->VLR_RATEIO_DESCONTO = item->VLR_RATEIO_ACRESCIMO = item->VLR_RATEIO_FRETE = 1.5;
        ASSERT_TRUE(item->Salvar());
        const Row gravada = linhaGravada(item->Id);
        SCOPED_TRACE(caso.qtdade);
        EXPECT_DOUBLE_EQ(gravada[0].toDouble(), caso.bruto);
        EXPECT_DOUBLE_EQ(gravada[1].toDouble(), caso.parcial);
        // The apportioned amounts were set to 1.5 before saving. They survive with a positive
        // quantity and are cleared along with the totals otherwise.
        const double rateios = caso.qtdade > 0 ? 1.5 : 0;
        for (int coluna : {2, 3, 4})
            EXPECT_DOUBLE_EQ(gravada[coluna].toDouble(), rateios);
    }
}

TEST_F(PedidoVendaItensTest, TheFingerprintIsTheMd5OfTheLineValuesWithADecimalComma) {
    auto item = linha();
    // The total is set by hand because the fingerprint uses the stored TOTAL_PARCIAL and does not
    // work it out. The parts are product, quantity, unit price, discount, total, bonus flag and
    // complement, and the last bar stays when the complement is empty. Changing their order or
    // number format would make existing lines look changed.
    item->TOTAL_PARCIAL = 10;
    EXPECT_EQ(item->MD5ItemPedido(), MD5Texto("10|2|5|0|10|False|"));
    item->QTDADE = 1.5;
    item->VLR_UNIT = 0.1234567;
    item->VLR_DESCONTO = 0.05;
    item->TOTAL_PARCIAL = 0.14;
    item->BONIFICACAO = true;
    item->COMPLEMENTO = "azul";
    EXPECT_EQ(item->MD5ItemPedido(), MD5Texto("10|1,5|0,123457|0,05|0,14|True|azul"));
}

TEST_F(PedidoVendaItensTest, OnlyAChangedFingerprintStampsTheLine) {
    auto item = linha();
    ASSERT_TRUE(item->Salvar());
    const DateTime primeiro = relogio.now();
    Row gravada = linhaGravada(item->Id);
    // The total in this text is 10 although linha leaves it unset, so saving must compute the
    // totals before the fingerprint.
    EXPECT_EQ(gravada[5].toString(), MD5Texto("10|2|5|0|10|False|"));
    EXPECT_EQ(variantToDateTime(gravada[6]), primeiro);
    EXPECT_EQ(gravada[7], "caixa1");
    EXPECT_EQ(variantToDateTime(gravada[8]), primeiro);

    relogio.set(DateTime(2026, 3, 6, 9, 0, 0));
    Sistema->_LoginUsuarioLogado = "caixa2";
    // Saved again unchanged, first from the same object and then from a reloaded one. Values read
    // back must format exactly as before, or a mere reload would count as a change and name
    // caixa2.
    ASSERT_TRUE(item->Salvar());
    ASSERT_TRUE(TClassePedidoVendaItens(item->Id).Salvar());
    gravada = linhaGravada(item->Id);
    EXPECT_EQ(variantToDateTime(gravada[6]), primeiro);
    EXPECT_EQ(gravada[7], "caixa1");

    item->COMPLEMENTO = "embrulhar";
    ASSERT_TRUE(item->Salvar());
    gravada = linhaGravada(item->Id);
    EXPECT_EQ(gravada[5].toString(), MD5Texto("10|2|5|0|10|False|embrulhar"));
    EXPECT_EQ(variantToDateTime(gravada[6]), DateTime(2026, 3, 6, 9, 0, 0));
    EXPECT_EQ(gravada[7], "caixa2");
    // The time the line was added stays.
    EXPECT_EQ(variantToDateTime(gravada[8]), primeiro);
}

TEST_F(PedidoVendaItensTest, ALineIsFoundByItsOrderAndPosition) {
    ASSERT_TRUE(linha(1, 1)->Salvar());
    auto segunda = linha(1, 2);
    segunda->DESCRICAO = "Segunda";
    ASSERT_TRUE(segunda->Salvar());
    ASSERT_TRUE(linha(2, 2)->Salvar());

    // Order 2 also has a line at position 2, so a search by position alone could return the wrong
    // one. An order without such a line leaves Id at 0.
    TClassePedidoVendaItens achada(1, 2);
    EXPECT_EQ(achada.Id, segunda->Id);
    EXPECT_EQ(achada.DESCRICAO, "Segunda");
    EXPECT_EQ(TClassePedidoVendaItens(3, 1).Id, 0);
}

TEST_F(PedidoVendaItensTest, DeletingALineDeletesItsComponentsFirst) {
    auto primeira = linha(1, 1);
    auto segunda = linha(1, 2);
    ASSERT_TRUE(primeira->Salvar());
    ASSERT_TRUE(segunda->Salvar());
    // The first line gets two components and the second gets one; component 3 must survive the
    // deletion below.
    for (int id : {1, 2})
        db.execute("INSERT INTO TITEM_COMPOSICAO (ID, ID_DAV_PRE_VENDAI) VALUES (?, ?)", {id, primeira->Id});
    db.execute("INSERT INTO TITEM_COMPOSICAO (ID, ID_DAV_PRE_VENDAI) VALUES (3, ?)", {segunda->Id});

    ASSERT_TRUE(primeira->Excluir());
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TDAV_PRE_VENDAI"), 1);
    EXPECT_EQ(db.scalar("SELECT LIST(ID) FROM TITEM_COMPOSICAO"), "3");
}

TEST_F(PedidoVendaItensTest, AnInstalmentIsStampedAtEverySave) {
    TClassePedidoVendaParcelas parcela;
    parcela.ID_DAV_PRE_VENDA = 1;
    parcela.PARCELA = 1;
    parcela.VENCIMENTO = DateTime(2026, 4, 5, 10, 30);
    parcela.VALOR = 99.9;
    ASSERT_TRUE(parcela.Salvar());
    relogio.set(DateTime(2026, 3, 6, 8, 0, 0));
    Sistema->_LoginUsuarioLogado = "caixa2";
    // Nothing in the instalment changed, yet the new time and operator are expected, unlike for an
    // order line. The due date keeps its time of day.
    ASSERT_TRUE(parcela.Salvar());
    const Row gravada =
        db.execute("SELECT DT_HR_ATUALIZACAO, OPERADOR, VENCIMENTO FROM TDAV_PRE_VENDA_PARCELAS").rows.at(0);
    EXPECT_EQ(variantToDateTime(gravada[0]), DateTime(2026, 3, 6, 8, 0, 0));
    EXPECT_EQ(gravada[1], "caixa2");
    EXPECT_EQ(variantToDateTime(gravada[2]), DateTime(2026, 4, 5, 10, 30));
}

TEST_F(PedidoVendaItensTest, SystemHistoryEntriesNameTheUserPersonAndOnlyOneKindIsStamped) {
    db.execute("SET GENERATOR GEN_DAV_PRE_VENDA_HISTORICO TO 10");
    logar(7);
    TClasseDAV_PRE_VENDA_HISTORICO::GravaHistorico(1, "Faturado");
    GravaHistoricoPedido(1, "Cancelado");
    // This user has no person, so the entry made next must store NULL as its employee and not 0.
    logar(0);
    GravaHistoricoPedido(2, "Sem vendedor");
    const ResultSet linhas = db.execute(
        "SELECT ID, ID_DAV_PRE_VENDA, ID_FUNCIONARIO, DT_HR_LANCANETO, DESCRICAO, LANCAMENTO_MANUAL, FLAG_FLEX, "
        "DT_HR_ATUALIZACAO, OPERADOR FROM TDAV_PRE_VENDA_HISTORICO ORDER BY ID");
    ASSERT_EQ(linhas.rows.size(), 3u);
    const DateTime agora = relogio.now();
    const Row& sistema = linhas.rows[0];
    EXPECT_EQ(sistema[0], 11);
    EXPECT_EQ(sistema[1], 1);
    EXPECT_EQ(sistema[2], 7);
    EXPECT_EQ(variantToDateTime(sistema[3]), agora);
    EXPECT_EQ(sistema[4], "Faturado");
    EXPECT_EQ(sistema[5], 0);
    // Both kinds share one table and one set of IDs, but this one leaves the update time and
    // operator empty. Code reading the table has to accept NULL there.
    EXPECT_TRUE(isNull(sistema[7]));
    EXPECT_TRUE(isNull(sistema[8]));

    const Row& pedido = linhas.rows[1];
    EXPECT_EQ(pedido[2], 7);
    EXPECT_EQ(pedido[4], "Cancelado");
    EXPECT_EQ(pedido[5], 0);
    EXPECT_EQ(pedido[6], 0);
    EXPECT_EQ(variantToDateTime(pedido[7]), agora);
    EXPECT_EQ(pedido[8], "caixa1");

    EXPECT_EQ(linhas.rows[2][1], 2);
    EXPECT_TRUE(isNull(linhas.rows[2][2]));
}

}  // namespace
}  // namespace novaprox
