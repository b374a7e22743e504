// The client messages of outfits and mounts, imbuing, the skill wheel, the gem atelier, the exaltation forge, prey,
// daily rewards, quests, the bestiary and cyclopedia, houses, boss slots and the party hunt analyser.

#include "protocol/TProtobufClientMessageTranslator.h"

#include "protobuf/creature.pb.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameclient_market_store.pb.h"
#include "protobuf/gameclient_progression.pb.h"
#include "protobuf/gameclient_session.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "protobuf/payload_party_hunt.pb.h"
#include "protobuf/payload_trade_progression.pb.h"
#include "protocol/TClientMessageBytes.h"

namespace zarno::protocol {

using namespace zarno::protobuf::protocol;

namespace {

// The skill wheel has this many slots, and the wire carries exactly one value per slot.
constexpr int WrittenSkillWheelSlotCount = 36;

// Enum values read from a message pass through here on their way to a one-byte field. They are
// kept as plain int until then, so a number without a branch in its writer is still written as the
// action byte and simply gets no further fields.
quint64 progressionEnum(int Value)
{
    return TClientMessageBytes::unsignedValue(Value);
}

// Four bytes in the fixed order head, torso, legs, detail. The caller passes the labels because
// the same layout serves the outfit, the player's mount and the socket's mount: a head colour of
// 300 on the player's mount is refused as "field 3.3.1", not as some unnamed colour.
void writeProgressionColours(TClientMessageBytes& Out, const OutfitColor& Colours, const char* pHead,
    const char* pTorso, const char* pLegs, const char* pDetail)
{
    Out.uint8(Colours.head(), pHead);
    Out.uint8(Colours.torso(), pTorso);
    Out.uint8(Colours.legs(), pLegs);
    Out.uint8(Colours.detail(), pDetail);
}

} // namespace

// The pattern used by all writers here: Out works on m_Message, and the order of its calls is the
// order on the wire, so swapping two lines changes the format. The "field ..." strings only name a
// value in a refusal and are not sent. Booleans and 64-bit values take no label, because they fit
// their field whatever they hold.
void TProtobufClientMessageTranslator::writeTrackBestiaryRace(const GameclientMessageTrackBestiaryRace& Message)
{
    TClientMessageBytes Out(m_Message);
    Out.uint16(Message.race_id(), "field 1");
    Out.boolean(Message.track());
}

void TProtobufClientMessageTranslator::writePartyHuntAnalyser(const GameclientMessagePartyHuntAnalyser& Message)
{
    TClientMessageBytes Out(m_Message);
    const int Action = Message.action();
    Out.uint8(progressionEnum(Action), "field 1");
    // Mode and price list exclude each other: the action selects one, and whatever the message
    // holds for the other is ignored.
    if (Action == PARTY_HUNT_ACTION_SET_PRICE_MODE) {
        Out.uint8(progressionEnum(Message.price_mode()), "field 2");
    } else if (Action == PARTY_HUNT_ACTION_UPDATE_PRICES) {
        // The count has to precede the entries and match the loop below. At 65,536 entries its low
        // 16 bits would read 0, which is why a list that long is refused.
        Out.count(Message.prices_size(), 16, "field 3");
        for (const PartyLootPrice& Price : Message.prices()) {
            Out.uint16(Price.appearance_type_id(), "field 3 entry .1");
            // Sent at full width, so no price is too large for it.
            Out.uint64(Price.price());
        }
    }
}

void TProtobufClientMessageTranslator::writeTrackImbuements(const GameclientMessageTrackImbuements& Message)
{
    TClientMessageBytes(m_Message).boolean(Message.enabled());
}

void TProtobufClientMessageTranslator::writeRequestSkillWheel(const GameclientMessageRequestSkillWheel& Message)
{
    TClientMessageBytes(m_Message).uint32(Message.creature_id(), "field 1");
}

void TProtobufClientMessageTranslator::writeApplySkillWheel(const GameclientMessageApplySkillWheel& Message)
{
    TClientMessageBytes Out(m_Message);
    // Fewer values would leave slots unwritten, more would be dropped unseen: only a full wheel goes out.
    if (Message.slot_points_size() != WrittenSkillWheelSlotCount) {
        // Has to throw, not return. No count is sent ahead of the slots, so with 35 entries the
        // two bytes of slot 36 would be taken from the gem data that follows.
        TClientMessageBytes::refuse("field 1",
            QStringLiteral("has %1 entries, the wheel has exactly %2")
                .arg(Message.slot_points_size())
                .arg(WrittenSkillWheelSlotCount));
    }
    // Each slot takes two bytes; a value above 65,535 in any one of them refuses the whole wheel.
    for (const quint32 Points : Message.slot_points()) {
        Out.uint16(Points, "field 1 entry");
    }
    // Keeps an absent gem apart from a gem with value 0: the first is the false flag alone, the
    // second the true flag followed by a 0 byte. Writing the value without checking presence would
    // shift everything behind it.
    const auto writeGem = [&Out](bool Present, quint32 Value, const char* pField) {
        Out.boolean(Present);
        if (Present) {
            Out.uint8(Value, pField);
        }
    };
    // All four run every time, in this order. Gems carry no number on the wire, so a missing first
    // gem must still leave its flag to keep the second in its place.
    writeGem(Message.has_gem_1(), Message.gem_1(), "field 2");
    writeGem(Message.has_gem_2(), Message.gem_2(), "field 3");
    writeGem(Message.has_gem_3(), Message.gem_3(), "field 4");
    writeGem(Message.has_gem_4(), Message.gem_4(), "field 5");
}

void TProtobufClientMessageTranslator::writeCyclopediaHouseAction(const GameclientMessageCyclopediaHouseAction& Message)
{
    TClientMessageBytes Out(m_Message);
    const int Action = Message.action();
    Out.uint8(progressionEnum(Action), "field 1");
    // A request for house data asks by town, so it has no house id; the town name follows the
    // action byte directly. Actions without a case below still get the house id and end there, at
    // five bytes.
    if (Action != HOUSE_ACTION_REQUESTHOUSEDATA) {
        Out.uint32(Message.house_id(), "field 3");
    }
    switch (Action) {
    case HOUSE_ACTION_REQUESTHOUSEDATA:
        Out.string(Message.town_name(), "field 2");
        break;
    case HOUSE_ACTION_BID:
        // The full 64 bits go out, for a bid as for a transfer.
        Out.uint64(Message.amount());
        break;
    case HOUSE_ACTION_MOVEOUT:
        Out.uint32(Message.date(), "field 5");
        break;
    case HOUSE_ACTION_TRANSFER:
        // A transfer puts the date first, then the new owner, then the amount. The owner is a
        // string of varying length, so the amount has no fixed offset.
        Out.uint32(Message.date(), "field 5");
        Out.string(Message.new_owner(), "field 6");
        Out.uint64(Message.amount());
        break;
    default:
        break;
    }
}

void TProtobufClientMessageTranslator::writeEditBossSlot(const GameclientMessageEditBossSlot& Message)
{
    TClientMessageBytes Out(m_Message);
    Out.uint8(Message.slot(), "field 1");
    Out.uint32(Message.boss_race_id(), "field 2");
}

void TProtobufClientMessageTranslator::writePreyHuntingTaskAction(const GameclientMessagePreyHuntingTaskAction& Message)
{
    TClientMessageBytes Out(m_Message);
    Out.uint8(Message.slot(), "field 1");
    const int Action = Message.action();
    Out.uint8(progressionEnum(Action), "field 2");
    // The amount flag and race id matter only when a task starts; for other actions they are left
    // out even if the message has them set.
    if (Action == PREY_HUNTING_TASK_START_TASK) {
        Out.boolean(Message.big_amount());
        Out.uint16(Message.race_id(), "field 4");
    }
}

void TProtobufClientMessageTranslator::writeExaltationAction(const GameclientMessageExaltationAction& Message)
{
    TClientMessageBytes Out(m_Message);
    const int Action = Message.action();
    Out.uint8(progressionEnum(Action), "field 1");
    // Other actions have no arguments, so they end after the action byte. Everything below can
    // rely on the action being a fusion or a transfer.
    if (Action != EXALTATION_ACTION_FUSE && Action != EXALTATION_ACTION_TRANSFER) {
        return;
    }
    // Written before the objects, and for transfers as well. It also decides whether the two flags
    // at the end are present.
    Out.boolean(Message.convergence());
    Out.uint16(Message.object_type_id(), "field 2");
    Out.uint8(Message.upgrade_tier(), "field 3");
    Out.uint16(Message.second_object_type_id(), "field 4");
    // Only an ordinary fusion carries the two options. A transfer or a convergence fusion ends
    // with the second object type, so writing the flags there would leave surplus bytes at the
    // end.
    if (Action == EXALTATION_ACTION_FUSE && !Message.convergence()) {
        Out.boolean(Message.increase_success_chance());
        Out.boolean(Message.improve_tier_loss());
    }
}

void TProtobufClientMessageTranslator::writeOpenExaltationHistory(const GameclientMessageOpenExaltationHistory& Message)
{
    TClientMessageBytes Out(m_Message);
    // Page before entries per page, and the latter in a single byte.
    // writeOpenCyclopediaCharacterInfo uses the opposite order with 16 bits for both, so the two
    // cannot share code as they stand.
    Out.uint16(Message.page(), "field 1");
    Out.uint8(Message.entries_per_page(), "field 2");
}

void TProtobufClientMessageTranslator::writeTrackQuestflags(const GameclientMessageTrackQuestflags& Message)
{
    TClientMessageBytes Out(m_Message);
    // A count cut to its low byte would send another number of flags than the list holds: refused instead.
    Out.count(Message.questflag_ids_size(), 8, "field 1");
    for (const quint32 FlagId : Message.questflag_ids()) {
        Out.uint16(FlagId, "field 1 entry");
    }
}

void TProtobufClientMessageTranslator::writeGetOutfit(const GameclientMessageGetOutfit& Message)
{
    TClientMessageBytes Out(m_Message);
    const int Mode = Message.mode();
    Out.uint8(progressionEnum(Mode), "field 1");
    // Both try-on modes send their id through the same field; the mode byte already written tells
    // an outfit or mount from a hireling outfit.
    if (Mode == GETOUTFIT_TRY_PLAYER_OUTFIT_MOUNT || Mode == GETOUTFIT_TRY_HIRELING_OUTFIT) {
        Out.uint16(Message.try_on_id(), "field 2");
    } else if (Mode == GETOUTFIT_SELECT_FOR_HIRELING) {
        Out.uint32(Message.hireling_id(), "field 3");
    }
}

void TProtobufClientMessageTranslator::writeSetOutfit(const GameclientMessageSetOutfit& Message)
{
    TClientMessageBytes Out(m_Message);
    const int Kind = Message.type();
    Out.uint8(progressionEnum(Kind), "field 1");
    const Outfit& Worn = Message.outfit();
    Out.uint16(Worn.outfit_id(), "field 2.1");
    // The outfit's colours are sent for each kind, ahead of the part that depends on the kind.
    writeProgressionColours(Out, Worn.colors(), "field 2.2.1", "field 2.2.2", "field 2.2.3", "field 2.2.4");
    Out.uint8(Worn.addons(), "field 2.3");
    // The targets are one choice; the one the kind names reads as its default when another is chosen.
    switch (Kind) {
    case SETOUTFIT_PLAYER: {
        const MountAndSummonOutfitData& Player = Message.player_data();
        // Mount id, mount colours, mounted flag, summon id, random mount flag. The mount data is
        // written even when the mounted flag is false, so this part has a constant length.
        Out.uint16(Player.mount_id(), "field 3.2");
        writeProgressionColours(Out, Player.mount_color(), "field 3.3.1", "field 3.3.2", "field 3.3.3", "field 3.3.4");
        Out.boolean(Player.mounted());
        Out.uint16(Player.summon_id(), "field 3.4");
        Out.boolean(Player.random_mount());
        break;
    }
    case SETOUTFIT_HIRELING:
        Out.uint32(Message.hireling_id(), "field 4");
        break;
    case SETOUTFIT_SHOW_OFF_SOCKET: {
        const ShowOffSocketData& Socket = Message.show_off_socket_data();
        // The object on the map goes out as position, type id, stack byte. The labels run 5.1.1,
        // 5.1.3, 5.1.2 because the wire order differs from the field numbers; do not sort these
        // lines by label.
        writePosition(Socket.target().coordinate(), "field 5.1.1");
        Out.uint16(Socket.target().type_id(), "field 5.1.3");
        Out.uint8(Socket.target().stack_position(), "field 5.1.2");
        Out.uint16(Socket.mount_id(), "field 5.2");
        writeProgressionColours(Out, Socket.mount_color(), "field 5.3.1", "field 5.3.2", "field 5.3.3", "field 5.3.4");
        Out.uint8(progressionEnum(Socket.direction()), "field 5.4");
        Out.boolean(Socket.show_socket());
        break;
    }
    // A kind without a case ends after the addons byte, at eight bytes.
    default:
        break;
    }
}

void TProtobufClientMessageTranslator::writeMount(const GameclientMessageMount& Message)
{
    TClientMessageBytes(m_Message).boolean(Message.mounted());
}

void TProtobufClientMessageTranslator::writeApplyImbuement(const GameclientMessageApplyImbuement& Message)
{
    TClientMessageBytes Out(m_Message);
    Out.uint8(Message.slot(), "field 1");
    Out.uint32(Message.imbuement_id(), "field 2");
    Out.boolean(Message.use_protection_charm());
}

void TProtobufClientMessageTranslator::writeApplyClearingCharm(const GameclientMessageApplyClearingCharm& Message)
{
    TClientMessageBytes(m_Message).uint8(Message.slot(), "field 1");
}

void TProtobufClientMessageTranslator::writeCollectDailyReward(const GameclientMessageCollectDailyReward& Message)
{
    TClientMessageBytes Out(m_Message);
    Out.boolean(Message.use_instant_access());
    // Sent even for an empty list, as a 0 with no entries after it.
    Out.count(Message.objects_size(), 8, "field 2");
    for (const DailyRewardObjectInfo& Entry : Message.objects()) {
        // An entry without an object reads as the default one, so its id goes out as 0 and the
        // entry keeps its three bytes.
        Out.uint16(Entry.object().id(), "field 2 entry .1.1");
        // An amount of 256 or more refuses the whole message; it is not spread over several
        // entries.
        Out.uint8(Entry.amount(), "field 2 entry .4");
    }
}

void TProtobufClientMessageTranslator::writeCyclopediaMapAction(const GameclientMessageCyclopediaMapAction& Message)
{
    TClientMessageBytes Out(m_Message);
    // Presence is tested, not the value, so an area id of 0 that was set explicitly still counts.
    // With neither area id set, nothing is appended.
    if (Message.has_reset_area_id()) {
        // The action byte is derived from the presence of the area id, so both lines carry the
        // label of that field. The constant is written directly, as it does not come from the
        // message.
        Out.uint8(CYCLOPEDIA_MAP_ACTION_RESET_VIEWPOINTS, "field 1");
        Out.uint16(Message.reset_area_id(), "field 1");
    }
    if (Message.has_donation_area_id()) {
        Out.uint8(CYCLOPEDIA_MAP_ACTION_DONATE_AREA, "field 2");
        Out.uint16(Message.donation_area_id(), "field 2");
        // A donation beyond 32 bits is refused rather than sent as its low 32 bits, a different amount.
        Out.uint32(Message.donation_amount(), "field 3");
    }
}

void TProtobufClientMessageTranslator::writeOpenMonsterCyclopediaMonsters(
    const GameclientMessageOpenMonsterCyclopediaMonsters& Message)
{
    TClientMessageBytes Out(m_Message);
    const int Search = Message.search_type();
    Out.uint8(progressionEnum(Search), "field 1");
    if (Search == MONSTER_SEARCH_CLASSIFICATION) {
        Out.string(Message.classification(), "field 2");
    } else if (Search == MONSTER_SEARCH_RACEID) {
        // Unlike the quest flags, this list has a 16-bit count, so 300 race ids are accepted here
        // while 300 flags are refused there.
        Out.count(Message.race_ids_size(), 16, "field 3");
        for (const quint32 RaceId : Message.race_ids()) {
            Out.uint16(RaceId, "field 3 entry");
        }
    }
}

void TProtobufClientMessageTranslator::writeOpenMonsterCyclopediaRace(
    const GameclientMessageOpenMonsterCyclopediaRace& Message)
{
    TClientMessageBytes(m_Message).uint16(Message.race_id(), "field 1");
}

void TProtobufClientMessageTranslator::writeMonsterBonusEffectAction(
    const GameclientMessageMonsterBonusEffectAction& Message)
{
    TClientMessageBytes Out(m_Message);
    Out.uint8(Message.bonus_effect_id(), "field 1");
    const int Action = Message.action();
    Out.uint8(progressionEnum(Action), "field 2");
    // For an action other than assigning, a race id in the message is ignored.
    if (Action == BONUS_EFFECT_ACTION_ASSIGN) {
        Out.uint16(Message.race_id(), "field 3");
    }
}

void TProtobufClientMessageTranslator::writeOpenCyclopediaCharacterInfo(
    const GameclientMessageOpenCyclopediaCharacterInfo& Message)
{
    TClientMessageBytes Out(m_Message);
    Out.uint32(Message.character_id(), "field 1");
    const int Data = Message.data_type();
    Out.uint8(progressionEnum(Data), "field 2");
    // Only these two lists are paged; other data types end after the type byte.
    if (Data == CHARACTERINFO_DATA_DEATHS || Data == CHARACTERINFO_DATA_KILLS) {
        // Entries per page goes first, then the page: 20 entries of page 3 are sent as 20, 0, 3,
        // 0.
        Out.uint16(Message.entries_per_page(), "field 3");
        Out.uint16(Message.page(), "field 4");
    }
}

void TProtobufClientMessageTranslator::writeGemAtelier(const GameclientMessageGemAtelier& Message)
{
    TClientMessageBytes Out(m_Message);
    const int Action = Message.action();
    Out.uint8(progressionEnum(Action), "field 1");
    // The arguments are one choice; the one not chosen reads as 0.
    if (Action == GEM_ATELIER_PLAYER_ACTION_REVEAL) {
        // A reveal names a quality because no particular gem is chosen yet, so no gem index is
        // sent with it.
        Out.uint8(progressionEnum(Message.quality()), "field 3");
    } else if (Action == GEM_ATELIER_PLAYER_ACTION_DESTROY || Action == GEM_ATELIER_PLAYER_ACTION_SWITCH_GEM_AFFINITY
        || Action == GEM_ATELIER_PLAYER_ACTION_TOGGLE_GEM_LOCK) {
        // One byte, so an index above 255 is refused.
        Out.uint8(Message.gem_index(), "field 2");
    }
}

void TProtobufClientMessageTranslator::writePreyAction(const GameclientMessagePreyAction& Message)
{
    TClientMessageBytes Out(m_Message);
    Out.uint8(Message.slot(), "field 1");
    const int Action = Message.action();
    Out.uint8(progressionEnum(Action), "field 2");
    switch (Action) {
    case PREY_SELECT_MONSTER_FROM_LIST:
        // A position in the offered list, sent as one byte, whereas the bestiary choice below
        // names the race itself in two.
        Out.uint8(Message.list_index(), "field 3");
        break;
    case PREY_SELECT_BESTIARY_MONSTER:
        Out.uint16(Message.race_id(), "field 4");
        break;
    case PREY_SET_AUTO_PREY_EXTEND_TYPE:
        Out.uint8(progressionEnum(Message.auto_extend()), "field 5");
        break;
    // Actions without a case carry no argument; the slot and action bytes are the whole message.
    default:
        break;
    }
}

void TProtobufClientMessageTranslator::writeGetQuestLine(const GameclientMessageGetQuestLine& Message)
{
    // An id beyond 65,535 is refused; its low 16 bits would name another quest line.
    TClientMessageBytes(m_Message).uint16(Message.quest_line_id(), "field 1");
}

void TProtobufClientMessageTranslator::writeBuyToContainerChanged(const GameclientMessageBuyToContainerChanged& Message)
{
    // The temporary lives only for this statement, which is enough because the bytes go into
    // m_Message.
    TClientMessageBytes(m_Message).boolean(Message.buy_to_container());
}

} // namespace zarno::protocol
