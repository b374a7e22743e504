/*
 * Turns a protocol outfit record into the look the dialogs show, taking over only the fields the
 * record carries and passing each colour through one helper that bounds it to the palette.
 */
#include "protocol/OutfitFromProtocolOutfit.h"

#include "protobuf/creature.pb.h"

#include <algorithm>

namespace zarno::shared {

namespace {

constexpr quint8 LastPaletteIndex = 133;

// Takes the low byte, then caps it: 20 stays 20, 200 becomes 133. An absent colour gives 0.
quint8 paletteIndexOfProtocolColor(bool Present, quint32 Value)
{
    return Present ? std::min(static_cast<quint8>(Value & 0xFF), LastPaletteIndex) : 0;
}

} // namespace

TOutfitLook outfitFromProtocolOutfit(const zarno::protobuf::protocol::Outfit& Record)
{
    TOutfitLook Look;
    if (Record.has_outfit_id()) {
        Look.OutfitId = static_cast<quint16>(Record.outfit_id());
    }
    if (Record.has_colors()) {
        const auto& Colors = Record.colors();
        Look.Head = paletteIndexOfProtocolColor(Colors.has_head(), Colors.head());
        Look.Torso = paletteIndexOfProtocolColor(Colors.has_torso(), Colors.torso());
        Look.Legs = paletteIndexOfProtocolColor(Colors.has_legs(), Colors.legs());
        Look.Detail = paletteIndexOfProtocolColor(Colors.has_detail(), Colors.detail());
    }
    if (Record.has_addons()) {
        Look.FirstAddOn = (Record.addons() & 1U) != 0;
        Look.SecondAddOn = (Record.addons() & 2U) != 0;
    }
    // Must stay after the outfit id: when a record has both, this one wins.
    if (Record.has_object_appearance_id()) {
        Look.OutfitId = static_cast<quint16>(Record.object_appearance_id());
        Look.IsObjectOutfit = true;
    }
    return Look;
}

} // namespace zarno::shared
