#include "appearances/OutfitColors.h"

#include "shared/text/ColorCodes.h"

namespace zarno::cyclopedia {

namespace {

quint8 paletteIndex(quint32 Value)
{
    // The whole value is checked: cut to 8 bits first, 300 would pass as the index 44.
    if (Value >= OutfitColorPaletteSize) {
        return 0;
    }
    // A colour the palette holds twice is stored under its first index.
    return zarno::shared::eightBitHSVFromColor(zarno::shared::createColorFromEightBitHSV(static_cast<int>(Value)));
}

} // namespace

std::array<quint8, 4> normalizeOutfitColors(quint32 Head, quint32 Torso, quint32 Legs, quint32 Detail)
{
    return { paletteIndex(Head), paletteIndex(Torso), paletteIndex(Legs), paletteIndex(Detail) };
}

QVariant outfitColorToVariant(quint8 Index)
{
    return QVariant::fromValue(zarno::shared::createColorFromEightBitHSV(Index));
}

} // namespace zarno::cyclopedia
