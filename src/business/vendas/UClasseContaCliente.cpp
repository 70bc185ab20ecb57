/*
 * Turns a customer's tab into JSON text and back. One table of names and member pointers, built on
 * first use, drives the conversion in both directions, so a member missing from it does not
 * travel. Writing takes two steps: the table-driven pass over the whole object, then the
 * instalments set again from their own text. Reading is left wholly to the generic reader.
 */
#include "business/vendas/UClasseContaCliente.h"

#include "business/cadastros/UClassePessoa.h"
#include "business/financeiro/UClasseDocFinanc.h"
#include "platform/reflection/FieldJson.h"
#include "platform/text/Json.h"

namespace novaprox {

TContaCliente::TContaCliente() = default;

TContaCliente::~TContaCliente() = default;

// The table is a function-local static, built once on the first call and shared by later ones. An
// entry pairs the name used outside with the member it reads and writes, so renaming a string
// changes the exchanged format even when the member stays as it is.
const ClassInfo& TContaCliente::Info() {
    using C = TContaCliente;
    static const ClassInfo info = describe<C>("TContaCliente", nullptr)
                                      .field("id", &C::id)
                                      .field("NrConta", &C::NrConta)
                                      .field("DataHora", &C::DataHora)
                                      .field("CPF", &C::CPF)
                                      .field("Nome", &C::Nome)
                                      .object("Cliente", &C::Cliente)
                                      .field("VlrProdutos", &C::VlrProdutos)
                                      .field("VlrTotal", &C::VlrTotal)
                                      .field("VlrEntrada", &C::VlrEntrada)
                                      .field("VlrPago", &C::VlrPago)
                                      .field("CodTipoPgto", &C::CodTipoPgto)
                                      .field("CodCondPgto", &C::CodCondPgto)
                                      .field("PerDesconto", &C::PerDesconto)
                                      .field("VlrDesconto", &C::VlrDesconto)
                                      .field("VlrAcrescimos", &C::VlrAcrescimos)
                                      .field("VlrTroco", &C::VlrTroco)
                                      .field("VlrTaxa", &C::VlrTaxa)
                                      .field("VlrAdiantamento", &C::VlrAdiantamento)
                                      .field("VlrCredito", &C::VlrCredito)
                                      .field("PerAcrescimos", &C::PerAcrescimos)
                                      .object("Parcelas", &C::Parcelas)
                                      .field("CodHistorico", &C::CodHistorico)
                                      .field("CodCliente", &C::CodCliente)
                                      .field("CodConta", &C::CodConta)
                                      .field("CodAdmCartao", &C::CodAdmCartao)
                                      .field("Situacao", &C::Situacao)
                                      .field("CodSetor", &C::CodSetor);
    return info;
}

QString TContaCliente::ToJsonString() {
    // This pass has to come first, because the assignment to "parcelas" below must have the last
    // word on that key. With no instalment set the document stays as this pass wrote it, and text
    // that does not parse leaves a default Json there instead of stopping the export.
    Json json = toFieldJson(*this, Info());
    // The instalment set writes its own JSON, which leaves the accounts' credentials out.
    if (Parcelas)
        json["parcelas"] = parseJson(Parcelas->ToJsonString().toUtf8()).value_or(Json());
    return jsonToText(json);
}

std::unique_ptr<TContaCliente> TContaCliente::FromJsonString(const QString& json) {
    // The instalments get no special step on the way in; the field table alone decides what is
    // read.
    return fromFieldJsonText<TContaCliente>(json);
}

}  // namespace novaprox
