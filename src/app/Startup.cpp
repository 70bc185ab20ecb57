#include "app/Startup.h"

#include "core/USistema.h"
#include "core/USistemaInfo.h"
#include "core/UserInterface.h"

namespace novaprox {

Startup::Startup() {
    SistemaInfo = std::make_unique<TSistemaInfo>();
    Sistema = std::make_unique<TSistema>();
    if (userInterface_)
        UserInterface::install(userInterface_.get());
}

Startup::~Startup() {
    if (userInterface_)
        UserInterface::install(nullptr);
    Sistema.reset();
    SistemaInfo.reset();
}

}  // namespace novaprox
