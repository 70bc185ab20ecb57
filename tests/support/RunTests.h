#pragma once

namespace novaprox {

/// Runs the selected tests and then ends the database clients' threads, which would otherwise still run while the
/// leak check stops the process's threads. Every test program's main ends with it.
int runAllTests();

}  // namespace novaprox
