#include "updater/run/ConsultaReceita.h"

#include <QRegularExpression>
#include <QUrl>

#include "core/DeploymentSettings.h"
#include "platform/net/HttpClient.h"

namespace novaprox {

bool isSecureAddress(const QString& url) {
    const QUrl parsed(url);
    if (!parsed.isValid() || parsed.host().isEmpty())
        return false;
    const QString scheme = parsed.scheme().toLower();
    if (scheme == "https")
        return true;
    if (scheme != "http")
        return false;
    const QString host = parsed.host();
    static const QRegularExpression loopbackV4(R"(^127\.\d{1,3}\.\d{1,3}\.\d{1,3}$)");
    return host.compare("localhost", Qt::CaseInsensitive) == 0 || host == "::1" || loopbackV4.match(host).hasMatch();
}

QString TConsultaReceita::Host() {
    return QUrl(deployment::EnderecoReceitaWS.value()).host();
}

std::unique_ptr<TPessoaReceita> TConsultaReceita::Consulta(const QString& cnpj, Falha& falha) const {
    falha = Falha::Comunicacao;
    const QString base = deployment::EnderecoReceitaWS.value();
    const QString token = deployment::TokenReceitaWS.value();
    // The token goes only where the certificate proves the service's name.
    if (base.isEmpty() || token.isEmpty() || !isSecureAddress(base))
        return nullptr;

    QByteArray body;
    try {
        HttpRequest request;
        request.url = base + "/v1/cnpj/" + QString::fromLatin1(QUrl::toPercentEncoding(cnpj));
        request.headers = {"Accept: text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8",
                           "User-Agent: Mozilla/3.0 (compatible; Indy Library)", "Authorization:Bearer " + token};
        request.connectTimeout = std::min(limite, std::chrono::milliseconds(15000));
        request.responseTimeout = limite;
        request.totalTimeout = limite;
        HttpClient client;
        const HttpResponse response = client.send(request);
        if (response.succeeded())
            body = response.body;
    } catch (const HttpError&) {
        // Reported as a failure to reach the service; its text may name the address.
    }
    if (body.isEmpty())
        return nullptr;
    try {
        auto pessoa = TPessoaReceita::FromJsonString(QString::fromUtf8(body));
        falha = Falha::Nenhuma;
        return pessoa;
    } catch (const Exception&) {
        falha = Falha::Leitura;
        return nullptr;
    }
}

}  // namespace novaprox
