#pragma once

#include <QByteArrayView>

#include <array>
#include <optional>

namespace novaprox {

/// The four numbers of the file version in the version resource of a Windows executable. Nothing for an image that
/// has none or is damaged.
std::optional<std::array<quint16, 4>> readPeFileVersion(QByteArrayView image);

}  // namespace novaprox
