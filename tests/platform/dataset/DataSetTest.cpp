/*
 * Sets down how the in-memory dataset converts values, moves its cursor, edits, sorts, searches,
 * filters, notifies listeners and derives fields, and then how a JSON array is loaded into it. The
 * People tests start from the same five rows with the cursor on the first, so each expected list
 * of IDs can be worked out from SetUp. Rows change through append or edit, then setValue, then
 * post, and the tests look at the dataset between these steps as well as after them. Where an
 * operation is refused, they often check that the earlier state survived.
 */
#include "platform/dataset/DataSet.h"
#include "platform/dataset/JsonRows.h"
#include "platform/text/Variant.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

/// A memory table of people, in loading order.
class People : public testing::Test {
protected:
    // The rows are chosen for their edge cases: two equal names to test ties, lower-case and
    // accented names to test sorting, one null VALOR (ID 2) and one null NASCIMENTO (ID 3).
    // Changing a row alters the expected lists in many tests.
    void SetUp() override {
        people.name = "People";
        people.addField("ID", FieldType::Integer);
        people.addField("NOME", FieldType::Text, 20);
        people.addField("VALOR", FieldType::Float);
        people.addField("NASCIMENTO", FieldType::Date);
        people.addField("ATIVO", FieldType::Boolean);
        people.open();
        add(1, "Maria", 10.5, DateTime(1990, 5, 1), true);
        add(2, "joão", {}, DateTime(1985, 1, 20), false);
        add(3, "Álvaro", 3, {}, true);
        add(4, "ana", 7.25, DateTime(2001, 12, 31), true);
        add(5, "Maria", 1, DateTime(1970, 2, 2), false);
        people.first();
    }

    // An empty QVariant stores null. The cursor ends on the added row, which is why SetUp goes
    // back to the first.
    void add(int id, const QString& nome, const QVariant& valor, const QVariant& nascimento, bool ativo) {
        people.append();
        people.field("ID").setValue(id);
        people.field("NOME").setValue(nome);
        people.field("VALOR").setValue(valor);
        people.field("NASCIMENTO").setValue(nascimento);
        people.field("ATIVO").setValue(ativo);
        people.post();
    }

    /// The ID of every row, in row order.
    std::vector<int> ids() const {
        // Reads by row number without moving the cursor, since a move would post or drop a row
        // being edited. Rows hidden by a filter are not counted.
        std::vector<int> result;
        for (int row = 0; row < people.rowCount(); ++row)
            result.push_back(people.valueAt(row, 0).toInt());
        return result;
    }

    // A null ID reads as 0, which no row of SetUp uses.
    int currentId() const { return people.field("ID").asInt(); }

    DataSet people;
};

TEST_F(People, FieldsConvertWhatTheyAreGivenAndRefuseWhatDoesNotFit) {
    people.edit();
    // Field names are matched without regard to case.
    Field& nome = people.field("nome");
    nome.setValue("um nome bem mais longo que vinte letras");
    EXPECT_EQ(nome.asString(), "um nome bem mais lon");
    // Blank text given to a number field becomes null instead of an error, and null reads as 0.
    people.field("ID").setValue(" ");
    EXPECT_TRUE(people.field("ID").isNull());
    EXPECT_EQ(people.field("ID").asInt(), 0);
    // Text is read in the Brazilian manner: a comma before the decimals, and the day before the
    // month.
    people.field("VALOR").setValue("2,5");
    EXPECT_EQ(people.field("VALOR").asFloat(), 2.5);
    people.field("NASCIMENTO").setValue("05/03/2026");
    EXPECT_EQ(people.field("NASCIMENTO").asDateTime(), DateTime(2026, 3, 5));
    EXPECT_THAT(errorOf([&] { people.field("ID").setValue("doze"); }), HasText("O campo 'ID' não aceita o valor"));
    // 2 to the power 40 does not fit a 32-bit integer, and it is refused, not cut down.
    EXPECT_THAT(errorOf([&] { people.field("ID").setValue(qint64{1} << 40); }), HasText("ID"));
    EXPECT_THAT(errorOf([&] { people.field("CIDADE"); }), HasText("Campo 'CIDADE' não encontrado."));
    people.cancel();

    // After cancel the dataset is only browsing, and a value can be set only while a row is being
    // edited or inserted.
    EXPECT_THROW(people.field("ID").setValue(9), DataSetError);
    EXPECT_EQ(people.field("ID").label, "ID");
    people.close();
    EXPECT_THAT(errorOf([&] { people.addField("id", FieldType::Text); }), HasText("O campo 'id' já existe."));

    DataSet small;
    Field& code = small.addField("CODIGO", FieldType::SmallInt);
    // A SmallInt ends at 32767. The check needs no row and no open dataset.
    EXPECT_THROW(code.convert(40000), DataSetError);
    EXPECT_EQ(code.convert("-12"), QVariant(-12));
}

