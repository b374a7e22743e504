// The daily reward wall, the resting area and the balances of the player's resources.

#include "protocol/TProtobufServerMessageTranslator.h"

#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_player_chat.pb.h"
#include "protobuf/map_base.pb.h"
#include "protobuf/payload_store.pb.h"
#include "protobuf/protocol_enums.pb.h"
#include "protobuf/protocol_feature_enums.pb.h"
#include "protocol/ServerMessageReading.h"
#include "shared/io/TIODeviceReader.h"

namespace zarno::protocol {

using namespace zarno::protobuf::protocol;

namespace {

// Resources whose amount is a signed 32-bit number instead of an unsigned 64-bit one.
bool isSignedResource(quint8 Resource)
{
    return Resource == 30 || Resource == 60 || Resource == 80;
}

constexpr quint8 RewardWallFullyCollectable = 0;
constexpr quint8 RewardStreakExpired = 1;
constexpr quint8 RewardStreakRunning = 2;
constexpr quint8 RewardPickObjects = 1;
constexpr quint8 RewardFixedObjects = 2;
// Entry kinds inside a fixed reward.
constexpr quint8 RewardEntryObject = 1;
constexpr quint8 RewardEntryPreyWildcards = 2;
constexpr quint8 RewardEntryXpBoost = 3;

} // namespace

bool TProtobufServerMessageTranslator::readDailyRewardPayload(quint8 Type, GameserverMessage& Envelope)
{
    switch (Type) {
    case GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE:
        readResourceBalance(addPayload<GameserverMessageResourceBalance>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_RESTINGAREASTATE:
        readRestingAreaState(addPayload<GameserverMessageRestingAreaState>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_OPENREWARDWALL:
        readOpenRewardWall(addPayload<GameserverMessageOpenRewardWall>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_DAILYREWARDBASIC:
        readDailyRewardBasic(addPayload<GameserverMessageDailyRewardBasic>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_DAILYREWARDHISTORY:
        readDailyRewardHistory(addPayload<GameserverMessageDailyRewardHistory>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_AUTOMAPFLAG_DAILYREWARDCOLLECTIONSTATE:
        readDailyRewardCollectionState(addPayload<GameserverMessageDailyRewardCollectionState>(Envelope));
        return true;
    default:
        return false;
    }
}

void TProtobufServerMessageTranslator::readResourceBalance(GameserverMessageResourceBalance& Message)
{
    const quint8 Resource = m_pDeviceReader->readUInt8();
    setOrKeepEnum(Message, &GameserverMessageResourceBalance::set_resource_type, EResource_IsValid, Resource,
        GameserverMessageResourceBalance::kResourceTypeFieldNumber);
    if (isSignedResource(Resource)) {
        Message.set_signed_amount(m_pDeviceReader->readInt32());
    } else {
        Message.set_amount(m_pDeviceReader->readUInt64());
    }
}

void TProtobufServerMessageTranslator::readRestingAreaState(GameserverMessageRestingAreaState& Message)
{
    Message.set_in_resting_area(m_pDeviceReader->readBool());
    Message.set_has_bonus(m_pDeviceReader->readBool());
    Message.set_bonus_text(readString());
}

void TProtobufServerMessageTranslator::readOpenRewardWall(GameserverMessageOpenRewardWall& Message)
{
    Message.set_opened_at_shrine(m_pDeviceReader->readBool());
    Message.set_next_reward_time(m_pDeviceReader->readUInt32());
    Message.set_next_reward_position(m_pDeviceReader->readUInt8());
    const quint8 Collectable = m_pDeviceReader->readUInt8();
    setOrKeepEnum(Message, &GameserverMessageOpenRewardWall::set_collectable_state, EDailyRewardCollectable_IsValid,
        Collectable, GameserverMessageOpenRewardWall::kCollectableStateFieldNumber);
    if (Collectable != RewardWallFullyCollectable) {
        Message.set_not_collectable_text(readString());
    }
    const quint8 Streak = m_pDeviceReader->readUInt8();
    setOrKeepEnum(Message, &GameserverMessageOpenRewardWall::set_streak_state, EDailyRewardStreak_IsValid, Streak,
        GameserverMessageOpenRewardWall::kStreakStateFieldNumber);
    if (Streak == RewardStreakExpired) {
        Message.set_jokers_needed(m_pDeviceReader->readUInt16());
    } else if (Streak == RewardStreakRunning) {
        Message.set_streak_end_time(m_pDeviceReader->readUInt32());
        Message.set_jokers_needed(m_pDeviceReader->readUInt16());
    }
    Message.set_streak_length(m_pDeviceReader->readUInt16());
}

void TProtobufServerMessageTranslator::readDailyRewardBasic(GameserverMessageDailyRewardBasic& Message)
{
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        auto& Day = *Message.add_reward_sets();
        readDailyReward(*Day.mutable_free_reward());
        readDailyReward(*Day.mutable_premium_reward());
    }
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        auto& Bonus = *Message.add_resting_area_bonuses();
        Bonus.set_name(readString());
        Bonus.set_required_streak(m_pDeviceReader->readUInt8());
    }
    Message.set_max_free_bonus_streak(m_pDeviceReader->readUInt8());
}

void TProtobufServerMessageTranslator::readDailyReward(DailyReward& Reward)
{
    const quint8 Kind = m_pDeviceReader->readUInt8();
    setOrKeepEnum(Reward, &DailyReward::set_type, EDailyRewardType_IsValid, Kind, DailyReward::kTypeFieldNumber);
    if (Kind == RewardPickObjects) {
        Reward.set_pick_count(m_pDeviceReader->readUInt8());
        for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
            readPickableDailyRewardObject(*Reward.add_objects());
        }
    } else if (Kind == RewardFixedObjects) {
        // Both sums are present even when no entry adds to them.
        Reward.set_prey_wildcards(0);
        Reward.set_xp_boost(0);
        for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
            const quint8 Entry = m_pDeviceReader->readUInt8();
            if (Entry == RewardEntryObject) {
                readFixedDailyRewardObject(*Reward.add_objects());
            } else if (Entry == RewardEntryPreyWildcards) {
                Reward.set_prey_wildcards(Reward.prey_wildcards() + m_pDeviceReader->readUInt8());
            } else if (Entry == RewardEntryXpBoost) {
                Reward.set_xp_boost(Reward.xp_boost() + m_pDeviceReader->readUInt16());
            }
            // An entry of another kind is its kind byte alone.
        }
    }
    // A reward of another kind is its kind byte alone.
}

void TProtobufServerMessageTranslator::readPickableDailyRewardObject(DailyRewardObjectInfo& Object)
{
    Object.mutable_object()->set_id(m_pDeviceReader->readUInt16());
    Object.set_name(readString());
    Object.set_weight(m_pDeviceReader->readUInt32());
}

void TProtobufServerMessageTranslator::readFixedDailyRewardObject(DailyRewardObjectInfo& Object)
{
    Object.mutable_object()->set_id(m_pDeviceReader->readUInt16());
    Object.set_name(readString());
    Object.set_amount(m_pDeviceReader->readUInt8());
}

void TProtobufServerMessageTranslator::readDailyRewardHistory(GameserverMessageDailyRewardHistory& Message)
{
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        readDailyRewardHistoryEntry(*Message.add_entries());
    }
}

void TProtobufServerMessageTranslator::readDailyRewardHistoryEntry(DailyRewardHistoryEntry& Entry)
{
    Entry.set_time(m_pDeviceReader->readUInt32());
    setOrKeepEnum(Entry, &DailyRewardHistoryEntry::set_event, EDailyRewardHistory_IsValid, m_pDeviceReader->readUInt8(),
        DailyRewardHistoryEntry::kEventFieldNumber);
    Entry.set_description(readString());
    Entry.set_new_streak_length(m_pDeviceReader->readUInt16());
}

void TProtobufServerMessageTranslator::readDailyRewardCollectionState(
    GameserverMessageDailyRewardCollectionState& Message)
{
    Message.set_collectable(m_pDeviceReader->readBool());
}

} // namespace zarno::protocol
