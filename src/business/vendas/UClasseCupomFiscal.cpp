/*
 * Holds a sale's receipt in memory and keeps its tax and value totals in step with its lines.
 * Adding, updating or deleting a line goes through methods that end in AtualizaTotalizadores,
 * which sums the rounded values the lines compute for themselves. The fields are public, so code
 * that changes a line, the discount or the surcharge directly has to call AtualizaTotalizadores
 * itself. Lines are found by seqItem, not by position. The estimated taxes are worked out on
 * request and are not stored. The receipt also converts to and from JSON through its field table,
 * with the instalments written separately.
 */
#include "business/vendas/UClasseCupomFiscal.h"

#include <algorithm>

#include "business/cadastros/UClassePessoa.h"
#include "business/financeiro/UClasseCondicaoPagamento.h"
#include "business/financeiro/UClasseDocFinanc.h"
#include "business/financeiro/UClasseTipoPagamento.h"
#include "core/TextRoutines.h"
#include "platform/Lists.h"
#include "platform/os/Clock.h"
#include "platform/reflection/FieldJson.h"
#include "platform/text/Json.h"

namespace novaprox {

namespace {

/// The instalments' JSON as the instalment set writes it, which leaves the accounts' credentials out.
void escreveParcelas(Json& documento, TDocumentos* parcelas) {
    // Without an instalment set the document is left as the table-driven pass made it. Text that
    // fails to parse becomes a default Json value, so the rest of the receipt can still be
    // written.
    if (parcelas)
        documento["parcelas"] = parseJson(parcelas->ToJsonString().toUtf8()).value_or(Json());
}

}  // namespace

// The clock is read once and the other two dates copy DataHora, so a new receipt carries the same
// instant in all three, even around midnight. This relies on DataHora being declared before them
// in the class, since members are initialised in declaration order. The related objects are
// created here too, so a new receipt can be filled without null checks.
TCupomFiscal::TCupomFiscal()
    : DataHora(now()),
      DataMovimento(DataHora),
      DATA_NF(DataHora),
      Cliente(std::make_shared<TPessoa>()),
      CondPagto(std::make_shared<TCondPgto>()),
      MeioPagto(std::make_shared<TClasseTipoPagamento>()),
      Parcelas(std::make_shared<TDocumentos>()),
      vendedor_(std::make_shared<TPessoa>()) {}

TCupomFiscal::~TCupomFiscal() = default;

// Entries made with getter, such as NrItens and DocumentoVinculado, are computed from other
// members and have no storage of their own. The seller is bound to the private vendedor_ and not
// to Vendedor(), so a null seller is not replaced by an empty one through this entry.
const ClassInfo& TCupomFiscal::Info() {
    using C = TCupomFiscal;
    static const ClassInfo info = describe<C>("TCupomFiscal", nullptr)
                                      .field("id", &C::id)
                                      .field("NrCupom", &C::NrCupom)
                                      .field("NrCCF", &C::NrCCF)
                                      .field("NrECF", &C::NrECF)
                                      .field("NrCroEcf", &C::NrCroEcf)
                                      .field("NrComanda", &C::NrComanda)
                                      .field("IdEvento", &C::IdEvento)
                                      .field("CodEmpresa", &C::CodEmpresa)
                                      .field("ID_TERMINAL", &C::ID_TERMINAL)
                                      .field("ID_CAIXA", &C::ID_CAIXA)
                                      .field("NrSerieECF", &C::NrSerieECF)
                                      .field("Modelo", &C::Modelo)
                                      .field("TipoEmissor", &C::TipoEmissor)
                                      .field("TIPO_AMBIENTE", &C::TIPO_AMBIENTE)
                                      .field("MODO_EMISSAO", &C::MODO_EMISSAO)
                                      .field("DataHora", &C::DataHora)
                                      .field("DataMovimento", &C::DataMovimento)
                                      .field("DATA_NF", &C::DATA_NF)
                                      .object("Cliente", &C::Cliente)
                                      .object("Vendedor", &C::vendedor_)
                                      .field("CodVendedor", &C::CodVendedor)
                                      .field("CodOperador", &C::CodOperador)
                                      .object("CondPagto", &C::CondPagto)
                                      .object("MeioPagto", &C::MeioPagto)
                                      .object("Parcelas", &C::Parcelas)
                                      .field("CodCondPgto", &C::CodCondPgto)
                                      .field("CodTipoPgto", &C::CodTipoPgto)
                                      .field("CodTabPreco", &C::CodTabPreco)
                                      .field("CodAdmCartao", &C::CodAdmCartao)
                                      .field("CodHistorico", &C::CodHistorico)
                                      .field("CodConta", &C::CodConta)
                                      .field("IdxParcela", &C::IdxParcela)
                                      .field("PerDesconto", &C::PerDesconto)
                                      .field("VlrDesconto", &C::VlrDesconto)
                                      .field("PerAcrescimos", &C::PerAcrescimos)
                                      .field("VlrAcrescimos", &C::VlrAcrescimos)
                                      .field("VlrProdutos", &C::VlrProdutos)
                                      .field("VlrTotal", &C::VlrTotal)
                                      .field("VlrEntrada", &C::VlrEntrada)
                                      .field("VlrPago", &C::VlrPago)
                                      .field("VlrTroco", &C::VlrTroco)
                                      .field("VlrCredito", &C::VlrCredito)
                                      .field("VlrTotalICMS", &C::VlrTotalICMS)
                                      .field("VlrTotalISS", &C::VlrTotalISS)
                                      .field("DecimaisValor", &C::DecimaisValor)
                                      .field("DecimaisQtdade", &C::DecimaisQtdade)
                                      .list("Items", &C::Items)
                                      .field("UltimoItem", &C::UltimoItem)
                                      .getter("NrItens", &C::NrItens)
                                      .field("NSU", &C::NSU)
                                      .field("RedeTEF", &C::RedeTEF)
                                      .field("NomeAdmTEF", &C::NomeAdmTEF)
                                      .field("NomeOperadoraCelular", &C::NomeOperadoraCelular)
                                      .field("Instituicao", &C::Instituicao)
                                      .field("Autenticacao", &C::Autenticacao)
                                      .field("EstabTEF", &C::EstabTEF)
                                      .field("CodAutorizacaoTransacao", &C::CodAutorizacaoTransacao)
                                      .field("QtdParcelasTEF", &C::QtdParcelasTEF)
                                      .field("SaqueTEF", &C::SaqueTEF)
                                      .field("DescontoTEF", &C::DescontoTEF)
                                      .field("TaxaServicoTEF", &C::TaxaServicoTEF)
                                      .field("VlrAcrescimoTEF", &C::VlrAcrescimoTEF)
                                      .field("VlrDescontoTEF", &C::VlrDescontoTEF)
                                      .field("VlrSaqueTEF", &C::VlrSaqueTEF)
                                      .field("VlrReajusteTEF", &C::VlrReajusteTEF)
                                      .field("CreditoTEF", &C::CreditoTEF)
                                      .field("DebitoTEF", &C::DebitoTEF)
                                      .field("OrigemDocFaturado", &C::OrigemDocFaturado)
                                      .field("IDDocFaturado", &C::IDDocFaturado)
                                      .field("NR_DAVPV", &C::NR_DAVPV)
                                      .field("ID_DAVPV", &C::ID_DAVPV)
                                      .field("ID_ContaCliente", &C::ID_ContaCliente)
                                      .field("ID_PROJETO", &C::ID_PROJETO)
                                      .field("ID_EMISSAO_NF", &C::ID_EMISSAO_NF)
                                      .field("ID_PED", &C::ID_PED)
                                      .field("NR_CONTA", &C::NR_CONTA)
                                      .field("SETOR_CONTA", &C::SETOR_CONTA)
                                      .field("CONFCONTA", &C::CONFCONTA)
                                      .field("NR_PROJETO", &C::NR_PROJETO)
                                      .field("NrTituloCapitalizacao", &C::NrTituloCapitalizacao)
                                      .field("NR_NF", &C::NR_NF)
                                      .field("SUBSERIE", &C::SUBSERIE)
                                      .field("SUBSERIE_NF", &C::SUBSERIE_NF)
                                      .field("SERIE", &C::SERIE)
                                      .field("SERIE_NF", &C::SERIE_NF)
                                      .getter("DocumentoVinculado", &C::DocumentoVinculado)
                                      .field("Observacao", &C::Observacao)
                                      .field("status", &C::status)
                                      .field("Sincronizado", &C::Sincronizado);
    return info;
}

// The constructor already supplies a seller, so the creation here matters once SetVendedor has
// stored a null pointer. The reference points into a shared object: it stays valid only while that
// person is held by the receipt or by someone else.
TPessoa& TCupomFiscal::Vendedor() {
    if (!vendedor_)
        vendedor_ = std::make_shared<TPessoa>();
    return *vendedor_;
}

// Takes ownership of the line; a null one changes nothing, not even the totals. The caller must
// set seqItem beforehand, as no number is assigned here and duplicates are not refused.
void TCupomFiscal::AddItem(std::unique_ptr<TCupomItem> item) {
    if (!item)
        return;
    // Read before the move on the next line, after which item is null. The value is the line's own
    // number and not a maximum: adding 5 and then 3 leaves UltimoItem at 3.
    UltimoItem = item->seqItem;
    Items.push_back(std::move(item));
    AtualizaTotalizadores();
}

// Matches by seqItem and copies the listed members one by one, so a new changeable member has to
// be added here as well. The line keeps its own CFOP, seller, components and DecimaisValor, which
// means its value is still rounded with the decimals it had before.
void TCupomFiscal::AtualizaItem(const TCupomItem* item) {
    if (!item)
        return;
    // The argument may be the very line held by the receipt, edited in place. The copies are then
    // plain self-assignments, and what the call contributes is the new totals.
    TCupomItem* linha = GetItemBySequencia(item->seqItem);
    if (!linha)
        return;
    linha->IdProduto = item->IdProduto;
    linha->DESCRICAO = item->DESCRICAO;
    linha->Unidade = item->Unidade;
    linha->Qtdade = item->Qtdade;
    linha->Preco = item->Preco;
    linha->PrecoOriginal = item->PrecoOriginal;
    linha->PrecoPromocional = item->PrecoPromocional;
    linha->FlagPromocional = item->FlagPromocional;
    linha->TipoPromocao = item->TipoPromocao;
    linha->PerDesconto = item->PerDesconto;
    linha->VlrDesconto = item->VlrDesconto;
    linha->ID_Grupo = item->ID_Grupo;
    linha->Desc_Grupo = item->Desc_Grupo;
    linha->AliquotaICMS = item->AliquotaICMS;
    linha->aliqEstadual = item->aliqEstadual;
    linha->aliqMunicipal = item->aliqMunicipal;
    linha->CSTOrigem = item->CSTOrigem;
    linha->aliqNacFederal = item->aliqNacFederal;
    linha->aliqImpFederal = item->aliqImpFederal;
    linha->TipoItem = item->TipoItem;
    linha->status = item->status;
    linha->Cancelado = item->Cancelado;
    linha->Complemento = item->Complemento;
    AtualizaTotalizadores();
}

// With lines numbered 10, 20 and 30, deleting 30 returns 2, the position it held. The remaining
// lines keep their seqItem, so numbers may have gaps afterwards, and the deleted line is destroyed
// along with pointers to it.
int TCupomFiscal::DeleteItem(int seqItem) {
    const auto found = std::ranges::find_if(
        Items, [seqItem](const std::unique_ptr<TCupomItem>& item) { return item->seqItem == seqItem; });
    if (found == Items.end())
        return 0;
    // Computed before the erase, which invalidates the iterator.
    const int index = static_cast<int>(found - Items.begin());
    Items.erase(found);
    AtualizaTotalizadores();
    return index;
}

// The pointer is a loan: the receipt still owns the line. It survives later additions, because a
// growing vector moves the owning pointers and not the lines themselves, but it dangles once that
// line is deleted. If a number occurs twice, the earlier position wins.
TCupomItem* TCupomFiscal::GetItemBySequencia(int seqItem) const {
    for (const std::unique_ptr<TCupomItem>& item : Items) {
        if (item->seqItem == seqItem)
            return item.get();
    }
    return nullptr;
}

// Last by position, which need not be the line with the highest seqItem. An empty receipt asks
// itemAt for index -1.
TCupomItem& TCupomFiscal::LastItem() const {
    return *itemAt(Items, QtdItens() - 1);
}

int TCupomFiscal::NrItens() const {
    return static_cast<int>(
        std::ranges::count_if(Items, [](const std::unique_ptr<TCupomItem>& item) { return item->status != 2; }));
}

// Only the calendar days are compared, so a due time later on the day of issue does not count as
// deferred. Instalments due on the day of issue, 30 days later and 60 days later give 2.
int TCupomFiscal::QtdParcelado() const {
    if (!Parcelas)
        return 0;
    return static_cast<int>(std::ranges::count_if(Parcelas->Parcelas, [](const std::unique_ptr<TDocumento>& parcela) {
        return parcela->DataVencimento.dateOnly() != parcela->DataEmissao.dateOnly();
    }));
}

// Printer 3 gives "CF03"; 123 gives "CF123", because the width of two is a minimum and cuts
// nothing.
QString TCupomFiscal::GetSerieCF() const {
    return "CF" + QString("%1").arg(NrECF, 2, 10, QChar('0'));
}

// Adds values that each line has already rounded, so the sum can differ from rounding once at the
// end. Three lines of 1.234 at 1.99 are worth 2.46 each with two decimals and give 7.38, whereas
// the unrounded sum of 7.36698 would round to 7.37.
double TCupomFiscal::GetVlrProdutos() const {
    double soma = 0;
    for (const std::unique_ptr<TCupomItem>& item : Items)
        soma += item->VlrTotal();
    return soma;
}

// Each line is taxed on its value after discount, and the sum is returned without rounding, so a
// caller that prints it has to round.
double TCupomFiscal::GetVlrImpFederal() const {
    double soma = 0;
    for (const std::unique_ptr<TCupomItem>& item : Items) {
        // The origin code picks the rate: 0, 3, 4 and 5 take aliqNacFederal, other codes take
        // aliqImpFederal. A line of 200.00 with origin 0 and a national rate of 13.45 adds 26.90;
        // with origin 1 the import rate would be applied to the same 200.00.
        const bool nacional =
            item->CSTOrigem == 0 || item->CSTOrigem == 3 || item->CSTOrigem == 4 || item->CSTOrigem == 5;
        soma += item->VlrTotal() * (nacional ? item->aliqNacFederal : item->aliqImpFederal) / 100;
    }
    return soma;
}

double TCupomFiscal::GetVlrImpEstadual() const {
    double soma = 0;
    for (const std::unique_ptr<TCupomItem>& item : Items) {
        // A zero rate would add nothing anyway; the test also keeps a negative rate from lowering
        // the estimate.
        if (item->aliqEstadual > 0)
            soma += item->VlrTotal() * item->aliqEstadual / 100;
    }
    return soma;
}

// Works like the state estimate, with the line's municipal rate: 50.00 at 2 percent adds 1.00.
double TCupomFiscal::GetVlrImpMunicipal() const {
    double soma = 0;
    for (const std::unique_ptr<TCupomItem>& item : Items) {
        if (item->aliqMunicipal > 0)
            soma += item->VlrTotal() * item->aliqMunicipal / 100;
    }
    return soma;
}

void TCupomFiscal::AtualizaTotalizadores() {
    VlrTotalICMS = 0;
    VlrTotalISS = 0;
    for (const std::unique_ptr<TCupomItem>& item : Items) {
        // Lines without a positive rate are left out of the tax totals only; GetVlrProdutos still
        // counts their value.
        if (!(item->AliquotaICMS > 0))
            continue;
        const double imposto = item->AliquotaICMS * (item->VlrTotal() / 100);
        // Both taxes read their rate from AliquotaICMS; the kind of the line alone decides which
        // total receives the amount. A service whose TipoItem was lost would therefore be added to
        // ICMS.
        if (item->TipoItem == tpiServico)
            VlrTotalISS += imposto;
        else
            VlrTotalICMS += imposto;
    }
    // VlrProdutos must be refreshed before the next line uses it. The VlrDesconto and
    // VlrAcrescimos in that sum are the receipt's own; discounts given on a line are already
    // inside the line's value.
    VlrProdutos = GetVlrProdutos();
    VlrTotal = VlrProdutos + VlrAcrescimos - VlrDesconto;
}

// The three parts have fixed widths, so the text has 11 characters and can be taken apart by
// position: number 123456, series "001" and model "2D" give "1234560012D". Series and model are
// text, while the number is converted first.
QString TCupomFiscal::DocumentoVinculado() const {
    return PreencheTexto('0', QString::number(NR_NF), 6, false) + PreencheTexto('0', SERIE_NF, 3, false) +
           PreencheTexto('0', Modelo, 2, false);
}

// The instalments are written after the table-driven pass so that their own version is the one
// that remains under "parcelas".
QString TCupomFiscal::ToJsonString() {
    Json json = toFieldJson(*this, Info());
    escreveParcelas(json, Parcelas.get());
    return jsonToText(json);
}

// Totals are taken from the text like other fields; this method does not call
// AtualizaTotalizadores, so a caller that distrusts them has to do it.
std::unique_ptr<TCupomFiscal> TCupomFiscal::FromJsonString(const QString& json) {
    return fromFieldJsonText<TCupomFiscal>(json);
}

}  // namespace novaprox
