/*
 * Exercises a dataset that keeps rows in memory, counts the changes made to them and hands them to
 * a database on request. The first tests need no database: one undoes changes, the other saves
 * rows to a file and reads them back. The rest load the table CORES through a provider's query,
 * edit the rows, call applyUpdates and then compare the table with the dataset. applyUpdates
 * returns how many changes were refused, and the onReconcileError handler decides what becomes of
 * each refused one.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/dataset/ClientDataSet.h"
#include "platform/db/Connection.h"
#include "platform/text/Variant.h"
#include "support/TestDatabase.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

// Values go in by field position, so their order must follow the addField calls. A list shorter
// than the fields leaves the remaining ones unset.
void addRow(DataSet& dataSet, const QVariantList& values) {
    dataSet.append();
    for (qsizetype i = 0; i < values.size(); ++i)
        dataSet.field(static_cast<int>(i)).setValue(values[i]);
    dataSet.post();
}

TEST(ClientDataSet, KeepsItsChangesUntilTheyAreUndone) {
    ClientDataSet items;
    items.addField("ID", FieldType::Integer);
    items.addField("NOME", FieldType::Text, 20);
    items.open();
    addRow(items, {1, "um"});
    addRow(items, {2, "dois"});
    EXPECT_EQ(items.changeCount(), 2);
    EXPECT_TRUE(items.field("NOME").oldValue().isNull()) << "an inserted row had no value before";
    items.first();
    items.edit();
    items.field("NOME").setValue("UM");
    items.post();
    items.edit();
    items.field("NOME").setValue("Um");
    items.post();
    // Row 1 was inserted and then edited twice, yet it still counts as one insert; with row 2 that
    // makes 2, not 4.
    EXPECT_EQ(items.changeCount(), 2) << "all that happened to one row is one change";
    items.last();
    items.deleteRow();
    EXPECT_EQ(items.changeCount(), 1) << "a row inserted and deleted again leaves nothing to write";
    // No provider was set, so there is nowhere to write the remaining change.
    EXPECT_THROW(items.applyUpdates(), DataSetError);

    items.cancelUpdates();
    // Both rows came from inserts that were never applied, so undoing the changes leaves no rows
    // at all.
    EXPECT_TRUE(items.isEmpty());
    EXPECT_EQ(items.changeCount(), 0);
}

TEST(ClientDataSet, KeepsItsRowsInAFileBetweenRuns) {
    QTemporaryDir folder;
    const QString path = folder.filePath("AutoComplete.xml");
    // Both runs must use the same file name and the same fields, and both must be set before open,
    // which reads the file.
    const auto define = [&](ClientDataSet& dataSet) {
        dataSet.fileName = path;
        dataSet.addField("CAMPO", FieldType::Text, 32);
        dataSet.addField("VALUE", FieldType::Text, 64);
        dataSet.addField("QTD", FieldType::Float);
        dataSet.addField("QUANDO", FieldType::Timestamp);
        dataSet.addField("DADOS", FieldType::Blob);
        dataSet.addField("ATIVO", FieldType::Boolean);
    };
    // Each part is hard for XML: a parser normally turns CR LF into LF, the control character 1 is
    // not allowed in XML 1.0, and the markup signs and quotes need escaping.
    const QString awkward = QString("a\r\nb\x01 <&> \"ç\"");
    {
        ClientDataSet suggestions;
        define(suggestions);
        suggestions.open();
        EXPECT_TRUE(suggestions.isEmpty());
        // The 80 letters exceed the field's 64 and come back cut to 64. The value 0.1 has no exact
        // binary form, so the exact comparison below fails if the file rounds it, and the bytes 0
        // and 255 show that the blob is not treated as text.
        addRow(suggestions, {"NOME", QString("x").repeated(80), 0.1, QVariant(DateTime(2026, 3, 5, 8, 30, 1, 250)),
                             QByteArray("\0\xff", 2), true});
        addRow(suggestions, {"OBS", awkward, {}, {}, {}, false});
        suggestions.close();
    }
    ClientDataSet again;
    define(again);
    again.open();
    ASSERT_EQ(again.rowCount(), 2);
    EXPECT_EQ(again.field("VALUE").asString().size(), 64);
    EXPECT_EQ(again.field("QTD").asFloat(), 0.1);
    EXPECT_EQ(again.field("QUANDO").asDateTime(), DateTime(2026, 3, 5, 8, 30, 1, 250));
    EXPECT_EQ(again.field("DADOS").asBytes(), QByteArray("\0\xff", 2));
    // With partial set, each value need only begin the field's text: "OB" begins "OBS", and "a\r"
    // matches only if the carriage return survived the file.
    EXPECT_TRUE(again.locate("CAMPO;VALUE", QVariantList{"OB", "a\r"}, {.partial = true}));
    EXPECT_EQ(again.field("VALUE").asString(), awkward);
    EXPECT_TRUE(again.field("QTD").isNull());
    EXPECT_FALSE(again.field("ATIVO").asBool());
    again.close();

    // The lambda's QFile closes when it returns, so the file is no longer open for reading when it
    // is opened for writing below.
    const QByteArray kept = [&] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    QFile broken(path);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // Half of the bytes leaves a document that breaks off in the middle, which open must report
    // instead of loading the rows before the break.
    broken.write(kept.left(kept.size() / 2));
    broken.close();
    ClientDataSet damaged;
    define(damaged);
    EXPECT_THAT(errorOf([&] { damaged.open(); }), HasText("não é um conjunto de dados válido"));
    EXPECT_FALSE(damaged.isActive());

    // A missing file is no error, even when no fields were defined: the dataset opens with none.
    ClientDataSet bare;
    bare.fileName = folder.filePath("none.xml");
    bare.open();
    EXPECT_EQ(bare.fieldCount(), 0);
}

// Each test gets a new fixture, and so starts again from the same three colours, already loaded
// into the dataset.
class ClientDataSetOnDatabase : public testing::Test {
protected:
    ClientDataSetOnDatabase() {
        // The UNIQUE name gives the tests a write that the database refuses, and the default on
        // ATIVO gives them a value that the dataset never sent.
        db.connection().executeScript(
            "CREATE TABLE CORES (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(30) NOT NULL UNIQUE,"
            " ATIVO SMALLINT DEFAULT 1);"
            "INSERT INTO CORES (ID, NOME) VALUES (1, 'Azul');"
            "INSERT INTO CORES (ID, NOME) VALUES (2, 'Verde');"
            "INSERT INTO CORES (ID, NOME) VALUES (3, 'Roxo');");
        colors.name = "CDSCadTCORES";
        colors.provider = Provider{"DSPCadTCORES", std::make_unique<Query>(&db.connection(), "SELECT * FROM CORES")};
        colors.open();  // the table's primary key finds its rows again; no field needs to be marked
    }

    // Asks the table itself, not the dataset, so changes still waiting to be applied do not show.
    QString names() {
        QStringList result;
        for (const Row& row : db.execute("SELECT NOME FROM CORES ORDER BY ID").rows)
            result << row[0].toString();
        return result.join(",");
    }

    void edit(int id, const QString& nome) {
        // A failed ASSERT returns from this helper only; the calling test carries on without the
        // edit.
        ASSERT_TRUE(colors.locate("ID", id));
        colors.edit();
        colors.field("NOME").setValue(nome);
        colors.post();
    }

    // Must stay declared before the dataset: members are destroyed in reverse order, and the
    // provider's query holds a pointer to this database's connection.
    TestDatabase db;
    ClientDataSet colors;
};

TEST_F(ClientDataSetOnDatabase, ReadsThroughItsProvidersParameters) {
    ClientDataSet one;
    one.provider =
        Provider{"DSPCadTCORES", std::make_unique<Query>(&db.connection(), "SELECT * FROM CORES WHERE ID = :PE_ID")};
    // The parameter is known from the SQL text before anything is opened, and a plain column name
    // such as ID does not count as one.
    EXPECT_TRUE(one.hasParam("PE_ID"));
    EXPECT_FALSE(one.hasParam("ID"));
    one.setParam("PE_ID", 2);
    one.open();
    ASSERT_EQ(one.rowCount(), 1);
    EXPECT_EQ(one.field("NOME").asString(), "Verde");
    EXPECT_FALSE(one.provider->query->isActive()) << "the rows are the client dataset's own";
    one.edit();
    one.field("NOME").setValue("Verde-escuro");
    one.post();
    one.refresh();
    EXPECT_EQ(one.field("NOME").asString(), "Verde") << "reading again drops what was not applied";
    EXPECT_EQ(one.changeCount(), 0);
}

TEST_F(ClientDataSetOnDatabase, AppliesEveryChangeInOneGo) {
    edit(1, "Azul claro");
    colors.append();
    colors.field("ID").setValue(4);
    colors.field("NOME").setValue("Preto");
    colors.post();
    ASSERT_TRUE(colors.locate("ID", 2));
    colors.deleteRow();
    EXPECT_EQ(names(), "Azul,Verde,Roxo") << "nothing is written before applying";

    EXPECT_EQ(colors.applyUpdates(), 0);
    // Ordered by ID: row 1 renamed, row 2 gone, row 3 untouched, row 4 new.
    EXPECT_EQ(names(), "Azul claro,Roxo,Preto");
    EXPECT_EQ(colors.changeCount(), 0);
    ASSERT_TRUE(colors.locate("ID", 4));
    // ATIVO was not set on the new row, so the 1 is the column default, read back after the
    // insert.
    EXPECT_EQ(colors.field("ATIVO").asInt(), 1) << "the row as the database stored it";
}

TEST_F(ClientDataSetOnDatabase, ARefusalRollsEverythingBackAndIsReconciled) {
    edit(1, "Anil");
    edit(2, "Anil");  // the unique name refuses this one
    db.execute("UPDATE CORES SET NOME = 'Rosa' WHERE ID = 3");
    edit(3, "Lilás");  // and somebody else changed this one meanwhile

    std::vector<ReconcileError> errors;
    std::vector<UpdateKind> kinds;
    colors.onReconcileError = [&](ClientDataSet&, ReconcileError& error, UpdateKind kind, ReconcileAction& action) {
        errors.push_back(error);
        kinds.push_back(kind);
        action = ReconcileAction::Skip;
    };
    // With no refusal allowed, row 1 is written, row 2 breaks the unique name and the run stops
    // there. Row 1 is rolled back and row 3 is never tried, hence one error but three changes
    // still waiting.
    EXPECT_EQ(colors.applyUpdates(0), 1);
    EXPECT_EQ(names(), "Azul,Verde,Rosa") << "more refusals than allowed undo the rest";
    EXPECT_EQ(colors.changeCount(), 3);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(kinds[0], UpdateKind::Modify);
    EXPECT_THAT(errors[0].message, HasText("UNIQUE"));
    EXPECT_EQ(errors[0].context, "CORES");
    // Fields follow the SELECT: 0 is ID, 1 is NOME, 2 is ATIVO.
    ASSERT_EQ(errors[0].fields.size(), 3u);
    EXPECT_EQ(errors[0].fields[1].newValue, QVariant("Anil"));
    EXPECT_EQ(errors[0].fields[1].oldValue, QVariant("Verde"));
    EXPECT_FALSE(errors[0].fields[1].currentValue) << "the database still holds what was read";
    EXPECT_FALSE(errors[0].fields[0].newValue) << "a field that the change leaves alone";

    errors.clear();
    colors.onReconcileError = [&](ClientDataSet&, ReconcileError& error, UpdateKind, ReconcileAction& action) {
        errors.push_back(error);
        // Only row 3 was changed in the database, so only its error carries a current value; the
        // empty optional of row 2 compares unequal and takes the other branch.
        if (error.fields[1].currentValue == QVariant("Rosa")) {
            action = ReconcileAction::Refresh;
        } else {
            error.fields[1].newValue = QString("Cinza");
            action = ReconcileAction::Correct;
        }
    };
    // A limit of -1 lets the run go on past refusals. Row 1 is written; rows 2 and 3 are refused,
    // and both count even though the handler settles them. Refresh drops the change to row 3,
    // while Correct keeps the one to row 2 pending as "Cinza" until the next call.
    EXPECT_EQ(colors.applyUpdates(-1), 2);
    EXPECT_EQ(names(), "Anil,Verde,Rosa");
    EXPECT_EQ(colors.changeCount(), 1);
    ASSERT_TRUE(colors.locate("ID", 3));
    EXPECT_EQ(colors.field("NOME").asString(), "Rosa") << "refreshed from the database";
    ASSERT_TRUE(colors.locate("ID", 2));
    EXPECT_EQ(colors.field("NOME").asString(), "Cinza");

    colors.onReconcileError = {};
    EXPECT_EQ(colors.applyUpdates(), 0);
    EXPECT_EQ(names(), "Anil,Cinza,Rosa");
}

TEST_F(ClientDataSetOnDatabase, CancelAndMergeSettleARefusedChange) {
    edit(1, "Anil");
    // The edit touches only NOME, yet a different ATIVO in the database is enough for a conflict.
    db.execute("UPDATE CORES SET ATIVO = 0 WHERE ID = 1");
    colors.onReconcileError = [](ClientDataSet&, ReconcileError&, UpdateKind, ReconcileAction& action) {
        action = ReconcileAction::Merge;
    };
    EXPECT_EQ(colors.applyUpdates(), 1);
    EXPECT_EQ(colors.field("ATIVO").asInt(), 0) << "laid over the row as the database holds it";
    EXPECT_EQ(colors.field("NOME").asString(), "Anil");
    // Merging kept the new name and took the database's row as the one it read, so the second
    // attempt meets no conflict.
    EXPECT_EQ(colors.applyUpdates(), 0);
    EXPECT_EQ(names(), "Anil,Verde,Roxo");

    colors.append();
    // ID 1 is already taken, so the primary key refuses the insert; Cancel then removes the new
    // row, leaving three rows and no change.
    colors.field("ID").setValue(1);
    colors.field("NOME").setValue("Duplo");
    colors.post();
    colors.onReconcileError = [](ClientDataSet&, ReconcileError&, UpdateKind kind, ReconcileAction& action) {
        action = kind == UpdateKind::Insert ? ReconcileAction::Cancel : ReconcileAction::Abort;
    };
    EXPECT_EQ(colors.applyUpdates(), 1);
    EXPECT_EQ(colors.changeCount(), 0);
    EXPECT_EQ(colors.rowCount(), 3);
}

}  // namespace
}  // namespace novaprox

namespace novaprox {
namespace {

TEST(ClientDataSetOnMariaDb, FindsARefusedRowByThePrimaryKey) {
    TestMariaDatabase db;
    db.connection().executeScript(
        "CREATE TABLE CORES (ID INT NOT NULL PRIMARY KEY, NOME VARCHAR(30) NOT NULL);"
        "INSERT INTO CORES VALUES (1, 'Azul');");
    ClientDataSet colors;
    colors.provider = Provider{"DSPCores", std::make_unique<Query>(&db.connection(), "SELECT * FROM CORES")};
    colors.open();
    colors.edit();
    colors.field("NOME").setValue("Anil");
    colors.post();
    // Changes the name after the dataset read it, so the old name no longer finds the row and only
    // the key can.
    db.connection().execute("UPDATE CORES SET NOME = 'Celeste' WHERE ID = 1");

    // Stays empty unless the handler runs and the database row is found, so the comparison below
    // checks both.
    std::optional<QVariant> current;
    colors.onReconcileError = [&](ClientDataSet&, ReconcileError& error, UpdateKind, ReconcileAction& action) {
        current = error.fields[1].currentValue;
        action = ReconcileAction::Refresh;
    };
    EXPECT_EQ(colors.applyUpdates(), 1);
    EXPECT_EQ(current, std::optional<QVariant>(QVariant("Celeste")));
    EXPECT_EQ(colors.field("NOME").asString(), "Celeste");
    EXPECT_EQ(colors.changeCount(), 0);
}

}  // namespace
}  // namespace novaprox