TEST_F(People, DisplayTextFollowsFormatAndMask) {
    Field& valor = people.field("VALOR");
    // The part after the semicolon is for negative numbers. The format changes only displayText;
    // asString still gives "10,5".
    valor.displayFormat = ",0.00;-,0.00";
    EXPECT_EQ(valor.displayText(), "10,50");
    EXPECT_EQ(valor.asString(), "10,5");
    Field& nascimento = people.field("NASCIMENTO");
    EXPECT_EQ(nascimento.displayText(), "01/05/1990");
    nascimento.displayFormat = "yyyy-mm-dd";
    EXPECT_EQ(nascimento.displayText(), "1990-05-01");
    // Row 1 is ID 2, whose VALOR is null: it shows as empty text, not as "0,00".
    people.moveTo(1);
    EXPECT_EQ(valor.displayText(), "");
}

TEST_F(People, NavigationStopsAtEitherEnd) {
    std::vector<int> seen;
    for (people.first(); !people.eof(); people.next())
        seen.push_back(currentId());
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5}));
    // Running off the end leaves the cursor on the last row and only sets eof, so the prior below
    // goes to row 3.
    EXPECT_EQ(people.currentRow(), 4);
    people.prior();
    EXPECT_FALSE(people.bof());
    people.first();
    // On the first row prior cannot move; it is this failed step that the test expects to set bof.
    people.prior();
    EXPECT_TRUE(people.bof());
    EXPECT_EQ(currentId(), 1);
    // A row number past the end is brought back to the last row, here 4.
    people.moveTo(99);
    EXPECT_EQ(people.currentRow(), 4);

    people.clearRows();
    EXPECT_TRUE(people.bof() && people.eof());
    // With no rows there is no current row: the number is -1, fields read as null and deleting is
    // refused.
    EXPECT_EQ(people.currentRow(), -1);
    EXPECT_TRUE(people.field("ID").isNull());
    EXPECT_THROW(people.deleteRow(), DataSetError);
}

TEST_F(People, EditingAnEmptyDataSetInserts) {
    people.clearRows();
    people.edit();
    EXPECT_EQ(people.state(), DataSetState::Insert);
    // The row being inserted does not count until it is posted, although valueAt already shows its
    // values.
    EXPECT_EQ(people.rowCount(), 0);
    people.field("ID").setValue(8);
    EXPECT_EQ(people.valueAt(0, 0), QVariant(8));
    people.post();
    EXPECT_EQ(people.rowCount(), 1);
    EXPECT_EQ(people.state(), DataSetState::Browse);
}

TEST_F(People, MovingPostsAChangedRowAndDropsAnUntouchedOne) {
    people.onNewRecord = [](DataSet& dataSet) { dataSet.field("ATIVO").setValue(true); };
    people.append();
    EXPECT_TRUE(people.field("ATIVO").asBool());
    // The value that onNewRecord filled in does not count as a change, so moving away drops the
    // new row and the count stays 5.
    people.first();
    EXPECT_EQ(people.rowCount(), 5);

    people.moveTo(2);
    people.edit();
    EXPECT_EQ(people.field("VALOR").oldValue(), QVariant(3.0));
    people.field("VALOR").setValue(4);
    // oldValue keeps 3, the value before the edit, however often the field is set.
    EXPECT_EQ(people.field("VALOR").oldValue(), QVariant(3.0));
    // Moving posts the edit first, then steps from row 2 to row 3, the row of "ana" used below.
    people.next();
    EXPECT_EQ(people.state(), DataSetState::Browse);
    EXPECT_EQ(people.valueAt(2, 2), QVariant(4.0));

    people.edit();
    people.field("NOME").setValue("outro");
    people.cancel();
    EXPECT_EQ(people.field("NOME").asString(), "ana");
}

