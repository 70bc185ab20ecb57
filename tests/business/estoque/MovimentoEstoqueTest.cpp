/*
 * Covers stock movements from single rows up to chains of reservations. A movement is saved, then
 * corrected by writing an opposite movement that points back to it, since deletion is refused.
 * Reservations, forecasts and transfers build on that: they find the latest movement of a
 * document's line, rewrite it or add to it, and follow the link to the source when undone. The
 * tests read the stored rows directly by column name, so they check what reached the table and not
 * only what the object holds. A second fixture adds products and balances for the exchange with
 * the sales platform.
 */
#include <QVariantMap>

#include "business/estoque/UClasseMovimentoEstoque.h"
#include "business/estoque/UDAOMovimentoEstoque.h"
#include "platform/dataset/DataSet.h"
#include "platform/dataset/Query.h"
#include "support/DataObjectFixture.h"

namespace novaprox {
namespace {

// The company the fixture logs in; a movement that names no company is stored under it.
constexpr int kEmpresa = 3;
/// Pre-sale lines 40 and 41 belong to pre-sales 120/A and 121/A; delivery-list line 60 to list 55.
constexpr int kLinhaPV = 40;
constexpr int kOutraLinhaPV = 41;
constexpr int kLinhaRomaneio = 60;

// Logs in company 3 as MARIA and stores the documents that movements refer to. The movement table
// starts empty, which the tests use when they count rows or pick them by position.
class MovimentoEstoqueTest : public DataObjectFixture {
protected:
    MovimentoEstoqueTest() : DataObjectFixture({"produtos", "pessoas", "pagamentos", "itens_pedido_venda", "estoque"}) {
        Sistema->_CodigoEmpresaLogada = kEmpresa;
        Sistema->_LoginUsuarioLogado = "MARIA";
        db.execute("INSERT INTO TDAV_PRE_VENDA (ID, NR_PRE_VENDA, SERIE) VALUES (1, 120, 'A')");
        db.execute("INSERT INTO TDAV_PRE_VENDA (ID, NR_PRE_VENDA, SERIE) VALUES (2, 121, 'A')");
        db.execute("INSERT INTO TDAV_PRE_VENDAI (ID, ID_DAV_PRE_VENDA) VALUES (?, 1)", {kLinhaPV});
        db.execute("INSERT INTO TDAV_PRE_VENDAI (ID, ID_DAV_PRE_VENDA) VALUES (?, 2)", {kOutraLinhaPV});
        db.execute("INSERT INTO TDAV_PRE_VENDA_ROMANEIO VALUES (9, 55)");
        db.execute("INSERT INTO TDAV_PRE_VENDA_ROMANEIOI VALUES (?, 9)", {kLinhaRomaneio});
    }

    /// The stored row by column name; empty when there is none.
    QVariantMap linha(int id) {
        const ResultSet result = db.execute("SELECT * FROM TMOVIMENTO_ESTOQUE WHERE ID = ?", {id});
        QVariantMap valores;
        if (result.rows.empty())
            return valores;
        for (std::size_t coluna = 0; coluna < result.columns.size(); ++coluna)
            valores[result.columns[coluna].name] = result.rows[0][coluna];
        return valores;
    }

    // Ids in rising order, which is also the order of saving. Tests therefore treat the last
    // element as the newest movement and read positions as steps of an operation.
    std::vector<int> ids() {
        std::vector<int> lista;
        for (const Row& row : db.execute("SELECT ID FROM TMOVIMENTO_ESTOQUE ORDER BY ID").rows)
            lista.push_back(row[0].toInt());
        return lista;
    }

