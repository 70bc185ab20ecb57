#include "core/USistema.h"

#include "ui/layout/UDmCfgLayout.h"

namespace novaprox {

void TSistema::CarregarCfgUsuario() {
    SetMsgOperador("Carregando cache de layout global...");
    try {
        // A new store takes the scope of the login that has just happened.
        TDmCfgLayout::Destroy();
        if (TDmCfgLayout::CreateDM())
            TDmCfgLayout::Instance()->SinalizarInicializacao();
    } catch (const std::exception&) {
        // Layouts are a comfort: without them the program works with its designed defaults.
    }
    SetMsgOperador({});
}

}  // namespace novaprox
