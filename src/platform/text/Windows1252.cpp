/*
 * Converts between UTF-16 and Windows-1252, with a single table serving both directions, and finds
 * the encoding of a text file by trying UTF-8 first.
 */
#include "platform/text/Windows1252.h"

#include <QStringDecoder>

#include <string_view>

namespace novaprox {
namespace {

/// Bytes 0x80 to 0x9F, the only ones that differ from Latin-1. The five unassigned ones stand for themselves.
constexpr std::u16string_view kUpperControls = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
// The position in the table is the byte minus 0x80, so a lost or extra character would shift the
// others.
static_assert(kUpperControls.size() == 32);

char encode(char16_t character) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<char>(character);
    const std::size_t index = kUpperControls.find(character);
    return index == std::u16string_view::npos ? '?' : static_cast<char>(0x80 + index);
}

}  // namespace

QByteArray toWindows1252(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar character : text) {
        // A surrogate pair gives one "?", from its high half.
        if (!character.isLowSurrogate())
            bytes += encode(character.unicode());
    }
    return bytes;
}

QString fromWindows1252(QByteArrayView bytes) {
    QString text = QString::fromLatin1(bytes);
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (byte >= 0x80 && byte < 0xA0)
            text[at] = kUpperControls[byte - 0x80];
    }
    return text;
}

QString decodeText(QByteArrayView bytes) {
    // Stateless makes a sequence cut off at the end count as an error.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Storing the result as a QString runs the decoder, which must happen before hasError is
    // asked.
    const QString text = utf8(bytes);
    return utf8.hasError() && !bytes.startsWith("\xEF\xBB\xBF") ? fromWindows1252(bytes) : text;
}

}  // namespace novaprox
