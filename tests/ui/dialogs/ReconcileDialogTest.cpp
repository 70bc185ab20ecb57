/*
 * Tests the dialog that TrataErroReconciliacao opens when a row could not be saved, first with
 * hand-made errors and then behind a real ClientDataSet. A ReconcileError goes in with its fields,
 * the user picks an action and may retype values in the grid, and the function returns the action
 * and writes typed values back into the same error. As in the other dialog tests, callbacks are
 * queued on ModalUser before the call that opens the window. The database tests connect the
 * function through onReconcileError and check what ends up in the table.
 */
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSet.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/Query.h"
#include "platform/widgets/Containers.h"
#include "support/TestDatabase.h"
#include "support/widgets/Windows.h"
#include "ui/dialogs/UFrmReconcileErro.h"

namespace novaprox {
namespace {

// Expects a header item in every column, since the pointer is used without a check.
QStringList headers(const QTableWidget& grid) {
    QStringList texts;
    for (int column = 0; column < grid.columnCount(); ++column)
        texts << grid.horizontalHeaderItem(column)->text();
    return texts;
}

// A cell without an item reads as an empty string. QTableWidget returns null for a row out of
// range as well, so a wrong index gives a list of empty texts and not a crash.
QStringList row(const QTableWidget& grid, int index) {
    QStringList texts;
    for (int column = 0; column < grid.columnCount(); ++column)
        texts << (grid.item(index, column) ? grid.item(index, column)->text() : QString());
    return texts;
}

QStringList actions(const QWidget& dialog) {
    const auto& group = child<RadioGroup>(dialog, "ActionGroup");
    QStringList texts;
    for (int index = 0; index < group.count(); ++index)
        texts << group.item(index)->text();
    return texts;
}

class ReconcileDialog : public testing::Test {
protected:
    // Only NOME gets a label, so the grid shows it as "Cidade" while FOTO appears under its field
    // name.
    ReconcileDialog() {
        dataSet.name = "CdsCidade";
        id = &dataSet.addField("ID", FieldType::Integer);
        nome = &dataSet.addField("NOME", FieldType::Text, 60);
        nome->label = "Cidade";
        foto = &dataSet.addField("FOTO", FieldType::Blob);
    }

