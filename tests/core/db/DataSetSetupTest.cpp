/*
 * Runs the dataset set-up on memory tables and queries and checks the labels, visibility, formats
 * and flags that it leaves on the fields. The fixture prepares one field for each rule, and the
 * tests call ConfiguraDataSet with and without the dictionary, on a closed and on an open dataset.
 * Two further tests use Query objects, for the set-up of several at once and for the filter option
 * that queries alone receive.
 */
#include "core/db/DataSetSetup.h"
#include "platform/dataset/Query.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

/// A memory table with one field of each kind that the set-up tells apart.
class DataSetSetupTest : public testing::Test {
protected:
    // Only QTD gets an object name of its own, which makes it a float that the program named: it
    // keeps three decimals where ALIQUOTA_CBS_REGULAR gets the two of money.
    DataSetSetupTest() {
        add("ALIQUOTA_CBS", FieldType::Integer);
        add("ALIQUOTA_CBS_REGULAR", FieldType::Float);
        add("QTD", FieldType::Float).objectName = "QryItensQTD";
        add("DATA_VENCIMENTO", FieldType::Date);
        add("DT_CADASTRO", FieldType::Timestamp);
        add("HORA", FieldType::Time);
        add("ACAB_INS", FieldType::Text);
        add("UUID_VENDA", FieldType::Text);
        add("SEM_ENTRADA_NO_DICIONARIO", FieldType::Text);
    }

    // Both flags start as true, so that finding them false later proves that the set-up cleared
    // them.
    Field& add(const QString& name, FieldType type) {
        Field& field = dataSet.addField(name, type, 20);
        field.required = field.readOnly = true;
        return field;
    }
    Field& field(const QString& name) const { return dataSet.field(name); }

    DataSet dataSet;
};

TEST_F(DataSetSetupTest, TheDictionaryLabelsShowsHidesFormatsAndMasks) {
    ConfiguraDataSet(dataSet, true);
    struct Expected {
        QString name;
        QString label;
        bool visible;
        QString displayFormat;
        QString editMask;
    };
    // The last two rows differ in one point: both keep the field name as label, but UUID_VENDA is
    // hidden while a name without an entry stays visible.
    for (const auto& [name, label, visible, displayFormat, editMask] : {
             Expected{"ALIQUOTA_CBS", "Aliquota.Cbs", true, "0.00 \"%\"", ""},
             // A float that the program did not name is money, whatever the dictionary says.
             Expected{"ALIQUOTA_CBS_REGULAR", "Aliquota.Cbs.Regular", true, ",0.00;-,0.00", ""},
             Expected{"QTD", "Qtd", true, ",0.000;-,0.000", ""},
             Expected{"DATA_VENCIMENTO", "Vencimento", true, "dd/MM/yyyy", "!99/99/0000;1;_"},
             Expected{"DT_CADASTRO", "Dt.Cadastro", true, "dd/MM/yyyy - HH:nn:ss", ""},
             Expected{"HORA", "Hora", true, "HH:nn", ""},
             Expected{"ACAB_INS", "Acab.Ins", false, "", ""},
             Expected{"UUID_VENDA", "UUID_VENDA", false, "", ""},
             Expected{"SEM_ENTRADA_NO_DICIONARIO", "SEM_ENTRADA_NO_DICIONARIO", true, "", ""},
         }) {
        const Field& configured = field(name);
        EXPECT_EQ(configured.label, label) << name;
        EXPECT_EQ(configured.visible, visible) << name;
        EXPECT_EQ(configured.displayFormat, displayFormat) << name;
        EXPECT_EQ(configured.editMask, editMask) << name;
        EXPECT_FALSE(configured.required) << name;
        EXPECT_FALSE(configured.readOnly) << name;
    }
    // A float is edited in the same format as it is shown.
    EXPECT_EQ(field("QTD").editFormat, ",0.000;-,0.000");
}

// The same call gives two results: on the closed dataset labels and visibility stay as they were,
// on the open one they come from the dictionary. Date formats stay empty both times.
TEST_F(DataSetSetupTest, WithoutTheDictionaryOnlyFloatsAreFormatted) {
    ConfiguraDataSet(dataSet, false);
    EXPECT_EQ(field("ACAB_INS").label, "ACAB_INS");
    EXPECT_TRUE(field("ACAB_INS").visible);
    EXPECT_EQ(field("DATA_VENCIMENTO").displayFormat, "");
    EXPECT_EQ(field("ALIQUOTA_CBS").displayFormat, "");
    EXPECT_EQ(field("QTD").displayFormat, ",0.000;-,0.000");
    // The required flag is cleared even when the dictionary is not used.
    EXPECT_FALSE(field("QTD").required);

    // An open dataset still takes its labels and visibility from the dictionary.
    dataSet.open();
    ConfiguraDataSet(dataSet, false);
    EXPECT_EQ(field("ACAB_INS").label, "Acab.Ins");
    EXPECT_FALSE(field("ACAB_INS").visible);
    EXPECT_EQ(field("DATA_VENCIMENTO").displayFormat, "");
}

// The label and the date format show that this set-up uses the dictionary, as one with false would
// leave both unset on a closed query.
TEST(DataModuleSetup, EveryQueryIsClosedAndConfigured) {
    Query first;
    Query second;
    first.addField("ACAB_INS", FieldType::Text);
    second.addField("DATA_VENCIMENTO", FieldType::Date);
    ConfiguraQueriesDataModule({&first, &second});
    EXPECT_EQ(first.field("ACAB_INS").label, "Acab.Ins");
    EXPECT_EQ(second.field("DATA_VENCIMENTO").displayFormat, "dd/MM/yyyy");
}

// The filter option depends on the type of the dataset: the Query gets it, while a plain DataSet
// keeps its default even with the dictionary on.
TEST(QuerySetup, AClosedQueryFiltersWithoutRegardToCaseAndOtherDataSetsKeepTheirOwnChoice) {
    Query closed;
    ConfiguraDataSet(closed, false);
    EXPECT_TRUE(closed.filterIgnoresCase());

    DataSet memoryTable;
    ConfiguraDataSet(memoryTable, true);
    EXPECT_FALSE(memoryTable.filterIgnoresCase());
}

}  // namespace
}  // namespace novaprox
