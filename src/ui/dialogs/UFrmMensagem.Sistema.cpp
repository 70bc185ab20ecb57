/*
 * Installs a hook that passes message text to Sistema, and drops it while Sistema is null.
 */
#include "ui/dialogs/UFrmMensagem.h"

#include "core/USistema.h"

namespace novaprox {

void connectMessagesToContext() {
    TFrmMensagem::RegistraMsgLog = [](const QString& text) {
        if (Sistema)
            Sistema->SetMsgLog(text);
    };
}

}  // namespace novaprox
