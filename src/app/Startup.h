#pragma once

#include <memory>

namespace novaprox {

class UserInterface;

/// Makes the process-wide objects in order (the connection monitor, the system information, the application context)
/// and installs the real dialogs; takes all down again, in the reverse order, when it is destroyed. It needs an
/// application object.
class Startup {
public:
    Startup();
    ~Startup();
    Startup(const Startup&) = delete;
    Startup& operator=(const Startup&) = delete;

private:
    std::unique_ptr<UserInterface> userInterface_;
};

}  // namespace novaprox