TEST_F(People, AFailedPostKeepsTheRowBeingEdited) {
    people.field("NOME").required = true;
    people.append();
    people.field("ID").setValue(6);
    // The refused post leaves the insert open with ID 6 still in it, so filling in the name is
    // enough to post again.
    EXPECT_THAT(errorOf([&] { people.post(); }), HasText("O campo 'NOME' precisa de um valor."));
    EXPECT_EQ(people.state(), DataSetState::Insert);
    people.field("NOME").setValue("Beto");
    people.post();
    EXPECT_EQ(people.rowCount(), 6);
    EXPECT_EQ(currentId(), 6);
}

TEST_F(People, DeletingMovesToTheNextRowOrElseTheLast) {
    people.moveTo(1);
    people.deleteRow();
    // Row 1 held ID 2; the row after it moves up into its place.
    EXPECT_EQ(currentId(), 3);
    people.last();
    people.deleteRow();
    // ID 5 was last and has no next row, so the cursor falls back to the one before.
    EXPECT_EQ(currentId(), 4);
    EXPECT_EQ(ids(), (std::vector<int>{1, 3, 4}));
}

TEST_F(People, SortsTextsWithoutRegardToCaseOrAccentsAndKeepsTiesInLoadingOrder) {
    people.setIndexFieldNames("NOME");
    // Álvaro, ana, joão, then the two Marias as loaded: comparing character codes would instead
    // put "Maria" first and "Álvaro" last.
    EXPECT_EQ(ids(), (std::vector<int>{3, 4, 2, 1, 5}));
    // ":D" reverses one field only. Names now run backwards, and among the Marias the higher ID
    // comes first.
    people.setIndexFieldNames("NOME:D;ID:D");
    EXPECT_EQ(ids(), (std::vector<int>{5, 1, 2, 4, 3}));
    people.setIndexFieldNames("VALOR");
    EXPECT_EQ(ids(), (std::vector<int>{2, 5, 3, 4, 1})) << "null comes first";
    people.setIndexFieldNames("NASCIMENTO:D");
    // Descending order puts the null date of ID 3 last.
    EXPECT_EQ(ids(), (std::vector<int>{4, 1, 2, 5, 3}));

    EXPECT_THAT(errorOf([&] { people.setIndexFieldNames("CIDADE"); }), HasText("Campo 'CIDADE' não encontrado."));
    // A refused order leaves the previous one in force.
    EXPECT_EQ(people.indexFieldNames(), "NASCIMENTO:D");
    people.setIndexFieldNames("");
    EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3, 4, 5}));

    // A row posted into the order and the same rows sorted anew agree, a null name first.
    people.setIndexFieldNames("NOME");
    ASSERT_TRUE(people.locate("ID", 4));
    people.edit();
    people.field("NOME").setValue(QVariant());
    people.post();
    const std::vector<int> placed = ids();
    EXPECT_EQ(placed, (std::vector<int>{4, 3, 2, 1, 5}));
    // Going back to loading order first makes the next call sort all the rows anew, to compare
    // with the place that post chose.
    people.setIndexFieldNames("");
    people.setIndexFieldNames("NOME");
    EXPECT_EQ(ids(), placed);
}

TEST_F(People, APostedRowTakesItsPlaceInTheOrderAndTheCursorFollowsIt) {
    people.setIndexFieldNames("NOME");
    people.first();
    people.edit();
    people.field("NOME").setValue("Zé");
    people.post();
    // The order was 3, 4, 2, 1, 5. ID 3 becomes "Zé" and goes from first to last, and the cursor
    // goes with it to row 4.
    EXPECT_EQ(ids(), (std::vector<int>{4, 2, 1, 5, 3}));
    EXPECT_EQ(people.currentRow(), 4);
    EXPECT_EQ(currentId(), 3);
    add(6, "Bia", 0, {}, true);
    // "Bia" falls between "ana" and "joão", so the appended row ends up as row 1.
    EXPECT_EQ(people.currentRow(), 1);
    EXPECT_EQ(currentId(), 6);
}

