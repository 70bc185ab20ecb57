#include "updater/run/Report.h"

#include <array>
#include <chrono>

#include "core/DeploymentSettings.h"
#include "platform/net/HttpClient.h"
#include "platform/text/Json.h"
#include "updater/run/ConsultaReceita.h"
#include "updater/run/LogNovaprox.h"

namespace novaprox {
namespace {

using namespace std::chrono_literals;

constexpr const char* kUserAgent = "User-Agent: Mozilla/5.0 (Windows NT 10.0; Win64; x64)";

/// Neither service is ever waited for without end: the run has more to do after them.
void limitTime(HttpRequest& request) {
    request.connectTimeout = 10s;
    request.responseTimeout = 20s;
    request.totalTimeout = 30s;
}

struct FailureClass {
    std::array<const char*, 5> markers;
    const char* name;
};

// The Firebird codes are a failed network request, an I/O error on the database file and a rejected login; 10061 is
// the socket error of a refused connection.
const std::array<FailureClass, 4> kFailureClasses{{
    {{"335544721", "10061", "refused", "recusou", "unavailable"}, "FB Offline/Recusado"},
    {{"not found", "nao encontrado", "335544344"}, "BD Nao Encontrado"},
    {{"password", "login", "335544472"}, "Login/Senha Invalidos"},
    {{"fbclient", "dll", "vendor", "library"}, "Erro DLL/fbclient"},
}};

bool isCompanyCase(const QString& CNPJ) {
    return !CNPJ.isEmpty() && CNPJ != "ERR" && CNPJ != "N/A";
}

/// The webhook's address holds its credentials; an answer that repeats them must not carry them into the log.
QString withoutAddress(QString text, const QString& address) {
    text.replace(address, "***");
    const QStringList parts = address.split(u'/', Qt::SkipEmptyParts);
    for (qsizetype i = parts.size() - 2; i >= 0 && i < parts.size(); ++i) {
        if (parts[i].size() >= 8)
            text.replace(parts[i], "***");
    }
    return text;
}

}  // namespace

QString TTextSlack::ToJsonString() const {
    return jsonToText(Json{{"text", text}});
}

QString TTextSlack::ToJsonStringDiscord() const {
    // Built with its own member name rather than by renaming "text" in the JSON, which would also rename a quoted
    // word inside the message.
    return jsonToText(Json{{"content", text}});
}

std::unique_ptr<TTextSlack> TTextSlack::FromJsonString(const QString& AJsonString) {
    if (AJsonString.isEmpty())
        return nullptr;
    const std::optional<Json> json = parseJson(AJsonString.toUtf8());
    if (json && json->is_null())
        return nullptr;
    if (!json || !json->is_object())
        throw Exception("The input value is not a valid Object");
    auto message = std::make_unique<TTextSlack>();
    message->text = jsonString(jsonMember(*json, "text"));
    return message;
}

QString ClassificaFalhaBD(const QString& erro) {
    const QString lowered = erro.toLower();
    for (const FailureClass& failure : kFailureClasses) {
        for (const char* marker : failure.markers) {
            if (marker != nullptr && lowered.contains(QLatin1String(marker)))
                return failure.name;
        }
    }
    return erro.isEmpty() ? "Servidor FB Offline" : erro.left(35);
}

QString MontaRelatorio(const QString& CNPJ, const QString& Nome, const QString& IP, const QString& OutrasEmpresas,
                       const QString& Avisos, const TOrigemRelatorio& origem) {
    QStringList lines{"*Aviso: Update" + origem.descVersao + "*"};
    if (isCompanyCase(CNPJ)) {
        lines.append("_Emp: " + Nome.left(25) + " | CNPJ: " + CNPJ + " | IP: " + IP + "_");
        if (!OutrasEmpresas.isEmpty())
            lines.append("_+Coligadas: " + OutrasEmpresas + "_");
        if (!Avisos.isEmpty())
            lines.append("_" + Avisos + "_");
    } else {
        lines.append("_Falha BD: " + ClassificaFalhaBD(Nome) + " | IP: " + IP + "_");
    }
    lines.append("`" + origem.caption + "`");
    QString text;
    for (const QString& line : lines)
        text += line + "\r\n";
    return text;
}

void SendSlack(const QString& CNPJ, const QString& Nome, const QString& IP, const QString& OutrasEmpresas,
               const QString& Avisos, const TOrigemRelatorio& origem, ILogAtualizacao& log) {
    try {
        const QString address = deployment::EnderecoWebhook.value().trimmed();
        if (address.isEmpty()) {
            log.AdicionaLog("Aviso: Notificacao Discord nao enviada. " + deployment::EnderecoWebhook.missingMessage(),
                            logAlerta);
            return;
        }
        // The address holds the webhook's token, which must not cross the network in the clear.
        if (!isSecureAddress(address)) {
            log.AdicionaLog(QString("Aviso: Notificacao Discord nao enviada. A configuração %1 precisa ser um endereço "
                                    "HTTPS.")
                                .arg(deployment::EnderecoWebhook.name),
                            logAlerta);
            return;
        }
        TTextSlack message;
        message.text = MontaRelatorio(CNPJ, Nome, IP, OutrasEmpresas, Avisos, origem);

        HttpRequest request;
        request.url = address;
        request.method = "POST";
        request.headers = {kUserAgent, "Content-Type: application/json"};
        request.body = message.ToJsonStringDiscord().toUtf8();
        request.secretAddress = true;
        limitTime(request);
        HttpClient client;
        const HttpResponse response = client.send(request);
        if (response.succeeded()) {
            log.AdicionaLog(QString("Notificacao Discord enviada com sucesso (HTTP %1).").arg(response.status),
                            logInfo);
        } else {
            log.AdicionaLog(
                QString("Aviso: Resposta notificacao Discord: HTTP %1 - %2")
                    .arg(QString::number(response.status), withoutAddress(QString::fromUtf8(response.body), address)),
                logAlerta);
        }
    } catch (const std::exception& error) {
        log.AdicionaLog(QString::fromUtf8(error.what()), logErro);
    }
}

QString GetIPPublico() {
    try {
        QString address = deployment::EnderecoIPPublico.value().trimmed();
        if (address.isEmpty())
            return "0.0.0.0";
        while (address.endsWith(u'/'))
            address.chop(1);
        HttpRequest request;
        request.url = address + "/json";
        limitTime(request);
        HttpClient client;
        const HttpResponse response = client.send(request);
        if (!response.succeeded())
            return "0.0.0.0";
        const std::optional<Json> json = parseJson(response.body);
        if (!json || !json->is_object())
            return "0.0.0.0";
        const Json& ip = jsonMember(*json, "ip");
        return ip.is_string() && !jsonString(ip).isEmpty() ? jsonString(ip) : "0.0.0.0";
    } catch (const std::exception&) {
        return "0.0.0.0";
    }
}

}  // namespace novaprox
