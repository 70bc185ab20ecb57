#pragma once

#include <optional>

namespace novaprox {

class TParametros;

/// Whom the company's parameter sections are loaded for.
struct TOrigemParametros {
    int idEmpresa = 0;
    /// The logged-in user; none when nobody is logged in.
    std::optional<int> idUsuario;
    /// Whether the company falls under the customer rule that validates product tags.
    bool validacaoTagProduto = false;
};

/// Fills the aggregate from the company's parameter tables: the plain sections are refilled in place from the
/// company's row (a missing row gives 0, empty texts and first options in every copied field), the parameter objects
/// are replaced by new ones looked up for the company, and the integration object is kept while the company stays
/// the same. Shows its progress in the operator's message line and clears it on every exit. An error of the general
/// section is raised as "Erro ao carregar parametros gerais do sistema " and the cause; any later one as it is, with
/// the members loaded before it kept.
void CarregaParametrosEmpresa(TParametros& parametros, const TOrigemParametros& origem);

}  // namespace novaprox
