#include "DbFixture.h"
#include "core/UserInterface.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/os/Files.h"
#include "platform/text/Windows1252.h"

namespace novaprox {
namespace {

class LookupsTest : public DbFixture {
protected:
    // The name '12,5' looks like a number and holds a comma, for the conversion and the export.
    // The length 3 is given because the bytes begin with a zero, which would end a plain string.
    LookupsTest() {
        db.execute(
            "CREATE TABLE PRODUTO (ID INTEGER NOT NULL, NOME VARCHAR(40), PRECO NUMERIC(18,2), "
            "FOTO BLOB SUB_TYPE 0)");
        db.execute("INSERT INTO PRODUTO VALUES (1, 'Café', 12, NULL)");
        db.execute("INSERT INTO PRODUTO VALUES (2, '12,5', 3.5, ?)", {QByteArray("\x00\x01\xFF", 3)});
    }
};

TEST_F(LookupsTest, SingleValues) {
    EXPECT_EQ(util.ValorCampo("PRODUTO", "NOME", "ID = 1"), "Café");
    EXPECT_TRUE(util.ValorCampo("PRODUTO", "NOME", "").isNull()) << "a condition is required";
    EXPECT_TRUE(util.ValorCampo("PRODUTO", "NOME", "ID = 9").isNull());
    EXPECT_EQ(util.ValorCampoInt("PRODUTO", "PRECO", "ID = 1"), 12);
    // Text that is not a whole number gives 0 and does not raise: '12,5' is not cut to 12. A null
    // gives 0 too.
    EXPECT_EQ(util.ValorCampoInt("PRODUTO", "NOME", "ID = 2"), 0);
    EXPECT_EQ(util.ValorCampoInt("PRODUTO", "NOME", "ID = 1"), 0);
    EXPECT_EQ(util.ValorCampoInt("PRODUTO", "FOTO", "ID = 1"), 0);
    EXPECT_EQ(util.ValorCampoStr("PRODUTO", "FOTO", "ID = 1"), "");
    EXPECT_EQ(util.ValorCampoStr("PRODUTO", "ID", "NOME = 'Café'"), "1");
    EXPECT_THAT(errorOf([&] { util.ValorCampo("PRODUTO", "NADA", "1=1"); }), HasText("NADA"));
}

TEST_F(LookupsTest, CatalogueAndCounts) {
    EXPECT_TRUE(util.ExisteTabela("PRODUTO"));
    // ExisteTabela compares the case exactly, while ExisteTupla, which looks for a column, accepts
    // lower case for both names.
    EXPECT_FALSE(util.ExisteTabela("produto"));
    EXPECT_TRUE(util.ExisteTupla("produto", "nome"));
    EXPECT_FALSE(util.ExisteTupla("PRODUTO", "COR"));
    EXPECT_TRUE(util.ExisteRegistro("PRODUTO", "NOME", "Café"));
    EXPECT_FALSE(util.ExisteRegistro("PRODUTO", "ID", "3"));
    EXPECT_EQ(util.GetCount("PRODUTO"), 2);
    db.execute("DELETE FROM PRODUTO");
    EXPECT_EQ(util.GetCount("PRODUTO"), 0);
}

TEST_F(LookupsTest, FieldStream) {
    EXPECT_EQ(util.GetFieldStream("SELECT FOTO FROM PRODUTO WHERE ID = :ID", "ID", "FOTO", 2),
              QByteArray("\x00\x01\xFF", 3));
    // No row gives nullopt, which a caller can tell from a field that is merely empty.
    EXPECT_EQ(util.GetFieldStream("SELECT FOTO FROM PRODUTO WHERE ID = :ID", "ID", "FOTO", 9), std::nullopt);
}

TEST_F(LookupsTest, ExportaCSVQuotesOnlyWhatWouldBreakALine) {
    db.execute("INSERT INTO PRODUTO (ID, NOME) VALUES (3, 'a;b')");
    db.execute("INSERT INTO PRODUTO (ID, NOME) VALUES (4, 'diz \"oi\"')");
    db.execute("INSERT INTO PRODUTO (ID, NOME) VALUES (5, 'linha\nnova')");
    const std::unique_ptr<Query> query = util.GetQuery("SELECT ID, NOME FROM PRODUTO ORDER BY ID", true);
    ASSERT_NE(query, nullptr);
    const QString file = folder.path("produtos.csv");
    TDbUtil::ExportaCSV(*query, file);
    // Every value, the last included, is followed by a semicolon, so a comma needs no quotes: 12,5
    // stays bare while a;b is quoted. Inner quotes are doubled, and the file is written in
    // Windows-1252.
    EXPECT_EQ(readFile(file), toWindows1252(u"ID;NOME;\r\n1;Café;\r\n2;12,5;\r\n3;\"a;b\";\r\n4;\"diz \"\"oi\"\"\";\r\n"
                                            u"5;\"linha\nnova\";\r\n"));
    // The export walks the caller's query and leaves it at the end; whoever wants to read it again
    // must go back to the first row.
    EXPECT_TRUE(query->eof());

    const std::unique_ptr<Query> empty = util.GetQuery("SELECT ID, NOME FROM PRODUTO WHERE ID < 0", true);
    TDbUtil::ExportaCSV(*empty, file);
    // The earlier content is replaced, and a query without rows still gives its header line.
    EXPECT_EQ(readFile(file), "ID;NOME;\r\n");
}

/// Answers every reconcile question with one action, and counts them.
class ReconcileAnswer : public UserInterface {
public:
    // Cancel differs from both the starting action and Skip in the test below, so it can only have
    // come from here.
    ReconcileAction reconcile(DataSet&, UpdateKind, ReconcileError&) override {
        ++asked;
        return ReconcileAction::Cancel;
    }
    int asked = 0;
};

TEST_F(LookupsTest, DataSetHandlers) {
    ReconcileAnswer answer;
    // The interface is installed for the whole process and points to a local object, so it must be
    // taken out again before this test returns.
    UserInterface::install(&answer);
    DataSet dataSet;
    ReconcileError foreignKey{.message = "violation of FOREIGN KEY constraint \"FK_X\"", .context = "PRODUTO"};
    ReconcileAction action = ReconcileAction::Abort;
    // A delete stopped by a foreign key is skipped without a question; the same error on a change
    // goes to the user.
    TDbUtil::GetReconcileError(dataSet, foreignKey, UpdateKind::Delete, action);
    EXPECT_EQ(action, ReconcileAction::Skip);
    EXPECT_EQ(answer.asked, 0);
    TDbUtil::GetReconcileError(dataSet, foreignKey, UpdateKind::Modify, action);
    EXPECT_EQ(action, ReconcileAction::Cancel);
    EXPECT_EQ(answer.asked, 1);
    UserInterface::install(nullptr);

    const std::unique_ptr<Query> query = util.GetQuery("SELECT ID, NOME FROM PRODUTO");
    query->setSql("SELECT ID, NOME FROM PRODUTO");
    // Set before open(), as the handler marks the key field only when the opening has made the
    // fields.
    query->afterOpen = &TDbUtil::GenericAfterOpen;
    query->open();
    EXPECT_TRUE(query->field("ID").key);
    EXPECT_FALSE(query->field("NOME").key);

    DataSet persistent;
    persistent.addField("ID", FieldType::Integer);
    // Fields that were added beforehand exist already, so here the key can be marked without
    // opening.
    TDbUtil::GenericBeforeOpen(persistent);
    EXPECT_TRUE(persistent.field("ID").key);
}

}  // namespace
}  // namespace novaprox
