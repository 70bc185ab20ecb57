#pragma once

#include <QStringList>

namespace novaprox {

/// How numbers and dates are written and read.
struct FormatSettings {
    QChar decimalSeparator;
    QChar thousandSeparator;
    QChar dateSeparator = u'/';
    QChar timeSeparator = u':';
    QString shortDateFormat;
    QString longDateFormat;
    QString shortTimeFormat = "hh:nn";
    QString longTimeFormat = "hh:nn:ss";
    QString currencySymbol;
    /// Where symbol and sign stand, numbered as in the Windows regional settings: positive 0 is "$1" and 2 is "$ 1";
    /// negative 0 is "($1)" and 8 is "-1 $".
    int positiveCurrencyFormat = 0;
    int negativeCurrencyFormat = 0;
    int currencyDecimals = 2;
    QStringList shortMonthNames;
    QStringList longMonthNames;
    /// Sunday first.
    QStringList shortDayNames;
    QStringList longDayNames;

    static const FormatSettings& brazilian();
    /// Also the settings for text that programs read, since its decimal separator is a full stop.
    static const FormatSettings& american();

    /// The process-wide default of every formatting routine; Brazilian until it is set. Safe on any thread.
    static const FormatSettings& current();
    /// `settings` must outlive its use: pass brazilian() or american().
    static void setCurrent(const FormatSettings& settings);
};

}  // namespace novaprox
