#pragma once

#include <QString>

#include <memory>

#include "platform/reflection/ClassInfo.h"
#include "platform/text/JsonFwd.h"

namespace novaprox {

/// The key under which a property travels in the field-wise JSON, when it is not the property's own name with its
/// first letter in lower case.
struct JsonKey {
    QString key;
};

/// The field-wise JSON of a described object: one member per property, numbers as numbers, texts as texts, Booleans as
/// Booleans, enumerations as their ordinals, dates as UTC in ISO 8601 (the empty date as null), binary data in base 64,
/// held objects as objects (null when none) and lists as arrays. Derived, read-only values are left out.
Json toFieldJson(Reflected& object, const ClassInfo& info);
QString toFieldJsonText(Reflected& object, const ClassInfo& info);

/// Reads a document of that form into the object: members that name no property are ignored, a missing member leaves
/// its property alone. Raises ConvertError for a value that its property cannot hold.
void fromFieldJson(Reflected& object, const ClassInfo& info, const Json& json);

/// The text's object read into a new T; null for an empty text or JSON null. Raises ConvertError "The input value is
/// not a valid Object" for anything else that is not a JSON object.
template <typename T>
std::unique_ptr<T> fromFieldJsonText(const QString& text);

/// The key of a property in the field-wise JSON.
QString fieldJsonKey(const PropertyInfo& property);

namespace reflection {
/// Null for an empty text or JSON null; raises as fromFieldJsonText.
std::unique_ptr<Json> parseFieldJsonObject(const QString& text);
}  // namespace reflection

template <typename T>
std::unique_ptr<T> fromFieldJsonText(const QString& text) {
    const std::unique_ptr<Json> json = reflection::parseFieldJsonObject(text);
    if (!json)
        return nullptr;
    auto object = std::make_unique<T>();
    fromFieldJson(*object, T::Info(), *json);
    return object;
}

/// A deep copy of a described object, made through its field-wise JSON.
template <typename T>
std::unique_ptr<T> ClonarViaJson(T& object) {
    auto copy = std::make_unique<T>();
    fromFieldJson(*copy, T::Info(), toFieldJson(object, T::Info()));
    return copy;
}

}  // namespace novaprox
