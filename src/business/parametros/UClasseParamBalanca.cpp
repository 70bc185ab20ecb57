/*
 * Ties a scale row to an object and reads it by ID_TERMINAL. Info() builds the description of
 * members and columns that the constructors and the DAO both use. Localizar does the search, and
 * AtualizarDados repeats it with the key the object holds.
 */
#include "business/parametros/UClasseParamBalanca.h"

namespace novaprox {

const ClassInfo& TClasseParamBalanca::Info() {
    using C = TClasseParamBalanca;
    // Built on the first call and then shared by all objects, so the returned reference stays
    // valid until the program ends.
    static const ClassInfo info = describe<C>("TClasseParamBalanca", &TClassePadrao::Info())
                                      .field("ID_TERMINAL", &C::ID_TERMINAL, TAtributo("ID_TERMINAL", tcrChavePrimaria))
                                      .field("ID_EMPRESA", &C::ID_EMPRESA, TAtributo("ID_EMPRESA", tcrChaveEstrangeira))
                                      .field("MODELO", &C::MODELO, TAtributo("MODELO"))
                                      .field("VELOCIDADE", &C::VELOCIDADE, TAtributo("VELOCIDADE"))
                                      .field("PORTA", &C::PORTA, TAtributo("PORTA"))
                                      .field("MONITORA_BAL", &C::MONITORA_BAL, TAtributo("MONITORA_BAL"))
                                      .field("HAND_SHAKE", &C::HAND_SHAKE, TAtributo("HAND_SHAKE"))
                                      .field("PARITY", &C::PARITY, TAtributo("PARITY"))
                                      .field("DATA_BITS", &C::DATA_BITS, TAtributo("DATA_BITS"))
                                      .field("STOP_BITS", &C::STOP_BITS, TAtributo("STOP_BITS"))
                                      .field("TIMEOUT", &C::TIMEOUT, TAtributo("TIMEOUT"))
                                      .field("ATIVO", &C::ATIVO, TAtributo("ATIVO"));
    return info;
}

// The delegated constructor runs first, so the member defaults are set before the lookup and
// cannot overwrite what it loads.
TClasseParamBalanca::TClasseParamBalanca(int idTerminal) : TClasseParamBalanca() {
    Localizar({idTerminal}, {"ID_TERMINAL"});
}

std::shared_ptr<TClassePadraoDAO> TClasseParamBalanca::GetInstanceDAO() {
    return std::make_shared<TDAOClasseParamBalanca>();
}

void TClasseParamBalanca::AtualizarDados() {
    // Searches with the current ID_TERMINAL: if that member was changed, the search is for the
    // other terminal.
    Localizar({ID_TERMINAL}, {"ID_TERMINAL"});
}

}  // namespace novaprox
