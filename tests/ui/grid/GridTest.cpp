/*
 * Drives the database grid and its export form through real widgets and checks what the user would
 * see, what reaches the layout store and what lands in exported files. The grid tests build a
 * window over a small customers table, change the layout by mouse, key or call, destroy the window
 * and open a second one on the same in-memory layout to see the state return. Restoring takes
 * place when the dataset opens and saving when the window goes, so the order of scopes is part of
 * those tests. The export tests fill an in-memory dataset, write into a temporary folder and
 * compare the resulting text. Modal dialogs are answered by steps queued beforehand, because the
 * call that opens one does not return until it closes.
 */
#include <QApplication>
#include <QBoxLayout>
#include <QFile>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>

#include <map>

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/Query.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Lists.h"
#include "platform/widgets/StandardDialogs.h"
#include "platform/zip/ZipArchive.h"
#include "support/TestDatabase.h"
#include "support/widgets/Windows.h"
#include "ui/StandardLook.h"
#include "ui/grid/UDBGridPlus.h"
#include "ui/grid/UFrmExportar.h"
#include "ui/grid/UFrmGrdColunas.h"
#include "ui/layout/UClasseLayoutDB.h"

namespace novaprox {
namespace {

/// A layout kept in memory, shared by the views made on it, as the store is shared by a user's grids.
struct MemoryLayout {
    // Keyed by section and ident in upper case with a bar between them, such as
    // "FRMCLIENTES_QRYCLIENTES|NOME_WIDTH". Tests that plant or read entries directly must spell
    // the key in this form.
    std::map<QString, QString> values;
    // Counts the calls of UpdateFile, so a test can tell that a save was completed and not merely
    // that values were written.
    int sends = 0;
};

// Stands in for the grid's layout store. It holds a reference to the shared layout, so what one
// grid writes is found by the next grid's view even after the first view is destroyed.
class MemoryView : public TCustomIniFile {
public:
    MemoryView(MemoryLayout& layout, QString name) : layout_(layout), name_(std::move(name)) {}

    QString FileName() const override { return name_; }
    QString ReadString(const QString& section, const QString& ident, const QString& defaultValue) override {
        // Both halves of the key are folded to upper case here and in the write and delete methods
        // alike; folding in one place alone would make saved values unreachable. An absent entry
        // yields the caller's default, while a stored empty string is returned as it is.
        const auto found = layout_.values.find(section.toUpper() + "|" + ident.toUpper());
        return found == layout_.values.end() ? defaultValue : found->second;
    }
    void WriteString(const QString& section, const QString& ident, const QString& value) override {
        layout_.values[section.toUpper() + "|" + ident.toUpper()] = value;
    }
    void EraseSection(const QString& section) override {
        // The bar belongs to the prefix: erasing section "A" removes "A|X" but leaves "AB|X"
        // alone.
        std::erase_if(layout_.values,
                      [&](const auto& entry) { return entry.first.startsWith(section.toUpper() + "|"); });
    }
    void DeleteKey(const QString& section, const QString& ident) override {
        layout_.values.erase(section.toUpper() + "|" + ident.toUpper());
    }
    // Values are already in the map by now, so there is nothing left to flush and the call is just
    // counted.
    void UpdateFile() override { ++layout_.sends; }

private:
    MemoryLayout& layout_;
    QString name_;
};

/// A grid whose form says how many dots an inch has.
class ScaledGrid : public TDBGridPlus {
public:
    using TDBGridPlus::TDBGridPlus;
    // Set before the dataset opens, so that the widths read from the layout are scaled with it. A
    // test can pretend to run at 144 dots per inch on any screen.
    int ppi = 96;
    int GetPPI() const override { return ppi; }
};

/// A small window on a real table of customers.
class Grid : public testing::Test {
protected:
    // Runs before each test of the fixture, giving it a fresh table. IDs follow the insertion
    // order from 1 to 5, so in the unsorted query a record's ID equals its number. The names are
    // deliberately out of order: sorted, they run ANA (2), BEATRIZ (5), CARLOS (4), JOSE (3),
    // MARIA (1), which lets a test tell a sorted view from an unsorted one.
    Grid() {
        db.execute("create table CLIENTES (ID integer not null primary key, NOME varchar(60), CIDADE varchar(40))");
        const QStringList nomes = {"MARIA", "ANA", "JOSE", "CARLOS", "BEATRIZ"};
        const QStringList cidades = {"SANTOS", "CAMPINAS", "SOROCABA", "JUNDIAI", "OSASCO"};
        for (int i = 0; i < nomes.size(); ++i)
            db.execute("insert into CLIENTES values (?, ?, ?)", {i + 1, nomes[i], cidades[i]});
    }

    /// A window holding a grid over its own query, with the layout kept in `layout`.
    struct Host {
        // Prepares the window but leaves the query closed, so a test can still plant columns,
        // change the SQL or switch the kind of storage before the layout is applied.
        Host(Grid& test, int ppi = 96) : form("FrmClientes", "Clientes", Form::Border::Sizeable) {
            query = std::make_unique<Query>(&test.db.connection(), "select ID, NOME, CIDADE from CLIENTES");
            // The dataset's name is half of the layout section: form and query together give
            // FRMCLIENTES_QRYCLIENTES, which the tests look up literally.
            query->name = "QryClientes";
            // The form is the grid's parent and deletes it, hence the plain pointer.
            grid = new ScaledGrid("GrdClientes", &form);
            grid->ppi = ppi;
            grid->SetKey("TESTE");
            grid->SetCfgLayout(std::make_unique<MemoryView>(test.layout, "TESTE.virtual"));
            auto* column = new QVBoxLayout(&form);
            column->addWidget(grid);
            form.resize(520, 260);
        }
        // Saves in the destructor's body, while query and grid are both alive. The members go
        // afterwards in reverse order, the query first and then the form with its grid. Closing a
        // Host's scope is therefore how tests trigger a save.
        ~Host() { grid->SaveAll(); }

