/*
 * Describes a promotion table's columns, loads one table by id, and tells whether the logged-in
 * company has any active one. That last answer is a plain count over status and company,
 * independent of any loaded object. It does not look at dates, weekdays or price table; the query
 * in TClasseTabelaPromocaoItem::GetPrecoVendaPromocionalEmpresa applies those when it prices a
 * line.
 */
#include "business/vendas/UClasseTabelaPromocao.h"

#include "core/USistema.h"
#include "platform/dataset/Query.h"

namespace novaprox {

const ClassInfo& TClasseTabelaPromocao::Info() {
    using C = TClasseTabelaPromocao;
    // Each weekday has three columns that share a suffix: HAB_SEG, HR_SEG_INI and HR_SEG_FIM for
    // Monday. The promotion item's query assembles the same names from the suffix, so a renamed
    // column must change there too. The key is not marked here; the DAO's constructor names it.
    static const ClassInfo info = describe<C>("TClasseTabelaPromocao", &TClassePadrao::Info())
                                      .field("ID", &C::ID, TAtributo("ID"))
                                      .field("ID_EMPRESA", &C::ID_EMPRESA, TAtributo("ID_EMPRESA"))
                                      .field("CODIGO", &C::CODIGO, TAtributo("CODIGO"))
                                      .field("DESCRICAO", &C::DESCRICAO, TAtributo("DESCRICAO"))
                                      .field("ID_REF_TAB_PRECO", &C::ID_REF_TAB_PRECO, TAtributo("ID_REF_TAB_PRECO"))
                                      .field("SITUACAO", &C::SITUACAO, TAtributo("SITUACAO"))
                                      .field("TIPO", &C::TIPO, TAtributo("TIPO"))
                                      .field("VIG_INI", &C::VIG_INI, TAtributo("VIG_INI"))
                                      .field("VIG_FIM", &C::VIG_FIM, TAtributo("VIG_FIM"))
                                      .field("TODO_DIA", &C::TODO_DIA, TAtributo("TODO_DIA"))
                                      .field("HAB_SEG", &C::HAB_SEG, TAtributo("HAB_SEG"))
                                      .field("HAB_TER", &C::HAB_TER, TAtributo("HAB_TER"))
                                      .field("HAB_QUA", &C::HAB_QUA, TAtributo("HAB_QUA"))
                                      .field("HAB_QUI", &C::HAB_QUI, TAtributo("HAB_QUI"))
                                      .field("HAB_SEX", &C::HAB_SEX, TAtributo("HAB_SEX"))
                                      .field("HAB_SAB", &C::HAB_SAB, TAtributo("HAB_SAB"))
                                      .field("HAB_DOM", &C::HAB_DOM, TAtributo("HAB_DOM"))
                                      .field("HR_SEG_INI", &C::HR_SEG_INI, TAtributo("HR_SEG_INI"))
                                      .field("HR_SEG_FIM", &C::HR_SEG_FIM, TAtributo("HR_SEG_FIM"))
                                      .field("HR_TER_INI", &C::HR_TER_INI, TAtributo("HR_TER_INI"))
                                      .field("HR_TER_FIM", &C::HR_TER_FIM, TAtributo("HR_TER_FIM"))
                                      .field("HR_QUA_INI", &C::HR_QUA_INI, TAtributo("HR_QUA_INI"))
                                      .field("HR_QUA_FIM", &C::HR_QUA_FIM, TAtributo("HR_QUA_FIM"))
                                      .field("HR_QUI_INI", &C::HR_QUI_INI, TAtributo("HR_QUI_INI"))
                                      .field("HR_QUI_FIM", &C::HR_QUI_FIM, TAtributo("HR_QUI_FIM"))
                                      .field("HR_SEX_INI", &C::HR_SEX_INI, TAtributo("HR_SEX_INI"))
                                      .field("HR_SEX_FIM", &C::HR_SEX_FIM, TAtributo("HR_SEX_FIM"))
                                      .field("HR_SAB_INI", &C::HR_SAB_INI, TAtributo("HR_SAB_INI"))
                                      .field("HR_SAB_FIM", &C::HR_SAB_FIM, TAtributo("HR_SAB_FIM"))
                                      .field("HR_DOM_INI", &C::HR_DOM_INI, TAtributo("HR_DOM_INI"))
                                      .field("HR_DOM_FIM", &C::HR_DOM_FIM, TAtributo("HR_DOM_FIM"))
                                      .field("IDX_SYNC", &C::IDX_SYNC, TAtributo("IDX_SYNC"));
    return info;
}

// The default constructor runs first, so the object already has its field description and default
// values when the search fills it.
TClasseTabelaPromocao::TClasseTabelaPromocao(int id) : TClasseTabelaPromocao() {
    GetDAO().Buscar(id, *this);
}

std::shared_ptr<TClassePadraoDAO> TClasseTabelaPromocao::GetInstanceDAO() {
    return std::make_shared<TDAOClasseTabelaPromocao>();
}

// True means only that looking for a promotion may be worthwhile: an active table whose period has
// ended still counts, so a line can find no promotion after a true answer.
bool TClasseTabelaPromocao::TemPromocao() {
    std::unique_ptr<Query> query = systemQuery(
        "SELECT CAST(COUNT(ID) AS INTEGER) FROM TTAB_PROMOCAO WHERE (SITUACAO=1) AND (ID_EMPRESA=:PE_EMPRESA)");
    // Without a query object there is nothing to ask, and the answer is the same as for a company
    // without promotions.
    if (!query)
        return false;
    query->setParam("PE_EMPRESA", Sistema->_CodigoEmpresaLogada);
    query->open();
    // COUNT without grouping gives one row even when nothing matches, so the value decides: 0
    // gives false, 2 gives true.
    return !query->isEmpty() && query->field(0).asInt() > 0;
}

}  // namespace novaprox
