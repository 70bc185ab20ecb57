/*
 * Checks the sale receipt and its lines as objects in memory: totals, tax estimates, derived
 * texts, copies and JSON. The totals tests hand a line's ownership to the receipt with AddItem and
 * read the results straight away, because adding, updating and deleting lines recompute them.
 * Updates and deletions address a line by its sequence number, not by its place in the list. The
 * last two tests cover the sale line made from a catalogue product, which lists its own faults and
 * takes its operator from the global Sistema.
 */
#include <gmock/gmock.h>

#include "business/acesso/UClasseUsuario.h"
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/cadastros/UClassePessoa.h"
#include "business/financeiro/UClasseConta.h"
#include "business/financeiro/UClasseDocFinanc.h"
#include "business/financeiro/UClasseTipoPagamento.h"
#include "business/vendas/UClasseContaCliente.h"
#include "business/vendas/UClasseCupomFiscal.h"
#include "platform/Lists.h"
#include "support/FakeClock.h"
#include "support/TestSistema.h"

namespace novaprox {
namespace {

/// A line of `qtdade` at `preco`, at position `seq`.
std::unique_ptr<TCupomItem> linha(int seq, double qtdade, double preco) {
    auto item = std::make_unique<TCupomItem>();
    item->seqItem = seq;
    item->Qtdade = qtdade;
    item->Preco = preco;
    return item;
}

TEST(CupomFiscalTest, ANewReceiptStartsEmptyWithItsModelTheCurrentTimeAndItsOwnObjects) {
    // The clock must be faked before the receipt is built, because the constructor reads the
    // current time into its date fields.
    const FakeClock relogio(DateTime(2026, 3, 5, 14, 5, 9));
    TCupomFiscal cupom;
    EXPECT_EQ(TCupomFiscal::Info().properties().size(), 89u);
    EXPECT_EQ(cupom.Modelo, "2D");
    EXPECT_EQ(cupom.DecimaisValor, 2);
    EXPECT_EQ(cupom.DataHora, DateTime(2026, 3, 5, 14, 5, 9));
    EXPECT_EQ(cupom.DataMovimento, cupom.DataHora);
    EXPECT_EQ(cupom.DATA_NF, cupom.DataHora);
    ASSERT_TRUE(cupom.Cliente && cupom.CondPagto && cupom.MeioPagto && cupom.Parcelas);
    EXPECT_EQ(cupom.Vendedor().Codigo, 0);
    EXPECT_EQ(cupom.QtdItens(), 0);
    EXPECT_EQ(cupom.QtdParcelado(), 0);
    EXPECT_THROW(cupom.LastItem(), RangeError);
}

TEST(CupomFiscalTest, TotalsCountServicesAsIssGoodsAsIcmsAndAddSurchargeLessDiscount) {
    TCupomFiscal cupom;
    cupom.VlrAcrescimos = 3;
    cupom.VlrDesconto = 1.5;
    // No line has been added, so the recalculation is asked for by hand: 0 + 3 - 1.5 = 1.5.
    // Surcharge and discount belong to the receipt and apply even without goods.
    cupom.AtualizaTotalizadores();
    EXPECT_DOUBLE_EQ(cupom.VlrProdutos, 0);
    EXPECT_DOUBLE_EQ(cupom.VlrTotal, 1.5);

    auto servico = linha(1, 2, 100);
    servico->TipoItem = tpiServico;
    servico->AliquotaICMS = 5;
    cupom.AddItem(std::move(servico));
    auto mercadoria = linha(2, 3, 10);
    mercadoria->VlrDesconto = 0.5;
    mercadoria->AliquotaICMS = 18;
    cupom.AddItem(std::move(mercadoria));
    cupom.AddItem(linha(3, 1, 7));  // no rate: neither tax

    // The service gives 5% of 2 x 100 = 10 as ISS. The goods give 3 x 10 - 0.5 = 29.5, so the line
    // discount comes off before the 18% ICMS. Products add up to 200 + 29.5 + 7 = 236.5, and the
    // receipt's own 3 - 1.5 makes 238.
    EXPECT_DOUBLE_EQ(cupom.VlrTotalISS, 10);
    EXPECT_DOUBLE_EQ(cupom.VlrTotalICMS, 18 * 29.5 / 100);
    EXPECT_DOUBLE_EQ(cupom.VlrProdutos, 236.5);
    EXPECT_DOUBLE_EQ(cupom.VlrTotal, 238);
    EXPECT_EQ(cupom.UltimoItem, 3);
}

TEST(CupomFiscalTest, ALineTotalIsRoundedByAbntToItsDecimals) {
    struct Caso {
        double qtdade, preco, desconto;
        int decimais;
        double total;
    };
    // Exact halves go to the even neighbour: 3 x 3.335 = 10.005 becomes 10.00 and 0.125 becomes
    // 0.12, while 0.135 becomes 0.14. Rounding halves up would give 10.01 and 0.13. The last case,
    // 2.469 - 0.001, already fits its three decimals.
    for (const Caso& caso : {Caso{3, 3.335, 0, 2, 10.0}, Caso{1, 0.125, 0, 2, 0.12}, Caso{1, 0.135, 0, 2, 0.14},
                             Caso{2, 1.2345, 0.001, 3, 2.468}}) {
        auto item = linha(1, caso.qtdade, caso.preco);
        item->VlrDesconto = caso.desconto;
        item->DecimaisValor = caso.decimais;
        EXPECT_DOUBLE_EQ(item->VlrTotal(), caso.total) << caso.qtdade << " x " << caso.preco;
    }
}

TEST(CupomFiscalTest, TaxEstimatesUseTheNationalFederalRateOnlyForNationalOrigins) {
    struct Caso {
        int origem;
        double federal;
    };
    // Origins 0, 3, 4 and 5 take aliqNacFederal, 10% of 100; origins 1, 2, 6 and 8 take
    // aliqImpFederal, 20%. Both rates are set so that picking the wrong one shows.
    for (const Caso& caso :
         {Caso{0, 10}, Caso{1, 20}, Caso{2, 20}, Caso{3, 10}, Caso{4, 10}, Caso{5, 10}, Caso{6, 20}, Caso{8, 20}}) {
        TCupomFiscal cupom;
        auto item = linha(1, 1, 100);
        item->CSTOrigem = caso.origem;
        item->aliqNacFederal = 10;
        item->aliqImpFederal = 20;
        item->aliqEstadual = 7;
        cupom.AddItem(std::move(item));
        // A state rate of -1 must count as no tax: the total stays at 7% of 100 = 7 instead of
        // falling to 6.5. The municipal 2% of 50 gives the 1 expected below.
        auto semEstadual = linha(2, 1, 50);
        semEstadual->aliqMunicipal = 2;
        semEstadual->aliqEstadual = -1;
        cupom.AddItem(std::move(semEstadual));
        EXPECT_DOUBLE_EQ(cupom.GetVlrImpFederal(), caso.federal) << "origem " << caso.origem;
        EXPECT_DOUBLE_EQ(cupom.GetVlrImpEstadual(), 7);
        EXPECT_DOUBLE_EQ(cupom.GetVlrImpMunicipal(), 1);
    }
}

TEST(CupomFiscalTest, LinesAreFoundUpdatedAndDeletedBySequenceWithoutReusingTheLastNumber) {
    TCupomFiscal cupom;
    for (int seq = 1; seq <= 3; ++seq)
        cupom.AddItem(linha(seq, 1, 10 * seq));
    cupom.Items[1]->status = 2;
    EXPECT_EQ(cupom.NrItens(), 2);

    TCupomItem alterado;
    alterado.seqItem = 2;
    alterado.Qtdade = 4;
    alterado.Preco = 5;
    alterado.DESCRICAO = "NOVA";
    alterado.TipoItem = tpiServico;
    alterado.AliquotaICMS = 2;
    alterado.Cancelado = 1;
    alterado.CFOP = "5102";  // not a changeable field
    // The sequence number picks the line, and a limited set of fields is copied into it. An
    // unknown number or a null pointer, tried below, changes nothing and adds no line.
    cupom.AtualizaItem(&alterado);
    const TCupomItem* segunda = cupom.GetItemBySequencia(2);
    ASSERT_NE(segunda, nullptr);
    EXPECT_EQ(segunda->DESCRICAO, "NOVA");
    EXPECT_EQ(segunda->TipoItem, tpiServico);
    EXPECT_EQ(segunda->Cancelado, 1);
    EXPECT_EQ(segunda->CFOP, "");
    // The changed line counts as 4 x 5 = 20 even with Cancelado at 1, and 2% of it is the 0.4 of
    // ISS.
    EXPECT_DOUBLE_EQ(cupom.VlrProdutos, 10 + 20 + 30);
    EXPECT_DOUBLE_EQ(cupom.VlrTotalISS, 0.4);

    alterado.seqItem = 9;
    cupom.AtualizaItem(&alterado);
    cupom.AtualizaItem(nullptr);
    EXPECT_EQ(cupom.GetItemBySequencia(9), nullptr);

    // The result does not tell success from failure: 0 comes back when nothing matches and also
    // when sequence 1 is removed. For the lines found here it equals the zero-based place they
    // held. QtdItens shows whether a line really went.
    EXPECT_EQ(cupom.DeleteItem(9), 0);
    EXPECT_EQ(cupom.QtdItens(), 3);
    EXPECT_EQ(cupom.DeleteItem(2), 1);
    EXPECT_EQ(cupom.DeleteItem(1), 0);
    EXPECT_EQ(cupom.QtdItens(), 1);
    EXPECT_EQ(cupom.LastItem().seqItem, 3);
    EXPECT_DOUBLE_EQ(cupom.VlrTotal, 30);
    EXPECT_EQ(cupom.UltimoItem, 3);
}

TEST(CupomFiscalTest, ACloneKeepsTheKindOfItemSoThatAServiceStillCountsAsIss) {
    TCupomItem original;
    original.seqItem = 4;
    original.id = 77;
    original.IdProduto = 10;
    original.DESCRICAO = "INSTALACAO";
    original.CFOP = "5933";
    original.TipoItem = tpiServico;
    original.AliquotaICMS = 5;
    original.Qtdade = 2;
    original.Preco = 100;
    original.FlagPromocional = tlSim;
    original.ID_DAVPV = 5;
    original.ID_DAVPV_ITEM = 6;
    original.Codigo_GTIN = "789";
    original.Composicao.push_back(std::make_unique<TClasseITEM_COMPOSICAO>());
    original.Vendedor().Codigo = 3;
    original.Vendedor().Nome = "ANA";
    original.Vendedor().NomeFant = "ANINHA";
    original.Vendedor().CPFCNPJ = "123";

    // The clone keeps the line's own data, id included, but drops the order links, the GTIN and
    // the components. Its seller is a separate object that gets the code and trade name but not
    // the tax number.
    std::unique_ptr<TCupomItem> clone = original.Clone();
    EXPECT_EQ(clone->TipoItem, tpiServico);
    EXPECT_EQ(clone->id, 77);
    EXPECT_EQ(clone->CFOP, "5933");
    EXPECT_EQ(clone->FlagPromocional, tlSim);
    EXPECT_EQ(clone->ID_DAVPV, 0);
    EXPECT_EQ(clone->ID_DAVPV_ITEM, 0);
    EXPECT_EQ(clone->Codigo_GTIN, "");
    EXPECT_TRUE(clone->Composicao.empty());
    EXPECT_EQ(clone->Vendedor().Codigo, 3);
    EXPECT_EQ(clone->Vendedor().NomeFant, "ANINHA");
    EXPECT_EQ(clone->Vendedor().CPFCNPJ, "");
    EXPECT_NE(&clone->Vendedor(), &original.Vendedor());

    // This is why the kind must be copied: 5% of 2 x 100 = 10 lands in ISS, where a goods line
    // would put it in ICMS.
    TCupomFiscal cupom;
    cupom.AddItem(std::move(clone));
    EXPECT_DOUBLE_EQ(cupom.VlrTotalISS, 10);
    EXPECT_DOUBLE_EQ(cupom.VlrTotalICMS, 0);
}

TEST(CupomFiscalTest, LinkedDocumentTextFillsWithZerosOnTheRightAndCuts) {
    struct Caso {
        int nf;
        QString serie, modelo, texto;
    };
    // The text is six characters of number, three of series and two of model: 123000 + 100 + 65,
    // or 123456 + 123 + 65 when the values are too long. Because the zeros go on the right,
    // numbers 123 and 123000 give the same six characters, so the number cannot be read back
    // reliably.
    for (const Caso& caso : {Caso{123, "1", "65", "12300010065"}, Caso{1234567, "1234", "659", "12345612365"},
                             Caso{0, "", "2D", "0000000002D"}}) {
        TCupomFiscal cupom;
        cupom.NR_NF = caso.nf;
        cupom.SERIE_NF = caso.serie;
        cupom.Modelo = caso.modelo;
        EXPECT_EQ(cupom.DocumentoVinculado(), caso.texto);
    }
    TCupomFiscal cupom;
    cupom.NrECF = 7;
    EXPECT_EQ(cupom.GetSerieCF(), "CF07");
    cupom.NrECF = 123;
    EXPECT_EQ(cupom.GetSerieCF(), "CF123");
}

TEST(CupomFiscalTest, InstalmentsDueOnAnotherDayCountAsInstalmentsWhateverTheTime) {
    TCupomFiscal cupom;
    const DateTime emissao(2026, 3, 5, 9, 0);
    // Calendar days are compared, not hours: 23:00 on the day of issue does not count, but 01:00
    // the next day does, just 16 hours after the 09:00 issue. The one 30 days later makes 2.
    for (const DateTime vencimento : {DateTime(2026, 3, 5, 23, 0), DateTime(2026, 3, 6, 1, 0), emissao.addDays(30)}) {
        auto parcela = std::make_unique<TDocumento>();
        parcela->DataEmissao = emissao;
        parcela->DataVencimento = vencimento;
        cupom.Parcelas->AddItem(std::move(parcela));
    }
    EXPECT_EQ(cupom.QtdParcelado(), 2);
    cupom.Parcelas.reset();
    EXPECT_EQ(cupom.QtdParcelado(), 0);
}

TEST(CupomFiscalTest, JsonCarriesTheLinesPartiesAndInstalmentsBackButNoAccountCredentials) {
    TCupomFiscal cupom;
    cupom.id = 12;
    cupom.TipoEmissor = tepdvNFCe;
    cupom.OrigemDocFaturado = ofCC;
    cupom.DataHora = DateTime(2026, 3, 5, 14, 5, 9);
    cupom.Cliente->Nome = "CONSUMIDOR FINAL";
    cupom.Vendedor().Codigo = 8;
    auto item = linha(1, 2, 3.5);
    item->TipoItem = tpiServico;
    item->DESCRICAO = "CORTE";
    cupom.AddItem(std::move(item));
    auto parcela = std::make_unique<TDocumento>();
    parcela->valor = 7;
    parcela->Conta = std::make_shared<TClasseConta>();
    // The second value contains the first, so the single search below covers both credentials.
    parcela->Conta->PIXAPAY_TOKEN_BASIC = "segredo";
    parcela->Conta->TOKEN_JWT = "outro-segredo";
    cupom.Parcelas->AddItem(std::move(parcela));

    const QString json = cupom.ToJsonString();
    EXPECT_FALSE(json.contains("segredo"));
    std::unique_ptr<TCupomFiscal> lido = TCupomFiscal::FromJsonString(json);
    ASSERT_NE(lido, nullptr);
    EXPECT_EQ(lido->id, 12);
    EXPECT_EQ(lido->TipoEmissor, tepdvNFCe);
    EXPECT_EQ(lido->OrigemDocFaturado, ofCC);
    EXPECT_EQ(lido->DataHora, cupom.DataHora);
    EXPECT_EQ(lido->Cliente->Nome, "CONSUMIDOR FINAL");
    EXPECT_EQ(lido->Vendedor().Codigo, 8);
    ASSERT_EQ(lido->QtdItens(), 1);
    EXPECT_EQ(lido->Items[0]->DESCRICAO, "CORTE");
    EXPECT_EQ(lido->Items[0]->TipoItem, tpiServico);
    ASSERT_EQ(lido->Parcelas->Count(), 1);
    EXPECT_DOUBLE_EQ(lido->Parcelas->Items(0).valor, 7);
    // Empty text gives a null pointer, while valid JSON that is not an object throws, so callers
    // have two outcomes to handle.
    EXPECT_EQ(TCupomFiscal::FromJsonString(""), nullptr);
    EXPECT_ANY_THROW(TCupomFiscal::FromJsonString("[1]"));

    TContaCliente conta;
    conta.NrConta = "M12";
    conta.VlrTotal = 45.9;
    conta.Parcelas = std::make_shared<TDocumentos>();
    auto parcelaConta = std::make_unique<TDocumento>();
    parcelaConta->Conta = std::make_shared<TClasseConta>();
    // The credential sits inside the account of an instalment, so leaving it out has to work on
    // nested objects too.
    parcelaConta->Conta->TOKEN_JWT = "segredo";
    conta.Parcelas->AddItem(std::move(parcelaConta));
    const QString jsonConta = conta.ToJsonString();
    EXPECT_FALSE(jsonConta.contains("segredo"));
    std::unique_ptr<TContaCliente> contaLida = TContaCliente::FromJsonString(jsonConta);
    ASSERT_NE(contaLida, nullptr);
    EXPECT_EQ(contaLida->NrConta, "M12");
    EXPECT_DOUBLE_EQ(contaLida->VlrTotal, 45.9);
    ASSERT_TRUE(contaLida->Parcelas);
    EXPECT_EQ(contaLida->Parcelas->Count(), 1);
}

TEST(ItemVendaTest, ALineListsItsFaultsInOrderAndChecksItsQuantity) {
    TItemVenda item;
    EXPECT_THAT(item.Erros(), testing::ElementsAre("Produto sem código!", "Produto sem Descrição!",
                                                   "Produto sem Unidade!", "Produto sem CST/CSOSN!", "Produto sem ST!",
                                                   "Produto sem NCM!", "Produto sem Preço!", "Produto inativo!"));
    item.CODIGO_BARRAS = " 789 ";
    item.DESCRICAO = "ARROZ";
    item.Unidade = "UN";
    item.CST = "102";
    item.ST = "F";
    item.codNCM = " ";
    item.Preco = 1;
    item.status = 1;
    EXPECT_THAT(item.Erros(), testing::ElementsAre("Produto sem NCM!"));

    // For tviCC the blank NCM, still a fault in Erros, is not reported; the quantity is. It must
    // be above zero: the initial value and -1 are refused, 0.001 passes.
    EXPECT_THAT(item.Validar(tviCC), testing::ElementsAre("Quantidade inválida!"));
    item.Qtdade = -1;
    EXPECT_EQ(item.Validar(tviCC).size(), 1);
    item.Qtdade = 0.001;
    EXPECT_TRUE(item.Validar(tviCC).isEmpty());
    EXPECT_TRUE(item.ValidoPraVenda());
}

TEST(ItemVendaTest, ANewLineIsMadeByTheLoggedInUserAndAssignCopiesTheProductWithListsOfItsOwn) {
    const TestSistema sistema;
    auto empresa = std::make_shared<TEmpresa>();
    empresa->UsuarioLogado = std::make_unique<TClasseUsuario>();
    empresa->UsuarioLogado->Login = "caixa1";
    Sistema->SetEmpresa(empresa);
    TItemVenda item;
    // The company is removed before the checks, so the operator must have been copied while the
    // line was being constructed.
    Sistema->SetEmpresa(nullptr);
    EXPECT_EQ(item.Operador, "caixa1");
    ASSERT_TRUE(item.Funcionario);
    EXPECT_EQ(item.DecimaisValor, 2);

    item.Qtdade = 3;
    item.PerDesconto = 10;
    {
        // The product is destroyed at the end of this inner scope, so the reference and lot looked
        // up afterwards cannot depend on it.
        TProdutos produto;
        produto.IdProduto = 10;
        produto.CODIGO_BARRAS = "789";
        produto.DESCRICAO = "ARROZ";
        produto.Preco = 9.99;
        produto.TipoItem = tpiServico;
        produto.ID_Grupo = 4;
        produto.Desc_Grupo = "GRAOS";
        produto.codNCM = "10063021";
        produto.ST = "F";
        produto.CodTabEnqIPI = "999";
        produto.AddReferencia(std::make_unique<TReferencia>());
        produto.Referencias[0]->Referencia = "P";
        produto.AddLote(std::make_unique<TLoteProduto>());
        produto.Lotes[0]->NrLote = "L1";
        produto.Codigo_GTIN = "7891";
        produto.DescricaoSecundaria = "not copied";
        item.Assign(produto);
    }
    EXPECT_EQ(item.IdProduto, 10);
    EXPECT_EQ(item.DESCRICAO, "ARROZ");
    EXPECT_DOUBLE_EQ(item.Preco, 9.99);
    EXPECT_EQ(item.TipoItem, tpiServico);
    EXPECT_EQ(item.Desc_Grupo, "GRAOS");
    EXPECT_EQ(item.codNCM, "10063021");
    EXPECT_EQ(item.CodTabEnqIPI, "999");
    EXPECT_EQ(item.Codigo_GTIN, "7891");
    EXPECT_EQ(item.DescricaoSecundaria, "");
    ASSERT_NE(item.GetReferencia("P"), nullptr);
    ASSERT_NE(item.GetLote("L1"), nullptr);
    // Assign replaces product data but leaves what the sale entered, here the quantity and
    // discount percentage.
    EXPECT_DOUBLE_EQ(item.Qtdade, 3);
    EXPECT_DOUBLE_EQ(item.PerDesconto, 10);
}

}  // namespace
}  // namespace novaprox
