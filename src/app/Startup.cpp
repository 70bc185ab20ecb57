#include "app/Startup.h"

#include "core/USistema.h"
#include "core/USistemaInfo.h"
#include "core/UserInterface.h"
#include "core/db/UThread.MonitorConexao.h"
#include "platform/Exception.h"
#include "ui/dialogs/DialogUserInterface.h"
#include "ui/layout/UDmCfgLayout.h"

namespace novaprox {

Startup::Startup()
    : connectionMonitor_(std::make_unique<TMonitorConexao>()), userInterface_(std::make_unique<DialogUserInterface>()) {
    SistemaInfo = std::make_unique<TSistemaInfo>();
    Sistema = std::make_unique<TSistema>();
    // Any library may throw into an event handler; the handler shows where.
    setThrowTracking(true);
    UserInterface::install(userInterface_.get());
}

Startup::~Startup() {
    // The layout store's threads end while the application object and the context still stand.
    TDmCfgLayout::Destroy();
    UserInterface::install(nullptr);
    setThrowTracking(false);
    Sistema.reset();
    SistemaInfo.reset();
}

}  // namespace novaprox
