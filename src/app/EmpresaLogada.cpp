#include "app/EmpresaLogada.h"

#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/cadastros/UClassePessoa.h"
#include "business/parametros/UClassePARAM_FINANCEIRO.h"
#include "business/parametros/UClasseParametros.h"
#include "core/USistema.h"
#include "ui/dialogs/UFrmMensagem.h"
#include "ui/search/UCons_Generico.h"

namespace novaprox {

namespace {

std::shared_ptr<TEmpresa> empresaLogada() {
    return Sistema ? Sistema->Empresa() : nullptr;
}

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
    TClassePessoa::LeitorEmpresa = []() -> std::optional<TEmpresaPessoa> {
        const std::shared_ptr<TEmpresa> empresa = empresaLogada();
        if (!empresa)
            return std::nullopt;
        TEmpresaPessoa leitura;
        if (const TParamGeral* geral = parametrosGerais(*empresa))
            leitura.idConsFinal = geral->idConsFinal;
        if (empresa->Parametros && empresa->Parametros->paramFinanceiro)
            leitura.HAB_LIMITE_CRED_INAD = empresa->Parametros->paramFinanceiro->habLimiteCredInad;
        leitura.FINANCEIRO_NA_CONSULTA_PESSOA = empresa->TemRegraCliente(regra_cliente::FINANCEIRO_NA_CONSULTA_PESSOA);
        leitura.CEP = empresa->CEP;
        leitura.Municipio = empresa->Municipio;
        return leitura;
    };
}

void RemoveLeitoresEmpresa() {
    TFrmMensagem::EnterBloqueado = nullptr;
    TFCons_Generico::ParametrosConsulta = nullptr;
    TClassePessoa::LeitorEmpresa = nullptr;
}

}  // namespace novaprox
