/*
 * Drives queries through opening, editing, posting and deleting against real databases, then reads
 * the result back with plain SQL. The Firebird tests share a fixture that creates its tables and
 * rows in its constructor, so each starts from the same three clients; the MariaDB test builds its
 * own tables. The cases turn on how a write finds its row again: by the values the query last
 * read, which exposes changes made by others and rows that cannot be told apart.
 */
#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/Query.h"
#include "platform/db/Connection.h"
#include "platform/text/Variant.h"
#include "support/TestDatabase.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

class QueryTest : public testing::Test {
protected:
    // Client 1 has a city that joins, client 2 has a null city and balance, and client 3 has a
    // negative balance. STATUS is left out of the inserts, so the rows take its default of 1.
    QueryTest() {
        db.connection().executeScript(
            "CREATE TABLE CLIENTES (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40), CIDADE VARCHAR(40),"
            " SALDO NUMERIC(18,4), NASCIMENTO DATE, STATUS SMALLINT DEFAULT 1, OBS BLOB SUB_TYPE TEXT,"
            " ATUALIZADO TIMESTAMP, HORA TIME);"
            "CREATE TABLE CIDADES (NOME VARCHAR(40) NOT NULL PRIMARY KEY, UF CHAR(2));"
            "INSERT INTO CIDADES VALUES ('Curitiba', 'PR');"
            "INSERT INTO CLIENTES (ID, NOME, CIDADE, SALDO, NASCIMENTO) VALUES (1, 'Ana', 'Curitiba', 10.5, "
            "'1990-05-01');"
            "INSERT INTO CLIENTES (ID, NOME, CIDADE, SALDO, ATUALIZADO, HORA)"
            " VALUES (2, 'Beto', NULL, NULL, '2026-01-01 10:00:00.1234', '23:59:59.9999');"
            "INSERT INTO CLIENTES (ID, NOME, CIDADE, SALDO) VALUES (3, 'Caio', 'Curitiba', -1);");
    }

    /// What the database holds, read on a connection of its own.
    QVariant stored(const QString& sql) {
        // A second connection sees committed work alone, so a value found here proves that the
        // post was committed and not merely visible to the query's own connection.
        Connection other(db.parameters());
        return other.execute(sql).scalar();
    }

    TestDatabase db;
};

TEST_F(QueryTest, OpensEveryRowWithTypedFieldsAndBindsNamedParameters) {
    Query query(&db.connection(),
                "SELECT C.ID, C.NOME, C.SALDO, C.NASCIMENTO, D.UF, D.NOME FROM CLIENTES C"
                " LEFT JOIN CIDADES D ON D.NOME = C.CIDADE WHERE C.ID >= :MENOR OR C.ID = :menor ORDER BY C.ID");
    // :MENOR and :menor are one parameter, listed once under the spelling that came first.
    EXPECT_EQ(query.paramNames(), (QStringList{"MENOR"}));
    query.setParam("menor", 2);
    query.open();
    // With MENOR at 2, clients 2 and 3 qualify. Client 2 has no city and stays in the result
    // because of the LEFT JOIN.
    EXPECT_EQ(query.rowCount(), 2);
    EXPECT_EQ(query.field("ID").type(), FieldType::Integer);
    EXPECT_EQ(query.field("SALDO").type(), FieldType::Float);
    EXPECT_EQ(query.field("NOME").size(), 40);
    EXPECT_TRUE(query.findField("NOME_1")) << "a second column of the same name";
    query.last();
    EXPECT_EQ(query.field("SALDO").asFloat(), -1);
    EXPECT_EQ(query.field("UF").asString(), "PR");

    query.setSql("SELECT ID FROM CLIENTES WHERE ID > :MENOR");
    // New SQL closes the query. The kept value 2 then leaves client 3 alone above it, which is the
    // single row counted below.
    EXPECT_FALSE(query.isActive());
    EXPECT_EQ(query.param("MENOR"), QVariant(2)) << "a parameter that stays keeps its value";
    query.open();
    EXPECT_EQ(query.rowCount(), 1);
    EXPECT_THROW(query.setParam("OUTRO", 1), DataSetError);

    Query broken(&db.connection(), "SELECT NADA FROM CLIENTES");
    // The bad column is reported with its name both by an explicit prepare and by an open, and the
    // failed open leaves the query closed.
    EXPECT_THAT(errorOf([&] { broken.prepare(); }), HasText("NADA"));
    EXPECT_THAT(errorOf([&] { broken.open(); }), HasText("NADA"));
    EXPECT_FALSE(broken.isActive());
    EXPECT_THROW(Query(nullptr, "SELECT 1 FROM RDB$DATABASE").open(), DataSetError);
}

