/*
 * Splits a document's amount into dated instalments and keeps them in two forms, the list of
 * instalment objects and a dataset with one row per instalment number. A calculation empties both,
 * adjusts the document's total, surcharge and down payment, builds the instalments in plan order,
 * then corrects rounding and adds the tax. The adjusted totals are remembered together with the
 * given ones, so a repeated calculation starts from the caller's figures. Rows and objects are
 * matched by instalment number, and separate methods copy changes in each direction. Card
 * transaction data can be spread over instalments of one split, and JSON text is written without
 * the account's credentials.
 */
#include "business/financeiro/UClasseDocFinanc.h"

#include <QRandomGenerator>

#include <cmath>

#include "business/cadastros/UClassePessoa.h"
#include "business/financeiro/DescricaoReservada.h"
#include "business/financeiro/UClasseCondicaoPagamento.h"
#include "business/financeiro/UClasseConta.h"
#include "business/financeiro/UClasseHistoricoFinanceiro.h"
#include "business/financeiro/UClasseTipoPagamento.h"
#include "business/parametros/UClassePARAM_FINANCEIRO.h"
#include "core/USistema.h"
#include "core/ValueRoutines.h"
#include "platform/Lists.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/os/Clock.h"
#include "platform/reflection/FieldJson.h"
#include "platform/text/Json.h"

