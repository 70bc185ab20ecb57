/*
 * Records stock movements and derives new ones from them: reservations, forecasts, transfers
 * between documents and reversals. A reversal is a second movement of the opposite kind with the
 * quantity negated, and IdMovimentoOrigem ties movements together so that undoing a transfer can
 * give the goods back to their source. The note is composed from the kind and the origin, so both
 * must be set before MontaObservacao runs. Loading and saving go through TDAOMovimentoEstoque, and
 * the closing methods build the statements for the e-commerce synchronisation.
 */
#include "business/estoque/UClasseMovimentoEstoque.h"

#include "business/estoque/UDAOMovimentoEstoque.h"
#include "core/USistema.h"
#include "core/db/UDbUtil.h"
#include "platform/dataset/Query.h"
#include "platform/os/Clock.h"

namespace novaprox {
namespace {

/// The code stored for a kind; none for the kinds that leave the code as it is.
std::optional<int> typeCode(TTipoMovEstoque tipo) {
    // Three kinds share code 0, so the code alone cannot tell them apart: ME_ESTORNO is stored as
    // 0, and typeFromCode(0) answers ME_SAIDA. Codes 1 to 7 pair with one kind each and have to
    // agree with typeFromCode.
    switch (tipo) {
        case ME_SAIDA:
        case ME_NULO:
        case ME_ESTORNO: return 0;
        case ME_ENTRADA: return 1;
        case ME_ENTRADA_TERCEIROS: return 3;
        case ME_SAIDA_TERCEIROS: return 2;
        case ME_ENTRADA_RESERVA: return 5;
        case ME_SAIDA_RESERVA: return 4;
        case ME_ENTRADA_PREVISAO: return 6;
        case ME_SAIDA_PREVISAO: return 7;
        default: return std::nullopt;
    }
}

// Reads back the codes of typeCode; a code outside 0 to 7 gives ME_NULO instead of failing.
TTipoMovEstoque typeFromCode(int codigo) {
    switch (codigo) {
        case 0: return ME_SAIDA;
        case 1: return ME_ENTRADA;
        case 2: return ME_SAIDA_TERCEIROS;
        case 3: return ME_ENTRADA_TERCEIROS;
        case 4: return ME_SAIDA_RESERVA;
        case 5: return ME_ENTRADA_RESERVA;
        case 6: return ME_ENTRADA_PREVISAO;
        case 7: return ME_SAIDA_PREVISAO;
        default: return ME_NULO;
    }
}

/// The kind that undoes a movement; the kinds without an opposite are undone by an exit.
TTipoMovEstoque oppositeType(TTipoMovEstoque tipo) {
    // The eight listed kinds form four pairs, so applying this twice returns the starting kind.
    // That is what lets a reversal be reversed in its turn, as happens when a transferred
    // reservation is undone.
    switch (tipo) {
        case ME_SAIDA: return ME_ENTRADA;
        case ME_ENTRADA: return ME_SAIDA;
        case ME_ENTRADA_TERCEIROS: return ME_SAIDA_TERCEIROS;
        case ME_SAIDA_TERCEIROS: return ME_ENTRADA_TERCEIROS;
        case ME_ENTRADA_RESERVA: return ME_SAIDA_RESERVA;
        case ME_SAIDA_RESERVA: return ME_ENTRADA_RESERVA;
        case ME_ENTRADA_PREVISAO: return ME_SAIDA_PREVISAO;
        case ME_SAIDA_PREVISAO: return ME_ENTRADA_PREVISAO;
        default: return ME_SAIDA;
    }
}

// First half of the note. Each text ends in a separator, so the origin's text can be appended
// directly; a kind without a text gives an empty string.
QString typePart(TTipoMovEstoque tipo) {
    switch (tipo) {
        case ME_SAIDA: return "Saída de mercadoria. / ";
        case ME_ENTRADA: return "Entrada de mercadoria. / ";
        case ME_ESTORNO: return "Estorno de mercadoria. / ";
        case ME_ENTRADA_TERCEIROS: return "Entrada de mercadoria de terceiros. / ";
        case ME_SAIDA_TERCEIROS: return "Saída de mercadoria de terceiros. / ";
        case ME_ENTRADA_RESERVA: return "Entrada de mercadoria para reserva. / ";
        case ME_SAIDA_RESERVA: return "Saída de mercadoria da reserva. / ";
        case ME_ENTRADA_PREVISAO: return "Entrada de mercadoria na previsão. / ";
        case ME_SAIDA_PREVISAO: return "Saída de mercadoria da previsão. / ";
        default: return {};
    }
}

/// The reference to the document, by origin, for a reservation's entry and for its exit.
struct ReservationReference {
    TOrigemEstoque origem;
    const char* entrada;
    const char* saida;
};

// One row per origin. A new origin set by linkReservation needs a row here for its note to name
// the document, unless originPart handles it before the loop, as it does OE_ORDEM_PRODUCAO.
constexpr ReservationReference referenciasReserva[] = {
    {OE_PV_RESERVA, "Ref. à Pedido de Venda: ", "Ref. à Faturamento/Cancelamento de Pedido de Venda: "},
    {OE_ROM_RESERVA, "Ref. à Romaneio de Entrega: ", "Ref. à Faturamento/Cancelamento de Romaneio de Entrega: "},
    {OE_ORDEM_PRODUCAO_CONSUMO_MP, "Ref. à Confirmação de Consumo da OP: ", "Ref. à Baixa de Consumo da OP: "},
};

// Gives the words that precede the document number. An empty result also makes MontaObservacao
// leave the number out: OE_PV_RESERVA with ME_SAIDA, for example, has no reference, because the
// table serves the two reservation kinds alone.
QString originPart(TOrigemEstoque origem, TTipoMovEstoque tipo) {
    if (origem == OE_REQUISICAO) {
        if (tipo == ME_SAIDA)
            return "Saída por requisição de estoque ";
        if (tipo == ME_ENTRADA)
            return "Entrada por requisição de estoque: ";
        return {};
    }
    if (origem == OE_ORDEM_PRODUCAO)
        return "Ref. à OP: ";
    for (const ReservationReference& referencia : referenciasReserva) {
        if (referencia.origem != origem)
            continue;
        if (tipo == ME_ENTRADA_RESERVA)
            return referencia.entrada;
        if (tipo == ME_SAIDA_RESERVA)
            return referencia.saida;
    }
    return {};
}

/// Ties a new reservation to its document line, by the kind of document.
void linkReservation(TClasseMovimentoEstoque& movimento, TTipoDocumento tipoDoc, int idDoc) {
    // Sets the origin together with the matching link field, since GetTipoDocumento looks at the
    // links first and falls back on the origin. A document kind not listed leaves both untouched,
    // which is why GeraPrevisao links DocPrevisao_ProdOP by itself.
    switch (tipoDoc) {
        case docPV:
            movimento.SetOrigem(OE_PV_RESERVA);
            movimento.IdPreVendaI = idDoc;
            break;
        case docRomaneio:
            movimento.SetOrigem(OE_ROM_RESERVA);
            movimento.IdRomaneioI = idDoc;
            break;
        case docProducao:
            movimento.SetOrigem(OE_ORDEM_PRODUCAO);
            movimento.IdOP_ItemPedido = idDoc;
            break;
        case docConsumoMP:
        case DocReservaMP_OP:
            movimento.SetOrigem(OE_ORDEM_PRODUCAO_CONSUMO_MP);
            movimento.IdConsumoMateriaPrimaI = idDoc;
            break;
        default: break;
    }
}

/// Puts the goods, their values and today on a movement, as a reservation's entry.
void fillReservation(TClasseMovimentoEstoque& movimento, int idProduto, double custo, double preco, double qtdade) {
    // Origin and link fields are not touched, so a movement rewritten in place keeps its document.
    // The kind is set last here, and GeraPrevisao may still replace it afterwards.
    movimento.Data = now();
    movimento.IdProduto = idProduto;
    movimento.Quantidade = qtdade;
    movimento.Custo = custo;
    movimento.Preco = preco;
    movimento.SetTipoMovimento(ME_ENTRADA_RESERVA);
}

/// The latest movement of a document line; production lines are not looked up, and give an empty movement.
std::unique_ptr<TClasseMovimentoEstoque> lastOfDocument(TTipoDocumento tipoDoc, int idDoc) {
    // The pointer is never null; callers test Id to learn whether a movement was found. For the
    // two production kinds nothing is loaded, so each call for them leads to a new movement
    // instead of a rewrite.
    auto movimento = std::make_unique<TClasseMovimentoEstoque>();
    if (tipoDoc != docProducao && tipoDoc != DocReservaMP_OP)
        movimento->Buscar(0, tipoDoc, idDoc, ME_NULO);
    return movimento;
}

bool isReservation(TTipoMovEstoque tipo) {
    return tipo == ME_ENTRADA_RESERVA || tipo == ME_SAIDA_RESERVA;
}

/// The statement, prepared and not opened; null without a connection.
std::unique_ptr<Query> consulta(const QStringList& linhas) {
    // The lines are joined with line breaks, so a fragment needs no trailing space before the next
    // one.
    TDAOMovimentoEstoque dao;
    return dao.GetQuery(linhas.join("\n"));
}

}  // namespace

const ClassInfo& TClasseMovimentoEstoque::Info() {
    using C = TClasseMovimentoEstoque;
    // Kind, origin and their codes are exposed through getters because each pair has to change
    // together, through the setters. TipoDocumento and NrDocumento are worked out when read, and
    // reading NrDocumento can cost a look-up through the DAO.
    static const ClassInfo info = describe<C>("TClasseMovimentoEstoque", &TClassePadrao::Info())
                                      .field("Id", &C::Id)
                                      .field("Data", &C::Data)
                                      .field("IdProduto", &C::IdProduto)
                                      .field("ID_EMPRESA", &C::ID_EMPRESA)
                                      .field("Quantidade", &C::Quantidade)
                                      .field("Custo", &C::Custo)
                                      .field("Preco", &C::Preco)
                                      .getter("CodTipoMovimento", &C::CodTipoMovimento)
                                      .getter("TipoMovimento", &C::TipoMovimento)
                                      .getter("CodOrigem", &C::CodOrigem)
                                      .getter("Origem", &C::Origem)
                                      .field("Obs", &C::Obs)
                                      .field("IdEntradaNotaI", &C::IdEntradaNotaI)
                                      .field("IdPreVendaI", &C::IdPreVendaI)
                                      .field("IdRomaneioI", &C::IdRomaneioI)
                                      .field("IdOP_ItemProduzido", &C::IdOP_ItemProduzido)
                                      .field("IdOP_ItemPedido", &C::IdOP_ItemPedido)
                                      .field("IdOrdemProducaoSimplesI", &C::IdOrdemProducaoSimplesI)
                                      .field("IdConsumoMateriaPrimaI", &C::IdConsumoMateriaPrimaI)
                                      .field("IdArquivoEstoque", &C::IdArquivoEstoque)
                                      .field("IdMovimentoOrigem", &C::IdMovimentoOrigem)
                                      .field("IdFT_ProcessoMP", &C::IdFT_ProcessoMP)
                                      .field("ID_OP", &C::ID_OP)
                                      .field("Operador", &C::Operador)
                                      .field("ID_MAGA_ZORD", &C::ID_MAGA_ZORD)
                                      .field("SINC_MAGAZORD", &C::SINC_MAGAZORD)
                                      .field("IdLocalEstoque", &C::IdLocalEstoque)
                                      .getter("TipoDocumento", &C::GetTipoDocumento)
                                      .field("IdDocumento", &C::IdDocumento)
                                      .getter("NrDocumento", &C::GetNrDocumento)
                                      .field("UNIDADE", &C::UNIDADE)
                                      .field("ID_FORNECEDOR", &C::ID_FORNECEDOR)
                                      .field("TIPO_ESTOQUE", &C::TIPO_ESTOQUE);
    return info;
}

TClasseMovimentoEstoque::TClasseMovimentoEstoque() : TClassePadrao(Info()) {
    // Without a system object the operator and the company keep their defaults. Otherwise every
    // new movement, reversals included, is stamped with the current login and company, not with
    // those of the movement it derives from.
    if (Sistema) {
        Operador = loggedInLogin();
        ID_EMPRESA = Sistema->_CodigoEmpresaLogada;
    }
}

TClasseMovimentoEstoque::TClasseMovimentoEstoque(const QVariant& id) : TClasseMovimentoEstoque() {
    // No document kind and no line make Buscar use the id itself.
    Buscar(id, docNenhum, 0, ME_NULO);
}

// Translates the external id into this table's own id, then loads by that. The result is never
// null: when nothing matches, the movement comes back unloaded, so the caller has to look at its
// Id.
std::unique_ptr<TClasseMovimentoEstoque> TClasseMovimentoEstoque::CreateidMaga(int id) {
    auto movimento = std::make_unique<TClasseMovimentoEstoque>();
    const int encontrado = movimento->DAO().BuscarID_MovimentoMaga(id);
    if (encontrado > 0)
        movimento->DAO().Buscar(*movimento, encontrado);
    movimento->Notificar();
    return movimento;
}

std::shared_ptr<TClassePadraoDAO> TClasseMovimentoEstoque::GetInstanceDAO() {
    return std::make_shared<TDAOMovimentoEstoque>();
}

TDAOMovimentoEstoque& TClasseMovimentoEstoque::DAO() {
    // The cast is unchecked and relies on GetInstanceDAO creating a TDAOMovimentoEstoque; another
    // type there would make this undefined behaviour.
    return static_cast<TDAOMovimentoEstoque&>(GetDAO());
}

// The kind is kept exactly as given while the code may be shared or left alone. After ME_ESTORNO
// the object holds that kind with code 0, but a movement set from code 0 holds ME_SAIDA.
void TClasseMovimentoEstoque::SetTipoMovimento(TTipoMovEstoque tipo) {
    tipoMovimento_ = tipo;
    if (const std::optional<int> codigo = typeCode(tipo))
        codTipoMovimento_ = *codigo;
}

void TClasseMovimentoEstoque::SetCodTipoMovimento(int codigo) {
    codTipoMovimento_ = codigo;
    tipoMovimento_ = typeFromCode(codigo);
}

void TClasseMovimentoEstoque::SetOrigem(TOrigemEstoque origem) {
    origem_ = origem;
    codOrigem_ = origem;
}

void TClasseMovimentoEstoque::SetCodOrigem(int codigo) {
    codOrigem_ = codigo;
    // The number is taken over without a range check. A value with no case in GetTipoDocumento
    // simply gives docNenhum there when no link field is filled.
    origem_ = static_cast<TOrigemEstoque>(codigo);
}

// The first positive link wins, in the order of the list: with IdPreVendaI 7 and IdRomaneioI 9 the
// answer is docPV and IdDocumento becomes 7. Writing IdDocumento is a side effect that
// GetNrDocumento and reverseMovement depend on, so they call this before reading it.
TTipoDocumento TClasseMovimentoEstoque::GetTipoDocumento() {
    const std::pair<int, TTipoDocumento> linhas[] = {
        {IdEntradaNotaI, docEntradaNF},
        {IdPreVendaI, docPV},
        {IdRomaneioI, docRomaneio},
        {IdOP_ItemProduzido, docProducao},
        {IdOP_ItemPedido, DocReservaMP_OP},
        {IdOrdemProducaoSimplesI, docProducaoSimples},
        {IdConsumoMateriaPrimaI, docConsumoMP},
        {IdArquivoEstoque, docArqEstoque},
    };
    for (const auto& [id, tipo] : linhas) {
        if (id > 0) {
            IdDocumento = id;
            return tipo;
        }
    }
    // With no link filled the origin decides the kind, and IdDocumento keeps whatever value it
    // had.
    switch (origem_) {
        case OE_PED:
        case OE_CI: return docPED;
        case OE_OS: return docOS;
        case OE_CF: return docCF;
        case OE_NF:
        case OE_DEVOLUCAO: return docNF;
        case OE_PRODUCAO: return docProducaoSimples;
        case OE_PROJETO: return docProjeto;
        case OE_ENTRADA: return docEntradaNF;
        case OE_ORDEM_PRODUCAO: return docProducao;
        case OE_PV_RESERVA: return docPV;
        case OE_ROM_RESERVA: return docRomaneio;
        default: return docNenhum;
    }
}

QString TClasseMovimentoEstoque::GetNrDocumento() {
    const TTipoDocumento tipo = GetTipoDocumento();
    // IdDocumento has just been refreshed by the call above if a link exists. Without a kind or a
    // positive id there is nothing to look up, and the number is empty.
    if (tipo == docNenhum || IdDocumento <= 0)
        return {};
    return DAO().BuscarNrDocumento(tipo, IdDocumento);
}

// Joins the kind's text and the origin's reference. A reservation entry from OE_PV_RESERVA with
// number 123 gives "Entrada de mercadoria para reserva. / Ref. à Pedido de Venda: 123".
QString TClasseMovimentoEstoque::MontaObservacao(const QString& nrDoc) const {
    QString observacao = typePart(tipoMovimento_);
    const QString origem = originPart(origem_, tipoMovimento_);
    if (!origem.isEmpty())
        observacao += origem + nrDoc;
    return observacao;
}

void TClasseMovimentoEstoque::Buscar(const QVariant& id, TTipoDocumento tipoDoc, int idDoc, TTipoMovEstoque tipoMov) {
    SetVisualizar();
    QVariant alvo = id;
    // A document line takes precedence over the id: when both its kind and its number are given,
    // the id passed in is replaced by the one BuscarUltimo finds.
    if (idDoc > 0 && tipoDoc != docNenhum)
        alvo = DAO().BuscarUltimo(tipoDoc, idDoc, tipoMov);
    DAO().Buscar(*this, alvo);
    Notificar();
}

TClassePadrao& TClasseMovimentoEstoque::Buscar(const QVariant& valor, const QString& keyField, DataSet* dataSet) {
    SetVisualizar();
    DAO().Buscar(valor, *this, keyField, dataSet);
    Notificar();
    return *this;
}

// Pending validation messages are shown and stop the save before the DAO is reached. A
// std::exception from the DAO becomes false, so callers have to test the result and need no
// handler of their own.
bool TClasseMovimentoEstoque::Salvar(DataSet*) {
    if (!MensagensValidacao.empty()) {
        ShowMsgValidacao();
        return false;
    }
    try {
        return DAO().Salvar(*this);
    } catch (const std::exception&) {
        return false;
    }
}

bool TClasseMovimentoEstoque::Excluir(DataSet*) {
    DAO().Excluir(*this);
    return false;
}

// The public form also undoes the movement this one came from; TransfereReserva calls
// reverseMovement directly to avoid that.
int TClasseMovimentoEstoque::Estornar(double qtdade, bool exclusao) {
    return reverseMovement(qtdade, exclusao, true);
}

// Works in a fixed order: build the opposite movement, save it, save this one, then undo the
// origin if asked. Returns the new movement's id, or 0 when this movement was never loaded or the
// reversal could not be saved.
int TClasseMovimentoEstoque::reverseMovement(double qtdade, bool exclusao, bool desfazOrigem) {
    if (Id < 1)
        return 0;
    TClasseMovimentoEstoque estorno;
    estorno.Data = now();
    estorno.IdProduto = IdProduto;
    // For a movement of 10, a qtdade of 4 gives -4 and a qtdade of 0 gives -10. A deletion ignores
    // qtdade and reverses the whole 10. A movement of -5 gives 5, so the sign turns along with the
    // kind.
    estorno.Quantidade = (qtdade == 0 || exclusao) ? -Quantidade : -qtdade;
    estorno.SetTipoMovimento(oppositeType(tipoMovimento_));
    estorno.Custo = Custo;
    estorno.Preco = Preco;

    // This call also fills IdDocumento, which the links below copy.
    const TTipoDocumento tipoDoc = GetTipoDocumento();
    // Read before a deletion unties the line, so that the reversal still names its document.
    const QString nrDocumento = GetNrDocumento();
    if (tipoDoc == docPV) {
        estorno.SetOrigem(OE_PV_RESERVA);
        estorno.IdPreVendaI = exclusao ? 0 : IdDocumento;
    } else if (tipoDoc == docRomaneio) {
        estorno.SetOrigem(OE_ROM_RESERVA);
        estorno.IdRomaneioI = exclusao ? 0 : IdDocumento;
    }
    // Kind and origin are both set by now, and the text depends on them.
    estorno.Obs = estorno.MontaObservacao(nrDocumento);
    if (ReferenciaOrigem)
        estorno.IdMovimentoOrigem = Id;

    // Leaving here keeps this movement and its origin untouched when the reversal was not stored.
    if (!estorno.Salvar())
        return 0;
    // A line that is being deleted takes its link off this movement too.
    if (exclusao && tipoDoc == docPV)
        IdPreVendaI = 0;
    else if (exclusao && tipoDoc == docRomaneio)
        IdRomaneioI = 0;
    // Stores the link removed just above; the reversal has already been saved without one.
    Salvar();

    // A transfer of 5 writes an exit of -5 for the source, say id 20, and an entry of 5 for the
    // destination with IdMovimentoOrigem 20. Undoing the destination writes its exit of -5 and
    // then reverses movement 20, which gives the source an entry of 5 again.
    if (desfazOrigem && IdMovimentoOrigem >= 1 && ReferenciaOrigem) {
        TClasseMovimentoEstoque origem(IdMovimentoOrigem);
        if (origem.Id > 0) {
            // Ends the chain after one step: with the flag off, the origin's reversal neither
            // records where it came from nor goes on to undo a further origin.
            origem.ReferenciaOrigem = false;
            origem.Estornar(0, exclusao);
        }
    }
    return estorno.Id;
}

// Reserving the same line again replaces the quantity instead of adding to it, as long as the
// line's latest movement is a reservation entry: 10 followed by 12 leaves one movement of 12.
// After an exit, or for the production kinds that are not looked up, a new movement is written.
bool TClasseMovimentoEstoque::GeraReserva(const QString& nrDoc, TTipoDocumento tipoDoc, int idDoc, int idProduto,
                                          double custo, double preco, double qtdade, int idMovOrigem) {
    std::unique_ptr<TClasseMovimentoEstoque> movimento = lastOfDocument(tipoDoc, idDoc);
    if (movimento->Id > 0 && movimento->TipoMovimento() == ME_ENTRADA_RESERVA) {
        movimento->Quantidade = qtdade;
        movimento->Custo = custo;
        movimento->Preco = preco;
        return movimento->Salvar();
    }
    // Whatever else the line's latest movement is, it stays as it was.
    movimento = std::make_unique<TClasseMovimentoEstoque>();
    fillReservation(*movimento, idProduto, custo, preco, qtdade);
    linkReservation(*movimento, tipoDoc, idDoc);
    // Recorded so that a later reversal can find the movement to give the goods back to; 0 means
    // there is none.
    movimento->IdMovimentoOrigem = idMovOrigem;
    movimento->Obs = movimento->MontaObservacao(nrDoc);
    return movimento->Salvar();
}

// Reserves each row of the data set, reading ID as the document line. A data set that is not
// active has nothing to reserve and counts as success. The cursor is moved and ends past the last
// row.
bool TClasseMovimentoEstoque::GeraReservaLista(DataSet& dataSet, const QString& nrDoc, TTipoDocumento tipoDoc) {
    if (!dataSet.isActive())
        return true;
    // Consumption rows name their product and quantity columns differently from the other
    // documents.
    const bool consumo = tipoDoc == docConsumoMP;
    // Price and cost are optional columns: they are looked up once, before the loop, and a column
    // that is absent counts as 0 for each row.
    const Field* preco = dataSet.findField("VLR_UNIT");
    const Field* custo = dataSet.findField("CUSTO");
    bool resultado = true;
    for (dataSet.first(); !dataSet.eof(); dataSet.next()) {
        const int idDoc = dataSet.field("ID").asInt();
        const int idProduto = dataSet.field(consumo ? "ID_MATERIAPRIMA" : "ID_PRODUTO").asInt();
        const double qtdade = dataSet.field(consumo ? "QTD_MP_USADA" : "QTDADE").asFloat();
        // A row that fails does not stop the others, and the reservations already saved are not
        // undone here; the result is false if at least one row failed.
        if (!GeraReserva(nrDoc, tipoDoc, idDoc, idProduto, custo ? custo->asFloat() : 0, preco ? preco->asFloat() : 0,
                         qtdade, 0))
            resultado = false;
    }
    return resultado;
}

// Separates having nothing to reverse from failing to reverse. NotDue covers a movement that was
// not found and one that is not a reservation, and leaves the caller's id unchanged, so callers
// start it at 0.
TClasseMovimentoEstoque::Reversal TClasseMovimentoEstoque::reverseReservation(int idMovimento, TTipoDocumento tipoDoc,
                                                                              int idDoc, bool exclusao, int* id) {
    TClasseMovimentoEstoque movimento;
    // A positive movement id is used as it is; otherwise the line's latest movement of any kind is
    // taken.
    if (idMovimento > 0)
        movimento.Buscar(idMovimento, docNenhum, 0, ME_NULO);
    else
        movimento.Buscar(0, tipoDoc, idDoc, ME_NULO);
    if (movimento.Id <= 0 || !isReservation(movimento.TipoMovimento()))
        return Reversal::NotDue;
    *id = movimento.Estornar(0, exclusao);
    return *id > 0 ? Reversal::Done : Reversal::Failed;
}

// Returns the reversal's id, and 0 both when nothing was due and when the save failed;
// EstornaReservaLista keeps those two apart.
int TClasseMovimentoEstoque::EstornaReserva(int idMovimento, const QString&, TTipoDocumento tipoDoc, int idDoc,
                                            bool exclusao, double) {
    int id = 0;
    reverseReservation(idMovimento, tipoDoc, idDoc, exclusao, &id);
    return id;
}

bool TClasseMovimentoEstoque::EstornaReservaLista(DataSet& dataSet, const QString&, TTipoDocumento tipoDoc) {
    if (!dataSet.isActive())
        return true;
    bool resultado = true;
    for (dataSet.first(); !dataSet.eof(); dataSet.next()) {
        int id = 0;
        // Passing true reverses the full quantity and unties sales order and delivery lines from
        // their movements. Rows with no reservation to reverse do not spoil the result.
        if (reverseReservation(0, tipoDoc, dataSet.field("ID").asInt(), true, &id) == Reversal::Failed)
            resultado = false;
    }
    return resultado;
}

// Moves a reservation in two steps: an exit for the source, then an entry for the destination that
// carries the exit's id as its origin when it is newly written. If the source has no reservation
// entry, the first step is skipped and the destination is reserved with origin 0.
bool TClasseMovimentoEstoque::TransfereReserva(const QString&, const QString& nrDocDestino,
                                               TTipoDocumento tipoDocOrigem, TTipoDocumento tipoDocDestino,
                                               int idDocOrigem, int idDocDestino, int idProduto, double custo,
                                               double preco, double qtdade) {
    TClasseMovimentoEstoque reserva;
    reserva.Buscar(0, tipoDocOrigem, idDocOrigem, ME_ENTRADA_RESERVA);
    int idEstorno = 0;
    if (reserva.Id > 0) {
        // A source whose reservation was itself transferred to it passes the goods on: giving them back to the line
        // they came from as well would reserve them twice.
        idEstorno = reserva.reverseMovement(qtdade, false, false);
        // Reserving for the destination while the source keeps its reservation would reserve the goods twice.
        if (idEstorno <= 0)
            return false;
    }
    return GeraReserva(nrDocDestino, tipoDocDestino, idDocDestino, idProduto, custo, preco, qtdade, idEstorno);
}

// Shares the steps of GeraReserva, but ends in a forecast for production documents; for other
// document kinds the movement stays a reservation entry.
bool TClasseMovimentoEstoque::GeraPrevisao(const QString& nrDoc, TTipoDocumento tipoDoc, int idDoc, int idProduto,
                                           double custo, double preco, double qtdade, TTipoMovEstoque,
                                           int idMovOrigem) {
    std::unique_ptr<TClasseMovimentoEstoque> movimento = lastOfDocument(tipoDoc, idDoc);
    // Taken before fillReservation, which overwrites the kind.
    const TTipoMovEstoque anterior = movimento->TipoMovimento();
    // Only a reservation or a forecast is rewritten in place; a real movement of the line stays as it was.
    if (movimento->Id <= 0 || (anterior != ME_ENTRADA_RESERVA && anterior != ME_ENTRADA_PREVISAO)) {
        movimento = std::make_unique<TClasseMovimentoEstoque>();
        linkReservation(*movimento, tipoDoc, idDoc);
    }
    fillReservation(*movimento, idProduto, custo, preco, qtdade);
    // Has to follow fillReservation, which would otherwise turn the kind back into a reservation.
    // It also supplies the link for DocPrevisao_ProdOP, which linkReservation does not handle.
    if (tipoDoc == docProducao || tipoDoc == DocPrevisao_ProdOP) {
        movimento->SetOrigem(OE_ORDEM_PRODUCAO);
        movimento->IdOP_ItemPedido = idDoc;
        movimento->SetTipoMovimento(ME_ENTRADA_PREVISAO);
    }
    movimento->IdMovimentoOrigem = idMovOrigem;
    movimento->Obs = movimento->MontaObservacao(nrDoc);
    return movimento->Salvar();
}

// Records a movement that has no document line. The sign picks the kind and stays on the quantity:
// -3 is saved as an exit of -3, and 0 counts as an entry. Returns the new id, or 0 if the save
// failed.
int TClasseMovimentoEstoque::MovimentarManual(int idProdutoEmpresa, double quantidade, const QString& uniMed,
                                              const QString& descricao, double custo, DateTime data) {
    TClasseMovimentoEstoque movimento;
    movimento.UNIDADE = uniMed;
    movimento.Data = data;
    movimento.IdProduto = idProdutoEmpresa;
    movimento.SetTipoMovimento(quantidade >= 0 ? ME_ENTRADA : ME_SAIDA);
    movimento.Quantidade = quantidade;
    movimento.SetOrigem(OE_MERCADOLIVRE);
    movimento.Obs = descricao;
    movimento.IdLocalEstoque = 0;
    movimento.TIPO_ESTOQUE = 0;
    movimento.Custo = custo;
    return movimento.Salvar() ? movimento.Id : 0;
}

// Lists movements with neither the sent mark nor an external id, for product lines that take part
// in e-commerce.
std::unique_ptr<Query> TClasseMovimentoEstoque::GetMovimento_envioMagazord(int idProduto) {
    QStringList linhas = {
        "SELECT P.CODIGO_BARRAS, TMOVIMENTO_ESTOQUE.*",
        "FROM TMOVIMENTO_ESTOQUE",
        "INNER JOIN TPRODUTOS_EMPRESA PE ON (PE.ID = TMOVIMENTO_ESTOQUE.ID_PRODUTO)",
        "INNER JOIN TPRODUTOS P ON (P.ID = PE.ID_PRODUTO)",
        "INNER JOIN TLINHA_PRODUTO LP ON (LP.ID = P.ID_LINHA)",
        // A movement not yet sent holds NULL here.
        "WHERE COALESCE(TMOVIMENTO_ESTOQUE.SINC_MAGAZORD,0) = 0 AND COALESCE(TMOVIMENTO_ESTOQUE.ID_MAGA_ZORD,0) = 0",
        "  AND COALESCE(LP.SINCRONIZA_ECOMMERCE,0) = 1",
    };
    // Zero means all products. The id is the one in TPRODUTOS_EMPRESA, as the first join shows,
    // not the one in TPRODUTOS.
    if (idProduto != 0)
        linhas << "AND TMOVIMENTO_ESTOQUE.ID_PRODUTO = " + QString::number(idProduto);
    linhas << "ORDER BY TMOVIMENTO_ESTOQUE.ID_PRODUTO";
    return consulta(linhas);
}

// Lists the positive balances of the logged-in company, so a product whose balance is zero or
// below is absent from the result instead of appearing with 0.
std::unique_ptr<Query> TClasseMovimentoEstoque::GetSaldoEstoque_EnvioMagazord(int idProdutoEmpresa) {
    QStringList linhas = {
        "SELECT TE.SALDO,",
        "PE.ID_PRODUTO, PE.ID as ID_PRODUTO_EMPRESA",
        "FROM TESTOQUE TE",
        "INNER JOIN TPRODUTOS_EMPRESA PE ON PE.ID = TE.ID_PRODUTO",
        "INNER JOIN TPRODUTOS P ON P.ID = PE.ID_PRODUTO",
        "INNER JOIN TLINHA_PRODUTO L ON L.ID = P.ID_LINHA",
        "WHERE COALESCE(L.sincroniza_ecommerce,0) = 1",
        "  AND TE.SALDO > 0  AND PE.ID_EMPRESA = " + QString::number(loggedInCompanyId()),
    };
    if (idProdutoEmpresa != 0)
        linhas << "AND TE.ID_PRODUTO = " + QString::number(idProdutoEmpresa);
    linhas << "ORDER BY TE.ID_PRODUTO";
    return consulta(linhas);
}

std::unique_ptr<Query> TClasseMovimentoEstoque::ListaItensRecebimentoMagazord(bool ehRecebimento) {
    QStringList linhas = {
        "SELECT PE.ID as ID_PRODUTO_EMPRESA FROM TPRODUTOS_EMPRESA PE",
        "INNER JOIN TPRODUTOS P ON (P.ID = PE.ID_PRODUTO)",
        "INNER JOIN TLINHA_PRODUTO LP ON (LP.ID = P.ID_LINHA)",
    };
    // Receiving takes products of any line; otherwise only lines marked for e-commerce are listed.
    if (!ehRecebimento)
        linhas << "WHERE COALESCE(LP.SINCRONIZA_ECOMMERCE,0) = 1";
    linhas << "GROUP BY PE.ID";
    return consulta(linhas);
}

// Marks all movements of the product in the logged-in company, which takes them out of
// GetMovimento_envioMagazord. Returns false without a connection.
bool TClasseMovimentoEstoque::MarcaItensMovimentadosMagazord(int idProdutoEmpresa) {
    TDbUtil* util = connectedDbUtil();
    if (!util)
        return false;
    return util->ExecSQLParam(
        "UPDATE TMOVIMENTO_ESTOQUE M SET M.SINC_MAGAZORD = 1 WHERE M.ID_PRODUTO = :ID_PRODUTO "
        "AND M.ID_EMPRESA = :ID_EMPRESA",
        {idProdutoEmpresa, loggedInCompanyId()});
}

}  // namespace novaprox
