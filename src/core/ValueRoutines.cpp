/*
 * Rounds amounts, classifies numeric fields by name, and tests, compares and converts dynamic
 * values. Conversion runs in two steps: GetVarTypePorKind picks the carrier type for a property,
 * then converted() brings the value to it. VariantVazio also serves the conversion, where an empty
 * value becomes the integer 0.
 */
#include "core/ValueRoutines.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/Exception.h"
#include "platform/text/Strings.h"

namespace novaprox {
namespace {

long double powerOfTen(int exponent) {
    return std::pow(10.0L, exponent);
}

QVariant converted(const QVariant& value, QMetaType carrier) {
    if (carrier == QMetaType::fromType<DateTime>())
        return variantToDateTime(value);
    switch (carrier.id()) {
        case QMetaType::Bool: return variantToBool(value);
        // The test comes first so that an empty text gives 0 and never reaches the integer
        // conversion.
        case QMetaType::Int: return VariantVazio(value) ? 0 : variantToInt(value);
        case QMetaType::LongLong: return VariantVazio(value) ? 0 : variantToInt64(value);
        case QMetaType::Double: return variantToDouble(value);
        case QMetaType::QString: return variantToText(value);
        case QMetaType::QByteArray: return variantToBytes(value);
        case QMetaType::QVariant: return value;
        default: throw ConvertError("Tipo sem representação em Variant.");
    }
}

}  // namespace

double ArredondaABNT(double valor, int decimais) {
    // In billionths of the last kept digit: an exact half, and how much may follow it while it still counts as one.
    constexpr long double kUnit = 1e9L;
    constexpr long double kHalf = kUnit / 2;
    // This comes to 1000 billionths, so a discarded part up to 500001000 still counts as an exact
    // half.
    constexpr long double kTolerance = kUnit / 10 * 0.00001L;

    const long double scale = powerOfTen(decimais);
    // In a large amount the noise past 15 digits is more than a billionth of a cent.
    const long double scaled = toFifteenDigits(static_cast<double>(std::abs(valor) * scale));
    long double kept = std::floor(scaled);
    const long double discarded = std::round((scaled - kept) * kUnit);
    const bool isOdd = std::fmod(kept, 2) != 0;
    // With two decimals, 2.345 scales to 234.5; 234 is even, so the result is 2.34. 2.355 scales
    // to 235.5; 235 is odd, so it rises to 2.36.
    if (discarded > kHalf + kTolerance || (discarded >= kHalf && isOdd))
        ++kept;
    // The sign was dropped for the scaling and returns here. Zero is answered apart, so that a
    // small negative amount does not become a negative zero.
    return kept == 0 ? 0 : std::copysign(static_cast<double>(kept / scale), valor);
}

double toFifteenDigits(double valor) {
    return QString::number(valor, 'g', 15).toDouble();
}

double Arredonda(long double valor, int digito) {
    const long double step = powerOfTen(digito);
    // Adding the half with the value's own sign before truncating moves halves away from zero: for
    // 25 and `digito` 1, 2.5 becomes 3 and the result 30.
    const long double steps = std::trunc(valor / step + (valor < 0 ? -0.5L : 0.5L));
    return steps == 0 ? 0 : static_cast<double>(steps * step);
}

bool IntToBool(int valor) {
    return valor == 1;
}

bool LogicoToBool(TLogico valor) {
    return valor == tlSim;
}

bool EhCampoQuantidade(const QString& nomeCampo) {
    static constexpr std::array kMarks{"QTD", "QT", "QUANT", "EST", "SALDO", "PESO"};
    // Only ASCII letters are raised: Unicode case folding would take "ſ" for an "S".
    const QString name = asciiUpper(nomeCampo);
    // A mark counts anywhere in the name, not just at its start, so a short new mark can catch
    // unrelated fields.
    return std::ranges::any_of(kMarks, [&](const char* mark) { return name.contains(QLatin1String(mark)); });
}

bool EhCampoValor(const QString&) {
    return true;
}

bool VariantVazio(const QVariant& valor) {
    switch (kindOf(valor)) {
        // Text is judged by its length alone: "0" is not empty, although the number 0 is.
        case VariantKind::Text: return valor.toString().isEmpty();
        case VariantKind::Binary: return valor.toByteArray().isEmpty();
        case VariantKind::Other: return false;
        default: return variantToDouble(valor) == 0;
    }
}

bool VariantsIguais(const QVariant& a, const QVariant& b) {
    try {
        // Two texts are never compared as numbers, so "01" and "1" differ.
        if (kindOf(a) == VariantKind::Text || kindOf(b) == VariantKind::Text)
            return variantToText(a) == variantToText(b);
        return std::is_eq(compareVariants(a, b));
    } catch (const ConvertError&) {
        return false;
    }
}

QMetaType GetVarTypePorKind(QMetaType tipo) {
    if (tipo.id() == QMetaType::QVariant)
        return tipo;
    // A default value of the type is built merely to ask its kind.
    switch (kindOf(QVariant(tipo))) {
        case VariantKind::Integer:
            // Size decides: an 8-byte integer travels as qint64, a 2-byte one as int.
            return tipo.sizeOf() > 4 ? QMetaType::fromType<qint64>() : QMetaType::fromType<int>();
        case VariantKind::Float: return QMetaType::fromType<double>();
        case VariantKind::Text: return QMetaType::fromType<QString>();
        // The invalid type matches no case in converted(), which then raises ConvertError.
        case VariantKind::Other: return {};
        default: return tipo;
    }
}

QVariant VariantParaTValue(const QVariant& valor, QMetaType tipo) {
    try {
        return converted(valor, GetVarTypePorKind(tipo));
    } catch (const ConvertError&) {
        // Replaces the message of whichever conversion failed, so callers see one text for every
        // ConvertError.
        throw ConvertError("Error ao converter para Variant.");
    }
}

}  // namespace novaprox
