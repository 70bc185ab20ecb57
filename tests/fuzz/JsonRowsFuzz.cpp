// The rows of a memory table loaded from a JSON array.

#include "FuzzSupport.h"
#include "platform/Exception.h"
#include "platform/dataset/DataSet.h"
#include "platform/dataset/JsonRows.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace novaprox;
    DataSet dataSet;
    dataSet.addField("ID", FieldType::Integer);
    dataSet.addField("NOME", FieldType::Text, 10);
    dataSet.addField("PRECO", FieldType::Float);
    dataSet.addField("ATIVO", FieldType::Boolean);
    dataSet.addField("CADASTRO", FieldType::Timestamp);
    try {
        loadJsonRows(dataSet, QString::fromUtf8(fuzz::bytesOf(data, size)));
    } catch (const Exception&) {
    }
    return 0;
}
