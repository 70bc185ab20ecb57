#include "business/parametros/UClasseParametros.h"

namespace novaprox {

TParametros::TParametros() = default;
TParametros::~TParametros() = default;

int TParamCTe::Modelo() const {
    switch (tipoCT) {
        case tTpCteOS: return 67;
        case tTpGTVe: return 64;
        case tTpCte:
        case tCtConvencional: break;
    }
    return 57;
}

QString TParamImpostoNF::info() const {
    return fonte + QLatin1Char('(') + chave + QLatin1Char(')');
}

}  // namespace novaprox
