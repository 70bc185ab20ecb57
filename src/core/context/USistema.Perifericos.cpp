/*
 * Runs the installed ConfiguradorPerifericos; without one it logs that the devices stay
 * unconfigured and returns normally.
 */
#include "core/USistema.h"

#include "core/Log.h"

namespace novaprox {

void TSistema::CarregaConfigPerifericos() {
    if (!ConfiguradorPerifericos) {
        logException(
            "Nenhum configurador de periféricos instalado: os dispositivos do terminal não foram configurados.");
        return;
    }
    ConfiguradorPerifericos();
}

}  // namespace novaprox
