#pragma once

#include <QString>

#include <memory>

#include "platform/reflection/ClassInfo.h"
#include "platform/text/DateTime.h"

namespace novaprox {

class TDocumentos;
class TPessoa;

/// A customer's tab (account) with its totals and instalments, as it travels in JSON.
class TContaCliente : public Reflected {
public:
    TContaCliente();
    ~TContaCliente() override;
    TContaCliente(const TContaCliente&) = delete;
    TContaCliente& operator=(const TContaCliente&) = delete;

    static const ClassInfo& Info();

    /// Dates as UTC in ISO 8601; the instalments' accounts go without their credentials.
    QString ToJsonString();
    /// Null for an empty text or JSON null; raises ConvertError for JSON that is not an object.
    static std::unique_ptr<TContaCliente> FromJsonString(const QString& json);

    int id = 0;
    QString NrConta;
    DateTime DataHora;
    QString CPF;
    QString Nome;
    std::shared_ptr<TPessoa> Cliente;
    double VlrProdutos = 0;
    double VlrTotal = 0;
    double VlrEntrada = 0;
    double VlrPago = 0;
    int CodTipoPgto = 0;
    int CodCondPgto = 0;
    double PerDesconto = 0;
    double VlrDesconto = 0;
    double VlrAcrescimos = 0;
    double VlrTroco = 0;
    double VlrTaxa = 0;
    double VlrAdiantamento = 0;
    double VlrCredito = 0;
    double PerAcrescimos = 0;
    std::shared_ptr<TDocumentos> Parcelas;
    int CodHistorico = 0;
    int CodCliente = 0;
    int CodConta = 0;
    int CodAdmCartao = 0;
    int Situacao = 0;
    QString CodSetor;
};

}  // namespace novaprox
