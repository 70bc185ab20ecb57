/*
 * Checks how composition rows are saved, deleted and copied from a pre-sale line to an ID_PEDI or
 * ID_EMISSAO_NFI line. A row belongs to a line through the column that holds that line's id, so
 * the helpers take the column name and one test body serves several kinds of line. Copying
 * replaces what the target line had. It ends a transaction of its own, but leaves one that the
 * caller opened for the caller to end.
 */
#include "RoundTrip.h"
#include "business/cadastros/UClasseITEM_COMPOSICAO.h"
#include "support/DataObjectFixture.h"

namespace novaprox {
namespace {

class ItemComposicaoTest : public DataObjectFixture {
protected:
    ItemComposicaoTest() : DataObjectFixture({"itens_composicao"}) {
        // The apostrophe would end a string literal early if the login were pasted into SQL text,
        // so the checks on OPERADOR also cover quoting.
        Sistema->_LoginUsuarioLogado = "d'Ávila";
        // Generated ids start at 101, clear of the source rows 1 to 3 that the tests insert by
        // hand.
        db.execute("SET GENERATOR GEN_ITEM_COMPOSICAO TO 100");
        db.execute("INSERT INTO TPEDI (ID, ID_PED) VALUES (20, 200)");
        db.execute("INSERT INTO TEMISSAO_NFI (ID, ID_EMISSAO_NF) VALUES (30, 300)");
    }

    // The column name is joined into the statement because a placeholder can stand for a value but
    // not for an identifier. An empty uuid is stored as NULL.
    void componente(int id, const QString& coluna, int idItem, const QString& uuid = {}) {
        db.execute("INSERT INTO TITEM_COMPOSICAO (ID, ID_EMPRESA, " + coluna +
                       ", ID_PRODUTO, DESC_PRODUTO, LARGURA, TIPO, SUB_TIPO, ID_COR, OPERADOR, UUID) "
                       "VALUES (?, 1, ?, 7, 'Vidro', 1.5, 1, 'corte', 3, 'outro', ?)",
                   {id, idItem, uuid.isEmpty() ? QVariant() : QVariant(uuid)});
    }