        // Attaches the dataset before opening it, since the opening is what makes the grid build
        // its columns and bring back the saved layout.
        void open() {
            grid->SetDataSet(query.get());
            query->open();
        }
        // Field names by the position shown on screen, so a dragged column appears where the user
        // sees it.
        QStringList order() const {
            QStringList names;
            for (int position = 0; position < grid->ColumnCount(); ++position)
                names << grid->Column(position).FieldName;
            return names;
        }

        Form form;
        std::unique_ptr<Query> query;
        ScaledGrid* grid;
    };

    /// The middle of a column's title, in the header's viewport.
    static QPoint titleOf(TDBGridPlus& grid, int position) {
        QHeaderView* header = grid.horizontalHeader();
        // Qt's header measures sections by logical index, which stops matching the visible
        // position once a column has been moved. With CIDADE dragged to the front, position 0 is
        // still logical section 2.
        const int section = header->logicalIndex(position);
        return {header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2};
    }

    TestDatabase db;
    // Lives as long as the test, so it carries saved values from one Host to the next.
    MemoryLayout layout;
};

// Goes through mouse events rather than the grid's own methods, so it also covers the wiring
// between the header and the grid. The inner scope destroys the first window, which saves, before
// the second one reads.
TEST_F(Grid, SortedResizedAndReorderedByTheMouseComesBackTheSame) {
    int cidadeWidth = 0;
    {
        Host host(*this);
        host.open();
        showActive(host.form);
        TDBGridPlus& grid = *host.grid;
        ASSERT_EQ(host.order(), QStringList({"ID", "NOME", "CIDADE"}));
        QWidget* titles = grid.horizontalHeader()->viewport();

        // Position 1 is NOME. Sorting puts the cursor on the first record of the new order, ANA.
        QTest::mouseClick(titles, Qt::LeftButton, {}, titleOf(grid, 1));
        EXPECT_EQ(host.query->indexFieldNames(), "NOME:A");
        EXPECT_EQ(host.query->field("NOME").asString(), "ANA");

        // Widens CIDADE by dragging the right edge of its title.
        const int section = grid.horizontalHeader()->logicalIndex(2);
        // The last pixel inside the title. Qt's header takes a press this close to a border as the
        // start of a resize, while a press in the middle starts a move or a click.
        const int edge = grid.horizontalHeader()->sectionViewportPosition(section) +
                         grid.horizontalHeader()->sectionSize(section) - 1;
        const int y = grid.horizontalHeader()->height() / 2;
        QTest::mousePress(titles, Qt::LeftButton, {}, {edge, y});
        QTest::mouseMove(titles, {edge + 40, y});
        QTest::mouseRelease(titles, Qt::LeftButton, {}, {edge + 40, y});
        cidadeWidth = grid.ColumnWidth(2);
        EXPECT_GT(cidadeWidth, 64);

        // Drags CIDADE's title to the front.
        const QPoint from = titleOf(grid, 2);
        QTest::mousePress(titles, Qt::LeftButton, {}, from);
        // Moves in steps of 20 pixels because a header starts dragging a section only after the
        // pointer has travelled some distance with the button down. The last move ends at x = 2,
        // over the first title, so the column lands before ID.
        for (int x = from.x(); x > 2; x -= 20)
            QTest::mouseMove(titles, {x, y});
        QTest::mouseMove(titles, {2, y});
        QTest::mouseRelease(titles, Qt::LeftButton, {}, {2, y});
        ASSERT_EQ(host.order(), QStringList({"CIDADE", "ID", "NOME"}));
        // Picks CARLOS, who is neither the first record by ID nor the first by name, so finding
        // him again later cannot be a matter of default position.
        host.query->locate("ID", 4);
        saveScreenshot(host.form, "grid");
    }
    // The field's name is stored without a direction here; the ascending order is checked below
    // through the reopened query.
    EXPECT_EQ(layout.values["FRMCLIENTES_QRYCLIENTES|FIELDORDER"], "NOME");

    // A new form, query and grid that share nothing with the first ones but the table and the
    // layout.
    Host again(*this);
    again.open();
    showActive(again.form);
    EXPECT_EQ(again.order(), QStringList({"CIDADE", "ID", "NOME"}));
    EXPECT_EQ(again.grid->ColumnWidth(0), cidadeWidth);
    EXPECT_EQ(again.query->indexFieldNames(), "NOME:A");
    EXPECT_TRUE(again.grid->Column(2).TitleBold);
    EXPECT_FALSE(again.grid->Column(0).TitleBold);
    EXPECT_EQ(again.query->field("ID").asInt(), 4) << "the current record comes back by its key";
}

// Covers the two ways a sort is put on a dataset: a query gets index field names such as "NOME:D",
// while an in-memory dataset sorted downwards gets a named index.
TEST_F(Grid, TitleClicksFlipTheDirection) {
    Host host(*this);
    host.open();
    host.grid->OrderColumn(1);
    EXPECT_EQ(host.query->indexFieldNames(), "NOME:A");
    host.grid->OrderColumn(1);
    EXPECT_EQ(host.query->indexFieldNames(), "NOME:D");
    EXPECT_EQ(host.query->field("NOME").asString(), "MARIA");

    ClientDataSet memory;
    memory.addField("NOME", FieldType::Text, 20);
    memory.addCalculatedField("DOBRO", FieldType::Text, [](const Field::RowReader& read) {
        return read("NOME").toString() + read("NOME").toString();
    });
    TDBGridPlus grid("GrdMemoria");
    grid.SetKey("TESTE");
    grid.SetCfgLayout(std::make_unique<MemoryView>(layout, "TESTE.virtual"));
    grid.SetDataSet(&memory);
    memory.open();
    // Added out of order, so that C on top can come from the descending sort alone.
    for (const char* nome : {"B", "C", "A"}) {
        memory.append();
        memory.field("NOME").setValue(nome);
        memory.post();
    }
    grid.OrderColumn(0);
    grid.OrderColumn(0);
    EXPECT_EQ(memory.indexName(), "NOME_desc_idx");
    EXPECT_EQ(memory.field("NOME").asString(), "C");

    // A calculated field is only remembered and shown in bold.
    grid.Order("DOBRO", false, true, true);
    EXPECT_EQ(memory.indexName(), "NOME_desc_idx");
    EXPECT_EQ(grid.FieldOrder, "DOBRO");
    EXPECT_TRUE(grid.Column(grid.ColumnOf("DOBRO")).TitleBold);
    EXPECT_FALSE(grid.Column(0).TitleBold);
}

TEST_F(Grid, ColumnsFitTheirTextAndTheNameTakesTheSpareWidth) {
    Host host(*this);
    host.open();
    // The window must be shown first, because the spare width is worked out from the viewport's
    // real size.
    showActive(host.form);
    TDBGridPlus& grid = *host.grid;
    grid.AutoSizeColumns();
    EXPECT_EQ(grid.ColumnWidth(0), 40) << "at least 40 pixels";
    int total = 0;
    for (int position = 0; position < 3; ++position)
        total += grid.ColumnWidth(position);
    EXPECT_EQ(total, grid.viewport()->width() - 3 - 20) << "NOME takes what is left but 20 pixels";
    // Kept as the yardstick for the next two steps: with no filler column NOME must shrink below
    // it, and with CIDADE as filler that column must reach about the same width. The 40 pixels of
    // slack allow for the two columns' texts differing in length.
    const int nome = grid.ColumnWidth(1);

    grid.ColunaDefaultFill = "none";
    grid.AutoSizeColumns();
    EXPECT_LT(grid.ColumnWidth(1), nome);
    grid.ColunaDefaultFill = "CIDADE";
    grid.AutoSizeColumns();
    EXPECT_GT(grid.ColumnWidth(2), nome - 40);

    // Alternate rows: white, then the zebra colour; the current cell in the selection colour.
    host.query->first();
    // Lets pending repaints finish, so the picture shows the cursor on the first row.
    QApplication::processEvents();
    const QImage image = grid.viewport()->grab().toImage();
    // Samples a few pixels inside the cell's corner, where the background shows rather than the
    // text. Column 2 is used for the row colours because the selected cell of row 0 has a colour
    // of its own and must be looked up separately.
    const int x = grid.columnViewportPosition(2) + 4;
    EXPECT_EQ(image.pixelColor(x, grid.rowViewportPosition(0) + 2), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(x, grid.rowViewportPosition(1) + 2), grid.ZebraColor);
    EXPECT_EQ(
        image.pixelColor(grid.columnViewportPosition(grid.GetSelectedColumn()) + 4, grid.rowViewportPosition(0) + 2),
        grid.ZebraSelectionColor);
}

// Three fields cover three outcomes: a name the dictionary knows, one that differs from a known
// name by case and keeps the field's own name as title, and one whose column exists but is hidden.
// The hidden column still counts in ColumnCount.
TEST_F(Grid, TitlesComeFromTheDictionaryByTheExactName) {
    ClientDataSet data;
    data.addField("ID_CLIENTE", FieldType::Integer);
    data.addField("descricao", FieldType::Text, 20);
    data.addField("UUID_LOTE", FieldType::Text, 20);
    TDBGridPlus grid("GrdProdutos");
    grid.SetKey("TESTE");
    grid.SetCfgLayout(std::make_unique<MemoryView>(layout, "TESTE.virtual"));
    grid.SetDataSet(&data);
    data.open();
    ASSERT_EQ(grid.ColumnCount(), 3);
    EXPECT_EQ(grid.Column(0).TitleCaption, "Cód.Cliente");
    EXPECT_EQ(grid.Column(1).TitleCaption, "descricao") << "the dictionary knows DESCRICAO, not this name";
    EXPECT_FALSE(grid.ColumnVisible(2));
}

// Mixed case, surrounding blanks and an empty name are fed in on purpose, so the expected value
// pins down how such names enter the signature. A change in that treatment would alter the result
// for existing columns too.
TEST_F(Grid, SignatureHashesTheColumnNames) {
    Host host(*this);
    host.grid->AddColumn("id");
    host.grid->AddColumn(" Nome ");
    host.grid->AddColumn("");
    EXPECT_EQ(host.grid->GetMD5(), "SIG_BD4306A3");
    host.grid->ClearColumns();
    EXPECT_EQ(host.grid->GetMD5(), "###") << "without columns or fields, the stored signature";
}

// Stored widths are in pixels at 96 dots and scaled by ppi / 96 on the way in: 100 becomes 100 *
// 144 / 96 = 150. The values 9 and 900000 are outside the accepted range, so both columns keep 64.
// Saving divides again: 300 * 96 / 144 = 200.
TEST_F(Grid, WidthsAreKeptAt96DotsAndImplausibleOnesIgnored) {
    layout.values["FRMCLIENTES_QRYCLIENTES|ID_WIDTH"] = "100";
    layout.values["FRMCLIENTES_QRYCLIENTES|NOME_WIDTH"] = "9";  // 14 pixels at 144 dpi
    layout.values["FRMCLIENTES_QRYCLIENTES|CIDADE_WIDTH"] = "900000";
    {
        Host host(*this, 144);
        host.open();
        EXPECT_EQ(host.grid->ColumnWidth(0), 150);
        EXPECT_EQ(host.grid->ColumnWidth(1), 64);
        EXPECT_EQ(host.grid->ColumnWidth(2), 64);
        // Set inside the scope, so that the save made by the Host's end writes it back at 96 dots.
        host.grid->SetColumnWidth(1, 300);
    }
    EXPECT_EQ(layout.values["FRMCLIENTES_QRYCLIENTES|NOME_WIDTH"], "200");
}

// Saved positions come first, CIDADE at 0 and ID at 1. The columns without a saved position then
// follow in the order they were added: EXTRA2, NOME, EXTRA1.
TEST_F(Grid, ColumnsNeverSavedFollowTheSavedOnes) {
    layout.values["FRMCLIENTES_QRYCLIENTES|CIDADE_INDEX"] = "0";
    layout.values["FRMCLIENTES_QRYCLIENTES|ID_INDEX"] = "1";
    layout.values["FRMCLIENTES_QRYCLIENTES|FIELDORDER"] = "MARCADO";
    Host host(*this);
    for (const char* name : {"EXTRA2", "NOME", "ID", "EXTRA1", "CIDADE"})
        host.grid->AddColumn(name);
    // Called once the designed columns are in place and before the dataset opens, as a form does
    // after loading its controls.
    host.grid->Loaded();
    host.open();
    EXPECT_EQ(host.order(), QStringList({"CIDADE", "ID", "EXTRA2", "NOME", "EXTRA1"}));
    EXPECT_FALSE(host.grid->ColumnVisible(2)) << "a column without a field is hidden";
    EXPECT_TRUE(host.query->indexFieldNames().isEmpty()) << "a saved sort by MARCADO is not applied";
}

// Calls SetDataSet without open, then lets the Host's destructor save. Until a dataset has opened,
// the grid has not read its layout, and a save at that point would replace the user's stored one
// with bare defaults.
TEST_F(Grid, AGridWhoseDataSetNeverOpenedSavesNothing) {
    {
        Host host(*this);
        host.grid->SetDataSet(host.query.get());
        host.grid->AddColumn("NOME");
    }
    EXPECT_TRUE(layout.values.empty());
    EXPECT_EQ(layout.sends, 0);
}

TEST_F(Grid, KeysNeitherDeleteNorAppendRows) {
    Host host(*this);
    // Editing is switched on so that the keys are refused by the grid's own rule and not because
    // it is read-only.
    host.grid->Editable = true;
    host.open();
    showActive(host.form);
    host.grid->setFocus();
    // Starts on the last row, where the Down key would have to add a row to go any further.
    host.query->last();
    pressKey(Qt::Key_Delete);
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Insert);
    // Three checks, since a stray row could show up as a row in memory, as a row in the table, or
    // as an unposted insert that leaves the state other than Browse.
    EXPECT_EQ(host.query->rowCount(), 5);
    EXPECT_EQ(db.scalar("select count(*) from CLIENTES").toInt(), 5);
    EXPECT_EQ(host.query->state(), DataSetState::Browse);

