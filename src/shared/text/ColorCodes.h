#pragma once

#include <QColor>

namespace zarno::shared {

// The game's one-byte colours: indices below 216 address the 6x6x6 web-safe colour cube (steps of 51 per
// channel), the indices above it are opaque black.
QColor colorFromWebSafeIndex(quint8 Index);

// The outfit colour palette: 134 entries, 7 rows of 19 columns (a grey ramp, then 18 hues) and black at 133.
// Indices outside the palette give white.
QColor createColorFromEightBitHSV(int Index);
// The first palette index of the colour; 0 (white) for a colour outside the palette.
quint8 eightBitHSVFromColor(const QColor& Color);

} // namespace zarno::shared
