#include "core/db/DataSetSetup.h"

#include "core/ValueRoutines.h"
#include "dictionary/UDmDicDataSet.h"
#include "platform/dataset/Query.h"

namespace novaprox {
namespace {

constexpr const char* kQuantityFormat = ",0.000;-,0.000";
constexpr const char* kValueFormat = ",0.00;-,0.00";

void labelFromDictionary(Field& field, const TDmDicDataSet& dictionary) {
    field.label = dictionary.GetDisplayLabel(field.name());
    field.visible = dictionary.GetDisplayVisible(field.name());
}

/// The fixed date and time formats replace a dictionary display format, and take the dictionary's edit mask.
void formatTemporal(Field& field, const char* displayFormat, const TDmDicDataSet& dictionary) {
    field.displayFormat = displayFormat;
    if (const QString mask = dictionary.GetEditMask(field.name()); !mask.isEmpty())
        field.editMask = mask;
}

}  // namespace

void ConfiguraDataSet(DataSet& dataSet, bool aplicaDicionario) {
    // Of the query options that the family's programs want, only the filter's disregard of letter case is a choice of
    // our datasets; the rest (every row fetched at once, pessimistic locks, strings trimmed, only changed columns
    // written) is how a query always behaves. Like every option, it is given only while the query is closed.
    if (Query* query = dynamic_cast<Query*>(&dataSet); query && !query->isActive())
        query->setFilterIgnoresCase(true);
    const TDmDicDataSet* dictionary = nullptr;
    if (dataSet.isActive() || aplicaDicionario)
        dictionary = &TDmDicDataSet::CreateDM();
    for (const std::unique_ptr<Field>& owned : dataSet.fields()) {
        Field& field = *owned;
        if (dataSet.isActive() || aplicaDicionario)
            labelFromDictionary(field, *dictionary);
        field.required = false;
        field.readOnly = false;
        if (aplicaDicionario) {
            if (const QString format = dictionary->GetDisplayFormat(field.name());
                !format.isEmpty() && (field.isNumeric() || field.isTemporal()))
                field.displayFormat = format;
        }
        switch (field.type()) {
            case FieldType::Float:
                // Judged by the name that the program gave the field object: a field that the query made by itself has
                // none, and so is shown as money.
                if (EhCampoQuantidade(field.objectName))
                    field.displayFormat = field.editFormat = kQuantityFormat;
                else if (EhCampoValor(field.objectName))
                    field.displayFormat = field.editFormat = kValueFormat;
                break;
            case FieldType::Date:
                if (aplicaDicionario)
                    formatTemporal(field, "dd/MM/yyyy", *dictionary);
                break;
            case FieldType::Time:
                if (aplicaDicionario)
                    formatTemporal(field, "HH:nn", *dictionary);
                break;
            case FieldType::Timestamp:
                if (aplicaDicionario)
                    formatTemporal(field, "dd/MM/yyyy - HH:nn:ss", *dictionary);
                break;
            default: break;
        }
    }
}

void ConfiguraQueriesDataModule(const std::vector<Query*>& queries) {
    for (Query* query : queries) {
        query->close();
        ConfiguraDataSet(*query, true);
    }
}

}  // namespace novaprox
