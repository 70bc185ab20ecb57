// The company registry's answer to a lookup.

#include "FuzzSupport.h"
#include "platform/Exception.h"
#include "updater/run/UPessoaReceita.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace novaprox;
    try {
        if (const auto pessoa = TPessoaReceita::FromJsonString(QString::fromUtf8(fuzz::bytesOf(data, size))))
            std::ignore = pessoa->ToJsonString();
    } catch (const Exception&) {
    }
    return 0;
}
