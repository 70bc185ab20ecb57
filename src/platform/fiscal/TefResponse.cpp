/*
 * Looks up a response's numbered data, keeping an absent number distinct from empty text.
 */
#include "platform/fiscal/TefResponse.h"

namespace novaprox {

std::optional<QString> TACBrTEFResp::Informacao(int code) const {
    if (const auto found = Informacoes.find(code); found != Informacoes.end())
        return *found;
    return std::nullopt;
}

}  // namespace novaprox
