/*
 * Reduces four colour values to palette indexes, using the low byte of each and 0 for one beyond
 * the palette.
 */
#include "cyclopedia/OutfitColors.h"

namespace zarno::cyclopedia {

namespace {

quint8 paletteIndex(quint32 Value)
{
    const auto Index = static_cast<quint8>(Value & 0xFF);
    return Index < OutfitColorPaletteSize ? Index : 0;
}

} // namespace

std::array<quint8, 4> normalizeOutfitColors(quint32 Head, quint32 Torso, quint32 Legs, quint32 Detail)
{
    return { paletteIndex(Head), paletteIndex(Torso), paletteIndex(Legs), paletteIndex(Detail) };
}

} // namespace zarno::cyclopedia
