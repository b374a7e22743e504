// The cyclopedia's map and houses, the quest log and tracker, and the hireling name dialog.

#include "protocol/TProtobufServerMessageTranslator.h"

#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/gameserver_market_store.pb.h"
#include "protobuf/map_base.pb.h"
#include "protobuf/payload_chat_market.pb.h"
#include "protobuf/payload_cyclopedia.pb.h"
#include "protobuf/payload_social.pb.h"
#include "protobuf/protocol_enums.pb.h"
#include "protobuf/protocol_feature_enums.pb.h"
#include "protocol/ServerMessageReading.h"
#include "protocol/TProtocolReader.h"
#include "shared/io/TIODeviceReader.h"

namespace zarno::protocol {

using namespace zarno::protobuf::protocol;

namespace {

// Map data kinds: each fills one field of the record.
enum EMapDataKind : quint8 {
    StaticMarkerKind = 0,
    AreaUnlockKind = 1,
    RaidKind = 2,
    ImminentRaidAreaKind = 3,
    ImminentRaidSubAreaKind = 4,
    ViewpointsKind = 5,
    PassageKind = 6,
    SubAreaMonstersKind = 7,
    MonsterKnowledgeKind = 8,
    AreaDonationsKind = 9,
    PlayerAreaKind = 10,
};
// House states the wire branches on.
constexpr quint8 HouseAuctioned = 0;
constexpr quint8 HouseRented = 2;
constexpr quint8 HouseTransferPending = 3;
constexpr quint8 HouseMoveOutPending = 4;
// The bid action, whose success carries one more flag.
constexpr quint8 BidHouseAction = 1;

} // namespace

bool TProtobufServerMessageTranslator::readCyclopediaMapPayload(quint8 Type, GameserverMessage& Envelope)
{
    switch (Type) {
    case GAMESERVER_MESSAGE_TYPE_HIRELING_NAMECHANGE:
        readHirelingNameChange(addPayload<GameserverMessageHirelingNameChange>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_CYCLOPEDIAMAPDATA:
        readCyclopediaMapData(addPayload<GameserverMessageCyclopediaMapData>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_QUESTLOG:
        readQuestLog(addPayload<GameserverMessageQuestLog>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_QUESTLINE:
        readQuestLine(addPayload<GameserverMessageQuestLine>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_TRACK_QUESTFLAGS:
        readTrackQuestflags(addPayload<GameserverMessageTrackQuestflags>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_CYCLOPEDIASTATICHOUSEDATA:
        readCyclopediaStaticHouseData(addPayload<GameserverMessageCyclopediaStaticHouseData>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_CYCLOPEDIACURRENTHOUSEDATA:
        readCyclopediaCurrentHouseData(addPayload<GameserverMessageCyclopediaCurrentHouseData>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_CYCLOPEDIAHOUSEACTIONRESULT:
        readCyclopediaHouseActionResult(addPayload<GameserverMessageCyclopediaHouseActionResult>(Envelope));
        return true;
    default:
        return false;
    }
}

void TProtobufServerMessageTranslator::readHirelingNameChange(GameserverMessageHirelingNameChange& Message)
{
    Message.set_creature_id(m_pDeviceReader->readUInt32());
    Message.set_object_id(m_pDeviceReader->readUInt32());
}

void TProtobufServerMessageTranslator::readCyclopediaMapData(GameserverMessageCyclopediaMapData& Message)
{
    const auto ReadPosition = [this](Coordinate& Position) {
        setCoordinate(Position, m_pProtocolReader->readPosition(TProtocolReader::NoPreReadX));
    };
    // The kind is not stored: the record shows it by the field that is present. Kinds above 10 have no body.
    const quint8 Kind = m_pDeviceReader->readUInt8();
    switch (Kind) {
    case StaticMarkerKind: {
        auto& Marker = *Message.mutable_static_marker();
        ReadPosition(*Marker.mutable_position());
        Marker.set_icon(m_pDeviceReader->readUInt8());
        Marker.set_description(readString());
        break;
    }
    case AreaUnlockKind: {
        auto& Unlock = *Message.mutable_area_unlock();
        for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
            auto& Area = *Unlock.add_unlocked_areas();
            Area.set_area_id(m_pDeviceReader->readUInt16());
            setOrKeepEnum(Area, &CyclopediaMapUnlockedArea::set_explore_grade, EProtocolExploreGrade_IsValid,
                m_pDeviceReader->readUInt8(), CyclopediaMapUnlockedArea::kExploreGradeFieldNumber);
            // The byte is a percentage.
            Area.set_explored_fraction(static_cast<float>(m_pDeviceReader->readUInt8()) / 100.0F);
        }
        for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
            Unlock.add_completed_subarea_ids(m_pDeviceReader->readUInt16());
        }
        for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
            Unlock.add_unlockable_subarea_ids(m_pDeviceReader->readUInt16());
        }
        break;
    }
    case RaidKind: {
        auto& Raid = *Message.mutable_raid();
        ReadPosition(*Raid.mutable_position());
        setOrKeepEnum(Raid, &CyclopediaMapDataRaid::set_raid_change, EProtocolRaidChange_IsValid,
            m_pDeviceReader->readUInt8(), CyclopediaMapDataRaid::kRaidChangeFieldNumber);
        break;
    }
    case ImminentRaidAreaKind:
    case ImminentRaidSubAreaKind: {
        auto& Raid = *Message.mutable_imminent_raid();
        const quint16 Id = m_pDeviceReader->readUInt16();
        if (Kind == ImminentRaidAreaKind) {
            Raid.set_area_id(Id);
        } else {
            Raid.set_subarea_id(Id);
        }
        Raid.set_stage(m_pDeviceReader->readUInt8());
        break;
    }
    case ViewpointsKind: {
        auto& Viewpoints = *Message.mutable_viewpoints();
        Viewpoints.set_subarea_id(m_pDeviceReader->readUInt16());
        Viewpoints.set_viewpoint_count(m_pDeviceReader->readUInt8());
        for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
            auto& Found = *Viewpoints.add_viewpoints();
            ReadPosition(*Found.mutable_position());
            setOrKeepEnum(Found, &CyclopediaMapDataViewpointFound::set_viewpoint_type, EProtocolViewpointType_IsValid,
                m_pDeviceReader->readUInt8(), CyclopediaMapDataViewpointFound::kViewpointTypeFieldNumber);
        }
        break;
    }
    case PassageKind: {
        auto& Passage = *Message.add_passages();
        ReadPosition(*Passage.mutable_position());
        for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
            Passage.add_reachable_subarea_ids(m_pDeviceReader->readUInt16());
        }
        break;
    }
    case SubAreaMonstersKind:
        for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
            auto& SubArea = *Message.add_subarea_monsters();
            SubArea.set_subarea_id(m_pDeviceReader->readUInt16());
            for (quint8 Races = m_pDeviceReader->readUInt8(); Races > 0; --Races) {
                auto& Race = *SubArea.add_monster_races();
                Race.set_race_id(m_pDeviceReader->readUInt16());
                Race.set_is_known(m_pDeviceReader->readBool());
                setOrKeepEnum(Race, &CyclopediaMapMonsterRace::set_occurrence, EProtocolMonsterOccurrence_IsValid,
                    m_pDeviceReader->readUInt8(), CyclopediaMapMonsterRace::kOccurrenceFieldNumber);
            }
        }
        break;
    case MonsterKnowledgeKind: {
        auto& Knowledge = *Message.mutable_monster_knowledge();
        Knowledge.set_race_id(m_pDeviceReader->readUInt16());
        Knowledge.set_is_known(m_pDeviceReader->readBool());
        break;
    }
    case AreaDonationsKind: {
        auto& Donations = *Message.mutable_area_donations();
        Donations.set_donation_threshold(m_pDeviceReader->readUInt64());
        for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
            auto& Donation = *Donations.add_area_donations();
            Donation.set_area_id(m_pDeviceReader->readUInt16());
            Donation.set_value_2(m_pDeviceReader->readBool());
            Donation.set_donated_amount(m_pDeviceReader->readUInt64());
        }
        break;
    }
    case PlayerAreaKind:
        Message.mutable_player_area()->set_area_id(m_pDeviceReader->readUInt16());
        break;
    default:
        break;
    }
}

void TProtobufServerMessageTranslator::readQuestLog(GameserverMessageQuestLog& Message)
{
    for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
        auto& Line = *Message.add_quest_lines();
        Line.set_quest_line_id(m_pDeviceReader->readUInt16());
        Line.set_name(readString());
        Line.set_completed(m_pDeviceReader->readBool());
    }
}

