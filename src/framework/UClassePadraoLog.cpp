#include "framework/UClassePadraoLog.h"

namespace novaprox {

void TClassePadraoLog::AdicionarLog(const TLogMVC& log) {
    const char* kind = "Outro";
    switch (log.TipoLog) {
        case logInfo: kind = "Info"; break;
        case logAlerta: kind = "Alerta"; break;
        case logErro: kind = "Erro"; break;
    }
    linhas_ << QString(kind) + log.Mensagem;
    GravarLog(log);
}

}  // namespace novaprox
