/*
 * Loads and stores one company's REST server settings and makes sure an empty host is replaced
 * before saving. The replacement is written into the object, so reading the host through GetHOST()
 * and saving the object lead to the same value.
 */
#include "business/parametros/UClasseParamApiKavrin.h"

namespace novaprox {

const ClassInfo& TClasseParamApiKavrin::Info() {
    using C = TClasseParamApiKavrin;
    static const ClassInfo info = describe<C>("TClasseParamApiKavrin", &TClassePadrao::Info())
                                      .field("ID_EMPRESA", &C::ID_EMPRESA, TAtributo("ID_EMPRESA"))
                                      .field("AMBIENTE", &C::AMBIENTE, TAtributo("AMBIENTE"))
                                      .field("PORTA", &C::PORTA, TAtributo("PORTA"))
                                      .field("HOST", &C::HOST, TAtributo("HOST"))
                                      .field("TIME_OUT", &C::TIME_OUT, TAtributo("TIME_OUT"))
                                      .field("QTD_REGISTROS_MAX", &C::QTD_REGISTROS_MAX, TAtributo("QTD_REGISTROS_MAX"))
                                      .field("CACHE_CONTROL_MAX", &C::CACHE_CONTROL_MAX, TAtributo("CACHE_CONTROL_MAX"))
                                      .field("TOKEN", &C::TOKEN, TAtributo("TOKEN"))
                                      .field("USUARIO", &C::USUARIO, TAtributo("USUARIO"))
                                      .field("SENHA", &C::SENHA, TAtributo("SENHA"))
                                      .field("TIPO_AUTH", &C::TIPO_AUTH, TAtributo("TIPO_AUTH"))
                                      .field("HABILITADO", &C::HABILITADO, TAtributo("HABILITADO"))
                                      .field("EXPIRATION_TOKEN", &C::EXPIRATION_TOKEN, TAtributo("EXPIRATION_TOKEN"));
    return info;
}

TClasseParamApiKavrin::TClasseParamApiKavrin(int idEmpresa) : TClasseParamApiKavrin() {
    Localizar({idEmpresa}, {"ID_EMPRESA"});
}

std::shared_ptr<TClassePadraoDAO> TClasseParamApiKavrin::GetInstanceDAO() {
    return std::make_shared<TDAOClasseParamApiKavrin>();
}

// Not const, because reading can change the object: the default is assigned to HOST, not merely
// returned. The test is for an empty text, so a host made of blanks is kept. Code that reads the
// member directly may still see it empty.
QString TClasseParamApiKavrin::GetHOST() {
    if (HOST.isEmpty())
        HOST = "0.0.0.0";
    return HOST;
}

// Called for its side effect; the returned text is dropped. If GetHOST() stopped assigning the
// member, an empty host would reach the table.
void TClasseParamApiKavrin::BeforeSalvar() {
    GetHOST();
}

}  // namespace novaprox
