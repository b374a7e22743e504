/*
 * Checks the messages for the cyclopedia map, quests, a hireling's name change and houses, where a
 * kind, state or flag byte decides how the rest is laid out. Map data puts its kind first and
 * fills a different part of one message for each kind tested. House entries branch on their state
 * and then on flags read along the way, so one misread flag shifts everything after it. Cases that
 * end in EE pin down where reading must stop.
 */
#include "ReaderTestSupport.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/gameserver_market_store.pb.h"
#include "protobuf/map_base.pb.h"
#include "protobuf/payload_chat_market.pb.h"
#include "protobuf/payload_cyclopedia.pb.h"
#include "protobuf/payload_social.pb.h"
#include "protobuf/protocol_feature_enums.pb.h"

#include <gtest/gtest.h>

using namespace zarno::protobuf::protocol;


// DD is the message number 221 and the byte after it is the kind. Kinds share no common body, so
// the same position may hold a count, a coordinate or an id, depending on that byte.
TEST(CyclopediaMapHouseReaders, MapDataKinds)
{
    // Kind 0B reads nothing more and sets no field. Kind 01 with three zero counts also brings no
    // data, but its area_unlock must be present and empty, which keeps the two apart.
    checkMessageCases({
        { "kind 11 reads one byte and leaves the record empty", wireBytes("DD 0B EE"),
            expectedEnvelope<GameserverMessageCyclopediaMapData>(221, [](auto&) {}), 1 },
        { "kind 1 with three zero counts reads seven bytes", wireBytes("DD 01 0000 0000 0000 EE"),
            expectedEnvelope<GameserverMessageCyclopediaMapData>(221, [](auto& M) { M.mutable_area_unlock(); }), 1 },
        { "kind 1: the unlocked-area byte is a percentage", wireBytes("DD 01 0100 0700 02 32 0100 0800 0100 0900"),
            expectedEnvelope<GameserverMessageCyclopediaMapData>(221,
                [](auto& M) {
                    // Three lists follow each other, each with a two-byte count: unlocked areas,
                    // completed sub-areas and unlockable sub-areas. The counts are 0100 each, so
                    // 0800 and 0900 are ids from the second and third list.
                    auto& Unlock = *M.mutable_area_unlock();
                    auto& Area = *Unlock.add_unlocked_areas();
                    Area.set_area_id(7);
                    Area.set_explore_grade(EXPLORE_GRADE_TWO);
                    // 32 is 50, and 50 of 100 is 0.5. That fraction is exact in a float, so it can
                    // be compared without a tolerance; a percentage such as 10 could not be stored
                    // exactly.
                    Area.set_explored_fraction(0.5F);
                    Unlock.add_completed_subarea_ids(8);
                    Unlock.add_unlockable_subarea_ids(9);
                }) },
        { "kind 0: static marker", wireBytes("DD 00 6400 C800 07 03 0400'Camp'"),
            expectedEnvelope<GameserverMessageCyclopediaMapData>(221,
                [](auto& M) {
                    auto& Marker = *M.mutable_static_marker();
                    // A coordinate takes five bytes, two each for the first two numbers and one
                    // for the third: 6400 C800 07 is 100, 200, 7. The icon byte 03 comes right
                    // after it.
                    mapCoordinate(*Marker.mutable_position(), 100, 200, 7);
                    Marker.set_icon(3);
                    Marker.set_description("Camp");
                }) },
        { "kind 2: raid", wireBytes("DD 02 6400 C800 07 01"),
            expectedEnvelope<GameserverMessageCyclopediaMapData>(221,
                [](auto& M) {
                    mapCoordinate(*M.mutable_raid()->mutable_position(), 100, 200, 7);
                    M.mutable_raid()->set_raid_change(RAID_CHANGE_REMOVE);
                }) },
        { "kind 3 fills the area, kind 4 the sub-area", wireBytes("DD 04 0500 02"),
            expectedEnvelope<GameserverMessageCyclopediaMapData>(221,
                [](auto& M) {
                    // The kind byte is 04, so 0500 lands in subarea_id and the area's field stays
                    // unset. The stage byte 02 follows the id.
                    M.mutable_imminent_raid()->set_subarea_id(5);
                    M.mutable_imminent_raid()->set_stage(2);
                }) },
        { "kind 5: viewpoints", wireBytes("DD 05 0500 03 01 6400 C800 07 01"),
            expectedEnvelope<GameserverMessageCyclopediaMapData>(221,
                [](auto& M) {
                    auto& Viewpoints = *M.mutable_viewpoints();
                    Viewpoints.set_subarea_id(5);
                    // The count 3 and the length of the list are two different bytes, 03 and 01.
                    // Only one viewpoint is sent, so the loop must go by the second byte.
                    Viewpoints.set_viewpoint_count(3);
                    auto& Found = *Viewpoints.add_viewpoints();
                    mapCoordinate(*Found.mutable_position(), 100, 200, 7);
                    Found.set_viewpoint_type(VIEWPOINT_TYPE_REACHED);
                }) },
        { "kind 6: exactly one passage", wireBytes("DD 06 6400 C800 07 02 0500 0600"),
            expectedEnvelope<GameserverMessageCyclopediaMapData>(221,
                [](auto& M) {
                    // A passage has no count of its own in front: the coordinate follows the kind
                    // byte directly. The 02 after the coordinate counts the reachable sub-areas,
                    // whose ids take two bytes each.
                    auto& Passage = *M.add_passages();
                    mapCoordinate(*Passage.mutable_position(), 100, 200, 7);
                    Passage.add_reachable_subarea_ids(5);
                    Passage.add_reachable_subarea_ids(6);
                }) },
        { "kind 7: monsters of sub-areas", wireBytes("DD 07 01 0500 01 0A00 01 02"),
            expectedEnvelope<GameserverMessageCyclopediaMapData>(221,
                [](auto& M) {
                    // Two lists are nested, each with a one-byte count. In 01 0500 01 0A00 01 02,
                    // the first 01 counts sub-areas and the second counts races of sub-area 5; the
                    // third is the known flag of race 10.
                    auto& SubArea = *M.add_subarea_monsters();
                    SubArea.set_subarea_id(5);
                    auto& Race = *SubArea.add_monster_races();
                    Race.set_race_id(10);
                    Race.set_is_known(true);
                    Race.set_occurrence(MONSTER_OCCURRENCES_IN_VICINITY_DYNAMIC);
                }) },
        { "kind 9: donations", wireBytes("DD 09 E803000000000000 01 0700 01 6400000000000000"),
            expectedEnvelope<GameserverMessageCyclopediaMapData>(221,
                [](auto& M) {
                    auto& Donations = *M.mutable_area_donations();
                    // Threshold and donated amount take eight bytes each, E803 with six zero bytes
                    // being 1000. The list count between them is a single byte, and so is the flag
                    // after the area id.
                    Donations.set_donation_threshold(1000);
                    auto& Donation = *Donations.add_area_donations();
                    Donation.set_area_id(7);
                    Donation.set_value_2(true);
                    Donation.set_donated_amount(100);
                }) },
        { "kind 10: the player's area", wireBytes("DD 0A 0700"),
            expectedEnvelope<GameserverMessageCyclopediaMapData>(
                221, [](auto& M) { M.mutable_player_area()->set_area_id(7); }) },
    });
}

