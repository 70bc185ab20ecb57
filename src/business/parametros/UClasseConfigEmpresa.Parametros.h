#pragma once

#include <memory>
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

/// Reads the company's parameters aside, as a load leaves them; `atuais` is the aggregate that they are to refresh,
/// null for none. The plain sections start from the current ones (their construction defaults where there is none) and
/// take every copied column of the company's row (a missing row gives 0, empty texts and first options in each of
/// them); the parameter objects are new ones looked up for the company; the integration object is looked up only
/// when `atuais` holds none for the same company. Shows its progress in the operator's message line and clears it on
/// every exit. An error of the general section is raised as "Erro ao carregar parametros gerais do sistema " and the
/// cause; any later one as it is. Nothing that `atuais` holds changes.
std::shared_ptr<TParametros> readCompanyParameters(const TParametros* atuais, const TOrigemParametros& origem);

/// Takes over what was read: each plain section that exists is refilled in place, so that whoever holds it sees the
/// new values; the parameter objects are replaced; what the programs assign themselves stays. Never raises.
void adoptParameters(TParametros& atuais, TParametros&& lidos) noexcept;

/// Refreshes the aggregate from the company's parameter tables, whole or not at all: after an error it is as it was.
void CarregaParametrosEmpresa(TParametros& parametros, const TOrigemParametros& origem);

}  // namespace novaprox
