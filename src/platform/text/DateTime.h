#pragma once

#include <QDateTime>
#include <QMetaType>

#include <compare>

namespace novaprox {

/// A local date and time, a time of day or a span, to the millisecond. It counts from 30 December 1899, and that zero
/// means "empty". A QVariant holds it without conversion: `QVariant value = now();`.
class DateTime {
public:
    static constexpr qint64 kMillisecondsPerDay = 86'400'000;

    constexpr DateTime() = default;
    /// An invalid date counts as day zero, an invalid time as midnight.
    explicit DateTime(QDate date, QTime time = {});
    explicit DateTime(const QDateTime& value);
    /// Raises ConvertError for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static constexpr DateTime fromMilliseconds(qint64 milliseconds) {
        DateTime value;
        value.milliseconds_ = milliseconds;
        return value;
    }
    /// From a number of days whose fraction is the time of day.
    static DateTime fromDays(double days);
    static DateTime fromTime(int hour, int minute, int second = 0, int millisecond = 0);

    constexpr bool isEmpty() const { return milliseconds_ == 0; }
    constexpr qint64 milliseconds() const { return milliseconds_; }
    constexpr double days() const { return static_cast<double>(milliseconds_) / kMillisecondsPerDay; }

    QDate date() const;
    QTime time() const;
    QDateTime toQDateTime() const;
    /// Midnight of the same day.
    DateTime dateOnly() const;
    /// The same time on day zero.
    DateTime timeOnly() const;

    DateTime addSeconds(qint64 seconds) const;
    DateTime addDays(qint64 days) const;
    /// Keeps the time of day; a day that the new month lacks becomes its last.
    DateTime addMonths(int months) const;

    operator QVariant() const;
    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 takes the 0 of the comparison categories for a pointer.
    constexpr auto operator<=>(const DateTime&) const = default;
    friend constexpr DateTime operator+(DateTime a, DateTime b) {
        return fromMilliseconds(a.milliseconds_ + b.milliseconds_);
    }
    friend constexpr DateTime operator-(DateTime a, DateTime b) {
        return fromMilliseconds(a.milliseconds_ - b.milliseconds_);
    }

private:
    qint64 milliseconds_ = 0;
};

/// The moment that the local clock shows, in UTC. A time in the hour that the clocks skip when summer time begins is
/// read as the clock ran before the change, which lands as far after it, on the same day.
QDateTime toUtc(DateTime local);
/// What the local clock shows at a moment. The moment at which the clocks jumped forward from midnight reads as that
/// midnight, where toUtc puts the date of that day, though the clock itself had already jumped past it.
DateTime fromUtc(const QDateTime& moment);

/// Whole units between two moments, in either order.
qint64 daysBetween(DateTime a, DateTime b);
qint64 minutesBetween(DateTime a, DateTime b);
qint64 secondsBetween(DateTime a, DateTime b);

}  // namespace novaprox

Q_DECLARE_TYPEINFO(novaprox::DateTime, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(novaprox::DateTime)
