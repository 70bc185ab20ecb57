#pragma once

#include <QString>

#include <optional>

#include "platform/text/FormatSettings.h"

namespace novaprox {

/// Writes a number by a picture such as ",0.00;(,0.00)" or "#,##0 Kb": "0" is a required digit, "#" an optional one,
/// "." the decimal separator, "," turns thousands separators on, quoted and other characters are copied, and ";"
/// parts the pictures for positive, negative and zero values. A half rounds away from zero.
QString formatFloat(const QString& picture, double value, const FormatSettings& settings = FormatSettings::current());

/// The shortest form, with at most 15 significant digits and no thousands separators.
QString floatToText(double value, const FormatSettings& settings = FormatSettings::current());

/// An amount of money with its symbol, such as "R$ 1.234,50".
QString formatCurrency(double value, const FormatSettings& settings = FormatSettings::current());

/// Reads a number without thousands separators; blanks around it are allowed.
std::optional<double> parseFloat(const QString& text, const FormatSettings& settings = FormatSettings::current());
std::optional<int> parseInt(const QString& text);
std::optional<qint64> parseInt64(const QString& text);

}  // namespace novaprox