TEST(CyclopediaMapHouseReaders, QuestsAndHirelings)
{
    checkMessageCases({
        { "hireling name change", wireBytes("DB 07000000 08000000"),
            expectedEnvelope<GameserverMessageHirelingNameChange>(219,
                [](auto& M) {
                    M.set_creature_id(7);
                    M.set_object_id(8);
                }) },
        { "quest log", wireBytes("F0 0100 0500 0300'Orc' 01"),
            expectedEnvelope<GameserverMessageQuestLog>(240,
                [](auto& M) {
                    // The log counts its lines in two bytes, 0100, while the quest line message
                    // below counts its missions in one, 01. Using one width for both would
                    // misplace the ids that follow.
                    auto& Line = *M.add_quest_lines();
                    Line.set_quest_line_id(5);
                    Line.set_name("Orc");
                    Line.set_completed(true);
                }) },
        { "quest line", wireBytes("F1 0500 01 0600 0300'Map' 0200'go'"),
            expectedEnvelope<GameserverMessageQuestLine>(241,
                [](auto& M) {
                    M.set_quest_line_id(5);
                    auto& Mission = *M.add_quest_flags();
                    Mission.set_questflag_id(6);
                    Mission.set_name("Map");
                    Mission.set_description("go");
                }) },
        { "tracking update: exactly one entry, fields 1 and 2 absent", wireBytes("D0 00 0600 0300'Map' 0200'go' EE"),
            expectedEnvelope<GameserverMessageTrackQuestflags>(208,
                [](auto& M) {
                    // The leading 00 marks an update. Neither complete_list nor the remaining
                    // slots are set, not even to false or 0, and no count is read: one entry
                    // follows directly, and the EE after it must remain.
                    auto& Mission = *M.add_questflags();
                    Mission.set_questflag_id(6);
                    Mission.set_quest_line_part("Map");
                    Mission.set_description("go");
                }),
            1 },
        { "tracking full list with its quest line names", wireBytes("D0 01 03 01 0600 0300'Orc' 0300'Map' 0200'go'"),
            expectedEnvelope<GameserverMessageTrackQuestflags>(208,
                [](auto& M) {
                    // The leading 01 changes the layout: a byte for the remaining slots, 03, and a
                    // byte for the entry count, 01, come before the entries.
                    M.set_complete_list(true);
                    M.set_remaining_tracking_slots(3);
                    auto& Mission = *M.add_questflags();
                    Mission.set_questflag_id(6);
                    // Only entries of a full list have the quest line's name, placed between the
                    // id and the part. An update entry goes from the id straight to the part.
                    Mission.set_quest_line_name("Orc");
                    Mission.set_quest_line_part("Map");
                    Mission.set_description("go");
                }) },
        { "tracking full list of no entries", wireBytes("D0 01 03 00 EE"),
            expectedEnvelope<GameserverMessageTrackQuestflags>(208,
                [](auto& M) {
                    M.set_complete_list(true);
                    M.set_remaining_tracking_slots(3);
                }),
            1 },
    });
}