    QList<int> ids(const QString& coluna, int idItem) {
        QList<int> encontrados;
        for (const Row& linha :
             db.execute("SELECT ID FROM TITEM_COMPOSICAO WHERE " + coluna + " = ? ORDER BY ID", {idItem}).rows)
            encontrados << linha[0].toInt();
        return encontrados;
    }
};

TEST_F(ItemComposicaoTest, EveryColumnIsSavedAndReloadedWithoutTouchingTheNextRow) {
    EXPECT_EQ(TClasseITEM_COMPOSICAO().GetDAO().DicionarioDados().Dados().size(), 54u);
    expectRoundTrip<TClasseITEM_COMPOSICAO>(db);
}

TEST_F(ItemComposicaoTest, SavingStampsTheTimeTheUserAndAUuid) {
    TClasseITEM_COMPOSICAO item;
    item.ID_ORCAMENTO_VENDAI = 40;
    item.OPERADOR = "antigo";
    ASSERT_TRUE(item.Salvar());
    EXPECT_EQ(item.ID, 101);
    EXPECT_EQ(item.OPERADOR, "d'Ávila");
    EXPECT_FALSE(item.DT_HR_ATUALIZACAO.isEmpty());
    EXPECT_THAT(item.UUID.toStdString(), testing::MatchesRegex("\\{[0-9A-F-]{36}\\}"));
    const QString uuid = item.UUID;
    // A second save keeps the UUID that the first one generated.
    ASSERT_TRUE(item.Salvar());
    EXPECT_EQ(item.UUID, uuid);

    const auto lido = TClasseITEM_COMPOSICAO::CreatebyIdItemOrcamento(40);
    EXPECT_EQ(lido->ID, 101);
    EXPECT_EQ(lido->OPERADOR, "d'Ávila");
    EXPECT_EQ(lido->UUID, uuid);
    EXPECT_TRUE(TClasseITEM_COMPOSICAO::CreatebyIdItemOrcamento(41)->IsEmpty);
}

TEST_F(ItemComposicaoTest, EachDeletionRemovesTheCompositionOfItsLineOnly) {
    const std::vector<std::pair<void (*)(int), QString>> casos{
        {&TClasseITEM_COMPOSICAO::DeleteFromItemOrcamento, "ID_ORCAMENTO_VENDAI"},
        {&TClasseITEM_COMPOSICAO::DeleteFromItemPreVenda, "ID_DAV_PRE_VENDAI"},
        {&TClasseITEM_COMPOSICAO::DeleteFromItemPED, "ID_PEDI"},
        {&TClasseITEM_COMPOSICAO::DeleteFromItemEmissaoNF, "ID_EMISSAO_NFI"}};
    int id = 0;
    for (const auto& [excluir, coluna] : casos) {
        componente(++id, coluna, 5);
        componente(++id, coluna, 5);
        componente(++id, coluna, 6);
    }
    // All the rows exist before the first deletion, so a method that filtered on another column
    // would leave its own rows behind and fail here. Id 0 deletes nothing.
    for (const auto& [excluir, coluna] : casos) {
        excluir(0);
        EXPECT_EQ(ids(coluna, 5).size(), 2) << coluna.toStdString();
        excluir(5);
        EXPECT_TRUE(ids(coluna, 5).isEmpty()) << coluna.toStdString();
        EXPECT_EQ(ids(coluna, 6).size(), 1) << coluna.toStdString();
    }
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TITEM_COMPOSICAO"), 4);
}

// One kind of copy target: the method to call, the columns for line and document, and the pair of
// ids that the fixture's constructor linked.
struct Destino {
    void (*clonar)(int, int);
    const char* colunaItem;
    const char* colunaDocumento;
    int idItem;
    int idDocumento;
};

const Destino kDestinos[] = {
    {&TClasseITEM_COMPOSICAO::ClonarItemDAVParaItemPED, "ID_PEDI", "ID_PED", 20, 200},
    {&TClasseITEM_COMPOSICAO::ClonarItemDAVParaItemEmissaoNF, "ID_EMISSAO_NFI", "ID_EMISSAO_NF", 30, 300}};

TEST_F(ItemComposicaoTest, APreSaleCompositionIsCopiedToTheTargetLineOnce) {
    componente(1, "ID_DAV_PRE_VENDAI", 10, "{UUID-1}");
    componente(2, "ID_DAV_PRE_VENDAI", 10, "{UUID-2}");
    componente(3, "ID_DAV_PRE_VENDAI", 11);
    for (const Destino& destino : kDestinos) {
        SCOPED_TRACE(destino.colunaItem);
        componente(destino.idItem * 10, destino.colunaItem, destino.idItem);
        destino.clonar(10, destino.idItem);
        // The repeat does not add to the first copy. The target line is cleared on each call, so
        // two rows remain instead of four, and the row put there beforehand is gone as well.
        destino.clonar(10, destino.idItem);
        const ResultSet copias = db.execute(
            QString("SELECT ID, ID_EMPRESA, %1, ID_PRODUTO, DESC_PRODUTO, LARGURA, TIPO, SUB_TIPO, ID_COR, OPERADOR, "
                    "UUID, ID_DAV_PRE_VENDAI, DT_HR_ATUALIZACAO FROM TITEM_COMPOSICAO WHERE %2 = ? ORDER BY UUID")
                .arg(destino.colunaDocumento, destino.colunaItem),
            {destino.idItem});
        ASSERT_EQ(copias.rows.size(), 2u);
        for (std::size_t index = 0; index < 2; ++index) {
            const Row& copia = copias.rows[index];
            EXPECT_GT(copia[0].toInt(), 100);
            EXPECT_EQ(copia[1], 1);
            EXPECT_EQ(copia[2], destino.idDocumento);
            EXPECT_EQ(copia[3], 7);
            EXPECT_EQ(copia[4], "Vidro");
            EXPECT_DOUBLE_EQ(copia[5].toDouble(), 1.5);
            EXPECT_EQ(copia[6], 1);
            EXPECT_EQ(copia[7], "corte");
            // The source row has ID_COR 3, yet the copy holds NULL. OPERADOR is not carried over
            // either: 'outro' gives way to the current login.
            EXPECT_TRUE(isNull(copia[8]));
            EXPECT_EQ(copia[9], "d'Ávila");
            EXPECT_EQ(copia[10], QString("{UUID-%1}").arg(index + 1));
            EXPECT_TRUE(isNull(copia[11]));
            EXPECT_FALSE(isNull(copia[12]));
        }
        destino.clonar(12, destino.idItem);
        EXPECT_TRUE(ids(destino.colunaItem, destino.idItem).isEmpty());
        destino.clonar(0, destino.idItem);
        destino.clonar(10, 0);
        EXPECT_TRUE(ids(destino.colunaItem, destino.idItem).isEmpty());
    }
    EXPECT_EQ(ids("ID_DAV_PRE_VENDAI", 10), (QList<int>{1, 2}));
}

TEST_F(ItemComposicaoTest, AFailedCopyLeavesTheTargetAsItWas) {
    componente(1, "ID_DAV_PRE_VENDAI", 10);
    for (const Destino& destino : kDestinos) {
        componente(destino.idItem * 10, destino.colunaItem, destino.idItem);
        // Longer than the column: the copy fails after the deletion has run.
        Sistema->_LoginUsuarioLogado = QString(60, 'x');
        EXPECT_THAT(errorOf([&] { destino.clonar(10, destino.idItem); }), HasText("truncation"));
        // Row 200 or 300 is back, so the deletion was undone together with the failed insert.
        EXPECT_EQ(ids(destino.colunaItem, destino.idItem), QList<int>{destino.idItem * 10}) << destino.colunaItem;
        EXPECT_FALSE(connection.inTransaction());
    }
}

TEST_F(ItemComposicaoTest, InsideTheCallersTransactionTheCopyIsTheCallersToEnd) {
    componente(1, "ID_DAV_PRE_VENDAI", 10);
    connection.startTransaction();
    TClasseITEM_COMPOSICAO::ClonarItemDAVParaItemPED(10, 20);
    EXPECT_TRUE(connection.inTransaction());
    // The rollback takes the copied row away again, which it could not do had the copy committed.
    connection.rollback();
    EXPECT_TRUE(ids("ID_PEDI", 20).isEmpty());
}

TEST_F(ItemComposicaoTest, WithoutAConnectionNothingRuns) {
    componente(1, "ID_PEDI", 20);
    Sistema->DBUtil.reset();
    TClasseITEM_COMPOSICAO::DeleteFromItemPED(20);
    TClasseITEM_COMPOSICAO::ClonarItemDAVParaItemPED(10, 20);
    // The fixture's own db still answers after DBUtil is gone, and it shows that row 1 survived
    // both calls.
    EXPECT_EQ(ids("ID_PEDI", 20), QList<int>{1});
}

}  // namespace
}  // namespace novaprox
