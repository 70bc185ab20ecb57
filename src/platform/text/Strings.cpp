/*
 * Upper-cases, quotes, splits and joins text; splitLines undoes joinLines for lines free of
 * breaks, as both treat a line end as closing a line.
 */
#include "platform/text/Strings.h"

namespace novaprox {

QString asciiUpper(QString text) {
    for (QChar& character : text) {
        if (character >= u'a' && character <= u'z')
            character = QChar(character.unicode() - u'a' + u'A');
    }
    return text;
}

QString quoted(const QString& text) {
    return u'\'' + QString(text).replace("'", "''") + u'\'';
}

QStringList splitLines(const QString& text) {
    // CR LF goes first, or it would count as two line ends. Splitting the empty text gives one
    // empty piece, so last() has something to read and the result is an empty list.
    QStringList lines = QString(text).replace("\r\n", "\n").replace(u'\r', u'\n').split(u'\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString joinLines(const QStringList& lines) {
    return lines.isEmpty() ? QString() : lines.join("\r\n") + "\r\n";
}

}  // namespace novaprox
