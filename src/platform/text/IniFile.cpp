/*
 * Reads and edits INI files line by line, so that comments, blank lines and unknown content
 * survive an edit. Nothing is cached: each read loads the file into a new Document and searches
 * its lines. Each write goes through change, which under a lock loads the file, applies one edit
 * to the lines and replaces the file only if they differ. Document also remembers the encoding and
 * line end, so that the file is written back in its own form.
 */
#include "platform/text/IniFile.h"

#include <mutex>
#include <utility>

#include "platform/Exception.h"
#include "platform/os/Files.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Strings.h"
#include "platform/text/Windows1252.h"

namespace novaprox {
namespace {

constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";

// No value means that the line is not a heading, while "[]" is a heading with an empty name. Text
// after the bracket is ignored, so "[ Main ] ; note" gives "Main".
std::optional<QString> sectionOf(const QString& line) {
    const QString text = line.trimmed();
    if (!text.startsWith(u'['))
        return std::nullopt;
    return text.mid(1).section(u']', 0, 0).trimmed();
}

/// Empty for a comment and for a line without a key.
QString keyOf(const QString& line) {
    const qsizetype equals = line.indexOf(u'=');
    const QString key = line.left(equals).trimmed();
    return equals < 0 || key.startsWith(u';') ? QString() : key;
}

QString valueOf(const QString& line) {
    // Splits at the first "=" only, so "a=b=c" has the value "b=c".
    return line.section(u'=', 1).trimmed();
}

}  // namespace

/// The lines of the file, and the encoding and line end to write them back with.
class IniFile::Document {
public:
    /// The lines of a section: its heading is `begin`. Of two sections with one name, the first counts.
    struct Range {
        qsizetype begin;
        qsizetype end;
    };

    explicit Document(const QString& path) {
        // A missing file counts as empty, so reads give their defaults and the first write creates
        // it.
        const QByteArray bytes = fileExists(path) ? readFile(path) : QByteArray();
        const QString text = decodeText(bytes);
        hasByteOrderMark_ = bytes.startsWith(kByteOrderMark);
        // A one-byte code page has as many characters as bytes, whereas in UTF-8 a letter such as
        // "é" takes two bytes. A pure ASCII file without a byte order mark has equal counts and is
        // not marked as UTF-8.
        isUtf8_ = text.size() != bytes.size();
        // Only a file whose line breaks are all bare "\n" keeps them; an empty or mixed one is
        // written with "\r\n".
        lineEnd_ = text.contains(u'\n') && !text.contains(u'\r') ? "\n" : "\r\n";
        lines = splitLines(text);
    }

    std::optional<Range> findSection(const QString& section) const {
        for (qsizetype begin = 0; begin < lines.size(); ++begin) {
            const auto name = sectionOf(lines[begin]);
            if (!name || !sameText(*name, section.trimmed()))
                continue;
            qsizetype end = begin + 1;
            while (end < lines.size() && !sectionOf(lines[end]))
                ++end;
            return Range{begin, end};
        }
        return std::nullopt;
    }

    std::optional<qsizetype> findKey(const QString& section, const QString& key) const {
        // A missing section becomes the range 0 to 0; the loop starts at 1 and so never runs.
        const Range range = findSection(section).value_or(Range{0, 0});
        for (qsizetype line = range.begin + 1; line < range.end; ++line) {
            // keyOf is empty for comments and blank lines, so a blank key would match the first of
            // those without this test.
            if (!isBlank(key) && sameText(keyOf(lines[line]), key.trimmed()))
                return line;
        }
        return std::nullopt;
    }

    void set(const QString& section, const QString& key, const QString& value) {
        if (const auto line = findKey(section, key)) {
            // Keeps the key as the file spells it, but drops any blanks around the "=".
            lines[*line] = keyOf(lines[*line]) + u'=' + value;
        } else if (const auto range = findSection(section)) {
            qsizetype end = range->end;
            // Steps back over blank lines and comments at the section's end, so the new key
            // follows the last existing one instead of the gap before the next heading. It stops
            // below the section's own heading.
            while (end > range->begin + 1 && keyOf(lines[end - 1]).isEmpty())
                --end;
            lines.insert(end, key + u'=' + value);
        } else {
            lines << u'[' + section + u']' << key + u'=' + value;
        }
    }

