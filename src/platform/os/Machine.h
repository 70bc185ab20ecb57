#pragma once

#include <QString>

namespace novaprox {

QString userName();
/// The host name without its domain.
QString hostName();
/// The first IPv4 address of an interface that is up, loopback only when there is no other.
QString localAddress();
/// The distribution's name and release; empty when it does not say.
QString operatingSystemName();

struct Volume {
    qint64 blockSize = 0;
    qint64 freeBlocks = 0;
    qint64 totalBlocks = 0;
    QString label;
    /// The same after every restart.
    quint32 serialNumber = 0;
};

/// The volume that holds a path; its sizes are zero when it cannot be read.
Volume volumeOf(const QString& path);

}  // namespace novaprox
