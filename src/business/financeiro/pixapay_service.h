#pragma once

#include <QString>

#include <memory>

#include "core/UConst.h"
#include "platform/Exception.h"
#include "platform/text/DateTime.h"
#include "platform/text/JsonFwd.h"

namespace novaprox {

class TClasseConta;

/// A failed exchange with the payment service; the message is ours or the service's own text.
class EPixapayError : public Exception {
public:
    using Exception::Exception;
};

/// The payment service's REST client: card charges, boletos and receivables with a payment link, and the payments
/// received. It speaks with the credentials of a payment-service account (bank code "999"), over HTTPS. Network
/// failures raise HttpError; a request or an answer that the service cannot have meant raises EPixapayError.
class TPixapayService {
public:
    TPixapayService() = delete;

    /// The base address of the account's environment (sandbox 0, production 1); empty unless the account is at the
    /// payment service or for any other environment.
    static QString GetUrlBase(const TClasseConta& conta);

    /// Posts a card charge of one instalment that expires on that date; returns the validated answer.
    static QString EnviarCartao(const TClasseConta& conta, const QString& descricao, const QString& nomeCliente,
                                const QString& documentoCliente, double valor, DateTime dataVencimento);
    /// Posts a boleto due on that date, to the given address, company and credentials; returns the validated answer.
    static QString EnviarBoleto(const QString& urlBase, const QString& empresaIPK, const QString& tokenBasic,
                                const QString& descricao, const QString& nomeCliente, const QString& documentoCliente,
                                double valor, DateTime dataVencimento);
    /// Posts a receivable with its payment link; `parcelasCartao` above 1 offers that many card instalments. Returns
    /// the validated answer.
    static QString EnviarContaReceber(const TClasseConta& conta, const QString& nomeCliente,
                                      const QString& apelidoCliente, const QString& tipoPessoa,
                                      const QString& documentoCliente, const QString& endereco, const QString& numero,
                                      const QString& complemento, const QString& bairro, const QString& cep,
                                      const QString& cidade, const QString& uf, const QString& descricao, double valor,
                                      DateTime dataVencimento, int parcelasCartao);

    /// The id and link of a receivable from the service's answer. Never raises for the content: it reports in
    /// `Status` ("erro" on a failure) and `MensagemErro`.
    static TPixapayPagamento LerRetornoContaReceber(const QString& jsonRetorno);

    /// The records of the payments of that kind between the two dates; null when the service answers nothing with a
    /// success status, an empty array when it has none. Raises EPixapayError for any other answer that is not a
    /// success with its records.
    static std::unique_ptr<Json> ConsultarPagamentos(const TClasseConta& conta, DateTime dataIni, DateTime dataFim,
                                                     TPixapayTipoConsulta tipo);

    /// One record of ConsultarPagamentos. A required amount that is missing or not a number raises ConvertError.
    static TPixapayPagamento MapearCartao(const Json& registro);
    static TPixapayPagamento MapearBoleto(const Json& registro);
    static TPixapayPagamento MapearLinkPagamento(const Json& registro);
};

}  // namespace novaprox
