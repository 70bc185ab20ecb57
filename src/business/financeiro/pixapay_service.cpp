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

constexpr const char* kRespostaVazia = "Resposta vazia da Pixapay";
constexpr const char* kRespostaInvalida = "Resposta invalida da Pixapay";

/// A JSON object written member by member, so that money keeps its two decimals ("1234.50").
class Corpo {
public:
    Corpo& texto(const char* chave, const QString& valor) { return bruto(chave, Json(valor.toStdString()).dump()); }
    Corpo& numero(const char* chave, int valor) { return bruto(chave, std::to_string(valor)); }
    Corpo& dinheiro(const char* chave, double valor) {
        return bruto(chave, QString::number(valor, 'f', 2).toStdString());
    }
    Corpo& data(const char* chave, DateTime valor) {
        return texto(chave, valor.isEmpty() ? QString() : valor.date().toString("yyyy-MM-dd"));
    }
    Corpo& objeto(const char* chave, const Corpo& valor) { return bruto(chave, valor.escrito()); }

    std::string escrito() const {
        std::string json = "{";
        for (const auto& [chave, valor] : membros_) {
            if (json.size() > 1)
                json += ',';
            json += Json(chave).dump() + ':' + valor;
        }
        return json + '}';
    }

private:
    Corpo& bruto(const char* chave, std::string valor) {
        membros_.emplace_back(chave, std::move(valor));
        return *this;
    }

    std::vector<std::pair<std::string, std::string>> membros_;
};

QString codificado(const QString& valor) {
    return QString::fromLatin1(QUrl::toPercentEncoding(valor));
}

/// The two headers of every request. A line break in the credentials would add headers of its own.
QStringList cabecalhos(const QString& tokenBasic) {
    if (tokenBasic.contains(u'\n') || tokenBasic.contains(u'\r'))
        throw EPixapayError("Token da Pixapay invalido: contem quebra de linha");
    return {"Content-Type: application/json", "Authorization: Basic " + tokenBasic};
}

/// The credentials travel only over HTTPS; an address of another kind is left to the HTTP client to refuse.
void exigeHttps(const QString& url) {
    if (url.startsWith("http://", Qt::CaseInsensitive))
        throw EPixapayError("Endereco da Pixapay sem HTTPS: as credenciais nao seguem em texto aberto");
}

HttpResponse troca(const QString& url, const QByteArray& metodo, const QString& tokenBasic, const QByteArray& corpo) {
    HttpRequest request;
    request.headers = cabecalhos(tokenBasic);
    exigeHttps(url);
    request.url = url;
    request.method = metodo;
    request.body = corpo;
    HttpClient client;
    return client.send(request);
}

QString PostJson(const QString& url, const QString& tokenBasic, const Corpo& corpo) {
    const HttpResponse resposta = troca(url, "POST", tokenBasic, QByteArray::fromStdString(corpo.escrito()));
    const QString texto = QString::fromUtf8(resposta.body);
    if (texto.isEmpty())
        throw EPixapayError(kRespostaVazia);
    return texto;
}

/// An object parsed from the text; nothing for anything else.
std::optional<Json> objetoDe(const QString& texto) {
    std::optional<Json> json = parseJson(texto.toUtf8());
    if (!json || !json->is_object())
        return std::nullopt;
    return json;
}

QString ValidarRetorno(const QString& texto) {
    const std::optional<Json> json = objetoDe(texto);
    if (!json)
        throw EPixapayError(kRespostaInvalida);
    if (json->contains("status") && jsonString((*json)["status"]) != "sucesso")
        throw EPixapayError(texto);
    const Json& registros = jsonMember(*json, "registros");
    if (!registros.is_array() || registros.empty())
        throw EPixapayError(kRespostaInvalida);
    const Json& primeiro = registros.front();
    if (jsonString(jsonMember(primeiro, "status")) == "erro") {
        const QString mensagem = jsonString(jsonMember(primeiro, "message"));
        throw EPixapayError(mensagem.isEmpty() ? QString("Erro retornado pela Pixapay") : mensagem);
    }
    return texto;
}

