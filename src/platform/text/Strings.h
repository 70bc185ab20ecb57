#pragma once

#include <QStringList>

namespace novaprox {

/// True for a text that is empty or holds only white space.
inline bool isBlank(QStringView text) {
    return text.trimmed().isEmpty();
}

/// Equality without regard to letter case.
inline bool sameText(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

/// The text with "a" to "z" raised to upper case and every other character as it is.
QString asciiUpper(QString text);

/// The text between single quotes, its own doubled: a literal for SQL and filter expressions.
QString quoted(const QString& text);

/// Splits at CR LF, CR or LF. A line end at the very end adds no empty line.
QStringList splitLines(const QString& text);
/// Ends every line with CR LF.
QString joinLines(const QStringList& lines);

}  // namespace novaprox
