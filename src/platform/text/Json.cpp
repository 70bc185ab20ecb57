/*
 * Parses JSON without exceptions, refusing what nests too deep, and reads members so that a
 * missing one gives null and lookups can be chained without a check at each step.
 */
#include "platform/text/Json.h"

#include <algorithm>

namespace novaprox {
namespace {

/// Copying and writing a value recurse, so a hostile answer must not choose how deep.
constexpr int kMaxDepth = 200;

}  // namespace

std::optional<Json> parseJson(const QByteArray& utf8) {
    bool tooDeep = false;
    // Once tooDeep is set, each later event is refused as well, so the remaining text is not kept.
    const auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
        tooDeep = tooDeep || depth > kMaxDepth;
        return !tooDeep;
    };
    Json value = Json::parse(utf8.cbegin(), utf8.cend(), limitDepth, false);
    if (tooDeep || value.is_discarded())
        return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(value));
}

QString jsonToText(const Json& value, int indent) {
    // Invalid UTF-8 in a string becomes the replacement character; the strict handler would throw.
    return QString::fromStdString(value.dump(indent, ' ', false, Json::error_handler_t::replace));
}

const Json& jsonMember(const Json& object, const char* key) {
    // Static, so the returned reference outlives the call.
    static const Json null;
    const auto member = object.find(key);
    return member == object.end() ? null : *member;
}

QString jsonString(const Json& value) {
    if (value.is_string())
        return QString::fromStdString(value.get_ref<const std::string&>());
    return value.is_null() ? QString() : jsonToText(value);
}

}  // namespace novaprox
