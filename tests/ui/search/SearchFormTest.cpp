/*
 * Runs the search form against datasets with known rows and checks the filter it builds, the rows
 * it leaves and the value it hands back. A test queues a callback with user.then and then calls
 * CreateConsulta; the callback acts as the user inside the open window and closes it, and the
 * checks after the call see the result. The callback has to be queued before the call, because the
 * call comes back when the search is over. The form filters the caller's dataset itself, so
 * names() reads the search result straight from the shared query.
 */
#include <QApplication>
#include <QHeaderView>
#include <QTest>

#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/parametros/UClasseParametros.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/Query.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Indicators.h"
#include "platform/widgets/Lists.h"
#include "support/TestDatabase.h"
#include "support/TestSistema.h"
#include "support/widgets/Windows.h"
#include "ui/grid/UDBGridPlus.h"
#include "ui/layout/UDmCfgLayout.h"
#include "ui/search/UCons_Generico.h"

namespace novaprox {
namespace {

/// A real table of customers, searched through the form.
class SearchForm : public testing::Test {
protected:
    SearchForm() {
        db.execute(
            "create table CLIENTES (ID integer not null primary key, NOME varchar(60), CIDADE varchar(40), "
            "LIMITE double precision, FAIXA smallint)");
        // The values overlap on purpose of the searches: three limits begin with 12, two customers
        // live in SANTOS, and two share FAIXA 300. A filter that is too wide or too narrow
        // therefore gives another list of names. A changed or added row shifts the expected lists
        // and the row-to-ID pairs (row 0 is ID 1) used further down.
        const QList<QVariantList> rows = {{1, "SILVA", "SANTOS", 12.0, 300},   {2, "SILVEIRA", "CAMPINAS", 12.5, 1},
                                          {3, "SOUZA", "SOROCABA", 12.99, 2},  {4, "O'BRIEN", "OSASCO", 13.0, 3},
                                          {5, "SILOVA", "JUNDIAI", -3.5, 300}, {6, "ANA", "SANTOS", 1234567.0, 4}};
        // The values are bound by position, so each list must keep the column order of the table
        // above.
        for (const QVariantList& row : rows)
            db.execute("insert into CLIENTES values (?, ?, ?, ?, ?)", row);
        query.name = "QryClientes";
    }
    ~SearchForm() override {
        // The form's layout started the process's store; it ends with the test, as it ends with a program.
        TDmCfgLayout::Destroy();
    }

    /// Logs in a company whose general parameters say how searches open and whether they suggest keywords.
    static void empresaComConsulta(TModoAcessoConsulta modo, TLogico sugere) {
        // The company, its parameters and the general parameters have to exist together, since
        // ParametrosConsulta gives nothing for a company without parameters. A test calls this
        // before it opens the form.
        auto empresa = std::make_shared<TEmpresa>();
        empresa->Parametros = std::make_shared<TParametros>();
        empresa->Parametros->paramGeral = std::make_unique<TParamGeral>();
        empresa->Parametros->paramGeral->modoAcessoConsulta = modo;
        empresa->Parametros->paramGeral->habSugestCampoPesquisa = sugere;
        Sistema->SetEmpresa(empresa);
    }

    /// Picks a field by its name and types a keyword, as the user would.
    static void search(TFCons_Generico& form, const QString& fieldName, const QString& keyword) {
        // The lookup goes by the field name kept as the item's data, not by the label the user
        // sees. A failed assertion leaves just this helper, and the calling test runs on.
        const int item = form.CmbBxCampos->findData(fieldName);
        ASSERT_GE(item, 0) << fieldName.toStdString();
        form.CmbBxCampos->setCurrentIndex(item);
        // Setting the index from code is not a user's pick for a Qt combo box, so the handler of
        // the pick is called by hand.
        form.CmbBxCamposSelect();
        form.Edt_Buscar->setFocus();
        form.Edt_Buscar->clear();
        // The line break is the Enter key that runs the search. An empty keyword still sends it.
        typeText(keyword + "\n");
    }

    QStringList names() {
        QStringList found;
        // Rows come in the order of the dataset, here by ID, so the expected lists can be compared
        // without sorting. Rows hidden by the filter are not counted.
        for (int row = 0; row < query.rowCount(); ++row)
            found << query.valueAt(row, query.field("NOME").index()).toString();
        return found;
    }

