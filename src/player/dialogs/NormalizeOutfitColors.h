#pragma once

#include "player/dialogs/TSelectOutfitDialogData.h"

namespace zarno::game {

// The outfit dialog's selected outfit with palette indices it can show: every colour index becomes the first index
// of its colour (above the palette: white's), and the addons become their two flags.
struct TNormalizedOutfitColors
{
    quint8 Head = 0;
    quint8 Torso = 0;
    quint8 Legs = 0;
    quint8 Detail = 0;
    bool FirstAddon = false;
    bool SecondAddon = false;
};

TNormalizedOutfitColors normalizeOutfitColors(const TSelectOutfitDialogData::TOutfit& Outfit);

} // namespace zarno::game
