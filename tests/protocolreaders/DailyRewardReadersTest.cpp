/*
 * Checks how the resource balance, resting area and daily reward server messages turn from wire
 * bytes into protobuf envelopes. A case pairs a hex string, which starts with the message's number
 * in one byte, with an envelope of that number filled by a lambda, and checkMessageCases takes the
 * list. Numbers are little-endian on the wire, and a text is a 16-bit length followed by its
 * characters. Cases whose bytes end in a stray EE carry a final 1 for that byte, which belongs to
 * no field. Undeclared resource types, states and reward kinds are expected among the unknown
 * fields.
 */
#include "ReaderTestSupport.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/gameserver_player_chat.pb.h"
#include "protobuf/map_base.pb.h"
#include "protobuf/payload_store.pb.h"
#include "protobuf/protocol_feature_enums.pb.h"

#include <gtest/gtest.h>

using namespace zarno::protobuf::protocol;

namespace {

// Fills what the objects of both reward kinds share. The caller adds the part that differs, an
// amount for an entry of a fixed reward or a weight for an object of a pick reward.
void dailyRewardObject(DailyRewardObjectInfo& Object, quint32 TypeId, const char* pName)
{
    Object.mutable_object()->set_id(TypeId);
    Object.set_name(pName);
}

// Builds the expected form of a fixed reward from its totals, not from its single entries. Both
// totals are set even when they are 0, so an empty fixed reward expects explicit zeros. Objects,
// if there are some, are added by the caller.
void dailyRewardFixed(DailyReward& Reward, quint32 Wildcards, quint32 XpBoost)
{
    Reward.set_type(DAILY_REWARD_FIXED_ITEMS);
    Reward.set_prey_wildcards(Wildcards);
    Reward.set_xp_boost(XpBoost);
}

} // namespace

// The type byte picks the width of the balance after it. Types 80 (hex 50) and 30 (hex 1E) take
// four signed bytes into signed_amount, while type 0 and the undeclared 99 take eight bytes into
// amount. A wrong width would move the end of the message, which the stray byte of the first case
// brings to light.
TEST(DailyRewardReaders, ResourceBalanceChoosesItsWidthByType)
{
    checkMessageCases({
        { "type 80 is signed 32-bit", wireBytes("EE 50 FFFFFFFF EE"),
            expectedEnvelope<GameserverMessageResourceBalance>(238,
                [](auto& M) {
                    M.set_resource_type(RESOURCE_UNSPENT_SKILL_POINTS);
                    // FFFFFFFF has to come out as -1 and not as 4294967295, so the sign must
                    // survive the read.
                    M.set_signed_amount(-1);
                }),
            1 },
        { "type 30 is signed 32-bit", wireBytes("EE 1E 05000000"),
            expectedEnvelope<GameserverMessageResourceBalance>(238,
                [](auto& M) {
                    M.set_resource_type(RESOURCE_MONSTER_BONUSEFFECT_POINTS);
                    M.set_signed_amount(5);
                }) },
        { "type 0 reads 8 bytes", wireBytes("EE 00 01000000 00000001"),
            expectedEnvelope<GameserverMessageResourceBalance>(238,
                [](auto& M) {
                    M.set_resource_type(RESOURCE_BANK_GOLD_BALANCE);
                    // The first and the last of the eight bytes are 01, so both ends count: a
                    // four-byte read would give 1 and leave four bytes over.
                    M.set_amount(0x0100000000000001ULL);
                }) },
        { "an undeclared type reads 8 bytes, the type kept for the handlers", wireBytes("EE 63 02000000 00000000"),
            expectedEnvelope<GameserverMessageResourceBalance>(238,
                [](auto& M) {
                    // resource_type stays unset because 99 (hex 63) has no enum name. The number
                    // goes to the unknown fields under the same field number, beside the amount 2.
                    M.set_amount(2);
                    appendUnknownVarint(
                        *M.mutable_unknown_fields(), GameserverMessageResourceBalance::kResourceTypeFieldNumber, 99);
                }) },
        { "resting area", wireBytes("A9 01 00 0300'Nap'"),
            expectedEnvelope<GameserverMessageRestingAreaState>(169,
                [](auto& M) {
                    M.set_in_resting_area(true);
                    M.set_has_bonus(false);
                    // The text is there although has_bonus is false, so reading it must not depend
                    // on that flag.
                    M.set_bonus_text("Nap");
                }) },
        { "collection state", wireBytes("DE 01"),
            expectedEnvelope<GameserverMessageDailyRewardCollectionState>(
                222, [](auto& M) { M.set_collectable(true); }) },
    });
}

