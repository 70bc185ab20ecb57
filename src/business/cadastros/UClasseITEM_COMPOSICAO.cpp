/*
 * Maps a component of a document line to its table, and deletes or copies the whole composition of
 * a line with direct SQL. Single rows are loaded and saved through the data-access object, with
 * BeforeSalvar stamping them. The static operations skip the objects: they build statements with
 * their parameters and hand them to executar, which runs them as one transaction. Since a copy
 * never passes through BeforeSalvar, its statement sets the time and the user itself.
 */
#include "business/cadastros/UClasseITEM_COMPOSICAO.h"

#include <QUuid>

#include "core/USistema.h"
#include "core/db/UDbUtil.h"
#include "platform/Exception.h"
#include "platform/dataset/Query.h"
#include "platform/os/Clock.h"

namespace novaprox {

namespace {

/// The columns that a copy takes over unchanged, in the order of both halves of its statement.
constexpr const char* kCopiedColumns =
    "ID_PRODUTO, CODIGO_PRODUTO, DESC_PRODUTO, UNIDADE, QTDADE, VLR_UNIT, VLR_TOTAL, LARGURA, COMPRIMENTO, "
    "ESPESSURA, PROFUNDIDADE, ALTURA, ID_ACABAMENTO, ID_TIPO_ACABAMENTO, ID_BORDA_ACABAMENTO, NIVEL, RAIZ, "
    "DESC_LINHA, DESC_GRUPO, DESC_COR, ACAB, TIPO_ACAB, BORDA_ACAB, ID_AGREGADO, CONDICAO, TEXTO, COD_ACAB, "
    "ID_ACAB_INS, ACAB_INS, SETOR_DESTINO, ID_SETOR_DESTINO, CUSTO, VLR_VENDA, VLR_VENDA_PARCIAL, CONTROLE_ESPECIAL, "
    "QTD_FT, FLAG_DEL, SITUACAO, QTD_PECAS, TIPO, SUB_TIPO";

/// Where a copy goes: the line column, the document column and the table of the lines.
struct CopyTarget {
    // Column of TITEM_COMPOSICAO that receives the id of the target line; the old composition is
    // deleted by it as well.
    const char* colunaItem;
    // Must bear the same name in TITEM_COMPOSICAO and in tabelaItens, because one placeholder
    // stands for both.
    const char* documentColumn;
    const char* tabelaItens;
};

// The names go into the SQL text as they are, so these entries have to be fixed identifiers and
// not input.
constexpr CopyTarget kItemEmissaoNF{"ID_EMISSAO_NFI", "ID_EMISSAO_NF", "TEMISSAO_NFI"};
constexpr CopyTarget kItemPED{"ID_PEDI", "ID_PED", "TPEDI"};

QString deleteSql(const char* colunaItem) {
    // Only the column name is put into the text; the id stays a parameter. Callers pass a column
    // that holds line ids, since a document column would match the components of other lines.
    return QString("DELETE FROM TITEM_COMPOSICAO WHERE %1 = :ID_ITEM").arg(colunaItem);
}

/// The login travels as a parameter, so that no login can change what the statement does.
QString copySql(const CopyTarget& destino) {
    return QString(
               "INSERT INTO TITEM_COMPOSICAO (ID, ID_EMPRESA, %1, %4, DT_HR_ATUALIZACAO, OPERADOR, UUID, %2) "
               "SELECT GEN_ID(GEN_ITEM_COMPOSICAO, 1), ID_EMPRESA, CAST(:ID_ITEM AS INTEGER), %4, CURRENT_TIMESTAMP, "
               "CAST(:OPERADOR AS VARCHAR(255)), UUID, "
               "(SELECT %2 FROM %3 WHERE ID = CAST(:ID_ITEM_DOCUMENTO AS INTEGER)) "
               "FROM TITEM_COMPOSICAO WHERE ID_DAV_PRE_VENDAI = :ID_ITEM_ORIGEM")
        .arg(destino.colunaItem, destino.documentColumn, destino.tabelaItens, kCopiedColumns);
}

using SqlStatement = std::pair<QString, std::vector<std::pair<QString, QVariant>>>;

/// Runs the statements in the transaction that is open, or else in one of their own that ends with them. Nothing
/// is run without a valid connection.
void executar(const std::vector<SqlStatement>& comandos) {
    // Without a connection this returns quietly, so a caller cannot tell that case from a
    // completed run.
    TDbUtil* util = connectedDbUtil();
    if (!util)
        return;
    // One block around all statements, so that a delete does not stand without the insert that
    // follows it.
    util->RunInTransaction([&] {
        for (const auto& [sql, parametros] : comandos) {
            const std::unique_ptr<Query> query = util->GetQuery();
            // Throwing, rather than skipping the statement, ends the whole block with an error;
            // the remaining statements are not run.
            if (!query)
                throw Exception("Não foi possível criar a consulta: " + sql);
            query->setSql(sql);
            for (const auto& [nome, valor] : parametros)
                query->setParam(nome, valor);
            query->execute();
        }
    });
}

// The id test keeps an unsaved line, whose id is still 0, from reaching the database.
void excluir(const char* colunaItem, int idItem) {
    if (idItem > 0)
        executar({{deleteSql(colunaItem), {{"ID_ITEM", idItem}}}});
}

void copyToTarget(const CopyTarget& destino, int idItemPreVenda, int idItemDestino) {
    if (idItemPreVenda <= 0 || idItemDestino <= 0)
        return;
    executar({{deleteSql(destino.colunaItem), {{"ID_ITEM", idItemDestino}}},
              {copySql(destino),
               {{"ID_ITEM", idItemDestino},
                {"OPERADOR", loggedInLogin()},
                {"ID_ITEM_DOCUMENTO", idItemDestino},
                {"ID_ITEM_ORIGEM", idItemPreVenda}}}});
}

}  // namespace

const ClassInfo& TClasseITEM_COMPOSICAO::Info() {
    using C = TClasseITEM_COMPOSICAO;
    constexpr auto fk = tcrChaveEstrangeira;
    // The field names equal the column names here, and every field has a column. The description
    // is built once, on the first call.
    static const ClassInfo info =
        describe<C>("TClasseITEM_COMPOSICAO", &TClassePadrao::Info())
            .field("ID", &C::ID, TAtributo("ID", tcrChavePrimaria))
            .field("ID_DAV_PRE_VENDA", &C::ID_DAV_PRE_VENDA, TAtributo("ID_DAV_PRE_VENDA", fk))
            .field("ID_DAV_PRE_VENDAI", &C::ID_DAV_PRE_VENDAI, TAtributo("ID_DAV_PRE_VENDAI", fk))
            .field("ID_ORCAMENTO_VENDA", &C::ID_ORCAMENTO_VENDA, TAtributo("ID_ORCAMENTO_VENDA", fk))
            .field("ID_ORCAMENTO_VENDAI", &C::ID_ORCAMENTO_VENDAI, TAtributo("ID_ORCAMENTO_VENDAI", fk))
            .field("ID_PED", &C::ID_PED, TAtributo("ID_PED", fk))
            .field("ID_PEDI", &C::ID_PEDI, TAtributo("ID_PEDI", fk))
            .field("ID_EMISSAO_NF", &C::ID_EMISSAO_NF, TAtributo("ID_EMISSAO_NF", fk))
            .field("ID_EMISSAO_NFI", &C::ID_EMISSAO_NFI, TAtributo("ID_EMISSAO_NFI", fk))
            .field("ID_COR", &C::ID_COR, TAtributo("ID_COR", fk))
            .field("ID_PRODUTO", &C::ID_PRODUTO, TAtributo("ID_PRODUTO", fk))
            .field("ID_ACABAMENTO", &C::ID_ACABAMENTO, TAtributo("ID_ACABAMENTO", fk))
            .field("ID_TIPO_ACABAMENTO", &C::ID_TIPO_ACABAMENTO, TAtributo("ID_TIPO_ACABAMENTO", fk))
            .field("ID_BORDA_ACABAMENTO", &C::ID_BORDA_ACABAMENTO, TAtributo("ID_BORDA_ACABAMENTO", fk))
            .field("ID_AGREGADO", &C::ID_AGREGADO, TAtributo("ID_AGREGADO", fk))
            .field("ID_ACAB_INS", &C::ID_ACAB_INS, TAtributo("ID_ACAB_INS", fk))
            .field("ID_SETOR_DESTINO", &C::ID_SETOR_DESTINO, TAtributo("ID_SETOR_DESTINO", fk))
            .field("CODIGO_PRODUTO", &C::CODIGO_PRODUTO, TAtributo("CODIGO_PRODUTO"))
            .field("DESC_PRODUTO", &C::DESC_PRODUTO, TAtributo("DESC_PRODUTO"))
            .field("UNIDADE", &C::UNIDADE, TAtributo("UNIDADE"))
            .field("QTDADE", &C::QTDADE, TAtributo("QTDADE"))
            .field("VLR_UNIT", &C::VLR_UNIT, TAtributo("VLR_UNIT"))
            .field("VLR_TOTAL", &C::VLR_TOTAL, TAtributo("VLR_TOTAL"))
            .field("LARGURA", &C::LARGURA, TAtributo("LARGURA"))
            .field("COMPRIMENTO", &C::COMPRIMENTO, TAtributo("COMPRIMENTO"))
            .field("ESPESSURA", &C::ESPESSURA, TAtributo("ESPESSURA"))
            .field("PROFUNDIDADE", &C::PROFUNDIDADE, TAtributo("PROFUNDIDADE"))
            .field("ALTURA", &C::ALTURA, TAtributo("ALTURA"))
            .field("QTD_FT", &C::QTD_FT, TAtributo("QTD_FT"))
            .field("QTD_PECAS", &C::QTD_PECAS, TAtributo("QTD_PECAS"))
            .field("NIVEL", &C::NIVEL, TAtributo("NIVEL"))
            .field("RAIZ", &C::RAIZ, TAtributo("RAIZ"))
            .field("DESC_LINHA", &C::DESC_LINHA, TAtributo("DESC_LINHA"))
            .field("DESC_GRUPO", &C::DESC_GRUPO, TAtributo("DESC_GRUPO"))
            .field("DESC_COR", &C::DESC_COR, TAtributo("DESC_COR"))
            .field("ACAB", &C::ACAB, TAtributo("ACAB"))
            .field("TIPO_ACAB", &C::TIPO_ACAB, TAtributo("TIPO_ACAB"))
            .field("BORDA_ACAB", &C::BORDA_ACAB, TAtributo("BORDA_ACAB"))
            .field("CONDICAO", &C::CONDICAO, TAtributo("CONDICAO"))
            .field("TEXTO", &C::TEXTO, TAtributo("TEXTO"))
            .field("COD_ACAB", &C::COD_ACAB, TAtributo("COD_ACAB"))
            .field("ACAB_INS", &C::ACAB_INS, TAtributo("ACAB_INS"))
            .field("SETOR_DESTINO", &C::SETOR_DESTINO, TAtributo("SETOR_DESTINO"))
            .field("CONTROLE_ESPECIAL", &C::CONTROLE_ESPECIAL, TAtributo("CONTROLE_ESPECIAL"))
            .field("SUB_TIPO", &C::SUB_TIPO, TAtributo("SUB_TIPO"))
            .field("CUSTO", &C::CUSTO, TAtributo("CUSTO"))
            .field("VLR_VENDA", &C::VLR_VENDA, TAtributo("VLR_VENDA"))
            .field("VLR_VENDA_PARCIAL", &C::VLR_VENDA_PARCIAL, TAtributo("VLR_VENDA_PARCIAL"))
            .field("FLAG_DEL", &C::FLAG_DEL, TAtributo("FLAG_DEL"))
            .field("SITUACAO", &C::SITUACAO, TAtributo("SITUACAO"))
            .field("TIPO", &C::TIPO, TAtributo("TIPO"))
            .field("DT_HR_ATUALIZACAO", &C::DT_HR_ATUALIZACAO, TAtributo("DT_HR_ATUALIZACAO"))
            .field("OPERADOR", &C::OPERADOR, TAtributo("OPERADOR"))
            .field("UUID", &C::UUID, TAtributo("UUID"));
    return info;
}

TClasseITEM_COMPOSICAO::TClasseITEM_COMPOSICAO(int id) : TClasseITEM_COMPOSICAO() {
    // Fills the object in place after the delegated constructor has set the defaults.
    GetDAO().Buscar(id, *this);
}

std::unique_ptr<TClasseITEM_COMPOSICAO> TClasseITEM_COMPOSICAO::CreatebyIdItemOrcamento(int idItem) {
    auto item = std::make_unique<TClasseITEM_COMPOSICAO>();
    // Searches by the quote line's column instead of the key. A line may have many components, and
    // this object can hold just one of them.
    item->GetDAO().Buscar(idItem, *item, "ID_ORCAMENTO_VENDAI");
    return item;
}

std::shared_ptr<TClassePadraoDAO> TClasseITEM_COMPOSICAO::GetInstanceDAO() {
    return std::make_shared<TDAOClasseITEM_COMPOSICAO>();
}

void TClasseITEM_COMPOSICAO::BeforeSalvar() {
    // The base class step runs first, so the stamps below are what remains in the fields.
    TClassePadrao::BeforeSalvar();
    // Time and user are overwritten at every save, so they tell of the last one.
    DT_HR_ATUALIZACAO = now();
    OPERADOR = loggedInLogin();
    // An existing UUID is kept, so a row has the same one through later saves. A new one is in
    // braces and upper case, 38 characters in all.
    if (UUID.isEmpty())
        UUID = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

void TClasseITEM_COMPOSICAO::DeleteFromItemOrcamento(int idItemOrcamento) {
    excluir("ID_ORCAMENTO_VENDAI", idItemOrcamento);
}

void TClasseITEM_COMPOSICAO::DeleteFromItemPreVenda(int idItemPreVenda) {
    excluir("ID_DAV_PRE_VENDAI", idItemPreVenda);
}

void TClasseITEM_COMPOSICAO::DeleteFromItemPED(int idItemPED) {
    excluir("ID_PEDI", idItemPED);
}

void TClasseITEM_COMPOSICAO::DeleteFromItemEmissaoNF(int idItemEmissaoNF) {
    excluir("ID_EMISSAO_NFI", idItemEmissaoNF);
}

void TClasseITEM_COMPOSICAO::ClonarItemDAVParaItemEmissaoNF(int idItemPreVenda, int idItemEmissaoNF) {
    // The pre-sale line is the source and the invoice line the target; swapping the two ids would
    // delete the composition of another line.
    copyToTarget(kItemEmissaoNF, idItemPreVenda, idItemEmissaoNF);
}

void TClasseITEM_COMPOSICAO::ClonarItemDAVParaItemPED(int idItemPreVenda, int idItemPEDI) {
    copyToTarget(kItemPED, idItemPreVenda, idItemPEDI);
}

}  // namespace novaprox
