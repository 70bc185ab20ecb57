#include "fiscal/UDmACBr.h"

namespace novaprox {

std::unique_ptr<TDmACBr> DmACBr;

void TDmACBr::CreateDM() {
    if (!DmACBr)
        DmACBr = std::make_unique<TDmACBr>();
}

}  // namespace novaprox
