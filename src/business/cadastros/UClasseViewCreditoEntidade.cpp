/*
 * Maps one entity's credit balance to the columns of a view. The constructor that takes an id
 * fills the object through the DAO, which is given just the class description and the view's name,
 * with no key column or generator.
 */
#include "business/cadastros/UClasseViewCreditoEntidade.h"

namespace novaprox {

const ClassInfo& TClasseViewCreditoEntidade::Info() {
    using C = TClasseViewCreditoEntidade;
    // ID is a plain column here, without tcrChavePrimaria. SALDO and SALDO_MINUTOS are mapped
    // columns too: nothing in this class derives them, so changing VLR_CREDITO in memory leaves
    // SALDO as it was.
    static const ClassInfo info =
        describe<C>("TClasseViewCreditoEntidade", &TClassePadrao::Info())
            .field("ID", &C::ID, TAtributo("ID"))
            .field("NOME_ENTIDADE", &C::NOME_ENTIDADE, TAtributo("NOME_ENTIDADE"))
            .field("CNPJ_CPF", &C::CNPJ_CPF, TAtributo("CNPJ_CPF"))
            .field("DESC_CLASS_ENTIDADE", &C::DESC_CLASS_ENTIDADE, TAtributo("DESC_CLASS_ENTIDADE"))
            .field("REF_ULT_CRED", &C::REF_ULT_CRED, TAtributo("REF_ULT_CRED"))
            .field("REF_ULT_DEB", &C::REF_ULT_DEB, TAtributo("REF_ULT_DEB"))
            .field("VLR_CREDITO", &C::VLR_CREDITO, TAtributo("VLR_CREDITO"))
            .field("VLR_DEBITO", &C::VLR_DEBITO, TAtributo("VLR_DEBITO"))
            .field("SALDO", &C::SALDO, TAtributo("SALDO"))
            .field("MINUTOS_CREDITADO", &C::MINUTOS_CREDITADO, TAtributo("MINUTOS_CREDITADO"))
            .field("MINUTOS_DEBITADO", &C::MINUTOS_DEBITADO, TAtributo("MINUTOS_DEBITADO"))
            .field("SALDO_MINUTOS", &C::SALDO_MINUTOS, TAtributo("SALDO_MINUTOS"))
            .field("DATA_VALIDADE", &C::DATA_VALIDADE, TAtributo("DATA_VALIDADE"));
    return info;
}

TClasseViewCreditoEntidade::TClasseViewCreditoEntidade(int id) : TClasseViewCreditoEntidade() {
    GetDAO().Buscar(id, *this);
}

std::shared_ptr<TClassePadraoDAO> TClasseViewCreditoEntidade::GetInstanceDAO() {
    return std::make_shared<TDAOClasseViewCreditoEntidade>();
}

}  // namespace novaprox
