#pragma once

#include <QColor>

/// The colours that are painted before the kit's theme exists (the launch screen), and by the theme after.
namespace ui::palette {

inline constexpr QRgb background = qRgb(0x0b, 0x0d, 0x12);
inline constexpr QRgb accent = qRgb(0xff, 0x3d, 0x5f);
inline constexpr QRgb onAccent = qRgb(0xff, 0xff, 0xff);
/// The upper edge of the splash's backdrop.
inline constexpr QRgb glow = qRgb(0x1a, 0x10, 0x30);
/// The far end of the mark's gradient.
inline constexpr QRgb accentGlow = qRgb(0xff, 0x8a, 0x3d);

} // namespace ui::palette
