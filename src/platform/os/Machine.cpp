#include "platform/os/Machine.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <pwd.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QDir>
#include <QStorageInfo>
#include <QSysInfo>

#include <array>
#include <memory>

#include "platform/os/Digest.h"

namespace novaprox {
namespace {

/// The identifier that the file system got when it was made; empty for one that lies on no disk of this machine.
QByteArray fileSystemUuid(const QStorageInfo& storage) {
    const QString device = QFileInfo(QFile::decodeName(storage.device())).canonicalFilePath();
    for (const QFileInfo& link : QDir("/dev/disk/by-uuid").entryInfoList(QDir::Files | QDir::System)) {
        if (!device.isEmpty() && link.canonicalFilePath() == device)
            return link.fileName().toUtf8();
    }
    return {};
}

/// Device numbers can change at a restart, so a volume without an identifier goes by its machine and mount point.
quint32 serialNumberOf(const QStorageInfo& storage) {
    QByteArray identity = fileSystemUuid(storage);
    if (identity.isEmpty()) {
        const QByteArray machine = QSysInfo::machineUniqueId();
        identity = (machine.isEmpty() ? hostName().toUtf8() : machine) + storage.rootPath().toUtf8();
    }
    return Digest::ofBytes(Digest::Algorithm::Md5, identity).left(8).toUInt(nullptr, 16);
}

}  // namespace

QString userName() {
    passwd entry{};
    passwd* found = nullptr;
    std::array<char, 4096> buffer{};
    ::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found);
    return found ? QString::fromLocal8Bit(found->pw_name) : QString();
}

QString hostName() {
    return QSysInfo::machineHostName().section(u'.', 0, 0);
}

QString localAddress() {
    ifaddrs* first = nullptr;
    ::getifaddrs(&first);
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> interfaces(first, ::freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        const bool usable = (entry->ifa_flags & (IFF_UP | IFF_LOOPBACK)) == IFF_UP;
        if (!usable || !entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET)
            continue;
        std::array<char, INET_ADDRSTRLEN> text{};
        return ::inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(entry->ifa_addr)->sin_addr, text.data(),
                           text.size());
    }
    return "127.0.0.1";
}

QString operatingSystemName() {
    return QSysInfo::productType() == "unknown" ? QString() : QSysInfo::prettyProductName();
}

Volume volumeOf(const QString& path) {
    const QStorageInfo storage(path);
    Volume volume{.label = storage.name(), .serialNumber = serialNumberOf(storage)};
    if (storage.blockSize() > 0) {
        volume.blockSize = storage.blockSize();
        volume.freeBlocks = storage.bytesAvailable() / volume.blockSize;
        volume.totalBlocks = storage.bytesTotal() / volume.blockSize;
        return volume;
    }
    // Where the mount table does not show the path's volume, as in a chroot whose root is no mount point, the file
    // system still answers for itself.
    struct statvfs stats {};
    if (::statvfs(QFile::encodeName(path).constData(), &stats) == 0 && stats.f_bsize > 0) {
        volume.blockSize = qint64(stats.f_bsize);
        volume.freeBlocks = qint64(stats.f_bavail * stats.f_frsize) / volume.blockSize;
        volume.totalBlocks = qint64(stats.f_blocks * stats.f_frsize) / volume.blockSize;
    }
    return volume;
}

}  // namespace novaprox
