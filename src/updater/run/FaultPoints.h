#pragma once

#include <functional>

namespace novaprox::faults {

/// Told the name of an operation that is about to touch a file; true makes it fail as if the system had refused it.
using Hook = std::function<bool(const char* operation)>;

/// Lets a test make any file operation of the run fail, or end the process there. Null removes the hook.
void install(Hook hook);

/// Whether the operation is to fail now. Costs one load while no hook is installed.
bool fails(const char* operation);

}  // namespace novaprox::faults