    QByteArray bytes() const {
        const QString text = lines.isEmpty() ? QString() : lines.join(lineEnd_) + lineEnd_;
        // The family's programs read the ANSI code page, so UTF-8 is used only where it already was or must be.
        const QByteArray ansi = toWindows1252(text);
        // The ANSI bytes are used only if decoding them gives back the same text. A character that
        // the code page lacks fails this test and makes the file UTF-8.
        if (!isUtf8_ && decodeText(ansi) == text)
            return ansi;
        return (hasByteOrderMark_ ? kByteOrderMark : "") + text.toUtf8();
    }

    QStringList lines;

private:
    QString lineEnd_;
    bool hasByteOrderMark_;
    bool isUtf8_;
};

IniFile::IniFile(QString path, Access access) : path_(std::move(path)), access_(access) {}

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const {
    const Document document(path_);
    const auto line = document.findKey(section, key);
    // A key that is present with nothing after the "=" returns an empty text, not the default.
    return line ? valueOf(document.lines[*line]) : defaultValue;
}

int IniFile::readInteger(const QString& section, const QString& key, int defaultValue) const {
    // A value that does not parse as a number gives the default, just as an absent key can.
    return parseInt(readString(section, key)).value_or(defaultValue);
}

bool IniFile::readBool(const QString& section, const QString& key, bool defaultValue) const {
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool IniFile::hasKey(const QString& section, const QString& key) const {
    return Document(path_).findKey(section, key).has_value();
}

QStringList IniFile::sections() const {
    const Document document(path_);
    QStringList names;
    // Lists every heading, so a repeated name appears more than once, although lookups reach only
    // the first section of that name.
    for (const QString& line : document.lines) {
        if (const auto name = sectionOf(line))
            names << *name;
    }
    return names;
}

QStringList IniFile::keys(const QString& section) const {
    const Document document(path_);
    const auto range = document.findSection(section).value_or(Document::Range{0, 0});
    QStringList names;
    for (qsizetype line = range.begin + 1; line < range.end; ++line)
        names << keyOf(document.lines[line]);
    names.removeAll(QString());
    return names;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    const QString all = section + key + value;
    // The file holds one entry per line, so the part after a break would be read back as a
    // separate key or heading.
    if (all.contains(u'\r') || all.contains(u'\n'))
        throw FileError(QString("O valor de %1 em %2 não pode conter quebra de linha.").arg(key, fileNameOf(path_)));
    change([&](Document& document) { document.set(section, key, value); });
}

void IniFile::writeInteger(const QString& section, const QString& key, int value) {
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value) {
    writeInteger(section, key, value ? 1 : 0);
}

void IniFile::deleteKey(const QString& section, const QString& key) {
    change([&](Document& document) {
        // An absent key leaves the lines unchanged, and change then writes nothing.
        if (const auto line = document.findKey(section, key))
            document.lines.removeAt(*line);
    });
}

void IniFile::eraseSection(const QString& section) {
    change([&](Document& document) {
        if (const auto range = document.findSection(section))
            document.lines.remove(range->begin, range->end - range->begin);
    });
}

// `edit` must not call a writing method of any IniFile: the mutex is shared by all instances and
// is not recursive. It guards threads of this process only.
void IniFile::change(const std::function<void(Document&)>& edit) {
    // Two threads that each read, edit and replace the file would lose one of the edits.
    static std::mutex writing;
    const std::scoped_lock lock(writing);

    Document document(path_);
    const QStringList before = document.lines;
    edit(document);
    // An edit that changes nothing leaves the file untouched. The modes are octal: 0640 lets the
    // owner write and the group read, 0666 lets everyone do both.
    if (document.lines != before)
        writeFileAtomically(path_, document.bytes(), access_ == Access::OwnerAndGroup ? 0640 : 0666);
}

}  // namespace novaprox
