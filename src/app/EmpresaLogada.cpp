/*
 * Answers questions that the message dialog and the search form ask about the logged-in company.
 * Each reader looks the company up when it is called, not when it is installed, so a login or a
 * change of company takes effect without a new installation.
 */
#include "app/EmpresaLogada.h"

#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/parametros/UClasseParametros.h"
#include "core/USistema.h"
#include "ui/dialogs/UFrmMensagem.h"
#include "ui/search/UCons_Generico.h"

namespace novaprox {

namespace {

std::shared_ptr<TEmpresa> empresaLogada() {
    return Sistema ? Sistema->Empresa() : nullptr;
}

// The result belongs to the company: the caller must keep its shared pointer while it reads. Null
// when the company has no parameters loaded.
const TParamGeral* parametrosGerais(const TEmpresa& empresa) {
    return empresa.Parametros ? empresa.Parametros->paramGeral.get() : nullptr;
}

}  // namespace

void InstalaLeitoresEmpresa() {
    TFrmMensagem::EnterBloqueado = [] {
        const std::shared_ptr<TEmpresa> empresa = empresaLogada();
        const TParamGeral* geral = empresa ? parametrosGerais(*empresa) : nullptr;
        return geral && geral->bloqEscMsg;
    };
    TFCons_Generico::ParametrosConsulta = []() -> std::optional<TParametrosConsulta> {
        const std::shared_ptr<TEmpresa> empresa = empresaLogada();
        const TParamGeral* geral = empresa ? parametrosGerais(*empresa) : nullptr;
        if (!geral)
            return std::nullopt;
        return TParametrosConsulta{geral->modoAcessoConsulta, geral->habSugestCampoPesquisa == tlSim};
    };
}

void RemoveLeitoresEmpresa() {
    TFrmMensagem::EnterBloqueado = nullptr;
    TFCons_Generico::ParametrosConsulta = nullptr;
}

}  // namespace novaprox
