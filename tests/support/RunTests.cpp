#include "support/RunTests.h"

#include <gtest/gtest.h>

#include "platform/db/Connection.h"

namespace novaprox {

int runAllTests() {
    const int result = RUN_ALL_TESTS();
    shutdownDatabaseClients();
    return result;
}

}  // namespace novaprox