// Row 2 also holds moments finer than a millisecond, which must still find it.
TEST_F(QueryTest, APostedRowIsWrittenAtOnceWithNullsComparedSafely) {
    Query query(&db.connection(), "SELECT * FROM CLIENTES WHERE ID = :ID");
    query.setParam("ID", 2);
    query.open();
    // CIDADE and SALDO start as null here. A write that looks for the row by its old values must
    // count null as equal to null, since a plain = would match no row and the post would fail.
    query.edit();
    query.field("CIDADE").setValue("Curitiba");
    // SALDO has four decimals, so 0.1234 uses them all, and reading it back as text would show any
    // rounding.
    query.field("SALDO").setValue(0.1234);
    query.post();
    EXPECT_EQ(stored("SELECT CIDADE || ' ' || SALDO FROM CLIENTES WHERE ID = 2"), QVariant("Curitiba 0.1234"));

    // The second edit must start from the values just posted. Searching by the nulls read at first
    // would no longer find the row.
    query.edit();
    query.field("CIDADE").clear();
    query.post();
    EXPECT_TRUE(isNull(stored("SELECT CIDADE FROM CLIENTES WHERE ID = 2")));

    // The new value takes effect with the refresh, which runs the SELECT again; no client has ID
    // 99, so the result is empty.
    query.setParam("ID", 99);
    query.refresh();
    EXPECT_TRUE(query.isEmpty());
    query.edit();  // an empty query inserts, and the columns left empty take the table's defaults
    query.field("ID").setValue(99);
    query.field("NOME").setValue("Davi");
    query.field("OBS").setValue(QString("linha 1\r\nlinha 2"));
    query.post();
    // STATUS was not set, so finding 1 shows that the insert left the column out; an explicit null
    // would have overridden the default.
    EXPECT_EQ(stored("SELECT STATUS FROM CLIENTES WHERE ID = 99"), QVariant(1));
    EXPECT_EQ(variantToText(stored("SELECT OBS FROM CLIENTES WHERE ID = 99")), "linha 1\r\nlinha 2");

    // The delete has to find the inserted row although the table itself filled in STATUS, a value
    // the test did not set on the query.
    query.deleteRow();
    EXPECT_EQ(stored("SELECT COUNT(*) FROM CLIENTES WHERE ID = 99"), QVariant(0));
    EXPECT_EQ(query.execute(), 0) << "a SELECT touches no row";
}

TEST_F(QueryTest, AWriteFailsWhenSomebodyElseChangedTheRow) {
    Query query(&db.connection(), "SELECT ID, NOME, SALDO FROM CLIENTES ORDER BY ID");
    query.open();
    // The other user changes SALDO while the query edits NOME. The post must still fail, because a
    // conflict covers columns that were read and not just those being written.
    db.execute("UPDATE CLIENTES SET SALDO = 11 WHERE ID = 1");
    query.edit();
    query.field("NOME").setValue("Ana Maria");
    EXPECT_THAT(errorOf([&] { query.post(); }), HasText("foi alterado ou excluído por outro usuário"));
    // A failed post keeps the row in edit, so the caller can still see the typed values and has to
    // cancel or try again.
    EXPECT_EQ(query.state(), DataSetState::Edit);
    EXPECT_EQ(stored("SELECT NOME FROM CLIENTES WHERE ID = 1"), QVariant("Ana"));
    query.cancel();

    query.next();
    db.execute("DELETE FROM CLIENTES WHERE ID = 2");
    EXPECT_THAT(errorOf([&] { query.deleteRow(); }), HasText("CLIENTES"));
    // The row leaves the query's own list after the server has deleted it, not before, so a
    // refused delete still counts three.
    EXPECT_EQ(query.rowCount(), 3);
}

TEST_F(QueryTest, AWriteThatWouldTouchSeveralRowsIsUndone) {
    // Without a key, the two 'igual' rows have the same values, so a write meant for one of them
    // would hit both.
    db.connection().executeScript(
        "CREATE TABLE NOTAS (TEXTO VARCHAR(20));"
        "INSERT INTO NOTAS VALUES ('igual'); INSERT INTO NOTAS VALUES ('igual'); INSERT INTO NOTAS VALUES ('outra');");
    Query query(&db.connection(), "SELECT TEXTO FROM NOTAS");
    query.open();
    query.edit();
    query.field("TEXTO").setValue("mudada");
    EXPECT_THROW(query.post(), Exception);
    query.cancel();
    EXPECT_EQ(stored("SELECT COUNT(*) FROM NOTAS WHERE TEXTO = 'igual'"), QVariant(2));

    // Inside the caller's transaction a refused delete must undo its own work and leave the
    // transaction usable: the delete of 'outra' and the commit that follow still succeed. Of three
    // rows, the two equal ones remain.
    db.connection().startTransaction();
    EXPECT_THAT(errorOf([&] { query.deleteRow(); }), HasText("atingiria 2 registros"));
    query.last();
    query.deleteRow();
    db.connection().commit();
    EXPECT_EQ(stored("SELECT COUNT(*) FROM NOTAS WHERE TEXTO = 'igual'"), QVariant(2));
    EXPECT_EQ(stored("SELECT COUNT(*) FROM NOTAS"), QVariant(2));
}

