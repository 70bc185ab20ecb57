/*
 * Parses a mask once into a list of positions, each a literal or an editable symbol with its
 * letter case, and works from that list afterwards. format lays a stored value over the positions,
 * valueOf takes the stored value back out of displayed text, and toInputMask translates the
 * positions for Qt.
 */
#include "platform/text/EditMask.h"

#include <QStringList>

namespace novaprox {

EditMask::EditMask(const QString& mask) {
    QChar letterCase = u'!';
    qsizetype at = 0;
    for (; at < mask.size() && mask[at] != u';'; ++at) {
        const QChar symbol = mask[at];
        // The escaped character is consumed here, so even a ";" after a backslash becomes a
        // literal and does not end the pattern.
        if (symbol == u'\\' && at + 1 < mask.size())
            positions_.push_back({mask[++at], true});
        else if (symbol == u'>' || symbol == u'<')
            letterCase = symbol == u'>' && at > 0 && mask[at - 1] == u'<' ? u'!' : symbol;
        else if (symbol != u'!')
            positions_.push_back({symbol, !QLatin1String("09#LlAaCc").contains(symbol), letterCase});
    }

    // Without a ";" this is an empty text, which splits into one empty entry: first() is valid and
    // literals are kept.
    const QStringList options = mask.mid(at + 1).split(u';');
    keepsLiterals_ = options.first() != "0";
    if (!options.value(1).isEmpty())
        blank_ = options[1].front();
}

QString EditMask::format(const QString& value) const {
    QString text;
    qsizetype next = 0;
    for (const Position& position : positions_) {
        const QChar character = next < value.size() ? value[next] : u' ';
        // A literal uses up a character of the value only if it is the same one. With literals
        // kept, "99/99" therefore shows both "12/34" and "1234" as "12/34".
        if (!position.isLiteral || (keepsLiterals_ && character == position.symbol))
            ++next;
        text += position.isLiteral ? position.symbol : character;
    }
    return text;
}

QString EditMask::valueOf(const QString& text) const {
    QString value;
    for (qsizetype at = 0; at < text.size() && at < std::ssize(positions_); ++at) {
        if (keepsLiterals_ || !positions_[at].isLiteral)
            value += text[at] == blank_ ? u' ' : text[at];
    }
    while (!keepsLiterals_ && value.endsWith(u' '))
        value.chop(1);
    return value;
}

QString EditMask::toInputMask() const {
    const QLatin1String ours("09#LlAaCc");
    const QLatin1String qts("90#AaNnXx");
    QString mask;
    QChar letterCase = u'!';
    for (const Position& position : positions_) {
        if (position.isLiteral) {
            mask.append(u'\\').append(position.symbol);
            continue;
        }
        if (position.letterCase != letterCase)
            mask += letterCase = position.letterCase;
        // Both strings pair up by index. The digits are swapped, because Qt requires a digit at 9
        // and merely permits one at 0.
        mask += qts[ours.indexOf(position.symbol)];
    }
    return mask.isEmpty() ? mask : mask + u';' + blank_;
}

}  // namespace novaprox
