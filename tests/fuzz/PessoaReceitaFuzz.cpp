// The company registry's answer to a lookup.

#include "FuzzSupport.h"
#include "platform/Exception.h"
#include "updater/run/UPessoaReceita.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace novaprox;
    std::unique_ptr<TPessoaReceita> pessoa;
    try {
        pessoa = TPessoaReceita::FromJsonString(QString::fromUtf8(fuzz::bytesOf(data, size)));
    } catch (const Exception&) {
        return 0;
    }
    if (!pessoa)
        return 0;
    // What was read writes out, and reads back as the same company.
    const QString written = pessoa->ToJsonString();
    if (TPessoaReceita::FromJsonString(written)->ToJsonString() != written)
        abort();
    return 0;
}
