#include "platform/os/PathResolver.h"

#include <unistd.h>

#include <QDirIterator>
#include <QFile>

namespace novaprox {
namespace {

bool exists(const QString& path) {
    return ::access(QFile::encodeName(path), F_OK) == 0;
}

QHash<QString, QString> namesIn(const QString& folder) {
    QHash<QString, QString> names;
    QDirIterator entries(folder.isEmpty() ? "." : folder, QDir::AllEntries | QDir::Hidden | QDir::System);
    while (entries.hasNext()) {
        entries.next();
        names.insert(entries.fileName().toCaseFolded(), entries.fileName());
    }
    return names;
}

}  // namespace

QString PathResolver::resolve(const QString& path) {
    QString plain = QString(path).replace(u'\\', u'/');
    if (exists(plain))
        return plain;

    const QStringList names = plain.split(u'/');
    QString resolved;
    for (const QString& name : names)
        resolved += resolveName(resolved, name) + u'/';
    return resolved.chopped(1);
}

QString PathResolver::resolveName(const QString& folder, const QString& name) {
    if (name.isEmpty() || exists(folder + name))
        return name;

    auto known = folders_.find(folder);
    if (known == folders_.end())
        known = folders_.insert(folder, namesIn(folder));
    QString& spelling = (*known)[name.toCaseFolded()];
    if (spelling.isEmpty())
        spelling = name;
    return spelling;
}

QString resolvePath(const QString& path) {
    return PathResolver().resolve(path);
}

}  // namespace novaprox
