// Enum fields whose default is not zero, and the closed enumerations of the payload records and of the
// server records of containers, trade, social features, progression, player state, chat, premium and the
// exaltation forge.

#include "ProtocolTestHelpers.h"
#include "TRecordFixtureCase.h"

#include "protobuf/ProtocolEnumAliases.h"
#include "protobuf/gameserver_container_trade_social.pb.h"
#include "protobuf/gameserver_player_chat.pb.h"
#include "protobuf/gameserver_progression.pb.h"
#include "protobuf/payload_character_info.pb.h"
#include "protobuf/payload_chat_market.pb.h"
#include "protobuf/payload_cyclopedia.pb.h"
#include "protobuf/payload_social.pb.h"
#include "protobuf/payload_store.pb.h"
#include "protobuf/payload_trade_progression.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

namespace {

using namespace zarno::protobuf::protocol;
using protocoltest::fromHex;
using protocoltest::toHex;

// What an enum field with a non-zero default reads when new, after it was set and the record cleared, and
// after parsing an undeclared value; the field is absent each time.
struct TDefaultCase
{
    // Used for the test name and for failure output, so it has to be unique within the table.
    std::string Name;
    // A plain int, because every case has a different enum type; the values are compared as
    // numbers.
    int Expected;
    // Hides the record and enum types, so that cases for different records fit into one parameter
    // type.
    std::function<void(int)> Check;
};

// Googletest finds this through the namespace of the argument, so it must stay next to the struct.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const TDefaultCase& Case, std::ostream* Stream)
{
    *Stream << Case.Name;
}

// Builds a case from the three accessors of one field; the record and enum types are deduced from
// the member pointers. Other must be a declared value different from the default, otherwise the
// check after clearing proves nothing. UndeclaredHex must be valid wire data for the same field.
template <typename TRecord, typename TEnum>
TDefaultCase defaultCase(TEnum (TRecord::*Get)() const, bool (TRecord::*Has)() const, void (TRecord::*Set)(TEnum),
    TEnum Other, int Expected, std::string UndeclaredHex)
{
    // The lambda captures by value because it runs long after this function has returned. The hex
    // string in the name tells apart cases of the same record type.
    return { TRecord().GetTypeName() + " " + UndeclaredHex, Expected, [=](int Wanted) {
                TRecord Record;
                // Reading an absent field yields the declared default and does not make the field
                // present, which the next line confirms.
                EXPECT_EQ((Record.*Get)(), Wanted);
                EXPECT_FALSE((Record.*Has)());
                (Record.*Set)(Other);
                // Clearing has to bring back the declared default. An implementation that merely
                // zeroed the field would read 0 here instead of 1 or -1.
                Record.Clear();
                EXPECT_EQ((Record.*Get)(), Wanted);
                EXPECT_FALSE((Record.*Has)());
                // An undeclared number is no parse error: the input is well formed, and the number
                // goes to the unknown fields. The getter must therefore return the default and not
                // the received number.
                ASSERT_TRUE(Record.ParseFromString(fromHex(UndeclaredHex)));
                EXPECT_EQ((Record.*Get)(), Wanted);
                EXPECT_FALSE((Record.*Has)());
            } };
}

class TNonZeroDefaultTest : public testing::TestWithParam<TDefaultCase>
{
};

TEST_P(TNonZeroDefaultTest, AbsentFieldReadsItsDefaultAlsoAfterClearAndAfterAnUndeclaredValue)
{
    // A fatal assertion inside the lambda only leaves the lambda. The wrapper passes such a
    // failure on to the test itself.
    ASSERT_NO_FATAL_FAILURE(GetParam().Check(GetParam().Expected));
}

// Each entry names the accessors, a declared value to set, the expected default and the undeclared
// input. For the market offer, 28 00 puts 0 into field 5; the enumeration has no 0, so the state
// stays absent and reads 1. The two entries with default -1 receive 5, so their default cannot be
// confused with the input.
INSTANTIATE_TEST_SUITE_P(Records, TNonZeroDefaultTest,
    testing::Values(defaultCase(&MarketOffer::state, &MarketOffer::has_state, &MarketOffer::set_state,
                        MARKET_OFFER_EXECUTED, 1, "28 00"),
        defaultCase(&BothGenderOutfits::gender_to_show, &BothGenderOutfits::has_gender_to_show,
            &BothGenderOutfits::set_gender_to_show, CREATURE_SEX_FEMALE, 1, "08 00"),
        defaultCase(
            &DailyReward::type, &DailyReward::has_type, &DailyReward::set_type, DAILY_REWARD_FIXED_ITEMS, 1, "08 03"),
        defaultCase(&ManagedContainerInfo::category, &ManagedContainerInfo::has_category,
            &ManagedContainerInfo::set_category, CATEGORY_GOLD, 1, "08 1A"),
        defaultCase(&CharacterInfoSkill::skill_type, &CharacterInfoSkill::has_skill_type,
            &CharacterInfoSkill::set_skill_type, CHARACTERINFO_SKILLTYPE_FIST, -1, "08 05"),
        defaultCase(&HighscoreVocationFilterInfo::vocation_filter, &HighscoreVocationFilterInfo::has_vocation_filter,
            &HighscoreVocationFilterInfo::set_vocation_filter, VOCATION_FILTER_DRUID, -1, "08 05"),
        defaultCase(&GameserverMessageScreenshotEvent::event, &GameserverMessageScreenshotEvent::has_event,
            &GameserverMessageScreenshotEvent::set_event, SCREENSHOT_EVENT_LEVEL_UP, 1, "08 00"),
        defaultCase(&GameserverMessageSetTactics::attack_mode, &GameserverMessageSetTactics::has_attack_mode,
            &GameserverMessageSetTactics::set_attack_mode, ATTACK_MODE_BALANCED, 1, "08 00"),
        defaultCase(&GameserverMessageBlessings::completion, &GameserverMessageBlessings::has_completion,
            &GameserverMessageBlessings::set_completion, BLESSING_COMPLETION_PARTIAL_BLESSINGS, 1, "10 04")),
    [](const auto& Info) { return protocoltest::testName(Info.param.Name); });

// One field of each closed enumeration, parsed from a number the enumeration does not declare: a singular
// field stays absent, a repeated one gets no element, and the bytes are written back unchanged.
struct TRecordClosedEnumCase
{
    // Record type and hex string together, which keeps several fields of one record distinct.
    std::string Name;
    // Decoded by the test and handed to the check, which expects the same bytes back.
    std::string Hex;
    std::function<void(const std::string&)> Check;
};

void PrintTo(const TRecordClosedEnumCase& Case, std::ostream* Stream)
{
    *Stream << Case.Name;
}

// For singular fields. The input must hold nothing but that one field, since the whole output is
// compared with it. The presence accessor is enough here, because the value read from an absent
// field is covered by the default cases above.
template <typename TRecord> TRecordClosedEnumCase closedEnum(std::string Hex, bool (TRecord::*Has)() const)
{
    return { TRecord().GetTypeName() + " " + Hex, Hex, [Has](const std::string& Bytes) {
                TRecord Record;
                ASSERT_TRUE(Record.ParseFromString(Bytes));
                EXPECT_FALSE((Record.*Has)());
                // Compared as hex so that a failure prints readable bytes.
                EXPECT_EQ(toHex(Record.SerializeAsString()), toHex(Bytes));
            } };
}

// The counterpart for repeated fields, which have no presence: the undeclared element must not be
// counted, yet its bytes must survive.
template <typename TRecord> TRecordClosedEnumCase closedRepeatedEnum(std::string Hex, int (TRecord::*Size)() const)
{
    return { TRecord().GetTypeName() + " " + Hex, Hex, [Size](const std::string& Bytes) {
                TRecord Record;
                ASSERT_TRUE(Record.ParseFromString(Bytes));
                EXPECT_EQ((Record.*Size)(), 0);
                EXPECT_EQ(toHex(Record.SerializeAsString()), toHex(Bytes));
            } };
}

// Serves both tables below; each instantiation runs the same test body under its own prefix.
class TNewClosedEnumTest : public testing::TestWithParam<TRecordClosedEnumCase>
{
};

TEST_P(TNewClosedEnumTest, UndeclaredValueStaysUnknownAndIsWrittenBack)
{
    ASSERT_NO_FATAL_FAILURE(GetParam().Check(fromHex(GetParam().Hex)));
}

// Each string is a tag and one number the enumeration lacks; 30 06, for instance, puts 6 into
// field 6. Blessings are tested twice, because their values have gaps: 3 lies between declared
// ones, and 80 04 is 512, above 256. The vocation filter gets -2, ten bytes starting with FE,
// right next to its declared -1. When an enumeration gains a value used here, the entry needs
// another number.
INSTANTIATE_TEST_SUITE_P(PayloadRecords, TNewClosedEnumTest,
    testing::Values(closedEnum("30 06", &BuddyInfo::has_status), closedEnum("28 04", &MarketOffer::has_state),
        closedEnum("08 05", &StoreVisualisation::has_type), closedEnum("08 06", &StoreOpenParameters::has_type),
        closedEnum("10 08", &StoreOpenParameters::has_category_deeplink),
        closedEnum("20 0E", &StoreOpenParameters::has_offer_deeplink),
        closedEnum("38 04", &StoreOpenParameters::has_sort_order),
        closedEnum("40 04", &StoreOpenParameters::has_deeplink_source),
        closedEnum("18 04", &StoreCategory::has_highlight_state), closedEnum("20 03", &StoreOffer::has_try_on),
        closedEnum("18 03", &StoreTransactionHistory::has_history_type),
        closedEnum("30 03", &StoreTransactionHistory::has_currency),
        closedEnum("08 03", &BothGenderOutfits::has_gender_to_show), closedEnum("08 03", &BlessingCount::has_blessing),
        closedEnum("08 80 04", &BlessingCount::has_blessing), closedEnum("10 07", &BlessingHistoryEntry::has_usage),
        closedEnum("28 0E", &InspectObjectInformation::has_inventory_position),
        closedEnum("08 00", &DailyReward::has_type), closedEnum("10 03", &DailyRewardHistoryEntry::has_event),
        closedEnum("10 05", &MonsterInClassification::has_unlock_state),
        closedEnum("18 04", &MonsterInClassification::has_rarity),
        closedEnum("08 0C", &CreatureResistance::has_damage_type), closedEnum("18 02", &MonsterLoot::has_drop_count),
        closedEnum("20 05", &MonsterLoot::has_rarity), closedEnum("20 03", &MonsterBonusEffectDetails::has_type),
        closedEnum("10 06", &PreyHuntingTaskRaceAndDifficulty::has_difficulty),
        closedEnum("08 20", &ManagedContainerInfo::has_category),
        closedEnum("20 05", &WorldTransferTargetWorld::has_world_type),
        closedEnum("18 04", &FriendListEntry::has_friend_group), closedEnum("08 03", &FriendDataError::has_error),
        closedEnum("10 04", &CyclopediaMapUnlockedArea::has_explore_grade),
        closedEnum("10 02", &CyclopediaMapDataRaid::has_raid_change),
        closedEnum("10 02", &CyclopediaMapDataViewpointFound::has_viewpoint_type),
        closedEnum("18 03", &CyclopediaMapMonsterRace::has_occurrence),
        closedEnum("18 02", &ChildTransactionDetails::has_currency),
        closedEnum("08 00", &CharacterInfoSkill::has_skill_type),
        closedEnum("18 05", &CharacterInfoKill::has_unjustified_status),
        closedRepeatedEnum("48 07", &CharacterInfoStorePurchases::hireling_jobs_size),
        closedEnum("08 FE FF FF FF FF FF FF FF FF 01", &HighscoreVocationFilterInfo::has_vocation_filter),
        closedEnum("20 07", &HighscoreEntry::has_vocation), closedEnum("18 05", &HouseData::has_state),
        closedEnum("08 09", &TeamFinderActivity::has_activity_type), closedEnum("20 05", &TeamFinderTeam::has_status),
        closedEnum("08 0F", &HighlightsCategoryTextual::has_category),
        closedEnum("20 04", &ShowOffSocketData::has_direction), closedEnum("20 03", &BosstiaryBossDetail::has_rarity),
        closedEnum("18 04", &BosstiaryEntry::has_unlock_grade),
        closedEnum("10 03", &SpellDataModification::has_modification_type),
        closedEnum("18 04", &Gem::has_domain_affinity), closedEnum("20 03", &Gem::has_quality)),
    [](const auto& Info) { return protocoltest::testName(Info.param.Name); });

// The same check for records the server sends. The prefix has to differ from the one above, as
// googletest identifies an instantiation by prefix and suite. The talk mode 29 is 41 in decimal,
// the number the validity check at the end of the file also rejects.
INSTANTIATE_TEST_SUITE_P(ServerRecords, TNewClosedEnumTest,
    testing::Values(closedEnum("08 0E", &GameserverMessageSetInventory::has_slot),
        closedEnum("08 05", &GameserverMessageCharacterTradeConfiguration::has_data_type),
        closedEnum("08 02", &GameserverMessageTeamFinderTeamLeader::has_info_type),
        closedEnum("08 09", &GameserverMessageFriendSystemData::has_data_type),
        closedEnum("08 0E", &GameserverMessageScreenshotEvent::has_event),
        closedEnum("08 02", &GameserverMessageInspectionList::has_inspection_type),
        closedEnum("10 02", &GameserverMessageInspectionList::has_window),
        closedEnum("08 02", &GameserverMessagePassiveAbilityData::has_ability),
        closedEnum("10 02", &GameserverMessagePassiveAbilityData::has_data_type),
        closedEnum("10 03", &GameserverMessageSkillWheel::has_open_mode),
        closedEnum("18 05", &GameserverMessagePlayerDataBasic::has_vocation),
        closedRepeatedEnum("08 1C", &GameserverMessagePlayerState::states_size),
        closedEnum("08 0B", &GameserverMessageSpellGroupDelay::has_spell_group),
        closedEnum("08 04", &GameserverMessageSetTactics::has_attack_mode),
        closedEnum("20 04", &GameserverMessageSetTactics::has_pvp_mode),
        closedEnum("20 29", &GameserverMessageTalk::has_mode),
        closedEnum("08 04", &GameserverMessageEditList::has_list_type),
        closedRepeatedEnum("08 28", &GameserverMessagePremiumTrigger::features_size),
        closedRepeatedEnum("08 03", &GameserverMessageBlessings::blessings_size),
        closedEnum("10 00", &GameserverMessageBlessings::has_completion),
        closedEnum("08 05", &GameserverMessageExaltationResult::has_action),
        closedEnum("28 0A", &GameserverMessageExaltationResult::has_bonus)),
    [](const auto& Info) { return protocoltest::testName(Info.param.Name); });

// A repeated enum drops only its undeclared elements; the others keep their order.
TEST(TNewClosedEnumTest, RepeatedEnumKeepsTheDeclaredElementsInOrder)
{
    GameserverMessageBlessings Blessings;
    // Three elements, 1, 3 and 64. The 3 is moved to the unknown fields, so 64 takes index 1 and
    // the list has no gap.
    ASSERT_TRUE(Blessings.ParseFromString(fromHex("08 01 08 03 08 40")));
    ASSERT_EQ(Blessings.blessings_size(), 2);
    EXPECT_EQ(Blessings.blessings(0), BLESSING_ADVENTURER);
    EXPECT_EQ(Blessings.blessings(1), BLESSING_EMBRACE_OF_ZARNO);
}

TEST(TNewClosedEnumTest, SecondNamesAliasTheDeclaredEnumerations)
{
    // These comparisons happen at compile time: an alias that names a different enumeration stops
    // the build instead of failing a test.
    static_assert(std::is_same_v<EProtocolDamageType, EDamageType>);
    static_assert(std::is_same_v<ATTACK_MODE, EAttackMode>);
    static_assert(std::is_same_v<TACTICS_PVP_MODE, ETacticsPvpMode>);
    static_assert(std::is_same_v<LIST_TYPE, EListType>);
    static_assert(std::is_same_v<EXALTATION_ACTION, EExaltationAction>);
    static_assert(std::is_same_v<EProtocolGemQuality, EGemQualityLevel>);
    static_assert(std::is_same_v<BLESSING, EBlessing>);
    static_assert(std::is_same_v<EProtocolTeamFinderStatus, ETeamFinderStatus>);
    static_assert(std::is_same_v<EProtocolFriendGroup, EFriendsystemGroup>);
    static_assert(std::is_same_v<EProtocolVocationFilter, EVocationFilter>);
    static_assert(std::is_same_v<EProtocolWorldType, WORLD_TYPE>);
    // Two aliases lead to the same world type, so values can pass between them without a cast.
    static_assert(std::is_same_v<EWorldType, WORLD_TYPE>);
    static_assert(std::is_same_v<EProtocolVocation, EVocation>);
    static_assert(std::is_same_v<CHATMESSAGE_MODE, EChatmessageMode>);
    // The validity functions have to be reachable under the second names too. The numbers probe
    // gaps and edges: 256 is declared and 3 is not, 0 is missing from the attack modes, and -1 is
    // a valid vocation filter.
    EXPECT_TRUE(BLESSING_IsValid(256));
    EXPECT_FALSE(BLESSING_IsValid(3));
    EXPECT_FALSE(ATTACK_MODE_IsValid(0));
    EXPECT_TRUE(EProtocolVocationFilter_IsValid(-1));
    // 12 is also the number the creature resistance case sends as 08 0C.
    EXPECT_FALSE(EProtocolDamageType_IsValid(12));
    EXPECT_FALSE(CHATMESSAGE_MODE_IsValid(41));
}

} // namespace
