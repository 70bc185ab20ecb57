#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace novaprox {

struct ZipItem {
    /// Taken as it stands, however hostile.
    QString name;
    QByteArray content;
    /// A symbolic link to the path in `content`.
    bool isLink = false;
};

/// The bytes of a zip archive with these items, stored without compression.
QByteArray zipOf(const std::vector<ZipItem>& items);

}  // namespace novaprox
