/*
 * Splits paths by their text alone, and reads, replaces and appends to files. Replacing goes
 * through a temporary file that is renamed over the target, so a reader finds either the old
 * content or the new.
 */
#include "platform/os/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

#include "platform/Exception.h"
#include "platform/os/FileDescriptor.h"

namespace novaprox {
namespace {

qsizetype nameStart(const QString& path) {
    // Without a separator both searches give -1, so the name starts at 0; "a/b\c.txt" gives 4.
    return qMax(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1;
}

bool writeAll(int file, QByteArrayView content) {
    while (!content.isEmpty()) {
        const ssize_t written = ::write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR)
            return false;
        // A short write continues with the rest; an interrupted one counts as 0 bytes and is tried
        // again.
        content = content.sliced(qMax<ssize_t>(written, 0));
    }
    return true;
}

bool copyOwnerAndMode(const QByteArray& from, int to) {
    struct stat status {};
    // With no file to replace, the new one keeps the mode it was created with.
    if (::stat(from, &status) != 0)
        return true;
    // Only root may give a file away; anyone else keeps at least its group.
    if (::fchown(to, status.st_uid, status.st_gid) != 0)
        std::ignore = ::fchown(to, -1, status.st_gid);
    // Comes after the change of owner, which may clear the set-user and set-group bits.
    return ::fchmod(to, status.st_mode & ALLPERMS) == 0;
}

}  // namespace

bool fileExists(const QString& path) {
    return QFileInfo(path).isFile();
}

bool folderExists(const QString& path) {
    return QFileInfo(path).isDir();
}

QString fileNameOf(const QString& path) {
    return path.mid(nameStart(path));
}

QString folderOf(const QString& path) {
    return path.left(nameStart(path));
}

QString extensionOf(const QString& path) {
    const qsizetype stop = path.lastIndexOf(u'.');
    // In "a.b/c" the dot lies before the name, so there is no extension.
    return stop < nameStart(path) ? QString() : path.mid(stop);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    QByteArray content = file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    // Checked after reading, to cover a failed open and a failed read alike; an empty file is no
    // error.
    if (file.error() != QFile::NoError)
        throw FileError(QString("Não foi possível ler o arquivo \"%1\": %2").arg(path, file.errorString()));
    return content;
}

void writeFileAtomically(const QString& path, QByteArrayView content, unsigned newFileMode) {
    // Follows a link to its file, as the rename would otherwise replace the link itself.
    const QString linked = QFileInfo(path).canonicalFilePath();
    const QByteArray target = QFile::encodeName(linked.isEmpty() ? path : linked);
    // Lies in the target's folder because rename cannot cross file systems.
    const QByteArray temporary = target + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 16) + ".tmp";

    const FileDescriptor file(::open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, newFileMode));
    // The data is flushed before the rename, so that a crash does not leave the final name on
    // unwritten content.
    if (file && copyOwnerAndMode(target, file.get()) && writeAll(file.get(), content) && ::fsync(file.get()) == 0 &&
        ::rename(temporary, target) == 0)
        return;

    // Taken before unlink, which may change errno.
    const QString reason = lastSystemError();
    if (file)
        ::unlink(temporary);
    throw FileError(QString("Não foi possível gravar o arquivo \"%1\": %2").arg(path, reason));
}

bool appendToFile(const QString& path, QByteArrayView content) {
    // False may still leave part of the content appended.
    const FileDescriptor file(::open(QFile::encodeName(path), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666));
    return file && writeAll(file.get(), content);
}

QString lastSystemError() {
    return qt_error_string(errno);
}

}  // namespace novaprox
