#include "app/Startup.h"

#include "business/vendas/UClasseVenda.h"
#include "core/USistema.h"
#include "core/USistemaInfo.h"
#include "core/UserInterface.h"
#include "core/db/UThread.MonitorConexao.h"
#include "fiscal/UDmACBr.h"
#include "framework/UBancoDados.h"
#include "framework/UBibliotecaConsulta.h"
#include "platform/Exception.h"
#include "ui/dialogs/DialogUserInterface.h"
#include "ui/inspect/UClassePadraoExportarTreeView.h"
#include "ui/layout/UDmCfgLayout.h"

namespace novaprox {

Startup::Startup() : userInterface_(std::make_unique<DialogUserInterface>()) {
    MonitorConexao = std::make_unique<TMonitorConexao>();
    SistemaInfo = std::make_unique<TSistemaInfo>();
    Venda = std::make_unique<TVenda>();
    Sistema = std::make_unique<TSistema>();
    // The catalogue and the lookup library are built here, where their layer is known; neither touches the database.
    Sistema->BD = std::make_shared<TBancoDados>();
    Sistema->BD->DBUtil = Sistema->DBUtil.get();
    Sistema->BibliotecaConsulta = std::make_shared<TBibliotecaConsulta>();
    // Any library may throw into an event handler; the handler shows where.
    setThrowTracking(true);
    UserInterface::install(userInterface_.get());
    TClassePadraoExportarTreeView::Instalar();
    TDmACBr::InstalarConfigurador(*Sistema);
}

Startup::~Startup() {
    // The layout store's threads end while the application object and the context still stand.
    TDmCfgLayout::Destroy();
    // The devices are released while the context that they report to still stands.
    DmACBr.reset();
    UserInterface::install(nullptr);
    setThrowTracking(false);
    Sistema.reset();
    Venda.reset();
    SistemaInfo.reset();
    MonitorConexao.reset();
}

}  // namespace novaprox
