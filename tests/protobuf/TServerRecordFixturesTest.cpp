// Hand-computed wire bytes of the server message records of containers, trade, social features,
// progression, player state, chat, premium and the exaltation forge: one or more per record family.

#include <gtest/gtest.h>

#include "protobuf/gameserver_container_trade_social.pb.h"
#include "protobuf/gameserver_player_chat.pb.h"
#include "protobuf/gameserver_progression.pb.h"

#include "TRecordFixtureCase.h"

namespace pb = zarno::protobuf::protocol;
using protocoltest::fromHex;
using protocoltest::recordFixture;
using protocoltest::toHex;
using protocoltest::TRecordFixtureCase;

namespace {

const std::vector<TRecordFixtureCase>& serverFixtures()
{
    static const std::vector<TRecordFixtureCase> Fixtures {
        // Containers and inventory: an object removed without an object; the container with its pages.
        recordFixture<pb::GameserverMessageDeleteInContainer>(
            "delete in container",
            [](auto& r) {
                r.set_container_id(1);
                r.set_slot(300);
            },
            "08 01 10 AC 02"),
        recordFixture<pb::GameserverMessageContainer>(
            "container",
            [](auto& r) {
                r.set_container_id(2);
                r.set_name("Bag");
                r.set_has_pages(false);
                r.set_total_object_count(65535);
                r.add_objects()->set_id(3031);
                auto* Filter = r.add_filter_options();
                Filter->set_id(1);
                Filter->set_name("F");
            },
            "08 02 1A 03 42 61 67 40 00 48 FF FF 03 5A 03 08 D7 17 6A 05 08 01 12 01 46"),
        recordFixture<pb::GameserverMessageSetInventory>(
            "set inventory",
            [](auto& r) {
                r.set_slot(pb::INVENTORY_POSITION_BLESSINGS);
                r.mutable_object()->set_id(1);
            },
            "08 0D 12 02 08 01"),
        // Trade: the summary of a character trade with an empty line.
        recordFixture<pb::GameserverMessageCharacterTradeConfiguration>(
            "character trade summary",
            [](auto& r) {
                r.set_data_type(pb::SUMMARY);
                r.mutable_summary_data()->add_lines("");
                r.mutable_summary_data()->set_auction_fee(50);
            },
            "08 04 2A 04 0A 00 10 32"),
        recordFixture<pb::GameserverMessageNPCOffer>(
            "npc offer",
            [](auto& r) {
                r.set_npc_name("N");
                auto* Offer = r.add_offers();
                Offer->set_buy_price(4294967295u);
                r.set_currency_type_id(3043);
            },
            "0A 01 4E 12 06 28 FF FF FF FF 0F 18 E3 17"),
        // Team finder, friends, inspection, screenshots.
        recordFixture<pb::GameserverMessageScreenshotEvent>(
            "screenshot event", [](auto& r) { r.set_event(pb::SCREENSHOT_EVENT_GIFT_OF_LIFE); }, "08 0D"),
        recordFixture<pb::GameserverMessageInspectionList>(
            "inspection of a player",
            [](auto& r) {
                r.set_inspection_type(pb::INSPECT_PLAYER);
                r.set_window(pb::INSPECT_WINDOW_INSPECT);
                r.set_player_id(4294967295u);
                r.add_objects()->set_name("P");
            },
            "08 01 10 00 18 FF FF FF FF 0F 22 03 12 01 50"),
        recordFixture<pb::GameserverMessageFriendSystemData>(
            "friendship notice", [](auto& r) { r.set_data_type(pb::FRIENDSYSTEM_DATATYPE_FRIENDSHIP_NOTICE); },
            "08 07"),
        // Progression: repeated scalars of the skill wheel, accepted packed; boss slots without fields 1, 2.
        recordFixture<pb::GameserverMessageSkillWheel>(
            "skill wheel",
            [](auto& r) {
                r.set_creature_id(1);
                r.set_vocation(pb::VOCATION_SORCERER);
                r.add_tile_values(1);
                r.add_tile_values(2);
                r.add_socketed_gem_ids(5);
            },
            "08 01 18 03 30 01 30 02 40 05", "08 01 18 03 32 02 01 02 42 01 05"),
        recordFixture<pb::GameserverMessageBossSlots>(
            "boss slots",
            [](auto& r) {
                r.set_current_bosspoints(1500);
                r.mutable_first_slot()->set_unlocked(false);
                r.mutable_first_slot()->set_unlock_boss_points(1500);
            },
            "18 DC 0B 3A 05 08 00 48 DC 0B"),
        recordFixture<pb::GameserverMessagePassiveAbilityData>(
            "passive ability counter",
            [](auto& r) {
                r.set_ability(pb::GIFT_OF_LIFE);
                r.set_data_type(pb::COUNTER);
                r.set_counter_value_1(2);
            },
            "08 01 10 01 30 02"),
        // Player data: 64-bit experience, floats of the skills, states unpacked, negative experience gain.
        recordFixture<pb::GameserverMessagePlayerDataCurrent>(
            "player data current",
            [](auto& r) {
                r.set_experience((1ULL << 33) + 5);
                r.set_level(300);
                r.set_xp_gain_base(150);
            },
            "20 85 80 80 80 20 28 AC 02 38 96 01"),
        recordFixture<pb::GameserverMessagePlayerSkills>(
            "player skills",
            [](auto& r) {
                r.mutable_magic_level()->set_value(10);
                r.mutable_magic_level()->set_progress(1.5f);
                r.mutable_critical_hit_chance()->set_value(1.5f);
                r.add_magic_skill_boosts()->set_damage_type(pb::TYPE_HOLY);
            },
            "0A 07 08 0A 25 00 00 C0 3F 4A 05 0D 00 00 C0 3F A2 01 02 08 05"),
        recordFixture<pb::GameserverMessagePlayerState>(
            "player states",
            [](auto& r) {
                r.add_states(pb::PLAYER_STATE_BURNING);
                r.add_states(pb::PLAYER_STATE_ROTTEN_BLOOD_EXTRA_SPELLS);
            },
            "08 01 08 69", "0A 02 01 69"),
        recordFixture<pb::GameserverMessageXpChanged>(
            "experience changed",
            [](auto& r) {
                r.set_base_experience(-7);
                r.set_actual_experience(5000000000LL);
            },
            "08 F9 FF FF FF FF FF FF FF FF 01 10 80 E4 97 D0 12"),
        recordFixture<pb::GameserverMessageSetTactics>(
            "tactics",
            [](auto& r) {
                r.set_attack_mode(pb::ATTACK_MODE_DEFENSIVE);
                r.set_pvp_mode(pb::TACTICS_PVP_MODE_RED_FIST);
            },
            "08 03 20 03"),
        // Chat: a statement identifier at 2^32 - 1 and the position of a spoken statement.
        recordFixture<pb::GameserverMessageTalk>(
            "talk",
            [](auto& r) {
                r.set_statement_id(4294967295u);
                r.set_mode(pb::CHATMESSAGE_MODE_SAY);
                r.mutable_position()->set_x(32000);
                r.mutable_position()->set_y(31000);
                r.mutable_position()->set_z(7);
                r.set_text("hi");
            },
            "08 FF FF FF FF 0F 20 01 2A 0A 08 80 FA 01 10 98 F2 01 18 07 3A 02 68 69"),
        recordFixture<pb::GameserverMessageEditList>(
            "edit list",
            [](auto& r) {
                r.set_list_type(pb::LIST_TYPE_NAME_DOOR);
                r.set_edit_id(1);
            },
            "08 03 10 01"),
        // Premium and blessings: repeated enums unpacked, accepted packed.
        recordFixture<pb::GameserverMessageBlessings>(
            "blessings",
            [](auto& r) {
                r.add_blessings(pb::BLESSING_ADVENTURER);
                r.add_blessings(pb::BLESSING_EMBRACE_OF_ZARNO);
                r.set_completion(pb::BLESSING_COMPLETION_FULL_BLESSINGS);
            },
            "08 01 08 40 10 03", "0A 02 01 40 10 03"),
        recordFixture<pb::GameserverMessagePremiumTrigger>(
            "premium trigger",
            [](auto& r) {
                r.add_features(pb::PREMIUM_TRIGGER_ALL_AREAS);
                r.add_features(pb::PREMIUM_SKILL_WHEEL);
            },
            "08 00 08 27", "0A 02 00 27"),
        // Exaltation forge and depot search: 64-bit gold, a two-byte tag for field 17.
        recordFixture<pb::GameserverMessageExaltationBaseData>(
            "forge base data",
            [](auto& r) {
                auto* Cost = r.add_gold_costs();
                Cost->set_classification(1);
                Cost->set_tier(1);
                Cost->set_gold_cost(10000000000ULL);
                auto* Convergence = r.add_convergence_transfer_gold_costs();
                Convergence->set_tier(1);
                Convergence->set_gold_cost(1);
            },
            "0A 0A 08 01 10 01 18 80 C8 AF A0 25 8A 01 04 08 01 10 01"),
        recordFixture<pb::GameserverMessageExaltationResult>(
            "forge result",
            [](auto& r) {
                r.set_action(pb::EXALTATION_ACTION_TRANSFER);
                r.set_bonus(pb::EXALTATION_FUSION_BONUS_NO_CORE_COST);
                r.set_core_count(1);
                r.set_convergence(true);
            },
            "08 01 28 02 30 01 40 01"),
        recordFixture<pb::GameserverMessageDepotSearchDetailList>(
            "depot search details",
            [](auto& r) {
                r.mutable_object_type()->set_type_id(1);
                r.set_depot_count(4294967295u);
                auto* Stash = r.add_stash_counts();
                Stash->set_type_id(2);
                Stash->set_count(70000);
            },
            "0A 02 08 01 10 FF FF FF FF 0F 32 06 08 02 10 F0 A2 04"),
    };
    return Fixtures;
}

} // namespace

class TServerRecordFixtureTest : public testing::TestWithParam<TRecordFixtureCase>
{
};

TEST_P(TServerRecordFixtureTest, SerialisesToTheHandComputedBytesAndParsesBack)
{
    protocoltest::expectRecordFixture(GetParam());
}

INSTANTIATE_TEST_SUITE_P(ServerRecords, TServerRecordFixtureTest, testing::ValuesIn(serverFixtures()),
    [](const auto& Info) { return protocoltest::testName(Info.param.Name); });
