/*
 * Converts described objects to JSON and back by walking the properties that a ClassInfo lists.
 * Writing turns each property's variant into a JSON scalar, or recurses into a held object or
 * list. Reading looks each property up by the same fieldJsonKey and hands the converted value to
 * the property's setter, so a change in one direction needs its counterpart in the other. Reading
 * alters the target as it goes: an exception midway leaves the properties before it already
 * changed.
 */
#include "platform/reflection/FieldJson.h"

#include "platform/Exception.h"
#include "platform/text/Json.h"

namespace novaprox {
namespace {

// The declared type decides first; the kind of the value actually held is only the fallback for
// types not named here.
Json valueToJson(const QVariant& value, QMetaType type) {
    if (isNull(value))
        return nullptr;
    if (type == QMetaType::fromType<DateTime>()) {
        const DateTime moment = variantToDateTime(value);
        if (moment.isEmpty())
            return nullptr;
        // The local clock is turned into UTC before writing: 10:00 at three hours behind UTC goes
        // out as 13:00:00.000Z.
        return toUtc(moment).toString(Qt::ISODateWithMs).toStdString();
    }
    // An enumeration has a type id of its own, which no case below names, so it has to be caught
    // before the switch.
    if (type.flags().testFlag(QMetaType::IsEnumeration))
        return variantToInt64(value);
    switch (type.id()) {
        case QMetaType::Bool: return variantToBool(value);
        case QMetaType::Double:
        case QMetaType::Float: return variantToDouble(value);
        case QMetaType::QString: return variantToText(value).toStdString();
        case QMetaType::QByteArray: return variantToBytes(value).toBase64().toStdString();
        default: break;
    }
    switch (kindOf(value)) {
        case VariantKind::Integer: return variantToInt64(value);
        case VariantKind::Float: return variantToDouble(value);
        case VariantKind::Boolean: return variantToBool(value);
        default: return variantToText(value).toStdString();
    }
}

// Only dates and binary data look at the declared type. Otherwise the JSON value's own kind
// chooses what the variant holds, so a number given for a text property reaches the setter as a
// number. Null becomes an invalid QVariant.
QVariant jsonToValue(const Json& json, QMetaType type) {
    if (json.is_null())
        return {};
    if (type == QMetaType::fromType<DateTime>()) {
        if (!json.is_string())
            throw ConvertError("Data inválida no JSON.");
        const QString text = QString::fromStdString(json.get<std::string>());
        // The resulting time spec tells the forms apart: a "Z" or an offset names an exact moment,
        // while a text without either is parsed as local time.
        const QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
        // A text without an offset is the local clock as it reads, also in an hour that the clocks skipped.
        if (moment.timeSpec() == Qt::LocalTime && moment.date().isValid() && moment.time().isValid())
            return DateTime(moment.date(), moment.time());
        if (!moment.isValid())
            throw ConvertError("Data inválida no JSON: " + text);
        return fromUtc(moment);
    }
    if (type.id() == QMetaType::QByteArray && json.is_string())
        return QByteArray::fromBase64(QByteArray::fromStdString(json.get<std::string>()));
    if (json.is_boolean())
        return json.get<bool>();
    // Must come before is_number, which is true for integers as well; read as a double, an integer
    // beyond 2^53 could lose its last digits.
    if (json.is_number_integer())
        return static_cast<qint64>(json.get<std::int64_t>());
    if (json.is_number())
        return json.get<double>();
    if (json.is_string())
        return QString::fromStdString(json.get<std::string>());
    // Arrays and objects end here, since a plain value has no place for them.
    throw ConvertError("Valor JSON sem representação: " + QString::fromStdString(json.dump()));
}

}  // namespace

// A JsonKey attribute wins over the name; without one, "CustomerName" becomes "customerName". The
// empty name is checked because key[0] needs a character.
QString fieldJsonKey(const PropertyInfo& property) {
    if (const JsonKey* key = property.attribute<JsonKey>())
        return key->key;
    QString key = property.name;
    if (!key.isEmpty())
        key[0] = key[0].toLower();
    return key;
}

// Recursion ends only at objects that hold no others, so the objects must not refer back to each
// other in a circle.
Json toFieldJson(Reflected& object, const ClassInfo& info) {
    Json json = Json::object();
    for (const PropertyInfo* property : info.properties()) {
        const std::string key = fieldJsonKey(*property).toStdString();
        switch (property->kind) {
            case PropertyInfo::Kind::Value:
                if (!property->readOnly)
                    json[key] = valueToJson(property->get(object), property->type);
                break;
            case PropertyInfo::Kind::Object:
                // A property without class information gets no member at all, unlike a described
                // one that holds nothing, which is written as null.
                if (property->readOnly || !property->objectInfo)
                    break;
                if (Reflected* held = property->object(object))
                    json[key] = toFieldJson(*held, *property->objectInfo);
                else
                    json[key] = nullptr;
                break;
            case PropertyInfo::Kind::ObjectList: {
                if (!property->objectInfo)
                    break;
                Json items = Json::array();
                // Each item is dereferenced, so the list must not contain null pointers. An empty
                // list is still written, as [], and reading that back empties the target's list.
                for (Reflected* item : property->items(object))
                    items.push_back(toFieldJson(*item, *property->objectInfo));
                json[key] = std::move(items);
                break;
            }
        }
    }
    return json;
}

QString toFieldJsonText(Reflected& object, const ClassInfo& info) {
    return jsonToText(toFieldJson(object, info));
}

void fromFieldJson(Reflected& object, const ClassInfo& info, const Json& json) {
    // Checked at every level of the recursion, so a list item that is null or a plain number
    // raises here too.
    if (!json.is_object())
        throw ConvertError("The input value is not a valid Object");
    for (const PropertyInfo* property : info.properties()) {
        const auto member = json.find(fieldJsonKey(*property).toStdString());
        if (member == json.end())
            continue;
        switch (property->kind) {
            case PropertyInfo::Kind::Value:
                if (!property->readOnly)
                    property->set(object, jsonToValue(*member, property->type));
                break;
            case PropertyInfo::Kind::Object: {
                // Null leaves the held object as it is, whereas for a plain value null is passed
                // to the setter as an empty variant.
                if (property->readOnly || !property->objectInfo || member->is_null())
                    break;
                Reflected* held = property->object(object);
                // An object is made only when none is held. An existing one is filled in place and
                // keeps the values that the JSON does not mention.
                if (!held && property->makeObject)
                    held = property->makeObject(object);
                if (held)
                    fromFieldJson(*held, *property->objectInfo, *member);
                break;
            }
            case PropertyInfo::Kind::ObjectList:
                if (!property->objectInfo || !member->is_array())
                    break;
                // The list is replaced, not extended, so it is emptied before the first append. A
                // member that is not an array never gets this far and leaves the items alone.
                property->clearItems(object);
                for (const Json& item : *member)
                    fromFieldJson(*property->append(object), *property->objectInfo, item);
                break;
        }
    }
}

namespace reflection {

std::unique_ptr<Json> parseFieldJsonObject(const QString& text) {
    if (text.trimmed().isEmpty())
        return nullptr;
    std::optional<Json> json = parseJson(text.toUtf8());
    // Null has to be picked out before the object test, which it would fail; text that does not
    // parse yields no value and raises below.
    if (json && json->is_null())
        return nullptr;
    if (!json || !json->is_object())
        throw ConvertError("The input value is not a valid Object");
    return std::make_unique<Json>(std::move(*json));
}

}  // namespace reflection
}  // namespace novaprox
