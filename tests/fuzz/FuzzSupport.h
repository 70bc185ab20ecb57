#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace novaprox::fuzz {

/// The fuzzer's bytes as Qt holds them, without a copy.
inline QByteArray bytesOf(const uint8_t* data, size_t size) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

/// A folder of the process's own, in memory where the machine has it, removed when the process ends.
inline const QString& scratchFolder() {
    static QTemporaryDir folder(QFile::exists("/dev/shm") ? "/dev/shm/novaprox-fuzz-XXXXXX" : QString());
    static const QString path = folder.path();
    return path;
}

/// Writes the bytes to a file of the scratch folder and answers its path.
inline QString writeScratchFile(const QString& name, const QByteArray& bytes) {
    const QString path = scratchFolder() + "/" + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        abort();
    return path;
}

}  // namespace novaprox::fuzz
