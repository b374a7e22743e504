// The friends list and the monster cyclopedia.

#include "protocol/TProtobufServerMessageTranslator.h"

#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/payload_chat_market.pb.h"
#include "protobuf/payload_cyclopedia.pb.h"
#include "protobuf/protocol_enums.pb.h"
#include "protocol/ServerMessageReading.h"
#include "shared/io/TIODeviceReader.h"

namespace zarno::protocol {

using namespace zarno::protobuf::protocol;

namespace {

// The last unlock stage after which a race message ends, one per part of the details.
constexpr quint8 StageNothingKnown = 0;
// The stages are cumulative: stage 2 reads everything stage 1 does plus the characteristics, and
// stops before the sensitivities. readMonsterCyclopediaRace tests them in rising order between the
// parts.
constexpr quint8 StageLootKnown = 1;
constexpr quint8 StageCharacteristicsKnown = 2;
constexpr quint8 StageLocationsKnown = 3;
// The remaining-assignments byte that stands for "no limit".
constexpr quint8 NoRemainingAssignments = 255;

} // namespace

// Handles the friends and monster cyclopedia types and returns false for the rest. A payload is
// added inside a matching case, so a false result leaves the envelope and the reader untouched.
bool TProtobufServerMessageTranslator::readFriendsPayload(quint8 Type, GameserverMessage& Envelope)
{
    switch (Type) {
    case GAMESERVER_MESSAGE_TYPE_BUDDYDATA:
        readBuddyData(addPayload<GameserverMessageBuddyData>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_BUDDYSTATUSCHANGE:
        readBuddyStatusChange(addPayload<GameserverMessageBuddyStatusChange>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_BUDDYGROUPDATA:
        readBuddyGroupData(addPayload<GameserverMessageBuddyGroupData>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_MONSTERCYCLOPEDIA:
        readMonsterCyclopedia(addPayload<GameserverMessageMonsterCyclopedia>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_MONSTERCYCLOPEDIA_MONSTERS:
        readMonsterCyclopediaMonsters(addPayload<GameserverMessageMonsterCyclopediaMonsters>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_MONSTERCYCLOPEDIA_RACE:
        readMonsterCyclopediaRace(addPayload<GameserverMessageMonsterCyclopediaRace>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_MONSTERCYCLOPEDIA_BONUSEFFECTS:
        readMonsterCyclopediaBonusEffects(addPayload<GameserverMessageMonsterCyclopediaBonusEffects>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_MONSTERCYCLOPEDIA_NEWDETAILS:
        readMonsterCyclopediaNewDetails(addPayload<GameserverMessageMonsterCyclopediaNewDetails>(Envelope));
        return true;
    default:
        return false;
    }
}

// Reads one complete friend entry. The message holds a single buddy, so a list of friends takes
// one message per friend.
void TProtobufServerMessageTranslator::readBuddyData(GameserverMessageBuddyData& Message)
{
    auto& Buddy = *Message.mutable_buddy();
    Buddy.set_character_id(m_pDeviceReader->readUInt32());
    Buddy.set_name(readString());
    Buddy.set_description(readString());
    Buddy.set_icon_id(m_pDeviceReader->readUInt32());
    Buddy.set_notify_at_login(m_pDeviceReader->readBool());
    setOrKeepEnum(Buddy, &BuddyInfo::set_status, EBuddyStatus_IsValid, m_pDeviceReader->readUInt8(),
        BuddyInfo::kStatusFieldNumber);
    // Group membership is a list of 8-bit ids, the same width as the group_id read in
    // readBuddyGroupData. A count of 0 leaves group_ids empty, for a friend in no group.
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        Buddy.add_group_ids(m_pDeviceReader->readUInt8());
    }
}

// Fills the same BuddyInfo record as readBuddyData, but with just the id and the status. The name,
// description, icon and groups stay unset, so a handler must not copy the whole record over a
// known friend.
void TProtobufServerMessageTranslator::readBuddyStatusChange(GameserverMessageBuddyStatusChange& Message)
{
    auto& Buddy = *Message.mutable_buddy();
    Buddy.set_character_id(m_pDeviceReader->readUInt32());
    setOrKeepEnum(Buddy, &BuddyInfo::set_status, EBuddyStatus_IsValid, m_pDeviceReader->readUInt8(),
        BuddyInfo::kStatusFieldNumber);
}

// Reads the list of groups and then one byte that stands after the list, so it can be reached only
// by reading all the groups first.
void TProtobufServerMessageTranslator::readBuddyGroupData(GameserverMessageBuddyGroupData& Message)
{
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        auto& Group = *Message.add_groups();
        Group.set_group_id(m_pDeviceReader->readUInt8());
        Group.set_name(readString());
        Group.set_editable(m_pDeviceReader->readBool());
    }
    Message.set_remaining_groups(m_pDeviceReader->readUInt8());
}

// Reads one entry per classification with its total and known monsters. Both numbers come from the
// server as they are and are not checked against each other.
void TProtobufServerMessageTranslator::readMonsterCyclopedia(GameserverMessageMonsterCyclopedia& Message)
{
    for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
        auto& Classification = *Message.add_classifications();
        Classification.set_name(readString());
        Classification.set_total_monsters(m_pDeviceReader->readUInt16());
        Classification.set_known_monsters(m_pDeviceReader->readUInt16());
    }
}

// Reads the monsters of one classification, which is identified by its name. The entries vary in
// length, so they have to be read one after another.
void TProtobufServerMessageTranslator::readMonsterCyclopediaMonsters(
    GameserverMessageMonsterCyclopediaMonsters& Message)
{
    Message.set_classification_name(readString());
    for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
        auto& Monster = *Message.add_monsters();
        Monster.set_race_id(m_pDeviceReader->readUInt16());
        // The raw byte is kept in a variable because it also decides below whether a rarity byte
        // follows. An entry with stage 0 takes 3 bytes, any other 4.
        const quint8 Stage = m_pDeviceReader->readUInt8();
        setOrKeepEnum(Monster, &MonsterInClassification::set_unlock_state, EMonsterUnlock_IsValid, Stage,
            MonsterInClassification::kUnlockStateFieldNumber);
        // An unknown monster carries no rarity.
        if (Stage != 0) {
            setOrKeepEnum(Monster, &MonsterInClassification::set_rarity, EMonsterRarity_IsValid,
                m_pDeviceReader->readUInt8(), MonsterInClassification::kRarityFieldNumber);
        }
    }
}

// Reads one race in parts that depend on how far it is unlocked. The id, name, stage and kill
// numbers are read at every stage; after that, each check of the stage either ends the message or
// goes on to the next part.
void TProtobufServerMessageTranslator::readMonsterCyclopediaRace(GameserverMessageMonsterCyclopediaRace& Message)
{
    Message.set_race_id(m_pDeviceReader->readUInt16());
    Message.set_name(readString());
    const quint8 Stage = m_pDeviceReader->readUInt8();
    setOrKeepEnum(Message, &GameserverMessageMonsterCyclopediaRace::set_unlock_state, EMonsterUnlock_IsValid, Stage,
        GameserverMessageMonsterCyclopediaRace::kUnlockStateFieldNumber);
    // The total and the three kill numbers come before the first stage check, so they are present
    // even for a race of which nothing else is known.
    Message.set_total_kills(m_pDeviceReader->readUInt32());
    Message.set_details1_kills(m_pDeviceReader->readUInt16());
    Message.set_details2_kills(m_pDeviceReader->readUInt16());
    Message.set_details3_kills(m_pDeviceReader->readUInt16());
    // The checks test for equality, not for "at most". Stage 0 ends here, 1 after the loot, 2
    // after the mitigation and 3 after the locations; any other value, 4 for example, reads on to
    // the bonus effect.
    if (Stage == StageNothingKnown) {
        return;
    }
    setOrKeepEnum(Message, &GameserverMessageMonsterCyclopediaRace::set_difficulty, EMonsterDifficulty_IsValid,
        m_pDeviceReader->readUInt8(), GameserverMessageMonsterCyclopediaRace::kDifficultyFieldNumber);
    setOrKeepEnum(Message, &GameserverMessageMonsterCyclopediaRace::set_rarity, EMonsterRarity_IsValid,
        m_pDeviceReader->readUInt8(), GameserverMessageMonsterCyclopediaRace::kRarityFieldNumber);
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        auto& Loot = *Message.add_loot();
        // The id is needed again below, since it decides how long the entry is. The rarity and the
        // event flag are read for an id of 0 as well.
        const quint16 Id = m_pDeviceReader->readUInt16();
        Loot.set_object_type_id(Id);
        setOrKeepEnum(Loot, &MonsterLoot::set_rarity, ELootRarity_IsValid, m_pDeviceReader->readUInt8(),
            MonsterLoot::kRarityFieldNumber);
        Loot.set_special_event_only(m_pDeviceReader->readBool());
        // Loot not yet seen has no name and no drop count.
        if (Id != 0) {
            Loot.set_name(readString());
            setOrKeepEnum(Loot, &MonsterLoot::set_drop_count, ELootDrop_IsValid, m_pDeviceReader->readUInt8(),
                MonsterLoot::kDropCountFieldNumber);
        }
    }
    // Returning here leaves the later fields unset rather than zero. A handler can tell the
    // difference by unlock_state, or by field presence where the record tracks it.
    if (Stage == StageLootKnown) {
        return;
    }
    Message.set_bonus_points_on_unlock(m_pDeviceReader->readUInt16());
    setOrKeepEnum(Message, &GameserverMessageMonsterCyclopediaRace::set_attack_range, EMonsterAttackRange_IsValid,
        m_pDeviceReader->readUInt8(), GameserverMessageMonsterCyclopediaRace::kAttackRangeFieldNumber);
    Message.set_is_spellcaster(m_pDeviceReader->readBool());
    Message.set_hitpoints(m_pDeviceReader->readUInt32());
    Message.set_experience(m_pDeviceReader->readUInt32());
    Message.set_speed(m_pDeviceReader->readUInt16());
    Message.set_armor(m_pDeviceReader->readUInt16());
    Message.set_mitigation(m_pDeviceReader->readDouble());
    if (Stage == StageCharacteristicsKnown) {
        return;
    }
    // The sensitivities have an 8-bit count while the locations below have a 16-bit one. Mixing up
    // the widths would shift the rest of the message.
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        auto& Resistance = *Message.add_sensitivities();
        setOrKeepEnum(Resistance, &CreatureResistance::set_damage_type, EDamageType_IsValid,
            m_pDeviceReader->readUInt8(), CreatureResistance::kDamageTypeFieldNumber);
        // Read as a signed number, so a resistance can be negative.
        Resistance.set_value(m_pDeviceReader->readInt16());
    }
    for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
        Message.add_locations(readString());
    }
    if (Stage == StageLocationsKnown) {
        return;
    }
    // The flag chooses between two layouts: true is followed by the effect id and a gold cost,
    // false by one more flag byte.
    if (m_pDeviceReader->readBool()) {
        auto& Bonus = *Message.mutable_bonus_effect();
        Bonus.set_id(m_pDeviceReader->readUInt8());
        // Creates the assignment with the gold cost alone. Its race_id stays unset here, as the
        // race is the one this message describes; readMonsterCyclopediaBonusEffects does fill it.
        Bonus.mutable_assignment()->set_gold_cost(m_pDeviceReader->readUInt32());
    } else {
        Message.set_bonus_effect_flag(m_pDeviceReader->readBool());
    }
}

// Reads the points, the list of effects, the remaining assignments and finally the fully unlocked
// races.
void TProtobufServerMessageTranslator::readMonsterCyclopediaBonusEffects(
    GameserverMessageMonsterCyclopediaBonusEffects& Message)
{
    // A signed read, so the balance of points may go below zero.
    Message.set_bonus_points(m_pDeviceReader->readInt32());
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        auto& Effect = *Message.add_bonus_effects();
        Effect.set_id(m_pDeviceReader->readUInt8());
        Effect.set_name(readString());
        Effect.set_description(readString());
        setOrKeepEnum(Effect, &MonsterBonusEffectDetails::set_type, EMonsterBonusType_IsValid,
            m_pDeviceReader->readUInt8(), MonsterBonusEffectDetails::kTypeFieldNumber);
        Effect.set_unlock_cost(m_pDeviceReader->readUInt16());
        Effect.set_unlocked(m_pDeviceReader->readBool());
        // An assignment is sent just for an effect in use. Otherwise the submessage is not
        // created, so its presence tells whether the effect is assigned to a race.
        if (m_pDeviceReader->readBool()) {
            auto& Assignment = *Effect.mutable_assignment();
            Assignment.set_race_id(m_pDeviceReader->readUInt16());
            Assignment.set_gold_cost(m_pDeviceReader->readUInt32());
        }
    }
    // A value of 3 is stored as 3 and 0 is stored as 0, meaning none left. For 255 the field stays
    // unset, so a handler has to test for presence and not for zero.
    if (const quint8 Remaining = m_pDeviceReader->readUInt8(); Remaining != NoRemainingAssignments) {
        Message.set_remaining_assignable_bonus_effects(Remaining);
    }
    // Plain 16-bit race ids, the same width as race_id in the other cyclopedia messages.
    for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
        Message.add_fully_unlocked_races(m_pDeviceReader->readUInt16());
    }
}

// Carries the race id and no details. The details themselves are what readMonsterCyclopediaRace
// reads.
void TProtobufServerMessageTranslator::readMonsterCyclopediaNewDetails(
    GameserverMessageMonsterCyclopediaNewDetails& Message)
{
    Message.set_race_id(m_pDeviceReader->readUInt16());
}

} // namespace zarno::protocol
