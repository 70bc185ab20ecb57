// The SOAP bodies that the tax authorities' web services answer.

#include "FuzzSupport.h"
#include "platform/Exception.h"
#include "platform/fiscal/SefazServices.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace novaprox;
    const QByteArray body = fuzz::bytesOf(data, size);
    // An exception from this call would end the run, while the two readers below may refuse a body
    // with an Exception.
    std::ignore = readSoapFault(body);
    try {
        std::ignore = readRetConsStatServ(body);
    } catch (const Exception&) {
    }
    // A separate try hands over the body even when the reader above threw.
    try {
        std::ignore = readRetConsGTIN(body);
    } catch (const Exception&) {
    }
    return 0;
}
