// The payment service's answers: a receivable's, and the records of the payments received.

#include "FuzzSupport.h"
#include "business/financeiro/pixapay_service.h"
#include "platform/Exception.h"
#include "platform/text/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace novaprox;
    const QByteArray bytes = fuzz::bytesOf(data, size);
    // No try surrounds this call, so an exception that escapes it ends the fuzz run as a crash.
    std::ignore = TPixapayService::LerRetornoContaReceber(QString::fromUtf8(bytes));
    const std::optional<Json> json = parseJson(bytes);
    if (!json)
        return 0;
    const Json& registros = jsonMember(*json, "registros");
    // Without an array under "registros" the whole document serves as the single record, so a bare
    // object reaches the mappers too.
    for (const Json& registro : registros.is_array() ? registros : Json::array({*json})) {
        for (auto mapear :
             {&TPixapayService::MapearCartao, &TPixapayService::MapearBoleto, &TPixapayService::MapearLinkPagamento}) {
            // Each mapper has its own try, so a record that one refuses still goes to the others.
            try {
                std::ignore = mapear(registro);
            } catch (const Exception&) {
            }
        }
    }
    return 0;
}
