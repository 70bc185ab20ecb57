#include "updater/run/UPessoaReceita.h"

#include "platform/Exception.h"
#include "platform/text/Json.h"

namespace novaprox {

namespace {

Json objectOf(const QString& text) {
    std::optional<Json> json = parseJson(text.toUtf8());
    if (!json || !json->is_object())
        throw Exception("O texto não é um objeto JSON.");
    return std::move(*json);
}

/// A scalar member as text; a number or a Boolean as its JSON. An object or array where text belongs is an error.
QString text(const Json& object, const char* key) {
    const Json& value = jsonMember(object, key);
    if (value.is_structured())
        throw Exception(QString("O membro \"%1\" não é um texto.").arg(key));
    return jsonString(value);
}

template <class Item, class Read>
std::vector<Item> array(const Json& object, const char* key, Read read) {
    const Json& value = jsonMember(object, key);
    if (value.is_null())
        return {};
    if (!value.is_array())
        throw Exception(QString("O membro \"%1\" não é uma lista.").arg(key));
    std::vector<Item> items;
    for (const Json& element : value) {
        if (!element.is_object())
            throw Exception(QString("Um item de \"%1\" não é um objeto.").arg(key));
        items.push_back(read(element));
    }
    return items;
}

template <class Activity>
Activity activity(const Json& json) {
    return {text(json, "code"), text(json, "text")};
}

TQsaClass partner(const Json& json) {
    return {text(json, "nome"), text(json, "qual")};
}

template <class Activity>
Json activityJson(const Activity& a) {
    return Json{{"code", a.code}, {"text", a.text}};
}

Json partnerJson(const TQsaClass& q) {
    return Json{{"nome", q.nome}, {"qual", q.qual}};
}

}  // namespace

QString TAtividade_principalClass::ToJsonString() const {
    return jsonToText(activityJson(*this));
}

TAtividade_principalClass TAtividade_principalClass::FromJsonString(const QString& json) {
    return activity<TAtividade_principalClass>(objectOf(json));
}

QString TAtividades_secundariasClass::ToJsonString() const {
    return jsonToText(activityJson(*this));
}

TAtividades_secundariasClass TAtividades_secundariasClass::FromJsonString(const QString& json) {
    return activity<TAtividades_secundariasClass>(objectOf(json));
}

QString TQsaClass::ToJsonString() const {
    return jsonToText(partnerJson(*this));
}

TQsaClass TQsaClass::FromJsonString(const QString& json) {
    return partner(objectOf(json));
}

QString TExtraClass::ToJsonString() const {
    return "{}";
}

TExtraClass TExtraClass::FromJsonString(const QString& json) {
    objectOf(json);
    return {};
}

QString TPessoaReceita::ToJsonString() const {
    Json json = Json::object();
    json["abertura"] = abertura;
    json["atividade_principal"] = Json::array();
    for (const auto& a : atividade_principal)
        json["atividade_principal"].push_back(activityJson(a));
    json["atividades_secundarias"] = Json::array();
    for (const auto& a : atividades_secundarias)
        json["atividades_secundarias"].push_back(activityJson(a));
    json["bairro"] = bairro;
    json["capital_social"] = capital_social;
    json["cep"] = cep;
    json["cnpj"] = cnpj;
    json["complemento"] = complemento;
    json["data_situacao"] = data_situacao;
    json["data_situacao_especial"] = data_situacao_especial;
    json["efr"] = efr;
    json["email"] = email;
    json["extra"] = Json::object();
    json["fantasia"] = fantasia;
    json["logradouro"] = logradouro;
    json["motivo_situacao"] = motivo_situacao;
    json["municipio"] = municipio;
    json["natureza_juridica"] = natureza_juridica;
    json["nome"] = nome;
    json["numero"] = numero;
    json["qsa"] = Json::array();
    for (const auto& q : qsa)
        json["qsa"].push_back(partnerJson(q));
    json["situacao"] = situacao;
    json["situacao_especial"] = situacao_especial;
    json["status"] = status;
    json["telefone"] = telefone;
    json["tipo"] = tipo;
    json["uf"] = uf;
    json["ultima_atualizacao"] = ultima_atualizacao;
    return jsonToText(json);
}

std::unique_ptr<TPessoaReceita> TPessoaReceita::FromJsonString(const QString& text_) {
    const Json json = objectOf(text_);
    if (const Json& extra = jsonMember(json, "extra"); !extra.is_null() && !extra.is_object())
        throw Exception("O membro \"extra\" não é um objeto.");
    auto p = std::make_unique<TPessoaReceita>();
    p->abertura = text(json, "abertura");
    p->atividade_principal =
        array<TAtividade_principalClass>(json, "atividade_principal", activity<TAtividade_principalClass>);
    p->atividades_secundarias =
        array<TAtividades_secundariasClass>(json, "atividades_secundarias", activity<TAtividades_secundariasClass>);
    p->bairro = text(json, "bairro");
    p->capital_social = text(json, "capital_social");
    p->cep = text(json, "cep");
    p->cnpj = text(json, "cnpj");
    p->complemento = text(json, "complemento");
    p->data_situacao = text(json, "data_situacao");
    p->data_situacao_especial = text(json, "data_situacao_especial");
    p->efr = text(json, "efr");
    p->email = text(json, "email");
    p->fantasia = text(json, "fantasia");
    p->logradouro = text(json, "logradouro");
    p->motivo_situacao = text(json, "motivo_situacao");
    p->municipio = text(json, "municipio");
    p->natureza_juridica = text(json, "natureza_juridica");
    p->nome = text(json, "nome");
    p->numero = text(json, "numero");
    p->qsa = array<TQsaClass>(json, "qsa", partner);
    p->situacao = text(json, "situacao");
    p->situacao_especial = text(json, "situacao_especial");
    p->status = text(json, "status");
    p->telefone = text(json, "telefone");
    p->tipo = text(json, "tipo");
    p->uf = text(json, "uf");
    p->ultima_atualizacao = text(json, "ultima_atualizacao");
    return p;
}

}  // namespace novaprox