    QChar key = 'a';
    // The key is passed by reference and changed in place to upper case.
    host.grid->DBGrdPadraoKeyPress(key);
    EXPECT_EQ(key, 'A');
}

// The key and the record number are both saved, and the key has precedence. The number is the
// fallback for when no record has that key any more.
TEST_F(Grid, TheCurrentRecordComesBackByItsKeyElseByItsNumber) {
    {
        Host host(*this);
        host.open();
        host.query->locate("ID", 4);
    }
    EXPECT_EQ(layout.values["FRMCLIENTES_QRYCLIENTES|PK_FIELDS"], "ID");
    EXPECT_EQ(layout.values["FRMCLIENTES_QRYCLIENTES|PK_VALUES"], "4");
    EXPECT_EQ(layout.values["FRMCLIENTES_QRYCLIENTES|RECNO"], "4");
    {
        // In another order the record has another number; its key finds it.
        Host host(*this);
        // By name CARLOS is record 3, while record 4 is JOSE with ID 3. Getting ID 4 thus proves
        // that the key was used and not the saved number.
        host.query->setSql("select ID, NOME, CIDADE from CLIENTES order by NOME");
        host.open();
        EXPECT_EQ(host.query->field("ID").asInt(), 4);
    }
    // The Host above saved CARLOS as record 3 when it closed. No record has key 99, so the number
    // decides, and record 3 counted from 1 is row 2 counted from 0.
    layout.values["FRMCLIENTES_QRYCLIENTES|PK_VALUES"] = "99";
    Host host(*this);
    host.open();
    EXPECT_EQ(host.query->currentRow(), 2) << "a key that is gone leaves the record number";
}

TEST_F(Grid, ARecordOfACompositeKeyComesBackByItsKey) {
    db.execute(
        "create table ITENS (PEDIDO integer not null, ITEM integer not null, PRODUTO varchar(20), "
        "constraint PK_ITENS primary key (PEDIDO, ITEM))");
    for (const QVariantList& row : {QVariantList{1, 1, "MESA"}, {1, 2, "CADEIRA"}, {2, 1, "ARMARIO"}, {2, 2, "BANCO"}})
        db.execute("insert into ITENS values (?, ?, ?)", row);
    // Opens a query and grid as a pair, with an optional step that defines fields before the grid
    // is attached. In the pair the grid comes second and so is destroyed first, ahead of the query
    // it shows. These grids have no Host, so the tests call SaveAll themselves.
    auto open = [&](const QString& order, std::function<void(Query&)> prepare = {}) {
        auto query =
            std::make_unique<Query>(&db.connection(), "select PEDIDO, ITEM, PRODUTO from ITENS order by " + order);
        query->name = "QryItens";
        if (prepare)
            prepare(*query);
        auto grid = std::make_unique<TDBGridPlus>("GrdItens");
        grid->SetKey("TESTE");
        grid->SetCfgLayout(std::make_unique<MemoryView>(layout, "TESTE.virtual"));
        grid->SetDataSet(query.get());
        query->open();
        return std::make_pair(std::move(query), std::move(grid));
    };
    {
        auto [query, grid] = open("PEDIDO, ITEM");
        // ARMARIO, which is record 3 in this order. Several key fields are written with semicolons
        // between them, and so are their values: "2;1".
        query->locate("PEDIDO;ITEM", QVariantList{2, 1});
        grid->SaveAll();
    }
    EXPECT_EQ(layout.values["QRYITENS_GRDITENS|PK_FIELDS"], "PEDIDO;ITEM") << "the table's primary key";
    EXPECT_EQ(layout.values["QRYITENS_GRDITENS|PK_VALUES"], "2;1");
    {
        // Sorted by the product, the record's number belongs to another one.
        auto [query, grid] = open("PRODUTO");
        EXPECT_EQ(query->field("PRODUTO").asString(), "ARMARIO");
        query->last();
        grid->SaveAll();
    }
    // A key that the query marks itself is the one kept.
    auto [query, grid] = open("PEDIDO, ITEM", [](Query& query) {
        query.addField("PEDIDO", FieldType::Integer);
        // Marking ITEM alone overrides the primary key of two fields read from the table. The last
        // record is (2, 2), so the value kept is just "2".
        query.addField("ITEM", FieldType::Integer).key = true;
        query.addField("PRODUTO", FieldType::Text, 20);
    });
    query->last();
    grid->SaveAll();
    EXPECT_EQ(layout.values["QRYITENS_GRDITENS|PK_FIELDS"], "ITEM");
    EXPECT_EQ(layout.values["QRYITENS_GRDITENS|PK_VALUES"], "2");
}

TEST_F(Grid, TheSectionIsTheFormThatHoldsTheGrid) {
    // Two forms shown inside one window, each with a grid over a dataset of the same name.
    Form principal("FrmPrincipal");
    QStringList sections;
    for (const char* name : {"FrmClientes", "FrmFornecedores"}) {
        auto* form = new Form(name);
        // The Qt::Widget flag makes the form a plain child inside the main window. The grid must
        // therefore stop at the nearest form above it, past the panel, and not go up to the top
        // window; otherwise both grids would share one section and overwrite each other's layout.
        form->setParent(&principal, Qt::Widget);
        auto* panel = new QWidget(form);
        auto* grid = new TDBGridPlus("GrdDados", panel);
        ClientDataSet data;
        data.name = "QryDados";
        grid->SetDataSet(&data);
        sections << grid->Section();
    }
    EXPECT_EQ(sections, QStringList({"FRMCLIENTES_QRYDADOS", "FRMFORNECEDORES_QRYDADOS"}));
}

// Both datasets hold the same IDs at the same row numbers, so a selection kept by row number or
// carried over to the other dataset would show up at once.
TEST_F(Grid, RecordsPickedByTheUserStayPickedAndBelongToTheirDataSet) {
    ClientDataSet first;
    ClientDataSet second;
    for (ClientDataSet* data : {&first, &second}) {
        data->addField("ID", FieldType::Integer);
        data->open();
        for (int id : {1, 2, 3}) {
            data->append();
            data->field("ID").setValue(id);
            data->post();
        }
    }
    TDBGridPlus grid("GrdPicks");
    grid.SetKey("TESTE");
    grid.SetCfgLayout(std::make_unique<MemoryView>(layout, "TESTE.virtual"));
    grid.setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.SetDataSet(&first);
    // Turns the selected rows into IDs. The rows come from the grid, so the dataset passed in must
    // be the one it currently shows.
    auto picked = [&](DataSet& data) {
        QStringList ids;
        for (const QModelIndex& row : grid.selectionModel()->selectedRows())
            ids << data.valueAt(row.row(), 0).toString();
        return ids;
    };
    EXPECT_EQ(picked(first), QStringList()) << "the cursor's row is not picked for the user";
    grid.selectionModel()->select(grid.model().index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Sorting downwards moves ID 1 from row 0 to row 2, and the selection has to follow it there.
    first.setIndexFieldNames("ID:D");
    EXPECT_EQ(picked(first), QStringList({"1"})) << "the record, wherever the sort put it";
    grid.SetDataSet(&second);
    EXPECT_EQ(picked(second), QStringList()) << "another dataset's record of the same number";
}

TEST_F(Grid, WithoutTheStoreTheLayoutIsKeptInTheIniFile) {
    QTemporaryDir folder;
    const QString file = folder.filePath("LAYOUT_TESTE");
    // The switch and the new key are set after the Host has installed its store and before the
    // dataset opens. With the store off, the key serves as the path of the ini file, which is why
    // a file in the temporary folder is given.
    auto host = [&] {
        auto made = std::make_unique<Host>(*this);
        made->grid->SetUseDBLayout(false);
        made->grid->SetKey(file);
        return made;
    };
    {
        auto first = host();
        first->open();
        ASSERT_EQ(first->order(), QStringList({"ID", "NOME", "CIDADE"})) << "the fields, as no column was designed";
        // Positions refer to the order at the time of each call: after the move, column 0 is
        // CIDADE and column 2 is NOME.
        first->grid->MoveColumn(2, 0);
        first->grid->SetColumnWidth(0, 120);
        first->grid->OrderColumn(2);
        first->query->locate("ID", 3);
    }
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_TRUE(layout.values.empty()) << "nothing went to the store";
    auto again = host();
    again->open();
    EXPECT_EQ(again->order(), QStringList({"CIDADE", "ID", "NOME"}));
    EXPECT_EQ(again->grid->ColumnWidth(0), 120);
    EXPECT_EQ(again->query->indexFieldNames(), "NOME:A");
    EXPECT_EQ(again->query->field("ID").asInt(), 3);
}

TEST_F(Grid, TheChooserHidesTheUncheckedColumnsAndSaves) {
    Host host(*this);
    host.open();
    showActive(host.form);
    ModalUser user;
    // Queued before the click below, since that click opens the chooser and blocks until it is
    // closed.
    user.then([](QWidget& window) {
        auto& list = child<CheckList>(window, "LstColunas");
        ASSERT_EQ(list.count(), 3);
        EXPECT_EQ(list.item(1)->text(), "NOME");
        list.setItemChecked(2, false);
        click(child<Button>(window, "BtnOk"));
    });
    click(*host.grid->Botao());
    EXPECT_FALSE(host.grid->ColumnVisible(2));
    // Checked while the Host is still alive, so the entry must come from the chooser's own save
    // and not from the destructor.
    EXPECT_EQ(layout.values["FRMCLIENTES_QRYCLIENTES|CIDADE_VISIBLE"], "0");
    EXPECT_GT(layout.sends, 0);

    // Restoring the default layout forgets the saved one.
    user.then([](QWidget& window) { click(child<Button>(window, "BtnRet")); });
    click(*host.grid->Botao());
    EXPECT_TRUE(host.grid->ColumnVisible(2));
    // The entry must be gone, not set to "1": a leftover value would still count as a saved layout
    // at the next opening.
    EXPECT_FALSE(layout.values.contains("FRMCLIENTES_QRYCLIENTES|CIDADE_VISIBLE"));
}

// Qt reports a width of 0 for a hidden section. If that were saved, the column would come back
// with no width once shown, so the grid has to answer with the width it had before hiding.
TEST_F(Grid, AHiddenColumnKeepsItsWidth) {
    Host host(*this);
    host.grid->AddColumn("ID");
    host.grid->AddColumn("NOME");
    host.grid->AddColumn("CIDADE", {}, 90);
    host.grid->SetColumnVisible(2, false);
    host.grid->Loaded();
    host.open();
    showActive(host.form);
    EXPECT_EQ(host.grid->ColumnWidth(2), 90);
    host.grid->SaveAll();
    EXPECT_EQ(layout.values["FRMCLIENTES_QRYCLIENTES|CIDADE_WIDTH"], "90");

    // Back to the form's own layout, which shows every column of a visible field, at the form's width.
    ModalUser user;
    user.then([](QWidget& window) { click(child<Button>(window, "BtnRet")); });
    click(*host.grid->Botao());
    ASSERT_TRUE(host.grid->ColumnVisible(2));
    EXPECT_GE(host.grid->ColumnWidth(2), 40);
}

TEST(GridChooser, StaysInsideTheWorkAreaAndAnswersOkWhenClosed) {
    TFrmGrdColunas chooser;
    const QRect area = chooser.workArea();
    // Puts the pointer in the far corner of the work area, the hardest place for a chooser that
    // opens near it: without correction it would reach past the right and bottom edges.
    QCursor::setPos(area.bottomRight());
    ModalUser user;
    user.then([&](QWidget& window) {
        EXPECT_TRUE(area.contains(window.frameGeometry())) << window.frameGeometry().x();
        // Closes the window without pressing a button; the result must still count as an OK.
        window.close();
    });
    chooser.showModal();
    EXPECT_EQ(chooser.FrmRet, tfOk);
}

TEST_F(Grid, TheLoadingOverlayCentresOverTheGrid) {
    Host host(*this);
    // A child widget is visible to Qt only when its parents are, so the form has to be shown
    // before the panel can be checked. The dataset stays closed, as the overlay does not depend on
    // it.
    showActive(host.form);
    host.grid->InLoading(true);
    novaprox::Panel* panel = host.grid->LoadingPanel();
    ASSERT_TRUE(panel && panel->isVisible());
    EXPECT_EQ(panel->size(), QSize(250, 70));
    EXPECT_EQ(panel->geometry().center().x(), host.grid->rect().center().x());
    EXPECT_EQ(visibleText(*panel), "Aguarde... Carregando registros");
    host.grid->InLoading(false);
    // The panel is hidden and not destroyed, so the pointer taken earlier can still be asked.
    EXPECT_FALSE(panel->isVisible());
}

TEST(GridLook, TheStandardLookTakesTheGridOutOfTheTabOrder) {
    Form form("FrmGrade");
    auto* grid = new TDBGridPlus("GrdGrade", &form);
    // The look is applied to the form and reaches the grid as its child. With click focus the Tab
    // key passes the grid by, yet the mouse can still focus it.
    PadronizaForm(&form);
    EXPECT_EQ(grid->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(grid->colors().disabled, QColor(0xFF, 0xFF, 0xD5));
}

// Export

class Export : public testing::Test {
protected:
    // Two text fields in memory are enough for each format, with no database needed. The fixture
    // also holds one export form and a temporary folder that is deleted with the test.
    Export() {
        data.addField("A", FieldType::Text, 40);
        data.addField("B", FieldType::Text, 40);
        data.open();
    }
    void add(const QString& a, const QString& b) {
        data.append();
        data.field("A").setValue(a);
        data.field("B").setValue(b);
        data.post();
    }
    QByteArray read(const QString& name) {
        QFile file(dir.filePath(name));
        // A file that is missing or cannot be opened reads as empty, so a failed export shows up
        // as a failed comparison.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    ClientDataSet data;
    TFrmExportar form;
    QTemporaryDir dir;
};

// The last argument selects all fields; with false, the items checked in Campos decide. A
// separator follows the last value too, giving "A;B;". Values are quoted when they hold the
// separator, a quote or a line break, and inner quotes are doubled. The text is in a single-byte
// encoding, where the a with tilde is the byte E3.
TEST_F(Export, DelimitedTextQuotesOnlyTheValuesThatNeedIt) {
    add("1", "2");
    add("x;y", "diz \"oi\"");
    add("linha\nnova", "São");
    ASSERT_TRUE(form.ExpCSV(data, dir.filePath("a.csv"), true));
    EXPECT_EQ(read("a.csv"), QByteArray("A;B;\r\n1;2;\r\n\"x;y\";\"diz \"\"oi\"\"\";\r\n\"linha\nnova\";S\xE3o;\r\n"));
    // The export walks the dataset itself and leaves it at the end, so a caller that needs the old
    // position must restore it.
    EXPECT_TRUE(data.eof());
    ASSERT_TRUE(form.ExpTXT(data, dir.filePath("a.txt"), true));
    EXPECT_EQ(read("a.txt"), read("a.csv"));
}

TEST_F(Export, HtmlHoldsEveryRowEscaped) {
    for (int i = 0; i < 25; ++i)
        add(QString::number(i), "<b>&</b>");
    ASSERT_TRUE(form.ExpHTML(data, dir.filePath("a.html"), true));
    const QString html = QString::fromUtf8(read("a.html"));
    // One row of titles and 25 records make 26.
    EXPECT_EQ(html.count("<tr>"), 26);
    EXPECT_TRUE(html.contains("<td>24</td><td>&lt;b&gt;&amp;&lt;/b&gt;</td>"));
    EXPECT_FALSE(html.contains("<b>&"));
}

TEST_F(Export, XmlNamesElementsByLabelAndFailsOnOneThatIsNoName) {
    add("1", "a & b");
    ASSERT_TRUE(form.ExpXML(data, dir.filePath("a.xml"), true));
    const QString xml = QString::fromUtf8(read("a.xml"));
    EXPECT_TRUE(xml.contains("<DataSet>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<row>"));
    EXPECT_TRUE(xml.contains("<B>a &amp; b</B>"));
    // The label becomes the element's name, and XML names cannot contain a space. The export must
    // report failure and leave no file behind, not even a partial one.
    data.field("B").label = "Valor Total";
    EXPECT_FALSE(form.ExpXML(data, dir.filePath("b.xml"), true));
    EXPECT_FALSE(QFile::exists(dir.filePath("b.xml")));
}

TEST_F(Export, DocumentAndWorkbookPutEachFieldInItsColumn) {
    add("Ação", "{x}");
    ASSERT_TRUE(form.ExpDOC(data, dir.filePath("a.doc"), true));
    const QByteArray rtf = read("a.doc");
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    // One row for the titles and one for the record.
    EXPECT_EQ(rtf.count("\\row"), 2);
    // Characters beyond ASCII are written in RTF as their decimal code with a question mark for
    // readers that don't know the code: 231 is c with cedilla, 227 is a with tilde. Braces are
    // escaped because RTF uses them for groups.
    EXPECT_TRUE(rtf.contains("A\\u231?\\u227?o")) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("\\{x\\}"));

    form.Campos->setItems({"A", "B"});
    form.Campos->setItemChecked(1, true);
    ASSERT_TRUE(form.ExpXLS(data, dir.filePath("a.xls"), false));
    // The workbook is a zip archive of XML files whatever its extension, so it is unpacked to look
    // at the cells.
    ZipArchive(dir.filePath("a.xls")).extractTo(dir.filePath("xls"));
    EXPECT_TRUE(QString::fromUtf8(read("xls/xl/sharedStrings.xml")).contains("{x}"));
    const QByteArray sheet = read("xls/xl/worksheets/sheet1.xml");
    EXPECT_TRUE(sheet.contains("r=\"B1\"") && sheet.contains("r=\"B2\"")) << "each field in its own column";
    EXPECT_FALSE(sheet.contains("r=\"A1\"")) << "an unchosen field leaves its column empty";
    // The temporary file used while writing must not remain beside the finished one.
    EXPECT_FALSE(QFile::exists(dir.filePath("a.xls.part")));
    EXPECT_FALSE(form.ExpXLS(data, dir.filePath("missing/a.xls"), true));
}

TEST_F(Export, ChosenFieldsFollowTheCheckedItems) {
    add("1", "2");
    // The items stand in the same order as the dataset's fields, so item 1 is B.
    form.Campos->setItems({"A", "B"});
    form.Campos->setItemChecked(1, true);
    ASSERT_TRUE(form.ExpCSV(data, dir.filePath("b.csv"), false));
    EXPECT_EQ(read("b.csv"), QByteArray("B;\r\n2;\r\n"));
}

TEST_F(Export, TheDialogWritesTheCheckedFieldsAndSaysWhereOnlyWhenItDid) {
    add("1", "2");
    // Hidden fields are offered in the dialog but start unchecked, so B alone is exported.
    data.field("A").visible = false;
    const QString file = dir.filePath("escolha.csv");
    ModalUser user;
    user.then([](QWidget& window) {
        auto& fields = child<CheckGroup>(window, "Campos");
        EXPECT_FALSE(fields.isItemChecked(0));
        EXPECT_TRUE(fields.isItemChecked(1));
        child<RadioGroup>(window, "RgrDestino").setItemIndex(0);  // "Excel (*.XLS)"
        click(child<Button>(window, "BtnFechar"));
    });
    // The second step answers the save dialog, by typing the full path and Enter. The steps run in
    // the order queued: export dialog, save dialog, message.
    user.then([&](QWidget&) { typeText(file + "\n"); });
    user.thenMessage("Arquivo salvo em: " + file);
    TFrmExportar::CreateFrm(data);
    EXPECT_EQ(read("escolha.csv"), QByteArray("B;\r\n2;\r\n"));

    // A failed export says nothing.
    user.then([](QWidget& window) {
        child<RadioGroup>(window, "RgrDestino").setItemIndex(4);  // XML, and "A B" is no element name
        click(child<Button>(window, "BtnFechar"));
    });
    user.then([&](QWidget&) { typeText(dir.filePath("x.xml") + "\n"); });
    // Set before the dialog opens, so the export that starts inside CreateFrm already meets the
    // bad label. No message step is queued this time.
    data.field("B").label = "A B";
    TFrmExportar::CreateFrm(data);
    EXPECT_FALSE(QFile::exists(dir.filePath("x.xml")));
}

TEST_F(Export, TheSaveDialogIsPresetForTheFormat) {
    struct Case {
        TFrmRetorno tipo;
        const char* filter;
        const char* fileName;
    };
    for (const Case& each : std::vector<Case>{{tfExportXLS, "Excel (*.xlsx)|*.xlsx", "Exportar.xlsx"},
                                              {tfExportCSV, "CSV (*.csv)|*.csv", "Exportar.csv"},
                                              {tfExportTXT, "Texto (*.txt)|*.txt", "Exportar.txt"},
                                              {tfExportHTML, "HTML (*.html)|*.html", "Exportar.html"},
                                              {tfExportDOC, "Word (*.doc)|*.doc", "Exportar.doc"},
                                              {tfExportXML, "XML (*.xml)|*.xml", "Exportar.xml"},
                                              {tfRet1, "Todos", "antes"}}) {
        // A fresh dialog for each case, so that a preset left by the case before cannot hide one
        // that was not applied.
        SaveDialog dialog("DlgTeste");
        dialog.filter = "Todos";
        dialog.fileName = "antes";
        TFrmExportar::ConfiguraSaveDialog(dialog, each.tipo);
        EXPECT_EQ(dialog.filter, each.filter) << each.tipo;
        EXPECT_EQ(dialog.fileName, each.fileName) << each.tipo;
    }
}

TEST_F(Export, TheGridReportsAFailedExport) {
    add("1", "2");
    TDBGridPlus grid("GrdExportar");
    grid.SetKey("TESTE");
    MemoryLayout memory;
    grid.SetCfgLayout(std::make_unique<MemoryView>(memory, "TESTE.virtual"));
    grid.SetDataSet(&data);
    ModalUser user;
    // The folder "nada" does not exist, so the file cannot be created. ExportGrid is given the
    // format directly, and the first window to answer is therefore the save dialog.
    user.then([&](QWidget&) { typeText(dir.filePath("nada/x.csv") + "\n"); });
    user.thenMessage("Ocorreu um erro ao exportar.");
    grid.ExportGrid(tfExportCSV);
}

}  // namespace
}  // namespace novaprox