/// Posts a new record to `caminho` for the company, and gives back the answer once it reports success.
QString Inserir(const QString& urlBase, const char* caminho, const QString& empresaIPK, const QString& tokenBasic,
                const Corpo& corpo) {
    const QString url = urlBase + caminho + "?empresa_idpk=" + codificado(empresaIPK);
    return ValidarRetorno(PostJson(url, tokenBasic, corpo));
}

// --- Reading records

const char* nomeDoTipo(const Json& valor) {
    return valor.type_name();
}

/// A number of the record; a missing one is 0 unless it is required.
double numero(const Json& registro, const char* chave, bool obrigatorio = false) {
    const Json& valor = jsonMember(registro, chave);
    if (valor.is_null()) {
        if (obrigatorio)
            throw ConvertError(QString("Value '%1' not found").arg(chave));
        return 0;
    }
    if (!valor.is_number())
        throw ConvertError(QString("Conversion from %1 to Double is not supported").arg(nomeDoTipo(valor)));
    return valor.get<double>();
}

int inteiro(const Json& registro, const char* chave) {
    const Json& valor = jsonMember(registro, chave);
    if (valor.is_null())
        return 0;
    if (!valor.is_number_integer())
        throw ConvertError(QString("Conversion from %1 to Integer is not supported").arg(nomeDoTipo(valor)));
    // An id beyond the range would wrap around into another record's id.
    const bool cabe = valor.is_number_unsigned() ? std::in_range<int>(valor.get<std::uint64_t>())
                                                 : std::in_range<int>(valor.get<std::int64_t>());
    if (!cabe)
        throw ConvertError(QString("Value %1 is out of range for Integer").arg(QString::fromStdString(valor.dump())));
    return valor.get<int>();
}

QString texto(const Json& registro, const char* chave) {
    return jsonString(jsonMember(registro, chave));
}

