/*
 * Describes a history entry field by field and ties it to its own DAO, so that loading by id runs
 * through the inherited lookup with no SQL here.
 */
#include "business/vendas/UClasseEntidadeHistorico.h"

namespace novaprox {

const ClassInfo& TClasseEntidadeHistorico::Info() {
    using C = TClasseEntidadeHistorico;
    // Built on the first call and shared by every later one; a field added to the class needs its
    // own entry here to be part of this description.
    static const ClassInfo info = describe<C>("TClasseEntidadeHistorico", &TClassePadrao::Info())
                                      .field("ID", &C::ID, TAtributo("ID"))
                                      .field("ID_ENTIDADE", &C::ID_ENTIDADE, TAtributo("ID_ENTIDADE"))
                                      .field("DATA_HORA", &C::DATA_HORA, TAtributo("DATA_HORA"))
                                      .field("ID_FLAG", &C::ID_FLAG, TAtributo("ID_FLAG"))
                                      .field("DESCRICAO", &C::DESCRICAO, TAtributo("DESCRICAO"))
                                      .field("USUARIO", &C::USUARIO, TAtributo("USUARIO"))
                                      .field("SITUACAO", &C::SITUACAO, TAtributo("SITUACAO"));
    return info;
}

// Delegates to the default constructor first, so the base has its description and the fields hold
// their defaults before the lookup is handed the object.
TClasseEntidadeHistorico::TClasseEntidadeHistorico(int id) : TClasseEntidadeHistorico() {
    GetDAO().Buscar(id, *this);
}

std::shared_ptr<TClassePadraoDAO> TClasseEntidadeHistorico::GetInstanceDAO() {
    return std::make_shared<TDAOClasseEntidadeHistorico>();
}

}  // namespace novaprox
