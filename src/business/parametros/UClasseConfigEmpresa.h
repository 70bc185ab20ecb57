#pragma once

#include "core/UConst.h"

namespace novaprox {

/// Loads the logged-in company of the application context: its row and state registrations, its logo files, the
/// logged-in user and the company's parameter sections. The context's company id and login are set before.
class TClasseConfigEmpresa {
public:
    /// The company's data, then the user, then the parameters, whole or not at all: after an error the context's
    /// company, its user and its parameters are as they were.
    static void Carregar();
    /// Refills the context's company object in place, so that whoever holds it sees the company loaded, or makes the
    /// context's first one. It keeps its permissions, its user and its parameters; another company takes nothing else
    /// of the previous one. Raises "Não foi possível carregar dados da Empresa!" and the cause when the row is missing
    /// or cannot be read, and the company is then as it was.
    static void CarregaDadosEmpresa();
    /// Loads the logged-in user into the company; a user of the same login keeps the permissions that the login gave.
    static void CarregaDadosUsuario();
    /// Refreshes the company's parameter sections from the parameter tables, whole or not at all, making the aggregate
    /// when there is none.
    static void CarregaParametros();
    /// tlSim when the connection is valid and TREFERENCIASI has a row.
    static TLogico ExisteProdReferencia();
};

}  // namespace novaprox
