#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace novaprox {

/// True for a file, false for a folder.
bool fileExists(const QString& path);
bool folderExists(const QString& path);

/// These three take either kind of separator. The folder keeps its trailing one, the extension its full stop.
QString fileNameOf(const QString& path);
QString folderOf(const QString& path);
QString extensionOf(const QString& path);

/// The whole file; raises FileError.
QByteArray readFile(const QString& path);

/// Writes a temporary file beside `path`, flushes it to disk and renames it into place, so that the file is always
/// whole. A file that exists keeps its mode, and a link is written through; a new one gets `newFileMode` less the
/// umask. Raises FileError.
void writeFileAtomically(const QString& path, QByteArrayView content, unsigned newFileMode = 0666);

/// Appends in a single write, so that the entries of several writers do not mix. False on any failure.
bool appendToFile(const QString& path, QByteArrayView content);

/// The text of the calling thread's last system error.
QString lastSystemError();

}  // namespace novaprox
