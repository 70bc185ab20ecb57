// An archive from the update server: listed, then unpacked into a folder that it may not leave. Nothing may appear
// beside that folder.

#include <QDir>
#include <QFileInfo>

#include "FuzzSupport.h"
#include "platform/Exception.h"
#include "platform/zip/ZipArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace novaprox;
    const QString path = fuzz::writeScratchFile("input.zip", fuzz::bytesOf(data, size));
    const QString folder = fuzz::scratchFolder() + "/unpacked";
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    try {
        if (!ZipArchive::isArchive(path))
            return 0;
        const ZipArchive archive(path);
        qint64 reported = 0;
        archive.extractTo(folder, {}, [&](const ZipEntry&, qint64 position) { reported = position; });
        std::ignore = reported;
        // An archive that unpacked without an error gave each of its files whole.
        QStringList names;
        for (const ZipEntry& entry : archive.entries())
            names << QDir::cleanPath(entry.name);
        for (const ZipEntry& entry : archive.entries()) {
            if (!entry.isFolder && names.count(QDir::cleanPath(entry.name)) == 1 &&
                QFileInfo(folder + "/" + entry.name).size() != entry.size)
                abort();
        }
    } catch (const Exception&) {
    }
    const QStringList beside = QDir(fuzz::scratchFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    if (beside != QStringList{"input.zip", "unpacked"})
        abort();
    return 0;
}