    DataSet dataSet;
    // These point at fields that dataSet holds; the fixture does not delete them. The errors built
    // in the tests refer to fields by the same pointers.
    Field* id;
    Field* nome;
    Field* foto;
    ModalUser user;
};

TEST_F(ReconcileDialog, AnInsertWithoutConflictsOffersThreeActions) {
    // The three values after the field are the new, the original and the conflicting one, in that
    // order. An empty value means there is none, so here FOTO has nothing to insert.
    ReconcileError error{
        "unique key violated", "TCIDADE", {{id, 7, {}, {}}, {nome, "SAO PAULO", {}, {}}, {foto, {}, {}, {}}}};
    user.then([](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Erro - CdsCidade");
        EXPECT_EQ(child<QLabel>(dialog, "UpdateType").text(), "Adicionando");
        EXPECT_EQ(child<QPlainTextEdit>(dialog, "ErrorMsg").toPlainText(), "unique key violated\nTCIDADE");
        EXPECT_EQ(actions(dialog), QStringList({"Ignorar", "Cancelar", "Corrigir"}));
        const auto& grid = child<QTableWidget>(dialog, "UpdateData");
        EXPECT_EQ(headers(grid), QStringList({"Nome do Campo", "Adicionando Valor"}));
        EXPECT_EQ(grid.rowCount(), 3);
        EXPECT_EQ(row(grid, 1), QStringList({"Cidade", "SAO PAULO"}));
        EXPECT_EQ(row(grid, 2), QStringList({"FOTO", "<Unchanged>"}));
        // No field has a conflicting value, so there is nothing to filter by. ChangedOnly does
        // work, and drops FOTO, the one field without a new value, from 3 rows to 2.
        EXPECT_FALSE(child<QWidget>(dialog, "ConflictsOnly").isEnabled());
        click(child<QWidget>(dialog, "ChangedOnly"));
        EXPECT_EQ(grid.rowCount(), 2);
        saveScreenshot(dialog, "reconcile insert");
        // No action has been picked, so Return confirms the preselected "Ignorar", which is
        // returned as Skip.
        pressKey(Qt::Key_Return);
    });
    EXPECT_EQ(TrataErroReconciliacao(dataSet, UpdateKind::Insert, error), ReconcileAction::Skip);
    EXPECT_EQ(error.fields[1].newValue, QVariant("SAO PAULO"));
}

TEST_F(ReconcileDialog, AModifyWithConflictsShowsAllFourColumns) {
    ReconcileError error{
        "record changed by another user",
        {},
        {{id, {}, 7, {}}, {nome, "SANTOS", "SAO VICENTE", "GUARUJA"}, {foto, QByteArray("x"), {}, {}}}};
    user.then([](QWidget& dialog) {
        EXPECT_EQ(actions(dialog), QStringList({"Ignorar", "Cancelar", "Corrigir", "Atualizar", "Unificar"}));
        const auto& grid = child<QTableWidget>(dialog, "UpdateData");
        EXPECT_EQ(headers(grid),
                  QStringList({"Nome do Campo", "Editando Valor", "Valor Divergente", "Valor Original"}));
        // With a conflict present the filter starts switched on, and the grid opens with the
        // single row of NOME. The click below switches it off and brings all three rows back.
        EXPECT_TRUE(child<QCheckBox>(dialog, "ConflictsOnly").isChecked());
        ASSERT_EQ(grid.rowCount(), 1);
        EXPECT_EQ(row(grid, 0), QStringList({"Cidade", "SANTOS", "GUARUJA", "SAO VICENTE"}));
        click(child<QWidget>(dialog, "ConflictsOnly"));
        ASSERT_EQ(grid.rowCount(), 3);
        EXPECT_EQ(row(grid, 2), QStringList({"FOTO", "(Binary)", "<Unchanged>", "<Unchanged>"}));

        // Item 3 is "Atualizar", and the grid previews its effect: the new value "SANTOS"
        // disappears and the original becomes "GUARUJA", the value of the other user.
        child<RadioGroup>(dialog, "ActionGroup").item(3)->click();
        EXPECT_EQ(row(grid, 1), QStringList({"Cidade", "<Unchanged>", "GUARUJA", "GUARUJA"}));
        saveScreenshot(dialog, "reconcile modify");
        pressKey(Qt::Key_Escape);
    });
    // Escape gives Abort even though "Atualizar" was selected at that moment.
    EXPECT_EQ(TrataErroReconciliacao(dataSet, UpdateKind::Modify, error), ReconcileAction::Abort);
}

TEST_F(ReconcileDialog, ACorrectionTypedInTheGridIsWrittenBack) {
    ReconcileError error{"value too long", {}, {{id, {}, 7, {}}, {nome, "SAO JOSE DOS CAMPOS DO NORTE", "X", {}}}};
    user.then([](QWidget& dialog) {
        auto& grid = child<QTableWidget>(dialog, "UpdateData");
        EXPECT_EQ(focusedName(), "UpdateData");
        // Reaches the action by keyboard alone: Tab goes from the grid to the group, two Downs
        // move from item 0 to item 2, "Corrigir", and Shift+Tab returns to the grid.
        pressKey(Qt::Key_Tab);
        pressKey(Qt::Key_Down);
        pressKey(Qt::Key_Down);
        EXPECT_EQ(child<RadioGroup>(dialog, "ActionGroup").itemIndex(), 2);
        pressKey(Qt::SHIFT | Qt::Key_Tab);
        EXPECT_EQ(focusedName(), "UpdateData");
        // Row 1 is NOME, because no filter hides ID, and column 1 is the new value.
        grid.setCurrentCell(1, 1);
        pressKey(Qt::Key_F2);
        pressKey(Qt::CTRL | Qt::Key_A);
        // The \n closes the cell editor and keeps the text. The dialog needs the separate Return
        // below.
        typeText("SAO JOSE\n");
        EXPECT_EQ(row(grid, 1)[1], "SAO JOSE");
        pressKey(Qt::Key_Return);
    });
    EXPECT_EQ(TrataErroReconciliacao(dataSet, UpdateKind::Modify, error), ReconcileAction::Correct);
    EXPECT_EQ(error.fields[1].newValue, QVariant("SAO JOSE"));
    // ID was not touched, so it must stay without a new value and not receive the "<Unchanged>"
    // text or an empty string.
    EXPECT_FALSE(error.fields[0].newValue.has_value());
}

TEST_F(ReconcileDialog, OnlyTheNewValueColumnTakesTypingAndOnlyForACorrection) {
    ReconcileError error{"value too long", {}, {{id, {}, 7, {}}, {nome, "SANTOS", "X", {}}}};
    user.then([](QWidget& dialog) {
        auto& grid = child<QTableWidget>(dialog, "UpdateData");
        grid.setFocus();
        grid.setCurrentCell(1, 1);
        // "Ignorar" is still selected, so the cell takes no typing. Once item 2 is chosen, column
        // 2, the original value, must still refuse it.
        typeText("Z");
        EXPECT_EQ(row(grid, 1)[1], "SANTOS");
        child<RadioGroup>(dialog, "ActionGroup").item(2)->click();
        grid.setCurrentCell(1, 2);
        typeText("Z");
        EXPECT_EQ(row(grid, 1)[2], "X");
        pressKey(Qt::Key_Return);
    });
    EXPECT_EQ(TrataErroReconciliacao(dataSet, UpdateKind::Modify, error), ReconcileAction::Correct);
    EXPECT_EQ(error.fields[1].newValue, QVariant("SANTOS"));
}

TEST_F(ReconcileDialog, ADeleteShowsTheOriginalValues) {
    ReconcileError error{"lock conflict", {}, {{id, {}, 7, {}}, {nome, {}, "SANTOS", {}}}};
    user.then([](QWidget& dialog) {
        const auto& grid = child<QTableWidget>(dialog, "UpdateData");
        EXPECT_EQ(headers(grid), QStringList({"Nome do Campo", "Valor Original"}));
        EXPECT_EQ(row(grid, 1), QStringList({"Cidade", "SANTOS"}));
        // A delete has no new values, so filtering by changed fields makes no sense.
        EXPECT_FALSE(child<QWidget>(dialog, "ChangedOnly").isEnabled());
        child<RadioGroup>(dialog, "ActionGroup").item(1)->click();
        pressKey(Qt::Key_Return);
    });
    EXPECT_EQ(TrataErroReconciliacao(dataSet, UpdateKind::Delete, error), ReconcileAction::Cancel);
}

TEST_F(ReconcileDialog, ADeleteThatOtherRowsNeedIsSkippedUnasked) {
    ReconcileError error{
        "violation of FOREIGN KEY constraint \"FK_CLIENTE_CIDADE\" on table \"TCLIENTE\"", {}, {{id, {}, 7, {}}}};
    // No callback is queued yet, so a dialog here would find no one to answer it. The same error
    // on a Modify does open one, as the Abort from Escape shows: the shortcut needs both the
    // foreign key message and a delete.
    EXPECT_EQ(TrataErroReconciliacao(dataSet, UpdateKind::Delete, error), ReconcileAction::Skip);
    user.then([](QWidget&) { pressKey(Qt::Key_Escape); });
    EXPECT_EQ(TrataErroReconciliacao(dataSet, UpdateKind::Modify, error), ReconcileAction::Abort);
}

}  // namespace
}  // namespace novaprox

