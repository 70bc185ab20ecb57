#include "business/parametros/UClasseParamPinPad.h"

namespace novaprox {

const ClassInfo& TClasseParamPinPad::Info() {
    using C = TClasseParamPinPad;
    static const ClassInfo info = describe<C>("TClasseParamPinPad", &TClassePadrao::Info())
                                      .field("ID_TERMINAL", &C::ID_TERMINAL, TAtributo("ID_TERMINAL"))
                                      .field("ID_EMPRESA", &C::ID_EMPRESA, TAtributo("ID_EMPRESA"))
                                      .field("DT_HR_ATUALIZACAO", &C::DT_HR_ATUALIZACAO, TAtributo("DT_HR_ATUALIZACAO"))
                                      .field("OPERADOR", &C::OPERADOR, TAtributo("OPERADOR"))
                                      .field("PORTA", &C::PORTA, TAtributo("PORTA"))
                                      .field("BAUD_RATE", &C::BAUD_RATE, TAtributo("BAUD_RATE"))
                                      .field("DATA_BITS", &C::DATA_BITS, TAtributo("DATA_BITS"))
                                      .field("PARITY", &C::PARITY, TAtributo("PARITY"))
                                      .field("STOP_BITS", &C::STOP_BITS, TAtributo("STOP_BITS"))
                                      .field("HANDSHAKING", &C::HANDSHAKING, TAtributo("HANDSHAKING"))
                                      .field("HARD_FLOW", &C::HARD_FLOW, TAtributo("HARD_FLOW"))
                                      .field("SOFT_FLOW", &C::SOFT_FLOW, TAtributo("SOFT_FLOW"))
                                      .field("USAR", &C::USAR, TAtributo("USAR"));
    return info;
}

TClasseParamPinPad::TClasseParamPinPad(int idTerminal) : TClasseParamPinPad() {
    Localizar({idTerminal}, {"ID_TERMINAL"});
}

std::shared_ptr<TClassePadraoDAO> TClasseParamPinPad::GetInstanceDAO() {
    return std::make_shared<TDAOClasseParamPinPad>();
}

void TClasseParamPinPad::AtualizarDados() {
    Localizar({ID_TERMINAL}, {"ID_TERMINAL"});
}

}  // namespace novaprox
