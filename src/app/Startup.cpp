#include "app/Startup.h"

#include "core/USistema.h"
#include "core/USistemaInfo.h"
#include "core/UserInterface.h"
#include "core/db/UThread.MonitorConexao.h"
#include "platform/Exception.h"

namespace novaprox {

Startup::Startup() : connectionMonitor_(std::make_unique<TMonitorConexao>()) {
    SistemaInfo = std::make_unique<TSistemaInfo>();
    Sistema = std::make_unique<TSistema>();
    // Any library may throw into an event handler; the handler shows where.
    setThrowTracking(true);
    if (userInterface_)
        UserInterface::install(userInterface_.get());
}

Startup::~Startup() {
    if (userInterface_)
        UserInterface::install(nullptr);
    setThrowTracking(false);
    Sistema.reset();
    SistemaInfo.reset();
}

}  // namespace novaprox