TEST_F(QueryTest, WritesOnlyTheColumnsOfItsFirstTableThatChanged) {
    // A user who may change NOME alone proves that nothing else is in the statement.
    db.execute("CREATE USER NOVAPROX_NOME PASSWORD 'nome' USING PLUGIN Srp");
    db.execute("GRANT SELECT ON CLIENTES TO USER NOVAPROX_NOME");
    db.execute("GRANT SELECT ON CIDADES TO USER NOVAPROX_NOME");
    db.execute("GRANT UPDATE (NOME) ON CLIENTES TO USER NOVAPROX_NOME");
    ConnectionParameters parameters = db.parameters();
    parameters.set("User_Name", "NOVAPROX_NOME");
    parameters.set("Password", "nome");
    Connection restricted(parameters);

    // The join keeps clients 1 and 3, so the first row is Ana. C.* brings in the columns of
    // CLIENTES, the table that writes go to.
    Query query(&restricted, "SELECT C.*, D.UF FROM CLIENTES C JOIN CIDADES D ON D.NOME = C.CIDADE ORDER BY C.ID");
    query.open();
    query.edit();
    query.field("NOME").setValue("Ana Paula");
    // UF comes from CIDADES, the joined table. The post leaves it out without an error, and the
    // stored value stays PR.
    query.field("UF").setValue("SC");
    query.post();
    EXPECT_EQ(stored("SELECT NOME FROM CLIENTES WHERE ID = 1"), QVariant("Ana Paula"));
    EXPECT_EQ(stored("SELECT UF FROM CIDADES"), QVariant("PR"));
    query.edit();
    // A changed column of CLIENTES is sent even where the user has no right to it, so the server's
    // refusal reaches the caller and names the column.
    query.field("SALDO").setValue(1);
    EXPECT_THAT(errorOf([&] { query.post(); }), HasText("SALDO"));
    restricted.close();
    // Firebird users belong to the server and outlive a test's database. If this one stayed, the
    // CREATE USER above would fail on the next run against the same server.
    db.execute("DROP USER NOVAPROX_NOME USING PLUGIN Srp");
}

