/*
 * Keeps a moment as one signed count of milliseconds and derives everything else from it.
 * Splitting into date and time rounds down to the day, so moments before day zero work as well.
 * The conversions to and from UTC form a pair: where the clocks skip a midnight, toUtc chooses a
 * moment for it and fromUtc recognises that moment, so a plain date survives the round trip.
 */
#include "platform/text/DateTime.h"

#include <QVariant>

#include <cmath>

#include "platform/Exception.h"

namespace novaprox {
namespace {

// The Julian day number of 30 December 1899; 1 January 1900, Julian day 2,415,021, is therefore
// day 2.
constexpr qint64 kJulianDayOfZero = 2'415'019;
/// Far beyond any calendar date, and far from overflowing the milliseconds.
constexpr double kMaxDays = 1e9;

qint64 millisecondOfDay(qint64 milliseconds) {
    const qint64 rest = milliseconds % DateTime::kMillisecondsPerDay;
    // The remainder keeps the sign of the dividend, so -1 is lifted to 86,399,999, the last
    // millisecond of the day before.
    return rest < 0 ? rest + DateTime::kMillisecondsPerDay : rest;
}

qint64 millisecondsBetween(DateTime a, DateTime b) {
    return std::abs((a - b).milliseconds());
}

}  // namespace

DateTime::DateTime(QDate date, QTime time)
    : milliseconds_((date.isValid() ? date.toJulianDay() - kJulianDayOfZero : 0) * kMillisecondsPerDay +
                    time.msecsSinceStartOfDay()) {}

DateTime::DateTime(const QDateTime& value) : DateTime(value.date(), value.time()) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond)
    : DateTime(QDate(year, month, day), QTime(hour, minute, second, millisecond)) {
    // The constructor delegated to accepts invalid parts and replaces them, so the original
    // arguments have to be tested here.
    if (!QDate::isValid(year, month, day) || !QTime::isValid(hour, minute, second, millisecond))
        throw ConvertError("Data ou hora inválida.");
}

DateTime DateTime::fromDays(double days) {
    // NaN needs its own test because every comparison with it is false, and llround has no defined
    // result for it.
    if (std::isnan(days) || std::abs(days) > kMaxDays)
        throw ConvertError("Data ou hora inválida.");
    return fromMilliseconds(std::llround(days * kMillisecondsPerDay));
}

DateTime DateTime::fromTime(int hour, int minute, int second, int millisecond) {
    return {1899, 12, 30, hour, minute, second, millisecond};
}

QDate DateTime::date() const {
    // dateOnly is a whole multiple of a day, so the division is exact for negative values too: -1
    // ms has the date 29 December 1899.
    return QDate::fromJulianDay(kJulianDayOfZero + dateOnly().milliseconds_ / kMillisecondsPerDay);
}

QTime DateTime::time() const {
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(millisecondOfDay(milliseconds_)));
}

QDateTime DateTime::toQDateTime() const {
    return {date(), time()};
}

DateTime DateTime::dateOnly() const {
    return *this - timeOnly();
}

DateTime DateTime::timeOnly() const {
    return fromMilliseconds(millisecondOfDay(milliseconds_));
}

DateTime DateTime::addSeconds(qint64 seconds) const {
    return fromMilliseconds(milliseconds_ + seconds * 1000);
}

DateTime DateTime::addDays(qint64 days) const {
    return fromMilliseconds(milliseconds_ + days * kMillisecondsPerDay);
}

DateTime DateTime::addMonths(int months) const {
    return DateTime(date().addMonths(months), time());
}

DateTime::operator QVariant() const {
    return QVariant::fromValue(*this);
}

QDateTime toUtc(DateTime local) {
    const QDateTime clock = local.toQDateTime();
    if (clock.isValid())
        return clock.toUTC();
    // A day earlier the clock still ran as it did before the change.
    const int offset = QDateTime(clock.date().addDays(-1), clock.time()).offsetFromUtc();
    // With a clock three hours behind UTC that jumps from 00:00 to 01:00, the skipped midnight
    // takes the previous day's offset of -10,800 s and becomes 03:00 UTC, the moment of the jump.
    return QDateTime(clock.date(), clock.time(), Qt::UTC).addSecs(-offset);
}

DateTime fromUtc(const QDateTime& moment) {
    const QDateTime local = moment.toLocalTime();
    // A date is its midnight, and a date whose midnight the clocks skipped went out as the moment of the jump.
    const int before = moment.addMSecs(-1).toLocalTime().offsetFromUtc();
    // The offset grows only across a forward jump. For 03:00 UTC in a zone going from -3 to -2
    // hours, the old offset reads 00:00, so the date's midnight is returned instead of 01:00. A
    // jump at another hour falls through to the ordinary reading.
    if (before < local.offsetFromUtc()) {
        const QDateTime clockBefore = moment.toUTC().addSecs(before);
        if (clockBefore.time() == QTime(0, 0))
            return DateTime(clockBefore.date());
    }
    return DateTime(local);
}

// Counts full spans of 24 hours, not changes of date: from 23:59 to 00:01 the next day is 0.
qint64 daysBetween(DateTime a, DateTime b) {
    return millisecondsBetween(a, b) / DateTime::kMillisecondsPerDay;
}

qint64 minutesBetween(DateTime a, DateTime b) {
    return millisecondsBetween(a, b) / 60'000;
}

qint64 secondsBetween(DateTime a, DateTime b) {
    return millisecondsBetween(a, b) / 1000;
}

}  // namespace novaprox
