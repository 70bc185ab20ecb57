#include "core/USistema.h"

#include "core/TextRoutines.h"
#include "core/USistemaInfo.h"
#include "platform/os/DesktopNotification.h"

namespace novaprox {

void TSistema::Notificar(const QString& mensagem, TTipoNotificacao tipo, const QString& titulo) {
    SetMsgOperador(mensagem);
    try {
        const QString prefixo = tipo == tnAlerta ? "Alerta: " : tipo == tnErro ? "Erro: " : "Info: ";
        const QString aplicativo = SistemaInfo ? SistemaInfo->TituloApp() : TituloApp();
        presentDesktopNotification(NormalizaTexto(aplicativo), prefixo + titulo, mensagem);
    } catch (const std::exception&) {
        // The operator line has carried the message; the desktop's copy is a courtesy.
    }
    SetMsgOperador({});
}

}  // namespace novaprox
