#include <cstdlib>

#include "app/Application.h"
#include "core/SystemRoutines.h"
#include "core/USistemaInfo.h"
#include "platform/widgets/Buttons.h"
#include "updater/forms/UFrmCfgInstalador.h"
#include "updater/forms/UFrmConfigura.h"
#include "updater/forms/UFrmNovaprox.h"
#include "updater/run/DmRunDatabase.h"
#include "updater/run/UpdateRun.h"

using namespace novaprox;

namespace {

bool runUpdate(const TExecucaoAtualizacao& execucao) {
    TDmRunDatabase database(execucao.view, execucao.origem, execucao.cnpjEmpresa);
    UpdateRun run(execucao.settings, execucao.state, execucao.view, database);
    run.Executa();
    return run.FAtualizacaoComSucesso;
}

/// Closing the window ends every instance of the updater; a run still going is abandoned at once, its files each
/// whole, old or new.
void encerra(bool forcado) {
    FinalizaProcesso(TSistemaInfo::ExeName());
    if (forcado)
        std::_Exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    Application application(argc, argv);
    return application.run("Nova Prox", [] {
        auto window = std::make_unique<TFrmNovaprox>(runUpdate, encerra);
        window->onConfigurar = [](TFrmNovaprox& principal) {
            TFrmConfigura dialog(principal.Config, principal.log(), principal.Estado._semaforo);
            dialog.showModal();
        };
        // The window enabled its settings button before it had a dialog to open.
        window->btnConfigurar->setEnabled(true);
        window->onModoInstalador = TFrmCfgInstalador::Confirma;
        TFrmNovaprox* principal = window.get();
        window->onSetConfigDB = [principal] { SetConfigDB(principal); };
        // The settings were read before the dialog could be offered: a machine without an update source asks now.
        window->ConfiguraInicio();
        return window;
    });
}
