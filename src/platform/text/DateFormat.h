#pragma once

#include <QString>

#include <optional>

#include "platform/text/DateTime.h"
#include "platform/text/FormatSettings.h"

namespace novaprox {

/// Writes a moment by a picture such as "dd/MM/yyyy - HH:nn:ss". Letter case is free: d, m and y are the date; h, n, s
/// and z the time; an m that follows the hour is the minute. "/" and ":" are the separators of the settings; quoted and
/// other characters are copied.
QString formatDateTime(const QString& picture, DateTime value,
                       const FormatSettings& settings = FormatSettings::current());

QString dateToText(DateTime value, const FormatSettings& settings = FormatSettings::current());
QString timeToText(DateTime value, const FormatSettings& settings = FormatSettings::current());
/// The short date and the long time; the time is left out at exactly midnight.
QString dateTimeToText(DateTime value, const FormatSettings& settings = FormatSettings::current());

/// Reads a date in the order of the settings, a time, or both. The year may be short or left out.
std::optional<DateTime> parseDateTime(const QString& text, const FormatSettings& settings = FormatSettings::current());
/// Reads a date alone, as parseDateTime does; text that holds a time is none.
std::optional<DateTime> parseDate(const QString& text, const FormatSettings& settings = FormatSettings::current());
/// Reads "yyyy-mm-dd" with an optional time after a "T" or a blank. The clock reading is kept; a zone is ignored.
std::optional<DateTime> parseIsoDateTime(const QString& text);

}  // namespace novaprox
