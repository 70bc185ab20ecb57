#include <QCoreApplication>

#include <iostream>

#include "support/DatabaseServer.h"

/// Starts the shared Firebird and MariaDB servers of a test run ahead of the tests, which then find them ready. They
/// end with the process that NOVAPROX_TEST_RUNNER names.
int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    try {
        const novaprox::FirebirdServer& firebird = novaprox::FirebirdServer::shared();
        const novaprox::MariaDbServer& mariadb = novaprox::MariaDbServer::shared();
        std::cout << "Firebird on port " << firebird.port() << ", MariaDB on port " << mariadb.port() << '\n';
    } catch (const std::exception& error) {
        std::cerr << "The test servers did not start: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