// Two state bytes decide which fields exist. A collectable state other than 0 is followed by a
// text. Streak state 2 adds a 32-bit end time and a 16-bit joker count, and state 1 adds the joker
// count alone. The streak length closes the message in these cases, so a misjudged state would
// make it come from the wrong bytes.
TEST(DailyRewardReaders, RewardWallFollowsItsStates)
{
    checkMessageCases({
        { "collectable, streak collected: 10 bytes", wireBytes("E2 00 10000000 03 00 00 0500 EE"),
            expectedEnvelope<GameserverMessageOpenRewardWall>(226,
                [](auto& M) {
                    M.set_opened_at_shrine(false);
                    M.set_next_reward_time(16);
                    M.set_next_reward_position(3);
                    M.set_collectable_state(DAILY_REWARD_FULLY_COLLECTABLE);
                    M.set_streak_state(DAILY_REWARD_STREAK_ALREADY_COLLECTED);
                    // The ten bytes are 1 for the shrine flag, 4 for the time, 1 for the position,
                    // 1 + 1 for the states and 2 for this length, with neither a text nor streak
                    // fields between them.
                    M.set_streak_length(5);
                }),
            1 },
        { "partly collectable with its text, streak running",
            wireBytes("E2 01 10000000 03 01 0300'Low' 02 20000000 0200 0700"),
            expectedEnvelope<GameserverMessageOpenRewardWall>(226,
                [](auto& M) {
                    M.set_opened_at_shrine(true);
                    M.set_next_reward_time(16);
                    M.set_next_reward_position(3);
                    M.set_collectable_state(DAILY_REWARD_PARTIAL_COLLECTABLE);
                    M.set_not_collectable_text("Low");
                    M.set_streak_state(DAILY_REWARD_STREAK_RUNNING);
                    // A running streak puts its end time first (20000000, 32), then the jokers
                    // (0200, 2), and the length (0700, 7) comes last.
                    M.set_streak_end_time(32);
                    M.set_jokers_needed(2);
                    M.set_streak_length(7);
                }) },
        { "streak expired: the jokers only", wireBytes("E2 00 00000000 00 00 01 0300 0100"),
            expectedEnvelope<GameserverMessageOpenRewardWall>(226,
                [](auto& M) {
                    M.set_opened_at_shrine(false);
                    M.set_next_reward_time(0);
                    M.set_next_reward_position(0);
                    M.set_collectable_state(DAILY_REWARD_FULLY_COLLECTABLE);
                    M.set_streak_state(DAILY_REWARD_STREAK_EXPIRED);
                    // No end time is expected: after streak state 01 the bytes 0300 are already
                    // the jokers, and 0100 is the length.
                    M.set_jokers_needed(3);
                    M.set_streak_length(1);
                }) },
        { "undeclared states: the text (state not 0) but no streak fields",
            wireBytes("E2 00 00000000 00 07 0100'x' 09 0100"),
            expectedEnvelope<GameserverMessageOpenRewardWall>(226,
                [](auto& M) {
                    M.set_opened_at_shrine(false);
                    M.set_next_reward_time(0);
                    M.set_next_reward_position(0);
                    // State 07 counts as not 0, so the text is read. Streak state 09 adds no
                    // fields, so the 0100 right after it is the streak length 1.
                    M.set_not_collectable_text("x");
                    M.set_streak_length(1);
                    // Both states are kept for the handler.
                    appendUnknownVarint(
                        *M.mutable_unknown_fields(), GameserverMessageOpenRewardWall::kCollectableStateFieldNumber, 7);
                    // Appended after the collectable state, in the order in which the two bytes
                    // arrive.
                    appendUnknownVarint(
                        *M.mutable_unknown_fields(), GameserverMessageOpenRewardWall::kStreakStateFieldNumber, 9);
                }) },
    });
}

