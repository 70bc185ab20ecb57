#include "business/parametros/UClasseParamTEF_ConvCard.h"

namespace novaprox {

const ClassInfo& TClasseParamTEF_ConvCard::Info() {
    using C = TClasseParamTEF_ConvCard;
    static const ClassInfo info = describe<C>("TClasseParamTEF_ConvCard", &TClassePadrao::Info())
                                      .field("ID_TERMINAL", &C::ID_TERMINAL, TAtributo("ID_TERMINAL"))
                                      .field("ID_EMPRESA", &C::ID_EMPRESA, TAtributo("ID_EMPRESA"))
                                      .field("TOKEN_KAVRIN", &C::TOKEN_KAVRIN, TAtributo("TOKEN_KAVRIN"))
                                      .field("TOKEN_LOJA", &C::TOKEN_LOJA, TAtributo("TOKEN_LOJA"))
                                      .field("VALIDADE", &C::VALIDADE, TAtributo("VALIDADE"))
                                      .field("AMBIENTE", &C::AMBIENTE, TAtributo("AMBIENTE"));
    return info;
}

std::unique_ptr<TClasseParamTEF_ConvCard> TClasseParamTEF_ConvCard::CreateByEmpresa(int idEmpresa) {
    auto param = std::make_unique<TClasseParamTEF_ConvCard>();
    param->Localizar({idEmpresa}, {"ID_EMPRESA"});
    return param;
}

std::shared_ptr<TClassePadraoDAO> TClasseParamTEF_ConvCard::GetInstanceDAO() {
    return std::make_shared<TDAOClasseParamTEF_ConvCard>();
}

void TClasseParamTEF_ConvCard::AtualizarDados() {
    Localizar({ID_EMPRESA}, {"ID_EMPRESA"});
}

}  // namespace novaprox
