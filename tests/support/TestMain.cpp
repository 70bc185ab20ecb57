/*
 * Runs the tests under one QApplication, with the platform chosen before it is constructed, since
 * Qt reads the variable there.
 */
#include <gmock/gmock.h>

#include <QApplication>

#include "support/RunTests.h"

int main(int argc, char** argv) {
    const novaprox::RuntimeFolder runtime;
    testing::InitGoogleMock(&argc, argv);
    if (!qEnvironmentVariableIsSet("NOVAPROX_SHOW_WINDOWS"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    return novaprox::runAllTests();
}
