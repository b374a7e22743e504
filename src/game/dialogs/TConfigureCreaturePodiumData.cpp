/*
 * Turns the server's podium message into a plain value for the dialog. The current look, the
 * selectable races and the socket's place and switches are copied over one after the other.
 * Entries that arrive without a name or an outfit are completed from the local race tables, so a
 * reader of the result does not need the message again.
 */
#include "game/dialogs/TConfigureCreaturePodiumData.h"

#include "cyclopedia/RaceTables.h"
#include "protobuf/creature.pb.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "protobuf/payload_trade_progression.pb.h"
#include "protocol/OutfitFromProtocolOutfit.h"
#include "shared/text/WordCapitalization.h"

namespace zarno::game {

namespace {

// Folds the two add-on switches into one bit mask, first add-on 1 and second 2, so both together
// give 3.
TSelectOutfitDialogData::TOutfit podiumOutfitOfLook(const zarno::shared::TOutfitLook& Look)
{
    return { Look.OutfitId, Look.Head, Look.Torso, Look.Legs, Look.Detail,
        static_cast<quint8>((Look.FirstAddOn ? 1U : 0U) | (Look.SecondAddOn ? 2U : 0U)) };
}

// An entry without its own name and outfit shows the race as the bestiary knows it: the monster table first, then
// the bosses.
void lookUpPodiumRace(TConfigureCreaturePodiumData::TEntry& Entry)
{
    const zarno::cyclopedia::TRaceInfo* pRace
        = zarno::cyclopedia::findRaceInfo(Entry.Race, zarno::cyclopedia::monsterRaceTable());
    // The boss table is consulted only when the monster table has no match, so a race found in
    // both takes its monster entry.
    if (pRace == nullptr) {
        pRace = zarno::cyclopedia::findRaceInfo(Entry.Race, zarno::cyclopedia::bossRaceTable());
    }
    if (pRace == nullptr) {
        //: Name of a creature whose race the client does not know
        Entry.Name = qtTrId("monsters_unknown_name");
        // Outfit and IsObject keep their defaults here; only the placeholder name is set.
        return;
    }
    Entry.Name = zarno::shared::capitalizeWords(pRace->name);
    Entry.IsObject = pRace->objectTypeId != 0;
    // An object look uses no colours or add-ons here, so only the type is written and the rest of
    // Outfit keeps its defaults.
    if (Entry.IsObject) {
        Entry.Outfit.LookType = pRace->objectTypeId;
        return;
    }
    Entry.Outfit = { pRace->outfitId, pRace->headColor, pRace->torsoColor, pRace->legsColor, pRace->detailColor,
        static_cast<quint8>((pRace->firstAddOn ? 1U : 0U) | (pRace->secondAddOn ? 2U : 0U)) };
}

} // namespace

TConfigureCreaturePodiumData TConfigureCreaturePodiumData::fromMessage(
    const zarno::protobuf::protocol::GameserverMessageConfigureCreaturePodium& Message)
{
    TConfigureCreaturePodiumData Data;
    const zarno::shared::TOutfitLook Current = zarno::shared::outfitFromProtocolOutfit(Message.outfit());
    Data.CurrentOutfit = podiumOutfitOfLook(Current);
    Data.CurrentIsObject = Current.IsObjectOutfit;
    Data.Value = static_cast<quint16>(Message.race_id());
    for (const auto& Skin : Message.skins()) {
        TEntry Entry;
        Entry.Race = static_cast<quint16>(Skin.race_id());
        // Both parts must be present: an entry with a name but no outfit is looked up too, and the
        // name sent with it is not used.
        if (Skin.has_name() && Skin.has_outfit()) {
            Entry.Name = QString::fromStdString(Skin.name());
            const zarno::shared::TOutfitLook Look = zarno::shared::outfitFromProtocolOutfit(Skin.outfit());
            Entry.Outfit = podiumOutfitOfLook(Look);
            Entry.IsObject = Look.IsObjectOutfit;
        } else {
            lookUpPodiumRace(Entry);
        }
        Data.Entries.push_back(Entry);
    }
    const auto& Socket = Message.socket();
    const auto& Target = Socket.target();
    Data.Socket = { zarno::worldmap::TWorldMapCoordinate(static_cast<qint32>(Target.coordinate().x()),
                        static_cast<qint32>(Target.coordinate().y()), static_cast<qint32>(Target.coordinate().z())),
        static_cast<quint8>(Target.stack_position()), static_cast<quint16>(Target.type_id()),
        static_cast<quint8>(Socket.show_socket()), static_cast<quint8>(Socket.show_outfit()),
        static_cast<quint8>(Socket.direction()) };
    return Data;
}

} // namespace zarno::game