TEST_F(People, NamedIndexesAndIndexFieldNamesReplaceEachOther) {
    // The last argument makes the whole index descending, so ID runs backwards within equal names
    // too: 5 before 1.
    people.addIndex("porNome", "NOME;ID", true);
    people.setIndexName("PORNOME");
    EXPECT_EQ(ids(), (std::vector<int>{5, 1, 2, 4, 3}));
    EXPECT_TRUE(people.indexFieldNames().isEmpty());
    people.setIndexFieldNames("ID:D");
    EXPECT_TRUE(people.indexName().isEmpty());
    people.setIndexName("porNome");
    // Deleting the index in use returns the rows to loading order; deleting it again is an error
    // because the name is gone.
    people.deleteIndex("porNome");
    EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_THROW(people.deleteIndex("porNome"), DataSetError);
    EXPECT_THROW(people.setIndexName("outro"), DataSetError);
    EXPECT_THROW(people.addIndex("ruim", "CIDADE"), DataSetError);

    // An index can be added and chosen while the dataset is closed, and the choice must survive
    // open.
    people.close();
    people.addIndex("porValor", "VALOR");
    people.setIndexName("porValor");
    people.open();
    EXPECT_EQ(people.indexName(), "porValor");
}

TEST_F(People, BookmarksOutliveSortingAndFiltering) {
    people.moveTo(3);
    const Bookmark ana = people.bookmark();
    people.setIndexFieldNames("NOME");
    EXPECT_EQ(currentId(), 4) << "the cursor stays on its row";
    people.first();
    EXPECT_TRUE(people.moveTo(ana));
    EXPECT_EQ(currentId(), 4);
    people.setFilter("ID <> 4");
    people.setFiltered(true);
    // A row hidden by the filter still exists, but it has no row number, so moveTo reports false
    // until the filter is off.
    EXPECT_EQ(people.rowOf(ana), -1);
    EXPECT_FALSE(people.moveTo(ana));
    people.setFiltered(false);
    // The order by name still holds, and there "ana" comes second, after "Álvaro".
    EXPECT_EQ(people.rowOf(ana), 1);
    people.moveTo(ana);
    people.deleteRow();
    EXPECT_FALSE(people.moveTo(ana));

    people.first();
    const Bookmark first = people.bookmark();
    people.clearRows();
    add(9, "Nova", 1, {}, true);
    EXPECT_EQ(people.rowOf(first), -1) << "a bookmark never finds a row that came later";
    people.close();
    people.open();
    // The same values in a reopened dataset make a new row, so the old bookmark must not match it.
    add(9, "Nova", 1, {}, true);
    EXPECT_EQ(people.rowOf(first), -1);
    EXPECT_EQ(people.rowOf(people.bookmark()), 0);
}

TEST_F(People, LocateMatchesWholeValuesUnlessToldOtherwise) {
    struct Case {
        QString fields;
        QVariant values;
        LocateOptions options;
        // Zero means that nothing should be found.
        int expectedId;
    };
    // Search values are converted to the field's type: "4" finds the number 4, while "quatro"
    // finds nothing instead of failing. A null value finds the row whose field is null, and with
    // several matches the first row wins.
    const Case cases[] = {
        {"NOME", "Maria", {}, 1},
        {"NOME", "maria", {}, 0},
        {"NOME", "maria", {.ignoreCase = true}, 1},
        {"NOME", "Mar", {}, 0},
        {"NOME", "jo", {.partial = true}, 2},
        {"NOME;ATIVO", QVariantList{"Maria", false}, {}, 5},
        {"ID", "4", {}, 4},
        {"ID", "quatro", {}, 0},
        {"VALOR", QVariant(), {}, 2},
        {"NASCIMENTO", "20/01/1985", {}, 2},
    };
    for (const Case& c : cases) {
        // Starts each case on ID 5, because a failed search must leave the cursor where it was.
        people.last();
        const bool found = people.locate(c.fields, c.values, c.options);
        EXPECT_EQ(found, c.expectedId != 0) << c.fields << " " << variantToText(c.values);
        EXPECT_EQ(currentId(), c.expectedId != 0 ? c.expectedId : 5) << c.fields << " " << variantToText(c.values);
    }
    EXPECT_THROW(people.locate("CIDADE", "x"), DataSetError);
    // Two fields need a list of two values; a single value is refused.
    EXPECT_THROW(people.locate("ID;NOME", 1), DataSetError);
}

