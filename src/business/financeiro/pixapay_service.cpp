/*
 * Sends card charges, boletos and receivables to the payment service as JSON and turns its answers
 * into TPixapayPagamento records. The Enviar methods fill a RequestBody and hand it to Inserir,
 * which posts it and returns the raw answer text only once ValidarRetorno has accepted it;
 * LerRetornoContaReceber can then take a receivable's id and link from that text. Queries follow a
 * separate path: ConsultarPagamentos returns the array of records, and a record goes to the Mapear
 * method of its own kind, because the field names differ by kind. No state is kept between calls,
 * so the account or its address and credentials come with each one.
 */
#include "business/financeiro/pixapay_service.h"

#include <QUrl>

#include <utility>
#include <vector>

#include "business/financeiro/UClasseConta.h"
#include "platform/net/HttpClient.h"
#include "platform/text/DateFormat.h"
#include "platform/text/Json.h"

namespace novaprox {
namespace {

constexpr const char* kEmptyAnswer = "Resposta vazia da Pixapay";
constexpr const char* kInvalidAnswer = "Resposta invalida da Pixapay";

/// A JSON object written member by member, so that money keeps its two decimals ("1234.50").
class RequestBody {
public:
    // Going through Json gives the quotes and escapes: a name such as Bar "X" is written as "Bar
    // \"X\"" and cannot end the string early.
    RequestBody& text(const char* chave, const QString& valor) { return raw(chave, Json(valor.toStdString()).dump()); }
    RequestBody& number(const char* chave, int valor) { return raw(chave, std::to_string(valor)); }
    // Written without quotes, so it arrives as a JSON number: 1234.5 becomes 1234.50.
    // QString::number ignores the user's locale, so the separator is a point even on a Brazilian
    // system.
    RequestBody& money(const char* chave, double valor) {
        return raw(chave, QString::number(valor, 'f', 2).toStdString());
    }
    // An empty date is still sent, as the empty string "", instead of being left out of the
    // object.
    RequestBody& date(const char* chave, DateTime valor) {
        return text(chave, valor.isEmpty() ? QString() : valor.date().toString("yyyy-MM-dd"));
    }
    // The nested object is turned into text at this moment, so members added to it afterwards do
    // not appear here, and a temporary may be passed.
    RequestBody& object(const char* chave, const RequestBody& valor) { return raw(chave, valor.serialized()); }

    std::string serialized() const {
        std::string json = "{";
        for (const auto& [chave, valor] : members_) {
            // The text starts as a lone "{", so a size above 1 means that a member has already
            // been written and a comma is due. Two members give {"a":1,"b":"x"}, and none gives
            // {}.
            if (json.size() > 1)
                json += ',';
            json += Json(chave).dump() + ':' + valor;
        }
        return json + '}';
    }

private:
    // The value must already be valid JSON, since it is pasted into the object as it stands; text
    // has to come through text(). Returning the object itself is what lets the calls be chained.
    RequestBody& raw(const char* chave, std::string valor) {
        members_.emplace_back(chave, std::move(valor));
        return *this;
    }

