#include "business/parametros/UClasseParamTEF.h"

namespace novaprox {

const ClassInfo& TClasseParamTEF::Info() {
    using C = TClasseParamTEF;
    static const ClassInfo info =
        describe<C>("TClasseParamTEF", &TClassePadrao::Info())
            .field("ID_EMPRESA", &C::ID_EMPRESA, TAtributo("ID_EMPRESA"))
            .field("ID_TERMINAL", &C::ID_TERMINAL, TAtributo("ID_TERMINAL"))
            .field("HAB_SAQUE", &C::HAB_SAQUE, TAtributo("HAB_SAQUE"))
            .field("HAB_DESCONTO", &C::HAB_DESCONTO, TAtributo("HAB_DESCONTO"))
            .field("HAB_REAJUSTE_VALOR", &C::HAB_REAJUSTE_VALOR, TAtributo("HAB_REAJUSTE_VALOR"))
            .field("HAB_MULTIPLOS_CARTOES", &C::HAB_MULTIPLOS_CARTOES, TAtributo("HAB_MULTIPLOS_CARTOES"))
            .field("CONFIRMA_ANTES_COMP", &C::CONFIRMA_ANTES_COMP, TAtributo("CONFIRMA_ANTES_COMP"))
            .field("GERENCIADOR_PADRAO", &C::GERENCIADOR_PADRAO, TAtributo("GERENCIADOR_PADRAO"))
            .field("IMP_VIA_REDUZIDA", &C::IMP_VIA_REDUZIDA, TAtributo("IMP_VIA_REDUZIDA"))
            .field("MODO_QRCODE", &C::MODO_QRCODE, TAtributo("MODO_QRCODE"))
            .field("TROCO_MAXIMO", &C::TROCO_MAXIMO, TAtributo("TROCO_MAXIMO"))
            .field("NR_CARTOES", &C::NR_CARTOES, TAtributo("NR_CARTOES"))
            .field("NUMERO_TERMINAL", &C::NUMERO_TERMINAL, TAtributo("NUMERO_TERMINAL"))
            .field("CODIGO_LOJA", &C::CODIGO_LOJA, TAtributo("CODIGO_LOJA"))
            .field("PORTA_PINPAD", &C::PORTA_PINPAD, TAtributo("PORTA_PINPAD"));
    return info;
}

TClasseParamTEF::TClasseParamTEF(int idTerminal) : TClasseParamTEF() {
    Localizar({idTerminal}, {"ID_TERMINAL"});
}

std::shared_ptr<TClassePadraoDAO> TClasseParamTEF::GetInstanceDAO() {
    return std::make_shared<TDAOClasseParamTEF>();
}

void TClasseParamTEF::AtualizarDados() {
    Localizar({ID_TERMINAL}, {"ID_TERMINAL"});
}

}  // namespace novaprox
