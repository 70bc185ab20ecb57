#include "business/parametros/UClasseConfigEmpresa.h"

namespace novaprox {

void TClasseConfigEmpresa::CarregaParametros() {}

}  // namespace novaprox
