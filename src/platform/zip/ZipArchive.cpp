#include "platform/zip/ZipArchive.h"

#include <sys/stat.h>
#include <zip.h>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/Exception.h"
#include "platform/os/ConfinedFolder.h"

namespace novaprox {
namespace {

using Handle = std::unique_ptr<zip, void (*)(zip*)>;

constexpr qsizetype kBufferSize = qsizetype{256} * 1024;
constexpr double kProgressStep = 0.001;

[[noreturn]] void fail(const QString& path, const QString& reason) {
    throw FileError(path + ": " + reason);
}

Handle openArchive(const QString& path, int flags) {
    int code = 0;
    Handle archive(zip_open(QFile::encodeName(path).constData(), flags, &code), zip_discard);
    if (archive)
        return archive;
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    fail(path, reason);
}

ZipEntry readEntry(zip* archive, zip_uint64_t index) {
    zip_stat_t status;
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_stat_index(archive, index, 0, &status) != 0 ||
        zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        throw FileError(zip_strerror(archive));

    ZipEntry entry{QString(status.name).replace('\\', '/'), static_cast<qint64>(status.size)};
    entry.isLink = system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
    entry.isFolder = entry.name.endsWith('/');
    if (entry.isFolder)
        entry.name.chop(1);
    return entry;
}

ZipEntry addFile(zip* archive, const QFileInfo& file) {
    zip_source_t* source = zip_source_file(archive, QFile::encodeName(file.filePath()).constData(), 0, 0);
    const zip_int64_t index =
        source ? zip_file_add(archive, file.fileName().toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        zip_source_free(source);
        fail(file.filePath(), zip_strerror(archive));
    }
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0);
    return {file.fileName(), file.size()};
}

struct Packing {
    std::vector<ZipEntry> entries;
    const ZipProgress& progress;

    /// The library packs while it closes the archive, and gives every entry an equal share of the way from 0 to 1.
    static void report(zip*, double done, void* self) noexcept {
        const auto& packing = *static_cast<Packing*>(self);
        const double reached = done * static_cast<double>(packing.entries.size());
        const size_t index = std::min(static_cast<size_t>(reached), packing.entries.size() - 1);
        const ZipEntry& entry = packing.entries[index];
        packing.progress(entry, qRound64((reached - static_cast<double>(index)) * static_cast<double>(entry.size)));
    }
};

/// The library writes no file for an archive without entries, which is just the record that ends a directory.
void createEmpty(const QString& path) {
    constexpr qsizetype kEndRecordSize = 22;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray("PK\5\6").leftJustified(kEndRecordSize, '\0')) < 0 ||
        !file.commit())
        fail(path, file.errorString());
}

}  // namespace

bool ZipArchive::isArchive(const QString& path) {
    return QFileInfo(path).size() > 0 &&
           Handle(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, nullptr), zip_discard) != nullptr;
}

void ZipArchive::create(const QString& path, const QStringList& files, const ZipProgress& progress) {
    if (files.isEmpty())
        return createEmpty(path);
    Packing packing{{}, progress};
    Handle archive = openArchive(path, ZIP_CREATE | ZIP_TRUNCATE);
    for (const QString& file : files)
        packing.entries.push_back(addFile(archive.get(), QFileInfo(file)));
    if (progress)
        zip_register_progress_callback_with_state(archive.get(), kProgressStep, Packing::report, nullptr, &packing);
    if (zip_close(archive.get()) != 0)
        fail(path, zip_strerror(archive.get()));
    std::ignore = archive.release();
}

ZipArchive::ZipArchive(const QString& path) : archive_(openArchive(path, ZIP_RDONLY)) {
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive_.get(), 0));
    for (zip_uint64_t index = 0; index < count; ++index)
        entries_.push_back(readEntry(archive_.get(), index));
}

void ZipArchive::extractTo(const QString& folder, const Filter& wanted, const ZipProgress& progress) const {
    ConfinedFolder target(folder);
    QStringList destinations;
    for (const ZipEntry& entry : entries_) {
        const std::optional<QString> destination = target.locate(entry.name);
        if (entry.isLink || !destination)
            throw FileError("O arquivo compactado tem um item que sai da pasta de destino: " + entry.name);
        destinations.append(*destination);
    }

    for (size_t index = 0; index < entries_.size(); ++index) {
        const ZipEntry& entry = entries_[index];
        if (wanted && !wanted(entry))
            continue;
        const QString& destination = destinations.at(static_cast<qsizetype>(index));
        const QString needed = entry.isFolder ? destination : QFileInfo(destination).path();
        if (!QDir().mkpath(needed))
            fail(needed, "não foi possível criar a pasta");
        if (!entry.isFolder)
            extractFile(index, destination, progress);
    }
}

void ZipArchive::extractFile(size_t index, const QString& destination, const ZipProgress& progress) const {
    const ZipEntry& entry = entries_[index];
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> source(zip_fopen_index(archive_.get(), index, 0),
                                                                    zip_fclose);
    if (!source)
        fail(entry.name, zip_strerror(archive_.get()));
    QSaveFile file(destination);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail(destination, file.errorString());

    QByteArray buffer(kBufferSize, Qt::Uninitialized);
    qint64 position = 0;
    // The read that reaches the end of the entry also checks its CRC.
    while (const zip_int64_t count = zip_fread(source.get(), buffer.data(), kBufferSize)) {
        if (count < 0)
            fail(entry.name, zip_file_strerror(source.get()));
        if (file.write(buffer.constData(), count) != count)
            fail(destination, file.errorString());
        position += count;
        if (progress)
            progress(entry, position);
    }
    // The CRC alone passes an entry that holds fewer bytes than the directory gives it, such as none for a CRC of 0.
    if (position != entry.size)
        fail(entry.name, QString("item danificado, com %1 dos %2 bytes declarados").arg(position).arg(entry.size));
    if (!file.commit())
        fail(destination, file.errorString());
}

}  // namespace novaprox
