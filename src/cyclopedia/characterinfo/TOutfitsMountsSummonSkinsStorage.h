#pragma once

#include "cyclopedia/characterinfo/TCharacterInfoMountData.h"
#include "cyclopedia/characterinfo/TCharacterInfoPlayerOutfitData.h"
#include "cyclopedia/characterinfo/TCharacterInfoSummonSkinData.h"
#include "protobuf/ProtocolForward.h"

#include <QtGlobal>

#include <array>
#include <variant>
#include <vector>

namespace zarno::cyclopedia {

using TOutfitMountSummonSkinVariant
    = std::variant<TCharacterInfoPlayerOutfitData, TCharacterInfoMountData, TCharacterInfoSummonSkinData>;

// A character's outfits, mounts and summon skins with the colours it wears them in.
class TOutfitsMountsSummonSkinsStorage
{
public:
    // Throws std::runtime_error "unhandled enum value" for a source the client does not know.
    explicit TOutfitsMountsSummonSkinsStorage(
        const zarno::protobuf::protocol::CharacterInfoOutfitsMountsSummonSkins& Record);

    // Outfits first, then mounts, then summon skins, each in record order.
    std::vector<TOutfitMountSummonSkinVariant> allEntries() const;

    std::vector<TCharacterInfoPlayerOutfitData> outfits;
    // Head, torso, legs, detail.
    std::array<quint8, 4> outfitColors {};
    std::vector<TCharacterInfoMountData> mounts;
    std::array<quint8, 4> mountColors {};
    std::vector<TCharacterInfoSummonSkinData> summonSkins;
};

} // namespace zarno::cyclopedia
