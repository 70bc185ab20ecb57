/*
 * Builds SOAP requests for the tax authorities' services, posts them and turns the XML replies
 * into plain structs. A query checks its input, wraps its message with envelope, sends it through
 * exchange and hands the body to its readRet function, which parses it and copies the fields out
 * by element name. The queries run inside answered, which records the outcome in Msg. Failures of
 * the input, the transport or the reply are raised as DeviceError.
 */
#include "platform/fiscal/SefazServices.h"

#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include "platform/fiscal/DeviceError.h"
#include "platform/net/HttpClient.h"

namespace novaprox {
namespace {

const QString kNfeNamespace = "http://www.portalfiscal.inf.br/nfe";

// Both texts go in as they are, without escaping, so the message must already be well-formed XML
// and its values checked by the caller.
QString envelope(const QString& service, const QString& message) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<soap12:Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\">"
           "<soap12:Body><nfeDadosMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/" +
           service + "\">" + message + "</nfeDadosMsg></soap12:Body></soap12:Envelope>";
}

/// The texts of the elements inside the first element named `answer`, by local name, and of a SOAP fault's reason.
struct Parsed {
    // Stays true after the answer closes, so a second element of the same name is not merged into
    // the first.
    bool found = false;
    // A list for each name, since an element may repeat; the texts keep the order of the document.
    QMap<QString, QStringList> values;
    QString fault;

