#include "core/USistema.h"

#include <QScopeGuard>

#include "business/acesso/UClasseUsuario.h"
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/parametros/UClasseConfigEmpresa.h"
#include "ui/layout/UDmCfgLayout.h"

namespace novaprox {

namespace {

/// The logged-in company and user, whose layouts the store holds.
TEscopoLayout sessionScope(const TSistema& sistema) {
    TEscopoLayout escopo;
    const std::shared_ptr<TEmpresa>& empresa = sistema.Empresa();
    if (!empresa)
        return escopo;
    escopo.TemEmpresa = true;
    escopo.IdEmpresa = empresa->id;
    escopo.CNPJEmpresa = empresa->CNPJ;
    if (empresa->UsuarioLogado) {
        escopo.TemUsuario = true;
        escopo.Login = empresa->UsuarioLogado->Login;
    }
    return escopo;
}

}  // namespace

void TSistema::CarregaConfigEmpresa(int idEmpresa, const QString& usuario) {
    _INIT = true;
    SetMsgOperador("Carregando confirgurações da Empresa");
    const auto limpa = qScopeGuard([this] { SetMsgOperador({}); });
    const int empresaAnterior = _CodigoEmpresaLogada;
    const QString usuarioAnterior = _LoginUsuarioLogado;
    _CodigoEmpresaLogada = idEmpresa;
    _LoginUsuarioLogado = usuario;
    try {
        TClasseConfigEmpresa::Carregar();
    } catch (...) {
        // The loaded objects are still the previous company's: so are the ids that rows are stamped with.
        _CodigoEmpresaLogada = empresaAnterior;
        _LoginUsuarioLogado = usuarioAnterior;
        throw;
    }
    CarregarCfgUsuario();
}

void TSistema::CarregaConfigEmpresa() {
    CarregaConfigEmpresa(_CodigoEmpresaLogada, _LoginUsuarioLogado);
}

void TSistema::CarregarCfgUsuario() {
    SetMsgOperador("Carregando cache de layout global...");
    try {
        // A new store takes the scope of the login that has just happened.
        TDmCfgLayout::Destroy();
        TDmCfgLayout::SetEscopo(sessionScope(*this));
        if (TDmCfgLayout::CreateDM())
            TDmCfgLayout::Instance()->SinalizarInicializacao();
    } catch (const std::exception&) {
        // Layouts are a comfort: without them the program works with its designed defaults.
    }
    SetMsgOperador({});
}

}  // namespace novaprox
