#pragma once

#include <QVariant>

#include <compare>

#include "platform/text/DateTime.h"

/// The rules for dynamic values. Null is the invalid QVariant, a date is a DateTime, binary data is a QByteArray.
/// Every conversion takes Null as the type's empty value and raises ConvertError for what it cannot convert.
namespace novaprox {

enum class VariantKind { Null, Boolean, Integer, Float, Text, DateTime, Binary, Other };

VariantKind kindOf(const QVariant& value);

inline bool isNull(const QVariant& value) {
    return !value.isValid();
}

/// Numbers and dates in the current formats, Booleans as "True" and "False", binary data read as Windows-1252.
QString variantToText(const QVariant& value);
/// A fraction is rounded, a half to the even neighbour.
qint64 variantToInt64(const QVariant& value);
/// As variantToInt64, and the value must fit 32 bits.
int variantToInt(const QVariant& value);
/// A text may use the current decimal separator or a full stop.
double variantToDouble(const QVariant& value);
/// Any number but zero is true; a text is a number, "True" or "False".
bool variantToBool(const QVariant& value);
/// A number counts days; a text is in the current format or ISO 8601.
DateTime variantToDateTime(const QVariant& value);
/// Binary data as it is, anything else as its text in Windows-1252.
QByteArray variantToBytes(const QVariant& value);

/// Orders two values, Null first. Two texts compare as texts; a text against another kind is converted to that kind.
std::partial_ordering compareVariants(const QVariant& a, const QVariant& b);

}  // namespace novaprox
