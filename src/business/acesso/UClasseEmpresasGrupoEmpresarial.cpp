/*
 * Describes how a company row maps onto the object's fields, and loads one by id through the DAO
 * named here; the login checks build a company this way and read an empty NomeRazao as "not
 * found".
 */
#include "business/acesso/UClasseEmpresasGrupoEmpresarial.h"

namespace novaprox {

const ClassInfo& TClasseEmpresasGrupoEmpresarial::Info() {
    using C = TClasseEmpresasGrupoEmpresarial;
    // Built once, on the first call, and shared by all objects; the DAO's constructor takes this
    // same description.
    static const ClassInfo info = describe<C>("TClasseEmpresasGrupoEmpresarial", &TClassePadrao::Info())
                                      .field("IDd", &C::IDd, TAtributo("ID", tcrChavePrimaria))
                                      .field("NomeRazao", &C::NomeRazao, TAtributo("NOME_RAZAO", "Razão Social"))
                                      .field("NomeFantasia", &C::NomeFantasia, TAtributo("NOME_FANTASIA", "Fantasia"))
                                      .field("CNPJ", &C::CNPJ, TAtributo("CNPJ", "CNPJ"))
                                      .field("SITUACAO", &C::SITUACAO, TAtributo("SITUACAO", "Situação"));
    return info;
}

TClasseEmpresasGrupoEmpresarial::TClasseEmpresasGrupoEmpresarial(int id) : TClasseEmpresasGrupoEmpresarial() {
    GetDAO().Buscar(id, *this);
}

std::shared_ptr<TClassePadraoDAO> TClasseEmpresasGrupoEmpresarial::GetInstanceDAO() {
    return std::make_shared<TClasseEmpresasGrupoEmpresarialDAO>();
}

}  // namespace novaprox
