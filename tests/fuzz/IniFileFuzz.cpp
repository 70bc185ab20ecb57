// A settings file as anyone may have edited it: every key read, then one written, one deleted and a section erased.

#include "FuzzSupport.h"
#include "platform/Exception.h"
#include "platform/text/IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace novaprox;
    const QString path = fuzz::writeScratchFile("input.ini", fuzz::bytesOf(data, size));
    IniFile ini(path);
    const QStringList sections = ini.sections();
    for (const QString& section : sections) {
        std::ignore = ini.hasSection(section);
        for (const QString& key : ini.keys(section)) {
            std::ignore = ini.readString(section, key);
            std::ignore = ini.readInteger(section, key, -1);
            std::ignore = ini.readBool(section, key, false);
            std::ignore = ini.hasKey(section, key);
        }
    }
    try {
        const QString first = sections.value(0, "Geral");
        const QStringList keys = ini.keys(first);
        ini.writeString(first, keys.value(0, "Chave"), "valor");
        ini.writeString("Nova", "Chave", "C:\\Programas\\Novaprox, acentuação");
        if (keys.size() > 1)
            ini.deleteKey(first, keys.last());
        if (sections.size() > 1)
            ini.eraseSection(sections.last());
        if (ini.readString("Nova", "Chave") != "C:\\Programas\\Novaprox, acentuação")
            abort();
    } catch (const Exception&) {
    }
    return 0;
}
