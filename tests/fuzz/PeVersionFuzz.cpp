// The version resource of an executable that the update downloaded.

#include "FuzzSupport.h"
#include "platform/os/PeVersion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::ignore = novaprox::readPeFileVersion(novaprox::fuzz::bytesOf(data, size));
    return 0;
}