    // Pairs of member name and finished JSON text, in the order they were added. A name added
    // twice would be written twice, as nothing looks for duplicates.
    std::vector<std::pair<std::string, std::string>> members_;
};

// Keeps a value inside its own query parameter: "A&B" becomes "A%26B" instead of starting a second
// parameter. The encoded form is plain ASCII, so reading it as Latin-1 loses nothing.
QString percentEncoded(const QString& valor) {
    return QString::fromLatin1(QUrl::toPercentEncoding(valor));
}

/// The two headers of every request. A line break in the credentials would add headers of its own.
QStringList requestHeaders(const QString& tokenBasic) {
    if (tokenBasic.contains(u'\n') || tokenBasic.contains(u'\r'))
        throw EPixapayError("Token da Pixapay invalido: contem quebra de linha");
    // The token is placed after "Basic " as it is, so it must already be in the encoded form that
    // the header expects.
    return {"Content-Type: application/json", "Authorization: Basic " + tokenBasic};
}

/// The credentials travel only over HTTPS; an address of another kind is left to the HTTP client to refuse.
void requireHttps(const QString& url) {
    if (url.startsWith("http://", Qt::CaseInsensitive))
        throw EPixapayError("Endereco da Pixapay sem HTTPS: as credenciais nao seguem em texto aberto");
}

// Both checks run before the client exists, so a bad token or a plain HTTP address raises with
// nothing sent. The HTTP status is left for the callers to look at.
HttpResponse sendRequest(const QString& url, const QByteArray& metodo, const QString& tokenBasic,
                         const QByteArray& corpo) {
    HttpRequest request;
    request.headers = requestHeaders(tokenBasic);
    requireHttps(url);
    request.url = url;
    request.method = metodo;
    request.body = corpo;
    HttpClient client;
    return client.send(request);
}

// Judges only whether there is a body. One that came with an error status is returned too, so that
// ValidarRetorno can raise the service's own text.
QString PostJson(const QString& url, const QString& tokenBasic, const RequestBody& corpo) {
    const HttpResponse resposta = sendRequest(url, "POST", tokenBasic, QByteArray::fromStdString(corpo.serialized()));
    const QString texto = QString::fromUtf8(resposta.body);
    if (texto.isEmpty())
        throw EPixapayError(kEmptyAnswer);
    return texto;
}

/// An object parsed from the text; nothing for anything else.
std::optional<Json> parseObject(const QString& texto) {
    std::optional<Json> json = parseJson(texto.toUtf8());
    if (!json || !json->is_object())
        return std::nullopt;
    return json;
}

// Success is checked on two levels, the answer and then its first record, because an accepted
// answer may still carry a refused record. For example,
// {"status":"sucesso","registros":[{"status":"erro","message":"CPF"}]} raises "CPF".
QString ValidarRetorno(const QString& texto) {
    const std::optional<Json> json = parseObject(texto);
    if (!json)
        throw EPixapayError(kInvalidAnswer);
    // A status that is absent passes here and leaves the decision to the records; one that is
    // present must be "sucesso". The whole answer becomes the message, so no detail from the
    // service is lost.
    if (json->contains("status") && jsonString((*json)["status"]) != "sucesso")
        throw EPixapayError(texto);
    const Json& registros = jsonMember(*json, "registros");
    if (!registros.is_array() || registros.empty())
        throw EPixapayError(kInvalidAnswer);
    // Looking at the first record is enough, as a post sends a single one. The empty array was
    // refused above, so front() has something to return.
    const Json& primeiro = registros.front();
    if (jsonString(jsonMember(primeiro, "status")) == "erro") {
        const QString mensagem = jsonString(jsonMember(primeiro, "message"));
        throw EPixapayError(mensagem.isEmpty() ? QString("Erro retornado pela Pixapay") : mensagem);
    }
    // The text is returned unchanged, not the parsed object, so a caller can store it or pass it
    // to LerRetornoContaReceber.
    return texto;
}

/// Posts a new record to `caminho` for the company, and gives back the answer once it reports success.
QString Inserir(const QString& urlBase, const char* caminho, const QString& empresaIPK, const QString& tokenBasic,
                const RequestBody& corpo) {
    const QString url = urlBase + caminho + "?empresa_idpk=" + percentEncoded(empresaIPK);
    return ValidarRetorno(PostJson(url, tokenBasic, corpo));
}

// --- Reading records

const char* jsonTypeName(const Json& valor) {
    return valor.type_name();
}

/// A number of the record; a missing one is 0 unless it is required.
double numberField(const Json& registro, const char* chave, bool obrigatorio = false) {
    const Json& valor = jsonMember(registro, chave);
    // A member that is present but null counts as missing.
    if (valor.is_null()) {
        if (obrigatorio)
            throw ConvertError(QString("Value '%1' not found").arg(chave));
        return 0;
    }
    // There is no conversion from text: "12.5" in quotes raises, while 12 and 12.5 are both
    // accepted.
    if (!valor.is_number())
        throw ConvertError(QString("Conversion from %1 to Double is not supported").arg(jsonTypeName(valor)));
    return valor.get<double>();
}

// Missing or null gives 0. Signed and unsigned values are compared in their own type, because a
// very large unsigned number read as signed could turn negative before the range test.
int integerField(const Json& registro, const char* chave) {
    const Json& valor = jsonMember(registro, chave);
    if (valor.is_null())
        return 0;
    // A number with a fraction part raises even when it is whole: 7 is accepted and 7.0 is not.
    if (!valor.is_number_integer())
        throw ConvertError(QString("Conversion from %1 to Integer is not supported").arg(jsonTypeName(valor)));
    // An id beyond the range would wrap around into another record's id.
    const bool cabe = valor.is_number_unsigned() ? std::in_range<int>(valor.get<std::uint64_t>())
                                                 : std::in_range<int>(valor.get<std::int64_t>());
    // 2147483647 still fits; 4294967297 would have come out as 1 when cut to 32 bits.
    if (!cabe)
        throw ConvertError(QString("Value %1 is out of range for Integer").arg(QString::fromStdString(valor.dump())));
    return valor.get<int>();
}

QString textField(const Json& registro, const char* chave) {
    return jsonString(jsonMember(registro, chave));
}

// Tells an absent member from one that is there with null, which counts as present. Asking
// is_object first lets it be called on a value of any type.
bool hasMember(const Json& registro, const char* chave) {
    return registro.is_object() && registro.contains(chave);
}

/// "dd/MM/yyyy" with an optional "HH:mm:ss"; blank or unreadable text is the empty date.
DateTime ConverterData(const QString& valor) {
    const QString limpo = valor.trimmed();
    if (limpo.isEmpty())
        return {};
    return parseDateTime(limpo, FormatSettings::brazilian()).value_or(DateTime());
}

/// The transaction of a card payment, into the record.
void readTransaction(const Json& pagamento, TPixapayPagamento& resultado, bool valorPago) {
    // Each member is copied only when present, so what the caller has already put in the record
    // survives an absent one. A member present as null does overwrite: an amount becomes 0.
    // MapearLinkPagamento passes false because it picks the paid amount by its own rule.
    if (valorPago && hasMember(pagamento, "fmc_transacao_valor_recebido"))
        resultado.ValorPago = numberField(pagamento, "fmc_transacao_valor_recebido");
    if (hasMember(pagamento, "fmc_transacao_valor_liquido"))
        resultado.ValorLiquido = numberField(pagamento, "fmc_transacao_valor_liquido");
    // Pairs each JSON name with the record's field, so another text of the transaction needs just
    // one more line here.
    static constexpr std::pair<const char*, QString TPixapayPagamento::*> textos[] = {
        {"fmc_transacao_nsu", &TPixapayPagamento::NSU},
        {"fmc_transacao_codigo", &TPixapayPagamento::CodigoAutorizacao},
        {"fmc_transacao_bandeira", &TPixapayPagamento::Bandeira},
        {"fmc_transacao_cartao", &TPixapayPagamento::CartaoMascarado},
        {"fmc_transacao_cliente", &TPixapayPagamento::ClienteCartao},
    };
    for (const auto& [chave, membro] : textos) {
        if (hasMember(pagamento, chave))
            resultado.*membro = textField(pagamento, chave);
    }
    // The transaction's date replaces the one already in the record, and unreadable text replaces
    // it with the empty date.
    if (hasMember(pagamento, "fmc_transacao_data"))
        resultado.DataPagamento = ConverterData(textField(pagamento, "fmc_transacao_data"));
}

}  // namespace

QString TPixapayService::GetUrlBase(const TClasseConta& conta) {
    if (!conta.ehPixaPay())
        return {};
    switch (conta.WEBSERVICE_AMBIENTE) {
        case 0: return conta.GetURL_Pixapay(taHomologacao);
        case 1: return conta.GetURL_Pixapay(taProducao);
        default: return {};
    }
}

QString TPixapayService::EnviarCartao(const TClasseConta& conta, const QString& descricao, const QString& nomeCliente,
                                      const QString& documentoCliente, double valor, DateTime dataVencimento) {
    // Address, company and token all come from the same account, so a charge cannot mix the
    // credentials of two accounts.
    RequestBody corpo;
    corpo.text("fmc_descricao", descricao)
        .text("fmc_cliente_nome", nomeCliente)
        .text("fmc_cliente_documento", documentoCliente)
        .number("fmc_qtde_parcelas", 1)
        .money("fmc_valor", valor)
        .date("fmc_data_expiracao", dataVencimento);
    return Inserir(GetUrlBase(conta), "/api/v1/Cartao/Inserir", conta.PIXAPAY_IPK, conta.PIXAPAY_TOKEN_BASIC, corpo);
}

QString TPixapayService::EnviarBoleto(const QString& urlBase, const QString& empresaIPK, const QString& tokenBasic,
                                      const QString& descricao, const QString& nomeCliente,
                                      const QString& documentoCliente, double valor, DateTime dataVencimento) {
    // Here the caller supplies address, company and token separately, so it has to keep the three
    // consistent with one another.
    RequestBody corpo;
    corpo.text("fmc_descricao", descricao)
        .text("fmc_cliente_nome", nomeCliente)
        .text("fmc_cliente_documento", documentoCliente)
        .money("fmc_valor", valor)
        .date("fmc_data_vencimento", dataVencimento);
    return Inserir(urlBase, "/api/v1/Boleto/Inserir", empresaIPK, tokenBasic, corpo);
}

QString TPixapayService::EnviarContaReceber(const TClasseConta& conta, const QString& nomeCliente,
                                            const QString& apelidoCliente, const QString& tipoPessoa,
                                            const QString& documentoCliente, const QString& endereco,
                                            const QString& numero, const QString& complemento, const QString& bairro,
                                            const QString& cep, const QString& cidade, const QString& uf,
                                            const QString& descricao, double valor, DateTime dataVencimento,
                                            int parcelasCartao) {
    RequestBody corpo;
    // With 1 or less the "cartao" member is left out altogether; with 3 the body starts with
    // "cartao":{"fmc_qtde_parcelas":3}.
    if (parcelasCartao > 1)
        corpo.object("cartao", RequestBody().number("fmc_qtde_parcelas", parcelasCartao));
    corpo.text("fmo_sacado_nome", nomeCliente)
        .text("fmo_sacado_apelido", apelidoCliente)
        .text("fmo_sacado_tipo_pessoa", tipoPessoa)
        .text("fmo_sacado_cnpj_cpf", documentoCliente)
        .text("fmo_sacado_endereco", endereco)
        .text("fmo_sacado_endereco_numero", numero)
        .text("fmo_sacado_endereco_complemento", complemento)
        .text("fmo_sacado_bairro", bairro)
        .text("fmo_sacado_cep", cep)
        .text("fmo_sacado_cidade", cidade)
        .text("fmo_sacado_uf", uf)
        .money("fmo_valor", valor)
        .date("fmo_data_vencimento", dataVencimento)
        .text("fmo_descricao", descricao);
    return Inserir(GetUrlBase(conta), "/api/v1/FinanceiroMovimento/ContaReceber", conta.PIXAPAY_IPK,
                   conta.PIXAPAY_TOKEN_BASIC, corpo);
}

// Checks the answer again from the start, since it accepts any text and not just what
// ValidarRetorno let through. On a failure the id, link and kind keep their initial values, so
// Status has to be read first.
TPixapayPagamento TPixapayService::LerRetornoContaReceber(const QString& jsonRetorno) {
    TPixapayPagamento resultado;
    const std::optional<Json> json = parseObject(jsonRetorno);
    if (!json) {
        resultado.Status = "erro";
        resultado.MensagemErro = "Resposta invalida da API";
        return resultado;
    }
    resultado.Status = textField(*json, "status");
    if (resultado.Status != "sucesso") {
        resultado.MensagemErro = textField(*json, "mensagem");
        return resultado;
    }
    const Json& registros = jsonMember(*json, "registros");
    if (!registros.is_array()) {
        resultado.Status = "erro";
        resultado.MensagemErro = "Registros nao retornados";
    } else if (registros.empty()) {
        resultado.Status = "erro";
        resultado.MensagemErro = "Registros vazios";
    } else {
        const Json& primeiro = registros.front();
        // integerField raises for an id that is not an integer or does not fit. Catching it here
        // keeps the promise to report through Status, and returning at once leaves the link unset.
        // A missing id gives 0 without an error.
        try {
            resultado.IdCR = integerField(primeiro, "fmo_idpk");
        } catch (const ConvertError& erro) {
            resultado.Status = "erro";
            resultado.MensagemErro = erro.Message();
            return resultado;
        }
        resultado.LinkPagamento = textField(primeiro, "fmo_link_compartilhamento");
        resultado.Tipo = Pixapay_CR;
    }
    return resultado;
}

std::unique_ptr<Json> TPixapayService::ConsultarPagamentos(const TClasseConta& conta, DateTime dataIni,
                                                           DateTime dataFim, TPixapayTipoConsulta tipo) {
    QString caminho;
    // Boletos and cards are filtered by payment date under these names; receivables use the
    // settlement date and replace both names below.
    QString de = "pagamento_de";
    QString ate = "pagamento_ate";
    switch (tipo) {
        case Pixapay_Boleto: caminho = "/api/v1/Boleto/Consultar"; break;
        case Pixapay_Cartao: caminho = "/api/v1/Cartao/Consultar"; break;
        case Pixapay_CR:
            caminho = "/api/v1/FinanceiroMovimento/ContaReceber";
            de = "data_quitacao_de";
            ate = "data_quitacao_ate";
            break;
    }
    const QString url = GetUrlBase(conta) + caminho + "?empresa_idpk=" + percentEncoded(conta.PIXAPAY_IPK) + "&" + de +
                        "=" + dateToText(dataIni) + "&" + ate + "=" + dateToText(dataFim);
    const HttpResponse resposta = sendRequest(url, "GET", conta.PIXAPAY_TOKEN_BASIC, {});
    const QString texto = QString::fromUtf8(resposta.body);
    if (texto.isEmpty()) {
        // Nothing with an error status is a failure, not a period without payments.
        if (!resposta.succeeded())
            throw EPixapayError(kEmptyAnswer);
        return nullptr;
    }
    const std::optional<Json> json = parseObject(texto);
    if (!json)
        throw EPixapayError(kInvalidAnswer);
    // Stricter than ValidarRetorno: an answer without a status fails here too.
    if (jsonString(jsonMember(*json, "status")) != "sucesso")
        throw EPixapayError(texto);
    const Json& registros = jsonMember(*json, "registros");
    // An empty array is a valid result, a period without payments, whereas the answer to a post
    // must contain a record.
    if (!registros.is_array())
        throw EPixapayError(kInvalidAnswer);
    // registros points into the local parsed answer, which is destroyed on return, so the caller
    // receives its own copy.
    return std::make_unique<Json>(registros);
}

TPixapayPagamento TPixapayService::MapearCartao(const Json& registro) {
    TPixapayPagamento resultado;
    resultado.IdCR = integerField(registro, "fmc_idpk");
    resultado.Identificador = textField(registro, "fmc_identificador");
    resultado.LinkPagamento = textField(registro, "fmc_link_compartilhamento");
    resultado.Status = textField(registro, "fmc_status");
    // Amount and fee are required: a record without them raises ConvertError instead of passing
    // for a charge of zero.
    resultado.ValorOriginal = numberField(registro, "fmc_valor", true);
    resultado.ValorTaxa = numberField(registro, "fmc_taxa", true);
    resultado.DataCriacao = ConverterData(textField(registro, "fmc_data"));
    const Json& pagamento = jsonMember(registro, "pagamento");
    // Without payment details the charge stands in for them: a charge of 100.00 is reported as
    // 100.00 paid on its creation date.
    if (pagamento.is_object()) {
        readTransaction(pagamento, resultado, true);
    } else {
        resultado.ValorPago = resultado.ValorOriginal;
        resultado.DataPagamento = resultado.DataCriacao;
    }
    resultado.Tipo = Pixapay_Cartao;
    return resultado;
}

TPixapayPagamento TPixapayService::MapearBoleto(const Json& registro) {
    TPixapayPagamento resultado;
    resultado.IdCR = integerField(registro, "fmb_idpk");
    const double recebido = numberField(registro, "fmb_cobranca_valor_recebido", true);
    const double valor = numberField(registro, "fmb_valor", true);
    // A received amount of 0 falls back to the face value: 0 received on a boleto of 150.00 gives
    // 150.00, while 152.30 received gives 152.30. Both members must be there even though one is
    // used.
    resultado.ValorPago = recebido != 0 ? recebido : valor;
    resultado.ValorMulta = numberField(registro, "fmb_multa", true);
    resultado.ValorDesconto = numberField(registro, "fmb_desconto", true);
    resultado.ValorTaxa = numberField(registro, "fmb_taxa", true);
    // An absent or null date leaves the payment date as it was. Text that is present has to be
    // readable: it raises below, where ConverterData would quietly give the empty date.
    if (hasMember(registro, "fmb_cobranca_data_pagamento") &&
        !jsonMember(registro, "fmb_cobranca_data_pagamento").is_null()) {
        const QString data = textField(registro, "fmb_cobranca_data_pagamento");
        const std::optional<DateTime> lida = parseDateTime(data);
        if (!lida)
            throw ConvertError(QString("'%1' is not a valid date and time").arg(data));
        resultado.DataPagamento = *lida;
    }
    resultado.Status = textField(registro, "fmb_status");
    resultado.Tipo = Pixapay_Boleto;
    return resultado;
}

TPixapayPagamento TPixapayService::MapearLinkPagamento(const Json& registro) {
    TPixapayPagamento resultado;
    resultado.IdCR = integerField(registro, "fmo_idpk");
    resultado.LinkPagamento = textField(registro, "fmo_link_compartilhamento");
    // The amounts of a receivable are optional and count as 0 when missing, unlike the required
    // ones of cards and boletos.
    resultado.ValorOriginal = numberField(registro, "fmo_original_valor");
    resultado.ValorPago = numberField(registro, "fmo_quitada_valor_bruto");
    resultado.ValorLiquido = numberField(registro, "fmo_quitada_valor_liquido");
    resultado.DataCriacao = ConverterData(textField(registro, "fmo_data_emissao"));
    resultado.DataPagamento = ConverterData(textField(registro, "fmo_quitada_data"));
    const Json& financeiro = jsonMember(registro, "financeiro");
    if (financeiro.is_object()) {
        resultado.ValorMulta = numberField(financeiro, "multa");
        resultado.ValorDesconto = numberField(financeiro, "desconto");
    }
    // A receivable paid by card carries the card's data inside it. This is read after the
    // settlement values, so that the card's figures replace them where they exist.
    const Json& cartao = jsonMember(registro, "cartao");
    if (cartao.is_object()) {
        resultado.ValorTaxa = numberField(cartao, "fmc_taxa");
        const Json& pagamento = jsonMember(cartao, "pagamento");
        if (pagamento.is_object()) {
            // Only a positive amount replaces the settled one: with 200.00 settled, a card amount
            // of 0 or none at all leaves 200.00. The false below stops readTransaction from
            // overwriting this choice.
            if (numberField(pagamento, "fmc_transacao_valor_recebido") > 0)
                resultado.ValorPago = numberField(pagamento, "fmc_transacao_valor_recebido");
            readTransaction(pagamento, resultado, false);
        }
    }
    // The status comes from the receivable itself, not from the card nested in it.
    resultado.Status = textField(registro, "fmo_status");
    resultado.Tipo = Pixapay_CR;
    return resultado;
}

}  // namespace novaprox
