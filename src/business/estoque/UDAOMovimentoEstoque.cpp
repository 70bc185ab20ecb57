/*
 * Moves stock movements between memory and their table through one list of column mappings, which
 * saving runs in one direction and loading in the other. A save looks the row up by key, completes
 * the company and operator, then edits or appends and posts inside one try block. The searches by
 * document line or platform id build their SQL from small switch tables and return a bare id,
 * which a load by key can then turn into a movement. A missing connection comes back as false, 0
 * or an empty value, while a failure during a save is raised.
 */
#include "business/estoque/UDAOMovimentoEstoque.h"

#include "business/estoque/UClasseMovimentoEstoque.h"
#include "core/USistema.h"
#include "core/db/UDbUtil.h"
#include "platform/Exception.h"
#include "platform/dataset/Query.h"

namespace novaprox {
namespace {

using M = TClasseMovimentoEstoque;

/// One stored column: how the movement's value is written into it and read back from it.
struct MovementColumn {
    const char* nome;
    // Takes the movement as non-const because the load needs it so and both directions share one
    // shape; writing does not change it.
    std::function<void(M&, Field&)> gravar;
    std::function<void(M&, const Field&)> ler;
};

MovementColumn valor(const char* nome, int M::*membro) {
    return {nome, [membro](M& m, Field& f) { f.setValue(m.*membro); },
            [membro](M& m, const Field& f) { m.*membro = f.asInt(); }};
}

/// A link to another row: NULL unless it is above 0.
MovementColumn linkColumn(const char* nome, int M::*membro) {
    // An id of 0 or less is stored as NULL, so an unset link never points at a row 0. Example:
    // IdPreVendaI = 0 stores NULL, and 57 stores 57.
    return {nome, [membro](M& m, Field& f) { TClassePadraoDAO::SetValidInteger(f, m.*membro); },
            [membro](M& m, const Field& f) { m.*membro = f.asInt(); }};
}

MovementColumn valor(const char* nome, double M::*membro) {
    return {nome, [membro](M& m, Field& f) { f.setValue(m.*membro); },
            [membro](M& m, const Field& f) { m.*membro = f.asFloat(); }};
}

MovementColumn valor(const char* nome, QString M::*membro) {
    return {nome, [membro](M& m, Field& f) { f.setValue(m.*membro); },
            [membro](M& m, const Field& f) { m.*membro = f.asString(); }};
}

/// The columns that a save writes and a load reads, the key apart.
const std::vector<MovementColumn>& colunas() {
    // Adding a stored field takes one entry here and serves both directions. Members without an
    // entry, such as UNIDADE, ID_FORNECEDOR, TIPO_ESTOQUE and IdLocalEstoque, are neither written
    // nor read, so a load leaves them as they were. The kind and the origin go through their
    // setters, because assigning the code alone would leave the enum value behind.
    static const std::vector<MovementColumn> lista = {
        {"DATA",
         [](M& m, Field& f) {
             // An empty date is stored as NULL instead of some placeholder date.
             if (m.Data.isEmpty())
                 f.clear();
             else
                 f.setValue(m.Data);
         },
         [](M& m, const Field& f) { m.Data = f.asDateTime(); }},
        valor("ID_PRODUTO", &M::IdProduto),
        valor("ID_EMPRESA", &M::ID_EMPRESA),
        valor("QTDADE", &M::Quantidade),
        valor("CUSTO", &M::Custo),
        valor("PRECO", &M::Preco),
        {"TIPO_MOVIMENTO", [](M& m, Field& f) { f.setValue(m.CodTipoMovimento()); },
         [](M& m, const Field& f) { m.SetCodTipoMovimento(f.asInt()); }},
        {"ORIGEM", [](M& m, Field& f) { f.setValue(m.CodOrigem()); },
         [](M& m, const Field& f) { m.SetCodOrigem(f.asInt()); }},
        valor("OBSERVACAO", &M::Obs),
        linkColumn("ID_ENTRADA_NFI", &M::IdEntradaNotaI),
        linkColumn("ID_DAV_PRE_VENDAI", &M::IdPreVendaI),
        linkColumn("ID_ROMANEIOI", &M::IdRomaneioI),
        linkColumn("ID_OPITENS_PRODUCAO", &M::IdOP_ItemProduzido),
        linkColumn("ID_OP_ITEM_PEDIDO", &M::IdOP_ItemPedido),
        linkColumn("ID_OP_SIMPLIFICADA", &M::IdOrdemProducaoSimplesI),
        linkColumn("ID_ITEMCONSUMOMP", &M::IdConsumoMateriaPrimaI),
        linkColumn("ID_APME", &M::IdArquivoEstoque),
        linkColumn("ID_MOVIMENTO_ORIGEM", &M::IdMovimentoOrigem),
        linkColumn("ID_FT_PROCESSOS_MP", &M::IdFT_ProcessoMP),
        linkColumn("ID_OP", &M::ID_OP),
        valor("OPERADOR", &M::Operador),
        linkColumn("ID_MAGA_ZORD", &M::ID_MAGA_ZORD),
        // NULL, as a movement not yet sent is stored, reads as 0.
        linkColumn("SINC_MAGAZORD", &M::SINC_MAGAZORD),
    };
    return lista;
}

Field& campo(DataSet& query, const char* nome) {
    Field* encontrado = query.findField(nome);
    // A column missing from the table stops the operation with its name in the message. During a
    // save this happens inside the try block, so the pending edit is cancelled.
    if (!encontrado)
        throw Exception(QString("Campo não encontrado na tabela TMOVIMENTO_ESTOQUE: %1").arg(nome));
    return *encontrado;
}

/// The column that links a movement to a line of that kind of document; empty for kinds without one.
QString documentColumn(TTipoDocumento tipoDoc) {
    switch (tipoDoc) {
        case docPV: return "ID_DAV_PRE_VENDAI";
        case docEntradaNF: return "ID_ENTRADA_NFI";
        case docRomaneio: return "ID_ROMANEIOI";
        case docProducao: return "ID_OPITENS_PRODUCAO";
        case docProducaoSimples: return "ID_OP_SIMPLIFICADA";
        case docConsumoMP: return "ID_ITEMCONSUMOMP";
        case docArqEstoque: return "ID_APME";
        default: return {};
    }
}

/// The stored code that BuscarUltimo looks for; none for the kinds that it does not tell apart.
std::optional<int> searchedCode(TTipoMovEstoque tipoMov) {
    // Exits have even codes and entries odd ones: 0 and 1 plain, 2 and 3 for third parties, 4 and
    // 5 for reservations. These must match the codes that the movement writes to TIPO_MOVIMENTO,
    // or BuscarUltimo would find the wrong kind.
    switch (tipoMov) {
        case ME_SAIDA: return 0;
        case ME_ENTRADA: return 1;
        case ME_ENTRADA_TERCEIROS: return 3;
        case ME_SAIDA_TERCEIROS: return 2;
        case ME_ENTRADA_RESERVA: return 5;
        case ME_SAIDA_RESERVA: return 4;
        default: return std::nullopt;
    }
}

/// The first column of the first row; Null when there is no row or no connection.
QVariant scalarValue(const QString& sql) {
    // The null QVariant turns into 0 with toInt and into an empty string with toString, which is
    // how the searches below report that nothing was found.
    TDbUtil* util = systemDbUtil();
    return util ? util->firstValue(sql).value_or(QVariant()) : QVariant();
}

}  // namespace

TDAOMovimentoEstoque::TDAOMovimentoEstoque()
    : TClassePadraoDAO(TClasseMovimentoEstoque::Info(), "TMOVIMENTO_ESTOQUE") {}

bool TDAOMovimentoEstoque::Salvar(TClasseMovimentoEstoque& movimento) {
    const std::unique_ptr<Query> query = GetQueryBuscar(QVariant(movimento.Id), QString("ID"));
    if (!query)
        return false;
    // Kept so that a failed save can put the movement's id back as it was.
    const int idAnterior = movimento.Id;
    try {
        // The defaults are written into the movement itself, so the caller sees them after the
        // save. They are filled before the columns are copied, or the row would miss them.
        if (movimento.ID_EMPRESA < 1 && Sistema)
            movimento.ID_EMPRESA = Sistema->_CodigoEmpresaLogada;
        if (movimento.Operador.isEmpty() && Sistema)
            movimento.Operador = loggedInLogin();
        if (movimento.Id > 0) {
            query->edit();
        } else {
            const int gerado = GetId("GEN_MOVIMENTO_ESTOQUE");
            if (gerado <= 0)
                throw Exception("Não foi possível gerar o ID do movimento de estoque.");
            query->append();
            movimento.Id = gerado + 1;
            campo(*query, "ID").setValue(movimento.Id);
        }
        // The key is not in the list; on an insert it is set above, and on an update the row keeps
        // its own.
        for (const MovementColumn& coluna : colunas())
            coluna.gravar(movimento, campo(*query, coluna.nome));
        query->post();
    } catch (const std::exception& error) {
        // An id that was never stored would make the next save overwrite whichever movement receives it.
        movimento.Id = idAnterior;
        // The failure may come before edit or append, for instance while the id is generated, and
        // then there is nothing to cancel.
        if (query->isEditing())
            query->cancel();
        // Whatever was caught leaves as a platform Exception carrying the same message, so callers
        // handle one type.
        throw Exception(messageOf(error));
    }
    // Reached only after the post succeeded, so a movement whose save failed keeps its former
    // IsEmpty.
    movimento.IsEmpty = false;
    return true;
}

void TDAOMovimentoEstoque::Buscar(TClasseMovimentoEstoque& movimento, const QVariant& valor) {
    const std::unique_ptr<Query> query = GetQueryBuscar(valor, QString("ID"));
    // Returns before the first assignment, so the caller recognises a miss by IsEmpty still being
    // set on a new movement.
    if (!query || query->isEmpty())
        return;
    movimento.Id = campo(*query, "ID").asInt();
    for (const MovementColumn& coluna : colunas())
        coluna.ler(movimento, campo(*query, coluna.nome));
    movimento.IsEmpty = false;
}

void TDAOMovimentoEstoque::Buscar(const QVariantList& valores, TClassePadrao& model, const QStringList& keyFields,
                                  DataSet* dataSet, bool) {
    auto* movimento = dynamic_cast<TClasseMovimentoEstoque*>(&model);
    const QString chave = keyFields.value(0);
    const bool pelaChave = chave.isEmpty() || chave.compare("ID", Qt::CaseInsensitive) == 0;
    // An empty column name counts as the key, and case does not matter. Example: the value 12 with
    // no column, or with "id", loads movement 12; with "ID_PRODUTO" it raises.
    if (!movimento || dataSet || valores.size() != 1 || keyFields.size() > 1 || !pelaChave)
        throw Exception("Um movimento de estoque só é carregado pelo seu ID.");
    Buscar(*movimento, valores[0]);
}

void TDAOMovimentoEstoque::Excluir(TClasseMovimentoEstoque&) {}

int TDAOMovimentoEstoque::BuscarUltimo(TTipoDocumento tipoDoc, int idDoc, TTipoMovEstoque tipoMov) {
    const QString coluna = documentColumn(tipoDoc);
    QString sql = "SELECT FIRST 1 ID FROM TMOVIMENTO_ESTOQUE ";
    sql += coluna.isEmpty() ? QString("WHERE ID = 0") : "WHERE " + coluna + " = " + QString::number(idDoc);
    if (const std::optional<int> codigo = searchedCode(tipoMov))
        sql += " AND TIPO_MOVIMENTO = " + QString::number(*codigo);
    // The latest movement is the one with the highest id; DATA plays no part.
    sql += " ORDER BY ID DESC";
    return scalarValue(sql).toInt();
}

QString TDAOMovimentoEstoque::BuscarNrDocumento(TTipoDocumento tipoDoc, int idDoc) {
    if (tipoDoc == docNenhum || idDoc <= 0)
        return {};
    // The line leads to its pre-sale, whose two columns are joined in one text: number 1520 and
    // series 2 give "1520/2". Two columns are needed, so scalarValue would not do.
    if (tipoDoc == docPV) {
        const std::unique_ptr<Query> query = GetQuery(
            "SELECT PV.NR_PRE_VENDA, PV.SERIE FROM TDAV_PRE_VENDAI PVI LEFT JOIN TDAV_PRE_VENDA PV ON "
            "PV.ID = PVI.ID_DAV_PRE_VENDA WHERE PVI.ID = " +
            QString::number(idDoc));
        if (!query)
            return {};
        query->open();
        if (query->isEmpty())
            return {};
        return query->field("NR_PRE_VENDA").asString() + "/" + query->field("SERIE").asString();
    }
    if (tipoDoc == docRomaneio) {
        const QString sql =
            "SELECT R.NR_ROMANEIO FROM TDAV_PRE_VENDA_ROMANEIOI RI LEFT JOIN TDAV_PRE_VENDA_ROMANEIO R "
            "ON R.ID = RI.ID_ROMANEIO WHERE RI.ID = " +
            QString::number(idDoc);
        return scalarValue(sql).toString();
    }
    return {};
}

int TDAOMovimentoEstoque::BuscarID_MovimentoMaga(int idMaga) {
    // Movements saved here without a platform id hold NULL in this column, so searching for 0 does
    // not match them.
    return scalarValue("SELECT FIRST 1 ID FROM TMOVIMENTO_ESTOQUE WHERE ID_MAGA_ZORD = " + QString::number(idMaga))
        .toInt();
}

}  // namespace novaprox
