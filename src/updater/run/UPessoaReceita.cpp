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

namespace {

/// Walks the members of the company in the order of its JSON, so that writing and reading share one list.
template <class Pessoa, class Visitor>
void eachMember(Pessoa& p, Visitor& v) {
    v.text("abertura", p.abertura);
    v.list("atividade_principal", p.atividade_principal, activity<TAtividade_principalClass>,
           activityJson<TAtividade_principalClass>);
    v.list("atividades_secundarias", p.atividades_secundarias, activity<TAtividades_secundariasClass>,
           activityJson<TAtividades_secundariasClass>);
    v.text("bairro", p.bairro);
    v.text("capital_social", p.capital_social);
    v.text("cep", p.cep);
    v.text("cnpj", p.cnpj);
    v.text("complemento", p.complemento);
    v.text("data_situacao", p.data_situacao);
    v.text("data_situacao_especial", p.data_situacao_especial);
    v.text("efr", p.efr);
    v.text("email", p.email);
    v.extra("extra");
    v.text("fantasia", p.fantasia);
    v.text("logradouro", p.logradouro);
    v.text("motivo_situacao", p.motivo_situacao);
    v.text("municipio", p.municipio);
    v.text("natureza_juridica", p.natureza_juridica);
    v.text("nome", p.nome);
    v.text("numero", p.numero);
    v.list("qsa", p.qsa, partner, partnerJson);
    v.text("situacao", p.situacao);
    v.text("situacao_especial", p.situacao_especial);
    v.text("status", p.status);
    v.text("telefone", p.telefone);
    v.text("tipo", p.tipo);
    v.text("uf", p.uf);
    v.text("ultima_atualizacao", p.ultima_atualizacao);
}

struct Writer {
    Json json = Json::object();

    void text(const char* key, const QString& value) { json[key] = value; }
    template <class Item, class Read, class Write>
    void list(const char* key, const std::vector<Item>& items, Read, Write write) {
        Json& array = json[key] = Json::array();
        for (const Item& item : items)
            array.push_back(write(item));
    }
    void extra(const char* key) { json[key] = Json::object(); }
};

struct Reader {
    const Json& json;

    void text(const char* key, QString& value) const { value = novaprox::text(json, key); }
    template <class Item, class Read, class Write>
    void list(const char* key, std::vector<Item>& items, Read read, Write) const {
        items = array<Item>(json, key, read);
    }
    // The extra object carries nothing; its shape is checked before any member is read.
    void extra(const char*) const {}
};

}  // namespace

QString TPessoaReceita::ToJsonString() const {
    Writer writer;
    eachMember(*this, writer);
    return jsonToText(writer.json);
}

std::unique_ptr<TPessoaReceita> TPessoaReceita::FromJsonString(const QString& text_) {
    const Json json = objectOf(text_);
    if (const Json& extra = jsonMember(json, "extra"); !extra.is_null() && !extra.is_object())
        throw Exception("O membro \"extra\" não é um objeto.");
    auto p = std::make_unique<TPessoaReceita>();
    Reader reader{json};
    eachMember(*p, reader);
    return p;
}

}  // namespace novaprox
