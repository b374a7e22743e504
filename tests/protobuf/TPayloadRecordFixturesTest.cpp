// Hand-computed wire bytes of the payload records that server and client messages embed, one or more per
// record family, chosen where mistakes hide: values above 2^32, negative numbers as ten-byte varints,
// floats and doubles, oneofs, field numbers with two-byte tags, and repeated scalars that are written
// unpacked but must also be accepted packed.

#include <gtest/gtest.h>

#include "protobuf/payload_character_info.pb.h"
#include "protobuf/payload_chat_market.pb.h"
#include "protobuf/payload_cyclopedia.pb.h"
#include "protobuf/payload_party_hunt.pb.h"
#include "protobuf/payload_social.pb.h"
#include "protobuf/payload_store.pb.h"
#include "protobuf/payload_trade_progression.pb.h"

#include "TRecordFixtureCase.h"

namespace pb = zarno::protobuf::protocol;
using protocoltest::fromHex;
using protocoltest::recordFixture;
using protocoltest::toHex;
using protocoltest::TRecordFixtureCase;

namespace {

// Each fixture builds a record, serialises it and compares with the bytes written down from the field
// tables; the bytes must parse back to the same serialisation, and the alternative input (packed form,
// or a oneof given twice) must parse to it as well.
const std::vector<TRecordFixtureCase>& payloadFixtures()
{
    // Built on the first call and kept until the program ends, so the reference returned below
    // stays valid. To read the hex, split each tag byte into field number times eight plus wire
    // type: 08 is field 1 as a varint, 12 is field 2 with a length, 1D is field 3 as four fixed
    // bytes, 49 is field 9 as eight fixed bytes. Known fields are written in ascending field
    // number, so the expected bytes follow the numbers and not the order of the setter calls.
    static const std::vector<TRecordFixtureCase> Fixtures {
        // Chat, buddy and quest payloads.
        recordFixture<pb::BuddyInfo>(
            "buddy with groups",
            [](auto& r) {
                // 300 is 2 * 128 + 44. The low seven bits go first with the continuation bit set,
                // 44 + 128 = AC, and the rest follows as 02.
                r.set_character_id(300);
                r.set_name("Al");
                r.set_status(pb::BUDDY_STATUS_ONLINE);
                // Two elements are needed to tell the forms apart: unpacked repeats the tag, 38 01
                // 38 C8 01, while packed has one tag 3A, the byte length 3 and then 01 C8 01. The
                // second element takes two bytes, so the packed length differs from the element
                // count.
                r.add_group_ids(1);
                r.add_group_ids(200);
            },
            "08 AC 02 12 02 41 6C 30 01 38 01 38 C8 01", "08 AC 02 12 02 41 6C 30 01 3A 03 01 C8 01"),
        // Trade and market payloads: a piece price above 2^32 and the state whose enum has no 0.
        recordFixture<pb::MarketOffer>(
            "market offer",
            [](auto& r) {
                // The first mutable call creates the sub-record and later ones return the same
                // object, so both values land in one offer id: tag 0A, length 4, then 08 01 10 02.
                r.mutable_offer_id()->set_timestamp(1);
                r.mutable_offer_id()->set_counter(2);
                // 3181 is 24 * 128 + 109, which gives ED 18. With the tier behind it, the object
                // is five bytes long.
                r.mutable_object()->set_type_id(3181);
                r.mutable_object()->set_upgrade_tier(2);
                r.set_amount(5);
                // The price needs 33 bits and five varint bytes, 80 E4 97 D0 12. Cut to 32 bits it
                // would read 705032704, so a field declared too narrow shows up here.
                r.set_piece_price(5000000000ULL);
                // The enumerator is 2 and goes out as 28 02. An absent state reads as 1, because
                // the enumeration has no 0 to fall back on.
                r.set_state(pb::MARKET_OFFER_EXPIRED);
                r.set_character_name("B");
            },
            "0A 04 08 01 10 02 12 05 08 ED 18 10 02 18 05 20 80 E4 97 D0 12 28 02 32 01 42"),
        // Prey hunting-task payloads: a present but empty sub-record is written as tag and zero length.
        recordFixture<pb::PreyHuntingTaskDifficultyRewardRating>(
            "hunting task reward rating",
            [](auto& r) {
                r.set_difficulty(pb::MONSTER_DIFFICULTY_HARD);
                r.set_reward_rating(5);
                // 200 does not fit in seven bits and becomes C8 01, so the sub-record is 3 + 2 = 5
                // bytes long.
                r.mutable_small_hunt()->set_amount(200);
                r.mutable_small_hunt()->set_reward_tokens(10);
                // Called only for its side effect: mutable access marks the sub-record as present
                // although nothing is set in it. Without this line the closing bytes 22 00 would
                // be missing.
                r.mutable_big_hunt();
            },
            "08 04 10 05 1A 05 08 C8 01 10 0A 22 00"),
        // Store payloads: a oneof whose member was replaced, given twice in the input; a negative int32.
        recordFixture<pb::StoreOpenParameters>(
            "store open parameters",
            [](auto& r) {
                r.set_type(pb::STORE_OFFER_NAME_SEARCH_DEEPLINK);
                // This value is meant to be lost: it shares a oneof with the search text set next,
                // so its bytes 10 06 appear only in the alternative input.
                r.set_category_deeplink(pb::STORE_CATEGORY_DEEPLINK_MOUNTS);
                // Setting the second oneof member discards the first. In the alternative input
                // both arrive, field 2 and then field 6, and the later one wins, so the result is
                // again the shorter byte string.
                r.set_search_text("sword");
                r.set_sort_order(pb::STORE_SORT_ORDER_NAME);
                r.set_deeplink_source(pb::STORE_DEEPLINK_SOURCE_STORE);
            },
            "08 05 32 05 73 77 6F 72 64 38 02 40 01", "08 05 10 06 32 05 73 77 6F 72 64 38 02 40 01"),
        recordFixture<pb::StoreVisualisation>(
            "store visualisation",
            [](auto& r) {
                r.set_type(pb::STORE_VISUALISATION_BOTH_GENDER_OUTFIT);
                // The alternative input first fills another member of the oneof, field 2 with the
                // single byte 67. The outfits in field 6 come later and replace it, so field 2 is
                // not written back.
                r.mutable_both_gender_outfits()->set_gender_to_show(pb::CREATURE_SEX_FEMALE);
                // 128 is the smallest number that needs two varint bytes, 80 01. The sub-record is
                // therefore 2 + 3 = 5 bytes long.
                r.mutable_both_gender_outfits()->set_male_outfit_id(128);
            },
            "08 04 32 05 08 02 10 80 01", "08 04 12 01 67 32 05 08 02 10 80 01"),
        recordFixture<pb::StoreOfferQuantityConfiguration>(
            "store offer quantity",
            [](auto& r) {
                r.set_offer_id(7);
                // A field that was set is written even when it holds its default value, so false
                // appears as 28 00. Dropping the call would make the field absent and shorten the
                // output by two bytes.
                r.set_can_be_bought(false);
                r.add_disabled_reasons(3);
                // The second reason takes two bytes, AC 02, so the packed form has length 3 for
                // two elements.
                r.add_disabled_reasons(300);
            },
            "08 07 28 00 30 03 30 AC 02", "08 07 28 00 32 03 03 AC 02"),
        recordFixture<pb::StoreTransactionHistory>(
            "store transaction refund",
            [](auto& r) {
                r.set_transaction_id(1);
                r.set_history_type(pb::HISTORY_TYPE_REFUND);
                // A negative int32 is sign-extended to 64 bits before it is encoded, so it always
                // takes ten bytes. For -250 the low seven bits are 06, written as 86, the next
                // seven are 7E, written as FE, and then come seven FF and a last 01 for bit 63.
                r.set_amount(-250);
                r.set_currency(pb::STORE_CURRENCY_TOURNAMENT_COINS);
            },
            "08 01 18 02 20 86 FE FF FF FF FF FF FF FF 01 30 02"),
        // Imbuement, inspection and blessing payloads.
        recordFixture<pb::InspectObjectInformation>(
            "inspected object",
            [](auto& r) {
                r.set_name("X");
                // Written as 18 01 18 02. The alternative input packs the same two ids behind tag
                // 1A with length 2.
                r.add_imbuement_icon_ids(1);
                r.add_imbuement_icon_ids(2);
                // The record owns the new element; the pointer only serves to fill it and must not
                // be deleted. Key and value take three bytes each, hence the length 6 after tag
                // 22.
                auto* Detail = r.add_details();
                Detail->set_key("k");
                Detail->set_value("v");
                r.set_inventory_position(pb::INVENTORY_POSITION_HIP);
            },
            "12 01 58 18 01 18 02 22 06 0A 01 6B 12 01 76 28 0A", "12 01 58 1A 02 01 02 22 06 0A 01 6B 12 01 76 28 0A"),
        recordFixture<pb::BlessingCount>(
            "blessing count",
            [](auto& r) {
                // This enumerator is 256, so even an enum value can need two bytes: the low seven
                // bits are 0 and give 80, the remaining 2 follows.
                r.set_blessing(pb::BLESSING_BLOOD_OF_THE_MOUNTAIN);
                r.set_charges(2);
                r.set_charges_from_store(1);
            },
            "08 80 02 10 02 18 01"),
        // Daily reward payloads: the sums of a fixed reward are present with 0.
        recordFixture<pb::DailyRewardSet>(
            "daily reward set",
            [](auto& r) {
                auto* Reward = r.mutable_premium_reward();
                // The enumerator is 2, while an absent type reads as 1, so the value has to be on
                // the wire to be understood.
                Reward->set_type(pb::DAILY_REWARD_FIXED_ITEMS);
                auto* Object = Reward->add_objects();
                // The name is field 2 and the amount field 4 of the object: 12 01 61 and 20 03,
                // five bytes together.
                Object->set_name("a");
                Object->set_amount(3);
                // Both zeros are set on purpose, because an absent sum and a sum of 0 are
                // different records. They add 20 00 and 28 00 to the reward, whose length is 2 for
                // the type, 7 for the object and 4 here: 13, or 0D.
                Reward->set_prey_wildcards(0);
                Reward->set_xp_boost(0);
            },
            "12 0D 08 02 1A 05 12 01 61 20 03 20 00 28 00"),
        // Monster cyclopedia payloads: a negative resistance.
        recordFixture<pb::CreatureResistance>(
            "creature resistance",
            [](auto& r) {
                r.set_damage_type(pb::TYPE_DEATH);
                // The low seven bits of -7 are 79, written as F9. Eight FF and the final 01 fill
                // up the ten bytes of a negative number.
                r.set_value(-7);
            },
            "08 06 10 F9 FF FF FF FF FF FF FF FF 01"),
        // Buddy-group edits, quest flags, market prices and managed containers.
        recordFixture<pb::AverageMarketPrice>(
            "average market price",
            [](auto& r) {
                // 3031 is 23 * 128 + 87, which gives D7 17.
                r.set_object_type_id(3031);
                // Bit 40 lies in the sixth group of seven bits at position 5, so five empty groups
                // 80 come first and then 20.
                r.set_price(1ULL << 40);
            },
            "08 D7 17 10 80 80 80 80 80 20"),
        recordFixture<pb::ManagedContainerInfo>(
            "managed container",
            [](auto& r) {
                // The enumerator is 30, or 1E. The values of this enumeration do not start at 0,
                // and an absent category reads as 1.
                r.set_category(pb::CATEGORY_GOLD);
                // 4320 is 33 * 128 + 96, which gives E0 21.
                r.set_loot_container_id(4320);
            },
            "08 1E 10 E0 21"),
        // Exiva options, world transfer and main character: target worlds are field 2, conditions field 3.
        recordFixture<pb::ExivaOptionsUpdate>(
            "exiva options", [](auto& r) { r.set_allow_everyone(false); }, "08 00"),
        recordFixture<pb::StoreServiceTypeCharacterWorldTransfer>(
            "world transfer",
            [](auto& r) {
                r.set_express_world_transfer(true);
                auto* World = r.add_target_worlds();
                World->set_world_name("W");
                // The world type is field 4 of the target world, so tag 20 follows the name
                // directly and the sub-record is five bytes long.
                World->set_world_type(pb::RETRO_HARDCORE_PVP);
                // Setting a flag to false through mutable access makes both the sub-record and the
                // flag present: 1A 02 and inside it 08 00.
                r.mutable_conditions()->set_has_red_skull(false);
            },
            "08 01 12 05 0A 01 57 20 04 1A 02 08 00"),
        // Friend system.
        recordFixture<pb::FriendSettingsEntry>(
            "friend settings",
            [](auto& r) {
                r.set_friend_group(pb::FRIENDSYSTEM_GROUP_CLOSEFRIEND);
                r.set_show_character_info(true);
                r.set_show_account_info(true);
                r.set_allow_inspect(true);
            },
            "08 03 10 01 18 01 20 01"),
        recordFixture<pb::FriendListEntry>(
            "friend list entry",
            [](auto& r) {
                r.mutable_character()->set_character_name("C");
                // The level is field 8 of the character, tag 40, while the name is field 3, tag
                // 1A. 100 still fits in one byte, 64.
                r.mutable_character()->set_level(100);
                r.set_friend_group(pb::FRIENDSYSTEM_GROUP_FRIEND);
            },
            "0A 05 1A 01 43 40 64 18 02"),
        // Cyclopedia map: a float, packed subareas, 64-bit donations.
        recordFixture<pb::CyclopediaMapDataAreaUnlock>(
            "area unlock",
            [](auto& r) {
                auto* Area = r.add_unlocked_areas();
                Area->set_area_id(5);
                Area->set_explore_grade(pb::EXPLORE_GRADE_FULLY_EXPLORED);
                // A float is four little-endian bytes behind tag 1D: 0.55f is 3F0CCCCD and goes
                // out as CD CC 0C 3F. The area is then 2 + 2 + 5 = 9 bytes long.
                Area->set_explored_fraction(0.55f);
                // The subareas belong to the outer record and not to the area above. They are
                // written as 10 07 10 AC 02 and accepted as 12 03 07 AC 02.
                r.add_completed_subarea_ids(7);
                r.add_completed_subarea_ids(300);
            },
            "0A 09 08 05 10 03 1D CD CC 0C 3F 10 07 10 AC 02", "0A 09 08 05 10 03 1D CD CC 0C 3F 12 03 07 AC 02"),
        recordFixture<pb::CyclopediaMapDataAreaDonations>(
            "area donations",
            [](auto& r) {
                r.set_donation_threshold(1ULL << 40);
                auto* Donation = r.add_area_donations();
                Donation->set_area_id(1);
                Donation->set_value_2(true);
                // Bit 39 is position 4 of the sixth group, so the last byte is 10 where the
                // threshold, one bit higher, ends in 20. The donation has 2 + 2 + 7 = 11 bytes, or
                // 0B.
                Donation->set_donated_amount(1ULL << 39);
            },
            "08 80 80 80 80 80 20 12 0B 08 01 10 01 18 80 80 80 80 80 10"),
        // Transaction details: signed and unsigned 64-bit values.
        recordFixture<pb::SingleTransactionDetails>(
            "single transaction",
            [](auto& r) {
                r.set_coin_balance_change(-250);
                // Beyond the signed range, so only an unsigned 64-bit field holds it. The low
                // group 1 gives 81, eight empty groups give 80 each, and bit 63 alone fills the
                // tenth byte 01.
                r.set_piece_price((1ULL << 63) + 1);
                // The same magnitude as the prices of five billion, negated: the bytes 80 E4 97 D0
                // 12 turn into 80 9C E8 AF ED, and sign bits fill the number up to ten bytes.
                r.set_gold_balance_change(-5000000000LL);
            },
            "20 86 FE FF FF FF FF FF FF FF 01 28 81 80 80 80 80 80 80 80 80 01 30 80 9C E8 AF ED FF FF FF FF 01"),
        // Character information: a double, a negative reduction, two-byte tags after field 15, the skill
        // type whose default is -1 and the hireling jobs written unpacked.
        recordFixture<pb::CharacterInfoCombatStatistics>(
            "combat statistics",
            [](auto& r) {
                // A double is eight little-endian bytes behind tag 49: 12.34 is 4028AE147AE147AE,
                // written from AE up to 40.
                r.set_mitigation_percent(12.34);
                auto* Reduction = r.add_damage_reductions();
                Reduction->set_damage_type(pb::TYPE_FIRE);
                // The low seven bits of -350 are 22, written as A2, and the next seven 7D, written
                // as FD. With its tag the number takes 11 bytes, and the damage type adds 2, hence
                // the length 0D.
                Reduction->set_reduction(-350);
                // The concoctions are field 21. The tag 21 * 8 + 2 = 170 no longer fits in seven
                // bits and is itself a varint, AA 01.
                auto* Concoction = r.add_concoctions();
                Concoction->set_appearance_type_id(1);
                Concoction->set_seconds_remaining(2);
                r.set_cleave_percent(5);
            },
            "49 AE 47 E1 7A 14 AE 28 40 52 0D 08 01 10 A2 FD FF FF FF FF FF FF FF 01 AA 01 04 08 01 10 02 B0 01 05"),
        recordFixture<pb::CharacterInfoSkill>(
            "character info skill none", [](auto& r) { r.set_skill_type(pb::CHARACTERINFO_SKILLTYPE_NONE); },
            "08 FF FF FF FF FF FF FF FF FF 01"),
        recordFixture<pb::CharacterInfoStorePurchases>(
            "hireling jobs",
            [](auto& r) {
                // The enumerators are 2 and 0. Adding the larger one first shows that elements
                // keep the order in which they were added, and the 0 is written like any other
                // element.
                r.add_hireling_jobs(pb::COOK);
                r.add_hireling_jobs(pb::BANKER);
            },
            "48 02 48 00", "4A 02 02 00"),
        // Highscores.
        recordFixture<pb::HighscoreEntry>(
            "highscore entry",
            [](auto& r) {
                r.set_rank(1);
                r.set_vocation(pb::VOCATION_DRUID);
                // The score is field 9, tag 48. Its value 2^40 takes six bytes, 80 80 80 80 80 20.
                r.set_score(1ULL << 40);
            },
            "08 01 20 04 48 80 80 80 80 80 20"),
        recordFixture<pb::HighscoreVocationFilterInfo>(
            "vocation filter any", [](auto& r) { r.set_vocation_filter(pb::VOCATION_FILTER_ANY); },
            "08 FF FF FF FF FF FF FF FF FF 01"),
        recordFixture<pb::HighscoreCategoryInfo>(
            "highscore category", [](auto& r) { r.set_category_id(200); }, "08 C8 01"),
        // House: two-byte tags from field 16 on.
        recordFixture<pb::HouseData>(
            "house in transfer",
            [](auto& r) {
                r.set_house_id(1);
                r.set_state(pb::HOUSE_STATE_TRANSFERPENDING);
                // Field 16 is the first one whose tag needs two bytes: 16 * 8 + 2 = 130, written
                // as 82 01. Then come the length 1 and the letter.
                r.set_new_owner_name("N");
                // Field 18 has the tag 144, written as 90 01. Ten billion needs 34 bits and takes
                // five bytes, 80 C8 AF A0 25.
                r.set_transfer_price(10000000000ULL);
                r.set_disable_cancel_move_out_reason(2);
            },
            "08 01 18 03 82 01 01 4E 90 01 80 C8 AF A0 25 C0 01 02"),
        // Party hunt.
        recordFixture<pb::PartyMemberStats>(
            "party member stats",
            [](auto& r) {
                r.set_character_id(5);
                // Kept in 32 bits, this would shrink to 5. The low group gives 85, three empty
                // groups follow, and bit 33 is position 5 of the fifth group, 20.
                r.set_damage((1ULL << 33) + 5);
            },
            "08 05 28 85 80 80 80 20"),
        // Team finder: three levels of sub-records.
        recordFixture<pb::TeamFinderTeam>(
            "team finder team",
            [](auto& r) {
                r.set_team_id(9);
                auto* Settings = r.mutable_settings();
                Settings->set_vocation_mask(0x1E);
                // Lengths are counted from the inside out: the activity has 2 + 3 = 5 bytes, and
                // the settings have 2 for the mask and 2 + 5 for the activity, which makes 9.
                Settings->mutable_activity()->set_activity_type(pb::TEAM_FINDER_ACTIVTY_HUNT);
                Settings->mutable_activity()->set_hunt_area_id(300);
                r.set_status(pb::TEAM_FINDER_STATUS_INVITED);
            },
            "08 09 1A 09 18 1E 3A 05 08 02 10 AC 02 20 02"),
        // Character trade: selected highlights written unpacked, accepted packed.
        recordFixture<pb::CharacterTradeConfigurationRequest>(
            "character trade request",
            [](auto& r) {
                auto* Item = r.add_selected_items();
                Item->set_appearance_type_id(1);
                Item->set_upgrade_tier(2);
                // The ids go out with one tag 28 each. Packed, tag 2A is followed by length 3,
                // because 300 takes two bytes.
                r.add_selected_highlight_ids(3);
                r.add_selected_highlight_ids(300);
            },
            "1A 04 08 01 10 02 28 03 28 AC 02", "1A 04 08 01 10 02 2A 03 03 AC 02"),
        // Outfit settings.
        recordFixture<pb::ShowOffSocketData>(
            "show-off socket",
            [](auto& r) {
                r.mutable_target()->set_type_id(5);
                // Zero is a value of its own here and is written as 10 00. Left unset, the mount
                // id would be absent.
                r.set_mount_id(0);
                r.set_direction(pb::CREATURE_DIRECTION_WEST);
                r.set_show_socket(true);
            },
            "0A 02 18 05 10 00 20 03 28 01"),
        recordFixture<pb::MountAndSummonOutfitData>(
            "mount only", [](auto& r) { r.set_mount_id(0); }, "10 00"),
        // Exaltation forge.
        recordFixture<pb::ExaltationActionGoldCost>(
            "forge gold cost",
            [](auto& r) {
                r.set_classification(1);
                r.set_tier(2);
                r.set_gold_cost(10000000000ULL);
            },
            "08 01 10 02 18 80 C8 AF A0 25"),
        recordFixture<pb::ExaltationTransferGroup>(
            "transfer targets only",
            [](auto& r) {
                // Nothing else is set in the group, so the output starts with tag 12, the field of
                // the targets.
                auto* Target = r.add_target_objects();
                Target->set_type_id(1);
                Target->set_count(2);
            },
            "12 04 08 01 10 02"),
        // Bosstiary.
        recordFixture<pb::BossSlotData>(
            "locked boss slot",
            [](auto& r) {
                // Written as 08 00, so that a locked slot differs from one whose state was not
                // given.
                r.set_unlocked(false);
                // 1500 is 11 * 128 + 92, which gives DC 0B.
                r.set_unlock_boss_points(1500);
            },
            "08 00 48 DC 0B"),
        recordFixture<pb::BosstiaryBossDetail>(
            "boss detail",
            [](auto& r) {
                r.set_race_id(1);
                r.set_rarity(pb::BOSS_RARITY_NEMESIS);
            },
            "08 01 20 02"),
        recordFixture<pb::BossTrackingEntry>(
            "boss tracking",
            [](auto& r) {
                r.set_race_id(1);
                r.set_cooldown_end(5000000000ULL);
            },
            "08 01 10 80 E4 97 D0 12"),
        // Spell modification, gem and imbuement.
        recordFixture<pb::SpellDataModification>(
            "spell modification",
            [](auto& r) {
                r.set_spell_id(1);
                r.set_modification_type(pb::SPELL_MODIFICATION_COOLDOWN_MILLISECONDS);
                // The low seven bits of -500 are 0C, written as 8C, and the next seven 7C, written
                // as FC; sign bits complete the ten bytes.
                r.set_value(-500);
            },
            "08 01 10 01 18 8C FC FF FF FF FF FF FF FF 01"),
        recordFixture<pb::Gem>(
            "lesser gem",
            [](auto& r) {
                r.set_gem_id(1);
                // The enumerator is 0 and is written as 20 00 all the same, since the field was
                // set.
                r.set_quality(pb::GEM_QUALITY_LESSER);
                r.set_modifier_1(3);
            },
            "08 01 20 00 28 03"),
    };
    return Fixtures;
}

} // namespace

// Adds nothing to the googletest base; it ties the suite to its parameter type, and the TEST_P and
// the instantiation below must name this class.
class TPayloadRecordFixtureTest : public testing::TestWithParam<TRecordFixtureCase>
{
};

TEST_P(TPayloadRecordFixtureTest, SerialisesToTheHandComputedBytesAndParsesBack)
{
    // The helper does all the comparing, so a fixture added to the list needs no further test
    // code.
    protocoltest::expectRecordFixture(GetParam());
}

// The fixture name becomes part of the test name. Googletest accepts only letters, digits and
// underscores there and refuses duplicates, so two fixtures must not end up with the same name
// after the conversion.
INSTANTIATE_TEST_SUITE_P(PayloadRecords, TPayloadRecordFixtureTest, testing::ValuesIn(payloadFixtures()),
    [](const auto& Info) { return protocoltest::testName(Info.param.Name); });
