/*
 * Maps the classification of orders to its table, loads one by id or description, and gives a
 * shortcut to its commission. Both loading constructors start from the default one and then let
 * the DAO fill the object.
 */
#include "business/cadastros/UClasseClassificacaoPedido.h"

namespace novaprox {

const ClassInfo& TClasseClassificacaoPedido::Info() {
    using C = TClasseClassificacaoPedido;
    // Created once, at the first call. The two columns marked tcrChaveEstrangeira hold ids of
    // other records.
    static const ClassInfo info =
        describe<C>("TClasseClassificacaoPedido", &TClassePadrao::Info())
            .field("ID", &C::ID, TAtributo("ID", tcrChavePrimaria))
            .field("DESCRICAO", &C::DESCRICAO, TAtributo("DESCRICAO"))
            .field("IDENTIFICACAO", &C::IDENTIFICACAO, TAtributo("IDENTIFICACAO"))
            .field("ID_TIPO_OPERACAO", &C::ID_TIPO_OPERACAO, TAtributo("ID_TIPO_OPERACAO", tcrChaveEstrangeira))
            .field("ID_HISTORICO", &C::ID_HISTORICO, TAtributo("ID_HISTORICO", tcrChaveEstrangeira))
            .field("TIPO_USO", &C::TIPO_USO, TAtributo("TIPO_USO"))
            .field("EXIBE_CTR_CARGA", &C::EXIBE_CTR_CARGA, TAtributo("EXIBE_CTR_CARGA"))
            .field("UTILIZA_FLEX", &C::UTILIZA_FLEX, TAtributo("UTILIZA_FLEX"))
            .field("PC_COMISSAO", &C::PC_COMISSAO, TAtributo("PC_COMISSAO"))
            .field("VISIVEL_GRAFICO", &C::VISIVEL_GRAFICO, TAtributo("VISIVEL_GRAFICO"));
    return info;
}

TClasseClassificacaoPedido::TClasseClassificacaoPedido(int id) : TClasseClassificacaoPedido() {
    GetDAO().Buscar(id, *this);
}

// A blank description skips the search and leaves the defaults, such as ID 0.
TClasseClassificacaoPedido::TClasseClassificacaoPedido(const QString& descricao) : TClasseClassificacaoPedido() {
    if (!descricao.trimmed().isEmpty())
        GetDAO().Buscar(descricao, *this, "DESCRICAO");
}

// Loads a whole classification into a temporary and takes one field from it. Nothing is kept here
// between calls, so a caller that needs more than the percentage does better to hold the object.
double TClasseClassificacaoPedido::GetPercentual(int id) {
    return TClasseClassificacaoPedido(id).PC_COMISSAO;
}

std::shared_ptr<TClassePadraoDAO> TClasseClassificacaoPedido::GetInstanceDAO() {
    return std::make_shared<TDAOClasseClassificacaoPedido>();
}

}  // namespace novaprox
