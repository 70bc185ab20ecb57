/*
 * Drives a sale through the receipt it holds, the dataset of lines that the screen shows, and the
 * global context, which must agree after each step. The fixture gives every test a fresh context,
 * a fixed clock and an empty sale. Receipt items are written into the dataset keyed by their
 * sequence, and the tests read them back by row and field name. The later tests start a
 * transaction that has a value but no lines, then reset a sale and look at what another holder of
 * its receipt still sees.
 */
#include <gmock/gmock.h>

#include "business/cadastros/UClassePessoa.h"
#include "business/financeiro/UClasseDocFinanc.h"
#include "business/vendas/UClasseCupomFiscal.h"
#include "business/vendas/UClasseVenda.h"
#include "core/USistema.h"
#include "support/FakeClock.h"
#include "support/TestSistema.h"

namespace novaprox {
namespace {

/// Records each trace line and operator line that the context shows.
class Linhas : public Pattern::IObserver {
public:
    // Registration lasts as long as the object, so a local one leaves the context's observers
    // before the fixture destroys the context.
    Linhas() { Sistema->AdicionarObserver(this); }
    ~Linhas() override { Sistema->RemoverObserver(this); }
    void ReceberAtualizacao() override {
        // A notification does not tell which text changed, so each is compared with the last one
        // seen. The same text set twice in a row is therefore recorded once.
        if (Sistema->MsgLog() != ultimoLog_)
            log << (ultimoLog_ = Sistema->MsgLog());
        if (Sistema->MsgOperador() != ultimoOperador_)
            operador << (ultimoOperador_ = Sistema->MsgOperador());
    }
    QStringList log;
    QStringList operador;

private:
    QString ultimoLog_;
    QString ultimoOperador_;
};

class VendaTest : public testing::Test {
protected:
    // The row number follows the dataset's current index order, not the order in which lines were
    // added.
    QVariant valor(int linha, const char* campo) {
        const DataSet& itens = venda.CDSItens();
        return itens.valueAt(linha, itens.field(campo).index());
    }

