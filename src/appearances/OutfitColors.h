#pragma once

#include <QVariant>
#include <QtGlobal>

#include <array>

namespace zarno::cyclopedia {

// Entries of the outfit colour palette.
constexpr quint32 OutfitColorPaletteSize = 134;

// Head, torso, legs and detail as palette indices: 0 (white) for a value beyond the palette, and the first index
// of the same colour otherwise.
std::array<quint8, 4> normalizeOutfitColors(quint32 Head, quint32 Torso, quint32 Legs, quint32 Detail);

// The QColor of a palette index, ready for a list model's role.
QVariant outfitColorToVariant(quint8 Index);

} // namespace zarno::cyclopedia
