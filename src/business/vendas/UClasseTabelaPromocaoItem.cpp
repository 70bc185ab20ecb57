/*
 * Finds the promotion that applies to a product or its group in a price table, and words it for
 * display. The search runs in two stages: SQL picks one item from the tables in force now, then
 * the loaded item is checked against the quantity sold. A null result means that no promotion
 * applies or that no query could be had. The item also loads its product group on demand and keeps
 * it for later calls.
 */
#include "business/vendas/UClasseTabelaPromocaoItem.h"

#include "business/cadastros/UClasseGrupoProduto.h"
#include "core/USistema.h"
#include "platform/dataset/Query.h"
#include "platform/text/NumberFormat.h"

namespace novaprox {
namespace {

/// The weekdays by the database's number, Sunday first, with their columns' suffix.
constexpr const char* diasDaSemana[] = {"DOM", "SEG", "TER", "QUA", "QUI", "SEX", "SAB"};

/// "%.0f": no decimals, a half away from zero, no thousands separators.
QString withoutDecimals(double valor) {
    return formatFloat("0", valor);
}

}  // namespace

TClasseTabelaPromocaoItem::TClasseTabelaPromocaoItem() : TClassePadrao(Info()) {}

// Defined here, where the product group's header is included, so that the full type is known when
// grupo_ is destroyed.
TClasseTabelaPromocaoItem::~TClasseTabelaPromocaoItem() = default;

TClasseTabelaPromocaoItem::TClasseTabelaPromocaoItem(int id) : TClasseTabelaPromocaoItem() {
    GetDAO().Buscar(id, *this);
}

const ClassInfo& TClasseTabelaPromocaoItem::Info() {
    using C = TClasseTabelaPromocaoItem;
    static const ClassInfo info = describe<C>("TClasseTabelaPromocaoItem", &TClassePadrao::Info())
                                      .field("ID", &C::ID, TAtributo("ID"))
                                      .field("ID_TAB_PROMOCAO", &C::ID_TAB_PROMOCAO, TAtributo("ID_TAB_PROMOCAO"))
                                      .field("TIPO", &C::TIPO, TAtributo("TIPO"))
                                      .field("ID_PRODUTO", &C::ID_PRODUTO, TAtributo("ID_PRODUTO"))
                                      .field("ID_GRUPO", &C::ID_GRUPO, TAtributo("ID_GRUPO"))
                                      .field("TIPO_PROMOCAO", &C::TIPO_PROMOCAO, TAtributo("TIPO_PROMOCAO"))
                                      .field("QTD_APLIC", &C::QTD_APLIC, TAtributo("QTD_APLIC"))
                                      .field("QTD_LIMITE", &C::QTD_LIMITE, TAtributo("QTD_LIMITE"))
                                      .field("TIPO_DESCONTO", &C::TIPO_DESCONTO, TAtributo("TIPO_DESCONTO"))
                                      .field("VALOR_APLIC", &C::VALOR_APLIC, TAtributo("VALOR_APLIC"))
                                      .field("PERC_APLIC", &C::PERC_APLIC, TAtributo("PERC_APLIC"))
                                      .field("IDX_SYNC", &C::IDX_SYNC, TAtributo("IDX_SYNC"))
                                      .object("Grupo", &C::GetGrupo)
                                      .getter("StrTipoPromocao", &C::GetStrTipoPromocao);
    return info;
}

std::shared_ptr<TClassePadraoDAO> TClasseTabelaPromocaoItem::GetInstanceDAO() {
    return std::make_shared<TDAOClasseTabelaPromocaoItem>();
}

// The item owns the returned group. The pointer holds until a later call finds ID_GRUPO changed or
// cleared, because that call replaces or drops the cached object.
TClasseGrupoProduto* TClasseTabelaPromocaoItem::GetGrupo() {
    if (ID_GRUPO <= 0) {
        grupo_.reset();
        return nullptr;
    }
    // Loads again only when the cached group's id differs from ID_GRUPO, so repeated calls for the
    // same group do not repeat the search.
    if (!grupo_ || grupo_->Id != ID_GRUPO)
        grupo_ = std::make_unique<TClasseGrupoProduto>(ID_GRUPO);
    return grupo_.get();
}

// Joins target, discount and limit in that order. A group named Bebidas with 10 percent off and a
// limit of 5 gives "Item Promocional (Bebidas) - 10% (até 5 un.)"; a product item has no target
// text.
QString TClasseTabelaPromocaoItem::GetStrTipoPromocao() {
    QString base;
    if (TIPO == tbGrupo) {
        const TClasseGrupoProduto* grupo = GetGrupo();
        base = grupo && !grupo->IsEmpty ? " (" + grupo->Descricao + ")" : QString(" (Grupo)");
    } else if (TIPO != tbProduto) {
        base = " (?)";
    }
    // Only a percentage discount is shown, rounded to a whole number: 7.5 reads as 8%.
    const QString desconto = TIPO_DESCONTO == tdPercentual ? " - " + withoutDecimals(PERC_APLIC) + "%" : QString();
    if (QTD_LIMITE > 0)
        return "Item Promocional" + base + desconto + " (até " + withoutDecimals(QTD_LIMITE) + " un.)";
    return ("Item Promocional" + base + desconto).trimmed();
}

std::unique_ptr<TClasseTabelaPromocaoItem> TClasseTabelaPromocaoItem::GetPrecoVendaPromocionalEmpresa(
    int idTabela, int idGrupo, int idProduto, double qtd, bool validaLimite) {
    // An item keeps 0 in the column it does not use: comparing a 0 would give one product's promotion to every product.
    QStringList alvos;
    // Each condition enters the SQL only for a positive id, and the parameters below are set under
    // the same tests; the two must stay in step, or a parameter would be set that the text does
    // not contain.
    if (idProduto > 0)
        alvos << "(TPI.ID_PRODUTO = :PE_PRODUTO)";
    if (idGrupo > 0)
        alvos << "(TPI.ID_GRUPO = :PE_GRUPO)";
    if (alvos.isEmpty())
        return nullptr;
    std::unique_ptr<Query> query = systemQuery({});
    if (!query)
        return nullptr;

    // Only the logged-in company's tables price its lines; another company's promotions are not its own.
    QStringList linhas = {"select FIRST 1 ",
                          "TPI.ID",
                          "from ",
                          "TTAB_PROMOCAOI TPI ",
                          "INNER JOIN TTAB_PROMOCAO TP ON (TP.ID = TPI.ID_TAB_PROMOCAO) ",
                          "WHERE ",
                          "(" + alvos.join(" OR ") + ")",
                          "AND",
                          "TP.ID_REF_TAB_PRECO = :PE_TAB_PRECO",
                          "AND",
                          "TP.SITUACAO = 1 ",
                          "AND",
                          "TP.ID_EMPRESA = :PE_EMPRESA",
                          "AND",
                          "(",
                          "(CURRENT_DATE BETWEEN TP.VIG_INI AND TP.VIG_FIM)",
                          "OR ",
                          "(TP.TODO_DIA = 1)",
                          "OR ",
                          "("};
    for (int dia = 0; dia < 7; ++dia) {
        const QString sufixo = diasDaSemana[dia];
        if (dia > 0)
            linhas << "OR";
        linhas << QString("((TP.HAB_%1 = 1 AND EXTRACT(WEEKDAY FROM CURRENT_DATE) = %2) AND").arg(sufixo).arg(dia)
               << QString(" CURRENT_TIME BETWEEN TP.HR_%1_INI AND TP.HR_%1_FIM)").arg(sufixo);
    }
    // The brackets close the weekday group and then the whole in-force test. With FIRST 1, the
    // descending order makes the table with the highest id win.
    linhas << ")"
           << ")"
           << "ORDER BY TP.ID DESC ";
    query->setSql(linhas.join("\n"));
    if (idGrupo > 0)
        query->setParam("PE_GRUPO", idGrupo);
    if (idProduto > 0)
        query->setParam("PE_PRODUTO", idProduto);
    query->setParam("PE_TAB_PRECO", idTabela);
    query->setParam("PE_EMPRESA", loggedInCompanyId());
    query->open();
    if (query->isEmpty())
        return nullptr;

    // The query returns just the id; the constructor loads the whole item. The checks below judge
    // this one item, and a rejection ends the search with null.
    auto item = std::make_unique<TClasseTabelaPromocaoItem>(query->field("ID").asInt());
    // A quantity promotion starts at QTD_APLIC: with 3, selling 2 gets nothing and selling 3
    // qualifies.
    if (item->TIPO_PROMOCAO == tpQuantidade && item->QTD_APLIC > qtd)
        return nullptr;
    if (item->TIPO_PROMOCAO != tpNormal && item->TIPO_PROMOCAO != tpQuantidade)
        return nullptr;
    // A limit of 0 means no limit. With 10, a quantity of 10 passes and 11 loses the promotion for
    // the whole quantity; callers that pass validaLimite as false get the item regardless.
    if (validaLimite && item->QTD_LIMITE > 0 && qtd > item->QTD_LIMITE)
        return nullptr;
    return item;
}

}  // namespace novaprox
