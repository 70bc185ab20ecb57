#pragma once

#include <QByteArray>
#include <QString>

/// The family's "ANSI" code page. All 256 bytes survive decoding and encoding.
namespace novaprox {

/// A character that the code page lacks becomes "?".
QByteArray toWindows1252(QStringView text);
QString fromWindows1252(QByteArrayView bytes);

/// Decodes a text file: UTF-8 when it starts with that byte order mark or is valid as such, else Windows-1252.
QString decodeText(QByteArrayView bytes);

}  // namespace novaprox
