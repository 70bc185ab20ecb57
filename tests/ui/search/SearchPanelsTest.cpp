/*
 * Checks four search panels that turn a typed code or reference into a record of the same products
 * dataset, two of them also bound to a field of a sales record. Tests type into a panel's edit and
 * move the focus away, or set the value directly, and then read the code, the description and the
 * bound field. The bound panels write to the sales record, so a test calls venda.edit() before it
 * changes their value. Message boxes and search windows are answered by steps queued on user
 * beforehand.
 */
#include <QApplication>
#include <QBoxLayout>

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/Query.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Form.h"
#include "support/TestDatabase.h"
#include "support/TestSistema.h"
#include "support/widgets/Windows.h"
#include "ui/StandardLook.h"
#include "ui/layout/UDmCfgLayout.h"
#include "ui/search/DBLookupPanelSearch.h"
#include "ui/search/DBPanelSearch.h"
#include "ui/search/LookupPanelSearch.h"
#include "ui/search/PanelSearch.h"
#include "ui/search/UCons_Generico.h"

namespace novaprox {
namespace {

/// A form with the four panels over a real table of products, and an edit to move the focus to.
class Panels : public testing::Test {
protected:
    Panels() : form("FrmProdutos", "Produtos") {
        db.execute(
            "create table PRODUTOS (ID integer not null primary key, REF varchar(10), NOME varchar(40), "
            "MARCA varchar(20))");
        db.execute("insert into PRODUTOS values (1, 'CAF', 'CAFE', 'PILAO')");
        // The missing brand shows how a description is put together when one of its fields is
        // null.
        db.execute("insert into PRODUTOS values (2, 'ACU', 'ACUCAR', null)");
        produtos.name = "QryProdutos";

        venda.addField("ID_PRODUTO", FieldType::Integer);
        venda.open();
        // One posted record with an empty product, left in browse state. The bound panels start
        // out with nothing to show.
        venda.append();
        venda.post();

        auto* column = new QVBoxLayout(&form);
        // The panels are children of the form, which deletes them; the plain pointers in the
        // fixture own nothing.
        panel = new TPanelSearch("PnlProduto", &form);
        dbPanel = new TDBPanelSearch("DBPnlProduto", &form);
        lookup = new TLookupPanelSearch("LkpProduto", &form);
        dbLookup = new TDBLookupPanelSearch("DBLkpProduto", &form);
        for (TSearchPanelBase* each : std::initializer_list<TSearchPanelBase*>{panel, dbPanel, lookup, dbLookup}) {
            each->SetDataSet(&produtos);
            each->FieldID = "ID";
            each->FieldResult = "NOME;MARCA";
            each->Caption = "Produtos";
            column->addWidget(each);
        }
        lookup->FieldLookup = dbLookup->FieldLookup = "REF";
        dbPanel->SetDataSource(&venda);
        dbPanel->SetDataField("ID_PRODUTO");
        dbLookup->SetDataSource(&venda);
        dbLookup->SetDataField("ID_PRODUTO");
        after = new Edit("EdtDepois", &form);
        column->addWidget(after);
        // The form has to be shown and active before a test starts, since typed keys and changes
        // of focus depend on it.
        showActive(form);
    }
    ~Panels() override { TDmCfgLayout::Destroy(); }

    /// Types into an edit and leaves it with Tab.
    void typeAndLeave(QLineEdit& edit, const QString& text) {
        edit.setFocus();
        // Typing replaces the selected text. An empty text sends no key and so leaves the old
        // content; use clear() to empty an edit.
        edit.selectAll();
        typeText(text);
        after->setFocus();
    }

