// Prey slots and prices, hunting tasks, the imbuing dialog and the durations of imbued objects.

#include "protocol/TProtobufServerMessageTranslator.h"

#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_progression.pb.h"
#include "protobuf/map.pb.h"
#include "protobuf/payload_cyclopedia.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "protobuf/payload_store.pb.h"
#include "protobuf/payload_trade_progression.pb.h"
#include "protobuf/protocol_enums.pb.h"
#include "protobuf/protocol_feature_enums.pb.h"
#include "protocol/ServerMessageReading.h"
#include "shared/io/TIODeviceReader.h"

namespace zarno::protocol {

using namespace zarno::protobuf::protocol;

namespace {

// Prey slot states the wire branches on.
constexpr quint8 PreyLocked = 0;
// A state that has no constant here, such as 1, takes none of the branches in readPreyData and
// carries just the slot, the state and the closing fields.
constexpr quint8 PreyActive = 2;
constexpr quint8 PreyGridSelection = 3;
// States 4 and 6 use the same lists as 3 and 5, but with a bonus block in front of the list.
constexpr quint8 PreyGridSelectionChangeMonster = 4;
constexpr quint8 PreyBestiarySelection = 5;
constexpr quint8 PreyBestiarySelectionChangeMonster = 6;
// Hunting task slot states the wire branches on.
constexpr quint8 TaskLocked = 0;
constexpr quint8 TaskSelectionGrid = 2;
// States 2 and 3 share one layout in readPreyHuntingTaskData, a counted list of races.
constexpr quint8 TaskSelectionAll = 3;
constexpr quint8 TaskRunning = 4;
// States 4 and 5 share the layout of a single task with its progress.
constexpr quint8 TaskFinished = 5;

// Takes the reader as a parameter because it is a free function with no access to m_pDeviceReader.
// It consumes four bytes, the amount first and the tokens second.
void readAmountReward(zarno::shared::TIODeviceReader& Reader, PreyHuntingTaskAmountReward& Reward)
{
    Reward.set_amount(Reader.readUInt16());
    Reward.set_reward_tokens(Reader.readUInt16());
}

} // namespace

// Works like readPlayerStatePayload: false means that the type belongs to none of these messages
// and that nothing was read or added.
bool TProtobufServerMessageTranslator::readPreyPayload(quint8 Type, GameserverMessage& Envelope)
{
    switch (Type) {
    case GAMESERVER_MESSAGE_TYPE_PREYTIMELEFT:
        readPreyTimeLeft(addPayload<GameserverMessagePreyTimeLeft>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_PREYDATA:
        readPreyData(addPayload<GameserverMessagePreyData>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_PREYPRICES:
        readPreyPrices(addPayload<GameserverMessagePreyPrices>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_PREY_HUNTING_TASKS_BASE_DATA:
        readPreyHuntingTaskBaseData(addPayload<GameserverMessagePreyHuntingTaskBaseData>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_PREY_HUNTING_TASK_DATA:
        readPreyHuntingTaskData(addPayload<GameserverMessagePreyHuntingTaskData>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_IMBUINGDIALOGREFRESH:
        readImbuingDialogRefresh(addPayload<GameserverMessageImbuingDialogRefresh>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_IMBUEMENTDURATIONS:
        readImbuementDurations(addPayload<GameserverMessageImbuementDurations>(Envelope));
        return true;
    default:
        return false;
    }
}

void TProtobufServerMessageTranslator::readPreyTimeLeft(GameserverMessagePreyTimeLeft& Message)
{
    Message.set_slot(m_pDeviceReader->readUInt8());
    // The slot and the 16-bit time are enough to update a running prey; readPreyData sends the
    // time with the same width as part of the full slot.
    Message.set_time_left(m_pDeviceReader->readUInt16());
}

void TProtobufServerMessageTranslator::readPreyData(GameserverMessagePreyData& Message)
{
    Message.set_slot(m_pDeviceReader->readUInt8());
    // The raw byte is kept because the branches below depend on what was sent. The message can't
    // serve for that, since an undeclared state goes to the unknown fields and not into the state
    // field.
    const quint8 State = m_pDeviceReader->readUInt8();
    setOrKeepEnum(Message, &GameserverMessagePreyData::set_state, EPreyState_IsValid, State,
        GameserverMessagePreyData::kStateFieldNumber);
    // These are separate tests and not an else-if chain, because one state can take several blocks
    // and the blocks must run in wire order. State 2 reads a monster, the bonus and the time;
    // state 4 reads the bonus and then the monster list; state 5 reads just the list of races.
    if (State == PreyLocked) {
        setOrKeepEnum(Message, &GameserverMessagePreyData::set_unlock_option, EPreyOnlockOption_IsValid,
            m_pDeviceReader->readUInt8(), GameserverMessagePreyData::kUnlockOptionFieldNumber);
    }
    if (State == PreyActive) {
        // An active prey has exactly one monster and no count in front of it. It goes into the
        // same repeated field that the grid states fill from a counted list.
        readNameAndOutfit(*Message.add_monsters());
    }
    // The bonus block takes four bytes: the type, a 16-bit value and the grade. It precedes the
    // lists, so for states 4 and 6 it has to be consumed before their counts.
    if (State == PreyActive || State == PreyGridSelectionChangeMonster || State == PreyBestiarySelectionChangeMonster) {
        setOrKeepEnum(Message, &GameserverMessagePreyData::set_bonus_type, EPreyBonus_IsValid,
            m_pDeviceReader->readUInt8(), GameserverMessagePreyData::kBonusTypeFieldNumber);
        Message.set_bonus_value(m_pDeviceReader->readUInt16());
        Message.set_bonus_grade(m_pDeviceReader->readUInt8());
    }
    // The active state is tested again because its time lies behind the bonus block, which it
    // shares with two other states. Moving this read up to the monster would take the bonus bytes
    // for the time.
    if (State == PreyActive) {
        Message.set_time_left(m_pDeviceReader->readUInt16());
    }
    if (State == PreyGridSelection || State == PreyGridSelectionChangeMonster) {
        for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
            readNameAndOutfit(*Message.add_monsters());
        }
    }
    // The bestiary states send bare 16-bit race ids with a 16-bit count, while the grid states
    // send names and outfits with an 8-bit count. The results therefore go into different fields.
    if (State == PreyBestiarySelection || State == PreyBestiarySelectionChangeMonster) {
        for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
            Message.add_selectable_races(m_pDeviceReader->readUInt16());
        }
    }
    // The last two fields follow in every state, the locked one included, so this part stands
    // outside the branches.
    Message.set_time_until_free_list_reroll(m_pDeviceReader->readUInt32());
    setOrKeepEnum(Message, &GameserverMessagePreyData::set_automatic_extension, EPreyAutoExtend_IsValid,
        m_pDeviceReader->readUInt8(), GameserverMessagePreyData::kAutomaticExtensionFieldNumber);
}

void TProtobufServerMessageTranslator::readPreyPrices(GameserverMessagePreyPrices& Message)
{
    // The prey prices come first and the hunting task prices after them. The three list reroll and
    // cancel prices take 32 bits, the other four one byte each.
    Message.set_list_reroll_price(m_pDeviceReader->readUInt32());
    Message.set_bonus_reroll_price(m_pDeviceReader->readUInt8());
    Message.set_select_prey_price(m_pDeviceReader->readUInt8());
    Message.set_task_list_reroll_price(m_pDeviceReader->readUInt32());
    Message.set_task_cancel_price(m_pDeviceReader->readUInt32());
    Message.set_task_race_selection_price(m_pDeviceReader->readUInt8());
    Message.set_task_reward_reroll_price(m_pDeviceReader->readUInt8());
}

void TProtobufServerMessageTranslator::readPreyHuntingTaskBaseData(GameserverMessagePreyHuntingTaskBaseData& Message)
{
    // Two independent lists follow each other: the difficulty of each race with a 16-bit count,
    // then the rewards by difficulty and rating with an 8-bit count. The difficulty is what both
    // have in common, but they are not joined here.
    for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
        auto& Race = *Message.add_races();
        Race.set_race_id(m_pDeviceReader->readUInt16());
        setOrKeepEnum(Race, &PreyHuntingTaskRaceAndDifficulty::set_difficulty, EMonsterDifficulty_IsValid,
            m_pDeviceReader->readUInt8(), PreyHuntingTaskRaceAndDifficulty::kDifficultyFieldNumber);
    }
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        auto& Rating = *Message.add_reward_ratings();
        setOrKeepEnum(Rating, &PreyHuntingTaskDifficultyRewardRating::set_difficulty, EMonsterDifficulty_IsValid,
            m_pDeviceReader->readUInt8(), PreyHuntingTaskDifficultyRewardRating::kDifficultyFieldNumber);
        Rating.set_reward_rating(m_pDeviceReader->readUInt8());
        // Both rewards have the same layout of two 16-bit numbers, so the small hunt must come
        // before the big one. The other order would parse as well, but exchange them.
        readAmountReward(*m_pDeviceReader, *Rating.mutable_small_hunt());
        readAmountReward(*m_pDeviceReader, *Rating.mutable_big_hunt());
    }
}

void TProtobufServerMessageTranslator::readPreyHuntingTaskData(GameserverMessagePreyHuntingTaskData& Message)
{
    Message.set_slot(m_pDeviceReader->readUInt8());
    // As in readPreyData, the branches use the raw byte, so they don't depend on whether the enum
    // declares the state.
    const quint8 State = m_pDeviceReader->readUInt8();
    setOrKeepEnum(Message, &GameserverMessagePreyHuntingTaskData::set_state, EPreyHuntingTaskState_IsValid, State,
        GameserverMessagePreyHuntingTaskData::kStateFieldNumber);
    // Each state has a single layout here, so one exclusive chain is enough. A state outside it,
    // such as 1, goes straight on to the reroll time.
    if (State == TaskLocked) {
        setOrKeepEnum(Message, &GameserverMessagePreyHuntingTaskData::set_unlock_option, EPreyOnlockOption_IsValid,
            m_pDeviceReader->readUInt8(), GameserverMessagePreyHuntingTaskData::kUnlockOptionFieldNumber);
    } else if (State == TaskSelectionGrid || State == TaskSelectionAll) {
        for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
            auto& Race = *Message.add_races();
            Race.set_race_id(m_pDeviceReader->readUInt16());
            Race.set_big_hunt_unlocked(m_pDeviceReader->readBool());
        }
    } else if (State == TaskRunning || State == TaskFinished) {
        // A running or finished task has one race and sends no count; reading one here would
        // swallow the race id.
        auto& Race = *Message.add_races();
        Race.set_race_id(m_pDeviceReader->readUInt16());
        // The wire has no unlock flag for the race in these states, so false is filled in without
        // reading. The flag that comes next belongs to the message and goes into big_hunt_amount.
        Race.set_big_hunt_unlocked(false);
        Message.set_big_hunt_amount(m_pDeviceReader->readBool());
        // The amount to hunt comes before the amount hunted so far.
        Message.set_amount_to_hunt(m_pDeviceReader->readUInt16());
        Message.set_amount_hunted(m_pDeviceReader->readUInt16());
        Message.set_reward_rating(m_pDeviceReader->readUInt8());
    }
    // The reroll time closes the message in all states, whichever branch was taken.
    Message.set_time_until_free_list_reroll(m_pDeviceReader->readUInt32());
}

// Shared by the occupied slots and the list of available imbuements in readImbuingDialogRefresh,
// so a change to the layout affects both.
void TProtobufServerMessageTranslator::readImbuementData(ImbuementData& Imbuement)
{
    Imbuement.set_id(m_pDeviceReader->readUInt32());
    Imbuement.set_name(readString());
    Imbuement.set_description(readString());
    Imbuement.set_category(readString());
    Imbuement.set_icon_id(m_pDeviceReader->readUInt16());
    Imbuement.set_duration(m_pDeviceReader->readUInt32());
    Imbuement.set_premium_only(m_pDeviceReader->readBool());
    // The sources lie in the middle of the record: the costs and the success rate come after them.
    // Each source holds a text, so the position of the gold cost is known only once the list has
    // been read.
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        auto& Source = *Imbuement.add_astral_sources();
        // The name lies between the type and the count on the wire.
        Source.mutable_object()->set_type_id(m_pDeviceReader->readUInt16());
        Source.set_name(readString());
        Source.mutable_object()->set_count(m_pDeviceReader->readUInt16());
    }
    Imbuement.set_gold_cost(m_pDeviceReader->readUInt32());
    Imbuement.set_success_rate(m_pDeviceReader->readUInt8());
    Imbuement.set_protection_gold_cost(m_pDeviceReader->readUInt32());
}

void TProtobufServerMessageTranslator::readImbuingDialogRefresh(GameserverMessageImbuingDialogRefresh& Message)
{
    const quint16 Id = m_pDeviceReader->readUInt16();
    Message.set_object_type(Id);
    // The tier byte is on the wire just for types in the Upgradeable set, and no flag announces
    // it. The set must therefore match the sender's: for a wrongly missing type the tier would be
    // taken as the slot count below.
    if (m_AppearanceTypeSets.contains(TAppearanceTypeSets::Upgradeable, Id)) {
        Message.set_upgrade_tier(m_pDeviceReader->readUInt8());
    }
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        auto& Slot = *Message.add_slots();
        // An empty slot consists of this flag alone but still gets an entry, so the index in the
        // list remains the slot's position. The imbuement and the two 32-bit values are read for
        // occupied slots only.
        const bool Occupied = m_pDeviceReader->readBool();
        Slot.set_occupied(Occupied);
        if (Occupied) {
            readImbuementData(*Slot.mutable_imbuement());
            Slot.set_remaining_duration(m_pDeviceReader->readUInt32());
            Slot.set_clearing_gold_cost(m_pDeviceReader->readUInt32());
        }
    }
    // The available imbuements have a 16-bit count, unlike the slots before them with 8 bits.
    for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
        readImbuementData(*Message.add_available_imbuements());
    }
    // A 32-bit count: nothing is reserved from it, the loop ends at the data's end at the latest.
    for (quint32 Count = m_pDeviceReader->readUInt32(); Count > 0; --Count) {
        auto& Source = *Message.add_astral_sources();
        // These sources are a bare type and count, without the name that lies between the two in
        // readImbuementData.
        Source.set_type_id(m_pDeviceReader->readUInt16());
        Source.set_count(m_pDeviceReader->readUInt16());
    }
}

