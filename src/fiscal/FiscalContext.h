#pragma once

#include <QString>

namespace novaprox {

class TEmpresa;
class TParametros;
class TSistema;

/// The application context; raises when the process has none.
TSistema& fiscalContext();
/// The context's company, completed so that configuring works before a login: an empty company when none is loaded,
/// an empty city and default parameters where it has none.
TEmpresa& fiscalCompany();
TParametros& fiscalParameters();

}  // namespace novaprox
