#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

struct zip;

namespace novaprox {

struct ZipEntry {
    /// The path inside the archive, with "/" between its folders and none at its end.
    QString name;
    /// The uncompressed size.
    qint64 size = 0;
    bool isFolder = false;
    bool isLink = false;
};

/// Told the entry being packed or unpacked and how many of its uncompressed bytes are done.
using ZipProgress = std::function<void(const ZipEntry& entry, qint64 position)>;

/// A zip archive opened for reading. Every failure is an Exception.
class ZipArchive {
public:
    using Filter = std::function<bool(const ZipEntry&)>;

    /// Whether the file exists and has the directory of a zip archive.
    static bool isArchive(const QString& path);

    /// Packs the files, deflated and under their bare names, into an archive that appears only when it is complete.
    static void create(const QString& path, const QStringList& files, const ZipProgress& progress = {});

    explicit ZipArchive(const QString& path);

    const std::vector<ZipEntry>& entries() const { return entries_; }

    /// Unpacks the entries that `wanted` takes (all, without it) below the folder; each file appears only when whole.
    /// An archive with a link, or with an entry that would land outside the folder, is refused before anything is
    /// written.
    void extractTo(const QString& folder, const Filter& wanted = {}, const ZipProgress& progress = {}) const;

private:
    void extractFile(size_t index, const QString& destination, const ZipProgress& progress) const;

    std::unique_ptr<zip, void (*)(zip*)> archive_;
    std::vector<ZipEntry> entries_;
};

}  // namespace novaprox
