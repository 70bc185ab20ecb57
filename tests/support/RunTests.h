#pragma once

#include <QTemporaryDir>

#include <optional>

namespace novaprox {

/// Runs the selected tests and then ends the database clients' threads, which would otherwise still run while the
/// leak check stops the process's threads. Every test program's main ends with it.
int runAllTests();

/// Gives a test program that runs outside a desktop session the private runtime folder that such a session gives,
/// which Qt otherwise warns about and makes in the temporary folder for good. Lives for the whole of main, before the
/// application object; the folder goes with it.
class RuntimeFolder {
public:
    RuntimeFolder();

private:
    std::optional<QTemporaryDir> folder_;
};

}  // namespace novaprox