    // Members are built in this order and destroyed in reverse, so the context and the clock exist
    // for the whole life of the sale.
    TestSistema sistema;
    FakeClock relogio{DateTime(2026, 3, 5, 14, 5, 9)};
    TVenda venda;
};

TEST_F(VendaTest, TheLinesDatasetHasTheScreenFieldsInOrderAndIsEmptyAtRest) {
    const DataSet& itens = venda.CDSItens();
    QStringList nomes;
    for (const auto& field : itens.fields())
        nomes << field->name();
    EXPECT_EQ(nomes.join(","),
              "ID,SEQUENCIAL,CODIGO,DESCRICAO,UN,QTD,VL_UNIT,VL_UNIT_PROMO,VL_UNIT_ORIG,VL_TOTAL,STATUS,"
              "FLAG_PROMOCIONAL,VLR_DESCONTO,PC_DESCONTO,COMPLEMENTO,TIPO_PROMOCAO,ID_GRUPO,DESC_GRUPO");
    EXPECT_EQ(itens.field("DESCRICAO").size(), 64);
    EXPECT_TRUE(itens.isActive());
    EXPECT_TRUE(itens.isEmpty());
    // Both positions rest at -1 because 0 already names a first entry: a stand-alone transaction
    // moves IndicePagto to 0.
    EXPECT_EQ(venda.IndicePagto, -1);
    EXPECT_EQ(venda.LastItem, -1);
    EXPECT_EQ(venda.CupomFiscal, nullptr);
}

TEST_F(VendaTest, ScreenRowsFollowTheReceiptLinesBySequenceAndNeedAReceipt) {
    TCupomItem item;
    item.id = 40;
    item.seqItem = 2;
    item.CODIGO_BARRAS = "789";
    item.DESCRICAO = "ARROZ";
    item.Unidade = "UN";
    item.Qtdade = 3;
    item.Preco = 2.5;
    item.VlrDesconto = 0.5;
    item.FlagPromocional = tlSim;
    item.ID_Grupo = 7;
    venda.AdicionarItemDataSet(&item);
    EXPECT_TRUE(venda.CDSItens().isEmpty());

    venda.CupomFiscal = std::make_shared<TCupomFiscal>();
    // Made after the first call, so the trace expected at the end covers only the calls below.
    const Linhas linhas;
    venda.AdicionarItemDataSet(&item);
    // The same item object is changed and added again. The row already written must keep its own
    // values, which is why ID 40 is still expected below.
    item.seqItem = 1;
    item.id = 39;
    venda.AdicionarItemDataSet(&item);
    ASSERT_EQ(venda.CDSItens().rowCount(), 2);
    // Indexed by the sequence: the line of sequence 1 comes first.
    EXPECT_EQ(valor(0, "ID").toInt(), 39);
    EXPECT_EQ(valor(1, "ID").toInt(), 40);
    // 3 units at 2.5 less the discount of 0.5 give 7.
    EXPECT_DOUBLE_EQ(valor(1, "VL_TOTAL").toDouble(), 7);
    EXPECT_EQ(valor(1, "FLAG_PROMOCIONAL").toInt(), 1);
    // The item carries group 7, but adding a line leaves this column null.
    EXPECT_TRUE(valor(1, "ID_GRUPO").isNull());

    // The item's id is still 39 here. The update finds its row by sequence 2 and leaves that row's
    // ID at 40, while the total becomes 1 x 2.5 - 0.5 = 2.
    item.seqItem = 2;
    item.Qtdade = 1;
    item.FlagPromocional = tlNao;
    item.TipoPromocao = "Item Promocional";
    venda.AtualizaItemDataSet(&item);
    EXPECT_EQ(valor(1, "ID").toInt(), 40);
    EXPECT_DOUBLE_EQ(valor(1, "VL_TOTAL").toDouble(), 2);
    EXPECT_EQ(valor(1, "FLAG_PROMOCIONAL").toInt(), 0);
    EXPECT_EQ(valor(1, "TIPO_PROMOCAO").toString(), "Item Promocional");
    // No row has sequence 9, and an update must not insert one.
    item.seqItem = 9;
    venda.AtualizaItemDataSet(&item);
    EXPECT_EQ(venda.CDSItens().rowCount(), 2);
    // Two additions and two updates ran, but repeated equal texts collapse into one entry each.
    EXPECT_EQ(linhas.log, QStringList({"- AdicionarItemDataSet", "- AtualizaItemDataSet"}));
}

TEST_F(VendaTest, AClosedLinesDatasetIsOpenedAgainWhereTheScreenHoldsIt) {
    ClientDataSet& itens = venda.CDSItens();
    bool destruido = false;
    // The screen keeps a reference to this very dataset, so reopening must happen in place.
    // Destroying it and making another would leave that reference dangling.
    const DataSet::Subscription escuta = itens.subscribe([&](DataSetEvent evento) {
        if (evento == DataSetEvent::Destroyed)
            destruido = true;
    });
    venda.CupomFiscal = std::make_shared<TCupomFiscal>();
    venda.CupomFiscal->DecimaisValor = 3;
    itens.close();

    TCupomItem item;
    // Added in descending order, so finding sequence 1 in row 0 shows that the index is in force
    // again after reopening.
    for (int sequencia : {2, 1}) {
        item.seqItem = sequencia;
        venda.AdicionarItemDataSet(&item);
    }
    EXPECT_FALSE(destruido);
    EXPECT_EQ(&venda.CDSItens(), &itens);
    ASSERT_EQ(itens.rowCount(), 2);
    EXPECT_EQ(valor(0, "SEQUENCIAL").toInt(), 1);
    // The three decimals come from DecimaisValor, set on the receipt before the dataset is opened
    // again.
    EXPECT_EQ(itens.field("VL_UNIT").displayFormat, "#,##0.000");
}

TEST_F(VendaTest, AStandAloneTransactionCarriesTheCallersPersonAndOneInstalmentOfItsValue) {
    auto pessoa = std::make_shared<TPessoa>();
    pessoa->Codigo = 15;
    venda.InicializaTransacaoAvulsa(pessoa, nullptr, 123.45);
    ASSERT_TRUE(venda.CupomFiscal);
    const TCupomFiscal& cupom = *venda.CupomFiscal;
    EXPECT_EQ(cupom.Cliente, pessoa);
    EXPECT_DOUBLE_EQ(cupom.VlrTotal, 123.45);
    EXPECT_EQ(cupom.QtdItens(), 0);
    EXPECT_EQ(venda.IndicePagto, 0);
    ASSERT_EQ(cupom.Parcelas->Count(), 1);
    const TDocumento& parcela = cupom.Parcelas->Items(0);
    EXPECT_DOUBLE_EQ(cupom.Parcelas->VlrDocumento, 123.45);
    EXPECT_DOUBLE_EQ(parcela.valor, 123.45);
    EXPECT_EQ(parcela.Parcela, 1);
    EXPECT_EQ(parcela.CodEntidade, 15);
    EXPECT_EQ(parcela.Entidade, pessoa);
    // The issue date is the fixture clock's time, down to the second.
    EXPECT_EQ(parcela.DataEmissao, DateTime(2026, 3, 5, 14, 5, 9));
}

TEST_F(VendaTest, ResettingEmptiesTheReceiptThatOthersStillHoldAndEndsTheSaleOnTheContext) {
    venda.InicializaTransacaoAvulsa(std::make_shared<TPessoa>(), nullptr, 10);
    venda.CupomFiscal->AddItem(std::make_unique<TCupomItem>());
    venda.AdicionarItemDataSet(venda.CupomFiscal->Items[0].get());
    venda.Desconto = true;
    Sistema->SetMsgOperador("Aguarde");
    Sistema->CanceladoPeloOperador = true;
    // A second owner keeps the receipt alive after the sale lets go of it. Resetting must empty
    // the receipt itself, or this holder would still see the old item and instalment.
    const std::shared_ptr<TCupomFiscal> tef = venda.CupomFiscal;

    venda.ZeraVenda();
    EXPECT_EQ(venda.CupomFiscal, nullptr);
    EXPECT_EQ(tef->QtdItens(), 0);
    EXPECT_EQ(tef->Parcelas->Count(), 0);
    EXPECT_TRUE(venda.CDSItens().isEmpty());
    EXPECT_EQ(venda.IndicePagto, -1);
    EXPECT_FALSE(venda.Desconto);
    EXPECT_EQ(Sistema->EstadoPDV(), estPdvFinalizada);
    EXPECT_FALSE(Sistema->CanceladoPeloOperador);
    EXPECT_EQ(Sistema->MsgOperador(), "");
    EXPECT_EQ(Sistema->MsgLog(), "- ZeraVenda");
}

}  // namespace
}  // namespace novaprox