// A fixed reward is kind 02, an entry count and the entries, which collapse into totals. A pick
// reward is kind 01, a pick count, an object count and the objects. A day holds its free reward
// and then its premium one, and after the days come the resting area bonuses and the highest free
// bonus streak.
TEST(DailyRewardReaders, RewardsSumTheirFixedEntries)
{
    checkMessageCases({
        { "wildcards (2, 5) and (2, 7), boost (3, 30); an empty fixed reward; a pick reward",
            wireBytes("E4 02 "
                      "02 03 02 05 02 07 03 1E00  02 00 "
                      "01 02 01 6400 0300'Axe' 0A000000  02 00 "
                      "01 0300'Bed' 05 07"),
            expectedEnvelope<GameserverMessageDailyRewardBasic>(228,
                [](auto& M) {
                    auto& First = *M.add_reward_sets();
                    // The two wildcard entries add up to 5 + 7 = 12, and the single boost entry
                    // 1E00 gives 30.
                    dailyRewardFixed(*First.mutable_free_reward(), 12, 30);
                    dailyRewardFixed(*First.mutable_premium_reward(), 0, 0);
                    auto& Second = *M.add_reward_sets();
                    auto& Pick = *Second.mutable_free_reward();
                    Pick.set_type(DAILY_REWARD_PICK_ITEMS);
                    // The number to pick (02) and the number of objects listed (01) are separate
                    // bytes, so more picks than objects is accepted as it comes.
                    Pick.set_pick_count(2);
                    dailyRewardObject(*Pick.add_objects(), 100, "Axe");
                    // The weight takes four bytes (0A000000), while an object in a fixed reward
                    // has a one-byte amount in this place.
                    Pick.mutable_objects(0)->set_weight(10);
                    dailyRewardFixed(*Second.mutable_premium_reward(), 0, 0);
                    auto& Bonus = *M.add_resting_area_bonuses();
                    Bonus.set_name("Bed");
                    Bonus.set_required_streak(5);
                    M.set_max_free_bonus_streak(7);
                }) },
        { "an object entry", wireBytes("E4 01 02 01 01 6400 0300'Axe' 03  02 00  00 00 EE"),
            expectedEnvelope<GameserverMessageDailyRewardBasic>(228,
                [](auto& M) {
                    auto& Day = *M.add_reward_sets();
                    auto& Fixed = *Day.mutable_free_reward();
                    // An object entry adds to neither total, so both stay 0 while the object is
                    // listed with its amount 3.
                    dailyRewardFixed(Fixed, 0, 0);
                    dailyRewardObject(*Fixed.add_objects(), 100, "Axe");
                    Fixed.mutable_objects(0)->set_amount(3);
                    dailyRewardFixed(*Day.mutable_premium_reward(), 0, 0);
                    M.set_max_free_bonus_streak(0);
                }),
            1 },
        { "history", wireBytes("E5 01 10000000 02 0300'Joy' 0400"),
            expectedEnvelope<GameserverMessageDailyRewardHistory>(229,
                [](auto& M) {
                    // An entry is a 32-bit time, an event byte, the text and a 16-bit streak
                    // length, so 0400 at the end is 4.
                    auto& E = *M.add_entries();
                    E.set_time(16);
                    E.set_event(DAILY_REWARD_HISTORY_GAINJOKER);
                    E.set_description("Joy");
                    E.set_new_streak_length(4);
                }) },
    });
}

// A reward or an entry of a kind the layout does not name is its kind byte alone; what follows is read as the next
// reward or entry.
TEST(DailyRewardReaders, AnUnknownRewardOrEntryKindIsItsKindByteAlone)
{
    checkMessageCases({
        { "a reward of kind 3 consumes one byte, kept as it came", wireBytes("E4 01 03 02 00  00 00 EE"),
            expectedEnvelope<GameserverMessageDailyRewardBasic>(228,
                [](auto& M) {
                    auto& Day = *M.add_reward_sets();
                    // Byte 03 makes up the whole free reward, without type or totals. The 02 00
                    // after it is the premium reward, and 00 00 then means no bonuses and a
                    // highest streak of 0.
                    appendUnknownVarint(
                        *Day.mutable_free_reward()->mutable_unknown_fields(), DailyReward::kTypeFieldNumber, 3);
                    dailyRewardFixed(*Day.mutable_premium_reward(), 0, 0);
                    M.set_max_free_bonus_streak(0);
                }),
            1 },
        { "a reward of kind 0 consumes one byte, kept as it came", wireBytes("E4 01 02 00 00  00 05"),
            expectedEnvelope<GameserverMessageDailyRewardBasic>(228,
                [](auto& M) {
                    auto& Day = *M.add_reward_sets();
                    dailyRewardFixed(*Day.mutable_free_reward(), 0, 0);
                    // Kind 0 is kept as an explicit 0, so it is not mistaken for a reward without
                    // a kind. The bytes 00 05 that follow are no bonuses and a highest streak of
                    // 5.
                    appendUnknownVarint(
                        *Day.mutable_premium_reward()->mutable_unknown_fields(), DailyReward::kTypeFieldNumber, 0);
                    M.set_max_free_bonus_streak(5);
                }) },
        { "an entry of kind 9 consumes only its kind byte",
            wireBytes("E4 01 02 03 09 01 6400 0300'Axe' 03 02 04  02 00  00 00"),
            expectedEnvelope<GameserverMessageDailyRewardBasic>(228,
                [](auto& M) {
                    auto& Day = *M.add_reward_sets();
                    auto& Fixed = *Day.mutable_free_reward();
                    // Entry 09 uses up one of the three counted entries and leaves no trace in the
                    // result, unlike an unknown reward kind. The next 01 starts the object, and 02
                    // 04 gives the four wildcards. Had 09 taken a value byte, it would have
                    // swallowed that 01 and the object with it.
                    dailyRewardFixed(Fixed, 4, 0);
                    dailyRewardObject(*Fixed.add_objects(), 100, "Axe");
                    Fixed.mutable_objects(0)->set_amount(3);
                    dailyRewardFixed(*Day.mutable_premium_reward(), 0, 0);
                    M.set_max_free_bonus_streak(0);
                }) },
    });
}