    /// The first value of an element, trimmed; empty when the answer has none.
    QString first(const QString& name) const { return values.value(name).value(0).trimmed(); }
};

// Walks the document once. Outside the answer it looks for the answer's start or for a fault;
// inside, it collects the children. With an empty answer name nothing is ever found, so only the
// fault's text can come back.
Parsed parse(const QByteArray& body, const QString& answer) {
    Parsed parsed;
    QXmlStreamReader reader(body);
    bool inside = false;
    bool inFault = false;
    while (!reader.atEnd()) {
        reader.readNext();
        // The children's end tags are consumed with their text, so an end tag of this name closes
        // the answer itself.
        if (reader.isEndElement() && inside && reader.name() == answer) {
            inside = false;
        } else if (reader.isStartElement()) {
            const QString name = reader.name().toString();
            if (inside)  // Reading the element's text also reads its end, so only direct children come here.
                parsed.values[name].append(reader.readElementText(QXmlStreamReader::IncludeChildElements));
            else if (!parsed.found && !answer.isEmpty() && name == answer)
                inside = parsed.found = true;
            else if (name == "Fault")
                inFault = true;
            else if (inFault && name == "Text")
                parsed.fault = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    // For a caller that passes no answer name, found is false and any XML error is raised.
    if (reader.hasError() && !parsed.found)
        throw DeviceError("Resposta do web service ilegível: " + reader.errorString());
    return parsed;
}

/// The answer element of a service's reply, which must be there.
Parsed parseAnswer(const QByteArray& body, const QString& answer) {
    // A reply that is good XML but holds something else, such as a SOAP fault, ends here as an
    // error instead of as a struct full of zeros.
    Parsed parsed = parse(body, answer);
    if (!parsed.found)
        throw DeviceError("Resposta do web service sem " + answer + ".");
    return parsed;
}

/// Runs a query of the web services and keeps its outcome in `msg`: the answer's status and reason, or why none came.
template <class Ask>
auto answered(QString& msg, Ask ask) {
    // Cleared before the query runs, so the text of an earlier one cannot outlast it.
    msg.clear();
    try {
        auto answer = ask();
        // The reason is inserted last, so a percent sign followed by a digit in the service's text
        // is not taken for a placeholder.
        msg = QString("%1 - %2").arg(answer.cStat).arg(answer.xMotivo);
        return answer;
    } catch (const Exception& error) {
        msg = error.Message();
        // Msg is only a record; the caller still receives the original exception.
        throw;
    }
}

DateTime dateTimeOf(const QString& text) {
    // A time with an offset is converted to the computer's zone: 10:00:00-03:00 reads as 09:00 on
    // a machine at UTC-04:00. Empty or malformed text gives a default DateTime, not an error.
    const QDateTime moment = QDateTime::fromString(text.trimmed(), Qt::ISODate);
    return moment.isValid() ? DateTime(moment.toLocalTime()) : DateTime();
}

}  // namespace

int stateCode(const QString& uf) {
    static const QMap<QString, int> codes{
        {"RO", 11}, {"AC", 12}, {"AM", 13}, {"RR", 14}, {"PA", 15}, {"AP", 16}, {"TO", 17}, {"MA", 21}, {"PI", 22},
        {"CE", 23}, {"RN", 24}, {"PB", 25}, {"PE", 26}, {"AL", 27}, {"SE", 28}, {"BA", 29}, {"MG", 31}, {"ES", 32},
        {"RJ", 33}, {"SP", 35}, {"PR", 41}, {"SC", 42}, {"RS", 43}, {"MS", 50}, {"MT", 51}, {"GO", 52}, {"DF", 53}};
    // Blanks and case do not matter, so " sp " gives 35. No state has the code 0, which leaves it
    // free to mean "unknown".
    return codes.value(uf.trimmed().toUpper(), 0);
}

QByteArray SefazQueries::exchange(const QString& address, const QString& action, const QString& body) {
    if (address.trimmed().isEmpty())
        throw DeviceError("Endereço do web service não configurado.");
    HttpRequest request{address.trimmed(), "POST"};
    request.headers = {"Content-Type: application/soap+xml; charset=utf-8; action=\"" + action + "\""};
    request.body = body.toUtf8();
    // The same setting bounds the connection, the wait for the reply and the total, so no single
    // phase may outlast the whole.
    request.connectTimeout = std::chrono::milliseconds(webServices_.TimeOut);
    request.responseTimeout = std::chrono::milliseconds(webServices_.TimeOut);
    request.totalTimeout = std::chrono::milliseconds(webServices_.TimeOut);
    request.clientCertificate = ssl_.clientCertificate();
    HttpResponse response;
    try {
        response = HttpClient().send(request);
    } catch (const HttpError& error) {
        // Translated so that callers of the queries have one error type to handle for transport
        // and device failures alike.
        throw DeviceError(error.Message());
    }
    if (!response.succeeded()) {
        // A SOAP service may explain an HTTP error in a fault. Its reason is appended when there
        // is one, as in "HTTP 500: reason"; otherwise the status stands alone.
        const QString detail = readSoapFault(response.body);
        throw DeviceError(QString("O web service respondeu HTTP %1%2")
                              .arg(response.status)
                              .arg(detail.isEmpty() ? QString() : ": " + detail));
    }
    return response.body;
}

RetConsStatServ SefazQueries::StatusServico(const QString& address) {
    // The checks sit inside the lambda too, so a bad state or address also ends up in Msg.
    return answered(Msg, [&] {
        const int uf = stateCode(webServices_.UF);
        // Checked before anything is sent, since the code becomes the cUF of the request.
        if (uf == 0)
            throw DeviceError("UF inválida: " + webServices_.UF);
        const QString message = QString(
                                    "<consStatServ xmlns=\"%1\" versao=\"4.00\"><tpAmb>%2</tpAmb><cUF>%3</cUF>"
                                    "<xServ>STATUS</xServ></consStatServ>")
                                    .arg(kNfeNamespace)
                                    .arg(webServices_.Ambiente == taProducao ? 1 : 2)
                                    .arg(uf);
        return readRetConsStatServ(
            exchange(address, "http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4/nfeStatusServicoNF",
                     envelope("NFeStatusServico4", message)));
    });
}

RetConsGTIN SefazQueries::ConsultarGTIN(const QString& address, const QString& gtin) {
    return answered(Msg, [&] {
        // Exactly 8, 12, 13 or 14 digits; 9 to 11 are refused. As only digits pass, the value can
        // go into the XML below without escaping.
        static const QRegularExpression valid("^(\\d{8}|\\d{12,14})$");
        // The error quotes at most 20 characters, so a long wrong input does not flood the
        // message.
        if (!valid.match(gtin).hasMatch())
            throw DeviceError("GTIN inválido: " + gtin.left(20));
        const QString message =
            QString("<consGTIN xmlns=\"%1\" versao=\"1.00\"><GTIN>%2</GTIN></consGTIN>").arg(kNfeNamespace, gtin);
        return readRetConsGTIN(exchange(address, "http://www.portalfiscal.inf.br/nfe/wsdl/ccgConsGtin/ccgConsGTIN",
                                        envelope("ccgConsGtin", message)));
    });
}

RetConsStatServ readRetConsStatServ(const QByteArray& body) {
    const Parsed parsed = parseAnswer(body, "retConsStatServ");
    RetConsStatServ answer;
    // Mirrors the request, where 1 stands for taProducao. Any other value, or none, reads as
    // taHomologacao.
    answer.tpAmb = parsed.first("tpAmb") == "1" ? taProducao : taHomologacao;
    answer.verAplic = parsed.first("verAplic");
    // toInt gives 0 for a missing or non-numeric element, here and in the other numeric fields.
    answer.cStat = parsed.first("cStat").toInt();
    answer.xMotivo = parsed.first("xMotivo");
    answer.cUF = parsed.first("cUF").toInt();
    answer.dhRecbto = dateTimeOf(parsed.first("dhRecbto"));
    answer.tMed = parsed.first("tMed").toInt();
    answer.dhRetorno = dateTimeOf(parsed.first("dhRetorno"));
    answer.xObs = parsed.first("xObs");
    return answer;
}

RetConsGTIN readRetConsGTIN(const QByteArray& body) {
    const Parsed parsed = parseAnswer(body, "retConsGTIN");
    RetConsGTIN answer;
    answer.verAplic = parsed.first("verAplic");
    answer.cStat = parsed.first("cStat").toInt();
    answer.xMotivo = parsed.first("xMotivo");
    answer.dhResp = dateTimeOf(parsed.first("dhResp"));
    answer.GTIN = parsed.first("GTIN");
    answer.tpGTIN = parsed.first("tpGTIN").toInt();
    answer.xProd = parsed.first("xProd");
    answer.NCM = parsed.first("NCM");
    // Takes the whole list, because a product may carry several codes; two CEST elements give two
    // entries. Unlike the fields read through first, these are not trimmed.
    answer.CEST = parsed.values.value("CEST");
    return answer;
}

QString readSoapFault(const QByteArray& body) {
    try {
        // No answer name is given, so parse looks only for the fault.
        return parse(body, {}).fault;
    } catch (const DeviceError&) {
        // exchange calls this while it builds an HTTP error; a body that is not XML, such as an
        // HTML page, must not replace that error with one about parsing.
        return {};
    }
}

}  // namespace novaprox