void TProtobufServerMessageTranslator::readQuestLine(GameserverMessageQuestLine& Message)
{
    Message.set_quest_line_id(m_pDeviceReader->readUInt16());
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        auto& Mission = *Message.add_quest_flags();
        Mission.set_questflag_id(m_pDeviceReader->readUInt16());
        Mission.set_name(readString());
        Mission.set_description(readString());
    }
}

void TProtobufServerMessageTranslator::readTrackQuestflags(GameserverMessageTrackQuestflags& Message)
{
    const bool FullList = m_pDeviceReader->readBool();
    // A single update carries exactly one entry, without its quest line's name.
    int Count = 1;
    if (FullList) {
        Message.set_remaining_tracking_slots(m_pDeviceReader->readUInt8());
        Count = m_pDeviceReader->readUInt8();
        Message.set_complete_list(true);
    }
    for (; Count > 0; --Count) {
        auto& Mission = *Message.add_questflags();
        Mission.set_questflag_id(m_pDeviceReader->readUInt16());
        if (FullList) {
            Mission.set_quest_line_name(readString());
        }
        Mission.set_quest_line_part(readString());
        Mission.set_description(readString());
    }
}

void TProtobufServerMessageTranslator::readCyclopediaStaticHouseData(
    GameserverMessageCyclopediaStaticHouseData& Message)
{
    Message.set_character_house_value(m_pDeviceReader->readUInt32());
    Message.set_character_house_flag_1(m_pDeviceReader->readUInt8());
    Message.set_character_house_flag_2(m_pDeviceReader->readUInt8());
    Message.set_character_house_flag_3(m_pDeviceReader->readUInt8());
    Message.set_house_limit_1(m_pDeviceReader->readUInt8());
    Message.set_house_limit_2(m_pDeviceReader->readUInt8());
    Message.set_house_limit_3(m_pDeviceReader->readUInt8());
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        Message.add_house_ids_marked_0(m_pDeviceReader->readUInt32());
    }
    for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
        Message.add_house_ids_marked_1(m_pDeviceReader->readUInt32());
    }
}

