#pragma once

#include <QString>

#include <memory>

namespace novaprox {

class ILogAtualizacao;

/// A chat message.
class TTextSlack {
public:
    QString text;

    /// {"text": the text}.
    QString ToJsonString() const;
    /// {"content": the text}, as the chat's webhook takes it.
    QString ToJsonStringDiscord() const;
    /// Null for an empty text or a JSON null; raises Exception "The input value is not a valid Object" for anything
    /// that is not a JSON object.
    static std::unique_ptr<TTextSlack> FromJsonString(const QString& AJsonString);
};

/// What the run's report says about where it was made.
struct TOrigemRelatorio {
    /// The channel word: empty on production, "Beta" on the test channel.
    QString descVersao;
    /// The main window's caption.
    QString caption;
};

/// The class of a database failure that the report shows, from the error's text.
QString ClassificaFalhaBD(const QString& erro);

/// The report's text, each line ended by CR LF. With `CNPJ` empty, "ERR" or "N/A", `Nome` is a database error.
QString MontaRelatorio(const QString& CNPJ, const QString& Nome, const QString& IP, const QString& OutrasEmpresas,
                       const QString& Avisos, const TOrigemRelatorio& origem);

/// Posts the report to the chat webhook of the deployment settings, once, and logs the outcome in one line. A webhook
/// that is unset, or neither HTTPS nor on this machine's loopback, is not contacted. Nothing that is logged shows the
/// webhook's address.
void SendSlack(const QString& CNPJ, const QString& Nome, const QString& IP, const QString& OutrasEmpresas,
               const QString& Avisos, const TOrigemRelatorio& origem, ILogAtualizacao& log);

/// The machine's public address from the lookup service of the deployment settings; "0.0.0.0" on any failure and
/// when the service is unset.
QString GetIPPublico();

}  // namespace novaprox