namespace novaprox {
namespace {

class ReconcileOnDatabase : public testing::Test {
protected:
    ReconcileOnDatabase() {
        // The rows are set up to fail in two ways: city 1 is used by client 10 and cannot be
        // deleted, and the UNIQUE name stops city 2 from being renamed to SANTOS.
        db.connection().executeScript(
            "CREATE TABLE TCIDADE (ID INTEGER NOT NULL PRIMARY KEY, CIDADE VARCHAR(30) NOT NULL UNIQUE);"
            "CREATE TABLE TCLIENTE (ID INTEGER NOT NULL PRIMARY KEY,"
            " ID_CIDADE INTEGER CONSTRAINT FK_CLIENTE_CIDADE REFERENCES TCIDADE (ID));"
            "INSERT INTO TCIDADE VALUES (1, 'SANTOS');"
            "INSERT INTO TCIDADE VALUES (2, 'GUARUJA');"
            "INSERT INTO TCLIENTE VALUES (10, 1);");
        cities.name = "CdsCidade";
        cities.provider = Provider{"DspCidade", std::make_unique<Query>(&db.connection(), "SELECT * FROM TCIDADE")};
        cities.open();
        cities.field("ID").key = true;
        // Passes the error on by reference, so a value typed in the dialog gets back to the data
        // set along with the action.
        cities.onReconcileError = [](ClientDataSet& dataSet, ReconcileError& error, UpdateKind kind,
                                     ReconcileAction& action) {
            action = TrataErroReconciliacao(dataSet, kind, error);
        };
    }