    /// A stored movement of product 5.
    int grava(TTipoMovEstoque tipo, double quantidade, int linhaPV = 0, int origem = 0) {
        TClasseMovimentoEstoque movimento;
        movimento.Data = DateTime(2026, 3, 2, 10, 30);
        movimento.IdProduto = 5;
        movimento.Quantidade = quantidade;
        movimento.Custo = 4.5;
        movimento.Preco = 9.9;
        movimento.SetTipoMovimento(tipo);
        // A pre-sale line also changes the origin, because the observation text is chosen by
        // origin. Without a line the movement keeps the default origin and no link.
        if (linhaPV > 0) {
            movimento.SetOrigem(OE_PV_RESERVA);
            movimento.IdPreVendaI = linhaPV;
        }
        movimento.IdMovimentoOrigem = origem;
        EXPECT_TRUE(movimento.Salvar());
        return movimento.Id;
    }
};

TEST_F(MovimentoEstoqueTest, EveryColumnThatIsWrittenIsReadBack) {
    // Fixes the generator so that the new id can be foretold: the next value is 11, and one more
    // gives 12.
    db.execute("SET GENERATOR GEN_MOVIMENTO_ESTOQUE TO 10");
    TClasseMovimentoEstoque movimento;
    movimento.Data = DateTime(2026, 3, 2, 10, 30, 15);
    movimento.IdProduto = 5;
    movimento.ID_EMPRESA = 8;
    movimento.Quantidade = -2.5;
    movimento.Custo = 4.1234;
    movimento.Preco = 9.9;
    movimento.SetTipoMovimento(ME_SAIDA_TERCEIROS);
    movimento.SetOrigem(OE_TRANSF_ESTOQUE_SAIDA);
    movimento.Obs = "Saída de teste";
    // The twelve links get 101 to 112, no two alike, so a pair of columns swapped in the writing
    // or the reading would show.
    int valor = 100;
    for (int TClasseMovimentoEstoque::*id :
         {&TClasseMovimentoEstoque::IdEntradaNotaI, &TClasseMovimentoEstoque::IdPreVendaI,
          &TClasseMovimentoEstoque::IdRomaneioI, &TClasseMovimentoEstoque::IdOP_ItemProduzido,
          &TClasseMovimentoEstoque::IdOP_ItemPedido, &TClasseMovimentoEstoque::IdOrdemProducaoSimplesI,
          &TClasseMovimentoEstoque::IdConsumoMateriaPrimaI, &TClasseMovimentoEstoque::IdArquivoEstoque,
          &TClasseMovimentoEstoque::IdMovimentoOrigem, &TClasseMovimentoEstoque::IdFT_ProcessoMP,
          &TClasseMovimentoEstoque::ID_OP, &TClasseMovimentoEstoque::ID_MAGA_ZORD})
        movimento.*id = ++valor;
    movimento.Operador = "JOAO";
    movimento.SINC_MAGAZORD = 1;
    ASSERT_TRUE(movimento.Salvar());
    // The generator's next value, plus one.
    EXPECT_EQ(movimento.Id, 12);

    TClasseMovimentoEstoque lido(12);
    EXPECT_FALSE(lido.IsEmpty);
    EXPECT_EQ(lido.Data, movimento.Data);
    EXPECT_EQ(lido.CodTipoMovimento(), 2);
    EXPECT_EQ(lido.TipoMovimento(), ME_SAIDA_TERCEIROS);
    EXPECT_EQ(lido.Origem(), OE_TRANSF_ESTOQUE_SAIDA);
    // Walking the property list means a property added later is compared too, unless its name is
    // put in the list of exceptions.
    for (const PropertyInfo* propriedade : TClasseMovimentoEstoque::Info().properties()) {
        // What no column holds, and what the database works out, are not compared.
        static const QStringList naoGravados = {"IDCLASS",     "IdLocalEstoque", "TipoDocumento", "IdDocumento",
                                                "NrDocumento", "UNIDADE",        "ID_FORNECEDOR", "TIPO_ESTOQUE"};
        if (naoGravados.contains(propriedade->name))
            continue;
        EXPECT_EQ(propriedade->get(lido), propriedade->get(movimento)) << propriedade->name.toStdString();
    }
    // The helper selects every column, so this is the width of the table. Adding a column changes
    // the count and calls for a look at whether it is written and read.
    EXPECT_EQ(linha(12).size(), 24);

    // A stored movement is updated in its own row.
    movimento.Quantidade = -3;
    // The object received its id from the first save, and that id is what turns the second save
    // into an update.
    ASSERT_TRUE(movimento.Salvar());
    EXPECT_EQ(ids(), std::vector<int>{12});
    EXPECT_DOUBLE_EQ(linha(12)["QTDADE"].toDouble(), -3);
}

TEST_F(MovimentoEstoqueTest, ANewMovementTakesTheLoggedInCompanyAndUserAndStoresNullForItsUnsetLinks) {
    TClasseMovimentoEstoque movimento;
    // Company and operator are emptied by hand, so whatever the constructor put there plays no
    // part: the values found in the row must come from saving.
    movimento.Operador.clear();
    movimento.ID_EMPRESA = 0;
    movimento.IdProduto = 5;
    ASSERT_TRUE(movimento.Salvar());
    const QVariantMap gravado = linha(movimento.Id);
    EXPECT_EQ(gravado["ID_EMPRESA"].toInt(), kEmpresa);
    EXPECT_EQ(gravado["OPERADOR"].toString(), "MARIA");
    // Kind and origin are stored as 0 because 0 is a real code for both. In the links below, 0
    // means unset and must become NULL.
    EXPECT_EQ(gravado["TIPO_MOVIMENTO"].toInt(), 0);
    EXPECT_EQ(gravado["ORIGEM"].toInt(), 0);
    for (const char* coluna : {"DATA", "ID_ENTRADA_NFI", "ID_DAV_PRE_VENDAI", "ID_ROMANEIOI", "ID_OPITENS_PRODUCAO",
                               "ID_OP_ITEM_PEDIDO", "ID_OP_SIMPLIFICADA", "ID_ITEMCONSUMOMP", "ID_APME",
                               "ID_MOVIMENTO_ORIGEM", "ID_FT_PROCESSOS_MP", "ID_OP", "ID_MAGA_ZORD", "SINC_MAGAZORD"})
        EXPECT_TRUE(gravado[coluna].isNull()) << coluna;

    // Loading a row gives exactly that row, whatever the object held before.
    TClasseMovimentoEstoque reutilizado;
    // These two fields are NULL in the stored row. Loading has to set them to 0 and not skip them,
    // or values from the object's earlier use would survive and be saved into the wrong movement.
    reutilizado.SINC_MAGAZORD = 1;
    reutilizado.IdPreVendaI = 9;
    reutilizado.Buscar(movimento.Id, docNenhum, 0, ME_NULO);
    EXPECT_EQ(reutilizado.SINC_MAGAZORD, 0);
    EXPECT_EQ(reutilizado.IdPreVendaI, 0);

    // Generic code reaches a movement by its id alone.
    TClasseMovimentoEstoque generico;
    // The cast picks the base class's search, which takes just a key. A movement can be reached
    // this way by its id, and naming another column raises an exception.
    static_cast<TClassePadrao&>(generico).Buscar(movimento.Id);
    EXPECT_EQ(generico.Id, movimento.Id);
    EXPECT_THROW(static_cast<TClassePadrao&>(generico).Buscar(5, "ID_PRODUTO"), Exception);

    // Deletion reports false and the row stays; a stored movement is undone by a reversal instead.
    EXPECT_FALSE(reutilizado.Excluir());
    EXPECT_FALSE(linha(movimento.Id).isEmpty());
    EXPECT_TRUE(TClasseMovimentoEstoque(999).IsEmpty);
}

TEST_F(MovimentoEstoqueTest, KindsAndTheirStoredCodesStayInStep) {
    // Exit, null and reversal kinds all store 0, so the mapping cannot be inverted for them: a row
    // saved with any of the three reads back as an exit.
    const struct {
        TTipoMovEstoque tipo;
        int codigo;
    } codigos[] = {{ME_SAIDA, 0},           {ME_ENTRADA, 1},           {ME_NULO, 0},
                   {ME_ESTORNO, 0},         {ME_ENTRADA_TERCEIROS, 3}, {ME_SAIDA_TERCEIROS, 2},
                   {ME_ENTRADA_RESERVA, 5}, {ME_SAIDA_RESERVA, 4},     {ME_ENTRADA_PREVISAO, 6},
                   {ME_SAIDA_PREVISAO, 7}};
    for (const auto& [tipo, codigo] : codigos) {
        TClasseMovimentoEstoque movimento;
        // Starts from 9, a code that belongs to no kind, so an expected 0 proves that setting the
        // kind wrote it.
        movimento.SetCodTipoMovimento(9);
        movimento.SetTipoMovimento(tipo);
        EXPECT_EQ(movimento.CodTipoMovimento(), codigo) << tipo;
    }
    // These kinds have no code of their own. Setting one changes the kind but keeps the previous
    // code, here the 4 left by the reservation exit, so kind and code no longer match.
    for (const TTipoMovEstoque semCodigo : {ME_TRANSF_ESTOQUE_ENTRADA, ME_TRANSF_ESTOQUE_SAIDA, ME_ESTORNO_OP_SIMPL}) {
        TClasseMovimentoEstoque movimento;
        movimento.SetTipoMovimento(ME_SAIDA_RESERVA);
        movimento.SetTipoMovimento(semCodigo);
        EXPECT_EQ(movimento.TipoMovimento(), semCodigo);
        EXPECT_EQ(movimento.CodTipoMovimento(), 4);
    }
    // The position in this list is the stored code. Codes 8 and 9 belong to no kind and read as
    // the null kind.
    const TTipoMovEstoque lidos[] = {ME_SAIDA,
                                     ME_ENTRADA,
                                     ME_SAIDA_TERCEIROS,
                                     ME_ENTRADA_TERCEIROS,
                                     ME_SAIDA_RESERVA,
                                     ME_ENTRADA_RESERVA,
                                     ME_ENTRADA_PREVISAO,
                                     ME_SAIDA_PREVISAO,
                                     ME_NULO,
                                     ME_NULO};
    for (int codigo = 0; codigo < 10; ++codigo) {
        TClasseMovimentoEstoque movimento;
        movimento.SetCodTipoMovimento(codigo);
        EXPECT_EQ(movimento.TipoMovimento(), lidos[codigo]) << codigo;
    }

    TClasseMovimentoEstoque movimento;
    EXPECT_EQ(movimento.Origem(), OE_NF);
    EXPECT_EQ(movimento.CodOrigem(), 0);
    movimento.SetOrigem(OE_MERCADOLIVRE);
    EXPECT_EQ(movimento.CodOrigem(), 29);
    movimento.SetCodOrigem(19);
    EXPECT_EQ(movimento.Origem(), OE_PV_RESERVA);
}

TEST_F(MovimentoEstoqueTest, TheDocumentIsTheFirstLineThatIsSetElseTheOrigin) {
    TClasseMovimentoEstoque movimento;
    // No line is set, so the origin alone decides the kind of document, and both the document's id
    // and its number stay empty.
    movimento.SetOrigem(OE_ENTRADA);
    EXPECT_EQ(movimento.GetTipoDocumento(), docEntradaNF);
    EXPECT_EQ(movimento.IdDocumento, 0);
    EXPECT_EQ(movimento.GetNrDocumento(), "");

    // Several origins share one kind of document, so the origin cannot be recovered from it. A
    // manual origin gives no document.
    const struct {
        TOrigemEstoque origem;
        TTipoDocumento tipo;
    } origens[] = {{OE_PED, docPED},
                   {OE_CI, docPED},
                   {OE_OS, docOS},
                   {OE_CF, docCF},
                   {OE_NF, docNF},
                   {OE_DEVOLUCAO, docNF},
                   {OE_PRODUCAO, docProducaoSimples},
                   {OE_PROJETO, docProjeto},
                   {OE_ORDEM_PRODUCAO, docProducao},
                   {OE_PV_RESERVA, docPV},
                   {OE_ROM_RESERVA, docRomaneio},
                   {OE_MANUAL, docNenhum}};
    for (const auto& [origem, tipo] : origens) {
        movimento.SetOrigem(origem);
        EXPECT_EQ(movimento.GetTipoDocumento(), tipo) << origem;
    }

    // The links are set from the weakest to the strongest and none is cleared, so each check shows
    // that the new one wins over all those set before it. The entry invoice line comes first in
    // rank and the stock file last; the origin counts only when none is set.
    movimento.IdArquivoEstoque = 8;
    EXPECT_EQ(movimento.GetTipoDocumento(), docArqEstoque);
    movimento.IdConsumoMateriaPrimaI = 7;
    EXPECT_EQ(movimento.GetTipoDocumento(), docConsumoMP);
    movimento.IdOrdemProducaoSimplesI = 6;
    EXPECT_EQ(movimento.GetTipoDocumento(), docProducaoSimples);
    movimento.IdOP_ItemPedido = 5;
    EXPECT_EQ(movimento.GetTipoDocumento(), DocReservaMP_OP);
    movimento.IdOP_ItemProduzido = 4;
    EXPECT_EQ(movimento.GetTipoDocumento(), docProducao);
    movimento.IdRomaneioI = kLinhaRomaneio;
    EXPECT_EQ(movimento.GetTipoDocumento(), docRomaneio);
    EXPECT_EQ(movimento.GetNrDocumento(), "55");
    movimento.IdPreVendaI = kLinhaPV;
    EXPECT_EQ(movimento.GetTipoDocumento(), docPV);
    // The document's id is the id of the line, 40, and not that of the pre-sale it belongs to;
    // only the number is looked up through the header.
    EXPECT_EQ(movimento.IdDocumento, kLinhaPV);
    EXPECT_EQ(movimento.GetNrDocumento(), "120/A");
    movimento.IdEntradaNotaI = 1;
    EXPECT_EQ(movimento.GetTipoDocumento(), docEntradaNF);
    EXPECT_EQ(movimento.IdDocumento, 1);
    // No number is read for the other kinds of document.
    EXPECT_EQ(movimento.GetNrDocumento(), "");
}

TEST_F(MovimentoEstoqueTest, TheObservationNamesTheKindTheOriginAndTheDocument) {
    // The text is the kind's sentence, a separator and the origin's sentence ending in the
    // document's number. An origin with nothing to say for that kind leaves the separator at the
    // end, while the null kind drops both its sentence and the separator. One origin can be worded
    // differently by kind, as the requisition is for exits and entries.
    const struct {
        TTipoMovEstoque tipo;
        TOrigemEstoque origem;
        const char* texto;
    } casos[] = {
        {ME_SAIDA, OE_REQUISICAO, "Saída de mercadoria. / Saída por requisição de estoque 7"},
        {ME_ENTRADA, OE_REQUISICAO, "Entrada de mercadoria. / Entrada por requisição de estoque: 7"},
        {ME_ESTORNO, OE_REQUISICAO, "Estorno de mercadoria. / "},
        {ME_ENTRADA_PREVISAO, OE_ORDEM_PRODUCAO, "Entrada de mercadoria na previsão. / Ref. à OP: 7"},
        {ME_SAIDA_PREVISAO, OE_NF, "Saída de mercadoria da previsão. / "},
        {ME_ENTRADA_TERCEIROS, OE_NF, "Entrada de mercadoria de terceiros. / "},
        {ME_SAIDA_TERCEIROS, OE_NF, "Saída de mercadoria de terceiros. / "},
        {ME_ENTRADA_RESERVA, OE_PV_RESERVA, "Entrada de mercadoria para reserva. / Ref. à Pedido de Venda: 7"},
        {ME_SAIDA_RESERVA, OE_ROM_RESERVA,
         "Saída de mercadoria da reserva. / Ref. à Faturamento/Cancelamento de Romaneio de Entrega: 7"},
        {ME_ENTRADA_RESERVA, OE_ORDEM_PRODUCAO_CONSUMO_MP,
         "Entrada de mercadoria para reserva. / Ref. à Confirmação de Consumo da OP: 7"},
        {ME_SAIDA_RESERVA, OE_ORDEM_PRODUCAO_CONSUMO_MP,
         "Saída de mercadoria da reserva. / Ref. à Baixa de Consumo da OP: 7"},
        {ME_SAIDA, OE_PV_RESERVA, "Saída de mercadoria. / "},
        {ME_NULO, OE_ORDEM_PRODUCAO, "Ref. à OP: 7"},
    };
    for (const auto& [tipo, origem, texto] : casos) {
        TClasseMovimentoEstoque movimento;
        movimento.SetTipoMovimento(tipo);
        movimento.SetOrigem(origem);
        EXPECT_EQ(movimento.MontaObservacao("7"), texto);
    }
}

TEST_F(MovimentoEstoqueTest, AReversalWritesTheOppositeMovementAndPointsBackToIt) {
    const int entrada = grava(ME_ENTRADA_RESERVA, 3, kLinhaPV);
    TClasseMovimentoEstoque reserva(entrada);
    // A quantity of 0 asks for the whole movement. The entry of 3 with code 5 becomes an exit of
    // -3 with code 4, keeping the line, cost and price.
    const int estorno = reserva.Estornar(0, false);
    ASSERT_GT(estorno, entrada);
    QVariantMap gravado = linha(estorno);
    EXPECT_DOUBLE_EQ(gravado["QTDADE"].toDouble(), -3);
    EXPECT_EQ(gravado["TIPO_MOVIMENTO"].toInt(), 4);
    EXPECT_EQ(gravado["ORIGEM"].toInt(), OE_PV_RESERVA);
    EXPECT_EQ(gravado["ID_DAV_PRE_VENDAI"].toInt(), kLinhaPV);
    EXPECT_EQ(gravado["ID_MOVIMENTO_ORIGEM"].toInt(), entrada);
    EXPECT_DOUBLE_EQ(gravado["CUSTO"].toDouble(), 4.5);
    EXPECT_DOUBLE_EQ(gravado["PRECO"].toDouble(), 9.9);
    EXPECT_EQ(gravado["OBSERVACAO"].toString(),
              "Saída de mercadoria da reserva. / Ref. à Faturamento/Cancelamento de Pedido de Venda: 120/A");

    // A part of the quantity.
    TClasseMovimentoEstoque saida(grava(ME_ENTRADA, 5));
    // Reversing 2 of the 5 writes -2; the sign comes from the reversal, so the caller passes a
    // positive part.
    EXPECT_DOUBLE_EQ(linha(saida.Estornar(2, false))["QTDADE"].toDouble(), -2);
    // Deleting the line reverses the whole quantity and unties both movements from it.
    TClasseMovimentoEstoque excluida(grava(ME_ENTRADA_RESERVA, 4, kLinhaPV));
    // The flag for a deleted line overrides the quantity: 1 is passed, yet all 4 are reversed.
    gravado = linha(excluida.Estornar(1, true));
    EXPECT_DOUBLE_EQ(gravado["QTDADE"].toDouble(), -4);
    EXPECT_TRUE(gravado["ID_DAV_PRE_VENDAI"].isNull());
    // The text still names the pre-sale although the link is already NULL. The number therefore
    // has to be looked up before the movement is untied from its line.
    EXPECT_THAT(gravado["OBSERVACAO"].toString(), HasText("Pedido de Venda: 120/A"));
    EXPECT_TRUE(linha(excluida.Id)["ID_DAV_PRE_VENDAI"].isNull());

    // A movement that is not stored has nothing to reverse.
    TClasseMovimentoEstoque novo;
    EXPECT_EQ(novo.Estornar(1, false), 0);
}

TEST_F(MovimentoEstoqueTest, EachKindIsReversedByItsOpposite) {
    // By stored code: exits and entries, of third parties, of reservations and of forecasts undo each other.
    const int opostos[] = {1, 0, 3, 2, 5, 4, 7, 6};
    for (int codigo = 0; codigo < 8; ++codigo) {
        TClasseMovimentoEstoque movimento;
        movimento.IdProduto = 5;
        movimento.Quantidade = 1;
        movimento.SetCodTipoMovimento(codigo);
        ASSERT_TRUE(movimento.Salvar());
        const int estorno = movimento.Estornar(0, false);
        EXPECT_EQ(linha(estorno)["TIPO_MOVIMENTO"].toInt(), opostos[codigo]) << codigo;
    }
}

TEST_F(MovimentoEstoqueTest, AReversalThatCannotBeSavedChangesNothingElse) {
    // The table now refuses a quantity of -99. An entry of 99 can be saved, but its reversal
    // cannot, which makes the failure happen at exactly that step.
    db.execute("ALTER TABLE TMOVIMENTO_ESTOQUE ADD CONSTRAINT CK_SEM_99 CHECK (QTDADE <> -99)");
    const int origem = grava(ME_SAIDA_RESERVA, -1, kOutraLinhaPV);
    // This movement names another as its source, so a successful reversal of the reservation would
    // go on to the source. After the refusal, neither that step nor the untying may take place.
    TClasseMovimentoEstoque movimento(grava(ME_ENTRADA_RESERVA, 99, kLinhaPV, origem));
    const std::vector<int> antes = ids();
    EXPECT_EQ(movimento.Estornar(0, true), 0);
    EXPECT_EQ(ids(), antes);
    // Neither untied from its line, nor was its origin reversed.
    EXPECT_EQ(linha(movimento.Id)["ID_DAV_PRE_VENDAI"].toInt(), kLinhaPV);
    EXPECT_EQ(movimento.IdPreVendaI, kLinhaPV);
    // The same refusal seen through the two other ways in: by movement id the result is 0, and for
    // a list of lines it is false.
    EXPECT_EQ(TClasseMovimentoEstoque::EstornaReserva(movimento.Id, "", docNenhum, 0, false, 0), 0);
    DataSet linhas;
    linhas.addField("ID", FieldType::Integer);
    linhas.open();
    linhas.append();
    linhas.field("ID").setValue(kLinhaPV);
    linhas.post();
    EXPECT_FALSE(TClasseMovimentoEstoque::EstornaReservaLista(linhas, "", docPV));
    EXPECT_EQ(ids(), antes);
}

TEST_F(MovimentoEstoqueTest, AReservationTransferredAndReversedGoesBackToItsSource) {
    ASSERT_TRUE(TClasseMovimentoEstoque::GeraReserva("120/A", docPV, kLinhaPV, 5, 4.5, 9.9, 5, 0));
    // The line's reservation is updated in place while the line changes.
    ASSERT_TRUE(TClasseMovimentoEstoque::GeraReserva("120/A", docPV, kLinhaPV, 5, 4.6, 9.8, 6, 0));
    // Still one row after two calls: the latest movement of the line is a reservation, so the
    // second call changed its quantity from 5 to 6 and its cost to 4.6.
    ASSERT_EQ(ids().size(), 1u);
    const int reserva = ids()[0];
    QVariantMap gravado = linha(reserva);
    EXPECT_DOUBLE_EQ(gravado["QTDADE"].toDouble(), 6);
    EXPECT_DOUBLE_EQ(gravado["CUSTO"].toDouble(), 4.6);
    EXPECT_EQ(gravado["TIPO_MOVIMENTO"].toInt(), 5);
    EXPECT_EQ(gravado["ORIGEM"].toInt(), OE_PV_RESERVA);
    EXPECT_EQ(gravado["OBSERVACAO"].toString(), "Entrada de mercadoria para reserva. / Ref. à Pedido de Venda: 120/A");

    ASSERT_TRUE(TClasseMovimentoEstoque::TransfereReserva("120/A", "121/A", docPV, docPV, kLinhaPV, kOutraLinhaPV, 5,
                                                          4.6, 9.8, 6));
    ASSERT_EQ(ids().size(), 3u);
    const int saidaOrigem = ids()[1];
    const int reservaDestino = ids()[2];
    gravado = linha(saidaOrigem);
    EXPECT_EQ(gravado["TIPO_MOVIMENTO"].toInt(), 4);
    EXPECT_DOUBLE_EQ(gravado["QTDADE"].toDouble(), -6);
    EXPECT_EQ(gravado["ID_DAV_PRE_VENDAI"].toInt(), kLinhaPV);
    EXPECT_EQ(gravado["ID_MOVIMENTO_ORIGEM"].toInt(), reserva);
    gravado = linha(reservaDestino);
    EXPECT_EQ(gravado["TIPO_MOVIMENTO"].toInt(), 5);
    EXPECT_DOUBLE_EQ(gravado["QTDADE"].toDouble(), 6);
    EXPECT_EQ(gravado["ID_DAV_PRE_VENDAI"].toInt(), kOutraLinhaPV);
    EXPECT_EQ(gravado["ID_MOVIMENTO_ORIGEM"].toInt(), saidaOrigem);
    EXPECT_EQ(gravado["OBSERVACAO"].toString(), "Entrada de mercadoria para reserva. / Ref. à Pedido de Venda: 121/A");

    // Cancelling the destination's line releases its reservation and gives the goods back to the source's line.
    const int estorno = TClasseMovimentoEstoque::EstornaReserva(0, "121/A", docPV, kOutraLinhaPV, false, 0);
    ASSERT_EQ(ids().size(), 5u);
    // Two movements are written, but the id returned is that of the destination's exit, not of the
    // entry that gives the goods back to the source.
    EXPECT_EQ(estorno, ids()[3]);
    gravado = linha(estorno);
    EXPECT_EQ(gravado["TIPO_MOVIMENTO"].toInt(), 4);
    EXPECT_DOUBLE_EQ(gravado["QTDADE"].toDouble(), -6);
    EXPECT_EQ(gravado["ID_DAV_PRE_VENDAI"].toInt(), kOutraLinhaPV);
    EXPECT_EQ(gravado["ID_MOVIMENTO_ORIGEM"].toInt(), reservaDestino);
    gravado = linha(ids()[4]);
    EXPECT_EQ(gravado["TIPO_MOVIMENTO"].toInt(), 5);
    EXPECT_DOUBLE_EQ(gravado["QTDADE"].toDouble(), 6);
    EXPECT_EQ(gravado["ID_DAV_PRE_VENDAI"].toInt(), kLinhaPV);
    // One level deep: the chain stops at the source.
    EXPECT_TRUE(gravado["ID_MOVIMENTO_ORIGEM"].isNull());
    EXPECT_EQ(gravado["OBSERVACAO"].toString(), "Entrada de mercadoria para reserva. / Ref. à Pedido de Venda: 120/A");
    const double reservado =
        db.scalar("SELECT SUM(QTDADE) FROM TMOVIMENTO_ESTOQUE WHERE ID_DAV_PRE_VENDAI = ?", {kLinhaPV}).toDouble();
    EXPECT_DOUBLE_EQ(reservado, 6);
    EXPECT_DOUBLE_EQ(
        db.scalar("SELECT SUM(QTDADE) FROM TMOVIMENTO_ESTOQUE WHERE ID_DAV_PRE_VENDAI = ?", {kOutraLinhaPV}).toDouble(),
        0);

    // A line whose latest movement is a reservation's exit reserves anew, leaving the exit as it was.
    ASSERT_TRUE(TClasseMovimentoEstoque::GeraReserva("121/A", docPV, kOutraLinhaPV, 5, 4.6, 9.8, 2, 0));
    ASSERT_EQ(ids().size(), 6u);
    EXPECT_DOUBLE_EQ(linha(estorno)["QTDADE"].toDouble(), -6);
    EXPECT_DOUBLE_EQ(linha(ids()[5])["QTDADE"].toDouble(), 2);
    // Nothing reserved for a line: nothing to reverse.
    EXPECT_EQ(TClasseMovimentoEstoque::EstornaReserva(0, "", docRomaneio, kLinhaRomaneio, false, 0), 0);
}

TEST_F(MovimentoEstoqueTest, ATransferWhoseSourceCannotBeReleasedReservesNothing) {
    db.execute("ALTER TABLE TMOVIMENTO_ESTOQUE ADD CONSTRAINT CK_SEM_99 CHECK (QTDADE <> -99)");
    // The line holds 100 and the transfer asks for 99, so the exit would be the -99 the table
    // refuses. The destination must then get nothing, or the same goods would be reserved twice.
    grava(ME_ENTRADA_RESERVA, 100, kLinhaPV);
    EXPECT_FALSE(TClasseMovimentoEstoque::TransfereReserva("", "", docPV, docPV, kLinhaPV, kOutraLinhaPV, 5, 0, 0, 99));
    EXPECT_EQ(ids().size(), 1u);
    // A source without a reservation gives the destination one of its own.
    EXPECT_TRUE(
        TClasseMovimentoEstoque::TransfereReserva("", "55", docRomaneio, docRomaneio, 61, kLinhaRomaneio, 5, 0, 0, 2));
    const QVariantMap gravado = linha(ids().back());
    EXPECT_EQ(gravado["ID_ROMANEIOI"].toInt(), kLinhaRomaneio);
    EXPECT_EQ(gravado["ORIGEM"].toInt(), OE_ROM_RESERVA);
    EXPECT_TRUE(gravado["ID_MOVIMENTO_ORIGEM"].isNull());
}

TEST_F(MovimentoEstoqueTest, ReservationsOfADatasetsLines) {
    DataSet linhas;
    linhas.addField("ID", FieldType::Integer);
    linhas.addField("ID_PRODUTO", FieldType::Integer);
    linhas.addField("QTDADE", FieldType::Float);
    linhas.addField("VLR_UNIT", FieldType::Float);
    // The dataset is not open yet. Both calls treat that as nothing to do and report success.
    EXPECT_TRUE(TClasseMovimentoEstoque::GeraReservaLista(linhas, "120/A", docPV));
    EXPECT_TRUE(TClasseMovimentoEstoque::EstornaReservaLista(linhas, "120/A", docPV));
    linhas.open();
    for (const int idLinha : {kLinhaPV, kOutraLinhaPV}) {
        linhas.append();
        linhas.field("ID").setValue(idLinha);
        // Product ids are 140 and 141, kept apart from the line ids 40 and 41, so a mix-up of the
        // two fields would show.
        linhas.field("ID_PRODUTO").setValue(idLinha + 100);
        linhas.field("QTDADE").setValue(2.5);
        linhas.field("VLR_UNIT").setValue(7.0);
        linhas.post();
    }
    ASSERT_TRUE(TClasseMovimentoEstoque::GeraReservaLista(linhas, "120/A", docPV));
    ASSERT_EQ(ids().size(), 2u);
    QVariantMap gravado = linha(ids()[1]);
    EXPECT_EQ(gravado["ID_PRODUTO"].toInt(), kOutraLinhaPV + 100);
    EXPECT_DOUBLE_EQ(gravado["PRECO"].toDouble(), 7);
    // This dataset has no cost field, which gives a cost of 0; the price is taken from the unit
    // value.
    EXPECT_DOUBLE_EQ(gravado["CUSTO"].toDouble(), 0);
    EXPECT_EQ(gravado["ID_DAV_PRE_VENDAI"].toInt(), kOutraLinhaPV);

    ASSERT_TRUE(TClasseMovimentoEstoque::EstornaReservaLista(linhas, "120/A", docPV));
    ASSERT_EQ(ids().size(), 4u);
    // Reversing a list treats its lines as deleted: the two reservations and their two reversals
    // all lose the link. The quantities, 2.5 twice and -2.5 twice, then add up to 0.
    for (const int id : ids())
        EXPECT_TRUE(linha(id)["ID_DAV_PRE_VENDAI"].isNull()) << id;
    EXPECT_DOUBLE_EQ(db.scalar("SELECT SUM(QTDADE) FROM TMOVIMENTO_ESTOQUE").toDouble(), 0);

    // Lines of material consumption carry the product and quantity under other field names, and
    // the kind of document passed decides which names are read. Their cost is taken from the
    // dataset.
    DataSet consumo;
    consumo.addField("ID", FieldType::Integer);
    consumo.addField("ID_MATERIAPRIMA", FieldType::Integer);
    consumo.addField("QTD_MP_USADA", FieldType::Float);
    consumo.addField("CUSTO", FieldType::Float);
    consumo.open();
    consumo.append();
    consumo.field("ID").setValue(70);
    consumo.field("ID_MATERIAPRIMA").setValue(8);
    consumo.field("QTD_MP_USADA").setValue(1.25);
    consumo.field("CUSTO").setValue(3.0);
    consumo.post();
    ASSERT_TRUE(TClasseMovimentoEstoque::GeraReservaLista(consumo, "OP 3", docConsumoMP));
    gravado = linha(ids().back());
    EXPECT_EQ(gravado["ID_PRODUTO"].toInt(), 8);
    EXPECT_DOUBLE_EQ(gravado["QTDADE"].toDouble(), 1.25);
    EXPECT_DOUBLE_EQ(gravado["CUSTO"].toDouble(), 3);
    EXPECT_EQ(gravado["ID_ITEMCONSUMOMP"].toInt(), 70);
    EXPECT_EQ(gravado["ORIGEM"].toInt(), OE_ORDEM_PRODUCAO_CONSUMO_MP);
    EXPECT_EQ(gravado["OBSERVACAO"].toString(),
              "Entrada de mercadoria para reserva. / Ref. à Confirmação de Consumo da OP: OP 3");
}

TEST_F(MovimentoEstoqueTest, AForecastRewritesOnlyAReservationOrForecastOfItsLine) {
    // A plain exit is the latest movement of the line. It records goods that have left, so the
    // forecast must leave it alone and write a row of its own.
    const int saida = grava(ME_SAIDA, -2, kLinhaPV);
    ASSERT_TRUE(TClasseMovimentoEstoque::GeraPrevisao("120/A", docPV, kLinhaPV, 5, 1, 2, 3, ME_SAIDA, 0));
    ASSERT_EQ(ids().size(), 2u);
    QVariantMap gravado = linha(saida);
    EXPECT_EQ(gravado["TIPO_MOVIMENTO"].toInt(), 0);
    EXPECT_DOUBLE_EQ(gravado["QTDADE"].toDouble(), -2);
    gravado = linha(ids()[1]);
    // The kind passed was an exit, yet for a pre-sale line the row is stored as a reservation
    // entry, code 5.
    EXPECT_EQ(gravado["TIPO_MOVIMENTO"].toInt(), 5);
    EXPECT_DOUBLE_EQ(gravado["QTDADE"].toDouble(), 3);
    EXPECT_EQ(gravado["ID_DAV_PRE_VENDAI"].toInt(), kLinhaPV);
    EXPECT_EQ(gravado["ORIGEM"].toInt(), OE_PV_RESERVA);

    // Here the latest movement is a reservation, so it is rewritten from 1 to 8 in the same row
    // and the count stays at three.
    const int reserva = grava(ME_ENTRADA_RESERVA, 1, kOutraLinhaPV);
    ASSERT_TRUE(TClasseMovimentoEstoque::GeraPrevisao("121/A", docPV, kOutraLinhaPV, 5, 1, 2, 8, ME_ENTRADA, 0));
    ASSERT_EQ(ids().size(), 3u);
    gravado = linha(reserva);
    EXPECT_DOUBLE_EQ(gravado["QTDADE"].toDouble(), 8);
    EXPECT_EQ(gravado["ID_DAV_PRE_VENDAI"].toInt(), kOutraLinhaPV);
    EXPECT_EQ(gravado["OBSERVACAO"].toString(), "Entrada de mercadoria para reserva. / Ref. à Pedido de Venda: 121/A");

    // A production line's forecast is always a new forecast entry.
    for (const TTipoDocumento tipo : {docProducao, DocPrevisao_ProdOP}) {
        ASSERT_TRUE(TClasseMovimentoEstoque::GeraPrevisao("OP 9", tipo, 90, 5, 1, 2, 4, ME_SAIDA, reserva));
        gravado = linha(ids().back());
        // Code 6 is a forecast entry, although an exit was passed. For both kinds of production
        // document the line's id goes into the order item column and the given source movement is
        // kept.
        EXPECT_EQ(gravado["TIPO_MOVIMENTO"].toInt(), 6);
        EXPECT_EQ(gravado["ORIGEM"].toInt(), OE_ORDEM_PRODUCAO);
        EXPECT_EQ(gravado["ID_OP_ITEM_PEDIDO"].toInt(), 90);
        EXPECT_EQ(gravado["ID_MOVIMENTO_ORIGEM"].toInt(), reserva);
        EXPECT_EQ(gravado["OBSERVACAO"].toString(), "Entrada de mercadoria na previsão. / Ref. à OP: OP 9");
    }
    EXPECT_EQ(ids().size(), 5u);
}

TEST_F(MovimentoEstoqueTest, TheLatestMovementOfALineIsFoundByTheKindOfDocument) {
    const struct {
        TTipoDocumento tipo;
        int TClasseMovimentoEstoque::*linha;
    } documentos[] = {
        {docPV, &TClasseMovimentoEstoque::IdPreVendaI},
        {docEntradaNF, &TClasseMovimentoEstoque::IdEntradaNotaI},
        {docRomaneio, &TClasseMovimentoEstoque::IdRomaneioI},
        {docProducao, &TClasseMovimentoEstoque::IdOP_ItemProduzido},
        {docProducaoSimples, &TClasseMovimentoEstoque::IdOrdemProducaoSimplesI},
        {docConsumoMP, &TClasseMovimentoEstoque::IdConsumoMateriaPrimaI},
        {docArqEstoque, &TClasseMovimentoEstoque::IdArquivoEstoque},
    };
    TDAOMovimentoEstoque dao;
    for (const auto& [tipo, membro] : documentos) {
        int ultimo = 0;
        for (const TTipoMovEstoque movimentoTipo : {ME_ENTRADA, ME_SAIDA}) {
            TClasseMovimentoEstoque movimento;
            // Each kind of document uses the same line id, 33, so only the column searched tells
            // the movements apart. A search in the wrong column would return an id from another
            // round.
            movimento.*membro = 33;
            movimento.SetTipoMovimento(movimentoTipo);
            ASSERT_TRUE(movimento.Salvar());
            ultimo = movimento.Id;
        }
        EXPECT_EQ(dao.BuscarUltimo(tipo, 33, ME_NULO), ultimo) << tipo;
        // The entry was saved just before the exit, so its id is one less. This holds only while
        // nothing else is saved between the two.
        EXPECT_EQ(dao.BuscarUltimo(tipo, 33, ME_ENTRADA), ultimo - 1) << tipo;
        EXPECT_EQ(dao.BuscarUltimo(tipo, 33, ME_SAIDA_RESERVA), 0) << tipo;
        EXPECT_EQ(dao.BuscarUltimo(tipo, 34, ME_NULO), 0) << tipo;
    }
    // These kinds have no column to search by, and the answer is 0 even though movements with line
    // id 33 exist.
    EXPECT_EQ(dao.BuscarUltimo(docNF, 33, ME_NULO), 0);
    EXPECT_EQ(dao.BuscarUltimo(DocReservaMP_OP, 33, ME_NULO), 0);

    TClasseMovimentoEstoque movimento;
    // With an id of 0 the search goes by document line and kind of movement: it loads the entry,
    // although the exit on the same line is newer.
    movimento.Buscar(0, docRomaneio, 33, ME_ENTRADA);
    EXPECT_EQ(movimento.TipoMovimento(), ME_ENTRADA);
    EXPECT_EQ(movimento.IdRomaneioI, 33);
}

TEST_F(MovimentoEstoqueTest, AMarketplaceMovementIsAnEntryOrAnExitOfItsSignedQuantity) {
    // The sign of the quantity picks the kind: 2 becomes an entry and -3 an exit, stored with its
    // sign. The text passed is saved as the whole observation, with no sentence added for the kind
    // or origin.
    const int entrada =
        TClasseMovimentoEstoque::MovimentarManual(10, 2, "UN", "Venda cancelada", 3.5, DateTime(2026, 4, 1, 8, 0));
    const int saida = TClasseMovimentoEstoque::MovimentarManual(10, -3, "UN", "Venda", 3.5, DateTime(2026, 4, 1, 9, 0));
    ASSERT_GT(entrada, 0);
    ASSERT_GT(saida, entrada);
    QVariantMap gravado = linha(entrada);
    EXPECT_EQ(gravado["TIPO_MOVIMENTO"].toInt(), 1);
    EXPECT_EQ(gravado["ORIGEM"].toInt(), 29);
    EXPECT_DOUBLE_EQ(gravado["QTDADE"].toDouble(), 2);
    EXPECT_DOUBLE_EQ(gravado["CUSTO"].toDouble(), 3.5);
    EXPECT_EQ(gravado["OBSERVACAO"].toString(), "Venda cancelada");
    EXPECT_EQ(gravado["DATA"].value<DateTime>(), DateTime(2026, 4, 1, 8, 0));
    gravado = linha(saida);
    EXPECT_EQ(gravado["TIPO_MOVIMENTO"].toInt(), 0);
    EXPECT_DOUBLE_EQ(gravado["QTDADE"].toDouble(), -3);
}

// Adds two products, one on a synchronised line and one not, with their entries per company and
// their balances. It inherits the logged-in company 3.
class MovimentoPlataformaTest : public MovimentoEstoqueTest {
protected:
    MovimentoPlataformaTest() {
        // Line 1 synchronises with the platform, line 2 does not.
        db.execute("INSERT INTO TLINHA_PRODUTO (ID, DESCRICAO, SINCRONIZA_ECOMMERCE) VALUES (1, 'Loja', 1)");
        db.execute("INSERT INTO TLINHA_PRODUTO (ID, DESCRICAO) VALUES (2, 'Interna')");
        db.execute("INSERT INTO TPRODUTOS VALUES (1, '789001', 'Caneca', 1)");
        db.execute("INSERT INTO TPRODUTOS VALUES (2, '789002', 'Copo', 2)");
        // Entries 10 and 12 are the same product in companies 3 and 4; entry 11 is the other
        // product. Movements and balances refer to these entry ids, not to the product ids 1 and
        // 2.
        db.execute("INSERT INTO TPRODUTOS_EMPRESA VALUES (10, 1, ?)", {kEmpresa});
        db.execute("INSERT INTO TPRODUTOS_EMPRESA VALUES (11, 2, ?)", {kEmpresa});
        db.execute("INSERT INTO TPRODUTOS_EMPRESA VALUES (12, 1, 4)");
        db.execute("INSERT INTO TESTOQUE VALUES (1, 10, 5)");
        db.execute("INSERT INTO TESTOQUE VALUES (2, 11, 6)");
        db.execute("INSERT INTO TESTOQUE VALUES (3, 12, 7)");
        db.execute("INSERT INTO TESTOQUE VALUES (4, 10, 0)");
    }