void TProtobufServerMessageTranslator::readCyclopediaCurrentHouseData(
    GameserverMessageCyclopediaCurrentHouseData& Message)
{
    for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
        readHouseData(*Message.add_houses());
    }
}

void TProtobufServerMessageTranslator::readHouseData(HouseData& House)
{
    House.set_house_id(m_pDeviceReader->readUInt32());
    House.set_available(m_pDeviceReader->readBool());
    const quint8 State = m_pDeviceReader->readUInt8();
    setOrKeepEnum(House, &HouseData::set_state, EProtocolHouseState_IsValid, State, HouseData::kStateFieldNumber);
    if (State == HouseAuctioned) {
        House.set_highest_bidder_name(readString());
        House.set_own_limit_set(m_pDeviceReader->readBool());
        House.set_disable_bid_reason(m_pDeviceReader->readUInt8());
        if (!House.highest_bidder_name().empty()) {
            House.set_auction_end(m_pDeviceReader->readUInt32());
            House.set_highest_bid(m_pDeviceReader->readUInt64());
        }
        if (House.own_limit_set()) {
            House.set_own_bid_limit(m_pDeviceReader->readUInt64());
        }
        return;
    }
    if (State != HouseRented && State != HouseTransferPending && State != HouseMoveOutPending) {
        return;
    }
    House.set_renter_name(readString());
    House.set_paid_until(m_pDeviceReader->readUInt32());
    House.set_is_own_house(m_pDeviceReader->readBool());
    if (House.is_own_house()) {
        House.set_disable_move_out_reason(m_pDeviceReader->readUInt8());
        House.set_disable_transfer_reason(m_pDeviceReader->readUInt8());
    }
    if (State == HouseTransferPending) {
        House.set_transfer_timestamp(m_pDeviceReader->readUInt32());
        House.set_new_owner_name(readString());
        House.set_new_owner_accepted(m_pDeviceReader->readBool());
        House.set_transfer_price(m_pDeviceReader->readUInt64());
        House.set_offered_to_me(m_pDeviceReader->readBool());
        if (House.offered_to_me()) {
            House.set_disable_accept_transfer_reason(m_pDeviceReader->readUInt8());
            House.set_disable_reject_transfer_reason(m_pDeviceReader->readUInt8());
        }
        if (House.is_own_house()) {
            House.set_disable_cancel_transfer_reason(m_pDeviceReader->readUInt8());
        }
    } else if (State == HouseMoveOutPending) {
        House.set_move_out_timestamp(m_pDeviceReader->readUInt32());
        if (House.is_own_house()) {
            House.set_disable_cancel_move_out_reason(m_pDeviceReader->readUInt8());
        }
    }
}

void TProtobufServerMessageTranslator::readCyclopediaHouseActionResult(
    GameserverMessageCyclopediaHouseActionResult& Message)
{
    Message.set_house_id(m_pDeviceReader->readUInt32());
    const quint8 Action = m_pDeviceReader->readUInt8();
    setOrKeepEnum(Message, &GameserverMessageCyclopediaHouseActionResult::set_action, EHouseAction_IsValid, Action,
        GameserverMessageCyclopediaHouseActionResult::kActionFieldNumber);
    const quint8 Result = m_pDeviceReader->readUInt8();
    Message.set_error_code(Result);
    if (Action == BidHouseAction && Result == 0) {
        Message.set_has_been_outbidden(m_pDeviceReader->readBool());
    }
}

} // namespace zarno::protocol