    // Reads the table with a query of its own and not through cities, so pending changes do not
    // show up in the result.
    QString names() {
        QStringList result;
        for (const Row& row : db.execute("SELECT CIDADE FROM TCIDADE ORDER BY ID").rows)
            result << row[0].toString();
        return result.join(",");
    }

    // Must stay ahead of cities, whose provider holds a query on this connection; members are
    // destroyed in reverse order.
    TestDatabase db;
    ClientDataSet cities;
    ModalUser user;
};

TEST_F(ReconcileOnDatabase, ADeleteRefusedByAForeignKeyIsKeptWithoutADialog) {
    ASSERT_TRUE(cities.locate("ID", 1));
    cities.deleteRow();
    // One row failed. Skip leaves its delete pending, which is why changeCount() is still 1 while
    // the table keeps both cities.
    EXPECT_EQ(cities.applyUpdates(-1), 1);
    EXPECT_EQ(names(), "SANTOS,GUARUJA");
    EXPECT_EQ(cities.changeCount(), 1);
}

TEST_F(ReconcileOnDatabase, ACorrectionTypedByTheUserIsWrittenOnTheNextApply) {
    ASSERT_TRUE(cities.locate("ID", 2));
    cities.edit();
    cities.field("CIDADE").setValue("SANTOS");
    cities.post();
    user.then([](QWidget& dialog) {
        EXPECT_THAT(child<QPlainTextEdit>(dialog, "ErrorMsg").toPlainText(), HasText("UNIQUE"));
        auto& group = child<RadioGroup>(dialog, "ActionGroup");
        group.setFocus();
        group.item(2)->click();
        auto& grid = child<QTableWidget>(dialog, "UpdateData");
        // The row is looked up by field name, so the test does not depend on which rows the grid
        // shows or in what order.
        const auto rows = grid.findItems("CIDADE", Qt::MatchExactly);
        ASSERT_EQ(rows.size(), 1);
        grid.setFocus();
        grid.setCurrentCell(rows[0]->row(), 1);
        pressKey(Qt::Key_F2);
        pressKey(Qt::CTRL | Qt::Key_A);
        typeText("BERTIOGA\n");
        pressKey(Qt::Key_Return);
    });
    // The first call still counts the failed row, although the user has corrected it. The typed
    // "BERTIOGA" is sent only by the second call, which then reports no errors.
    EXPECT_EQ(cities.applyUpdates(-1), 1);
    EXPECT_EQ(cities.applyUpdates(-1), 0);
    EXPECT_EQ(names(), "SANTOS,BERTIOGA");
}

}  // namespace
}  // namespace novaprox
