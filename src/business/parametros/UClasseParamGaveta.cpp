/*
 * Ties the cash drawer row of a terminal to an object and looks it up by ID_TERMINAL, on
 * construction with an id and again in AtualizarDados.
 */
#include "business/parametros/UClasseParamGaveta.h"

namespace novaprox {

const ClassInfo& TClasseParamGaveta::Info() {
    using C = TClasseParamGaveta;
    // No entry is tagged as a key, unlike ID_TERMINAL in TClasseParamBalanca; the constructor and
    // the DAO name the key instead.
    static const ClassInfo info = describe<C>("TClasseParamGaveta", &TClassePadrao::Info())
                                      .field("ID_TERMINAL", &C::ID_TERMINAL, TAtributo("ID_TERMINAL"))
                                      .field("GAV_NUM", &C::GAV_NUM, TAtributo("GAV_NUM"))
                                      .field("GAV_ON", &C::GAV_ON, TAtributo("GAV_ON"))
                                      .field("GAV_OFF", &C::GAV_OFF, TAtributo("GAV_OFF"))
                                      .field("GAV_INVERTIDO", &C::GAV_INVERTIDO, TAtributo("GAV_INVERTIDO"));
    return info;
}

TClasseParamGaveta::TClasseParamGaveta(int idTerminal) : TClasseParamGaveta() {
    Localizar({idTerminal}, {"ID_TERMINAL"});
}

std::shared_ptr<TClassePadraoDAO> TClasseParamGaveta::GetInstanceDAO() {
    return std::make_shared<TDAOClasseParamGaveta>();
}

void TClasseParamGaveta::AtualizarDados() {
    // Uses the key the object holds now, so ID_TERMINAL must be set before the call.
    Localizar({ID_TERMINAL}, {"ID_TERMINAL"});
}

}  // namespace novaprox
