// A filter condition as a user typed it, parsed against a dataset and evaluated on its rows.

#include "FuzzSupport.h"
#include "platform/Exception.h"
#include "platform/dataset/DataSet.h"
#include "platform/dataset/Filter.h"
#include "platform/text/DateTime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace novaprox;
    // The set is built once and kept for the whole process. It supplies only the names and types
    // of the fields, as the rows are passed to the filter separately.
    static DataSet* const dataSet = [] {
        auto* fields = new DataSet;
        fields->addField("ID", FieldType::Integer);
        fields->addField("NOME", FieldType::Text, 40);
        fields->addField("ATIVO", FieldType::Boolean);
        fields->addField("PRECO", FieldType::Float);
        fields->addField("TPAIS$NOME", FieldType::Text, 40);
        fields->addField("CADASTRO", FieldType::Timestamp);
        return fields;
    }();
    // The values follow the order of the fields above. The first row has accents, an apostrophe
    // and a leap day; the second is null throughout.
    static const Row rows[] = {{7, "Sílvia D'Ávila", true, 4.25, "Brasil", DateTime(QDate(2024, 2, 29), QTime(13, 5))},
                               {{}, {}, {}, {}, {}, {}}};
    try {
        const Filter filter(QString::fromUtf8(fuzz::bytesOf(data, size)), *dataSet);
        for (const Row& row : rows) {
            // The answers do not matter, only that evaluation ends for both values of the flag.
            std::ignore = filter.matches(row, false);
            std::ignore = filter.matches(row, true);
        }
    } catch (const Exception&) {
    }
    return 0;
}
