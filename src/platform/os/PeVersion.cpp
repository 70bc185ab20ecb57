#include "platform/os/PeVersion.h"

#include <QtEndian>

namespace novaprox {
namespace {

constexpr quint16 kDosSignature = 0x5A4D;
constexpr quint32 kPeSignature = 0x00004550;
constexpr quint16 kMagicOf64Bits = 0x20B;
constexpr quint32 kVersionResourceType = 16;
constexpr quint32 kSubdirectoryFlag = 0x80000000;
constexpr quint32 kFixedInfoSignature = 0xFEEF04BD;
/// Three 16-bit fields, the key "VS_VERSION_INFO" in UTF-16, and padding.
constexpr qint64 kFixedInfoOffset = 40;

struct Damaged {};

/// Walks an image whose every offset may lie. A read outside it raises Damaged.
class Image {
public:
    explicit Image(QByteArrayView bytes) : bytes_(bytes), header_(read32(0x3C)) {
        if (read16(0) != kDosSignature || read32(header_) != kPeSignature)
            throw Damaged();
    }

    std::array<quint16, 4> fileVersion() const {
        // The tree has three levels: type, name and language.
        const qint64 root = resourceDirectory();
        const qint64 names = root + findEntry(root, kVersionResourceType);
        const qint64 languages = root + findEntry(names, std::nullopt);
        const qint64 leaf = root + findEntry(languages, std::nullopt);
        const qint64 info = fileOffset(read32(leaf)) + kFixedInfoOffset;
        if (read32(info) != kFixedInfoSignature)
            throw Damaged();
        return {read16(info + 10), read16(info + 8), read16(info + 14), read16(info + 12)};
    }

private:
    template <typename T>
    T read(qint64 offset) const {
        if (offset + qint64{sizeof(T)} > bytes_.size())
            throw Damaged();
        return qFromLittleEndian<T>(bytes_.data() + offset);
    }
    quint16 read16(qint64 offset) const { return read<quint16>(offset); }
    quint32 read32(qint64 offset) const { return read<quint32>(offset); }

    qint64 optionalHeader() const { return header_ + 24; }

    qint64 resourceDirectory() const {
        const qint64 directories = optionalHeader() + (read16(optionalHeader()) == kMagicOf64Bits ? 112 : 96);
        if (read32(directories - 4) <= 2)
            throw Damaged();
        return fileOffset(read32(directories + 2 * 8));
    }

    /// Where an address of the loaded image lies in the file.
    qint64 fileOffset(qint64 address) const {
        const qint64 sections = optionalHeader() + read16(header_ + 20);
        for (int index = 0; index < read16(header_ + 6); ++index) {
            const qint64 section = sections + index * 40;
            const qint64 start = read32(section + 12);
            if (address >= start && address < start + read32(section + 16))
                return address - start + read32(section + 20);
        }
        throw Damaged();
    }

    /// What the entry with that id, or the first entry, of a resource directory points to.
    qint64 findEntry(qint64 directory, std::optional<quint32> id) const {
        const int count = read16(directory + 12) + read16(directory + 14);
        for (int index = 0; index < count; ++index) {
            const qint64 entry = directory + 16 + index * 8;
            if (!id || read32(entry) == *id)
                return read32(entry + 4) & ~kSubdirectoryFlag;
        }
        throw Damaged();
    }

    QByteArrayView bytes_;
    qint64 header_;
};

}  // namespace

std::optional<std::array<quint16, 4>> readPeFileVersion(QByteArrayView image) {
    try {
        return Image(image).fileVersion();
    } catch (const Damaged&) {
        return std::nullopt;
    }
}

}  // namespace novaprox
