#pragma once

#include "core/UConst.h"

namespace novaprox {

/// Loads the logged-in company of the application context: its row and state registrations, its logo files, the
/// logged-in user and the company's parameter sections. The context's company id and login are set before.
class TClasseConfigEmpresa {
public:
    /// The company's data, then the user, then the parameters.
    static void Carregar();
    /// Refreshes the context's company when it is the same one; for any other, fills a new object and hands it to the
    /// context. Raises "Não foi possível carregar dados da Empresa!" and the cause when the row is missing or cannot
    /// be read, and the context then keeps the company that it had.
    static void CarregaDadosEmpresa();
    /// Loads the logged-in user into the company; a user of the same login keeps the permissions that the login gave.
    static void CarregaDadosUsuario();
    /// Fills the company's parameter sections from the parameter tables, making the aggregate when there is none.
    static void CarregaParametros();
    /// tlSim when the connection is valid and TREFERENCIASI has a row.
    static TLogico ExisteProdReferencia();
};

}  // namespace novaprox