bool tem(const Json& registro, const char* chave) {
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
void leTransacao(const Json& pagamento, TPixapayPagamento& resultado, bool valorPago) {
    if (valorPago && tem(pagamento, "fmc_transacao_valor_recebido"))
        resultado.ValorPago = numero(pagamento, "fmc_transacao_valor_recebido");
    if (tem(pagamento, "fmc_transacao_valor_liquido"))
        resultado.ValorLiquido = numero(pagamento, "fmc_transacao_valor_liquido");
    static constexpr std::pair<const char*, QString TPixapayPagamento::*> textos[] = {
        {"fmc_transacao_nsu", &TPixapayPagamento::NSU},
        {"fmc_transacao_codigo", &TPixapayPagamento::CodigoAutorizacao},
        {"fmc_transacao_bandeira", &TPixapayPagamento::Bandeira},
        {"fmc_transacao_cartao", &TPixapayPagamento::CartaoMascarado},
        {"fmc_transacao_cliente", &TPixapayPagamento::ClienteCartao},
    };
    for (const auto& [chave, membro] : textos) {
        if (tem(pagamento, chave))
            resultado.*membro = texto(pagamento, chave);
    }
    if (tem(pagamento, "fmc_transacao_data"))
        resultado.DataPagamento = ConverterData(texto(pagamento, "fmc_transacao_data"));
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
    Corpo corpo;
    corpo.texto("fmc_descricao", descricao)
        .texto("fmc_cliente_nome", nomeCliente)
        .texto("fmc_cliente_documento", documentoCliente)
        .numero("fmc_qtde_parcelas", 1)
        .dinheiro("fmc_valor", valor)
        .data("fmc_data_expiracao", dataVencimento);
    return Inserir(GetUrlBase(conta), "/api/v1/Cartao/Inserir", conta.PIXAPAY_IPK, conta.PIXAPAY_TOKEN_BASIC, corpo);
}

QString TPixapayService::EnviarBoleto(const QString& urlBase, const QString& empresaIPK, const QString& tokenBasic,
                                      const QString& descricao, const QString& nomeCliente,
                                      const QString& documentoCliente, double valor, DateTime dataVencimento) {
    Corpo corpo;
    corpo.texto("fmc_descricao", descricao)
        .texto("fmc_cliente_nome", nomeCliente)
        .texto("fmc_cliente_documento", documentoCliente)
        .dinheiro("fmc_valor", valor)
        .data("fmc_data_vencimento", dataVencimento);
    return Inserir(urlBase, "/api/v1/Boleto/Inserir", empresaIPK, tokenBasic, corpo);
}

QString TPixapayService::EnviarContaReceber(const TClasseConta& conta, const QString& nomeCliente,
                                            const QString& apelidoCliente, const QString& tipoPessoa,
                                            const QString& documentoCliente, const QString& endereco,
                                            const QString& numero, const QString& complemento, const QString& bairro,
                                            const QString& cep, const QString& cidade, const QString& uf,
                                            const QString& descricao, double valor, DateTime dataVencimento,
                                            int parcelasCartao) {
    Corpo corpo;
    if (parcelasCartao > 1)
        corpo.objeto("cartao", Corpo().numero("fmc_qtde_parcelas", parcelasCartao));
    corpo.texto("fmo_sacado_nome", nomeCliente)
        .texto("fmo_sacado_apelido", apelidoCliente)
        .texto("fmo_sacado_tipo_pessoa", tipoPessoa)
        .texto("fmo_sacado_cnpj_cpf", documentoCliente)
        .texto("fmo_sacado_endereco", endereco)
        .texto("fmo_sacado_endereco_numero", numero)
        .texto("fmo_sacado_endereco_complemento", complemento)
        .texto("fmo_sacado_bairro", bairro)
        .texto("fmo_sacado_cep", cep)
        .texto("fmo_sacado_cidade", cidade)
        .texto("fmo_sacado_uf", uf)
        .dinheiro("fmo_valor", valor)
        .data("fmo_data_vencimento", dataVencimento)
        .texto("fmo_descricao", descricao);
    return Inserir(GetUrlBase(conta), "/api/v1/FinanceiroMovimento/ContaReceber", conta.PIXAPAY_IPK,
                   conta.PIXAPAY_TOKEN_BASIC, corpo);
}

TPixapayPagamento TPixapayService::LerRetornoContaReceber(const QString& jsonRetorno) {
    TPixapayPagamento resultado;
    const std::optional<Json> json = objetoDe(jsonRetorno);
    if (!json) {
        resultado.Status = "erro";
        resultado.MensagemErro = "Resposta invalida da API";
        return resultado;
    }
    resultado.Status = texto(*json, "status");
    if (resultado.Status != "sucesso") {
        resultado.MensagemErro = texto(*json, "mensagem");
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
        try {
            resultado.IdCR = inteiro(primeiro, "fmo_idpk");
        } catch (const ConvertError& erro) {
            resultado.Status = "erro";
            resultado.MensagemErro = erro.Message();
            return resultado;
        }
        resultado.LinkPagamento = texto(primeiro, "fmo_link_compartilhamento");
        resultado.Tipo = Pixapay_CR;
    }
    return resultado;
}

std::unique_ptr<Json> TPixapayService::ConsultarPagamentos(const TClasseConta& conta, DateTime dataIni,
                                                           DateTime dataFim, TPixapayTipoConsulta tipo) {
    QString caminho;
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
    const QString url = GetUrlBase(conta) + caminho + "?empresa_idpk=" + codificado(conta.PIXAPAY_IPK) + "&" + de +
                        "=" + dateToText(dataIni) + "&" + ate + "=" + dateToText(dataFim);
    const HttpResponse resposta = troca(url, "GET", conta.PIXAPAY_TOKEN_BASIC, {});
    const QString texto = QString::fromUtf8(resposta.body);
    if (texto.isEmpty()) {
        // Nothing with an error status is a failure, not a period without payments.
        if (!resposta.succeeded())
            throw EPixapayError(kRespostaVazia);
        return nullptr;
    }
    const std::optional<Json> json = objetoDe(texto);
    if (!json)
        throw EPixapayError(kRespostaInvalida);
    if (jsonString(jsonMember(*json, "status")) != "sucesso")
        throw EPixapayError(texto);
    const Json& registros = jsonMember(*json, "registros");
    if (!registros.is_array())
        throw EPixapayError(kRespostaInvalida);
    return std::make_unique<Json>(registros);
}

TPixapayPagamento TPixapayService::MapearCartao(const Json& registro) {
    TPixapayPagamento resultado;
    resultado.IdCR = inteiro(registro, "fmc_idpk");
    resultado.Identificador = texto(registro, "fmc_identificador");
    resultado.LinkPagamento = texto(registro, "fmc_link_compartilhamento");
    resultado.Status = texto(registro, "fmc_status");
    resultado.ValorOriginal = numero(registro, "fmc_valor", true);
    resultado.ValorTaxa = numero(registro, "fmc_taxa", true);
    resultado.DataCriacao = ConverterData(texto(registro, "fmc_data"));
    const Json& pagamento = jsonMember(registro, "pagamento");
    if (pagamento.is_object()) {
        leTransacao(pagamento, resultado, true);
    } else {
        resultado.ValorPago = resultado.ValorOriginal;
        resultado.DataPagamento = resultado.DataCriacao;
    }
    resultado.Tipo = Pixapay_Cartao;
    return resultado;
}

TPixapayPagamento TPixapayService::MapearBoleto(const Json& registro) {
    TPixapayPagamento resultado;
    resultado.IdCR = inteiro(registro, "fmb_idpk");
    const double recebido = numero(registro, "fmb_cobranca_valor_recebido", true);
    const double valor = numero(registro, "fmb_valor", true);
    resultado.ValorPago = recebido != 0 ? recebido : valor;
    resultado.ValorMulta = numero(registro, "fmb_multa", true);
    resultado.ValorDesconto = numero(registro, "fmb_desconto", true);
    resultado.ValorTaxa = numero(registro, "fmb_taxa", true);
    if (tem(registro, "fmb_cobranca_data_pagamento") &&
        !jsonMember(registro, "fmb_cobranca_data_pagamento").is_null()) {
        const QString data = texto(registro, "fmb_cobranca_data_pagamento");
        const std::optional<DateTime> lida = parseDateTime(data);
        if (!lida)
            throw ConvertError(QString("'%1' is not a valid date and time").arg(data));
        resultado.DataPagamento = *lida;
    }
    resultado.Status = texto(registro, "fmb_status");
    resultado.Tipo = Pixapay_Boleto;
    return resultado;
}

TPixapayPagamento TPixapayService::MapearLinkPagamento(const Json& registro) {
    TPixapayPagamento resultado;
    resultado.IdCR = inteiro(registro, "fmo_idpk");
    resultado.LinkPagamento = texto(registro, "fmo_link_compartilhamento");
    resultado.ValorOriginal = numero(registro, "fmo_original_valor");
    resultado.ValorPago = numero(registro, "fmo_quitada_valor_bruto");
    resultado.ValorLiquido = numero(registro, "fmo_quitada_valor_liquido");
    resultado.DataCriacao = ConverterData(texto(registro, "fmo_data_emissao"));
    resultado.DataPagamento = ConverterData(texto(registro, "fmo_quitada_data"));
    const Json& financeiro = jsonMember(registro, "financeiro");
    if (financeiro.is_object()) {
        resultado.ValorMulta = numero(financeiro, "multa");
        resultado.ValorDesconto = numero(financeiro, "desconto");
    }
    const Json& cartao = jsonMember(registro, "cartao");
    if (cartao.is_object()) {
        resultado.ValorTaxa = numero(cartao, "fmc_taxa");
        const Json& pagamento = jsonMember(cartao, "pagamento");
        if (pagamento.is_object()) {
            if (numero(pagamento, "fmc_transacao_valor_recebido") > 0)
                resultado.ValorPago = numero(pagamento, "fmc_transacao_valor_recebido");
            leTransacao(pagamento, resultado, false);
        }
    }
    resultado.Status = texto(registro, "fmo_status");
    resultado.Tipo = Pixapay_CR;
    return resultado;
}

}  // namespace novaprox
