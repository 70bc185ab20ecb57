#pragma once

#include <QRgb>

namespace novaprox {

/// The colours that the windows share.
namespace theme {
inline constexpr QRgb kWindow = 0xFFF5F6F8;
inline constexpr QRgb kInk = 0xFF1F2933;
inline constexpr QRgb kMutedInk = 0xFF6B7480;
inline constexpr QRgb kLine = 0xFFC5CBD3;
inline constexpr QRgb kAccent = 0xFF0B6FB8;
inline constexpr QRgb kDanger = 0xFF950000;
inline constexpr QRgb kCaptionBar = 0xFF353535;
/// The pale yellow behind logs and hints.
inline constexpr QRgb kInfoBackground = 0xFFFFFFE1;
}  // namespace theme

/// A colour written $BBGGRR: blue, green, red, the order in which the family's settings store them.
constexpr QRgb fromBgr(quint32 value) {
    return qRgb(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

/// Gives the application its style, colours and font. The first form does so by itself.
void applyTheme();

}  // namespace novaprox