TEST(CyclopediaMapHouseReaders, Houses)
{
    checkMessageCases({
        { "static data", wireBytes("C6 05000000 01 02 03 04 05 06 01 07000000 0100 08000000"),
            expectedEnvelope<GameserverMessageCyclopediaStaticHouseData>(198,
                [](auto& M) {
                    // The four bytes 05000000 are followed by six single bytes, 01 to 06, that
                    // fill the flags and limits in order. Their values differ so that a swapped
                    // pair would show.
                    M.set_character_house_value(5);
                    M.set_character_house_flag_1(1);
                    M.set_character_house_flag_2(2);
                    M.set_character_house_flag_3(3);
                    M.set_house_limit_1(4);
                    M.set_house_limit_2(5);
                    M.set_house_limit_3(6);
                    // The two id lists count differently: the first has a one-byte count, 01, and
                    // the second a two-byte count, 0100. The ids themselves take four bytes in
                    // both.
                    M.add_house_ids_marked_0(7);
                    M.add_house_ids_marked_1(8);
                }) },
        { "auctioned with no bidder and no own limit: ten bytes", wireBytes("C7 0100 07000000 01 00 0000 00 02 EE"),
            expectedEnvelope<GameserverMessageCyclopediaCurrentHouseData>(199,
                [](auto& M) {
                    // The ten bytes are those of the house entry, without the two-byte house
                    // count: four for the id, one each for availability and state, two for the
                    // empty name, and one each for limit flag and bid reason.
                    auto& House = *M.add_houses();
                    House.set_house_id(7);
                    House.set_available(true);
                    House.set_state(HOUSE_STATE_AUCTIONED);
                    // The bidder's name is present but empty. Auction end, highest bid and own
                    // limit are all absent from the bytes and must stay unset instead of becoming
                    // 0.
                    House.set_highest_bidder_name("");
                    House.set_own_limit_set(false);
                    House.set_disable_bid_reason(2);
                }),
            1 },
        { "auctioned with a bidder and an own limit",
            wireBytes("C7 0100 07000000 00 00 0300'Eve' 01 00 10000000 6400000000000000 C800000000000000"),
            expectedEnvelope<GameserverMessageCyclopediaCurrentHouseData>(199,
                [](auto& M) {
                    auto& House = *M.add_houses();
                    House.set_house_id(7);
                    House.set_available(false);
                    House.set_state(HOUSE_STATE_AUCTIONED);
                    House.set_highest_bidder_name("Eve");
                    House.set_own_limit_set(true);
                    House.set_disable_bid_reason(0);
                    // With a bidder named and the own limit flagged, three more values follow the
                    // reason byte: a four-byte end, 16, then the highest bid, 100, and the own
                    // limit, 200, in eight bytes each.
                    House.set_auction_end(16);
                    House.set_highest_bid(100);
                    House.set_own_bid_limit(200);
                }) },
        { "transfer pending of an own house offered to the player",
            wireBytes("C7 0100 07000000 00 03 0300'Eve' 20000000 01 01 02 "
                      "30000000 0300'Bob' 00 6400000000000000 01 03 04 05"),
            expectedEnvelope<GameserverMessageCyclopediaCurrentHouseData>(199,
                [](auto& M) {
                    auto& House = *M.add_houses();
                    House.set_house_id(7);
                    House.set_available(false);
                    House.set_state(HOUSE_STATE_TRANSFERPENDING);
                    House.set_renter_name("Eve");
                    House.set_paid_until(32);
                    House.set_is_own_house(true);
                    // Since the house is the player's own, two reason bytes follow that flag, 01
                    // for moving out and 02 for a transfer. The next case has the flag at 00 and
                    // goes straight to its timestamp.
                    House.set_disable_move_out_reason(1);
                    House.set_disable_transfer_reason(2);
                    House.set_transfer_timestamp(48);
                    House.set_new_owner_name("Bob");
                    House.set_new_owner_accepted(false);
                    House.set_transfer_price(100);
                    // After the price, 01 says the house is offered to the player. The closing
                    // bytes 03, 04 and 05 are the reasons for accepting, rejecting and cancelling,
                    // in that order.
                    House.set_offered_to_me(true);
                    House.set_disable_accept_transfer_reason(3);
                    House.set_disable_reject_transfer_reason(4);
                    House.set_disable_cancel_transfer_reason(5);
                }) },
        { "move-out pending of someone else's house; then an unoccupied one",
            wireBytes("C7 0200 07000000 00 04 0300'Eve' 20000000 00 40000000 08000000 01 01"),
            expectedEnvelope<GameserverMessageCyclopediaCurrentHouseData>(199,
                [](auto& M) {
                    auto& House = *M.add_houses();
                    House.set_house_id(7);
                    House.set_available(false);
                    House.set_state(HOUSE_STATE_MOVEOUTPENDING);
                    House.set_renter_name("Eve");
                    House.set_paid_until(32);
                    House.set_is_own_house(false);
                    House.set_move_out_timestamp(64);
                    // A second house shows that the first one ended where it should: after the
                    // move-out time 40000000, which is 64, the next four bytes must be the id 8.
                    // An unoccupied house has nothing beyond its state.
                    auto& Free = *M.add_houses();
                    Free.set_house_id(8);
                    Free.set_available(true);
                    Free.set_state(HOUSE_STATE_UNOCCUPIED);
                }) },
        { "a successful bid reads the outbid flag", wireBytes("C3 07000000 01 00 01"),
            expectedEnvelope<GameserverMessageCyclopediaHouseActionResult>(195,
                [](auto& M) {
                    M.set_house_id(7);
                    M.set_action(HOUSE_ACTION_BID);
                    M.set_error_code(0);
                    // The flag is read because the action is a bid and the error code is 00. Its
                    // byte 01 is the last one of the message.
                    M.set_has_been_outbidden(true);
                }) },
        { "a failed bid does not", wireBytes("C3 07000000 01 02 EE"),
            expectedEnvelope<GameserverMessageCyclopediaHouseActionResult>(195,
                [](auto& M) {
                    M.set_house_id(7);
                    M.set_action(HOUSE_ACTION_BID);
                    // Error code 02 ends the message. The outbid flag stays unset, which differs
                    // from false, and the EE in its place must not be taken for it.
                    M.set_error_code(2);
                }),
            1 },
    });
}
