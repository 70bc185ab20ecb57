#pragma once

#include <QHash>
#include <QString>

namespace novaprox {

/// Finds files by paths written for Windows: "\" separates too, and letter case does not count. A folder is read at
/// most once, so keep one resolver for a batch of paths and no longer. For one thread.
class PathResolver {
public:
    /// The path with "/" and with each name spelt as on disk. A name that does not exist stays as given, and is how
    /// later paths will spell it.
    QString resolve(const QString& path);

private:
    QString resolveName(const QString& folder, const QString& name);

    /// Folder, then case-folded name, to the name on disk.
    QHash<QString, QHash<QString, QString>> folders_;
};

/// Resolves a single path.
QString resolvePath(const QString& path);

}  // namespace novaprox
