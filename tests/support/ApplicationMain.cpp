#include <gmock/gmock.h>

#include "app/Application.h"
#include "support/RunTests.h"

/// The tests of the start-up and of whole programs run under the family's own application object, which catches what
/// the event handlers throw, as a program of the family does.
int main(int argc, char** argv) {
    const novaprox::RuntimeFolder runtime;
    testing::InitGoogleMock(&argc, argv);
    if (!qEnvironmentVariableIsSet("NOVAPROX_SHOW_WINDOWS"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    novaprox::Application application(argc, argv);
    return novaprox::runAllTests();
}
