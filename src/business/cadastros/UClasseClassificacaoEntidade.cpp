/*
 * Maps the classification of entities to its table and loads one by id or by description, through
 * the DAO that GetInstanceDAO creates.
 */
#include "business/cadastros/UClasseClassificacaoEntidade.h"

namespace novaprox {

const ClassInfo& TClasseClassificacaoEntidade::Info() {
    using C = TClasseClassificacaoEntidade;
    static const ClassInfo info = describe<C>("TClasseClassificacaoEntidade", &TClassePadrao::Info())
                                      .field("ID", &C::ID, TAtributo("ID", tcrChavePrimaria))
                                      .field("DESCRICAO", &C::DESCRICAO, TAtributo("DESCRICAO"))
                                      .field("VISIVEL_MOBILE", &C::VISIVEL_MOBILE, TAtributo("VISIVEL_MOBILE"));
    return info;
}

// Delegates first, so that the search fills an object whose fields already have their defaults.
TClasseClassificacaoEntidade::TClasseClassificacaoEntidade(int id) : TClasseClassificacaoEntidade() {
    GetDAO().Buscar(id, *this);
}

TClasseClassificacaoEntidade::TClasseClassificacaoEntidade(const QString& descricao) : TClasseClassificacaoEntidade() {
    // The blank test looks at a trimmed copy, but the search gets the text untrimmed.
    if (!descricao.trimmed().isEmpty())
        GetDAO().Buscar(descricao, *this, "DESCRICAO");
}

std::shared_ptr<TClassePadraoDAO> TClasseClassificacaoEntidade::GetInstanceDAO() {
    return std::make_shared<TDAOClasseClassificacaoEntidade>();
}

}  // namespace novaprox
