// A settings file as anyone may have edited it: every key read, then keys written, deleted and a section erased. A
// write must leave every other key as it read before.

#include <QHash>

#include "FuzzSupport.h"
#include "platform/Exception.h"
#include "platform/text/IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace novaprox;
    // The same file is overwritten on each run, so nothing of an earlier input remains.
    const QString path = fuzz::writeScratchFile("input.ini", fuzz::bytesOf(data, size));
    IniFile ini(path);
    const QStringList sections = ini.sections();
    QHash<std::pair<QString, QString>, QString> before;
    for (const QString& section : sections) {
        for (const QString& key : ini.keys(section)) {
            before.insert({section, key}, ini.readString(section, key));
            // The conversions are called on whatever text the key holds, and their results are
            // dropped.
            std::ignore = ini.readInteger(section, key, -1);
            std::ignore = ini.readBool(section, key, false);
            std::ignore = ini.hasKey(section, key);
        }
    }
    // The value has backslashes, a comma and accents, which must come back unchanged.
    const QString written = "C:\\Programas\\Novaprox, acentuação";
    ini.writeString("Novaprox fuzz", "Chave", written);
    if (ini.readString("Novaprox fuzz", "Chave") != written)
        abort();
    for (auto read = before.cbegin(); read != before.cend(); ++read) {
        const auto& [section, key] = read.key();
        // The section just written to is left out in any spelling of its case, since the input may
        // already have had one with that name and key.
        if (section.compare("Novaprox fuzz", Qt::CaseInsensitive) != 0 && ini.readString(section, key) != read.value())
            abort();
    }
    try {
        // An input without sections or keys falls back to "Geral" and "Chave", so the write is
        // tried even on an empty file.
        const QString first = sections.value(0, "Geral");
        const QStringList keys = ini.keys(first);
        ini.writeString(first, keys.value(0, "Chave"), "valor");
        if (ini.readString(first, keys.value(0, "Chave")) != "valor")
            abort();
        // With a single key, the last one would be the key just written; the section below is
        // likewise erased only if it is not the first.
        if (keys.size() > 1)
            ini.deleteKey(first, keys.last());
        if (sections.size() > 1)
            ini.eraseSection(sections.last());
    } catch (const Exception&) {
    }
    return 0;
}
