#pragma once

#include <nlohmann/json_fwd.hpp>

namespace novaprox {

/// Defined, with its routines, in platform/text/Json.h.
using Json = nlohmann::ordered_json;

}  // namespace novaprox
