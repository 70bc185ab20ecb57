#pragma once

#include <QHash>
#include <QString>

#include <optional>

#include "platform/os/PathResolver.h"

namespace novaprox {

/// A folder that paths from outside, such as those of a list or an archive, may not leave. It remembers what it has
/// seen on disk, so keep one for a batch of paths and no longer. For one thread.
class ConfinedFolder {
public:
    explicit ConfinedFolder(const QString& folder);

    /// The full path of a relative one, as PathResolver spells it. Nothing for a path that is empty or absolute, names
    /// a drive, holds a control character or "..", or passes through a link that leads out of the folder.
    std::optional<QString> locate(const QString& relativePath);

private:
    bool leadsOut(const QString& path);

    PathResolver resolver_;
    QString root_;
    QHash<QString, bool> leadsOut_;
};

}  // namespace novaprox