    TestSistema sistema;
    TestDatabase db;
    // The query holds a pointer to the connection of the member above it. Members are destroyed in
    // reverse order, so the query goes before its database does; keep this order.
    Query query{&db.connection(), "select ID, NOME, CIDADE, LIMITE, FAIXA from CLIENTES order by ID"};
    ModalUser user;
};

TEST_F(SearchForm, KeywordsFilterByTheFieldsType) {
    struct Case {
        const char* field;
        const char* keyword;
        QStringList names;
    };
    // A whole number in LIMITE finds the values with the same whole part: 12 finds 12.0, 12.5 and
    // 12.99 but not 13.0, and -3 finds -3.5. With a decimal part the match is exact, so 12,5 and
    // 12.5 both find 12.5 alone. Numbers too big for the column, such as 70000 for a smallint,
    // find nothing and raise no error. In text, quotes, brackets and comment marks count as plain
    // characters, while * and % stand for any run of characters.
    const std::vector<Case> cases = {
        {"LIMITE", "12", {"SILVA", "SILVEIRA", "SOUZA"}},
        {"LIMITE", "12,5", {"SILVEIRA"}},
        {"LIMITE", "12.5", {"SILVEIRA"}},
        {"LIMITE", "-3", {"SILOVA"}},
        {"LIMITE", "1234567", {"ANA"}},
        {"LIMITE", "1,2,3", {}},
        {"FAIXA", "300", {"SILVA", "SILOVA"}},
        {"FAIXA", "70000", {}},
        {"NOME", "SIL*VA", {"SILVA", "SILOVA"}},
        {"NOME", "o'b", {"O'BRIEN"}},
        {"NOME", "X' OR 'A' = 'A", {}},
        {"NOME", "%VA", {"SILVA", "SILOVA"}},
        {"NOME", "') OR (NOME LIKE '", {}},
        {"NOME", "A' OR NOME IS NOT NULL OR NOME = '", {}},
        {"NOME", "[NOME]", {}},
        {"NOME", "S -- ", {}},
        {"NOME", "S /* ", {}},
        {"NOME", "\"NOME\"", {}},
        {"NOME", "''", {}},
        {"ID", "99999999999", {}},
    };
    // Results are gathered by position while the form is open and compared after it has closed, so
    // found[i] belongs to cases[i].
    std::vector<QStringList> found;
    user.then([&](QWidget& window) {
        auto& form = dynamic_cast<TFCons_Generico&>(window);
        for (const Case& each : cases) {
            search(form, each.field, each.keyword);
            found.push_back(names());
        }
        // Text pasted into a number field cannot reach the filter's structure either.
        for (const auto& [field, text] : std::vector<std::pair<QString, QString>>{
                 {"ID", "1) OR (1 = 1"}, {"LIMITE", "1) OR (1 = 1"}, {"LIMITE", "NAN"}, {"LIMITE", "INF"}}) {
            // The empty search picks the field and brings back all six rows, so a count of zero
            // below can come only from the text that follows. That text is set directly, since
            // typing it would pass through the edit's own handling of keys.
            search(form, field, "");
            form.Edt_Buscar->setFocus();
            form.Edt_Buscar->setText(text);
            pressKey(Qt::Key_Return);
            EXPECT_EQ(query.rowCount(), 0) << field.toStdString() << " " << text.toStdString();
        }
        search(form, "NOME", "SIL*VA");
        // The star becomes a percent sign and another one is added at the end: SIL*VA turns into
        // SIL%VA%. SILVA and SILOVA match it; SILVEIRA has no VA after SIL and does not.
        EXPECT_EQ(query.filter(), "NOME LIKE 'SIL%VA%'");
        EXPECT_EQ(form.LblRegistros->text(), "2 registros encontrados.");
        saveScreenshot(form, "search-form");
        pressKey(Qt::Key_Escape);
    });
    TFCons_Generico::CreateConsulta({}, "Clientes", &query, "NOME", "ID", {}, {});
    // Ends the test when the callback did not get through its cases, because the loop below
    // indexes both lists with the same number.
    ASSERT_EQ(found.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(found[i], cases[i].names) << cases[i].field << " " << cases[i].keyword;
    // The filter belongs to the search, so the caller's query must come back without it.
    EXPECT_FALSE(query.isFiltered());
    EXPECT_TRUE(query.filter().isEmpty());
}

TEST_F(SearchForm, AnEmptyKeywordPutsBackTheDataSetsOwnFilter) {
    // This filter is there before the form opens, and the form starts from its two rows, SILVA and
    // ANA.
    query.setFilter("CIDADE = 'SANTOS'");
    user.then([&](QWidget& window) {
        auto& form = dynamic_cast<TFCons_Generico&>(window);
        EXPECT_EQ(names(), QStringList({"SILVA", "ANA"}));
        search(form, "NOME", "A");
        EXPECT_EQ(names(), QStringList({"ANA"}));
        // Clearing the edit is enough to bring the dataset's own filter back; no Enter follows
        // here.
        form.Edt_Buscar->clear();
        EXPECT_EQ(query.filter(), "CIDADE = 'SANTOS'");
        EXPECT_EQ(names(), QStringList({"SILVA", "ANA"}));
        pressKey(Qt::Key_Escape);
    });
    TFCons_Generico::CreateConsulta({}, "Clientes", &query, "NOME", "ID", {}, {});
    // Once the form is closed the query carries no filter at all, including the one set before the
    // search.
    EXPECT_FALSE(query.isFiltered());
    EXPECT_TRUE(query.filter().isEmpty());
}

TEST_F(SearchForm, OneSearchAtATimeAndTheFlagIsReleased) {
    int opened = 0;
    user.then([&](QWidget& window) {
        ++opened;
        auto& form = dynamic_cast<TFCons_Generico&>(window);
        // Without a receiver there is nothing to confirm, so the button reads OK and the cancel
        // button is hidden. The second half of the test opens the form with a receiver and finds
        // Confirmar instead.
        EXPECT_EQ(form.Btn_Confirmar->text(), "&OK");
        EXPECT_FALSE(form.Btn_Cancelar->isVisible());
        // Called while the first form is still open, this must return without a window of its own.
        TFCons_Generico::CreateConsulta({}, "Outra", &query, "NOME", "ID", {}, {});
        pressKey(Qt::Key_Escape);
    });
    TFCons_Generico::CreateConsulta({}, "Clientes", &query, "NOME", "ID", {}, {});
    EXPECT_EQ(opened, 1);

    Edit receiver("EdtCliente");
    user.then([&](QWidget& window) {
        auto& form = dynamic_cast<TFCons_Generico&>(window);
        EXPECT_EQ(form.Btn_Confirmar->text(), "&Confirmar");
        search(form, "NOME", "SOU");
        click(*form.Btn_Confirmar);
    });
    TFCons_Generico::CreateConsulta(&receiver, "Clientes", &query, "NOME", "ID", {}, {});
    // The receiver gets the value of the key field, not the text that was searched: SOU leaves
    // SOUZA, whose ID is 3.
    EXPECT_EQ(receiver.text(), "3");
    // The flag is kept under the form's class name. If it stayed set after closing, later searches
    // would be taken for a second one and would not open.
    EXPECT_EQ(Sistema->GetSituacaoSemaforo("TFCons_Generico"), tsFechado) << "no flag is left behind";

    // Without a dataset nothing opens.
    TFCons_Generico::CreateConsulta(&receiver, "Clientes", nullptr, "NOME", "ID", {}, {});

    // A search that fails on opening leaves the way open for the next one.
    Query broken(&db.connection(), "select NADA from CLIENTES");
    // The table has no column NADA, so the statement fails when the form opens it. The exception
    // must reach the caller, and the flag must be released on that path too; the next call, closed
    // with Escape, goes through the same way in.
    EXPECT_ANY_THROW(TFCons_Generico::CreateConsulta(&receiver, "Clientes", &broken, "NOME", "ID", {}, {}));
    user.then([&](QWidget&) { pressKey(Qt::Key_Escape); });
    TFCons_Generico::CreateConsulta(&receiver, "Clientes", &query, "NOME", "ID", {}, {});
}

TEST_F(SearchForm, FieldsAreListedByTheirKind) {
    // The dataset is not opened in this test: the field definitions are enough to fill the list.
    ClientDataSet data;
    data.addField("CIDADE", FieldType::Text, 20).label = "Cidade";
    data.addField("NOME", FieldType::Text, 20).label = "Nome";
    data.addField("CODIGO", FieldType::Integer).label = "Código";
    data.addField("UUID_X", FieldType::Text, 20).visible = false;
    user.then([&](QWidget& window) {
        auto& form = dynamic_cast<TFCons_Generico&>(window);
        QStringList labels;
        for (int i = 0; i < form.CmbBxCampos->count(); ++i)
            labels << form.CmbBxCampos->itemText(i);
        // The list does not follow the order in which the fields were added: Código, the integer,
        // comes first although it was added third, and Nome comes before Cidade. The invisible
        // field UUID_X is left out.
        EXPECT_EQ(labels, QStringList({"Código", "Nome", "Cidade"}));
        pressKey(Qt::Key_Escape);
    });
    TFCons_Generico::CreateConsulta({}, "Cidades", &data, {}, "CODIGO", {}, {});
}

TEST_F(SearchForm, AListReceivesEverySelectedRow) {
    QStringList chosen;
    user.then([&](QWidget& window) {
        auto& form = dynamic_cast<TFCons_Generico&>(window);
        QItemSelectionModel* selection = form.DBGrdConsulta->selectionModel();
        // Select adds to what is already selected, and Rows widens the one index to its whole row.
        // Rows 0, 2 and 4 hold the IDs 1, 3 and 5.
        for (int row : {0, 2, 4})
            selection->select(form.DBGrdConsulta->model().index(row, 0),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
        click(*form.Btn_Confirmar);
    });
    TFCons_Generico::CreateConsulta(&chosen, "Clientes", &query, "NOME", "ID", {}, {});
    EXPECT_EQ(chosen, QStringList({"1", "3", "5"}));

    // Rows picked with Ctrl and the mouse; the row that was current when the form opened is not among them.
    chosen.clear();
    user.then([&](QWidget& window) {
        TDBGridPlus& grid = *dynamic_cast<TFCons_Generico&>(window).DBGrdConsulta;
        // Rows 1, 3 and 5 hold the IDs 2, 4 and 6. Clicks go to the viewport because the cell
        // rectangles are in its coordinates.
        for (int row : {1, 3, 5})
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ControlModifier,
                              grid.visualRect(grid.model().index(row, 0)).center());
        saveScreenshot(window, "search-form-picked");
        click(*dynamic_cast<TFCons_Generico&>(window).Btn_Confirmar);
    });
    TFCons_Generico::CreateConsulta(&chosen, "Clientes", &query, "NOME", "ID", {}, {});
    EXPECT_EQ(chosen, QStringList({"2", "4", "6"}));

    // The picked rows are records: a sort moves them, a filter hides them until it is taken away.
    std::vector<QStringList> rounds;
    // IDs 2, 4 and 6 are SILVEIRA, O'BRIEN and ANA. After the sort by name they stand in other
    // rows, so a selection kept by row number would now point at other customers.
    user.then([&](QWidget& window) {
        auto& form = dynamic_cast<TFCons_Generico&>(window);
        TDBGridPlus& grid = *form.DBGrdConsulta;
        for (int row : {1, 3, 5})
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ControlModifier,
                              grid.visualRect(grid.model().index(row, 0)).center());
        grid.OrderColumn(grid.ColumnOf("NOME"));
        // The keyword S leaves SILVEIRA as the one picked row in view, the empty keyword shows the
        // three picks again, and O' leaves O'BRIEN. The filter is applied by a direct call,
        // without Enter.
        for (const char* keyword : {"S", "", "O'"}) {
            form.Edt_Buscar->setText(keyword);
            form.AplicaFiltro();
            QStringList picked;
            for (const QModelIndex& row : grid.selectionModel()->selectedRows())
                picked << query.valueAt(row.row(), query.field("ID").index()).toString();
            // Sorted so that the comparison does not depend on the order of the selection or of
            // the grid.
            picked.sort();
            rounds.push_back(picked);
        }
        click(*form.Btn_Confirmar);
    });
    chosen.clear();
    TFCons_Generico::CreateConsulta(&chosen, "Clientes", &query, "NOME", "ID", {}, {});
    EXPECT_EQ(rounds, std::vector<QStringList>({{"2"}, {"2", "4", "6"}, {"4"}}));
    // The last keyword is still in force when the button is clicked, so IDs 2 and 6 are picked but
    // hidden and are not handed over.
    EXPECT_EQ(chosen, QStringList({"4"})) << "only what the user sees picked";
}

TEST_F(SearchForm, ADataBoundReceiverKeepsItsFieldUntilARecordIsChosen) {
    ClientDataSet venda;
    venda.addField("ID_CLIENTE", FieldType::Integer);
    venda.addField("EMISSAO", FieldType::Date);
    venda.open();
    venda.append();
    venda.field("ID_CLIENTE").setValue(4);
    venda.field("EMISSAO").setValue(QVariant::fromValue(DateTime(2026, 3, 1)));
    // Posting puts the record back into browse state. A receiver that prepared itself by editing
    // or emptying its field would show in the state or the values checked after the loop.
    venda.post();
    DBButtonEdit cliente("EdtCliente");
    cliente.link.setDataSet(&venda);
    cliente.link.setFieldName("ID_CLIENTE");
    DBDateEdit emissao("EdtEmissao");
    emissao.link.setDataSet(&venda);
    emissao.link.setFieldName("EMISSAO");
    Edit plain("EdtNome");
    plain.setText("ANTES");
    // Each of the three searches is cancelled with Escape. The two bound receivers must keep their
    // value, while the plain edit loses ANTES although no record was chosen.
    for (QWidget* receiver : std::initializer_list<QWidget*>{&cliente, &emissao, &plain}) {
        user.then([&](QWidget&) { pressKey(Qt::Key_Escape); });
        TFCons_Generico::CreateConsulta(receiver, "Clientes", &query, "NOME", "ID", {}, {});
    }
    EXPECT_EQ(venda.state(), DataSetState::Browse);
    EXPECT_EQ(venda.field("ID_CLIENTE").asInt(), 4);
    EXPECT_EQ(venda.field("EMISSAO").asDateTime(), DateTime(2026, 3, 1));
    EXPECT_EQ(plain.text(), "") << "a plain edit starts empty";

    user.then([&](QWidget& window) {
        search(dynamic_cast<TFCons_Generico&>(window), "NOME", "ANA");
        click(*dynamic_cast<TFCons_Generico&>(window).Btn_Confirmar);
    });
    // This time a record is confirmed, and the bound field goes from 4 to 6, the ID of ANA.
    TFCons_Generico::CreateConsulta(&cliente, "Clientes", &query, "NOME", "ID", {}, {});
    EXPECT_EQ(venda.field("ID_CLIENTE").asInt(), 6);
}

TEST_F(SearchForm, TheHighlightsKeepTheirPlaces) {
    // The names of the highlighted fields come in one string, parted by a semicolon or a space,
    // and their place in it matters. With an empty first place the first label falls back to the
    // name, so ;CIDADE shows ANA in the first label and still fills the second. With one name, or
    // none, the second label stays hidden.
    struct Case {
        const char* campoDestaque;
        bool first;
        bool second;
        const char* firstText;
    };
    for (const Case& each : std::vector<Case>{{"", true, false, "ANA"},
                                              {"CIDADE", true, false, "SANTOS"},
                                              {";CIDADE", true, true, "ANA"},
                                              {"CIDADE;NOME", true, true, "SANTOS"},
                                              {"CIDADE NOME", true, true, "SANTOS"}}) {
        user.then([&](QWidget& window) {
            auto& form = dynamic_cast<TFCons_Generico&>(window);
            // Narrows the rows to the one with NOME ANA and CIDADE SANTOS, so the text of the
            // label tells which field it shows.
            search(form, "NOME", "ANA");
            EXPECT_EQ(form.RzDBLabelDestaque->isVisibleTo(&form), each.first) << each.campoDestaque;
            EXPECT_EQ(form.RzDBLabelDestaque2->isVisibleTo(&form), each.second) << each.campoDestaque;
            EXPECT_EQ(form.RzDBLabelDestaque->text(), each.firstText) << each.campoDestaque;
            pressKey(Qt::Key_Escape);
        });
        TFCons_Generico::CreateConsulta({}, "Clientes", &query, "NOME", "ID", each.campoDestaque, {});
    }
}

TEST_F(SearchForm, InactivePricesAreGreyEvenWhenSelected) {
    ClientDataSet precos;
    precos.name = "DSTLkpTabelaPrecoI";
    precos.addField("ID", FieldType::Integer);
    precos.addField("NOME", FieldType::Text, 20);
    precos.addField("STATUS", FieldType::Integer);
    precos.open();
    // Every row has the same name, so a difference in the drawn text can come only from STATUS: 0
    // is expected in grey, 1 is not.
    for (const QVariantList& row : {QVariantList{1, "MMMMMMMM", 0}, {2, "MMMMMMMM", 1}, {3, "MMMMMMMM", 0}}) {
        precos.append();
        for (int i = 0; i < 3; ++i)
            precos.field(i).setValue(row[i]);
        precos.post();
    }
    // The appends left the cursor on the last row. Going back makes the first row, an inactive
    // one, the selected row when the form opens, which is the case the test's name speaks of.
    precos.first();
    std::vector<bool> grey;
    user.then([&](QWidget& window) {
        TDBGridPlus& grid = *dynamic_cast<TFCons_Generico&>(window).DBGrdConsulta;
        const QImage image = grid.viewport()->grab().toImage();
        // The column's place in the grid is turned into the index the model uses. The two differ
        // as soon as columns are moved.
        const int column = grid.horizontalHeader()->logicalIndex(grid.ColumnOf("NOME"));
        for (int row = 0; row < 3; ++row) {
            // The cut with the image keeps the pixel loop inside it when a cell reaches past the
            // visible area.
            const QRect cell = grid.visualRect(grid.model().index(row, column)).intersected(image.rect());
            // Text drawn in grey has no pixel darker than its colour; black text has.
            int darkest = 255;
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x)
                    darkest = std::min(darkest, qGray(image.pixel(x, y)));
            // The range runs from 112 to 144, around the middle grey of 128. Black text goes far
            // below it, and a cell with nothing but a light background stays above, so neither
            // passes for grey.
            grey.push_back(darkest >= 0x70 && darkest <= 0x90);
        }
        pressKey(Qt::Key_Escape);
    });
    TFCons_Generico::CreateConsulta({}, "Precos", &precos, "NOME", "ID", {}, {});
    EXPECT_EQ(grey, std::vector<bool>({true, false, true})) << "the first row is the selected one";
}

TEST_F(SearchForm, AGridColumnReceivesTheValueInItsField) {
    ClientDataSet venda;
    venda.addField("ID_CLIENTE", FieldType::Integer);
    venda.open();
    TDBGridPlus grid("GrdVenda");
    grid.SetKey("TESTE");
    grid.SetUseDBLayout(false);
    grid.AddColumn("ID_CLIENTE");
    grid.SetDataSet(&venda);
    // Two callbacks are queued, one for each of the two calls below: the first window is
    // cancelled, the second confirmed.
    user.then([&](QWidget& window) {
        search(dynamic_cast<TFCons_Generico&>(window), "NOME", "OLI");
        pressKey(Qt::Key_Escape);
    });
    user.then([&](QWidget& window) {
        search(dynamic_cast<TFCons_Generico&>(window), "NOME", "ANA");
        click(*dynamic_cast<TFCons_Generico&>(window).Btn_Confirmar);
    });
    TFCons_Generico::CreateConsulta({&grid, 0}, "Clientes", &query, "NOME", "ID", {}, {});
    // A cancelled search must not leave an empty record behind in the grid's dataset.
    EXPECT_EQ(venda.rowCount(), 0) << "cancelled";
    TFCons_Generico::CreateConsulta({&grid, 0}, "Clientes", &query, "NOME", "ID", {}, {});
    // The receiver is the grid with the index of its column. The dataset had no record, so
    // confirming has to add one before the ID 6 can be written to it.
    EXPECT_EQ(venda.field("ID_CLIENTE").asInt(), 6);
}

TEST_F(SearchForm, ClosedModeListsTheStatementsFieldsAndOpensOnTheFirstSearch) {
    db.execute("create table TENTIDADE (ID integer not null primary key, NOME varchar(60))");
    db.execute("insert into TENTIDADE values (1, 'FULANO')");
    db.execute("insert into TENTIDADE values (2, 'BELTRANO')");
    Query entidades(&db.connection(), "select ID, NOME from TENTIDADE where ID > :MINIMO order by NOME");
    entidades.setParam("MINIMO", 0);
    // The parameters are asked for at three stages: with no company, with a company that has no
    // parameters, and with complete ones. The first two must give an empty value and not fail on
    // what is absent.
    EXPECT_EQ(TFCons_Generico::ParametrosConsulta(), std::nullopt) << "before a login";
    Sistema->SetEmpresa(std::make_shared<TEmpresa>());
    EXPECT_EQ(TFCons_Generico::ParametrosConsulta(), std::nullopt) << "without parameters";
    empresaComConsulta(macDatasetFechado, tlNao);
    user.then([&](QWidget& window) {
        auto& form = dynamic_cast<TFCons_Generico&>(window);
        // In closed mode the form opens without running the query, yet it already lists the two
        // fields of the statement. The first search then opens the dataset, and BEL leaves
        // BELTRANO alone.
        EXPECT_FALSE(entidades.isActive());
        ASSERT_EQ(form.CmbBxCampos->count(), 2);
        search(form, "NOME", "BEL");
        EXPECT_TRUE(entidades.isActive());
        EXPECT_EQ(entidades.rowCount(), 1);
        pressKey(Qt::Key_Escape);
    });
    TFCons_Generico::CreateConsulta({}, "Entidades", &entidades, "NOME", "ID", {}, {});

    // The dictionary knows DESCRICAO, and a column named in lower case is another name, which it does not know.
    Query descritas(&db.connection(), "select ID, NOME as \"descricao\", NOME as DESCRICAO from TENTIDADE");
    user.then([&](QWidget& window) {
        auto& form = dynamic_cast<TFCons_Generico&>(window);
        EXPECT_FALSE(descritas.isActive());
        EXPECT_EQ(form.CmbBxCampos->itemText(form.CmbBxCampos->findData("descricao")), "descricao");
        EXPECT_EQ(form.CmbBxCampos->itemText(form.CmbBxCampos->findData("DESCRICAO")), "Descrição");
        pressKey(Qt::Key_Escape);
    });
    TFCons_Generico::CreateConsulta({}, "Entidades", &descritas, "ID", "ID", {}, {});
}

TEST_F(SearchForm, KeywordsTypedBeforeAreSuggested) {
    empresaComConsulta(macDatasetAberto, tlSim);
    user.then([&](QWidget& window) {
        search(dynamic_cast<TFCons_Generico&>(window), "NOME", "SOU");
        pressKey(Qt::Key_Escape);
    });
    TFCons_Generico::CreateConsulta({}, "Clientes", &query, "NOME", "ID", {}, {});
    // The keyword is in the file once the first form has closed, and the second form finds it
    // there.
    EXPECT_TRUE(sistema.folder.read("AutoComplete.xml").contains("SOU"));

    user.then([&](QWidget& window) {
        auto& form = dynamic_cast<TFCons_Generico&>(window);
        form.Edt_Buscar->setFocus();
        typeText("S");
        EXPECT_EQ(form.Edt_Buscar->text(), "SOU");
        // The completed part stays selected, so the next key typed replaces it and the user can go
        // on to another word.
        EXPECT_EQ(form.Edt_Buscar->selectedText(), "OU");
        pressKey(Qt::Key_Escape);
    });
    TFCons_Generico::CreateConsulta({}, "Clientes", &query, "NOME", "ID", {}, {});
}

TEST_F(SearchForm, AKeywordOfAFieldWithALongNameIsSuggestedToo) {
    empresaComConsulta(macDatasetAberto, tlSim);
    const QString longName = "DESCRICAO_COMPLETA_DO_PRODUTO_PARA_NOTA";  // 39 characters, kept as 32
    ClientDataSet data;
    data.addField(longName, FieldType::Text, 40).label = "Descrição completa";
    data.open();
    data.append();
    data.field(longName).setValue("PARAFUSO");
    data.post();
    user.then([&](QWidget& window) {
        search(dynamic_cast<TFCons_Generico&>(window), longName, "PARA");
        pressKey(Qt::Key_Escape);
    });
    TFCons_Generico::CreateConsulta({}, "Produtos", &data, longName, longName, {}, {});
    // The keyword is filed under the first 32 characters of the field name. Reading has to cut the
    // name in the same way, or the second form would find no suggestion for this field.
    EXPECT_TRUE(sistema.folder.read("AutoComplete.xml").contains(longName.left(32).toUtf8()));

    user.then([&](QWidget& window) {
        auto& form = dynamic_cast<TFCons_Generico&>(window);
        form.Edt_Buscar->setFocus();
        typeText("P");
        // The suggestion is PARA, the keyword typed before, and not PARAFUSO, the value in the
        // record.
        EXPECT_EQ(form.Edt_Buscar->text(), "PARA");
        pressKey(Qt::Key_Escape);
    });
    TFCons_Generico::CreateConsulta({}, "Produtos", &data, longName, longName, {}, {});
}

TEST_F(SearchForm, ADateIsTypedThroughItsMaskAndFiltersOnEnter) {
    ClientDataSet data;
    data.addField("NOME", FieldType::Text, 20);
    data.addField("EMISSAO", FieldType::Date).label = "Emissão";
    data.open();
    for (const auto& [nome, dia] : std::vector<std::pair<QString, int>>{{"A", 1}, {"B", 2}, {"C", 1}}) {
        data.append();
        data.field("NOME").setValue(nome);
        data.field("EMISSAO").setValue(QVariant::fromValue(DateTime(2026, 3, dia)));
        data.post();
    }
    user.then([&](QWidget& window) {
        auto& form = dynamic_cast<TFCons_Generico&>(window);
        form.Edt_Buscar->setFocus();
        // The x is dropped and the mask puts in the slashes. The text stays red until it makes a
        // whole date.
        typeText("01x03");
        EXPECT_EQ(textColor(form.Edt_Buscar), QColor(Qt::red)) << "no date yet";
        typeText("2026");
        EXPECT_EQ(form.Edt_Buscar->text(), "01/03/2026");
        EXPECT_EQ(textColor(form.Edt_Buscar), QColor(Qt::black));
        pressKey(Qt::Key_Return);
        // Enter filters by the date typed: the first of March is in records A and C, while B has
        // the second.
        EXPECT_EQ(data.rowCount(), 2);
        pressKey(Qt::Key_Escape);
    });
    TFCons_Generico::CreateConsulta({}, "Notas", &data, "EMISSAO", "NOME", {}, {});
}

TEST_F(SearchForm, TaxNumbersAreMaskedWhileTyped) {
    ClientDataSet data;
    data.addField("CNPJ_CPF", FieldType::Text, 20).label = "CPF / CNPJ";
    user.then([&](QWidget& window) {
        auto& form = dynamic_cast<TFCons_Generico&>(window);
        form.Edt_Buscar->setFocus();
        // Eleven digits take the shape of a CPF. Three more make fourteen, and the same digits are
        // grouped anew as a CNPJ, so the mask follows the length of what has been typed.
        typeText("12345678901");
        EXPECT_EQ(form.Edt_Buscar->text(), "123.456.789-01");
        typeText("234");
        EXPECT_EQ(form.Edt_Buscar->text(), "12.345.678/9012-34");
        pressKey(Qt::Key_Escape);
    });
    TFCons_Generico::CreateConsulta({}, "Pessoas", &data, "CNPJ_CPF", "CNPJ_CPF", {}, {});
}

TEST_F(SearchForm, NumbersAreReadEitherWay) {
    struct Case {
        const char* text;
        std::optional<double> value;
        bool decimal;
    };
    // When both marks occur, the last one is the decimal mark, so 1.234,56 and 1,234.56 are the
    // same number. A single mark as in 12,5 is a decimal mark too. A mark that comes twice can
    // only part thousands: 1.234.567 has groups of three and is read, 1,2,3 has not and gives no
    // value. NAN and INF are refused, although common number parsers accept them.
    for (const Case& each : std::vector<Case>{{"1.234,56", 1234.56, true},
                                              {"1,234.56", 1234.56, true},
                                              {"12,5", 12.5, true},
                                              {"12.5", 12.5, true},
                                              {"1.234.567", 1234567, false},
                                              {"1,2,3", std::nullopt, false},
                                              {" ", std::nullopt, false},
                                              {"abc", std::nullopt, false},
                                              {"NAN", std::nullopt, false},
                                              {"-INF", std::nullopt, false}}) {
        bool decimal = false;
        EXPECT_EQ(TFCons_Generico::ConverteNumero(each.text, &decimal), each.value) << each.text;
        // The decimal flag is compared only when the text was read as a number; for refused text
        // it is left unchecked.
        if (each.value) {
            EXPECT_EQ(decimal, each.decimal) << each.text;
        }
    }
}

}  // namespace
}  // namespace novaprox
