/*
 * Turns relative paths into full ones below a root folder and refuses those that would leave it.
 * locate first judges the names in the text, then checks the resolved path on disk for links, with
 * the answers cached by path.
 */
#include "platform/os/ConfinedFolder.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace novaprox {
namespace {

bool isPlainName(const QString& name) {
    return name != ".." && std::ranges::none_of(name, [](QChar c) { return c == ':' || c.unicode() < ' '; });
}

}  // namespace

ConfinedFolder::ConfinedFolder(const QString& folder) : root_(QDir::cleanPath(folder)) {}

std::optional<QString> ConfinedFolder::locate(const QString& relativePath) {
    const QString relative = QString(relativePath).replace('\\', '/');
    QStringList names = relative.split('/', Qt::SkipEmptyParts);
    names.removeAll(".");
    // The split drops a leading slash, so the absolute case is tested on the unsplit text.
    if (names.isEmpty() || relative.startsWith('/') || !std::ranges::all_of(names, isPlainName))
        return std::nullopt;

    const QString path = resolver_.resolve(root_ + '/' + names.join('/'));
    QString step = path;
    // For "a/b/c" this checks the entry c, then b, then a, and stops before the root itself.
    for (qsizetype left = names.size(); left > 0; --left) {
        if (leadsOut(step))
            return std::nullopt;
        step.truncate(step.lastIndexOf('/'));
    }
    return path;
}

bool ConfinedFolder::leadsOut(const QString& path) {
    if (const auto known = leadsOut_.constFind(path); known != leadsOut_.cend())
        return *known;
    const QFileInfo entry(path);
    // The added slash keeps "/data/box2" from passing as inside "/data/box". A dangling link has
    // an empty canonical path and so counts as leading out.
    return leadsOut_[path] = entry.isSymbolicLink() &&
                             !entry.canonicalFilePath().startsWith(QFileInfo(root_).canonicalFilePath() + '/');
}

}  // namespace novaprox
