#pragma once

#include <nlohmann/json.hpp>

#include <QString>

#include <optional>

namespace novaprox {

/// A JSON value whose objects keep the order of their keys. Headers name it through platform/text/JsonFwd.h.
using Json = nlohmann::ordered_json;

/// Nothing for a text that is not JSON, or that is nested deeper than any document of ours.
std::optional<Json> parseJson(const QByteArray& utf8);
/// Compact, or indented by that many blanks.
QString jsonToText(const Json& value, int indent = -1);

/// The member of an object; a null value when there is none or `object` is no object.
const Json& jsonMember(const Json& object, const char* key);
/// A string as it is, null as the empty text, anything else as its JSON.
QString jsonString(const Json& value);

}  // namespace novaprox

/// Lets a QString be assigned to and read from a JSON value.
template <>
struct nlohmann::adl_serializer<QString> {
    static void to_json(novaprox::Json& json, const QString& text) { json = text.toStdString(); }
    static void from_json(const novaprox::Json& json, QString& text) { text = novaprox::jsonString(json); }
};
