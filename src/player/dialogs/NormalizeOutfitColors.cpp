/*
 * Maps an outfit's colours and addon bits to the form described in the header, without changing
 * the outfit passed in.
 */
#include "player/dialogs/NormalizeOutfitColors.h"

#include "shared/text/ColorCodes.h"

namespace zarno::game {

namespace {

// Going to the colour and back merges indices that share a colour.
quint8 normalizedOutfitColor(quint8 Index)
{
    return zarno::shared::eightBitHSVFromColor(zarno::shared::createColorFromEightBitHSV(Index));
}

} // namespace

TNormalizedOutfitColors normalizeOutfitColors(const TSelectOutfitDialogData::TOutfit& Outfit)
{
    // Addons 2 gives false and true, 3 gives both; higher bits are dropped.
    return { normalizedOutfitColor(Outfit.Head), normalizedOutfitColor(Outfit.Torso),
        normalizedOutfitColor(Outfit.Legs), normalizedOutfitColor(Outfit.Detail), (Outfit.Addons & 1U) != 0,
        (Outfit.Addons & 2U) != 0 };
}

} // namespace zarno::game
