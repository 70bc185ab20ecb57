/*
 * Converts dynamic values and compares them. kindOf sorts the Qt types into a few kinds, and the
 * other functions branch on that kind instead of the type. variantToInt goes through
 * variantToInt64, and that, like variantToBool and variantToDateTime, may fall back on
 * variantToDouble. A value that fits nowhere ends in cannotConvert, which throws.
 */
#include "platform/text/Variant.h"

#include <cmath>
#include <utility>

#include "platform/Exception.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Strings.h"
#include "platform/text/Windows1252.h"

namespace novaprox {
namespace {

// Other is named by its type, because variantToText would call back here for it without end.
[[noreturn]] void cannotConvert(const QVariant& value, const char* target) {
    const QString shown = kindOf(value) == VariantKind::Other ? QString(value.typeName()) : variantToText(value);
    throw ConvertError(QString("'%1' não é %2.").arg(shown, target));
}

// The current format wins: only a text it refuses is read with the American one.
std::optional<double> numberIn(const QString& text) {
    const auto number = parseFloat(text);
    return number ? number : parseFloat(text, FormatSettings::american());
}

bool isOrdinal(VariantKind kind) {
    return kind == VariantKind::Integer || kind == VariantKind::Boolean;
}

}  // namespace

VariantKind kindOf(const QVariant& value) {
    const QMetaType type = value.metaType();
    switch (type.id()) {
        case QMetaType::UnknownType: return VariantKind::Null;
        case QMetaType::Bool: return VariantKind::Boolean;
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::ULongLong: return VariantKind::Integer;
        case QMetaType::Float:
        case QMetaType::Double: return VariantKind::Float;
        case QMetaType::QChar:
        case QMetaType::QString: return VariantKind::Text;
        case QMetaType::QByteArray: return VariantKind::Binary;
        default: break;
    }
    // DateTime has no constant type id, so it cannot be a case label above.
    if (type == QMetaType::fromType<DateTime>())
        return VariantKind::DateTime;
    return type.flags().testFlag(QMetaType::IsEnumeration) ? VariantKind::Integer : VariantKind::Other;
}

QString variantToText(const QVariant& value) {
    switch (kindOf(value)) {
        case VariantKind::Null: return {};
        case VariantKind::Boolean: return value.toBool() ? "True" : "False";
        case VariantKind::Integer: return QString::number(value.toLongLong());
        case VariantKind::Float: return floatToText(value.toDouble());
        case VariantKind::Text: return value.toString();
        case VariantKind::Binary: return fromWindows1252(value.toByteArray());
        case VariantKind::DateTime: {
            const auto moment = value.value<DateTime>();
            // A moment without a date part is shown as a time alone.
            return moment.dateOnly().isEmpty() ? timeToText(moment) : dateTimeToText(moment);
        }
        case VariantKind::Other: break;
    }
    cannotConvert(value, "um texto");
}

qint64 variantToInt64(const QVariant& value) {
    const VariantKind kind = kindOf(value);
    // Ordinals and whole-number texts skip the double, which holds every integer only up to 2^53:
    // "9007199254740993" would come out one lower.
    if (isOrdinal(kind))
        return value.toLongLong();
    if (const auto whole = kind == VariantKind::Text ? parseInt64(value.toString()) : std::nullopt)
        return *whole;
    const double rounded = std::nearbyint(variantToDouble(value));
    // The cast is undefined outside the range of qint64. NaN needs its own test, as its
    // comparisons are false.
    if (std::isnan(rounded) || std::abs(rounded) >= 0x1p63)
        cannotConvert(value, "um número inteiro válido");
    return static_cast<qint64>(rounded);
}

int variantToInt(const QVariant& value) {
    const qint64 whole = variantToInt64(value);
    if (!std::in_range<int>(whole))
        cannotConvert(value, "um número inteiro de 32 bits");
    return static_cast<int>(whole);
}

double variantToDouble(const QVariant& value) {
    switch (kindOf(value)) {
        case VariantKind::Null: return 0;
        case VariantKind::Boolean:
        case VariantKind::Integer: return static_cast<double>(value.toLongLong());
        case VariantKind::Float: return value.toDouble();
        case VariantKind::DateTime: return value.value<DateTime>().days();
        case VariantKind::Text:
            if (const auto number = numberIn(value.toString()))
                return *number;
            break;
        case VariantKind::Binary:
        case VariantKind::Other: break;
    }
    cannotConvert(value, "um número válido");
}

bool variantToBool(const QVariant& value) {
    // Other texts go on as numbers, so "0" is false, "2" is true and "yes" raises the error.
    if (kindOf(value) == VariantKind::Text) {
        const QString text = value.toString().trimmed();
        if (sameText(text, "True") || sameText(text, "False"))
            return sameText(text, "True");
    }
    return variantToDouble(value) != 0;
}

DateTime variantToDateTime(const QVariant& value) {
    const VariantKind kind = kindOf(value);
    if (kind == VariantKind::DateTime)
        return value.value<DateTime>();
    // Null, Booleans and numbers pass as a count of days, Null as 0; binary data raises the error
    // in variantToDouble.
    if (kind != VariantKind::Text)
        return DateTime::fromDays(variantToDouble(value));
    // ISO 8601 is tried first, so the current format sees only what that refuses.
    if (const auto moment = parseIsoDateTime(value.toString()))
        return *moment;
    if (const auto moment = parseDateTime(value.toString()))
        return *moment;
    cannotConvert(value, "uma data válida");
}

QByteArray variantToBytes(const QVariant& value) {
    return kindOf(value) == VariantKind::Binary ? value.toByteArray() : toWindows1252(variantToText(value));
}

// The order of the tests decides which kind wins: binary data before dates, dates before Booleans
// against text, and double for the rest. So the texts "10" and "9" compare by character, "10"
// first, but the text "10" against the number 9 compares as 10 to 9. A NaN is unordered, and a
// text that cannot be converted raises ConvertError.
std::partial_ordering compareVariants(const QVariant& a, const QVariant& b) {
    if (isNull(a) || isNull(b))
        return isNull(b) <=> isNull(a);

    const VariantKind kindA = kindOf(a);
    const VariantKind kindB = kindOf(b);
    const auto either = [&](VariantKind kind) { return kindA == kind || kindB == kind; };
    if (kindA == VariantKind::Text && kindB == VariantKind::Text)
        return a.toString().compare(b.toString()) <=> 0;
    if (isOrdinal(kindA) && isOrdinal(kindB))
        return a.toLongLong() <=> b.toLongLong();
    if (either(VariantKind::Binary))
        return variantToBytes(a).compare(variantToBytes(b)) <=> 0;
    if (either(VariantKind::DateTime))
        return variantToDateTime(a) <=> variantToDateTime(b);
    if (either(VariantKind::Boolean) && either(VariantKind::Text))
        return variantToBool(a) <=> variantToBool(b);
    return variantToDouble(a) <=> variantToDouble(b);
}

}  // namespace novaprox