namespace novaprox {
namespace {

// Arredonda takes the place to round to as a negative exponent, while ArredondaABNT further down
// is given a positive count of decimals. The two signs must not be swapped when one call is
// exchanged for the other.
double roundToCents(double valor) {
    return Arredonda(valor, -2);
}

/// Two decimals, an exact half going to the even neighbour.
double roundHalfEvenToCents(double valor) {
    // nearbyint follows the current rounding mode, which by default sends a half to the even
    // neighbour: 0.125 becomes 12.5, then 12, so 0.12, while 0.375 becomes 37.5, then 38, so 0.38.
    // The scaled value passes through toFifteenDigits before that decision.
    return std::nearbyint(toFifteenDigits(valor * 100)) / 100;
}

/// The same moment on that day of its month, or on the month's last day when the month is shorter.
DateTime withDay(DateTime data, int dia) {
    // Day 31 in April gives the 30th. There is no lower clamp, so dia must be at least 1; dueDate
    // checks that before each call.
    const QDate dataSemHora = data.date();
    const int ultimo = dataSemHora.daysInMonth();
    return DateTime(QDate(dataSemHora.year(), dataSemHora.month(), std::min(dia, ultimo)), data.time());
}

// Each name is turned into its JSON key through the property description, the way the serializer's
// keys are formed, instead of being spelled out here. A name without a described property is
// skipped, and an account that was written as something other than an object is left alone.
void removeCredentials(Json& conta) {
    if (!conta.is_object())
        return;
    for (const QString& nome : TClasseConta::Credenciais()) {
        if (const PropertyInfo* propriedade = TClasseConta::Info().property(nome))
            conta.erase(fieldJsonKey(*propriedade).toStdString());
    }
}

// Takes one instalment's JSON, not the list. TDocumento::ToJsonString and TDocumentos::toJson
// share it, so a single instalment and a whole document drop the same keys.
void removeInstalmentCredentials(Json& parcela) {
    if (parcela.is_object() && parcela.contains("conta"))
        removeCredentials(parcela["conta"]);
}

// For columns that a dataset may lack: the value is dropped when the column is absent. Columns
// that must exist are reached through field() instead.
void writeColumn(DataSet& dataSet, const char* campo, const QVariant& valor) {
    if (Field* field = dataSet.findField(campo))
        field->setValue(valor);
}

// ID_BANDEIRA wins when both columns exist. The result is null when neither does, so callers test
// it before use.
Field* cardBrandField(const DataSet& dataSet) {
    Field* field = dataSet.findField("ID_BANDEIRA");
    return field ? field : dataSet.findField("COD_BAND");
}

// The text is trimmed and upper-cased before the comparison, so spacing at the ends and letter
// case do not matter. newInstalment uses the answer to decide whether the terms' code is stored on
// the instalment.
bool isReservedDescription(const QString& descricao) {
    const QString texto = descricao.trimmed().toUpper();
    return texto == kMultiPaymentDescription || texto == kNotInformedDescription || texto == kNoPaymentDescription;
}

}  // namespace

// --- TDocumento

TDocumento::TDocumento() = default;
TDocumento::~TDocumento() = default;

// The description is built once, on the first call, and shared afterwards. The JSON keys derive
// from these names: removeInstalmentCredentials looks for the key "conta", so renaming the Conta
// entry requires changing that lookup too.
const ClassInfo& TDocumento::Info() {
    using C = TDocumento;
    static const ClassInfo info = describe<C>("TDocumento", nullptr)
                                      .field("id", &C::id)
                                      .field("IdDocumento", &C::IdDocumento)
                                      .field("Documento", &C::Documento)
                                      .field("SERIE", &C::SERIE)
                                      .field("MODELO", &C::MODELO)
                                      .field("Parcela", &C::Parcela)
                                      .field("CodEntidade", &C::CodEntidade)
                                      .object("Entidade", &C::Entidade)
                                      .field("CodValeCompra", &C::CodValeCompra)
                                      .field("DataEmissao", &C::DataEmissao)
                                      .field("DtHrOperacao", &C::DtHrOperacao)
                                      .field("DataVencimento", &C::DataVencimento)
                                      .field("Pagou", &C::Pagou)
                                      .field("DataPgto", &C::DataPgto)
                                      .field("ValorPago", &C::ValorPago)
                                      .field("valor", &C::valor)
                                      .field("ValorJuros", &C::ValorJuros)
                                      .field("ValorAmort", &C::ValorAmort)
                                      .field("PercJuros", &C::PercJuros)
                                      .object("TipoPagto", &C::TipoPagto)
                                      .field("CodConta", &C::CodConta)
                                      .object("Conta", &C::Conta)
                                      .field("CodHistorico", &C::CodHistorico)
                                      .object("Historico", &C::Historico)
                                      .field("CodAdmCartao", &C::CodAdmCartao)
                                      .field("CodParcelaContrato", &C::CodParcelaContrato)
                                      .field("status", &C::status)
                                      .field("CodStatus", &C::CodStatus)
                                      .field("StrSituacao", &C::StrSituacao)
                                      .field("FlagPagto", &C::FlagPagto)
                                      .field("NossoNumero", &C::NossoNumero)
                                      .field("ChqBandaMagnetica", &C::ChqBandaMagnetica)
                                      .field("ChqComp", &C::ChqComp)
                                      .field("ChqBanco", &C::ChqBanco)
                                      .field("ChqAgencia", &C::ChqAgencia)
                                      .field("ChqConta", &C::ChqConta)
                                      .field("ChqSerie", &C::ChqSerie)
                                      .field("ChqNumero", &C::ChqNumero)
                                      .field("ChqCpfCnpj", &C::ChqCpfCnpj)
                                      .field("ChqNomeCliente", &C::ChqNomeCliente)
                                      .field("ChqLocal", &C::ChqLocal)
                                      .field("ChqSituacao", &C::ChqSituacao)
                                      .field("ChqCliDesde", &C::ChqCliDesde)
                                      .field("ChqTipificacao", &C::ChqTipificacao)
                                      .field("ChqNominal", &C::ChqNominal)
                                      .field("ChqPreDatado", &C::ChqPreDatado)
                                      .field("ChqDtCompens", &C::ChqDtCompens)
                                      .field("EH_CREDITO_LOJA", &C::EH_CREDITO_LOJA)
                                      .field("Rede", &C::Rede)
                                      .field("RedeCNPJ", &C::RedeCNPJ)
                                      .field("NSU", &C::NSU)
                                      .field("CodigoAutorizacaoTransacao", &C::CodigoAutorizacaoTransacao)
                                      .field("Bandeira", &C::Bandeira)
                                      .field("IdBandeira", &C::IdBandeira)
                                      .field("IdGrupoTEF", &C::IdGrupoTEF)
                                      .field("IdTransacaoPgto", &C::IdTransacaoPgto)
                                      .field("CodCondPagto", &C::CodCondPagto)
                                      .field("idContaspagar", &C::idContaspagar);
    return info;
}

// The credentials are removed from the JSON tree before it becomes text, so the account object in
// memory keeps them.
QString TDocumento::ToJsonString() {
    Json json = toFieldJson(*this, Info());
    removeInstalmentCredentials(json);
    return jsonToText(json);
}

std::unique_ptr<TDocumento> TDocumento::FromJsonString(const QString& json) {
    return fromFieldJsonText<TDocumento>(json);
}

// --- TAdiantamentoPgto

const ClassInfo& TAdiantamentoPgto::Info() {
    using C = TAdiantamentoPgto;
    static const ClassInfo info = describe<C>("TAdiantamentoPgto", nullptr)
                                      .field("CodTipoPgto", &C::CodTipoPgto)
                                      .field("valor", &C::valor)
                                      .field("DataHora", &C::DataHora)
                                      .field("Nome", &C::Nome)
                                      .field("OBS", &C::OBS);
    return info;
}

// --- TDocumentos

TDocumentos::TDocumentos()
    : CondPagto(std::make_shared<TCondPgto>()),
      TipoPagto(std::make_shared<TClasseTipoPagamento>()),
      TipoPagtoEntrada(std::make_shared<TClasseTipoPagamento>()),
      Cliente(std::make_shared<TPessoa>()),
      DataEmissao(now()),
      DtHrOperacao(DataEmissao) {}

// An instance that was never calculated, or was emptied by Clear, has no dataset to close.
TDocumentos::~TDocumentos() {
    if (Dataset)
        Dataset->close();
}

// Dataset and instalmentCalculation_ are not described, so they do not travel through JSON. A
// document read back has its list of instalments but no memory of an earlier calculation, and its
// first CalcDocs takes the totals as they stand. toJson depends on the key that comes from the
// Parcelas entry.
const ClassInfo& TDocumentos::Info() {
    using C = TDocumentos;
    static const ClassInfo info = describe<C>("TDocumentos", nullptr)
                                      .object("CondPagto", &C::CondPagto)
                                      .list("Parcelas", &C::Parcelas)
                                      .list("Adiantamentos", &C::Adiantamentos)
                                      .object("TipoPagto", &C::TipoPagto)
                                      .object("TipoPagtoEntrada", &C::TipoPagtoEntrada)
                                      .field("VlrDocumento", &C::VlrDocumento)
                                      .field("Documento", &C::Documento)
                                      .field("Serie", &C::Serie)
                                      .field("Modelo", &C::Modelo)
                                      .field("CodEntidade", &C::CodEntidade)
                                      .object("Cliente", &C::Cliente)
                                      .field("DocOrigem", &C::DocOrigem)
                                      .field("TipoDocOrigem", &C::TipoDocOrigem)
                                      .field("DescDocOrigem", &C::DescDocOrigem)
                                      .field("CodAdmCartao", &C::CodAdmCartao)
                                      .field("CodAdmCartaoEnt", &C::CodAdmCartaoEnt)
                                      .field("VlrEntrada", &C::VlrEntrada)
                                      .field("DataEmissao", &C::DataEmissao)
                                      .field("DtHrOperacao", &C::DtHrOperacao)
                                      .field("CodConta", &C::CodConta)
                                      .field("CodHistorico", &C::CodHistorico)
                                      .field("CodEmissaoContrato", &C::CodEmissaoContrato)
                                      .field("VlrDesconto", &C::VlrDesconto)
                                      .field("PerDesconto", &C::PerDesconto)
                                      .field("VlrAcrescimo", &C::VlrAcrescimo)
                                      .field("PerAcrescimo", &C::PerAcrescimo)
                                      .field("VlrTroco", &C::VlrTroco)
                                      .field("VlrPago", &C::VlrPago)
                                      .field("VlrProdutos", &C::VlrProdutos)
                                      .field("VlrCredito", &C::VlrCredito)
                                      .field("VlrAdiantamento", &C::VlrAdiantamento)
                                      .field("VlrDeducoes", &C::VlrDeducoes)
                                      .field("Situacao", &C::Situacao)
                                      .field("StrSituacao", &C::StrSituacao)
                                      .field("DescricaoLancamento", &C::DescricaoLancamento)
                                      .field("Descricao", &C::Descricao)
                                      .field("Observacao", &C::Observacao)
                                      .field("DocOriginal", &C::DocOriginal)
                                      .field("TipoDocOriginal", &C::TipoDocOriginal)
                                      .field("DescDocOriginal", &C::DescDocOriginal)
                                      .field("BoletoEnviadoRecebido", &C::BoletoEnviadoRecebido)
                                      .field("IDRateioCentroCustos", &C::IDRateioCentroCustos)
                                      .field("ID_CAIXA", &C::ID_CAIXA)
                                      .field("ID_TERMINAL", &C::ID_TERMINAL)
                                      .field("NrComanda", &C::NrComanda)
                                      .field("IdEntradaNf", &C::IdEntradaNf)
                                      .field("IdEnreadaNfParcela", &C::IdEnreadaNfParcela)
                                      .field("Vlr_IcmsST", &C::Vlr_IcmsST)
                                      .field("Cobrar_ST_Primeira_Parcela", &C::Cobrar_ST_Primeira_Parcela)
                                      .getter("NrParcelas", &C::NrParcelas);
    return info;
}

// Returns the dataset closed; resetInstalments opens it. There is no ID_TRANSACAO_PGTO column
// here, so with this dataset the transaction id stays on the instalment object; a dataset that
// does have the column gets it written and read back.
std::unique_ptr<DataSet> TDocumentos::CriaDatasetParcelas() {
    auto dataSet = std::make_unique<ClientDataSet>();
    dataSet->addField("PARCELA", FieldType::Integer);
    dataSet->addField("VENCIMENTO", FieldType::Date);
    dataSet->addField("VALOR", FieldType::Float);
    dataSet->addField("COD_PAGTO", FieldType::Integer);
    dataSet->addField("DESC_PAGTO", FieldType::Text, 64);
    dataSet->addField("NSU", FieldType::Text, 64);
    dataSet->addField("ID_BANDEIRA", FieldType::Integer);
    dataSet->addField("AUTORIZACAO", FieldType::Text, 64);
    dataSet->addField("BANDEIRA", FieldType::Text, 64);
    return dataSet;
}

TDocumento& TDocumentos::Items(int index) const {
    return *itemAt(Parcelas, index);
}

// Takes ownership, and a null pointer is refused with false. The object enters the list first and
// its row is then written from there. With no open dataset only the list grows; with a number that
// already has a row, that row is overwritten while the list holds both objects.
bool TDocumentos::AddItem(std::unique_ptr<TDocumento> value) {
    if (!value)
        return false;
    Parcelas.push_back(std::move(value));
    InsereDataSet(*Parcelas.back());
    return true;
}

// Acts on the list alone. A row left with that number is passed over by SincronizaDatasetParcelas,
// which skips numbers that have no instalment.
bool TDocumentos::Delete(int index) {
    removeAt(Parcelas, index);
    return true;
}

// Drops the dataset object itself, so the next CalcDocs creates one with the standard columns,
// even if the former one had others. The advances and the document's totals stay.
void TDocumentos::Clear() {
    try {
        if (Dataset && Dataset->isActive())
            Dataset->close();
    } catch (const std::exception&) {
        // Emptying must not fail on a dataset that cannot close: it is dropped all the same.
    }
    Dataset.reset();
    Parcelas.clear();
}

// One above the highest number, not the count plus one: numbers 1, 2 and 5 give 6, so a gap left
// by a deletion cannot lead to a duplicate. An empty list gives 1.
int TDocumentos::GetNovaParcela() const {
    int maior = 0;
    for (const auto& parcela : Parcelas)
        maior = std::max(maior, parcela->Parcela);
    return maior + 1;
}

// Searches from the end, so among equal values the last instalment wins. The result is the
// instalment's number, not its index, and 0 means none. The values are compared exactly, so the
// argument should be rounded to cents like the stored ones.
int TDocumentos::GetParcelaByValor(double valor, bool) const {
    for (auto parcela = Parcelas.rbegin(); parcela != Parcelas.rend(); ++parcela) {
        if ((*parcela)->valor == valor)
            return (*parcela)->Parcela;
    }
    return 0;
}

// Gives the position in the list, or -1. With duplicate numbers the first one is found.
int TDocumentos::GetIndexByParcela(int parcela) const {
    for (int index = 0; index < Count(); ++index) {
        if (Parcelas[static_cast<size_t>(index)]->Parcela == parcela)
            return index;
    }
    return -1;
}

// Due and issue moments are compared as they are stored, not cut down to the day. A plan entry of
// zero days without a standard due day keeps the issue moment in dueDate, so it compares equal and
// does not count as credit. An empty list gives false.
bool TDocumentos::EhAPrazo() const {
    return std::ranges::any_of(Parcelas,
                               [](const auto& parcela) { return parcela->DataVencimento != parcela->DataEmissao; });
}

TAdiantamentoPgto& TDocumentos::GetAdiantamento(int index) const {
    return *itemAt(Adiantamentos, index);
}

// Takes ownership and refuses null. Advances have no rows in the instalment dataset, so nothing
// else needs updating.
bool TDocumentos::AddAdiantamento(std::unique_ptr<TAdiantamentoPgto> value) {
    if (!value)
        return false;
    Adiantamentos.push_back(std::move(value));
    return true;
}

bool TDocumentos::DeleteAdiantamento(int index) {
    removeAt(Adiantamentos, index);
    return true;
}

// Updates the row with this instalment number or appends one, so repeating the call does not
// duplicate it. The row becomes the current one in the dataset. Number, due date and value are
// required columns; the others are written where they exist.
void TDocumentos::InsereDataSet(const TDocumento& doc) {
    if (!Dataset || !Dataset->isActive())
        return;
    DataSet& dataSet = *Dataset;
    if (dataSet.locate("PARCELA", doc.Parcela))
        dataSet.edit();
    else
        dataSet.append();
    dataSet.field("PARCELA").setValue(doc.Parcela);
    dataSet.field("VENCIMENTO").setValue(doc.DataVencimento);
    dataSet.field("VALOR").setValue(doc.valor);
    // A missing payment type, or one without an id, leaves the two type columns as they were
    // instead of blanking them.
    if (doc.TipoPagto && doc.TipoPagto->Id > 0) {
        writeColumn(dataSet, "COD_PAGTO", doc.TipoPagto->Id);
        writeColumn(dataSet, "DESC_PAGTO", doc.TipoPagto->Descricao);
    }
    writeColumn(dataSet, "BANDEIRA", doc.Bandeira);
    writeColumn(dataSet, "AUTORIZACAO", doc.CodigoAutorizacaoTransacao);
    writeColumn(dataSet, "NSU", doc.NSU);
    if (Field* bandeira = cardBrandField(dataSet))
        bandeira->setValue(doc.IdBandeira);
    writeColumn(dataSet, "ID_TRANSACAO_PGTO", doc.IdTransacaoPgto);
    dataSet.post();
}

// Copies from the list to the dataset. Rows whose number is not in the list are neither changed
// nor removed.
void TDocumentos::SincronizaItensParaDataset() {
    for (const auto& parcela : Parcelas)
        InsereDataSet(*parcela);
}

// The opposite direction of SincronizaItensParaDataset: what was typed in the rows goes back to
// the objects. It neither creates nor deletes instalments.
void TDocumentos::SincronizaDatasetParcelas() {
    if (!Dataset || !Dataset->isActive())
        return;
    DataSet& dataSet = *Dataset;
    // An edit still open is posted first, so that its values are among the rows read below.
    if (dataSet.isEditing())
        dataSet.post();
    const Field& numero = dataSet.field("PARCELA");
    const Field& vencimento = dataSet.field("VENCIMENTO");
    const Field& valor = dataSet.field("VALOR");
    const Field* codPagto = dataSet.findField("COD_PAGTO");
    const Field* bandeira = dataSet.findField("BANDEIRA");
    const Field* autorizacao = dataSet.findField("AUTORIZACAO");
    const Field* nsu = dataSet.findField("NSU");
    const Field* idBandeira = cardBrandField(dataSet);
    const Field* idTransacao = dataSet.findField("ID_TRANSACAO_PGTO");
    // Cells are read by row number and column index, with no call that moves to another record.
    const auto valorDe = [&](int linha, const Field* field) { return dataSet.valueAt(linha, field->index()); };

    for (int linha = 0; linha < dataSet.rowCount(); ++linha) {
        // Rows are matched by instalment number, because the order of the rows need not be that of
        // the list.
        const int index = GetIndexByParcela(variantToInt(valorDe(linha, &numero)));
        if (index < 0)
            continue;
        TDocumento& doc = *Parcelas[static_cast<size_t>(index)];
        // The grid shows the day only: the time of day stays the instalment's.
        const DateTime dia = variantToDateTime(valorDe(linha, &vencimento));
        doc.DataVencimento = dia.isEmpty() ? DateTime() : DateTime(dia.date(), doc.DataVencimento.time());
        doc.valor = variantToDouble(valorDe(linha, &valor));
        if (codPagto) {
            const int idTipo = variantToInt(valorDe(linha, codPagto));
            // A different type is put in as a new object instead of changing the id of the present
            // one: newInstalment gives the instalments one shared type object, so a change in
            // place would reach the others too. An id of zero in the row leaves the type alone.
            if (idTipo > 0 && (!doc.TipoPagto || doc.TipoPagto->Id != idTipo))
                doc.TipoPagto = std::make_shared<TClasseTipoPagamento>(idTipo);
        }
        if (bandeira)
            doc.Bandeira = variantToText(valorDe(linha, bandeira));
        if (autorizacao)
            doc.CodigoAutorizacaoTransacao = variantToText(valorDe(linha, autorizacao));
        if (nsu)
            doc.NSU = variantToText(valorDe(linha, nsu));
        if (idBandeira)
            doc.IdBandeira = variantToInt(valorDe(linha, idBandeira));
        if (idTransacao)
            doc.IdTransacaoPgto = variantToText(valorDe(linha, idTransacao));
    }
}

// Refreshes an existing row and does not append one. With completa false just the value is
// written, which is enough after a rounding correction; otherwise the due date, payment type and
// card data are written too.
void TDocumentos::updateRow(const TDocumento& doc, bool completa) {
    if (!Dataset || !Dataset->isActive() || !Dataset->locate("PARCELA", doc.Parcela))
        return;
    DataSet& dataSet = *Dataset;
    dataSet.edit();
    dataSet.field("VALOR").setValue(doc.valor);
    if (completa) {
        dataSet.field("VENCIMENTO").setValue(doc.DataVencimento);
        if (doc.TipoPagto && doc.TipoPagto->Id > 0) {
            writeColumn(dataSet, "COD_PAGTO", doc.TipoPagto->Id);
            writeColumn(dataSet, "DESC_PAGTO", doc.TipoPagto->Descricao);
        }
        writeColumn(dataSet, "BANDEIRA", doc.Bandeira);
        writeColumn(dataSet, "AUTORIZACAO", doc.CodigoAutorizacaoTransacao);
        writeColumn(dataSet, "NSU", doc.NSU);
    }
    dataSet.post();
}

// Returns the sum of the instalments, tax included, and leaves the adjusted totals in the
// document. Example: a total of 1000 with a discount of 100 is left at 900. A second run finds 900
// unchanged, goes back to 1000 and reaches 900 again, not 800. If the caller has set 1200 in the
// meantime, the run starts from 1200 and reaches 1100.
double TDocumentos::CalcDocs(TClassePARAM_FINANCEIRO* paramFinanceiro, int diaVenctoPadrao) {
    // What the last run adjusted is taken back, so that a value is not applied twice; a value that the caller set
    // since then is the caller's.
    if (instalmentCalculation_) {
        // Each of the three figures is judged separately, so changing the down payment alone still
        // lets the total and the surcharge be taken back. The test is exact equality with the
        // figure that the last run left.
        if (VlrDocumento == instalmentCalculation_->documentoDeixado)
            VlrDocumento = instalmentCalculation_->documentoDado;
        if (VlrAcrescimo == instalmentCalculation_->acrescimoDeixado)
            VlrAcrescimo = instalmentCalculation_->acrescimoDado;
        if (VlrEntrada == instalmentCalculation_->entradaDeixada)
            VlrEntrada = instalmentCalculation_->entradaDada;
    }
    // Taken after the restoration above, so it holds the caller's figures and not the adjusted
    // ones. The second value of each pair is filled in once the run has succeeded.
    InstalmentCalculation calculo{VlrDocumento, 0, VlrAcrescimo, 0, VlrEntrada, 0};
    double resultado = 0;
    try {
        resultado = computeInstalments(paramFinanceiro, diaVenctoPadrao);
    } catch (...) {
        // A run that failed half-way leaves the document's values as the caller gave them.
        VlrDocumento = calculo.documentoDado;
        VlrAcrescimo = calculo.acrescimoDado;
        VlrEntrada = calculo.entradaDada;
        // With the totals back to the given ones there is nothing to take back, so the next run
        // must start without a memory.
        instalmentCalculation_.reset();
        throw;
    }
    // Also reached when the split ended early with a result of 0. prepareSplit may have changed
    // the totals before that, and recording them lets the next run undo it.
    calculo.documentoDeixado = VlrDocumento;
    calculo.acrescimoDeixado = VlrAcrescimo;
    calculo.entradaDeixada = VlrEntrada;
    instalmentCalculation_ = calculo;
    return resultado;
}

/// The rules of one split into instalments and the figures that its steps hand on.
struct TDocumentos::InstalmentSplit {
    // These defaults are the rules that apply when no parameters are passed: simple interest,
    // values kept to the cent and due dates left on weekends.
    TTipoCalcJuros tipoCalcJuros = juroSimples;
    TLogico arredCentavosPrimParcela = tlNao;
    TLogico geraParcDiaUtil = tlNao;
    int diaVenctoPadrao = 0;
    /// The number of instalments of the terms, and of their plan.
    int nrParcelas = 0;
    int n = 0;
    /// Whether the down payment is the plan's first instalment.
    bool entrada = false;
    /// The tax charged with the first instalment, left out of the split and added to it at the end.
    bool cobraST = false;
    /// What the instalments after the down payment share.
    double restante = 0;
    // The rate per instalment as a fraction: 2 percent is 0.02.
    double taxa = 0;
    /// The instalments after the down payment, as the terms count them; as the plan counts them when the terms'
    /// count leaves none, so that the share is never a division by zero.
    int outras = 1;
    // One number for all instalments of a run. PropagarDadosTransacao compares it to tell which of
    // them belong together.
    int grupo = 0;
    /// What the Price table has yet to amortise.
    double saldo = 0;
    // The running sum of the instalment values. The correction steps must change it along with the
    // instalments, because it becomes the result of the calculation.
    double soma = 0;
    // Built at the first down payment without a type of its own, and kept here for the rest of the
    // run.
    std::shared_ptr<TClasseTipoPagamento> dinheiro;
};

// The order of the steps matters. The old instalments go first, then the totals are adjusted,
// because each value is derived from them. The rounding difference is settled while both the sum
// and the total are without the tax, so the tax can be added only afterwards. Compound interest is
// read off last, from the finished sum.
double TDocumentos::computeInstalments(TClassePARAM_FINANCEIRO* paramFinanceiro, int diaVenctoPadrao) {
    InstalmentSplit divisao;
    divisao.diaVenctoPadrao = diaVenctoPadrao;
    if (paramFinanceiro) {
        divisao.tipoCalcJuros = paramFinanceiro->tipoCalcJuros;
        divisao.arredCentavosPrimParcela = paramFinanceiro->arredCentavosPrimParcela;
        divisao.geraParcDiaUtil = paramFinanceiro->geraParcDiaUtil;
    } else {
        // Loaded for its errors only: without parameters given, the plain rules apply.
        TClassePARAM_FINANCEIRO daEmpresa(loggedInCompanyId());
    }
    // Done before the terms are looked at, so a return without a split still leaves an empty list
    // and an open dataset instead of the previous instalments.
    resetInstalments();

    // Without terms there is nothing to split.
    if (!CondPagto)
        return VlrDocumento;
    const auto& plano = CondPagto->Parcelas;
    // Terms without a plan give 0, unlike missing terms, which give the document's value. The
    // check also protects the front() call below.
    if (plano.empty())
        return 0;
    divisao.nrParcelas = CondPagto->NrParcelas;
    divisao.n = static_cast<int>(plano.size());
    if (!prepareSplit(divisao, *plano.front()))
        return 0;

    for (int posicao = 0; posicao < divisao.n; ++posicao) {
        const TParcCondPgto& p = *plano[static_cast<size_t>(posicao)];
        std::unique_ptr<TDocumento> d = newInstalment(divisao, p);
        // Reads the last instalment in the list to keep the dates ascending, so it must run after
        // the previous instalment was added and before this one is.
        const DateTime vencimento = dueDate(divisao, p, posicao);
        d->DataVencimento = vencimento;
        // An instalment due on the issue day gets the issue moment as its payment date; the others
        // have an empty one. This test looks at the day alone, while the status below compares the
        // whole moment.
        d->DataPgto = vencimento.date() == DataEmissao.date() ? DataEmissao : DateTime();
        d->status = vencimento == DataEmissao ? "F" : "A";
        setInstalmentValue(divisao, p, posicao, *d);
        // Must come before AddItem, which takes the object away and leaves d empty.
        divisao.soma += d->valor;
        AddItem(std::move(d));
    }

    // Needs the complete sum, so it cannot move into the loop.
    settleRoundingDifference(divisao);
    chargeTaxOnFirst(divisao);
    // An example of the interest below: 1000 at 2 percent compound in three instalments gives
    // 346.75 each, a sum of 1040.25 and a surcharge of 40.25. The total was reduced by the tax in
    // prepareSplit while the sum has it again, hence the subtraction when the tax was charged.
    divisao.soma = roundToCents(divisao.soma);
    // The plan's interest; the tax collected with the first instalment is none.
    if (divisao.tipoCalcJuros == juroComposto)
        VlrAcrescimo = roundToCents(divisao.soma - (divisao.cobraST ? Vlr_IcmsST : 0) - VlrDocumento);
    // The inserts and corrections have moved the current record; callers get the dataset standing
    // on its first row.
    Dataset->first();
    return divisao.soma;
}

// Keeps an existing dataset object, with its columns, and creates one only if there is none. A
// ClientDataSet discards its whole log of unsaved changes; for other kinds, cancel drops the edit
// in progress.
void TDocumentos::resetInstalments() {
    // A new list; the dataset loses what the last run appended.
    Parcelas.clear();
    if (!Dataset) {
        Dataset = CriaDatasetParcelas();
    } else if (Dataset->isActive()) {
        if (auto* clientDataSet = dynamic_cast<ClientDataSet*>(Dataset.get()))
            clientDataSet->cancelUpdates();
        else
            Dataset->cancel();
    }
    Dataset->open();
    // Ordering by number lets chargeTaxOnFirst rely on first(): with the plan's lowest number in
    // front, the first row and Parcelas.front() are the same instalment.
    Dataset->setIndexFieldNames("PARCELA");
}

// Changes the document's total, surcharge and down payment in place, which is why CalcDocs
// remembers them. False means that there is nothing to divide. Example with simple interest: 1000
// less a discount of 100 at 10 percent gives a surcharge of 90, and both the total and the amount
// to share become 990.
bool TDocumentos::prepareSplit(InstalmentSplit& divisao, const TParcCondPgto& primeira) {
    divisao.entrada = VlrEntrada > 0 && primeira.NrDias == 0;
    // Discount, and a surcharge that is no interest rate.
    if (PerAcrescimo == 0 && VlrAcrescimo > 0)
        VlrDocumento = VlrDocumento - VlrDesconto + VlrAcrescimo;
    else
        VlrDocumento = VlrDocumento - VlrDesconto;
    // A plan that starts at zero days takes its first share as the down payment.
    if (primeira.NrDias == 0 && VlrEntrada == 0 && divisao.nrParcelas >= 2) {
        // Without an amount from the caller, the plan's first percentage decides: 30 percent of
        // 1000 makes a down payment of 300 and leaves 700 for the others. The share is taken after
        // the discount.
        divisao.entrada = true;
        VlrEntrada = roundToCents(primeira.PerParcela * VlrDocumento / 100);
    }
    double restante = VlrDocumento - VlrEntrada;
    // Simple interest is charged on that, once.
    if (divisao.tipoCalcJuros == juroSimples && PerAcrescimo > 0) {
        // A surcharge amount given together with a rate is kept, and the rate is used only when
        // the amount is zero. With a total of 1000 and 200 down, 10 percent is charged on 800,
        // giving 80.
        if (VlrAcrescimo == 0)
            VlrAcrescimo = roundToCents(restante * PerAcrescimo / 100);
        restante += VlrAcrescimo;
        // The total grows with the amount to share; otherwise settleRoundingDifference would take
        // the interest for a rounding excess and remove it.
        VlrDocumento += VlrAcrescimo;
    }
    divisao.cobraST = Cobrar_ST_Primeira_Parcela == tlSim && Vlr_IcmsST != 0;
    // The tax leaves both figures so that it is neither divided nor mistaken for a difference. A
    // total of 1000 with 60 of tax in two equal parts splits 940 into 470 and 470; the first then
    // becomes 530 and the sum is 1000 again.
    if (divisao.cobraST) {
        VlrDocumento -= Vlr_IcmsST;
        restante -= Vlr_IcmsST;
    }
    // A down payment that covers the whole amount ends here too: no instalments are created and
    // the result is 0.
    if (restante <= 0)
        return false;
    divisao.restante = restante;
    divisao.saldo = restante;
    // The upper bound is exclusive, so the number lies between 1 and 10000.
    divisao.grupo = static_cast<int>(QRandomGenerator::global()->bounded(1, 10001));
    divisao.taxa = PerAcrescimo / 100;
    divisao.outras = divisao.nrParcelas >= 2 ? divisao.nrParcelas - 1 : std::max(divisao.n - 1, 1);
    return true;
}

// Fills in what the instalments have in common; the due date, value and status are set by
// computeInstalments. CondPagto must not be null, which computeInstalments has checked by then.
// The payment type object is shared between the instalments, not copied, and setInstalmentValue
// replaces it for a down payment.
std::unique_ptr<TDocumento> TDocumentos::newInstalment(const InstalmentSplit& divisao, const TParcCondPgto& p) const {
    auto d = std::make_unique<TDocumento>();
    d->Documento = Documento;
    d->SERIE = Serie;
    d->MODELO = Modelo;
    d->CodEntidade = CodEntidade;
    d->DataEmissao = DataEmissao;
    d->DtHrOperacao = DtHrOperacao;
    d->TipoPagto = TipoPagto;
    d->CodConta = CodConta;
    d->CodHistorico = CodHistorico;
    d->CodAdmCartao = CodAdmCartao;
    // The number comes from the plan, not from the position in the loop, and it is the key of the
    // dataset row.
    d->Parcela = p.Parcela;
    d->IdGrupoTEF = divisao.grupo;
    // The code is stored only for terms that have one and whose description is not reserved;
    // otherwise the field keeps its initial value.
    if (CondPagto->CodCondicao >= 1 && !isReservedDescription(CondPagto->DESCRICAO))
        d->CodCondPagto = CondPagto->CodCondicao;
    return d;
}

// The rules run one after another, each on the result of the one before, and keep the issue's time
// of day throughout. Example with standard day 10: issued on 20 May, a second instalment of 10
// days first gives 30 May, then 10 May, which is not after the issue day, and so ends on 10 June.
DateTime TDocumentos::dueDate(const InstalmentSplit& divisao, const TParcCondPgto& p, int posicao) const {
    const int diaVenctoPadrao = divisao.diaVenctoPadrao;
    const QDate diaEmissao = DataEmissao.date();
    DateTime vencimento = DataEmissao.addDays(p.NrDias);
    // The first instalment, and each one of a plan with a down payment, is set to the standard day
    // without the test for falling after the issue day; the check further down moves it if it
    // lands before.
    if (diaVenctoPadrao < 1 || p.Parcela < 2 || divisao.entrada) {
        // After the plan's days, on the standard day when there is one.
        if (diaVenctoPadrao >= 1)
            vencimento = withDay(vencimento, diaVenctoPadrao);
    } else {
        // A later instalment on the standard day falls after the issue day.
        vencimento = withDay(vencimento, diaVenctoPadrao);
        if (vencimento.date() <= diaEmissao)
            vencimento = withDay(vencimento.addMonths(1), diaVenctoPadrao);
    }
    // Never before the issue day: a down payment falls due today, anything else a month later.
    if (vencimento.date() < diaEmissao) {
        if (posicao == 0 && VlrEntrada > 0 && divisao.entrada && divisao.nrParcelas >= 2)
            vencimento = DateTime(today().date(), DataEmissao.time());
        else
            vencimento = vencimento.addMonths(1);
    }
    // Off the weekend.
    if (divisao.geraParcDiaUtil == tlSim && vencimento.date() != diaEmissao) {
        // Saturday and Sunday both move to Monday, and holidays are not considered. A due date on
        // the issue day stays, even on a weekend. Two instalments that meet on the same Monday are
        // separated by the last rule, which puts the second on Tuesday.
        const int diaDaSemana = vencimento.date().dayOfWeek();
        if (diaDaSemana == Qt::Saturday)
            vencimento = vencimento.addDays(2);
        else if (diaDaSemana == Qt::Sunday)
            vencimento = vencimento.addDays(1);
    }
    // Still needed after the earlier check: today can lie before an issue date in the future, and
    // one added month may not be enough when the plan's days are negative.
    if (vencimento.date() < diaEmissao)
        vencimento = DataEmissao;
    // Strictly after the previous instalment.
    if (!Parcelas.empty() && vencimento.date() <= Parcelas.back()->DataVencimento.date())
        vencimento = Parcelas.back()->DataVencimento.addDays(1);
    return vencimento;
}

// Chooses the value by three questions: is there a down payment, is the interest simple, and is
// there a rate. It must be called in plan order, because the balance of the Price table goes down
// from one call to the next.
void TDocumentos::setInstalmentValue(InstalmentSplit& divisao, const TParcCondPgto& p, int posicao, TDocumento& d) {
    const double restante = divisao.restante;
    const double taxa = divisao.taxa;
    const int n = divisao.n;
    if (divisao.entrada) {
        // With a down payment, the others share what it leaves, at least one of them each.
        if (posicao == 0 && p.NrDias == 0) {
            d.valor = VlrEntrada;
            // The down payment may use another card administrator than the rest, so the one copied
            // by newInstalment is replaced.
            d.CodAdmCartao = CodAdmCartaoEnt;
            // Without a payment type of its own, the down payment counts as cash instead of taking
            // the type of the other instalments.
            if (TipoPagtoEntrada && TipoPagtoEntrada->Id >= 1) {
                d.TipoPagto = TipoPagtoEntrada;
            } else {
                if (!divisao.dinheiro)
                    divisao.dinheiro = std::make_shared<TClasseTipoPagamento>(QString("DINHEIRO"));
                d.TipoPagto = divisao.dinheiro;
            }
        } else if (divisao.tipoCalcJuros == juroSimples) {
            // Beside a down payment the plan's percentages are not used and the shares are equal:
            // 1000 with 300 down and three instalments leaves 700 / 2 = 350 for each of the
            // others.
            d.valor = roundToCents(restante / divisao.outras);
        } else if (PerAcrescimo > 0) {
            // Rounded to the cent like the plans without a down payment: a fraction of a cent cannot be paid.
            d.valor = ArredondaABNT(restante / ((1 - std::pow(1 + taxa, -std::max(n - 1, 1))) / taxa), 2);
        } else {
            // Reached with a rate of zero, where the annuity formula above would divide by zero.
            d.valor = ArredondaABNT(restante / std::max(n - 1, 1), 2);
        }
    } else if (divisao.tipoCalcJuros == juroSimples) {
        // Here the plan's percentages do count: 33.33 percent of 1000 is 333.30, three times
        // 999.90. The missing 0.10 is added to the first by settleRoundingDifference, which makes
        // it 333.40.
        d.valor = roundToCents(restante * p.PerParcela / 100);
    } else if (PerAcrescimo > 0) {
        // The annuity formula for n equal payments: for 1000 at 2 percent in three, (1 - 1.02^-3)
        // / 0.02 is about 2.8839, and 1000 divided by that is 346.75.
        d.valor = ArredondaABNT(restante / ((1 - std::pow(1 + taxa, -n)) / taxa), 2);
    } else {
        d.valor = ArredondaABNT(restante / n, 2);
    }
    // Whole instalments, the cents going to the first with the remainder below.
    if (divisao.arredCentavosPrimParcela == tlSim && !divisao.entrada &&
        (divisao.tipoCalcJuros == juroSimples || PerAcrescimo == 0) && CodAdmCartao == 0)
        d.valor = std::nearbyint(d.valor);
    // The Price table's split of interest and amortisation.
    d.PercJuros = PerAcrescimo;
    // Continuing that example, the first instalment of 346.75 carries 1000 x 2 / 100 = 20 of
    // interest and amortises 326.75. The balance falls to 673.25, on which the next interest is
    // charged, so it must be reduced after the interest is taken.
    if (divisao.tipoCalcJuros == juroComposto && d.PercJuros > 0) {
        d.ValorJuros = divisao.saldo * d.PercJuros / 100;
        d.ValorAmort = d.valor - d.ValorJuros;
        divisao.saldo -= d.ValorAmort;
    }
}

void TDocumentos::settleRoundingDifference(InstalmentSplit& divisao) {
    // What rounding left over or short lands on one instalment, or on all of them when it is that large. A
    // compound rate keeps its own sum.
    const bool composto = divisao.tipoCalcJuros == juroComposto || divisao.tipoCalcJuros == juroSAC;
    if ((composto && PerAcrescimo != 0) || Parcelas.empty())
        return;
    // Positive when the instalments add up to more than the total, negative when they fall short.
    const double diferenca = roundToCents(divisao.soma - VlrDocumento);
    // With a down payment the second instalment takes the difference, so that the agreed first
    // payment stays as it is. If the down payment is the sole instalment, it has to take it.
    TDocumento& alvo = *Parcelas[divisao.entrada && Parcelas.size() >= 2 ? 1 : 0];
    // The difference is negative here, so subtracting it raises both the instalment and the sum.
    if (diferenca < 0) {
        alvo.valor = roundToCents(alvo.valor - diferenca);
        divisao.soma -= diferenca;
        updateRow(alvo, false);
    } else if (diferenca > 0 && diferenca < alvo.valor) {
        alvo.valor = roundToCents(alvo.valor - diferenca);
        divisao.soma -= diferenca;
        updateRow(alvo, true);
    } else if (diferenca > 0) {
        // Reached when the excess is at least the whole target instalment, which would otherwise
        // drop to zero or below.
        spreadExcess(diferenca);
        divisao.soma -= diferenca;
    }
}

// Runs after the rounding is settled and relies on the dataset opened by resetInstalments. The row
// and the object are raised separately by the same amount, so a change to one must be made to the
// other.
void TDocumentos::chargeTaxOnFirst(InstalmentSplit& divisao) {
    if (!divisao.cobraST || Parcelas.empty())
        return;
    Dataset->first();
    if (!Dataset->isEmpty()) {
        Dataset->edit();
        Field& valorLinha = Dataset->field("VALOR");
        valorLinha.setValue(roundToCents(valorLinha.asFloat() + Vlr_IcmsST));
        Dataset->post();
    }
    Parcelas.front()->valor = roundToCents(Parcelas.front()->valor + Vlr_IcmsST);
    // The result of the calculation includes the tax, although the document's total was left
    // without it.
    divisao.soma += Vlr_IcmsST;
}

// Lowers all instalments in proportion to their values. Example: 10, 20 and 30 with an excess of
// 30 give shares of 5, 10 and 15, and leave 5, 10 and 15.
void TDocumentos::spreadExcess(double excesso) {
    double total = 0;
    for (const auto& parcela : Parcelas)
        total += parcela->valor;
    // Guards the division by the total below, and also ensures that there is at least one
    // instalment for the index of the last.
    if (total <= 0)
        return;
    // Each gives its share by value, and the last what remains.
    const size_t quantas = Parcelas.size();
    std::vector<double> partes(quantas);
    double repartido = 0;
    for (size_t index = 0; index + 1 < quantas; ++index) {
        partes[index] = roundHalfEvenToCents(Parcelas[index]->valor * excesso / total);
        repartido += partes[index];
    }
    // Taking the remainder instead of a rounded share makes the shares add up to the excess
    // exactly, whatever the rounding of the others did.
    partes[quantas - 1] = roundToCents(excesso - repartido);
    // A share larger than its instalment would leave it below zero: what it cannot give comes from the instalments
    // before it, the last first.
    double falta = 0;
    // Runs from the last index down to 0: the test comes before the decrement, so the unsigned
    // index does not wrap inside the body. If the last share is 5.02 on an instalment of 5.00, it
    // is cut to 5.00 and the 0.02 is added to the share before it.
    for (size_t index = quantas; index-- > 0;) {
        partes[index] = roundToCents(partes[index] + falta);
        falta = 0;
        if (partes[index] > Parcelas[index]->valor) {
            falta = roundToCents(partes[index] - Parcelas[index]->valor);
            partes[index] = Parcelas[index]->valor;
        }
    }
    // The values are lowered only after the shares are final, since the loops above compare
    // against the original ones.
    for (size_t index = 0; index < quantas; ++index) {
        TDocumento& parcela = *Parcelas[index];
        parcela.valor = roundToCents(parcela.valor - partes[index]);
        updateRow(parcela, false);
    }
}

// Copies one instalment's card data to the others of the same payment type and split. Only blanks
// are filled, so data already present stays and a repeated call changes nothing more. An index out
// of range is ignored. The objects alone are changed; SincronizaItensParaDataset carries the
// result to the rows.
void TDocumentos::PropagarDadosTransacao(int indexOrigem) {
    if (indexOrigem < 0 || indexOrigem >= Count())
        return;
    const TDocumento& origem = *Parcelas[static_cast<size_t>(indexOrigem)];
    const auto branco = [](const QString& texto) { return texto.trimmed().isEmpty(); };
    // A source without NSU, authorization and transaction id describes no transaction, so even its
    // brand or paid mark is not passed on.
    if (branco(origem.NSU) && branco(origem.CodigoAutorizacaoTransacao) && branco(origem.IdTransacaoPgto))
        return;
    // True when the down payment was made with something other than a card, judged by the type's
    // TipoPortador. The first instalment is then skipped below, so it does not receive the data of
    // a card transaction.
    const bool entradaNaoCartao = VlrEntrada > 0 && TipoPagtoEntrada && TipoPagtoEntrada->Id > 0 &&
                                  TipoPagtoEntrada->TipoPortador != tppAdminIntegrado &&
                                  TipoPagtoEntrada->TipoPortador != tppAdminNaoIntegrado;
    const auto preenche = [&](QString& destino, const QString& fonte) {
        if (branco(destino) && !branco(fonte))
            destino = fonte;
    };
    for (int index = 0; index < Count(); ++index) {
        if (index == indexOrigem)
            continue;
        TDocumento& x = *Parcelas[static_cast<size_t>(index)];
        if (index == 0 && entradaNaoCartao)
            continue;
        // Both sides need a payment type with an id. The group number also has to match, because
        // an instalment of the same type may come from another split.
        if (!x.TipoPagto || x.TipoPagto->Id <= 0 || !origem.TipoPagto || x.TipoPagto->Id != origem.TipoPagto->Id ||
            x.IdGrupoTEF != origem.IdGrupoTEF)
            continue;
        preenche(x.NSU, origem.NSU);
        preenche(x.CodigoAutorizacaoTransacao, origem.CodigoAutorizacaoTransacao);
        preenche(x.Bandeira, origem.Bandeira);
        preenche(x.IdTransacaoPgto, origem.IdTransacaoPgto);
        preenche(x.Rede, origem.Rede);
        preenche(x.RedeCNPJ, origem.RedeCNPJ);
        // Zero counts as not filled in, like a blank text.
        if (x.IdBandeira == 0 && origem.IdBandeira > 0)
            x.IdBandeira = origem.IdBandeira;
        // An approved source makes the others paid too, each for its own value and not for the
        // source's. One that is already paid keeps the amount recorded for it.
        if (origem.Pagou && !x.Pagou) {
            x.Pagou = true;
            x.ValorPago = x.valor;
        }
    }
}

// Uses each instalment with transaction data as a source, in list order. If two sources differ,
// the earlier one fills a blank first and the later one cannot replace it. Instalments filled
// along the way become sources in their turn, but have nothing new to give to those already
// filled.
void TDocumentos::SanearParcelasTransacaoCartao() {
    for (int index = 0; index < Count(); ++index) {
        const TDocumento& parcela = *Parcelas[static_cast<size_t>(index)];
        if (!parcela.CodigoAutorizacaoTransacao.trimmed().isEmpty() || !parcela.NSU.trimmed().isEmpty() ||
            !parcela.IdTransacaoPgto.trimmed().isEmpty())
            PropagarDadosTransacao(index);
    }
}

QString TDocumentos::ToJsonString() {
    return jsonToText(toJson());
}

// The accounts sit inside the instalments, so the credentials are removed from each element of the
// list. This happens on the JSON tree and leaves the objects unchanged.
Json TDocumentos::toJson() {
    Json json = toFieldJson(*this, Info());
    if (json.contains("parcelas")) {
        for (Json& parcela : json["parcelas"])
            removeInstalmentCredentials(parcela);
    }
    return json;
}

// The caller owns the result. The dataset is not restored from the text; CalcDocs creates one when
// it runs.
std::unique_ptr<TDocumentos> TDocumentos::FromJsonString(const QString& json) {
    return fromFieldJsonText<TDocumentos>(json);
}

}  // namespace novaprox