void TProtobufServerMessageTranslator::readImbuementDurations(GameserverMessageImbuementDurations& Message)
{
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        auto& Item = *Message.add_items();
        setOrKeepEnum(Item, &ImbueableItemInfo::set_inventory_position, EInventoryPosition_IsValid,
            m_pDeviceReader->readUInt8(), ImbueableItemInfo::kInventoryPositionFieldNumber);
        // The object's length is left to readObject, so the slot count is found wherever that call
        // stops. The position byte comes before the object.
        readObject(*Item.mutable_object(), 0);
        for (quint8 Slots = m_pDeviceReader->readUInt8(); Slots > 0; --Slots) {
            auto& Slot = *Item.add_slots();
            const bool Occupied = m_pDeviceReader->readBool();
            Slot.set_occupied(Occupied);
            // An empty slot carries nothing after its flag and still keeps its place in the list.
            // An occupied one sends a name and an icon here, not the full record that
            // readImbuementData reads.
            if (Occupied) {
                Slot.set_name(readString());
                Slot.set_icon_id(m_pDeviceReader->readUInt16());
                Slot.set_remaining_seconds(m_pDeviceReader->readUInt32());
                Slot.set_visualization(m_pDeviceReader->readBool());
            }
        }
    }
}

} // namespace zarno::protocol
