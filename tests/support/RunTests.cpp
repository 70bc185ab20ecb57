#include "support/RunTests.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/db/Connection.h"

namespace novaprox {

int runAllTests() {
    const int result = RUN_ALL_TESTS();
    shutdownDatabaseClients();
    return result;
}

RuntimeFolder::RuntimeFolder() {
    if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
        return;
    // A temporary folder is the user's own and closed to others, as a runtime folder must be.
    folder_.emplace(QDir::tempPath() + "/novaprox-runtime-XXXXXX");
    if (folder_->isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder_->path()));
}

}  // namespace novaprox
