#pragma once

#include <memory>

namespace novaprox {

class UserInterface;

/// Makes the process-wide objects in order and installs the real dialogs; takes all down again when it is destroyed.
/// It needs an application object.
class Startup {
public:
    Startup();
    ~Startup();

private:
    std::unique_ptr<UserInterface> userInterface_;
};

}  // namespace novaprox
