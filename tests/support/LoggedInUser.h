#pragma once

#include <memory>

#include "business/acesso/UClasseUsuario.h"
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "core/USistema.h"

namespace novaprox {

/// Gives the context a bare company whose logged-in user has that login, as a login leaves them; the typed login
/// stays what it was.
inline TEmpresa& logInUser(const QString& login) {
    auto empresa = std::make_shared<TEmpresa>();
    empresa->UsuarioLogado = std::make_unique<TClasseUsuario>();
    empresa->UsuarioLogado->Login = login;
    Sistema->SetEmpresa(empresa);
    return *empresa;
}

}  // namespace novaprox