    TestSistema sistema;
    TestDatabase db;
    Query produtos{&db.connection(), "select ID, REF, NOME, MARCA from PRODUTOS order by ID"};
    ClientDataSet venda;
    // Declared after the datasets, so the form and its panels are destroyed first and the datasets
    // outlive the panels that point to them.
    Form form;
    TPanelSearch* panel;
    TDBPanelSearch* dbPanel;
    TLookupPanelSearch* lookup;
    TDBLookupPanelSearch* dbLookup;
    Edit* after;
    ModalUser user;
};

TEST_F(Panels, TheCodeEditTakesOnlyNumbers) {
    panel->Cod_EditButton()->setFocus();
    // Letters, the minus and the point are dropped, while digits, the plus and the space get
    // through.
    typeText("aZ-.1 +");
    EXPECT_EQ(panel->GetCodigo(), "1 +");
}

TEST_F(Panels, EachPanelDescribesTheRecordItsOwnWay) {
    panel->SetValue(2);
    // The result fields are joined with a dash, and a null brand leaves its place empty behind it.
    EXPECT_EQ(panel->GetDescricao(), "ACUCAR - ");
    panel->SetValue(1);
    EXPECT_EQ(panel->GetDescricao(), "CAFE - PILAO");
    panel->SetValue("12A");
    EXPECT_EQ(panel->GetDescricao(), "") << "a key that is no number is not looked up";
    EXPECT_EQ(panel->GetIntValue(), -1);
    panel->Clear();  // the code edit has the focus, and leaving it with an unknown code would say so

    venda.edit();
    dbLookup->SetValue(2);
    EXPECT_EQ(dbLookup->Lkp_EditButton()->text(), "ACU");
    // For the same record this panel gives the name without the trailing dash that the code panel
    // shows.
    EXPECT_EQ(dbLookup->Edt_Descricao->text(), "ACUCAR");
    EXPECT_FALSE(produtos.isActive()) << "the DB lookup panel closes its dataset";

    // The reference is found although it is typed in lower case, and the ID 1 goes to the panel's
    // code edit.
    typeAndLeave(*lookup->Lkp_EditButton(), "caf");
    EXPECT_EQ(lookup->GetCod_EditButton()->text(), "1");
    EXPECT_EQ(lookup->Edt_Descricao->text(), "CAFE - PILAO");
    lookup->SetValue(0);
    // Zero is kept as a code and not taken for an empty value.
    EXPECT_EQ(lookup->GetCod_EditButton()->text(), "0");
}

TEST_F(Panels, ARequiredPanelShowsWhatIsMissing) {
    // The bound field is still empty, so the mark appears at once, before anything is typed.
    dbPanel->SetCampoObrigatorio(true);
    EXPECT_EQ(dbPanel->Edt_Descricao->text(), "Campo obrigatório!");
    EXPECT_EQ(textColor(dbPanel->Edt_Descricao), QColor(Qt::red));
    EXPECT_EQ(dbPanel->borderColor, QColor(Qt::red));
    venda.edit();
    typeAndLeave(*dbPanel->Cod_EditButton(), "1");
    EXPECT_EQ(venda.field("ID_PRODUTO").asInt(), 1);
    EXPECT_EQ(dbPanel->Edt_Descricao->text(), "CAFE - PILAO");
    // A colour that is not valid means that the panel has no border colour of its own any more.
    EXPECT_FALSE(dbPanel->borderColor.isValid());
    EXPECT_EQ(dbPanel->GetValue(), QVariant(1));

    // Not found in a required code panel: the description says so, and no message comes.
    panel->QuandoBuscar = NOnExit;
    panel->SetCampoObrigatorio(true);
    typeAndLeave(*panel->Cod_EditButton(), "9");
    EXPECT_EQ(panel->GetDescricao(), "Campo obrigatório!");

    // A required lookup panel does tell, and clears the edit.
    lookup->SetCampoObrigatorio(true);
    // Queued before the edit is left, because the message comes up while the focus moves.
    user.thenMessage("Código não localizado!");
    typeAndLeave(*lookup->Lkp_EditButton(), "XYZ");
    EXPECT_EQ(lookup->Lkp_EditButton()->text(), "");
}

TEST_F(Panels, AnUnknownCodeIsReported) {
    // Whether the lookup runs at each change or on leaving, leaving an unknown code says so.
    for (Buscar quando : {NOnChange, NOnExit}) {
        panel->QuandoBuscar = quando;
        panel->Filtro = "NOME <> 'X'";
        user.thenMessage("Código não localizado!");
        // After the message the focus is back in the code edit, and the panel's own filter has
        // been taken off the dataset again. The second round repeats this with the lookup on
        // leaving.
        typeAndLeave(*panel->Cod_EditButton(), "7");
        EXPECT_EQ(focusedName(), "Cod_EditButton") << quando;
        EXPECT_FALSE(produtos.isFiltered()) << quando;
    }
}

TEST_F(Panels, ALookupPanelMarksWhatIsMissingAlsoWhenItsLookupFails) {
    // The dataset has no such field, so the lookup raises an error. The required mark must be set
    // all the same.
    lookup->FieldID = "SEM_CAMPO";
    lookup->SetCampoObrigatorio(true);
    // As in a program, what the edit's handler raises goes to the application's handler, never through the toolkit.
    QStringList reported;
    setHandlerErrorReporter([&](const std::exception_ptr&) { reported << "failed"; });
    lookup->SetValue(1);
    // The reporter refers to a local list, so it is taken out again before that list goes out of
    // scope.
    setHandlerErrorReporter({});
    EXPECT_EQ(reported, QStringList({"failed"})) << "the failure goes on to the handler";
    EXPECT_EQ(lookup->Edt_Descricao->text(), "Campo obrigatório!");
}

TEST_F(Panels, OneRecordFillsThePanelByItself) {
    // The statement gives exactly one record. There is nothing to choose, so the panel fills
    // itself and is locked against typing and focus.
    produtos.setSql("select ID, REF, NOME, MARCA from PRODUTOS where ID = 1");
    panel->SetAutoBuscar();
    EXPECT_EQ(panel->GetCodigo(), "1");
    EXPECT_TRUE(panel->Cod_EditButton()->isReadOnly());
    EXPECT_EQ(panel->focusPolicy(), Qt::NoFocus);

    produtos.setSql("select ID, REF, NOME, MARCA from PRODUTOS");
    // A local child of the form: it is destroyed at the end of the test, before the form, and Qt
    // then takes it off the form's list of children.
    TPanelSearch other("PnlOutro", &form);
    other.SetDataSet(&produtos);
    other.FieldID = "ID";
    other.FieldResult = "NOME";
    other.SetAutoBuscar();
    // With two records the choice stays with the user, so the panel is left empty and open to
    // typing.
    EXPECT_EQ(other.GetCodigo(), "");
    EXPECT_FALSE(other.Cod_EditButton()->isReadOnly());
}

TEST_F(Panels, ValuesOfTheBoundPanels) {
    // The answer is zero and not null, although the field of the record is empty.
    EXPECT_EQ(dbPanel->GetValue(), QVariant(0)) << "while the bound dataset is browsing";
    venda.edit();
    dbLookup->SetValue(1);
    EXPECT_EQ(dbLookup->Lkp_EditButton()->text(), "CAF");
    typeAndLeave(*dbLookup->Lkp_EditButton(), "");
    // The edit still has to be emptied by clear(), as the empty text above typed nothing. Leaving
    // it then writes null to the bound field.
    dbLookup->Lkp_EditButton()->setFocus();
    dbLookup->Lkp_EditButton()->clear();
    after->setFocus();
    EXPECT_TRUE(venda.field("ID_PRODUTO").isNull()) << "emptying the lookup edit clears the bound field";
}

TEST_F(Panels, TheSearchOpensOnlyWhenItCanFindSomething) {
    // Any window would fail the test: none opens.
    panel->FieldResult.clear();
    panel->Buscar();
    panel->FieldResult = "NOME";
    panel->SetDataSet(nullptr);
    panel->Buscar();
    dbPanel->SetDataSet(nullptr);
    dbPanel->Buscar();
    dbPanel->Cod_EditButton()->button->trigger();

    panel->SetDataSet(&produtos);
    user.then([](QWidget& window) {
        auto& search = dynamic_cast<TFCons_Generico&>(window);
        search.Edt_Buscar->setFocus();
        typeText("ACU\n");
        click(*search.Btn_Confirmar);
    });
    panel->Cod_EditButton()->setFocus();
    // F10 in the code edit opens the search. ACU finds ACUCAR, and confirming puts its ID 2 into
    // the panel. The description has no dash now, because NOME is the one result field left.
    pressKey(Qt::Key_F10);
    EXPECT_EQ(panel->GetCodigo(), "2");
    EXPECT_EQ(panel->GetDescricao(), "ACUCAR");
    EXPECT_FALSE(produtos.isFiltered());
}

TEST_F(Panels, TheTypedEditWidensForItsAlternateButtonExceptInTheCodePanel) {
    const std::vector<std::pair<TSearchPanelBase*, ButtonEdit*>> typed = {{panel, panel->Cod_EditButton()},
                                                                          {dbPanel, dbPanel->Cod_EditButton()},
                                                                          {lookup, lookup->Lkp_EditButton()},
                                                                          {dbLookup, dbLookup->Lkp_EditButton()}};
    for (const auto& [each, edit] : typed) {
        edit->altButton->setVisible(true);
        // Widths are worked out in this call, so it has to follow each change of the extra button.
        // The edit grows from 80 to 100, except in the code panel, and the description begins 2 to
        // the right of it.
        each->PosicionaComponentes();
        EXPECT_EQ(edit->width(), each == panel ? 80 : 100) << each->objectName().toStdString();
        EXPECT_EQ(each->Edt_Descricao->x(), edit->width() + 2) << each->objectName().toStdString();
        edit->altButton->setVisible(false);
        each->PosicionaComponentes();
        EXPECT_EQ(edit->width(), 80) << each->objectName().toStdString();
    }
}

TEST_F(Panels, TheStandardLookClearsEmptyPanels) {
    // A description without a code, which the standard look must remove.
    panel->Edt_Descricao->setText("resto");
    PadronizaForm(&form);
    EXPECT_EQ(panel->GetDescricao(), "");
    EXPECT_TRUE(panel->Cod_EditButton()->frame.hotBold);
    saveScreenshot(form, "search-panels");
}

TEST_F(Panels, TheStandardLookLeavesThePartsOfAPanelAsThePanelMadeThem) {
    // The mixed case of this name shows whether the standard look turns a panel's text into
    // capitals. The row is added before the lookup that reads it.
    db.execute("insert into PRODUTOS values (3, 'pdq', 'Pao de queijo', 'Casa')");
    PadronizaForm(&form);
    panel->SetValue(3);
    EXPECT_EQ(panel->GetDescricao(), "Pao de queijo - Casa");
    EXPECT_FALSE(panel->Edt_Descricao->upperCase());
    EXPECT_FALSE(dbPanel->Cod_EditButton()->upperCase());
    panel->Clear();

    // An unknown code leaves a required panel unfilled.
    panel->QuandoBuscar = NOnExit;
    panel->SetCampoObrigatorio(true);
    typeAndLeave(*panel->Cod_EditButton(), "9");
    EXPECT_EQ(panel->GetDescricao(), "Campo obrigatório!");
    // The code 9 is still in the edit, but it names no record, so the panel does not count as
    // filled.
    EXPECT_FALSE(panel->ValidaCampoOrigatorio());
}

}  // namespace
}  // namespace novaprox