    // Saves a movement with no quantity, since the sending queries are checked by company entry,
    // sent mark and platform id alone.
    int movimento(int produtoEmpresa, int empresa, int sinc, int idMaga) {
        TClasseMovimentoEstoque novo;
        novo.IdProduto = produtoEmpresa;
        novo.ID_EMPRESA = empresa;
        novo.SINC_MAGAZORD = sinc;
        novo.ID_MAGA_ZORD = idMaga;
        EXPECT_TRUE(novo.Salvar());
        return novo.Id;
    }

    std::vector<int> coluna(std::unique_ptr<Query> query, const QString& nome) {
        std::vector<int> valores;
        // A null query gives -1 rather than an empty list, so it cannot pass for a query that
        // found no rows. The queries arrive closed and are opened here.
        if (!query)
            return {-1};
        query->open();
        for (query->first(); !query->eof(); query->next())
            valores.push_back(query->field(nome).asInt());
        return valores;
    }
};

TEST_F(MovimentoPlataformaTest, OnlyUnsentMovementsOfSynchronisedProductsAreSentAndThenMarked) {
    // Five movements, each with a different reason to be sent or not: unsent, already sent,
    // received from the platform under id 77, on a line that does not synchronise, and belonging
    // to another company.
    const int naoEnviado = movimento(10, kEmpresa, 0, 0);
    movimento(10, kEmpresa, 1, 0);
    const int daPlataforma = movimento(10, kEmpresa, 0, 77);
    movimento(11, kEmpresa, 0, 0);
    const int outraEmpresa = movimento(12, 4, 0, 0);

    // An argument of 0 means every product, and the logged-in company does not narrow the result:
    // the movement of company 4 is listed too.
    EXPECT_EQ(coluna(TClasseMovimentoEstoque::GetMovimento_envioMagazord(0), "ID"),
              (std::vector<int>{naoEnviado, outraEmpresa}));
    EXPECT_EQ(coluna(TClasseMovimentoEstoque::GetMovimento_envioMagazord(12), "ID"), std::vector<int>{outraEmpresa});
    EXPECT_EQ(coluna(TClasseMovimentoEstoque::GetMovimento_envioMagazord(11), "ID"), std::vector<int>{});
    std::unique_ptr<Query> envio = TClasseMovimentoEstoque::GetMovimento_envioMagazord(10);
    ASSERT_TRUE(envio);
    EXPECT_FALSE(envio->isActive());
    envio->open();
    EXPECT_EQ(envio->field("CODIGO_BARRAS").asString(), "789001");

    EXPECT_TRUE(TClasseMovimentoEstoque::MarcaItensMovimentadosMagazord(10));
    EXPECT_EQ(coluna(TClasseMovimentoEstoque::GetMovimento_envioMagazord(0), "ID"), std::vector<int>{outraEmpresa});
    // Marking covers every unsent movement of the product, including the one that came from the
    // platform and was not in the list to send.
    EXPECT_EQ(linha(daPlataforma)["SINC_MAGAZORD"].toInt(), 1);

    const auto importado = TClasseMovimentoEstoque::CreateidMaga(77);
    EXPECT_EQ(importado->Id, daPlataforma);
    EXPECT_EQ(importado->ID_MAGA_ZORD, 77);
    EXPECT_TRUE(TClasseMovimentoEstoque::CreateidMaga(78)->IsEmpty);
}

TEST_F(MovimentoPlataformaTest, BalancesAndProductsToReceive) {
    // Unlike the movements, balances are limited to the logged-in company, so entry 12 with its
    // balance of 7 is left out. Entry 11 is out because of its line, and the zero balance row of
    // entry 10 adds no second result.
    EXPECT_EQ(coluna(TClasseMovimentoEstoque::GetSaldoEstoque_EnvioMagazord(0), "ID_PRODUTO_EMPRESA"),
              std::vector<int>{10});
    EXPECT_EQ(coluna(TClasseMovimentoEstoque::GetSaldoEstoque_EnvioMagazord(11), "ID_PRODUTO_EMPRESA"),
              std::vector<int>{});
    std::unique_ptr<Query> saldo = TClasseMovimentoEstoque::GetSaldoEstoque_EnvioMagazord(10);
    ASSERT_TRUE(saldo);
    saldo->open();
    EXPECT_DOUBLE_EQ(saldo->field("SALDO").asFloat(), 5);
    EXPECT_EQ(saldo->field("ID_PRODUTO").asInt(), 1);

    // Passing true includes products whose line does not synchronise, and false leaves entry 11
    // out. Both lists cover company 4 as well.
    EXPECT_EQ(coluna(TClasseMovimentoEstoque::ListaItensRecebimentoMagazord(true), "ID_PRODUTO_EMPRESA"),
              (std::vector<int>{10, 11, 12}));
    EXPECT_EQ(coluna(TClasseMovimentoEstoque::ListaItensRecebimentoMagazord(false), "ID_PRODUTO_EMPRESA"),
              (std::vector<int>{10, 12}));
}

}  // namespace
}  // namespace novaprox
