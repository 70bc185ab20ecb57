#include <gmock/gmock.h>

#include <QApplication>

#include "platform/db/Connection.h"

#ifdef __SANITIZE_ADDRESS__
/// The leak check at exit reads the thread-local storage of libraries loaded at run time, such as the database client,
/// through what it recorded of their allocation; that record can be stale by then and the check crashes. Without it the
/// check scans the threads' own storage only.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (!qEnvironmentVariableIsSet("NOVAPROX_SHOW_WINDOWS"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    const int result = RUN_ALL_TESTS();
    // The client library's threads would otherwise still run while the leak check stops the process's threads.
    novaprox::shutdownDatabaseClients();
    return result;
}
