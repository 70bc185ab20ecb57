/*
 * Puts product groups, products, lots and suppliers through storage, JSON and the small rules they
 * answer themselves. Groups are the part that is saved and reloaded here; products stay in memory,
 * and the database is read for them just to learn their line's flag. The JSON test fills a whole
 * tree of held objects through fillPlain, writes it, reads it back and compares the parsed trees.
 * The other tests set a few fields and check what the methods derive from them.
 */
#include "RoundTrip.h"
#include "business/cadastros/UClasseGrupoProduto.h"
#include "business/cadastros/UClasseProduto.h"
#include "platform/text/FormatSettings.h"
#include "platform/text/Json.h"
#include "support/DataObjectFixture.h"

namespace novaprox {
namespace {

class ProdutoTest : public DataObjectFixture {
protected:
    ProdutoTest() : DataObjectFixture({"produtos"}) {}
};

/// Every writable value of the object and of what it holds gets a value of its own; each list gets two items.
void fillPlain(Reflected& objeto, const ClassInfo& info, int seed) {
    // The index counts skipped properties too, so a value depends on the property's place in the
    // list. With seed 1, a whole number in first place gets 1 * 100 + 1 + 1 = 102.
    int index = 0;
    for (const PropertyInfo* propriedade : info.properties()) {
        ++index;
        if (propriedade->kind == PropertyInfo::Kind::Value && !propriedade->readOnly) {
            fillDistinct(objeto, *propriedade, seed, index);
        } else if (propriedade->kind == PropertyInfo::Kind::Object && propriedade->objectInfo) {
            Reflected* held = propriedade->object(objeto);
            // A held object that is absent and has no maker stays null and is passed over. A test
            // that wants such a part filled must put it in place first.
            if (!held && propriedade->makeObject)
                held = propriedade->makeObject(objeto);
            if (held)
                fillPlain(*held, *propriedade->objectInfo, seed + index);
        } else if (propriedade->kind == PropertyInfo::Kind::ObjectList) {
            // The two items get neighbouring seeds: seed 1 at index 5 gives 51 and 52. One is odd
            // and the other even, so even their booleans and enumerations differ.
            for (int item = 0; item < 2; ++item)
                fillPlain(*propriedade->append(objeto), *propriedade->objectInfo, seed + index * 10 + item);
        }
    }
}

TEST_F(ProdutoTest, EveryGroupColumnIsSavedAndReloadedWithoutTouchingTheNextRow) {
    expectRoundTrip<TClasseGrupoProduto>(db);
}

TEST_F(ProdutoTest, GroupsAreFoundByExactCodeOrDescriptionAndListedAsJson) {
    db.execute("INSERT INTO TGRUPO_PRODUTOS (ID, CODIGO, DESCRICAO, ALIQ_PIS) VALUES (1, '01', 'Bebidas', 1.65)");
    db.execute("INSERT INTO TGRUPO_PRODUTOS (ID, CODIGO, DESCRICAO) VALUES (2, '02', '')");
    EXPECT_EQ(TClasseGrupoProduto::CreateFromCodigo("02")->Id, 2);
    EXPECT_EQ(TClasseGrupoProduto::CreateDescricao("Bebidas")->Id, 1);
    EXPECT_TRUE(TClasseGrupoProduto::CreateDescricao("bebidas")->IsEmpty);
    // Group 2 is stored with an empty description, so a blank search that reached the table could
    // match it. Blank input must give an empty object instead.
    for (const QString& branco : {QString(), QString("  ")}) {
        EXPECT_TRUE(TClasseGrupoProduto::CreateFromCodigo(branco)->IsEmpty);
        EXPECT_TRUE(TClasseGrupoProduto::CreateDescricao(branco)->IsEmpty);
    }
    EXPECT_DOUBLE_EQ(TClasseGrupoProduto(1).AliqPIS, 1.65);

    const Json grupos = *parseJson(TClasseGrupoProduto::Listar().toUtf8());
    ASSERT_EQ(grupos.size(), 2u);
    EXPECT_EQ(grupos[0]["DESCRICAO"], "Bebidas");
    EXPECT_EQ(grupos[1]["CODIGO"], "02");
    EXPECT_TRUE(grupos[0].contains("IDCLASS"));
    EXPECT_TRUE(grupos[0].contains("ID_UOOU"));
}

TEST_F(ProdutoTest, TheProductTravelsAsJsonFieldByField) {
    EXPECT_EQ(TProdutos::Info().properties().size(), 126u);
    TProdutos produto;
    TProdutoDimensao dimensao;
    // A new product has no main supplier, and its dimensions are a plain pointer to an object held
    // elsewhere, so both are supplied before fillPlain walks the tree.
    produto.ProdDim = &dimensao;
    produto.FornecedorPrincipal = std::make_unique<TProdutoFornecedor>();
    fillPlain(produto, TProdutos::Info(), 1);
    const Json escrito = *parseJson(produto.ToJsonString().toUtf8());
    EXPECT_EQ(escrito["idProduto"], produto.IdProduto);
    EXPECT_EQ(escrito["iDCadProduto"], produto.IDCadProduto);
    EXPECT_EQ(escrito["custo"], produto.custo);
    EXPECT_EQ(escrito["iAT"], produto.IAT.toStdString());
    // The date comes from seed 1 and the property's place, 34th in the list: 1 January 2001 plus
    // 34 days is 4 February.
    EXPECT_EQ(escrito["dataAtualizacaoCusto"], "2001-02-04T00:00:00.000Z");
    EXPECT_EQ(escrito["prodDim"]["largura"], dimensao.largura);
    EXPECT_EQ(escrito["referencias"].size(), 2u);
    EXPECT_FALSE(escrito.contains("strInfo"));

    const std::shared_ptr<TProdutos> lido = TProdutos::FromJsonString(produto.ToJsonString());
    ASSERT_TRUE(lido);
    // The dimensions belong to whoever assigned them, so reading does not make them.
    EXPECT_EQ(lido->ProdDim, nullptr);
    Json esperado = escrito;
    // The key is still written when the pointer is null, so the expected tree keeps it with a null
    // value instead of dropping it.
    esperado["prodDim"] = nullptr;
    EXPECT_EQ(*parseJson(lido->ToJsonString().toUtf8()), esperado);
    EXPECT_EQ(lido->Lotes[1]->NrLote, produto.Lotes[1]->NrLote);
    EXPECT_EQ(TProdutos::FromJsonString(""), nullptr);
    EXPECT_THROW(TProdutos::FromJsonString("[1]"), ConvertError);

    TLoteProduto lote;
    fillPlain(lote, TLoteProduto::Info(), 3);
    EXPECT_EQ(TLoteProduto::FromJsonString(lote.ToJsonString())->ToJsonString(), lote.ToJsonString());
    TProdutoFornecedor fornecedor;
    fillPlain(fornecedor, TProdutoFornecedor::Info(), 4);
    EXPECT_EQ(*parseJson(fornecedor.ToJsonString().toUtf8()),
              *parseJson(TProdutoFornecedor::FromJsonString(fornecedor.ToJsonString())->ToJsonString().toUtf8()));
    TProdAdicional adicional;
    adicional.Cuidados = "Frágil";
    EXPECT_EQ(TProdAdicional::FromJsonString(adicional.ToJsonString())->Cuidados, "Frágil");
}

TEST_F(ProdutoTest, ANewProductHoldsItsPartsAndTheDefaultIat) {
    const TProdutos produto;
    EXPECT_EQ(produto.IAT, "A");
    EXPECT_TRUE(produto.UnidadePadrao && produto.UnidadeTrib && produto.ProdAdicional);
    EXPECT_FALSE(produto.FornecedorPrincipal);
    EXPECT_TRUE(produto.Referencias.empty());
    EXPECT_EQ(produto.GetUltimoLote(), nullptr);
}

TEST_F(ProdutoTest, ReferencesAndLots) {
    TProdutos produto;
    EXPECT_FALSE(produto.UtilizaReferencia());
    for (const char* codigo : {"AZ-P", "AZ-M"}) {
        auto referencia = std::make_unique<TReferencia>();
        referencia->Referencia = codigo;
        produto.AddReferencia(std::move(referencia));
    }
    // The result points at the item the product holds, not at a copy, so it should not be kept
    // past ClearReferencias. The search is exact about case.
    EXPECT_EQ(produto.GetReferencia("AZ-M"), produto.Referencias[1].get());
    EXPECT_EQ(produto.GetReferencia("az-m"), nullptr);
    EXPECT_TRUE(produto.UtilizaReferencia());
    // Once a particular reference is chosen the answer turns false, although both references are
    // still in the list.
    produto.IdReferencia = 4;
    EXPECT_FALSE(produto.UtilizaReferencia());
    produto.ClearReferencias();
    EXPECT_TRUE(produto.Referencias.empty());

    // L2 and L3 expire on the same day. The last lot is the one with the latest expiry rather than
    // the last one added, and on a tie the lot added first wins.
    for (const auto& [numero, mes] : {std::pair{"L1", 1}, {"L2", 3}, {"L3", 3}}) {
        auto lote = std::make_unique<TLoteProduto>();
        lote->NrLote = numero;
        lote->DataValidade = DateTime(2026, mes, 1);
        produto.AddLote(std::move(lote));
    }
    EXPECT_EQ(produto.GetUltimoLote()->NrLote, "L2");
    EXPECT_EQ(produto.GetLote("L3"), produto.Lotes[2].get());
    EXPECT_EQ(produto.GetLote("L4"), nullptr);
    produto.ClearLotes();
    EXPECT_EQ(produto.GetUltimoLote(), nullptr);
}

TEST_F(ProdutoTest, ALotDescribesItself) {
    TLoteProduto lote;
    lote.NrLote = "A7";
    lote.DataFabricacao = DateTime(2026, 2, 3);
    lote.DataValidade = DateTime(2027, 2, 3);
    lote.QtdEstoque = 1234.5;
    // Dates are written day first, and the quantity uses a dot for thousands, a comma for decimals
    // and three decimal places.
    EXPECT_EQ(lote.ToString(), "Lote: A7\r\nFab.: 03/02/2026\r\nVal.: 03/02/2027\r\nQtd. Disp.: 1.234,500");
    EXPECT_EQ(lote.GetStrSituacao(), "Inativo");
    lote.status = 2;
    EXPECT_EQ(lote.GetStrSituacao(), "Ativo");
}

TEST_F(ProdutoTest, PriceInformationAndSpecialControls) {
    TProdutos produto;
    produto.CODIGO_BARRAS = "789";
    produto.DESCRICAO = "Vidro";
    produto.Unidade = "M2";
    EXPECT_EQ(produto.StrInfo(), "789 - Vidro - M2");
    EXPECT_TRUE(produto.ValidaPrecoMinimo(9.99));
    // With no minimum set, 9.99 passes. A minimum of 10 refuses 9.99 and accepts 10 itself, so the
    // limit is inclusive.
    produto.PrecoMinimo = 10;
    EXPECT_FALSE(produto.ValidaPrecoMinimo(9.99));
    EXPECT_TRUE(produto.ValidaPrecoMinimo(10));

    // Each number from 0 to 18 is tried so that a control added to either rule by mistake shows
    // up. Number 16 is the one that satisfies both.
    for (int controle = 0; controle <= 18; ++controle) {
        produto.Controle_Especial = static_cast<TTipo_Controle_Especial>(controle);
        EXPECT_EQ(produto.ControlaMetragem(), controle == 4 || controle == 6 || controle == 15 || controle == 16)
            << controle;
        EXPECT_EQ(produto.TemComposicaoVidros(), controle == 16) << controle;
    }
}

TEST_F(ProdutoTest, TheSicovemControlComesFromTheProductLine) {
    db.execute("INSERT INTO TLINHA_PRODUTO (ID, CONTROLA_SICOVEM) VALUES (1, 1)");
    db.execute("INSERT INTO TLINHA_PRODUTO (ID, CONTROLA_SICOVEM) VALUES (2, 0)");
    TProdutos produto;
    EXPECT_FALSE(produto.ControlaSicovem());
    for (const auto& [linha, controla] : {std::pair{1, true}, {2, false}, {3, false}}) {
        produto.ID_Linha = linha;
        EXPECT_EQ(produto.ControlaSicovem(), controla) << linha;
    }
    produto.ID_Linha = 1;
    Sistema->DBUtil.reset();
    EXPECT_FALSE(produto.ControlaSicovem());
}

}  // namespace
}  // namespace novaprox
