#include <gmock/gmock.h>

#include "app/Application.h"
#include "support/RunTests.h"

/// A point-of-sale program runs under the family's own application object.
int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (!qEnvironmentVariableIsSet("NOVAPROX_SHOW_WINDOWS"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    novaprox::Application application(argc, argv);
    return novaprox::runAllTests();
}
