#pragma once

#include <QImage>
#include <QRgb>

#include <vector>

namespace zarno::worldmap {

// The 256 colours of the eight-bit map colour cube; bytes from 216 on are black.
const std::vector<QRgb>& colorPalette();
// Greys for the known ground speeds; 251 to 253 red, 254 (nothing known) magenta, 255 yellow.
const std::vector<QRgb>& groundSpeedPalette();
// A 256 x 256 indexed minimap colour layer, all unexplored (black).
QImage blankColorLayer();
// A 256 x 256 indexed ground-speed layer about which nothing is known.
QImage blankGroundSpeedLayer();
// Opaque black where the indexed layer's byte is 0 (unexplored), transparent elsewhere.
QImage unexploredMask(const QImage& IndexedLayer);

} // namespace zarno::worldmap
