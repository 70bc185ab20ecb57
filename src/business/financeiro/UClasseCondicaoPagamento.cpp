/*
 * Finds payment terms in the database and turns them into an in-memory plan of instalments that
 * can be searched, copied and carried as JSON. A terms object is filled through its DAO, by id,
 * description or number of instalments; ToCondPagto then builds a plan from it and from a second
 * read, of TCONDICAO_PGTOI. The Info descriptions drive both halves: those of the plan types name
 * the JSON keys, that of the terms maps properties to columns. A plan owns its instalments and
 * hands out plain pointers to them.
 */
#include "business/financeiro/UClasseCondicaoPagamento.h"

#include "business/financeiro/DescricaoReservada.h"
#include "core/USistema.h"
#include "platform/Lists.h"
#include "platform/dataset/Query.h"
#include "platform/reflection/FieldJson.h"
#include "platform/text/Json.h"

namespace novaprox {

const ClassInfo& TParcCondPgto::Info() {
    using C = TParcCondPgto;
    // The names given here are the ones the JSON text carries, so renaming one breaks the match
    // with text written earlier. The description is built on the first call and shared by every
    // instance.
    static const ClassInfo info = describe<C>("TParcCondPgto", nullptr)
                                      .field("Parcela", &C::Parcela)
                                      .field("NrDias", &C::NrDias)
                                      .field("PerParcela", &C::PerParcela);
    return info;
}

QString TParcCondPgto::ToJsonString() {
    return toFieldJsonText(*this, Info());
}

std::unique_ptr<TParcCondPgto> TParcCondPgto::FromJsonString(const QString& json) {
    return fromFieldJsonText<TParcCondPgto>(json);
}

const ClassInfo& TCondPgto::Info() {
    using C = TCondPgto;
    // A member left out of this description does not travel in the JSON, and so is missing from a
    // Clone too. Parcelas holds owned objects rather than a plain value, hence list instead of
    // field.
    static const ClassInfo info = describe<C>("TCondPgto", nullptr)
                                      .field("CodCondicao", &C::CodCondicao)
                                      .field("DESCRICAO", &C::DESCRICAO)
                                      .field("NrParcelas", &C::NrParcelas)
                                      .field("DiasLiberacao", &C::DiasLiberacao)
                                      .field("PerAcrescimo", &C::PerAcrescimo)
                                      .field("TaxaOperadora", &C::TaxaOperadora)
                                      .field("TipoFechamento", &C::TipoFechamento)
                                      .field("TipoDocumento", &C::TipoDocumento)
                                      .list("Parcelas", &C::Parcelas)
                                      .field("QtdParcelasTEF", &C::QtdParcelasTEF)
                                      .field("TipoUsoParcelaTEF", &C::TipoUsoParcelaTEF);
    return info;
}

TParcCondPgto* TCondPgto::AddParcela() {
    // The vector holds pointers, so the address returned stays good while more instalments are
    // appended; ClearParcelas ends it. The new instalment has number 1 until the caller changes
    // it, so after two such calls FindParcela(1) still gives the first.
    Parcelas.push_back(std::make_unique<TParcCondPgto>());
    return Parcelas.back().get();
}

// Being static, it touches no plan: GerarParcelas and ToCondPagto append what it returns. The days
// come first and the number last, both as int, so swapped arguments would still compile.
std::unique_ptr<TParcCondPgto> TCondPgto::AddParcela(int nrDias, double perParcela, int parcela) {
    auto nova = std::make_unique<TParcCondPgto>();
    nova->NrDias = nrDias;
    nova->PerParcela = perParcela;
    nova->Parcela = parcela;
    return nova;
}

TParcCondPgto* TCondPgto::GetParcela(int index) const {
    // The empty plan is answered before itemAt, which raises for a position outside the list.
    if (Parcelas.empty())
        return nullptr;
    return itemAt(Parcelas, index).get();
}

void TCondPgto::ClearParcelas() {
    Parcelas.clear();
}

void TCondPgto::GerarParcelas(int intervalo) {
    // With NrParcelas 4 and an interval of 30, this appends numbers 1 to 4, each at 30 days and 25
    // percent. The 100.0 keeps the division in floating point: three instalments get 33.33...
    // each, not 33. With NrParcelas 0 the loop does not run, so nothing is divided by zero.
    // Instalments already in the plan stay, so call ClearParcelas first to rebuild it.
    for (int numero = 1; numero <= NrParcelas; ++numero)
        Parcelas.push_back(AddParcela(intervalo, 100.0 / NrParcelas, numero));
}

TParcCondPgto* TCondPgto::FindParcela(int numParcela) const {
    for (const auto& parcela : Parcelas) {
        // Compares the instalment's own number, not its position: in a freshly generated plan
        // FindParcela(1) and GetParcela(0) give the same instalment.
        if (parcela->Parcela == numParcela)
            return parcela.get();
    }
    return nullptr;
}

std::shared_ptr<TCondPgto> TCondPgto::Clone() {
    return ClonarViaJson(*this);
}

QString TCondPgto::ToString() const {
    // The description is filled in last, so a "%1" inside it stays as plain text.
    return QString("%1 - %2").arg(CodCondicao).arg(DESCRICAO);
}

QString TCondPgto::ToJsonString() {
    return toFieldJsonText(*this, Info());
}

std::shared_ptr<TCondPgto> TCondPgto::FromJsonString(const QString& json) {
    return fromFieldJsonText<TCondPgto>(json);
}

const ClassInfo& TClasseCondicaoPagamento::Info() {
    using C = TClasseCondicaoPagamento;
    static const ClassInfo info =
        describe<C>("TClasseCondicaoPagamento", &TClassePadrao::Info())
            .field("Id", &C::Id, TAtributo("ID", tcrChavePrimaria))
            .field("Descricao", &C::Descricao, TAtributo("DESCRICAO"))
            .field("NumeroParcelas", &C::NumeroParcelas, TAtributo("NR_PARCALAS"))
            .field("PercentualAcrescimo", &C::PercentualAcrescimo, TAtributo("PERC_ACRESCIMO"))
            .field("ValorDespesa", &C::ValorDespesa, TAtributo("VLR_DESPESA"))
            .field("DataHoraAtualizacao", &C::DataHoraAtualizacao, TAtributo("DT_HR_ATUALIZACAO"))
            .field("TipoUso", &C::TipoUso, TAtributo("TIPO_USO"))
            .field("TaxaOperadora", &C::TaxaOperadora, TAtributo("TAXA_OPERADORA"))
            .field("DiasLiberacao", &C::DiasLiberacao, TAtributo("DIAS_LIBERACAO"))
            .field("IdxSync", &C::IdxSync, TAtributo("IDX_SYNC"))
            .field("USO_INTERNO", &C::USO_INTERNO, TAtributo("USO_INTERNO"))
            .field("CodigoVudivuziz", &C::CodigoVudivuziz, TAtributo("CODIGO_VUDIVUZIZ"))
            .field("DescVudivuziz", &C::DescVudivuziz, TAtributo("DESCRICAO_VUDIVUZIZ"))
            .field("QTD_PARCELAS_TEF", &C::QTD_PARCELAS_TEF, TAtributo("QTD_PARCELAS_TEF"))
            .field("TIPO_USO_TEF", &C::TIPO_USO_TEF, TAtributo("TIPO_USO_TEF"));
    return info;
}

TClasseCondicaoPagamento::TClasseCondicaoPagamento(int id) : TClasseCondicaoPagamento() {
    GetDAO().Buscar(id, *this);
}

TClasseCondicaoPagamento::TClasseCondicaoPagamento(const QString& descricao) : TClasseCondicaoPagamento() {
    // A blank text would select every row.
    if (!descricao.trimmed().isEmpty())
        GetDAO().Buscar(descricao, *this, "DESCRICAO");
}

std::unique_ptr<TClasseCondicaoPagamento> TClasseCondicaoPagamento::CreatebyParcela(int parcelas) {
    auto condicao = std::make_unique<TClasseCondicaoPagamento>();
    // The column name must be spelled as in Info and in the table; CreatebyParcelaLojaIntegrada
    // repeats it as well.
    condicao->GetDAO().Buscar(parcelas, *condicao, "NR_PARCALAS");
    return condicao;
}

std::unique_ptr<TClasseCondicaoPagamento> TClasseCondicaoPagamento::CreatebyParcelaLojaIntegrada(int parcelas) {
    auto condicao = std::make_unique<TClasseCondicaoPagamento>();
    // Values and column names pair up by position. CODIGO_ECOMMERCE only filters: no property is
    // mapped to it, so the loaded object does not show it.
    condicao->GetDAO().Buscar(QVariantList{parcelas, "99"}, *condicao, QStringList{"NR_PARCALAS", "CODIGO_ECOMMERCE"},
                              nullptr, false);
    return condicao;
}

std::unique_ptr<TClasseCondicaoPagamento> TClasseCondicaoPagamento::CreateMultiPagto() {
    return loadOrCreateReserved<TClasseCondicaoPagamento>(kMultiPaymentDescription, tucpAmbos);
}

std::unique_ptr<TClasseCondicaoPagamento> TClasseCondicaoPagamento::CreateNI() {
    return loadOrCreateReserved<TClasseCondicaoPagamento>(kNotInformedDescription, tucpAmbos);
}

std::unique_ptr<TClasseCondicaoPagamento> TClasseCondicaoPagamento::CreateSemPagamento() {
    return loadOrCreateReserved<TClasseCondicaoPagamento>(kNoPaymentDescription, tucpAmbos);
}

std::shared_ptr<TClassePadraoDAO> TClasseCondicaoPagamento::GetInstanceDAO() {
    return std::make_shared<TClasseCondicaoPagamentoDAO>();
}

std::shared_ptr<TCondPgto> TClasseCondicaoPagamento::ToCondPagto() {
    // Terms that were never loaded or saved still have Id 0 and give no plan.
    if (Id < 1)
        return nullptr;
    auto plano = std::make_shared<TCondPgto>();
    plano->CodCondicao = Id;
    plano->DESCRICAO = Descricao;
    plano->PerAcrescimo = PercentualAcrescimo;
    // The count comes from the terms row, not from the instalments read below, so the two can
    // differ: without a connection NrParcelas may be 3 while Parcelas is empty.
    plano->NrParcelas = NumeroParcelas;
    plano->QtdParcelasTEF = QTD_PARCELAS_TEF;
    plano->TipoUsoParcelaTEF = TIPO_USO_TEF;
    // The instalments go in their own order: the order that the database happens to return is no plan.
    std::unique_ptr<Query> query =
        systemQuery("SELECT * FROM TCONDICAO_PGTOI WHERE ID_CONDICAO_PGTO= :PE_ID_COND_PGTO ORDER BY PARCELA");
    if (!query)
        return plano;
    query->setParam("PE_ID_COND_PGTO", Id);
    query->open();
    for (; !query->eof(); query->next()) {
        plano->Parcelas.push_back(TCondPgto::AddParcela(query->field("NR_DIAS").asInt(),
                                                        query->field("PERC_SOBRE_TOTAL").asFloat(),
                                                        query->field("PARCELA").asInt()));
    }
    return plano;
}

}  // namespace novaprox