TEST_F(People, FilterShowsOnlyTheRowsThatMeetItsCondition) {
    struct Case {
        QString condition;
        std::vector<int> ids;
    };
    // Rows with a null stay out of the range comparisons: ID 2 is missing from "VALOR < 2", and ID
    // 3 from the dates before 1980. A Boolean field can stand alone as a condition, LIKE on a date
    // compares its text, such as "31/12/2001", and double quotes name a field just as brackets do.
    const Case cases[] = {
        {"ID = 3", {3}},
        {"ID >= 2 AND ID < 4", {2, 3}},
        {"(VALOR >= 7.2499 AND VALOR <= 7.2501)", {4}},
        {"NOT (ID = 1 OR ID = 2) AND ATIVO", {3, 4}},
        {"VALOR IS NULL", {2}},
        {"VALOR IS NOT NULL AND VALOR <> 1", {1, 3, 4}},
        {"VALOR > -1 AND VALOR < 2", {5}},
        {"NOME LIKE 'MA%'", {1, 5}},
        {"NOME LIKE '%A'", {1, 4, 5}},
        {"NOME NOT LIKE 'm_ria'", {2, 3, 4}},
        {"NOME = 'ANA'", {4}},
        {"ID IN (1, 5, 7)", {1, 5}},
        {"NASCIMENTO < '01/01/1980'", {5}},
        {"NASCIMENTO LIKE '%/12/%'", {4}},
        {"[ID] = \"ID\" AND [NOME] LIKE 'j%'", {2}},
        {"ATIVO = FALSE", {2, 5}},
        {"(ID = 0 AND ID = 1)", {}},
        {"", {1, 2, 3, 4, 5}},
    };
    people.setFilterIgnoresCase(true);
    for (const Case& c : cases) {
        people.setFilter(c.condition);
        people.setFiltered(true);
        EXPECT_EQ(ids(), c.ids) << c.condition;
        people.setFiltered(false);
    }
    // With case counting again, 'ma%' no longer matches "Maria", so no row is left.
    people.setFilterIgnoresCase(false);
    people.setFilter("NOME LIKE 'ma%'");
    people.setFiltered(true);
    EXPECT_TRUE(people.isEmpty());
}

TEST_F(People, FilterFollowsPostsAndKeepsThePreviousConditionWhenANewOneFails) {
    people.setFilter("ATIVO");
    people.setFiltered(true);
    EXPECT_EQ(ids(), (std::vector<int>{1, 3, 4}));
    // The cursor is on ID 1. Once posted with ATIVO false, the row no longer meets the filter and
    // disappears, and the cursor goes to the next visible row, ID 3.
    people.edit();
    people.field("ATIVO").setValue(false);
    people.post();
    EXPECT_EQ(ids(), (std::vector<int>{3, 4}));
    EXPECT_EQ(currentId(), 3);

    // In turn: a number compared with a text field, text that is no number, an unknown field, a
    // condition that breaks off, and a field that is not Boolean standing alone.
    const QString bad[] = {"NOME = 3", "ID = 'três'", "CIDADE = 1", "ID =", "VALOR"};
    for (const QString& condition : bad) {
        EXPECT_THROW(people.setFilter(condition), DataSetError) << condition;
        EXPECT_EQ(people.filter(), "ATIVO");
        EXPECT_EQ(ids(), (std::vector<int>{3, 4}));
    }
}

TEST_F(People, ListenersHearOfChangesAndSilenceMakesThemOne) {
    std::vector<DataSetEvent> heard;
    DataSet::Subscription subscription = people.subscribe([&](DataSetEvent event) { heard.push_back(event); });
    people.next();
    EXPECT_EQ(heard, (std::vector<DataSetEvent>{DataSetEvent::Moved}));
    heard.clear();
    {
        // While this object lives, events are held back; when the scope ends, the two added rows
        // and the move are reported as a single RowsChanged.
        DataSet::Silence silence(people);
        add(6, "Eva", 1, {}, true);
        add(7, "Ivo", 1, {}, true);
        people.first();
        EXPECT_TRUE(heard.empty());
    }
    EXPECT_EQ(heard, (std::vector<DataSetEvent>{DataSetEvent::RowsChanged}));
    heard.clear();
    people.edit();
    people.field("ID").setValue(70);
    EXPECT_EQ(heard, (std::vector<DataSetEvent>{DataSetEvent::StateChanged, DataSetEvent::ValueChanged}));
    heard.clear();
    // Giving up the subscription ends the calls, so the post below goes unheard.
    subscription.reset();
    people.post();
    EXPECT_TRUE(heard.empty());

    auto closing = people.subscribe([&](DataSetEvent event) { heard.push_back(event); });
    {
        DataSet::Silence silence(people);
        people.close();
        // Closed is not held back: it arrives while the silence still lasts.
        EXPECT_EQ(heard, (std::vector<DataSetEvent>{DataSetEvent::Closed}));
    }
}

