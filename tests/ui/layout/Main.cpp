#include <gmock/gmock.h>

#include <QApplication>

#include "LayoutPeer.h"
#include "support/RunTests.h"

/// Run with "--layout-peer" it is the other program of the tests that exchange a layout between two processes.
int main(int argc, char** argv) {
    const novaprox::RuntimeFolder runtime;
    if (!qEnvironmentVariableIsSet("NOVAPROX_SHOW_WINDOWS"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && qstrcmp(argv[1], "--layout-peer") == 0) {
        const QApplication application(argc, argv);
        return novaprox::runLayoutPeer(QCoreApplication::arguments().mid(2));
    }
    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    return novaprox::runAllTests();
}
