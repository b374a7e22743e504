#pragma once

#include "protobuf/ProtocolForward.h"

#include <QtGlobal>

namespace zarno::shared {

// An outfit as the dialogs show it: the look, four palette indices, the add-ons, and whether the look is an
// object's appearance instead of a creature outfit.
struct TOutfitLook
{
    quint16 OutfitId = 0;
    quint8 Head = 0;
    quint8 Torso = 0;
    quint8 Legs = 0;
    quint8 Detail = 0;
    bool FirstAddOn = false;
    bool SecondAddOn = false;
    bool IsObjectOutfit = false;
};

// Reads a protocol outfit field by field; absent fields stay 0 or false. Palette indices beyond the palette
// (133) are held at its last colour, and an object appearance id replaces the outfit id.
TOutfitLook outfitFromProtocolOutfit(const zarno::protobuf::protocol::Outfit& Record);

} // namespace zarno::shared
