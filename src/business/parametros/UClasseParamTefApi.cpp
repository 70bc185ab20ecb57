#include "business/parametros/UClasseParamTefApi.h"

namespace novaprox {

const ClassInfo& TClasseParamTefApi::Info() {
    using C = TClasseParamTefApi;
    static const ClassInfo info =
        describe<C>("TClasseParamTefApi", &TClassePadrao::Info())
            .field("ID_TERMINAL", &C::ID_TERMINAL, TAtributo("ID_TERMINAL"))
            .field("ID_EMPRESA", &C::ID_EMPRESA, TAtributo("ID_EMPRESA"))
            .field("GP", &C::GP, TAtributo("GP"))
            .field("QRCODE", &C::QRCODE, TAtributo("QRCODE"))
            .field("ARQ_LOG", &C::ARQ_LOG, TAtributo("ARQ_LOG"))
            .field("IMPRESSAOVIACLIENTE", &C::IMPRESSAOVIACLIENTE, TAtributo("IMPRESSAOVIACLIENTE"))
            .field("TRANSACAOPENDENTEINICIALIZACAO", &C::TRANSACAOPENDENTEINICIALIZACAO,
                   TAtributo("TRANSACAOPENDENTEINICIALIZACAO"))
            .field("TRANSACAOPENDENTE", &C::TRANSACAOPENDENTE, TAtributo("TRANSACAOPENDENTE"))
            .field("AUTOATENDIMENTO", &C::AUTOATENDIMENTO, TAtributo("AUTOATENDIMENTO"))
            .field("IMPRIMIRVIAREDUZIDA", &C::IMPRIMIRVIAREDUZIDA, TAtributo("IMPRIMIRVIAREDUZIDA"))
            .field("CONFIRMARAUTOMATICAMENTE", &C::CONFIRMARAUTOMATICAMENTE, TAtributo("CONFIRMARAUTOMATICAMENTE"))
            .field("SUPORTADESCONTO", &C::SUPORTADESCONTO, TAtributo("SUPORTADESCONTO"))
            .field("SUPORTASAQUE", &C::SUPORTASAQUE, TAtributo("SUPORTASAQUE"));
    return info;
}

TClasseParamTefApi::TClasseParamTefApi(int idTerminal) : TClasseParamTefApi() {
    Localizar({idTerminal}, {"ID_TERMINAL"});
}

std::shared_ptr<TClassePadraoDAO> TClasseParamTefApi::GetInstanceDAO() {
    return std::make_shared<TDAOClasseParamTefApi>();
}

void TClasseParamTefApi::AtualizarDados() {
    Localizar({ID_TERMINAL}, {"ID_TERMINAL"});
}

}  // namespace novaprox
