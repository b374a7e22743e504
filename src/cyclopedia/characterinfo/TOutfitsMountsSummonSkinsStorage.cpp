/*
 * Turns the protobuf record of a character's outfits, mounts and summon skins into plain Qt values
 * that no longer need the message. The constructor does all the conversion: one template fills the
 * fields the three kinds share, and the outfit loop adds what only outfits have. Afterwards
 * allEntries joins the three lists into one list of variants.
 */
#include "cyclopedia/characterinfo/TOutfitsMountsSummonSkinsStorage.h"

#include "protobuf/UnknownEnumValue.h"
#include "protobuf/payload_character_info.pb.h"

#include <stdexcept>

namespace zarno::cyclopedia {

namespace {

// Standard, quest and store keep their numbers; anything else is refused.
int outfitsStorageSource(int ProtocolOrigin)
{
    // 2 passes, 3 throws. The exception leaves the constructor, so one unknown origin refuses the
    // whole record and not just its entry.
    if (ProtocolOrigin < 0 || ProtocolOrigin > 2) {
        throw std::runtime_error("unhandled enum value");
    }
    return ProtocolOrigin;
}

std::array<quint8, 4> outfitsStorageColors(const zarno::protobuf::protocol::OutfitColor& Colors)
{
    return { static_cast<quint8>(Colors.head()), static_cast<quint8>(Colors.torso()),
        static_cast<quint8>(Colors.legs()), static_cast<quint8>(Colors.detail()) };
}

// TEntry may be any type with id, name, storeOfferId and source members; whatever only one kind
// has, such as addons, is left to the caller.
template <typename TEntry> TEntry outfitsStorageEntry(const zarno::protobuf::protocol::AvailableOutfitData& Data)
{
    TEntry Entry;
    Entry.id = static_cast<quint16>(Data.id());
    Entry.name = QString::fromStdString(Data.name());
    Entry.storeOfferId = Data.store_offer_id();
    Entry.source = outfitsStorageSource(
        zarno::protobuf::protocol::rawEnumValue(Data, Data.has_origin(), Data.origin(), Data.kOriginFieldNumber));
    return Entry;
}

} // namespace

TOutfitsMountsSummonSkinsStorage::TOutfitsMountsSummonSkinsStorage(
    const zarno::protobuf::protocol::CharacterInfoOutfitsMountsSummonSkins& Record)
    : outfitColors(outfitsStorageColors(Record.outfit_colors()))
    , mountColors(outfitsStorageColors(Record.mount_colors()))
{
    for (const auto& Data : Record.outfits()) {
        auto Outfit = outfitsStorageEntry<TCharacterInfoPlayerOutfitData>(Data);
        Outfit.addons = static_cast<quint8>(Data.addons());
        outfits.push_back(std::move(Outfit));
    }
    for (const auto& Data : Record.mounts()) {
        mounts.push_back(outfitsStorageEntry<TCharacterInfoMountData>(Data));
    }
    for (const auto& Data : Record.summon_skins()) {
        summonSkins.push_back(outfitsStorageEntry<TCharacterInfoSummonSkinData>(Data));
    }
}

std::vector<TOutfitMountSummonSkinVariant> TOutfitsMountsSummonSkinsStorage::allEntries() const
{
    std::vector<TOutfitMountSummonSkinVariant> Entries;
    // Room for all three lists up front, so the inserts below do not reallocate. With 2 outfits, 1
    // mount and 3 summon skins, the mount is at index 2 and the skins are at 3 to 5.
    Entries.reserve(outfits.size() + mounts.size() + summonSkins.size());
    Entries.insert(Entries.end(), outfits.begin(), outfits.end());
    Entries.insert(Entries.end(), mounts.begin(), mounts.end());
    Entries.insert(Entries.end(), summonSkins.begin(), summonSkins.end());
    return Entries;
}

} // namespace zarno::cyclopedia
