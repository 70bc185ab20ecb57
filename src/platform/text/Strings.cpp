#include "platform/text/Strings.h"

namespace novaprox {

QString quoted(const QString& text) {
    return u'\'' + QString(text).replace("'", "''") + u'\'';
}

QStringList splitLines(const QString& text) {
    QStringList lines = QString(text).replace("\r\n", "\n").replace(u'\r', u'\n').split(u'\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString joinLines(const QStringList& lines) {
    return lines.isEmpty() ? QString() : lines.join("\r\n") + "\r\n";
}

}  // namespace novaprox