// With no field marked as the key, a query names the fields that hold its table's primary key, where they tell its
// rows apart.
TEST_F(QueryTest, NamesTheFieldsOfItsTablesPrimaryKey) {
    db.connection().executeScript(
        "CREATE TABLE ITENS (PEDIDO INTEGER NOT NULL, ITEM INTEGER NOT NULL, PRODUTO VARCHAR(20),"
        " CONSTRAINT PK_ITENS PRIMARY KEY (PEDIDO, ITEM));"
        "CREATE TABLE LOTES (PEDIDO INTEGER, ITEM INTEGER, LOTE VARCHAR(10));"
        "CREATE VIEW V_ITENS AS SELECT PEDIDO, ITEM, PRODUTO FROM ITENS;"
        "INSERT INTO ITENS VALUES (1, 1, 'MESA');"
        "INSERT INTO ITENS VALUES (1, 2, 'CADEIRA');"
        "INSERT INTO LOTES VALUES (1, 1, 'A');"
        "INSERT INTO LOTES VALUES (1, 1, 'B');");
    // The names follow the key's order and use the aliases of the result. Half a key, a computed
    // column or a view gives none. The join with CIDADES keeps the key because that table holds
    // one row; the join with LOTES loses it, because item (1, 1) has two lots and would appear
    // twice.
    const std::vector<std::pair<QString, QStringList>> cases = {
        {"SELECT PRODUTO, ITEM, PEDIDO FROM ITENS", {"PEDIDO", "ITEM"}},
        {"SELECT PEDIDO AS NUMERO, ITEM AS SEQUENCIA FROM ITENS", {"NUMERO", "SEQUENCIA"}},
        {"SELECT ITEM, PRODUTO FROM ITENS", {}},
        {"SELECT PEDIDO + 0 AS PEDIDO, ITEM FROM ITENS", {}},
        {"SELECT * FROM V_ITENS", {}},
        {"SELECT I.PEDIDO, I.ITEM, C.UF FROM ITENS I CROSS JOIN CIDADES C", {"PEDIDO", "ITEM"}},
        {"SELECT I.PEDIDO, I.ITEM, L.LOTE FROM ITENS I JOIN LOTES L ON L.PEDIDO = I.PEDIDO AND L.ITEM = I.ITEM", {}},
        {"SELECT LOTE FROM LOTES", {}},
    };
    for (const auto& [sql, key] : cases) {
        Query query(&db.connection(), sql);
        // Before the query is open, no key is named, whatever the SQL says.
        EXPECT_EQ(query.keyFieldNames(), QStringList()) << "closed: " << sql;
        query.open();
        EXPECT_EQ(query.keyFieldNames(), key) << sql;
    }

    Query marked(&db.connection(), "SELECT PEDIDO, ITEM FROM ITENS");
    marked.addField("PEDIDO", FieldType::Integer);
    // Marking ITEM alone overrides the primary key of the table, which also includes PEDIDO.
    marked.addField("ITEM", FieldType::Integer).key = true;
    marked.open();
    EXPECT_EQ(marked.keyFieldNames(), QStringList({"ITEM"})) << "a key marked on the fields is the key";

    ClientDataSet copy;
    // The provider owns the inner query. The client data set sees no table of its own, so the key
    // names have to travel with the rows.
    copy.provider = Provider{"DSPItens", std::make_unique<Query>(&db.connection(), "SELECT * FROM ITENS")};
    copy.open();
    EXPECT_EQ(copy.keyFieldNames(), QStringList({"PEDIDO", "ITEM"})) << "rows that came through a provider";
}

}  // namespace
}  // namespace novaprox

namespace novaprox {
namespace {

TEST(QueryOnMariaDb, WritesItsRowsBackAsOnFirebird) {
    TestMariaDatabase db;
    db.connection().executeScript(
        "CREATE TABLE `Itens` (ID INT NOT NULL PRIMARY KEY, NOME VARCHAR(40), QTD DOUBLE, ATIVO INT DEFAULT 1);"
        "INSERT INTO `Itens` (ID, NOME, QTD) VALUES (1, 'Parafuso', NULL);");
    Query query(&db.connection(), "SELECT * FROM `Itens` ORDER BY ID");
    query.open();
    query.edit();
    // QTD is null in row 1, so the update must compare nulls as equal in MariaDB's SQL as well.
    query.field("QTD").setValue(2.5);
    query.post();
    query.append();
    query.field("ID").setValue(2);
    query.field("NOME").setValue("Porca");
    query.post();
    // CONCAT gives null if one part is null, so the joined text 'Parafuso', 2.5 and 1 proves that
    // the three columns hold values.
    EXPECT_EQ(db.connection().execute("SELECT CONCAT(NOME, QTD, ATIVO) FROM `Itens` WHERE ID = 1").scalar(),
              QVariant("Parafuso2.51"));
    EXPECT_EQ(db.connection().execute("SELECT ATIVO FROM `Itens` WHERE ID = 2").scalar().toInt(), 1);

    db.connection().execute("UPDATE `Itens` SET NOME = 'Prego' WHERE ID = 1");
    query.first();
    query.edit();
    query.field("QTD").setValue(3);
    EXPECT_THAT(errorOf([&] { query.post(); }), HasText("foi alterado ou excluído por outro usuário"));
    query.cancel();
    // The last row is the appended one, ID 2. Its delete goes through after the cancelled conflict
    // and leaves one row.
    query.last();
    query.deleteRow();
    EXPECT_EQ(db.connection().execute("SELECT COUNT(*) FROM `Itens`").scalar().toInt(), 1);

    // The key is declared as SEQ, LOTE while the table and the SELECT list LOTE first, so the two
    // orders can be told apart.
    db.connection().executeScript(
        "CREATE TABLE `Lotes` (LOTE VARCHAR(10) NOT NULL, SEQ INT NOT NULL, QTD INT, PRIMARY KEY (SEQ, LOTE));"
        "INSERT INTO `Lotes` VALUES ('A', 1, 5);");
    Query lotes(&db.connection(), "SELECT LOTE, SEQ, QTD FROM `Lotes`");
    lotes.open();
    EXPECT_EQ(lotes.keyFieldNames(), QStringList({"SEQ", "LOTE"})) << "the key's own order";
}

}  // namespace
}  // namespace novaprox
