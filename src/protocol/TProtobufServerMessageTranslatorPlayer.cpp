// The player's own state: data, skills, conditions, blessings, cooldowns, tactics and trackers.

#include "protocol/TProtobufServerMessageTranslator.h"

#include "protobuf/gameserver_container_trade_social.pb.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/gameserver_map.pb.h"
#include "protobuf/gameserver_player_chat.pb.h"
#include "protobuf/payload_character_info.pb.h"
#include "protobuf/payload_cyclopedia.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "protobuf/payload_store.pb.h"
#include "protobuf/payload_trade_progression.pb.h"
#include "protobuf/protocol_enums.pb.h"
#include "protocol/ServerMessageReading.h"
#include "shared/io/TIODeviceReader.h"

namespace zarno::protocol {

using namespace zarno::protobuf::protocol;

namespace {

// The blessings in the order the blessings message lists them; each value is also its bit in the mask.
constexpr quint16 BlessingsInListOrder[] = { 1, 32, 64, 16, 4, 8, 2, 128, 256 };
// States sit in bits 0 to 27 of the 32-bit mask, so readPlayerState ignores bits 28 to 31 and its
// shift stays within the width of 1U.
constexpr int PlayerStateMaskBits = 28;
// The rotten blood states follow the mask's states as 102 + r for r from 1 to 9.
constexpr int RottenBloodStateBase = 102;

} // namespace

// Returns true once the type has been claimed and its reader has run. On false, neither the
// envelope nor the device has been touched, so the same type can still be tried elsewhere.
bool TProtobufServerMessageTranslator::readPlayerStatePayload(quint8 Type, GameserverMessage& Envelope)
{
    // In each case addPayload runs before the reader it feeds, so the payload is created before
    // its first byte is read. The readers take their fields straight from the shared
    // m_pDeviceReader in wire order. One read too many or too few would shift whatever is read
    // after it.
    switch (Type) {
    case GAMESERVER_MESSAGE_TYPE_SCREENSHOTEVENT:
        readScreenshotEvent(addPayload<GameserverMessageScreenshotEvent>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_SNAPBACK:
        readSnapBack(addPayload<GameserverMessageSnapBack>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_PvpSITUATIONS:
        readPvpSituations(addPayload<GameserverMessagePvpSituations>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_GEMATELIERGEMREVEALED:
        readGemAtelierGemRevealed(addPayload<GameserverMessageGemAtelierGemRevealed>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_SWITCHPRESET:
        readSwitchPreset(addPayload<GameserverMessageSwitchPreset>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_CLEARTARGET:
        readClearTarget(addPayload<GameserverMessageClearTarget>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_MULTIUSEDELAY:
        readMultiUseDelay(addPayload<GameserverMessageMultiUseDelay>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_BOSSTIARYHIGHLIGHT:
        readBosstiaryHighlight(addPayload<GameserverMessageBosstiaryHighlight>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_WAIT:
        readWait(addPayload<GameserverMessageWait>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_SPELLDELAY:
        readSpellDelay(addPayload<GameserverMessageSpellDelay>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_SPELLGROUPDELAY:
        readSpellGroupDelay(addPayload<GameserverMessageSpellGroupDelay>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_SETTACTICS:
        readSetTactics(addPayload<GameserverMessageSetTactics>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_SETSTOREBUTTONDEEPLINK:
        readSetStoreButtonDeeplink(addPayload<GameserverMessageSetStoreButtonDeeplink>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_XPCHANGED:
        readXpChanged(addPayload<GameserverMessageXpChanged>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_PREMIUMTRIGGER:
        readPremiumTrigger(addPayload<GameserverMessagePremiumTrigger>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_PLAYERDATABASIC:
        readPlayerDataBasic(addPayload<GameserverMessagePlayerDataBasic>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_PLAYERDATACURRENT:
        readPlayerDataCurrent(addPayload<GameserverMessagePlayerDataCurrent>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_PLAYERSKILLS:
        readPlayerSkills(addPayload<GameserverMessagePlayerSkills>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_PLAYERSTATE:
        readPlayerState(addPayload<GameserverMessagePlayerState>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_BLESSINGS:
        readBlessings(addPayload<GameserverMessageBlessings>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_BLESSINGSDIALOG:
        readBlessingsDialog(addPayload<GameserverMessageBlessingsDialog>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_UNJUSTIFIEDPOINTS:
        readUnjustifiedPoints(addPayload<GameserverMessageUnjustifiedPoints>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_BESTIARYTRACKER:
        readBestiaryTracker(addPayload<GameserverMessageBestiaryTracker>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_BOSSTRACKING:
        readBossTracking(addPayload<GameserverMessageBossTracking>(Envelope));
        return true;
    default:
        return false;
    }
}

void TProtobufServerMessageTranslator::readScreenshotEvent(GameserverMessageScreenshotEvent& Message)
{
    // The byte is consumed whether or not the enum declares it. The validity check decides between
    // the setter and the unknown fields, and the field number tells under which field an
    // undeclared value is kept.
    setOrKeepEnum(Message, &GameserverMessageScreenshotEvent::set_event, SCREENSHOT_EVENT_IsValid,
        m_pDeviceReader->readUInt8(), GameserverMessageScreenshotEvent::kEventFieldNumber);
}

void TProtobufServerMessageTranslator::readSnapBack(GameserverMessageSnapBack& Message)
{
    // The direction is one byte and is the message's whole content. An undeclared direction is
    // kept under the field's number instead of being set.
    setOrKeepEnum(Message, &GameserverMessageSnapBack::set_direction, ECreatureDirection_IsValid,
        m_pDeviceReader->readUInt8(), GameserverMessageSnapBack::kDirectionFieldNumber);
}

void TProtobufServerMessageTranslator::readPvpSituations(GameserverMessagePvpSituations& Message)
{
    Message.set_open_pvp_situations(m_pDeviceReader->readUInt8());
}

void TProtobufServerMessageTranslator::readGemAtelierGemRevealed(GameserverMessageGemAtelierGemRevealed& Message)
{
    Message.set_revealed_gem(m_pDeviceReader->readUInt8());
}

void TProtobufServerMessageTranslator::readSwitchPreset(GameserverMessageSwitchPreset& Message)
{
    // The vocation takes 32 bits here, whereas readPlayerDataBasic and readSkillWheel take it from
    // a single byte. The width belongs to this message and can't be shared with theirs.
    setOrKeepEnum(Message, &GameserverMessageSwitchPreset::set_vocation, EVocation_IsValid,
        m_pDeviceReader->readUInt32(), GameserverMessageSwitchPreset::kVocationFieldNumber);
}

void TProtobufServerMessageTranslator::readClearTarget(GameserverMessageClearTarget& Message)
{
    Message.set_creature_id(m_pDeviceReader->readUInt32());
}

void TProtobufServerMessageTranslator::readMultiUseDelay(GameserverMessageMultiUseDelay& Message)
{
    Message.set_delay_ms(m_pDeviceReader->readUInt32());
}

void TProtobufServerMessageTranslator::readBosstiaryHighlight(GameserverMessageBosstiaryHighlight& Message)
{
    // The race id has 32 bits here and in readBossTracking, but 16 bits in readBestiaryTracker.
    Message.set_race_id(m_pDeviceReader->readUInt32());
}

void TProtobufServerMessageTranslator::readWait(GameserverMessageWait& Message)
{
    Message.set_value(m_pDeviceReader->readUInt16());
}

void TProtobufServerMessageTranslator::readSpellDelay(GameserverMessageSpellDelay& Message)
{
    // The id comes first, then the delay. Keeping one read per statement fixes that order; two
    // reads as arguments of one call could be evaluated in either order.
    Message.set_spell_id(m_pDeviceReader->readUInt16());
    Message.set_delay_ms(m_pDeviceReader->readUInt32());
}

void TProtobufServerMessageTranslator::readSpellGroupDelay(GameserverMessageSpellGroupDelay& Message)
{
    // The group is an enum in one byte, unlike the plain 16-bit spell id of readSpellDelay. The
    // 32-bit delay is read even when the group is undeclared, so the device ends up at the same
    // position either way.
    setOrKeepEnum(Message, &GameserverMessageSpellGroupDelay::set_spell_group, SPELL_GROUP_IsValid,
        m_pDeviceReader->readUInt8(), GameserverMessageSpellGroupDelay::kSpellGroupFieldNumber);
    Message.set_delay_ms(m_pDeviceReader->readUInt32());
}

void TProtobufServerMessageTranslator::readSetTactics(GameserverMessageSetTactics& Message)
{
    // The two flags lie between the two enum bytes: attack mode, chase, secure mode, PvP mode. The
    // flags have the same type, so swapping them would still parse but exchange their meaning.
    setOrKeepEnum(Message, &GameserverMessageSetTactics::set_attack_mode, EAttackMode_IsValid,
        m_pDeviceReader->readUInt8(), GameserverMessageSetTactics::kAttackModeFieldNumber);
    Message.set_chase_opponent(m_pDeviceReader->readBool());
    Message.set_secure_mode(m_pDeviceReader->readBool());
    setOrKeepEnum(Message, &GameserverMessageSetTactics::set_pvp_mode, ETacticsPvpMode_IsValid,
        m_pDeviceReader->readUInt8(), GameserverMessageSetTactics::kPvpModeFieldNumber);
}

void TProtobufServerMessageTranslator::readSetStoreButtonDeeplink(GameserverMessageSetStoreButtonDeeplink& Message)
{
    // The payload has no fields of its own on the wire; readStoreOpenParameters goes on from the
    // current position. Calling mutable_store_deeplink marks the submessage as present even if the
    // parameters hold default values.
    readStoreOpenParameters(*Message.mutable_store_deeplink());
}

void TProtobufServerMessageTranslator::readXpChanged(GameserverMessageXpChanged& Message)
{
    // Both amounts are signed 64-bit values, so a loss can arrive as a negative number. The
    // experience total in readPlayerDataCurrent is read as unsigned.
    Message.set_base_experience(m_pDeviceReader->readInt64());
    Message.set_actual_experience(m_pDeviceReader->readInt64());
}

void TProtobufServerMessageTranslator::readPremiumTrigger(GameserverMessagePremiumTrigger& Message)
{
    // The count is read once, when the loop starts, and then runs down to zero. A count of 0
    // leaves the list empty, and a byte allows at most 255 entries. The other counted lists here
    // follow the same pattern, with the width of the count varying by message.
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        // An undeclared feature is kept among the unknown fields, for the premium handler to refuse.
        setOrKeepEnum(Message, &GameserverMessagePremiumTrigger::add_features, PREMIUM_TRIGGER_IsValid,
            m_pDeviceReader->readUInt8(), GameserverMessagePremiumTrigger::kFeaturesFieldNumber);
    }
}

void TProtobufServerMessageTranslator::readPlayerDataBasic(GameserverMessagePlayerDataBasic& Message)
{
    Message.set_premium(m_pDeviceReader->readBool());
    // The end of the premium time is on the wire whatever the flag before it says, so it must be
    // read even for a player without premium.
    Message.set_premium_until(m_pDeviceReader->readUInt32());
    // One byte holds the vocation and, from 10 on, the promotion.
    const quint8 Vocation = m_pDeviceReader->readUInt8();
    // The last decimal digit is the vocation: a byte of 3 gives vocation 3, and 13 gives vocation
    // 3 as well, with the promotion set below. The check applies to the reduced value, so an
    // undeclared digit is kept without its promotion part.
    setOrKeepEnum(Message, &GameserverMessagePlayerDataBasic::set_vocation, EVocation_IsValid, Vocation % 10,
        GameserverMessagePlayerDataBasic::kVocationFieldNumber);
    // Any value from 10 up counts as promoted: 9 gives false, 10 gives true with vocation 0. This
    // needs the whole byte, which is why it is held in a local and not reduced when read.
    Message.set_promoted(Vocation > 9);
    Message.set_player_flag(m_pDeviceReader->readBool());
    // The count and the spell ids both have 16 bits. The mana shield flag comes after the list, so
    // its position depends on the number of spells.
    for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
        Message.add_learned_spells(m_pDeviceReader->readUInt16());
    }
    Message.set_show_mana_shield(m_pDeviceReader->readBool());
}

void TProtobufServerMessageTranslator::readPlayerDataCurrent(GameserverMessagePlayerDataCurrent& Message)
{
    // None of these fields is optional and none is tagged on the wire, so order and width are the
    // whole format. Hit points take 32 bits, experience 64, level 16 and level percent 8; changing
    // one width would misplace all the fields after it.
    Message.set_hit_points(m_pDeviceReader->readUInt32());
    Message.set_max_hit_points(m_pDeviceReader->readUInt32());
    Message.set_capacity(m_pDeviceReader->readUInt32());
    Message.set_experience(m_pDeviceReader->readUInt64());
    Message.set_level(m_pDeviceReader->readUInt16());
    Message.set_level_percent(m_pDeviceReader->readUInt8());
    // The four experience gain values are separate 16-bit numbers. They are stored as they arrive
    // and are not combined into a total here.
    Message.set_xp_gain_base(m_pDeviceReader->readUInt16());
    Message.set_xp_gain_low_level_bonus(m_pDeviceReader->readUInt16());
    Message.set_xp_gain_store_boost(m_pDeviceReader->readUInt16());
    Message.set_xp_gain_hunting_factor(m_pDeviceReader->readUInt16());
    Message.set_mana(m_pDeviceReader->readUInt32());
    Message.set_max_mana(m_pDeviceReader->readUInt32());
    Message.set_soul_points(m_pDeviceReader->readUInt8());
    Message.set_stamina_minutes(m_pDeviceReader->readUInt16());
    Message.set_base_speed(m_pDeviceReader->readUInt16());
    Message.set_food_seconds(m_pDeviceReader->readUInt16());
    Message.set_offline_training_minutes(m_pDeviceReader->readUInt16());
    Message.set_store_boost_seconds(m_pDeviceReader->readUInt16());
    // The flag lies between the boost's remaining seconds and the two 32-bit mana shield values.
    Message.set_xp_boost_button(m_pDeviceReader->readBool());
    Message.set_mana_shield(m_pDeviceReader->readUInt32());
    Message.set_max_mana_shield(m_pDeviceReader->readUInt32());
}

void TProtobufServerMessageTranslator::readPlayerSkills(GameserverMessagePlayerSkills& Message)
{
    // The skills are told apart by position alone. Swapping two of these lines would still parse,
    // but would store the values under the wrong skills. mutable_ creates each submessage, so all
    // of them are present after reading.
    readSkill(*Message.mutable_magic_level());
    readSkill(*Message.mutable_fist_fighting());
    readSkill(*Message.mutable_club_fighting());
    readSkill(*Message.mutable_sword_fighting());
    readSkill(*Message.mutable_axe_fighting());
    readSkill(*Message.mutable_distance_fighting());
    readSkill(*Message.mutable_shielding());
    readSkill(*Message.mutable_fishing());
    // From here on the values go through readPercentSkill instead of readSkill. The helper has to
    // match the group, since each one decides for itself what it takes from the device.
    readPercentSkill(*Message.mutable_critical_hit_chance());
    readPercentSkill(*Message.mutable_critical_extra_damage());
    readPercentSkill(*Message.mutable_life_leech());
    readPercentSkill(*Message.mutable_mana_leech());
    // The boosts lie between two runs of four percent skills. The list has a variable length, so
    // it must be consumed in full before the second run can be read.
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        auto& Boost = *Message.add_magic_skill_boosts();
        setOrKeepEnum(Boost, &CharacterInfoMagicSkillBoost::set_damage_type, EDamageType_IsValid,
            m_pDeviceReader->readUInt8(), CharacterInfoMagicSkillBoost::kDamageTypeFieldNumber);
        // The boost is signed, so a value that lowers the skill keeps its sign. It is read even if
        // the damage type before it is undeclared, and stays in the same entry.
        Boost.set_boost(m_pDeviceReader->readInt16());
    }
    readPercentSkill(*Message.mutable_onslaught());
    readPercentSkill(*Message.mutable_ruse());
    readPercentSkill(*Message.mutable_momentum());
    readPercentSkill(*Message.mutable_transcendence());
    // Capacity doesn't go through either skill helper: it is a plain pair of 32-bit numbers, the
    // current value first and the base value second.
    auto& Capacity = *Message.mutable_capacity();
    Capacity.set_value(m_pDeviceReader->readUInt32());
    Capacity.set_base_value(m_pDeviceReader->readUInt32());
}

void TProtobufServerMessageTranslator::readPlayerState(GameserverMessagePlayerState& Message)
{
    // Both inputs are read before any state is added, because the rotten blood byte follows the
    // mask directly on the wire. In the list the mask's states come first, in ascending order,
    // with at most one rotten blood state after them.
    const quint32 Mask = m_pDeviceReader->readUInt32();
    const quint8 RottenBlood = m_pDeviceReader->readUInt8();
    for (int State = 0; State < PlayerStateMaskBits; ++State) {
        if (Mask & (1U << State)) {
            // The number of the bit becomes the state, not its value: a mask of 5 has bits 0 and 2
            // set and adds states 0 and 2. This differs from readBlessings, where the bit's value
            // is itself the enum value.
            Message.add_states(static_cast<PLAYER_STATE>(State));
        }
    }
    // A byte of 3 adds state 102 + 3 = 105, and 9 adds 111. Zero and values above 9 add nothing,
    // so the sum can't leave the range 103 to 111.
    if (RottenBlood >= 1 && RottenBlood <= 9) {
        Message.add_states(static_cast<PLAYER_STATE>(RottenBloodStateBase + RottenBlood));
    }
}

void TProtobufServerMessageTranslator::readBlessings(GameserverMessageBlessings& Message)
{
    // The mask is kept until the completion byte has been read, since that byte follows it on the
    // wire and the list is built from the mask alone.
    const quint16 Mask = m_pDeviceReader->readUInt16();
    setOrKeepEnum(Message, &GameserverMessageBlessings::set_completion, BLESSING_COMPLETION_IsValid,
        m_pDeviceReader->readUInt8(), GameserverMessageBlessings::kCompletionFieldNumber);
    // The order of the table, not that of the bits, decides the order of the result: a mask of 6
    // holds 2 and 4 and yields 4 first, then 2. The nine table values cover bits 0 to 8; higher
    // bits of the mask are ignored.
    for (const quint16 Blessing : BlessingsInListOrder) {
        if (Mask & Blessing) {
            Message.add_blessings(static_cast<EBlessing>(Blessing));
        }
    }
}

void TProtobufServerMessageTranslator::readBlessingsDialog(GameserverMessageBlessingsDialog& Message)
{
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        auto& Blessing = *Message.add_blessings();
        // Here a blessing is a single 16-bit value and not a mask. An undeclared one still leaves
        // an entry, so its two charge counts are consumed and stay with it.
        setOrKeepEnum(Blessing, &BlessingCount::set_blessing, EBlessing_IsValid, m_pDeviceReader->readUInt16(),
            BlessingCount::kBlessingFieldNumber);
        Blessing.set_charges(m_pDeviceReader->readUInt8());
        Blessing.set_charges_from_store(m_pDeviceReader->readUInt8());
    }
    // This fixed block stands between two counted lists. It begins wherever the blessings end, and
    // the history's count follows directly after it.
    Message.set_promoted(m_pDeviceReader->readBool());
    Message.set_promotion_loss_reduction(m_pDeviceReader->readUInt8());
    Message.set_pvp_death_chance_min(m_pDeviceReader->readUInt8());
    Message.set_pvp_death_chance_max(m_pDeviceReader->readUInt8());
    Message.set_pve_death_percent(m_pDeviceReader->readUInt8());
    // 255 stands for a total loss; otherwise the item loss is a tenth of the container loss.
    const quint8 PveLoss = m_pDeviceReader->readUInt8();
    // A byte of 70 gives 70 for containers and 7 for items; 75 also gives 7, as the integer
    // division drops the remainder, and anything below 10 gives 0. A byte of 255 gives 100 for
    // both. It has to be tested for before dividing, or the item loss would come out as 25.
    Message.set_container_loss_pve(PveLoss == 255 ? 100 : PveLoss);
    Message.set_item_loss_pve(PveLoss == 255 ? 100 : PveLoss / 10);
    // The PvP loss has a byte of its own and follows the same rule, so one loss can be total while
    // the other is not.
    const quint8 PvpLoss = m_pDeviceReader->readUInt8();
    Message.set_container_loss_pvp(PvpLoss == 255 ? 100 : PvpLoss);
    Message.set_item_loss_pvp(PvpLoss == 255 ? 100 : PvpLoss / 10);
    Message.set_has_skull(m_pDeviceReader->readBool());
    Message.set_amulet_of_loss(m_pDeviceReader->readBool());
    // The history closes the message. Each entry is a 32-bit time, a usage byte and a text, and
    // the text makes the entries vary in length.
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        auto& Entry = *Message.add_history();
        Entry.set_time(m_pDeviceReader->readUInt32());
        setOrKeepEnum(Entry, &BlessingHistoryEntry::set_usage, EBlessingUsage_IsValid, m_pDeviceReader->readUInt8(),
            BlessingHistoryEntry::kUsageFieldNumber);
        Entry.set_description(readString());
    }
}

void TProtobufServerMessageTranslator::readUnjustifiedPoints(GameserverMessageUnjustifiedPoints& Message)
{
    // Day, week and month are three pairs of the same shape, told apart by their order alone.
    // readBytePair consumes each one before the next begins.
    readBytePair(*Message.mutable_day());
    readBytePair(*Message.mutable_week());
    readBytePair(*Message.mutable_month());
    Message.set_skull_duration(m_pDeviceReader->readUInt8());
}

void TProtobufServerMessageTranslator::readBestiaryTracker(GameserverMessageBestiaryTracker& Message)
{
    // A tracker type the record does not declare is kept: the handler files it with the bosses, not the monsters.
    setOrKeepEnum(Message, &GameserverMessageBestiaryTracker::set_tracker_type, ECreatureTrackerType_IsValid,
        m_pDeviceReader->readUInt8(), GameserverMessageBestiaryTracker::kTrackerTypeFieldNumber);
    // The tracker type is read once, ahead of the count, and applies to the whole list instead of
    // to single entries.
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        auto& Entry = *Message.add_entries();
        Entry.set_race_id(m_pDeviceReader->readUInt16());
        // The kill count has 32 bits while the three thresholds after it have 16, so the current
        // kills can exceed any threshold that can be sent.
        Entry.set_current_kills(m_pDeviceReader->readUInt32());
        Entry.set_kills_for_details_1(m_pDeviceReader->readUInt16());
        Entry.set_kills_for_details_2(m_pDeviceReader->readUInt16());
        Entry.set_kills_for_details_3(m_pDeviceReader->readUInt16());
        Entry.set_is_fully_unlocked(m_pDeviceReader->readBool());
    }
}

void TProtobufServerMessageTranslator::readBossTracking(GameserverMessageBossTracking& Message)
{
    // The count has 16 bits here, against 8 in readBestiaryTracker. The entries are wider too,
    // with a 32-bit race id and a 64-bit cooldown end, so the two loops can't share an entry
    // reader.
    for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
        auto& Entry = *Message.add_entries();
        Entry.set_race_id(m_pDeviceReader->readUInt32());
        Entry.set_cooldown_end(m_pDeviceReader->readUInt64());
    }
}

} // namespace zarno::protocol
