/*
 * Runs whole point-of-sale transactions through TVenda against a Firebird database and compares
 * three places that must agree: the receipt in memory, the stored order with its lines and
 * instalments, and the dataset shown on screen. The fixture fills Sistema with the company,
 * terminal and cash period that a sale reads. A sale then goes from InicializaVenda through its
 * lines, the promotion pass and the instalments to FechaVendaPDV. Further tests take away the
 * order, the database or the server midway, to show that a step raises instead of storing half of
 * its work.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <random>
#include <stop_token>
#include <thread>

#include "business/acesso/UClasseUsuario.h"
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/cadastros/UClassePessoa.h"
#include "business/financeiro/UClasseCaixa.h"
#include "business/financeiro/UClasseCondicaoPagamento.h"
#include "business/financeiro/UClasseDocFinanc.h"
#include "business/financeiro/UClasseTipoPagamento.h"
#include "business/parametros/UClassePARAM_NFCE.h"
#include "business/parametros/UClasseParamNFe.h"
#include "business/parametros/UClasseParamPED_Contrato.h"
#include "business/parametros/UClasseParamTerminal.h"
#include "business/parametros/UClasseParametros.h"
#include "business/vendas/UClasseCupomFiscal.h"
#include "business/vendas/UClassePedidoVenda.h"
#include "business/vendas/UClasseTabelaPromocaoItem.h"
#include "business/vendas/UClasseVenda.h"
#include "support/DataObjectFixture.h"
#include "support/FakeClock.h"

namespace novaprox {
namespace {

constexpr int kEmpresa = 1;
constexpr int kTerminal = 4;
constexpr int kCaixa = 5;
constexpr int kConsumidor = 1;
constexpr int kTabPreco = 1;

/// A point-of-sale terminal of company 1 that issues NFC-e, with an open cash period, a logged-in operator and the
/// company's point-of-sale parameters, on a database with every table that a sale writes.
class VendaPDVTest : public DataObjectFixture {
protected:
    // Tests share one Firebird server by default. The parameter lets a derived fixture bring its
    // own, which it may stop without harming other tests.
    explicit VendaPDVTest(FirebirdServer& server = FirebirdServer::shared())
        : DataObjectFixture({"paises", "cidades", "enderecos_contatos", "entidades_auxiliares", "pessoas",
                             "itens_composicao", "itens_pedido_venda", "produtos", "estoque", "pagamentos",
                             "pedidos_venda", "promocoes", "sequencia_atendimento", "param_pdv"},
                            server) {
        Sistema->_CodigoEmpresaLogada = kEmpresa;
        Sistema->_LoginUsuarioLogado = "caixa1";
        db.execute("INSERT INTO TENTIDADE (ID, NOME_RAZAO) VALUES (?, 'CONSUMIDOR FINAL')", {kConsumidor});
        db.execute("INSERT INTO TENTIDADE (ID, NOME_RAZAO) VALUES (7, 'Vendedora')");
        db.execute("INSERT INTO TTIPO_PAGAMENTO (ID, DESCRICAO) VALUES (6, 'DINHEIRO')");
        db.execute("INSERT INTO TCONDICAO_PGTO (ID, DESCRICAO, QTD_PARCELAS_TEF) VALUES (2, 'A VISTA', 3)");
        db.execute("INSERT INTO TPARAM_NFCE (ID, ID_EMPRESA, TIPO_AMBIENTE, TIPO_EMISSAO) VALUES (1, ?, 1, 0)",
                   {kEmpresa});

        auto empresa = std::make_shared<TEmpresa>();
        empresa->id = kEmpresa;
        empresa->UsuarioLogado = std::make_unique<TClasseUsuario>();
        empresa->UsuarioLogado->Login = "caixa1";
        empresa->Parametros = std::make_shared<TParametros>();
        empresa->Parametros->paramGeral = std::make_unique<TParamGeral>();
        empresa->Parametros->paramGeral->idConsFinal = kConsumidor;
        empresa->Parametros->paramNFCe = std::make_unique<TClassePARAM_NFCE>();
        TClassePARAM_NFCE& pdv = *empresa->Parametros->paramNFCe;
        // Two decimals for values and three for quantities: the quantity column is therefore shown
        // as #,##0.000, and promotional prices are rounded to cents.
        pdv.decimaisValor = 2;
        pdv.decimaisQtdade = 3;
        pdv.IdTabPreco = kTabPreco;
        pdv.IdTipoPagto = 6;
        pdv.IdCondPagto = 2;
        pdv.idTipoOp = 9;
        pdv.IdClassPedido = 2;
        pdv.Usa_comandas = 1;
        pdv.Capacidade_comandas = 50;
        Sistema->SetEmpresa(empresa);

        auto terminal = std::make_shared<TClasseParamTerminal>();
        // The terminal number also becomes the receipt's series, padded to three digits: 4 gives
        // "004", stored in the order as 4.
        terminal->ID_TERMINAL = kTerminal;
        terminal->ID_EMPRESA = kEmpresa;
        terminal->TIPO_EMISSOR = tepdvNFCe;
        Sistema->ParamTerm = terminal;
        auto caixa = std::make_shared<TClasseCaixa>();
        caixa->ID = kCaixa;
        Sistema->Caixa = caixa;
    }
    ~VendaPDVTest() override {
        // Runs before the base fixture is destroyed, so these shared objects do not reach the next
        // test.
        Sistema->Caixa.reset();
        Sistema->ParamTerm.reset();
        Sistema->SetEmpresa(nullptr);
    }

    /// A promotion of the company that is in force every day, with one item for product `produto`.
    void promocao(int produto, TTipoDescontoPromocao tipo, double valor, double limite,
                  TTipoPromocao tipoPromocao = tpNormal, double minimo = 0) {
        // Both ids are fixed at 1, so a test can call this once. A further item has to be inserted
        // with another id, as the group test does.
        db.execute(
            "INSERT INTO TTAB_PROMOCAO (ID, ID_EMPRESA, ID_REF_TAB_PRECO, SITUACAO, TODO_DIA) VALUES (1, ?, ?, 1, 1)",
            {kEmpresa, kTabPreco});
        // The literal 0 for TIPO makes it a product item. The value lands in VALOR_APLIC or
        // PERC_APLIC according to the discount type, and the other column gets 0.
        db.execute(
            "INSERT INTO TTAB_PROMOCAOI (ID, ID_TAB_PROMOCAO, TIPO, ID_PRODUTO, ID_GRUPO, TIPO_PROMOCAO, QTD_APLIC, "
            "QTD_LIMITE, TIPO_DESCONTO, VALOR_APLIC, PERC_APLIC) VALUES (1, 1, 0, ?, 0, ?, ?, ?, ?, ?, ?)",
            {produto, tipoPromocao, minimo, limite, tipo, tipo == tdValor ? valor : 0,
             tipo == tdPercentual ? valor : 0});
    }

    // Neither the stored id nor the sequence number is set, since both are given to the line when
    // it is sold.
    static std::unique_ptr<TCupomItem> item(int produto, double qtdade, double preco) {
        auto linha = std::make_unique<TCupomItem>();
        linha->IdProduto = produto;
        linha->CODIGO_BARRAS = QString::number(produto);
        linha->DESCRICAO = QString("PRODUTO %1").arg(produto);
        linha->Unidade = "UN";
        linha->Qtdade = qtdade;
        linha->Preco = preco;
        return linha;
    }

    /// Sells a line of that product, quantity, price and group; false when the sale says so.
    bool vende(int produto, double qtdade, double preco, int grupo = 0) {
        const std::unique_ptr<TCupomItem> linha = item(produto, qtdade, preco);
        linha->ID_Grupo = grupo;
        // Success needs both a true answer and an id on the line, which shows that a row was
        // stored. The line is destroyed on return, so tests that need it later fetch the receipt's
        // own item.
        return venda.VendeItemPDV(*linha) && linha->id > 0;
    }

    /// Instalments of those values, one a month, paid in cash.
    static std::unique_ptr<TDocumentos> parcelas(const std::vector<double>& valores) {
        auto documentos = std::make_unique<TDocumentos>();
        documentos->ID_TERMINAL = kTerminal;
        documentos->ID_CAIXA = kCaixa;
        for (const double valor : valores) {
            auto parcela = std::make_unique<TDocumento>();
            // The number is requested before the document is added, so the instalments run 1, 2,
            // 3. The due date follows from it: number 1 falls on 5 April and number 2 on 5 May.
            parcela->Parcela = documentos->GetNovaParcela();
            parcela->valor = valor;
            parcela->DataVencimento = DateTime(2026, 3, 5).addMonths(parcela->Parcela);
            documentos->AddItem(std::move(parcela));
        }
        return documentos;
    }

    /// The values of the order's stored instalments, in their order.
    QStringList parcelasGravadas(int pedido) {
        QStringList valores;
        for (const Row& row :
             db.execute("SELECT VALOR FROM TDAV_PRE_VENDA_PARCELAS WHERE ID_DAV_PRE_VENDA = ? ORDER BY PARCELA",
                        {pedido})
                 .rows)
            valores << QString::number(row[0].toDouble());
        return valores;
    }

    /// The stored lines of the order: sequence, quantity, price, promotional price, flag, cancelled.
    QStringList linhasGravadas(int pedido) {
        QStringList linhas;
        for (const Row& row :
             db.execute("SELECT SEQUENCIAL, QTDADE, VLR_UNIT, VLR_UNIT_PROMO, FLAG_PROMOCIONAL, CANCELADO "
                        "FROM TDAV_PRE_VENDAI WHERE ID_DAV_PRE_VENDA = ? ORDER BY SEQUENCIAL",
                        {pedido})
                 .rows) {
            QStringList valores;
            // Passing through double drops trailing zeros and turns NULL into 0, so a line reads
            // like "2 3 8 8 1 0" whatever the scale of its columns.
            for (const QVariant& valor : row)
                valores << QString::number(valor.toDouble());
            linhas << valores.join(" ");
        }
        return linhas;
    }

    FakeClock relogio{DateTime(2026, 3, 5, 23, 50)};
    // Members are built before the constructor's body, so the sale exists before Sistema has a
    // company or terminal. It picks them up in InicializaVenda or AbreDocumentoPDV, and until one
    // of these runs there is no receipt.
    TVenda venda;
};

TEST_F(VendaPDVTest, AWholeSaleIsStoredFromOpeningThroughPromotionsACancelledLineAndInstalmentsToClosing) {
    promocao(10, tdValor, 8, 3);
    venda.InicializaVenda();
    ASSERT_TRUE(venda.CupomFiscal);
    TCupomFiscal& cupom = *venda.CupomFiscal;
    EXPECT_EQ(cupom.Cliente->Codigo, kConsumidor);
    EXPECT_EQ(cupom.Cliente->Nome, "CONSUMIDOR FINAL");
    EXPECT_EQ(cupom.Modelo, "65");
    EXPECT_EQ(cupom.SERIE, "004");
    EXPECT_EQ(cupom.ID_CAIXA, kCaixa);
    EXPECT_EQ(cupom.DecimaisQtdade, 3);
    // The sequence has no row yet, so the first sale draws number 1.
    EXPECT_EQ(cupom.NrComanda, 1);
    EXPECT_EQ(cupom.MeioPagto->Descricao, "DINHEIRO");
    ASSERT_TRUE(cupom.CondPagto);
    EXPECT_EQ(cupom.CondPagto->QtdParcelasTEF, 3);
    EXPECT_EQ(Sistema->EstadoPDV(), estPdvVenda);
    EXPECT_EQ(venda.CDSItens().field("QTD").displayFormat, "#,##0.000");

    // The first line opens the order.
    ASSERT_TRUE(vende(10, 2, 10));
    ASSERT_TRUE(vende(10, 3, 10));
    ASSERT_TRUE(vende(20, 1, 5));
    // The order gets its id with the first line. From here on the receipt's id is the key to
    // everything stored.
    const int pedido = cupom.id;
    ASSERT_GT(pedido, 0);
    const Row aberto = db.execute(
                             "SELECT TIPO, MODELO_NF, ID_CAIXA, ID_TERMINAL, ID_EMPRESA, NR_PRE_VENDA, SERIE, "
                             "ID_CLIENTE, NR_COMANDA, ID_TIPO_OPERACAO, ID_TABELA_PRECO, TIPO_AMBIENTE, "
                             "ULTIMO_ITEM, VLR_TOTAL FROM TDAV_PRE_VENDA WHERE ID = ?",
                             {pedido})
                           .rows.at(0);
    EXPECT_EQ(aberto[0].toInt(), tpDFe);
    EXPECT_EQ(aberto[1].toInt(), 65);
    EXPECT_EQ(aberto[2].toInt(), kCaixa);
    EXPECT_EQ(aberto[3].toInt(), kTerminal);
    EXPECT_EQ(aberto[4].toInt(), kEmpresa);
    EXPECT_EQ(aberto[5].toInt(), 1);
    EXPECT_EQ(aberto[6].toInt(), 4);
    EXPECT_EQ(aberto[7].toInt(), kConsumidor);
    EXPECT_EQ(aberto[8].toInt(), 1);
    EXPECT_EQ(aberto[9].toInt(), 9);
    EXPECT_EQ(aberto[10].toInt(), kTabPreco);
    EXPECT_EQ(aberto[11].toInt(), taHomologacao);
    EXPECT_EQ(aberto[12].toInt(), 3);
    // 2 x 10 + 3 x 10 + 1 x 5 = 55: selling a line does not apply the promotion, which waits for
    // the pass below.
    EXPECT_DOUBLE_EQ(aberto[13].toDouble(), 55);
    EXPECT_EQ(cupom.NrCupom, 1);
    EXPECT_EQ(venda.CDSItens().rowCount(), 3);

    // A limit of 3 goes to the newer line of 3; the line of 2 keeps its ordinary price.
    venda.ProcessarEValidarItensPromocionais();
    EXPECT_THAT(linhasGravadas(pedido), testing::ElementsAre("1 2 10 0 0 0", "2 3 8 8 1 0", "3 1 5 0 0 0"));
    // 2 x 10 + 3 x 8 + 1 x 5 = 49. The promotional price replaces the unit price itself, so the
    // total needs no separate discount.
    EXPECT_DOUBLE_EQ(cupom.VlrTotal, 49);
    EXPECT_FALSE(db.scalar("SELECT TIPO_PROMOCAO FROM TDAV_PRE_VENDAI WHERE SEQUENCIAL = 2").toString().isEmpty());

    // Cancelling the promotional line leaves the allowance to the older one.
    ASSERT_TRUE(venda.CancelaItemPDV(2));
    // The cancelled line keeps its promotional price and is only flagged. The 2 units of the older
    // line now fit into the limit of 3, so the total is 2 x 8 + 5 = 21.
    EXPECT_THAT(linhasGravadas(pedido), testing::ElementsAre("1 2 8 8 1 0", "2 3 8 8 1 1", "3 1 5 0 0 0"));
    EXPECT_EQ(cupom.QtdItens(), 2);
    EXPECT_DOUBLE_EQ(cupom.VlrTotal, 21);
    EXPECT_DOUBLE_EQ(db.scalar("SELECT VLR_TOTAL FROM TDAV_PRE_VENDA WHERE ID = ?", {pedido}).toDouble(), 21);
    // The screen still lists the cancelled line, hence three rows there against the receipt's two
    // items.
    EXPECT_EQ(venda.CDSItens().rowCount(), 3);

    // Two card instalments of one transaction: the first, without its data, takes the second's.
    auto cartao = std::make_shared<TClasseTipoPagamento>();
    cartao->Id = 3;
    cartao->Descricao = "CARTAO CREDITO";
    cartao->TipoPortador = tppAdminIntegrado;
    TDocumentos parcelas;
    parcelas.ID_TERMINAL = kTerminal;
    parcelas.ID_CAIXA = kCaixa;
    // Two instalments of 10.50 make up the 21 of the receipt.
    for (int numero = 1; numero <= 2; ++numero) {
        auto parcela = std::make_unique<TDocumento>();
        parcela->Parcela = numero;
        parcela->valor = 10.5;
        parcela->DataEmissao = DateTime(2026, 3, 5, 23, 50);
        parcela->DataVencimento = DateTime(2026, 3, 5, 23, 50).addMonths(numero);
        parcela->TipoPagto = cartao;
        parcelas.AddItem(std::move(parcela));
    }
    TDocumento& segunda = parcelas.Items(1);
    // The blanks around the number are there to be trimmed: it is stored as "123".
    segunda.NSU = " 123 ";
    segunda.CodigoAutorizacaoTransacao = "AUT9";
    segunda.Bandeira = "VISA";
    segunda.IdBandeira = 4;
    segunda.Rede = "REDE X";
    segunda.RedeCNPJ = "01425787000104";
    venda.SincronizaParcelas(&parcelas, pedido);
    venda.SincronizaParcelas(&parcelas, pedido);  // replaces, never adds
    const ResultSet gravadas = db.execute(
        "SELECT PARCELA, VALOR, VENCIMENTO, NSU, COD_AUTORIZACAO_TRANSACAO, DESC_BAND, COD_BAND, REDE, "
        "NOME_CREDENCIADORA, CNPJ_CREDENCIADORA, ID_TIPO_PAGAMENTO, DESC_TIPO_PAGTO, ID_CAIXA "
        "FROM TDAV_PRE_VENDA_PARCELAS WHERE ID_DAV_PRE_VENDA = ? ORDER BY PARCELA",
        {pedido});
    ASSERT_EQ(gravadas.rows.size(), 2u);
    // Both rows are held to the same values, although only the second document was given card
    // data. Rede fills two columns, REDE and NOME_CREDENCIADORA.
    for (const Row& parcela : gravadas.rows) {
        EXPECT_DOUBLE_EQ(parcela[1].toDouble(), 10.5);
        EXPECT_EQ(parcela[3].toString(), "123");
        EXPECT_EQ(parcela[4].toString(), "AUT9");
        EXPECT_EQ(parcela[5].toString(), "VISA");
        EXPECT_EQ(parcela[6].toInt(), 4);
        EXPECT_EQ(parcela[7].toString(), "REDE X");
        EXPECT_EQ(parcela[8].toString(), "REDE X");
        EXPECT_EQ(parcela[9].toString(), "01425787000104");
        EXPECT_EQ(parcela[10].toInt(), 3);
        EXPECT_EQ(parcela[11].toString(), "CARTAO CREDITO");
        EXPECT_EQ(parcela[12].toInt(), kCaixa);
    }
    EXPECT_EQ(gravadas.rows[1][2].value<DateTime>(), DateTime(2026, 5, 5, 23, 50));

    // Closed after midnight, by a seller known only by its code.
    cupom.CodVendedor = 7;
    cupom.VlrPago = 21;
    // The sale began on 5 March at 23:50. Moving the clock past midnight shows that invoicing,
    // issue and receipt all take the moment of closing, not that of opening.
    relogio.set(DateTime(2026, 3, 6, 0, 10));
    ASSERT_TRUE(venda.FechaVendaPDV());
    const Row fechado = db.execute(
                              "SELECT STATUS, DT_HR_FATURAMENTO, DT_HR_EMISSAO, ID_FUNCIONARIO, ID_CLIENTE, "
                              "NOME_CLIENTE, VLR_PRODUTOS, VLR_TOTAL, VLR_PAGO, ID_TIPO_PGTO, ID_CONDICAO_PGTO, "
                              "QTD_PARCELAS_TEF FROM TDAV_PRE_VENDA WHERE ID = ?",
                              {pedido})
                            .rows.at(0);
    EXPECT_EQ(fechado[0].toInt(), 1);
    EXPECT_EQ(fechado[1].value<DateTime>(), DateTime(2026, 3, 6, 0, 10));
    EXPECT_EQ(fechado[2].value<DateTime>(), DateTime(2026, 3, 6, 0, 10));
    EXPECT_EQ(cupom.DataHora, DateTime(2026, 3, 6, 0, 10));
    EXPECT_EQ(fechado[3].toInt(), 7);
    EXPECT_EQ(fechado[4].toInt(), kConsumidor);
    EXPECT_EQ(fechado[5].toString(), "CONSUMIDOR FINAL");
    EXPECT_DOUBLE_EQ(fechado[6].toDouble(), 21);
    EXPECT_DOUBLE_EQ(fechado[7].toDouble(), 21);
    EXPECT_DOUBLE_EQ(fechado[8].toDouble(), 21);
    EXPECT_EQ(fechado[9].toInt(), 6);
    EXPECT_EQ(fechado[10].toInt(), 2);
    EXPECT_EQ(fechado[11].toInt(), 3);
    // Closing removes the cancelled line from the stored rows. The others keep their sequence
    // numbers, so 3 follows 1 without renumbering.
    EXPECT_THAT(linhasGravadas(pedido), testing::ElementsAre("1 2 8 8 1 0", "3 1 5 0 0 0"));
    EXPECT_TRUE(venda.ObterUltimaVendaPDV());
}

TEST_F(VendaPDVTest, APromotionAtTheOrdinaryPriceStillMarksTheStoredLine) {
    promocao(10, tdValor, 10, 0);
    venda.InicializaVenda();
    ASSERT_TRUE(vende(10, 1, 10));
    venda.ProcessarEValidarItensPromocionais();
    const Row gravada =
        db.execute("SELECT FLAG_PROMOCIONAL, VLR_UNIT_PROMO, VLR_UNIT_ORIG, TIPO_PROMOCAO FROM TDAV_PRE_VENDAI")
            .rows.at(0);
    // Ordinary and promotional price are both 10, so the flag cannot come from comparing them: it
    // has to record that a promotion was found.
    EXPECT_EQ(gravada[0].toInt(), 1);
    EXPECT_DOUBLE_EQ(gravada[1].toDouble(), 10);
    EXPECT_DOUBLE_EQ(gravada[2].toDouble(), 10);
    EXPECT_FALSE(gravada[3].toString().isEmpty());
}

TEST_F(VendaPDVTest, APercentagePromotionRoundsByAbntAndWithoutLimitReachesEveryLine) {
    promocao(10, tdPercentual, 10, 0);
    venda.InicializaVenda();
    ASSERT_TRUE(vende(10, 2, 9.99));
    ASSERT_TRUE(vende(10, 3, 9.99));
    venda.ProcessarEValidarItensPromocionais();
    // 10% off 9.99 is 8.991, stored as 8.99. A limit of 0 means none, so both lines get the price.
    EXPECT_THAT(linhasGravadas(venda.CupomFiscal->id), testing::ElementsAre("1 2 8.99 8.99 1 0", "2 3 8.99 8.99 1 0"));
}

TEST_F(VendaPDVTest, FractionalQuantitiesReachAPromotionsLimitAndMinimumExactly) {
    // 0.3 less 0.2 is a hair below 0.1 in binary, and 0.7 and three times 0.1 a hair below 1.
    promocao(10, tdValor, 8, 0.3);
    venda.InicializaVenda();
    ASSERT_TRUE(vende(10, 0.1, 10));
    ASSERT_TRUE(vende(10, 0.2, 10));
    venda.ProcessarEValidarItensPromocionais();
    // The newer line uses 0.2 of the limit of 0.3, and the 0.1 that is left must still cover the
    // older line.
    EXPECT_THAT(linhasGravadas(venda.CupomFiscal->id), testing::ElementsAre("1 0.1 8 8 1 0", "2 0.2 8 8 1 0"));

    // The same promotion now asks for a minimum of 1 and has no limit. The new sale below has an
    // order of its own, so the lines of the first one do not count towards it.
    db.execute("UPDATE TTAB_PROMOCAOI SET TIPO_PROMOCAO = ?, QTD_APLIC = 1, QTD_LIMITE = 0", {tpQuantidade});
    venda.InicializaVenda();
    for (const double qtdade : {0.7, 0.1, 0.1, 0.1})
        ASSERT_TRUE(vende(10, qtdade, 10));
    venda.ProcessarEValidarItensPromocionais();
    // No single line reaches the minimum. The quantities of a product are added up over its lines,
    // 0.7 + 0.1 + 0.1 + 0.1 = 1, and then each of them gets the price.
    EXPECT_THAT(linhasGravadas(venda.CupomFiscal->id),
                testing::ElementsAre("1 0.7 8 8 1 0", "2 0.1 8 8 1 0", "3 0.1 8 8 1 0", "4 0.1 8 8 1 0"));
}

TEST_F(VendaPDVTest, CancellingBelowAQuantityPromotionsMinimumReturnsTheOtherLinesToTheirOrdinaryPrice) {
    promocao(10, tdValor, 8, 0, tpQuantidade, 4);
    venda.InicializaVenda();
    ASSERT_TRUE(vende(10, 2, 10));
    ASSERT_TRUE(vende(10, 3, 10));
    venda.ProcessarEValidarItensPromocionais();
    const int pedido = venda.CupomFiscal->id;
    // 2 + 3 = 5 units reach the minimum of 4.
    EXPECT_THAT(linhasGravadas(pedido), testing::ElementsAre("1 2 8 8 1 0", "2 3 8 8 1 0"));

    ASSERT_TRUE(venda.CancelaItemPDV(2));
    EXPECT_THAT(linhasGravadas(pedido), testing::ElementsAre("1 2 10 0 0 0", "2 3 8 8 1 1"));
    // The promotion's text must go together with its price, or the line would still name a
    // promotion it no longer has.
    EXPECT_TRUE(db.scalar("SELECT TIPO_PROMOCAO FROM TDAV_PRE_VENDAI WHERE SEQUENCIAL = 1").toString().isEmpty());
    EXPECT_DOUBLE_EQ(venda.CupomFiscal->VlrTotal, 20);
    // The screen is checked on its own, since its dataset is a separate copy of the line that has
    // to be repriced as well.
    ASSERT_TRUE(venda.CDSItens().locate("SEQUENCIAL", 1));
    EXPECT_DOUBLE_EQ(venda.CDSItens().field("VL_UNIT").value().toDouble(), 10);
}

TEST_F(VendaPDVTest, TheLoadedSellerBecomesTheUsersPersonAndTheReceiptsSellerAndReachesTheOrder) {
    venda.InicializaVenda();
    // Code 0 stands for no seller and leaves the user's person as it was.
    venda.CarregaVendedor(0);
    EXPECT_EQ(Sistema->Empresa()->UsuarioLogado->IdEntidade, 0);
    venda.CarregaVendedor(7);
    EXPECT_EQ(Sistema->Empresa()->UsuarioLogado->IdEntidade, 7);
    EXPECT_EQ(venda.CupomFiscal->Vendedor().Codigo, 7);
    EXPECT_EQ(venda.CupomFiscal->Vendedor().Nome, "Vendedora");
    EXPECT_EQ(venda.CupomFiscal->CodVendedor, 7);

    venda.CupomFiscal->Modelo = "59";
    venda.CupomFiscal->TipoEmissor = tepdvSAT;
    // No line has been sold, so there is no order yet. This call opens it, and the id used in the
    // query below exists only afterwards.
    ASSERT_TRUE(venda.AtualizarDadosVendaPDV());
    const Row gravado = db.execute(
                              "SELECT ID_FUNCIONARIO, MODELO_NF, TIPO_EMISSOR, NOME_CLIENTE FROM TDAV_PRE_VENDA "
                              "WHERE ID = ?",
                              {venda.CupomFiscal->id})
                            .rows.at(0);
    EXPECT_EQ(gravado[0].toInt(), 7);
    EXPECT_EQ(gravado[1].toInt(), 59);
    EXPECT_EQ(gravado[2].toInt(), tepdvSAT);
    EXPECT_EQ(gravado[3].toString(), "CONSUMIDOR FINAL");
}

TEST_F(VendaPDVTest, SellingAndClosingRaiseWithoutAReceiptAndClosingOpensAMissingOrderOnce) {
    const std::unique_ptr<TCupomItem> linha = item(10, 1, 10);
    // A message left from before must be cleared even though the sale then fails.
    Sistema->SetMsgOperador("Livre");
    EXPECT_ANY_THROW(venda.VendeItemPDV(*linha));
    EXPECT_EQ(Sistema->MsgOperador(), "");
    EXPECT_ANY_THROW(venda.FechaVendaPDV());
    // Without a receipt, selling and closing raise, while these calls just answer false. Callers
    // must expect both ways of refusing.
    EXPECT_FALSE(venda.CancelaVendaPDV());
    EXPECT_FALSE(venda.CancelaItemPDV(1));
    EXPECT_FALSE(venda.AtualizaItemPDV(*linha, true));
    EXPECT_FALSE(venda.ObterUltimaVendaPDV());
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TDAV_PRE_VENDA").toInt(), 0);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TDAV_PRE_VENDAI").toInt(), 0);

    // Closing a sale whose order was never opened stores that order once, and the receipt points to it.
    venda.InicializaVenda();
    // Closing does not need lines: it opens the order first when the receipt has no id, then
    // closes that same row.
    ASSERT_TRUE(venda.FechaVendaPDV());
    EXPECT_GT(venda.CupomFiscal->id, 0);
    const Row fechado = db.execute("SELECT ID, STATUS FROM TDAV_PRE_VENDA").rows.at(0);
    EXPECT_EQ(fechado[0].toInt(), venda.CupomFiscal->id);
    EXPECT_EQ(fechado[1].toInt(), 1);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TDAV_PRE_VENDA").toInt(), 1);
}

TEST_F(VendaPDVTest, AnOrderThatCannotBeOpenedStopsTheLineAndTheClosingBeforeAnythingIsStored) {
    // Without its generator an order can get no id, so opening it fails. The line must not reach
    // the receipt or the screen before the order exists.
    db.execute("DROP GENERATOR GEN_DAV_PRE_VENDA");
    venda.InicializaVenda();
    EXPECT_ANY_THROW(vende(10, 1, 10));
    EXPECT_ANY_THROW(venda.FechaVendaPDV());
    EXPECT_EQ(venda.CupomFiscal->QtdItens(), 0);
    EXPECT_TRUE(venda.CDSItens().isEmpty());
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TDAV_PRE_VENDAI").toInt(), 0);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TDAV_PRE_VENDA").toInt(), 0);
}

TEST_F(VendaPDVTest, ADownPaymentInCashKeepsItsOwnBlankCardDataWhenTheInstalmentsAreStored) {
    // Opens the receipt and its stored order together, without InicializaVenda and without a line.
    ASSERT_TRUE(venda.AbreDocumentoPDV());
    auto cartao = std::make_shared<TClasseTipoPagamento>();
    cartao->Id = 3;
    cartao->TipoPortador = tppAdminNaoIntegrado;
    TDocumentos parcelas;
    // A down payment makes the first instalment the cash part. Its blank NSU is then correct and
    // must not be filled from the card instalment that follows.
    parcelas.VlrEntrada = 10;
    parcelas.TipoPagtoEntrada = std::make_shared<TClasseTipoPagamento>();
    parcelas.TipoPagtoEntrada->Id = 6;
    for (const QString nsu : {"", "555"}) {
        auto parcela = std::make_unique<TDocumento>();
        parcela->Parcela = parcelas.GetNovaParcela();
        parcela->TipoPagto = cartao;
        parcela->NSU = nsu;
        parcelas.AddItem(std::move(parcela));
    }
    venda.SincronizaParcelas(&parcelas, venda.CupomFiscal->id);
    const ResultSet gravadas = db.execute("SELECT NSU FROM TDAV_PRE_VENDA_PARCELAS ORDER BY PARCELA");
    ASSERT_EQ(gravadas.rows.size(), 2u);
    EXPECT_EQ(gravadas.rows[0][0].toString(), "");
    EXPECT_EQ(gravadas.rows[1][0].toString(), "555");

    // Without a down payment the first instalment is a card one like the second, so the same
    // documents now store 555 for both.
    parcelas.VlrEntrada = 0;
    venda.SincronizaParcelas(&parcelas, venda.CupomFiscal->id);
    EXPECT_EQ(db.scalar("SELECT NSU FROM TDAV_PRE_VENDA_PARCELAS WHERE PARCELA = 1").toString(), "555");

    // Without instalments the stored ones go and none are written.
    venda.SincronizaParcelas(nullptr, venda.CupomFiscal->id);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TDAV_PRE_VENDA_PARCELAS").toInt(), 0);
}

TEST_F(VendaPDVTest, ALineThatCannotBeStoredStaysOffTheReceiptAndTheScreen) {
    // The order is opened while the database still answers, so the failure below comes from
    // selling the line.
    ASSERT_TRUE(venda.AbreDocumentoPDV());
    const std::shared_ptr<TDbUtil> banco = Sistema->DBUtil;
    // Takes the database away from the business classes, while the fixture's db stays connected
    // for the checks. The local copy keeps the object alive until it is put back.
    Sistema->DBUtil.reset();
    EXPECT_THAT(errorOf([&] { vende(10, 1, 10); }), HasText("não pôde ser lido"));
    Sistema->DBUtil = banco;
    EXPECT_EQ(venda.CupomFiscal->QtdItens(), 0);
    // The failed line uses up no sequence number, so the next one sold would still be the first.
    EXPECT_EQ(venda.CupomFiscal->UltimoItem, 0);
    EXPECT_TRUE(venda.CDSItens().isEmpty());
}

TEST_F(VendaPDVTest, AReceiptWithoutANumericModelOpensAnOrderOfModelZeroThatCanBeCancelled) {
    // Without terminal parameters the receipt falls back to model "2D". That is not a number, so
    // the order stores 0, and its type becomes tpDAV instead of tpDFe.
    Sistema->ParamTerm.reset();
    ASSERT_TRUE(venda.AbreDocumentoPDV());
    EXPECT_EQ(venda.CupomFiscal->Modelo, "2D");
    const int pedido = venda.CupomFiscal->id;
    EXPECT_EQ(db.scalar("SELECT MODELO_NF FROM TDAV_PRE_VENDA WHERE ID = ?", {pedido}).toInt(), 0);
    EXPECT_EQ(db.scalar("SELECT TIPO FROM TDAV_PRE_VENDA WHERE ID = ?", {pedido}).toInt(), tpDAV);

    // Without an electronic document the closed order stays open for invoicing.
    ASSERT_TRUE(venda.FechaVendaPDV());
    const Row fechado =
        db.execute("SELECT STATUS, DT_HR_FATURAMENTO FROM TDAV_PRE_VENDA WHERE ID = ?", {pedido}).rows.at(0);
    // Status stays 0 and the invoicing time NULL, where closing an NFC-e sets 1 and the time.
    // Cancelling gives 2.
    EXPECT_EQ(fechado[0].toInt(), 0);
    EXPECT_TRUE(fechado[1].isNull());

    ASSERT_TRUE(venda.CancelaVendaPDV());
    const Row cancelado =
        db.execute("SELECT STATUS, DT_HR_CANCELAMENTO FROM TDAV_PRE_VENDA WHERE ID = ?", {pedido}).rows.at(0);
    EXPECT_EQ(cancelado[0].toInt(), 2);
    EXPECT_EQ(cancelado[1].value<DateTime>(), DateTime(2026, 3, 5, 23, 50));
}

TEST_F(VendaPDVTest, TheGroupPassDecidesForALineThatAProductPromotionAlsoReaches) {
    promocao(10, tdValor, 8, 0);
    db.execute("INSERT INTO TGRUPO_PRODUTOS (ID, DESCRICAO) VALUES (7, 'BEBIDAS')");
    // Item 2 joins the same promotion table, for group 7, at a price of 7 and with a limit of 1.
    db.execute(
        "INSERT INTO TTAB_PROMOCAOI (ID, ID_TAB_PROMOCAO, TIPO, ID_PRODUTO, ID_GRUPO, TIPO_PROMOCAO, QTD_APLIC, "
        "QTD_LIMITE, TIPO_DESCONTO, VALOR_APLIC, PERC_APLIC) VALUES (2, 1, ?, 0, 7, ?, 0, 1, ?, 7, 0)",
        {tbGrupo, tpNormal, tdValor});
    venda.InicializaVenda();
    // This line qualifies twice, by product 10 and by group 7. Its 2 units exceed what the group
    // allows in total.
    ASSERT_TRUE(vende(10, 2, 10, 7));
    ASSERT_TRUE(vende(20, 1, 9, 7));
    ASSERT_TRUE(vende(30, 1, 4));
    venda.ProcessarEValidarItensPromocionais();
    // The group's allowance of 1 goes to the newest line; the product's promotional price of the older line gives
    // way to its ordinary price, and a line outside both keeps its own.
    EXPECT_THAT(linhasGravadas(venda.CupomFiscal->id),
                testing::ElementsAre("1 2 10 0 0 0", "2 1 7 7 1 0", "3 1 4 0 0 0"));
    EXPECT_EQ(db.scalar("SELECT TIPO_PROMOCAO FROM TDAV_PRE_VENDAI WHERE SEQUENCIAL = 2").toString(),
              "Item Promocional (BEBIDAS) (até 1 un.)");
    EXPECT_DOUBLE_EQ(venda.CupomFiscal->VlrTotal, 20 + 7 + 4);
}

TEST_F(VendaPDVTest, AnUpdatedLineReachesItsStoredRowTheReceiptAndTheScreenAndTotalsOnlyWhenAsked) {
    venda.InicializaVenda();
    ASSERT_TRUE(vende(10, 2, 10));
    const int pedido = venda.CupomFiscal->id;
    // A clone, so that changes to it leave the receipt untouched until AtualizaItemPDV takes them
    // over.
    std::unique_ptr<TCupomItem> alterado = venda.CupomFiscal->GetItemBySequencia(1)->Clone();

    alterado->Qtdade = 3;
    ASSERT_TRUE(venda.AtualizaItemPDV(*alterado, true));
    EXPECT_THAT(linhasGravadas(pedido), testing::ElementsAre("1 3 10 0 0 0"));
    EXPECT_DOUBLE_EQ(db.scalar("SELECT VLR_TOTAL FROM TDAV_PRE_VENDA WHERE ID = ?", {pedido}).toDouble(), 30);
    EXPECT_DOUBLE_EQ(venda.CupomFiscal->VlrTotal, 30);
    ASSERT_TRUE(venda.CDSItens().locate("SEQUENCIAL", 1));
    EXPECT_DOUBLE_EQ(venda.CDSItens().field("QTD").value().toDouble(), 3);

    // A discount alone is written too; the order's total waits for the caller.
    alterado->PerDesconto = 10;
    // Percentage and amount are both set by hand and must agree: 10% of 3 x 10 is 3.
    alterado->VlrDesconto = 3;
    ASSERT_TRUE(venda.AtualizaItemPDV(*alterado, false));
    const Row desconto =
        db.execute("SELECT PER_DESCONTO, VLR_DESCONTO FROM TDAV_PRE_VENDAI WHERE ID_DAV_PRE_VENDA = ?", {pedido})
            .rows.at(0);
    EXPECT_DOUBLE_EQ(desconto[0].toDouble(), 10);
    EXPECT_DOUBLE_EQ(desconto[1].toDouble(), 3);
    EXPECT_DOUBLE_EQ(venda.CupomFiscal->VlrTotal, 27);
    // With false, the receipt is already at 30 - 3 = 27 while the order's row still says 30. A
    // caller that passes false has to update the stored totals itself.
    EXPECT_DOUBLE_EQ(db.scalar("SELECT VLR_TOTAL FROM TDAV_PRE_VENDA WHERE ID = ?", {pedido}).toDouble(), 30);

    alterado->seqItem = 9;
    EXPECT_FALSE(venda.AtualizaItemPDV(*alterado, true));
}

TEST_F(VendaPDVTest, ClosingRecordsTheBilledOriginOfAPreSaleOrATabAndCancellingClearsIt) {
    struct Caso {
        TOrigemFaturamento origem;
        int davPreVenda, contaCliente;
        QString documento;
    };
    // Each origin with the ids it should leave in the order: ofDAV and ofPV store the pre-sale,
    // ofCC the customer's account, and ofOV neither of them nor a text.
    for (const Caso& caso : {Caso{ofDAV, 31, 0, "DAV: 000031"}, Caso{ofPV, 31, 0, "DAV: 000031"},
                             Caso{ofCC, 0, 32, "DAV: 000031"}, Caso{ofOV, 0, 0, ""}}) {
        venda.InicializaVenda();
        ASSERT_TRUE(vende(10, 1, 10));
        TCupomFiscal& cupom = *venda.CupomFiscal;
        cupom.OrigemDocFaturado = caso.origem;
        // Both ids are set in each case, so only the origin can decide which one is stored.
        cupom.ID_DAVPV = 31;
        cupom.ID_ContaCliente = 32;
        cupom.Parcelas->DescDocOrigem = "DAV";
        cupom.Parcelas->DocOrigem = "000031";
        ASSERT_TRUE(venda.FechaVendaPDV());
        const QString sql =
            "SELECT ID_DAVPREVENDA, ID_CONTA_CLIENTE, XDOC_FATURADO, STATUS FROM TDAV_PRE_VENDA "
            "WHERE ID = ?";
        const Row fechado = db.execute(sql, {cupom.id}).rows.at(0);
        EXPECT_EQ(fechado[0].toInt(), caso.davPreVenda) << caso.origem;
        EXPECT_EQ(fechado[1].toInt(), caso.contaCliente) << caso.origem;
        EXPECT_EQ(fechado[2].toString(), caso.documento) << caso.origem;

        ASSERT_TRUE(venda.CancelaVendaPDV());
        const Row cancelado = db.execute(sql, {cupom.id}).rows.at(0);
        // Cancelling releases both references, and the order keeps only its own row with status 2.
        EXPECT_EQ(cancelado[0].toInt(), 0);
        EXPECT_EQ(cancelado[1].toInt(), 0);
        EXPECT_EQ(cancelado[3].toInt(), 2);
    }
}

TEST_F(VendaPDVTest, ASaleTakesItsDecimalsFromTheParametersOfItsKindOfEmitter) {
    TParametros& todos = *Sistema->Empresa()->Parametros;
    // Each set of parameters gets its own pair of decimals: 4 and 1, 3 and 4, 5 and 2, beside the
    // 2 and 3 of the NFC-e. A value taken from the wrong set therefore shows at once.
    todos.paramGeral->decimaisValor = 4;
    todos.paramGeral->decimaisQtdade = 1;
    todos.paramNFe = std::make_unique<TClasseParamNFe>(kEmpresa);
    todos.paramNFe->decimaisValor = 3;
    todos.paramNFe->decimaisQtdade = 4;
    todos.paramPED = std::make_unique<TClasseParamPED_Contrato>();
    todos.paramPED->decimaisValor = 5;
    todos.paramPED->decimaisQtdade = 2;
    struct Caso {
        TTipoEmissorPDV emissor;
        int valor, qtdade;
    };
    for (const Caso& caso : {Caso{tepdvNFsical, 4, 1}, Caso{tepdvNFCe, 2, 3}, Caso{tepdvSAT, 2, 3},
                             Caso{tepdvDAF, 2, 3}, Caso{tepdvNFe, 3, 4}, Caso{tepdvPED_CI, 5, 2}}) {
        // The emitter is changed on the terminal, and the next InicializaVenda must read it afresh
        // and rebuild the display formats with it.
        Sistema->ParamTerm->TIPO_EMISSOR = caso.emissor;
        venda.InicializaVenda();
        EXPECT_EQ(venda.CupomFiscal->DecimaisValor, caso.valor) << caso.emissor;
        EXPECT_EQ(venda.CupomFiscal->DecimaisQtdade, caso.qtdade) << caso.emissor;
        // The decimals become that many zeros: 2 gives #,##0.00 and 5 gives #,##0.00000.
        EXPECT_EQ(venda.CDSItens().field("VL_TOTAL").displayFormat, "#,##0." + QString(caso.valor, '0'))
            << caso.emissor;
    }
}

TEST_F(VendaPDVTest, StoredInstalmentsAreReplacedAllOrNone) {
    ASSERT_TRUE(venda.AbreDocumentoPDV());
    const int pedido = venda.CupomFiscal->id;
    venda.SincronizaParcelas(parcelas({10, 10}).get(), pedido);
    ASSERT_EQ(parcelasGravadas(pedido), (QStringList{"10", "10"}));

    // The database refuses the instalment whose number the generator holds.
    db.execute("CREATE EXCEPTION E_PARCELA_RECUSADA 'parcela recusada'");
    db.execute("CREATE SEQUENCE GEN_PARCELA_RECUSADA");
    // GEN_ID with a step of 0 reads the generator without advancing it, so the test chooses the
    // refused instalment by setting the generator and need not alter the trigger.
    db.execute(
        "CREATE TRIGGER T_PARCELA_RECUSADA FOR TDAV_PRE_VENDA_PARCELAS BEFORE INSERT AS BEGIN "
        "IF (NEW.PARCELA = GEN_ID(GEN_PARCELA_RECUSADA, 0)) THEN EXCEPTION E_PARCELA_RECUSADA; END");
    const std::unique_ptr<TDocumentos> novas = parcelas({7, 7, 7});
    // The refusal comes at the first, the middle and the last instalment. By then the old rows
    // have been replaced in part, so only one transaction around the whole exchange can bring back
    // the two tens.
    for (const int recusada : {1, 2, 3}) {
        db.execute(QString("SET GENERATOR GEN_PARCELA_RECUSADA TO %1").arg(recusada));
        EXPECT_THAT(errorOf([&] { venda.SincronizaParcelas(novas.get(), pedido); }), HasText("parcela recusada"))
            << recusada;
        EXPECT_EQ(parcelasGravadas(pedido), (QStringList{"10", "10"})) << recusada;
    }
    // No instalment has number 0, so the trigger lets all of them through again.
    db.execute("SET GENERATOR GEN_PARCELA_RECUSADA TO 0");
    venda.SincronizaParcelas(novas.get(), pedido);
    EXPECT_EQ(parcelasGravadas(pedido), (QStringList{"7", "7", "7"}));

    // Instalments given for no order are refused before the stored ones go.
    EXPECT_THAT(errorOf([&] { venda.SincronizaParcelas(novas.get(), 0); }), HasText("sem pedido"));
    EXPECT_EQ(parcelasGravadas(pedido), (QStringList{"7", "7", "7"}));
    // Counts the rows of all orders, which shows that nothing was stored under order 0 either.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TDAV_PRE_VENDA_PARCELAS").toInt(), 3);
}

TEST_F(VendaPDVTest, AStepThatCannotReadItsOrderRaisesAndStoresNothingElsewhere) {
    venda.InicializaVenda();
    ASSERT_TRUE(vende(10, 2, 10));
    const int pedido = venda.CupomFiscal->id;
    std::unique_ptr<TCupomItem> alterado = venda.CupomFiscal->GetItemBySequencia(1)->Clone();
    alterado->Qtdade = 5;
    const std::unique_ptr<TDocumentos> pagamento = parcelas({20});
    // The steps that need the stored order. They run one after another on the same sale, so a step
    // that changed the receipt despite failing would show in the checks after the loop.
    const std::vector<std::pair<const char*, std::function<void()>>> passos{
        {"AbreDocumentoPDV", [&] { venda.AbreDocumentoPDV(); }},
        {"VendeItemPDV", [&] { vende(20, 1, 5); }},
        {"AtualizaItemPDV", [&] { venda.AtualizaItemPDV(*alterado, true); }},
        {"CancelaItemPDV", [&] { venda.CancelaItemPDV(1); }},
        {"AtualizarDadosVendaPDV", [&] { venda.AtualizarDadosVendaPDV(); }},
        {"AtualizarTotalizadoresVenda", [&] { venda.AtualizarTotalizadoresVenda(); }},
        {"SincronizaParcelas", [&] { venda.SincronizaParcelas(pagamento.get(), pedido); }},
        {"FechaVendaPDV", [&] { venda.FechaVendaPDV(); }},
    };
    const std::shared_ptr<TDbUtil> banco = Sistema->DBUtil;
    // Each case names how the order is lost and how many orders remain stored afterwards. The
    // deletion must come last, since nothing puts the order back.
    const struct {
        const char* caso;
        std::function<void()> perde;
        int pedidos;
    } casos[] = {
        {"the database does not answer", [] { Sistema->DBUtil.reset(); }, 1},
        {"the order is gone", [&] { db.execute("DELETE FROM TDAV_PRE_VENDA WHERE ID = ?", {pedido}); }, 0},
    };
    for (const auto& [caso, perde, pedidos] : casos) {
        perde();
        for (const auto& [nome, passo] : passos)
            EXPECT_THAT(errorOf(passo), HasText("não pôde ser lido")) << caso << ": " << nome;
        // These two answer whether the order is stored, and one that cannot be read is not cancelled either.
        EXPECT_FALSE(venda.ObterUltimaVendaPDV()) << caso;
        EXPECT_FALSE(venda.CancelaVendaPDV()) << caso;
        // Put back before the next case, which has to fail for the missing order and not for a
        // missing database.
        Sistema->DBUtil = banco;
        EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TDAV_PRE_VENDA").toInt(), pedidos) << caso;
        // The line's row outlives the order in the second case, so it can still prove that no step
        // changed it: the quantity is 2, not the 5 of the altered copy.
        EXPECT_THAT(linhasGravadas(pedido), testing::ElementsAre("1 2 10 0 0 0")) << caso;
        EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TDAV_PRE_VENDAI").toInt(), 1) << caso;
        EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TDAV_PRE_VENDA_PARCELAS").toInt(), 0) << caso;
        EXPECT_EQ(venda.CupomFiscal->id, pedido) << caso;
        EXPECT_EQ(venda.CupomFiscal->QtdItens(), 1) << caso;
    }

    // Nor is a line that cannot be read taken for one that is not stored.
    Sistema->DBUtil.reset();
    // The message differs from the one above because reading the line fails here, not reading the
    // order.
    EXPECT_THAT(errorOf([&] { venda.AtualizaItemPDV(*alterado, false); }), HasText("conexão"));
    Sistema->DBUtil = banco;
}

/// A Firebird server of the test's own, made before the fixture that works on it, so that the test may kill it.
struct OwnFirebirdServer {
    FirebirdServer server;
};

// Base classes are built in the order they are listed, so the server runs before VendaPDVTest
// connects to it and goes only after that fixture has ended. As a plain member it would be built
// too late.
class VendaPDVServerKilledTest : protected OwnFirebirdServer, public VendaPDVTest {
protected:
    VendaPDVServerKilledTest() : VendaPDVTest(OwnFirebirdServer::server) {}
};

TEST_F(VendaPDVServerKilledTest, SalesThatSucceedWhileTheServerIsKilledAreWholeAndNothingIsStoredOutsideThem) {
    promocao(10, tdValor, 8, 3);
    // The seed is shown with a failure. It repeats the lengths of the pauses, not the exact step
    // that a kill meets, which also depends on the timing of the threads.
    const unsigned semente = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(semente));

    // Kills the server eight times at random moments. It starts again after a moment that the connection's recovery
    // bridges, or after one longer than the recovery, during which the steps fail. The thread then waits for the end
    // of the test, since the server dies with the thread that started it.
    constexpr int kMortes = 8;
    // Also guards falhaDoServidor: the thread writes the text before it stores false here, and the
    // test reads it only after it has seen false.
    std::atomic<bool> matando{true};
    QString falhaDoServidor;
    std::jthread carrasco([&](const std::stop_token& parar) {
        std::mt19937 sorteio(semente);
        std::uniform_int_distribution<int> antes(100, 400);
        std::uniform_int_distribution<int> breve(0, 150);
        std::uniform_int_distribution<int> longa(800, 1200);
        std::condition_variable_any acordar;
        std::mutex mutex;
        std::unique_lock<std::mutex> guarda(mutex);
        // Whether the pause ran its course; a test that ends early cuts it short and stops the kills.
        const auto pausa = [&](int milissegundos) {
            // The predicate turns true only on a stop request, so wait_for returns false when the
            // time has run out, and the negation reports a full pause. A stop request wakes the
            // wait at once.
            return !acordar.wait_for(guarda, parar, std::chrono::milliseconds(milissegundos),
                                     [&] { return parar.stop_requested(); });
        };
        // An exception that left the thread would end the whole program, so it is kept as text for
        // the test to report.
        try {
            for (int morte = 0; morte < kMortes; ++morte) {
                if (!pausa(antes(sorteio)))
                    break;
                server.kill();
                // Even rounds bring the server back within 150 ms, odd ones after 800 to 1200 ms,
                // so the eight kills are four of each kind.
                const int ausencia = morte % 2 == 0 ? breve(sorteio) : longa(sorteio);
                if (!pausa(ausencia))
                    break;
                server.start();
            }
        } catch (const std::exception& error) {
            falhaDoServidor = messageOf(error);
        }
        matando = false;
        // The predicate is always false, so only the stop request made when the jthread is
        // destroyed ends this wait.
        acordar.wait(guarda, parar, [] { return false; });
    });

    // Sales go on while the server is killed, and a few more after; bounded in count and time whatever happens.
    struct Concluida {
        // What the test knows of a sale that reported success: its order and the total the receipt
        // showed before closing.
        int pedido;
        double total;
    };
    std::vector<Concluida> concluidas;
    int falhas = 0;
    int depois = 0;
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // The counter moves only once matando is false, since the operator stops at the first true
    // operand. That gives up to 30 sales with the server back for good.
    for (int vendas = 0; vendas < 2000 && std::chrono::steady_clock::now() < limite && (matando || depois++ < 30);
         ++vendas) {
        try {
            venda.InicializaVenda();
            // The first line that is refused stops the others, but the sale still runs on to its
            // closing.
            bool vendida = vende(10, 2, 10) && vende(10, 3, 10) && vende(20, 1, 5);
            venda.ProcessarEValidarItensPromocionais();
            // 2 x 10 + 3 x 8 + 5 = 49 when all goes well: the limit of 3 goes to the newer line.
            // The two instalments are then 24.50 each.
            const double total = venda.CupomFiscal->VlrTotal;
            venda.SincronizaParcelas(parcelas({total / 2, total / 2}).get(), venda.CupomFiscal->id);
            // The closing stands first so that it is also tried after a refused line. Only a sale
            // in which each part succeeded is recorded.
            vendida = venda.FechaVendaPDV() && vendida;
            if (vendida)
                concluidas.push_back({venda.CupomFiscal->id, total});
            else
                ++falhas;
        } catch (const std::exception&) {
            ++falhas;
            // A server that is away fails each step at once: the count of sales must not run out before the kills.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // Comes before the server's message is read, because until matando is false the thread may
    // still be writing it.
    ASSERT_FALSE(matando) << "the sales ran out before the kills";
    ASSERT_EQ(falhaDoServidor, "") << "the server did not start again";
    // What the lost server showed the operator is expected here.
    shownErrors();
    RecordProperty("concluidas", static_cast<int>(concluidas.size()));
    RecordProperty("falhas", falhas);
    EXPECT_GT(falhas, 0) << "no sale met a killed server";
    // Without a minimum the comparison at the end would also hold with no sale at all, as 0 equals
    // 0.
    EXPECT_GT(concluidas.size(), 20u);

    // A new connection, because the earlier ones lived through the kills. It sees only what was
    // committed.
    Connection leitura(db.parameters());
    const auto contagem = [&](const QString& sql, const QVariantList& valores = {}) {
        return leitura.execute(sql, valores).scalar().toInt();
    };
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM TDAV_PRE_VENDAI I "
                       "WHERE NOT EXISTS (SELECT 1 FROM TDAV_PRE_VENDA P WHERE P.ID = I.ID_DAV_PRE_VENDA)"),
              0)
        << "lines under no order";
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM TDAV_PRE_VENDA_PARCELAS I "
                       "WHERE NOT EXISTS (SELECT 1 FROM TDAV_PRE_VENDA P WHERE P.ID = I.ID_DAV_PRE_VENDA)"),
              0)
        << "instalments under no order";
    // IS DISTINCT FROM also counts orders whose terminal is NULL, which a plain <> would pass
    // over.
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM TDAV_PRE_VENDA WHERE ID_TERMINAL IS DISTINCT FROM ?", {kTerminal}), 0)
        << "orders of no terminal";
    int inteiras = 0;
    for (const auto& [pedido, total] : concluidas) {
        const Row gravado =
            leitura.execute("SELECT STATUS, VLR_PRODUTOS, VLR_TOTAL FROM TDAV_PRE_VENDA WHERE ID = ?", {pedido})
                .rows.at(0);
        // Whole means closed, with both stored totals within half a cent of the receipt, three
        // lines not cancelled, two instalments, and totals that the order class itself accepts.
        const bool inteira =
            gravado[0].toInt() == 1 && std::abs(gravado[1].toDouble() - total) < 0.005 &&
            std::abs(gravado[2].toDouble() - total) < 0.005 &&
            contagem("SELECT COUNT(*) FROM TDAV_PRE_VENDAI WHERE ID_DAV_PRE_VENDA = ? AND CANCELADO = 0", {pedido}) ==
                3 &&
            contagem("SELECT COUNT(*) FROM TDAV_PRE_VENDA_PARCELAS WHERE ID_DAV_PRE_VENDA = ?", {pedido}) == 2 &&
            TClassePedidoVenda::ValidaTotaisPrevenda(pedido, true);
        EXPECT_TRUE(inteira) << "order " << pedido;
        inteiras += inteira ? 1 : 0;
    }
    EXPECT_EQ(inteiras, static_cast<int>(concluidas.size()));
}

}  // namespace
}  // namespace novaprox
