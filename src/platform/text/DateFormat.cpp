/*
 * Writes moments through a letter picture and reads them back with regular expressions. Formatting
 * walks the picture run by run and turns each run of a letter into a number or a name from the
 * settings. Reading matches date and time in one pattern, takes the order of day and month from
 * the settings, and lets QDate and QTime reject what the pattern alone would accept. The ISO
 * reader shares the time pattern and the validity check but ignores the settings.
 */
#include "platform/text/DateFormat.h"

#include <QRegularExpression>

#include "platform/os/Clock.h"

namespace novaprox {
namespace {

// The width is a minimum and nothing is cut off: 7 at width 2 gives "07", 12 at width 1 stays
// "12".
QString padded(int value, qsizetype width) {
    return QString::number(value).rightJustified(width, u'0');
}

/// One or two letters give the number, three the short name and more the long one.
QString numberOrName(int number, qsizetype letters, const QString& shortName, const QString& longName) {
    if (letters <= 2)
        return padded(number, letters);
    return letters == 3 ? shortName : longName;
}

/// What a run of one picture letter stands for.
QString fieldText(char letter, qsizetype count, DateTime value, const FormatSettings& settings) {
    const QDate date = value.date();
    const QTime time = value.time();
    // QDate numbers Monday 1 to Sunday 7; the remainder turns Sunday into 0, the first entry of
    // the day name lists.
    const int weekday = date.dayOfWeek() % 7;
    const int month = date.month() - 1;
    const qsizetype width = qMin<qsizetype>(count, 2);
    switch (letter) {
        case 'd':
            return numberOrName(date.day(), count, settings.shortDayNames.value(weekday),
                                settings.longDayNames.value(weekday));
        case 'm':
            return numberOrName(date.month(), count, settings.shortMonthNames.value(month),
                                settings.longMonthNames.value(month));
        // One or two letters give the last two digits, so 2024 becomes "24"; three or more give
        // all four.
        case 'y': return count <= 2 ? padded(date.year() % 100, 2) : padded(date.year(), 4);
        case 'h': return padded(time.hour(), width);
        case 'n': return padded(time.minute(), width);
        case 's': return padded(time.second(), width);
        // A single z is written without padding; a longer run has three digits, so 7 ms becomes
        // "007".
        default: return padded(time.msec(), count == 1 ? 1 : 3);
    }
}

/// A two-digit year lies within fifty years of today.
int fullYear(const QString& digits) {
    const int thisYear = today().date().year();
    if (digits.isEmpty())
        return thisYear;
    if (digits.size() > 2)
        return digits.toInt();
    // In 2025 the window starts at 1975: "75" gives 1975 + 0, and "74" gives 1975 + (74 - 75 +
    // 100) % 100 = 2074. Adding 100 keeps the dividend from going negative, as the remainder would
    // take its sign.
    const int earliest = thisYear - 50;
    return earliest + (digits.toInt() - earliest % 100 + 100) % 100;
}

QTime timeIn(const QRegularExpressionMatch& match) {
    // A group that did not take part is captured as empty text, which toInt reads as 0. The
    // fraction is padded or cut to three digits to become milliseconds: "5" gives 500 and "1234"
    // gives 123.
    return {match.captured("hour").toInt(), match.captured("minute").toInt(), match.captured("second").toInt(),
            match.captured("fraction").leftJustified(3, u'0', true).toInt()};
}

// The patterns check only the number of digits, so 31/02 or 25:00 gets through them and is turned
// away here.
std::optional<DateTime> ifValid(QDate date, QTime time) {
    return date.isValid() && time.isValid() ? std::optional(DateTime(date, time)) : std::nullopt;
}

// Named groups let both patterns below share this text without disturbing their own numbered
// groups for the date. A fraction is accepted only after seconds.
constexpr const char* kTimePattern =
    R"((?<hour>\d{1,2}):(?<minute>\d{1,2})(?::(?<second>\d{1,2})(?:[.,](?<fraction>\d+))?)?)";

}  // namespace

QString formatDateTime(const QString& picture, DateTime value, const FormatSettings& settings) {
    QString text;
    char previousField = 0;
    // The loop has no step of its own: each branch leaves `end` behind what it consumed, and `at`
    // moves there.
    for (qsizetype at = 0; at < picture.size();) {
        const QChar symbol = picture[at];
        qsizetype end = at + 1;
        if (symbol == u'"' || symbol == u'\'') {
            while (end < picture.size() && picture[end] != symbol)
                text += picture[end++];
            // Steps over the closing quote. If the quote is never closed, `end` passes the
            // picture's size and the loop simply stops.
            ++end;
        } else if (QLatin1String("dmyhnsz").contains(symbol.toLower())) {
            while (end < picture.size() && picture[end].toLower() == symbol.toLower())
                ++end;
            const char letter = symbol.toLower().toLatin1();
            // Separators and quoted text do not reset the previous field, so the mm in "hh:mm" is
            // the minute. It is then remembered as 'n', so in "hh:mm dd/mm" the second mm is the
            // month.
            previousField = letter == 'm' && previousField == 'h' ? 'n' : letter;
            text += fieldText(previousField, end - at, value, settings);
        } else if (symbol == u'/') {
            text += settings.dateSeparator;
        } else {
            text += symbol == u':' ? settings.timeSeparator : symbol;
        }
        at = end;
    }
    return text;
}

QString dateToText(DateTime value, const FormatSettings& settings) {
    return formatDateTime(settings.shortDateFormat, value, settings);
}

QString timeToText(DateTime value, const FormatSettings& settings) {
    return formatDateTime(settings.longTimeFormat, value, settings);
}

QString dateTimeToText(DateTime value, const FormatSettings& settings) {
    const QString date = dateToText(value, settings);
    return value.timeOnly().isEmpty() ? date : date + ' ' + timeToText(value, settings);
}

namespace {

/// A date, a time, or a date and then a time.
QRegularExpressionMatch matchMoment(const QString& text) {
    // Groups 1 to 3 are the parts of the date. After a date comes the end of the text, or blanks
    // with an optional dash and then a time, as in "05/03/2024 - 10:20". Since both halves are
    // optional, an empty text matches as well.
    static const QRegularExpression pattern(
        QString(R"(^(?:(\d{1,2})/(\d{1,2})(?:/(\d{1,4}))?(?:$|\s+(?:-\s+)?))?(?:%1)?$)").arg(kTimePattern));
    return pattern.match(text.trimmed());
}

std::optional<DateTime> momentOf(const QRegularExpressionMatch& match, const FormatSettings& settings) {
    // A time alone is placed on day zero, which makes it equal to a plain time of day.
    if (!match.hasCaptured(1))
        return ifValid(DateTime().date(), timeIn(match));
    // The first letter of the short date format settles the order: "03/04" is 3 April under
    // "dd/MM/yyyy" and 4 March under "MM/dd/yyyy".
    const bool dayFirst = settings.shortDateFormat.startsWith(u'd');
    const QDate date(fullYear(match.captured(3)), match.captured(dayFirst ? 2 : 1).toInt(),
                     match.captured(dayFirst ? 1 : 2).toInt());
    return ifValid(date, timeIn(match));
}

}  // namespace

std::optional<DateTime> parseDateTime(const QString& text, const FormatSettings& settings) {
    const QRegularExpressionMatch match = matchMoment(text);
    // Covers both a failed match and the empty text, which matches with length zero and would
    // otherwise be read as midnight on day zero.
    if (match.capturedLength() == 0)
        return std::nullopt;
    return momentOf(match, settings);
}

std::optional<DateTime> parseDate(const QString& text, const FormatSettings& settings) {
    const QRegularExpressionMatch match = matchMoment(text);
    if (!match.hasCaptured(1) || match.hasCaptured("hour"))
        return std::nullopt;
    return momentOf(match, settings);
}

std::optional<DateTime> parseIsoDateTime(const QString& text) {
    static const QRegularExpression pattern(
        QString(R"(^(\d{4})-(\d\d)-(\d\d)(?:[T ]%1(?:Z|[+-]\d\d(?::?\d\d)?)?)?$)").arg(kTimePattern));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    // Without a match every capture is empty, and the date 0-0-0 that results is invalid, so no
    // separate test is needed.
    return ifValid({match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()}, timeIn(match));
}

}  // namespace novaprox
