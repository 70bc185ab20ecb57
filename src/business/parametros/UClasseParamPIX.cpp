#include "business/parametros/UClasseParamPIX.h"

namespace novaprox {

const ClassInfo& TClasseParamPIX::Info() {
    using C = TClasseParamPIX;
    static const ClassInfo info =
        describe<C>("TClasseParamPIX", &TClassePadrao::Info())
            .field("ID_TERMINAL", &C::ID_TERMINAL, TAtributo("ID_TERMINAL"))
            .field("ID_EMPRESA", &C::ID_EMPRESA, TAtributo("ID_EMPRESA"))
            .field("EMAIL", &C::EMAIL, TAtributo("EMAIL"))
            .field("SENHA", &C::SENHA, TAtributo("SENHA"))
            .field("FINANCEIRO_CONTA_IDPK", &C::FINANCEIRO_CONTA_IDPK, TAtributo("FINANCEIRO_CONTA_IDPK"))
            .field("SISTEMA_IDPK", &C::SISTEMA_IDPK, TAtributo("SISTEMA_IDPK"))
            .field("EMPRESA_IDPK", &C::EMPRESA_IDPK, TAtributo("EMPRESA_IDPK"))
            .field("FILIAL_IDPK", &C::FILIAL_IDPK, TAtributo("FILIAL_IDPK"))
            .field("CALLBACKFILEPATH", &C::CALLBACKFILEPATH, TAtributo("CALLBACKFILEPATH"));
    return info;
}

std::unique_ptr<TClasseParamPIX> TClasseParamPIX::CreateByEmpresa(int idEmpresa) {
    auto param = std::make_unique<TClasseParamPIX>();
    param->Localizar({idEmpresa}, {"ID_EMPRESA"});
    return param;
}

std::shared_ptr<TClassePadraoDAO> TClasseParamPIX::GetInstanceDAO() {
    return std::make_shared<TDAOClasseParamPIX>();
}

void TClasseParamPIX::AtualizarDados() {
    Localizar({ID_EMPRESA}, {"ID_EMPRESA"});
}

}  // namespace novaprox
