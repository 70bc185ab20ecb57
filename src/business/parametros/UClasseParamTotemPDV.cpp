/*
 * Ties the kiosk settings row to an object and decides which key finds it. The two factories run
 * the base class's lookup by company or by terminal, and the base remembers that lookup, so a
 * later save or delete works on the row it names. The by-terminal factory also sets a flag that
 * AtualizarDados reads to repeat the lookup with the same kind of key.
 */
#include "business/parametros/UClasseParamTotemPDV.h"

namespace novaprox {

const ClassInfo& TClasseParamTotemPDV::Info() {
    using C = TClasseParamTotemPDV;
    // Built on the first call and shared by all instances; TAtributo names the column that a load
    // reads and a save writes.
    static const ClassInfo info =
        describe<C>("TClasseParamTotemPDV", &TClassePadrao::Info())
            .field("ID_TERMINAL", &C::ID_TERMINAL, TAtributo("ID_TERMINAL"))
            .field("ID_EMPRESA", &C::ID_EMPRESA, TAtributo("ID_EMPRESA"))
            .field("EXIBIR_DESC_GRUPO_MENU", &C::EXIBIR_DESC_GRUPO_MENU, TAtributo("EXIBIR_DESC_GRUPO_MENU"))
            .field("EXIBIR_HEADER_MENU_PRINCIPAL", &C::EXIBIR_HEADER_MENU_PRINCIPAL,
                   TAtributo("EXIBIR_HEADER_MENU_PRINCIPAL"))
            .field("IMPRIME_PEDIDO", &C::IMPRIME_PEDIDO, TAtributo("IMPRIME_PEDIDO"))
            .field("LOCAL_IMPRESSORA_PEDIDO", &C::LOCAL_IMPRESSORA_PEDIDO, TAtributo("LOCAL_IMPRESSORA_PEDIDO"))
            .field("COLS_IMP_PEDIDO", &C::COLS_IMP_PEDIDO, TAtributo("COLS_IMP_PEDIDO"))
            .field("AGRUPAR_ITENS_PEDIDO", &C::AGRUPAR_ITENS_PEDIDO, TAtributo("AGRUPAR_ITENS_PEDIDO"))
            .field("LIMITE_REG_POR_GRUPO", &C::LIMITE_REG_POR_GRUPO, TAtributo("LIMITE_REG_POR_GRUPO"))
            .field("TEMPO_STANDBY", &C::TEMPO_STANDBY, TAtributo("TEMPO_STANDBY"));
    return info;
}

std::unique_ptr<TClasseParamTotemPDV> TClasseParamTotemPDV::CreateByEmpresa(int idEmpresa) {
    auto param = std::make_unique<TClasseParamTotemPDV>();
    // Without a matching row the object comes back with its defaults, such as 32 for
    // COLS_IMP_PEDIDO, and not as null.
    param->Localizar({idEmpresa}, {"ID_EMPRESA"});
    return param;
}

std::unique_ptr<TClasseParamTotemPDV> TClasseParamTotemPDV::CreateByTerminal(int idTerminal) {
    auto param = std::make_unique<TClasseParamTotemPDV>();
    param->Localizar({idTerminal}, {"ID_TERMINAL"});
    // The base keeps its lookup columns private, so the object needs its own mark of the key that
    // found it.
    param->perTerminal_ = true;
    return param;
}

std::shared_ptr<TClassePadraoDAO> TClasseParamTotemPDV::GetInstanceDAO() {
    return std::make_shared<TDAOClasseParamTotemPDV>();
}

void TClasseParamTotemPDV::AtualizarDados() {
    // One company has a kiosk row per terminal: reading a terminal's object by the company alone could load, and
    // then save over, another terminal's row.
    if (perTerminal_)
        Localizar({ID_TERMINAL}, {"ID_TERMINAL"});
    else
        Localizar({ID_EMPRESA}, {"ID_EMPRESA"});
}

}  // namespace novaprox
