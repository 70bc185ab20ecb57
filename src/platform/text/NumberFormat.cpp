/*
 * Writes numbers by picture and reads plain ones. formatFloat has the picture split into sections,
 * picks one by the sign of the value and by whether it rounds to zero, and lets render merge the
 * rounded digits with the section's items. The digits come from decimal text instead of binary
 * arithmetic, so a typed half rounds as typed. formatCurrency only builds a picture for
 * formatFloat.
 */
#include "platform/text/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace novaprox {
namespace {

/// What a double holds reliably. Rounding from this many digits takes 2.675 as it was typed, not as 2.67499999...
constexpr int kSignificantDigits = 15;

/// One section of a picture, taken apart.
struct Section {
    enum class Kind { Literal, Digit, Point };
    struct Item {
        Kind kind;
        QChar literal;
    };

    void add(QChar symbol);

    std::vector<Item> items;
    int wholePlaces = 0;
    int requiredWholePlaces = 0;
    int decimalPlaces = 0;
    int requiredDecimalPlaces = 0;
    bool hasPoint = false;
    bool grouped = false;
};

// Counts places while it records the items. Required places run from the first "0" to the point
// and from the point to the last "0": "0##" needs three whole digits, ".0#0" three decimals.
void Section::add(QChar symbol) {
    if (symbol == u',') {
        grouped = true;
    } else if (symbol == u'.') {
        if (!std::exchange(hasPoint, true))
            items.push_back({Kind::Point});
    } else if (symbol != u'0' && symbol != u'#') {
        items.push_back({Kind::Literal, symbol});
    } else if (hasPoint) {
        items.push_back({Kind::Digit});
        ++decimalPlaces;
        if (symbol == u'0')
            requiredDecimalPlaces = decimalPlaces;
    } else {
        items.push_back({Kind::Digit});
        ++wholePlaces;
        if (symbol == u'0' || requiredWholePlaces > 0)
            ++requiredWholePlaces;
    }
}

// Quote marks are dropped and what they enclose is copied, even ";" and the other quote mark.
// There is at least one section, perhaps without items.
std::vector<Section> sectionsOf(const QString& picture) {
    std::vector<Section> sections(1);
    QChar quote;
    for (const QChar symbol : picture) {
        if (!quote.isNull() && symbol == quote)
            quote = {};
        else if (!quote.isNull())
            sections.back().items.push_back({Section::Kind::Literal, symbol});
        else if (symbol == u'"' || symbol == u'\'')
            quote = symbol;
        else if (symbol == u';')
            sections.emplace_back();
        else
            sections.back().add(symbol);
    }
    return sections;
}

/// The decimal digits of magnitude × 10^decimals, rounded half up, without leading zeros: empty for zero.
QString scaledDigits(double magnitude, int decimals) {
    const QString scientific = QString::number(magnitude, 'e', kSignificantDigits - 1);
    const qsizetype mark = scientific.indexOf(u'e');
    const QString digits = scientific.left(mark).remove(u'.');
    // How many leading digits survive: 2.675 with two decimals gives "267500000000000" and
    // exponent 0, so 0 + 1 + 2 = 3 are kept, the next is 5, and 267 becomes 268.
    const int kept = scientific.mid(mark + 1).toInt() + 1 + decimals;
    // Below zero, the value is under a tenth of the last place and cannot round up to it. At
    // exactly zero it still can: 0.005 with two decimals gives 1.
    if (magnitude == 0 || kept < 0)
        return {};
    if (kept >= digits.size())
        return digits.leftJustified(kept, u'0');
    const qint64 rounded = digits.left(kept).toLongLong() + (digits[kept] >= u'5' ? 1 : 0);
    return rounded == 0 ? QString() : QString::number(rounded);
}

QString render(const Section& section, double magnitude, const FormatSettings& settings) {
    // Padding gives the split enough digits: 0.05 for "0.00" is "5", padded to "005", then parted
    // into "0" and "05".
    const QString digits = scaledDigits(magnitude, section.decimalPlaces)
                               .rightJustified(section.requiredWholePlaces + section.decimalPlaces, u'0');
    const QString whole = digits.chopped(section.decimalPlaces);
    QString fraction = digits.right(section.decimalPlaces);
    while (fraction.size() > section.requiredDecimalPlaces && fraction.endsWith(u'0'))
        fraction.chop(1);

    QString text;
    qsizetype written = 0;
    // The first place of the picture takes all the digits for which it has no place.
    const auto writeWholeLeaving = [&](qsizetype remaining) {
        while (whole.size() - written > remaining) {
            text += whole[written++];
            const qsizetype left = whole.size() - written;
            if (section.grouped && left > 0 && left % 3 == 0)
                text += settings.thousandSeparator;
        }
    };

    // Negative while whole places are left, then the index into the fraction. For 1234567 and
    // "#,##0" it starts at -4; the first place must leave three digits and so writes "1", "2", "3"
    // and "4" with their separators.
    int place = -section.wholePlaces;
    for (const Section::Item& item : section.items) {
        if (item.kind == Section::Kind::Literal) {
            text += item.literal;
        } else if (item.kind == Section::Kind::Point) {
            // Writes the whole digits that found no place, as for a picture that starts with the
            // point.
            writeWholeLeaving(0);
            if (!fraction.isEmpty())
                text += settings.decimalSeparator;
        } else if (place < 0) {
            writeWholeLeaving(-++place);
        } else if (place < fraction.size()) {
            text += fraction[place++];
        }
    }
    return text;
}

}  // namespace

QString formatFloat(const QString& picture, double value, const FormatSettings& settings) {
    const std::vector<Section> sections = sectionsOf(picture);
    const auto has = [&](std::size_t index) { return index < sections.size() && !sections[index].items.empty(); };
    if (!has(0) || !std::isfinite(value))
        return floatToText(value, settings);

    const double magnitude = std::abs(value);
    const bool hasOwnSign = value < 0 && has(1);
    const Section& section = sections[hasOwnSign ? 1 : 0];
    // Tested after rounding, so -0.001 by "0.00" shows as zero without a minus sign.
    if (scaledDigits(magnitude, section.decimalPlaces).isEmpty())
        return render(sections[has(2) ? 2 : 0], 0, settings);
    return (value < 0 && !hasOwnSign ? "-" : "") + render(section, magnitude, settings);
}

QString floatToText(double value, const FormatSettings& settings) {
    // Also catches negative zero, which would read "-0".
    if (value == 0)
        return "0";
    return QString::number(value, 'G', kSignificantDigits).remove(u'+').replace(u'.', settings.decimalSeparator);
}

QString formatCurrency(double value, const FormatSettings& settings) {
    const QString amount = ",0." + QString(settings.currencyDecimals, u'0');
    // Quoted, so that a point or "#" in the symbol is copied and not read as part of the picture.
    const QString symbol = '"' + settings.currencySymbol + '"';
    const QString positive = settings.positiveCurrencyFormat == 2 ? "%1 %2" : "%1%2";
    const QString negative = settings.negativeCurrencyFormat == 8 ? "-%2 %1" : "(%1%2)";
    return formatFloat((positive + ';' + negative).arg(symbol, amount), value, settings);
}

std::optional<double> parseFloat(const QString& text, const FormatSettings& settings) {
    if (text.contains(settings.thousandSeparator))
        return std::nullopt;
    bool ok = false;
    const double value = QString(text).replace(settings.decimalSeparator, u'.').toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::optional<int> parseInt(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

std::optional<qint64> parseInt64(const QString& text) {
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

}  // namespace novaprox
