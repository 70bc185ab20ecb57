#include "framework/UClassePadraoExportarJson.h"

#include "framework/UClassePadrao.h"
#include "framework/UClassePadraoDAO.h"
#include "framework/UListaPadrao.h"
#include "platform/text/Json.h"

namespace novaprox {
namespace {

/// A JSON value as the value that SetPropertyValue converts.
QVariant toVariant(const novaprox::Json& value) {
    if (value.is_null())
        return {};
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number_integer())
        return static_cast<qint64>(value.get<std::int64_t>());
    if (value.is_number())
        return value.get<double>();
    return jsonString(value);
}

}  // namespace

novaprox::Json TClassePadraoExportarJson::ObjectToJson(TClassePadrao& model, int nivel, int nivelMaximo) {
    novaprox::Json json = novaprox::Json::object();
    if (nivel > nivelMaximo)
        return json;
    for (const PropertyInfo* propriedade : model.TipoClasse().properties()) {
        const std::string nome = propriedade->name.toStdString();
        switch (propriedade->kind) {
            case PropertyInfo::Kind::Object: {
                Reflected* held = propriedade->object(model);
                if (auto* contido = dynamic_cast<TClassePadrao*>(held)) {
                    try {
                        novaprox::Json inner = ObjectToJson(*contido, nivel + 1, nivelMaximo);
                        if (!inner.empty())
                            json[nome] = std::move(inner);
                    } catch (const std::exception&) {
                        // A held object that cannot be written is left out; the rest of the object still is.
                    }
                } else if (auto* lista = dynamic_cast<TListaPadraoBase*>(held)) {
                    novaprox::Json itens = novaprox::Json::array();
                    try {
                        for (const auto& item : lista->Itens()) {
                            if (item->isLive())
                                itens.push_back(ObjectToJson(*item, nivel + 1, nivelMaximo));
                        }
                    } catch (const std::exception&) {
                        itens = novaprox::Json::array();
                    }
                    if (!itens.empty())
                        json[nome] = std::move(itens);
                }
                break;
            }
            case PropertyInfo::Kind::ObjectList: break;
            case PropertyInfo::Kind::Value: {
                const std::vector<const TAtributo*> colunas = propriedade->attributesOf<TAtributo>();
                const std::vector<const TAtributoJson*> chaves = propriedade->attributesOf<TAtributoJson>();
                if (colunas.empty() && chaves.empty()) {
                    // Read anyway: a getter may make what it gives on demand.
                    propriedade->get(model);
                    break;
                }
                const std::string texto = variantToText(model.GetPropertyValue(*propriedade)).toStdString();
                // Attributes in their order of declaration, whichever kind they are.
                for (const std::any& atributo : propriedade->attributes) {
                    if (const auto* coluna = std::any_cast<TAtributo>(&atributo))
                        json[coluna->NomeCampo.toStdString()] = texto;
                    else if (const auto* chave = std::any_cast<TAtributoJson>(&atributo))
                        json[chave->NomeKey.toStdString()] = texto;
                }
                break;
            }
        }
    }
    return json;
}

QString TClassePadraoExportarJson::ToJson(int nivelMaximo) {
    novaprox::Json array = novaprox::Json::array();
    if (model_) {
        array.push_back(ObjectToJson(*model_, 1, nivelMaximo));
    } else if (lista_) {
        for (const auto& item : lista_->Itens()) {
            if (item->isLive())
                array.push_back(ObjectToJson(*item, 1, nivelMaximo));
        }
    } else {
        json_.clear();
        return json_;
    }
    json_ = jsonToText(array, 4);
    return json_;
}

bool TClassePadraoExportarJson::FromJson(const QString& json) {
    if (!model_)
        return false;
    const std::optional<novaprox::Json> parsed = parseJson(json.toUtf8());
    if (!parsed || !parsed->is_object())
        return false;
    for (const auto& [chave, valor] : parsed->items()) {
        // Only the top level is read: a nested object or array is no value of a property.
        if (valor.is_structured())
            continue;
        const QString nome = QString::fromStdString(chave);
        const PropertyInfo* alvo = nullptr;
        for (const PropertyInfo* propriedade : model_->TipoClasse().properties()) {
            for (const TAtributoJson* atributo : propriedade->attributesOf<TAtributoJson>()) {
                if (atributo->NomeKey == nome)
                    alvo = propriedade;
            }
        }
        QString nomePropriedade = alvo ? alvo->name : model_->GetDAO().GetPropertyName(nome);
        if (!nomePropriedade.isEmpty() && model_->TemProperty(nomePropriedade))
            model_->SetPropertyValue(nomePropriedade, toVariant(valor));
    }
    return true;
}

}  // namespace novaprox
