// The rows of a memory table loaded from a JSON array. A text that cannot be loaded leaves the table as it was; one
// that loads gives a row for each of its objects.

#include "FuzzSupport.h"
#include "platform/Exception.h"
#include "platform/dataset/DataSet.h"
#include "platform/dataset/JsonRows.h"
#include "platform/text/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace novaprox;
    DataSet dataSet;
    dataSet.addField("ID", FieldType::Integer);
    dataSet.addField("NOME", FieldType::Text, 10);
    dataSet.addField("PRECO", FieldType::Float);
    dataSet.addField("ATIVO", FieldType::Boolean);
    dataSet.addField("CADASTRO", FieldType::Timestamp);
    dataSet.open();
    dataSet.append();
    dataSet.field("ID").setValue(1);
    dataSet.field("NOME").setValue("mantido");
    dataSet.post();
    const QByteArray text = fuzz::bytesOf(data, size);
    try {
        loadJsonRows(dataSet, QString::fromUtf8(text));
    } catch (const Exception&) {
        if (dataSet.fieldCount() != 5 || dataSet.rowCount() != 1 || dataSet.valueAt(0, 1) != QVariant("mantido"))
            abort();
        return 0;
    }
    if (dataSet.rowCount() != static_cast<int>(parseJson(QString::fromUtf8(text).toUtf8())->size()))
        abort();
    return 0;
}
