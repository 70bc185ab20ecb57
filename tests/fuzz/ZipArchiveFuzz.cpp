// An archive from the update server: listed, then unpacked into a folder that it may not leave. Nothing may appear
// beside that folder.

#include <QDir>
#include <QDirIterator>
#include <QHash>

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
        // An archive that unpacked without an error gave each of its files whole. Its folders may have met folders
        // of another letter case, so paths compare without it.
        QHash<QString, qint64> unpacked;
        for (QDirIterator file(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); file.hasNext();) {
            file.next();
            unpacked.insert(QDir(folder).relativeFilePath(file.filePath()).toCaseFolded(), file.fileInfo().size());
        }
        QStringList names;
        for (const ZipEntry& entry : archive.entries())
            names << QDir::cleanPath(entry.name).toCaseFolded();
        for (const ZipEntry& entry : archive.entries()) {
            const QString name = QDir::cleanPath(entry.name).toCaseFolded();
            if (!entry.isFolder && names.count(name) == 1 && unpacked.value(name, -1) != entry.size)
                abort();
        }
    } catch (const Exception&) {
    }
    const QStringList beside = QDir(fuzz::scratchFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    if (beside != QStringList{"input.zip", "unpacked"})
        abort();
    return 0;
}
