#pragma once

#include <QString>

#include <chrono>
#include <memory>

#include "updater/run/UPessoaReceita.h"

namespace novaprox {

/// Whether an address may carry a secret or bring code to run: HTTPS, whose certificate the client verifies, or plain
/// HTTP to this machine's loopback.
bool isSecureAddress(const QString& url);

/// The company-registry lookup without its wait window: one GET of EnderecoReceitaWS + "/v1/cnpj/" + the number, with
/// the bearer token of TokenReceitaWS.
class TConsultaReceita {
public:
    enum class Falha {
        Nenhuma,
        /// No answer, an error status, an empty body, or no usable service address.
        Comunicacao,
        /// A body that is not an answer of the model.
        Leitura,
    };

    /// The longest that a lookup may take, which blocks the window.
    std::chrono::milliseconds limite{30000};

    /// The number goes as it is given. Null on a failure, which `falha` names; no message holds the token.
    std::unique_ptr<TPessoaReceita> Consulta(const QString& cnpj, Falha& falha) const;

    /// The service's host name, for the messages.
    static QString Host();
};

}  // namespace novaprox
