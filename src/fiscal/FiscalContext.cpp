/*
 * Reaches the global application context and fills the gaps of its company, each function building
 * on the one before it.
 */
#include "fiscal/FiscalContext.h"

#include "business/cadastros/UClasseCidade.h"
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/parametros/UClasseParametros.h"
#include "core/USistema.h"
#include "platform/Exception.h"

namespace novaprox {

TSistema& fiscalContext() {
    if (!Sistema)
        throw Exception("O contexto da aplicação não foi criado.");
    return *Sistema;
}

TEmpresa& fiscalCompany() {
    TSistema& contexto = fiscalContext();
    // What is created here is stored in the context, so later calls find the same objects and the
    // settings written to them.
    if (!contexto.Empresa())
        contexto.SetEmpresa(std::make_shared<TEmpresa>());
    TEmpresa& empresa = *contexto.Empresa();
    if (!empresa.Municipio)
        empresa.Municipio = std::make_shared<TClasseCidade>();
    if (!empresa.Parametros)
        empresa.Parametros = std::make_shared<TParametros>();
    return empresa;
}

TParametros& fiscalParameters() {
    return *fiscalCompany().Parametros;
}

}  // namespace novaprox
