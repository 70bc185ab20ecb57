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
