#include "platform/dataset/JsonRows.h"

#include <algorithm>

#include "platform/dataset/DataSet.h"
#include "platform/text/Json.h"
#include "platform/text/Strings.h"

namespace novaprox {

void loadJsonRows(DataSet& dataSet, const QString& json) {
    const std::optional<Json> parsed = parseJson(json.toUtf8());
    if (!parsed || !parsed->is_array())
        throw DataSetError("O texto não é uma lista JSON de objetos.");
    QStringList keys;
    for (const Json& element : *parsed) {
        if (!element.is_object())
            throw DataSetError("O texto não é uma lista JSON de objetos.");
        for (const auto& [key, value] : element.items()) {
            const QString name = QString::fromStdString(key);
            // No field can take a member without a name, and finding that out while adding fields would have closed
            // the table already.
            if (isBlank(name))
                throw DataSetError("Um membro de um objeto da lista JSON não tem nome.");
            if (!keys.contains(name, Qt::CaseInsensitive))
                keys << name;
        }
    }

    // Every value is converted before anything changes, so that a value that does not fit loses nothing.
    std::vector<std::vector<std::pair<QString, QVariant>>> rows;
    for (const Json& element : *parsed) {
        auto& row = rows.emplace_back();
        for (const auto& [key, value] : element.items()) {
            const QString name = QString::fromStdString(key);
            const QVariant given = value.is_null() ? QVariant() : QVariant(jsonString(value));
            const Field* field = dataSet.findField(name);
            row.emplace_back(name, field ? field->convert(given) : given);
        }
    }

    if (std::any_of(keys.cbegin(), keys.cend(), [&](const QString& key) { return !dataSet.findField(key); })) {
        dataSet.close();
        // Two keys that the table takes for one name, such as "ß" and "SS", get one field.
        for (const QString& key : keys) {
            if (!dataSet.findField(key))
                dataSet.addField(key, FieldType::Text);
        }
    }

    dataSet.open();
    DataSet::Silence silence(dataSet);
    dataSet.clearRows();
    for (const auto& row : rows) {
        dataSet.append();
        for (const auto& [name, value] : row)
            dataSet.field(name).setValue(value);
        dataSet.post();
    }
    dataSet.first();
}

}  // namespace novaprox
