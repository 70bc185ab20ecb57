/*
 * Builds the archive with libzip in a temporary folder and returns its bytes.
 */
#include "support/ZipBuilder.h"

#include <sys/stat.h>
#include <zip.h>

#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

namespace novaprox {

QByteArray zipOf(const std::vector<ZipItem>& items) {
    const QTemporaryDir folder;
    QFile file(folder.filePath("archive.zip"));
    zip_t* archive = zip_open(qPrintable(file.fileName()), ZIP_CREATE, nullptr);
    for (const ZipItem& item : items) {
        // The final 0 leaves the buffer with the item: libzip reads it in zip_close(), so `items`
        // must live until then.
        zip_source_t* source = zip_source_buffer(archive, item.content.constData(), item.content.size(), 0);
        const zip_int64_t index = zip_file_add(archive, qUtf8Printable(item.name), source, ZIP_FL_ENC_UTF_8);
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
        if (item.isLink)
            zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777U) << 16);
    }
    // libzip writes no file for an archive without entries, so an empty list ends in the
    // exception.
    if (zip_close(archive) != 0 || !file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot build a test archive");
    return file.readAll();
}

}  // namespace novaprox