TEST_F(People, CalculatedAndLookupFieldsFollowTheirRow) {
    // Declared before the orders because their lookup field reads from this dataset, which
    // therefore has to outlive them.
    DataSet cities;
    cities.addField("CODIGO", FieldType::Integer);
    cities.addField("CIDADE", FieldType::Text, 30);
    cities.open();
    for (const auto& [code, city] : {std::pair{1, "Curitiba"}, {2, "Recife"}}) {
        cities.append();
        cities.field("CODIGO").setValue(code);
        cities.field("CIDADE").setValue(city);
        cities.post();
    }

    DataSet orders;
    orders.addField("ID", FieldType::Integer);
    orders.addField("COD_CIDADE", FieldType::Integer);
    orders.addField("QTD", FieldType::Float);
    orders.addField("PRECO", FieldType::Float);
    // The reader gives the other fields of the same row by name, so 3 times 2.5 makes 7.5 as soon
    // as both are set.
    orders.addCalculatedField("TOTAL", FieldType::Float, [](const Field::RowReader& read) {
        return QVariant(variantToDouble(read("QTD")) * variantToDouble(read("PRECO")));
    });
    orders.addLookupField("CIDADE", "COD_CIDADE", cities, "CODIGO", "CIDADE");
    orders.open();
    orders.append();
    orders.field("QTD").setValue(3);
    orders.field("PRECO").setValue(2.5);
    orders.field("COD_CIDADE").setValue(2);
    // Derived values are already right before the row is posted.
    EXPECT_EQ(orders.field("TOTAL").asFloat(), 7.5);
    EXPECT_EQ(orders.field("CIDADE").asString(), "Recife");
    EXPECT_THROW(orders.field("TOTAL").setValue(1), DataSetError);
    orders.post();
    orders.setIndexFieldNames("TOTAL:D");
    orders.edit();
    // No city has code 9, so the lookup gives null and not the previous "Recife".
    orders.field("COD_CIDADE").setValue(9);
    EXPECT_TRUE(orders.field("CIDADE").isNull());
    EXPECT_TRUE(orders.field("CIDADE").isLookup());
    EXPECT_TRUE(orders.field("TOTAL").isCalculated());
}

}  // namespace
}  // namespace novaprox

namespace novaprox {
namespace {

TEST(JsonRows, FillsAMemoryTableFromAnArrayOfObjects) {
    DataSet cities;
    cities.addField("IDCLASS", FieldType::Text, 64).visible = false;
    cities.addField("ID", FieldType::Integer);
    cities.open();
    loadJsonRows(cities, R"([{"ID": "1", "CIDADE": "Curitiba", "IDCLASS": "a"},
                             {"ID": 2, "CIDADE": null, "UF": "PE", "IDCLASS": "b"}])");
    ASSERT_EQ(cities.rowCount(), 2);
    // ID and IDCLASS were there already; CIDADE and UF are added from the objects, although UF
    // appears only in the second one.
    EXPECT_EQ(cities.fieldCount(), 4);
    EXPECT_FALSE(cities.field("IDCLASS").visible) << "the fields that it had stay as they were";
    EXPECT_EQ(cities.field("ID").asInt(), 1);
    EXPECT_EQ(cities.field("CIDADE").asString(), "Curitiba");
    // Loading left the cursor on the first row, so one step reaches the second.
    cities.next();
    EXPECT_TRUE(cities.field("CIDADE").isNull());
    EXPECT_EQ(cities.field("UF").asString(), "PE");

    // Loading is all or nothing. The last text is sound up to its second object, whose name is
    // blank, and even then the new field NOVO must not remain.
    for (const char* bad : {"{}", "[1]", "[{\"ID\": \"um\"}]", "[{", "[{\"\": 1}]", "[{\"NOVO\": 1}, {\" \": 1}]"}) {
        EXPECT_THROW(loadJsonRows(cities, bad), DataSetError) << bad;
        EXPECT_EQ(cities.rowCount(), 2) << bad;
        EXPECT_EQ(cities.fieldCount(), 4) << bad;
    }

    // Names that the table matches loosely, with blanks around them or with a letter that upper-cases to two, load.
    loadJsonRows(cities, R"([{" PAIS ": "Brasil", "ß": 1, "SS": 2}])");
    // One row, not three: a load replaces the rows that the table held.
    ASSERT_EQ(cities.rowCount(), 1);
    EXPECT_EQ(cities.field("PAIS").asString(), "Brasil");
    EXPECT_EQ(cities.field("SS").asString(), "2");
}

}  // namespace
}  // namespace novaprox
