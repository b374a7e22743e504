/*
 * Checks the readers for prey, hunting task and imbuing messages by comparing hand-written wire
 * bytes with expected protobuf envelopes. In most of these messages an earlier value decides what
 * follows: a state byte picks the body, an object type decides whether a tier is present, and an
 * occupied byte decides whether a slot has contents. The cases therefore pair each such choice
 * with its exact bytes, and some add a stray EE to show where reading stops. The last test feeds a
 * truncated message and expects an exception instead of an envelope.
 */
#include "ReaderTestSupport.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/gameserver_progression.pb.h"
#include "protobuf/map.pb.h"
#include "protobuf/payload_cyclopedia.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "protobuf/payload_store.pb.h"
#include "protobuf/payload_trade_progression.pb.h"
#include "protobuf/protocol_enums.pb.h"
#include "protobuf/protocol_feature_enums.pb.h"

#include <gtest/gtest.h>

using namespace zarno::protobuf::protocol;

namespace {

// Sets the name and the outfit id and leaves the rest of the outfit untouched. Look may be 0, and
// the wire is then shorter: Rat's id 21 is followed by five more bytes, Wolf's id 0 by only two.
void monster(NameAndOutfit& Monster, const char* pName, quint32 Look)
{
    Monster.set_name(pName);
    Monster.mutable_outfit()->set_outfit_id(Look);
}

// The imbuement the refresh cases share, with one astral source.
const char* const LeechWire = "07000000 0300'Vex' 0500'Leech' 0400'Life' 0500 100E0000 01 "
                              "01 6400 0400'Rope' 0200 E8030000 64 F4010000";

// Must describe the same imbuement as LeechWire, field by field. Both refresh cases use the pair,
// so a change to one side alone breaks them together.
void leech(ImbuementData& Imbuement)
{
    Imbuement.set_id(7);
    Imbuement.set_name("Vex");
    Imbuement.set_description("Leech");
    Imbuement.set_category("Life");
    Imbuement.set_icon_id(5);
    // 100E0000 is 0x00000E10, or 3600.
    Imbuement.set_duration(3600);
    Imbuement.set_premium_only(true);
    // The 01 after the premium flag is the number of sources. On the wire the name stands between
    // the type id and the count, so the nested object is filled from both sides of the name.
    auto& Source = *Imbuement.add_astral_sources();
    Source.mutable_object()->set_type_id(testids::Plain);
    Source.set_name("Rope");
    Source.mutable_object()->set_count(2);
    // The gold cost and the protection cost are four-byte numbers, E8030000 for 1000 and F4010000
    // for 500; the success rate between them is a single byte, 64 for 100.
    Imbuement.set_gold_cost(1000);
    Imbuement.set_success_rate(100);
    Imbuement.set_protection_gold_cost(500);
}

} // namespace

TEST(PreyImbuingReaders, PreySlotFollowsItsState)
{
    checkMessageCases({
        { "time left", wireBytes("E7 01 2C01"),
            expectedEnvelope<GameserverMessagePreyTimeLeft>(231,
                [](auto& M) {
                    M.set_slot(1);
                    // 2C01 is 0x012C, or 300; the time left is a two-byte number.
                    M.set_time_left(300);
                }) },
        { "state 1 reads 2 + 4 + 1 bytes", wireBytes("E8 00 01 10000000 01 EE"),
            expectedEnvelope<GameserverMessagePreyData>(232,
                [](auto& M) {
                    // The shortest body: slot and state, a four-byte reroll time and the extension
                    // byte. The trailing EE must not be touched, and the final 1 of this case
                    // stands for that one unread byte.
                    M.set_slot(0);
                    M.set_state(PREY_STATE_INACTIVE);
                    M.set_time_until_free_list_reroll(16);
                    M.set_automatic_extension(PREY_AUTO_BONUS_REROLL);
                }),
            1 },
        { "state 0 adds the unlock option", wireBytes("E8 01 00 01 10000000 00"),
            expectedEnvelope<GameserverMessagePreyData>(232,
                [](auto& M) {
                    M.set_slot(1);
                    M.set_state(PREY_STATE_LOCKED);
                    // Only this state has a byte between the state and the reroll time. Without
                    // reading it, the reroll time would start one byte early and everything after
                    // it would be wrong.
                    M.set_unlock_option(PREY_ONLOCK_OPTION_STORE);
                    M.set_time_until_free_list_reroll(16);
                    M.set_automatic_extension(PREY_NOT_EXTENDING);
                }) },
        { "state 2: the monster, the bonus group, the time left",
            wireBytes("E8 02 02 0300'Rat' 1500 00000000 00 02 0A00 03 2C01 20000000 02"),
            expectedEnvelope<GameserverMessagePreyData>(232,
                [](auto& M) {
                    M.set_slot(2);
                    M.set_state(PREY_STATE_ACTIVE);
                    // An active slot has exactly one monster, so the wire has no count in front of
                    // the name.
                    monster(*M.add_monsters(), "Rat", 21);
                    // The bonus group is a type byte, a two-byte value and a grade byte: 02 0A00
                    // 03 gives value 10 and grade 3. Here it follows the monster, and the two-byte
                    // time left comes after it.
                    M.set_bonus_type(PREY_BONUS_XP_BONUS);
                    M.set_bonus_value(10);
                    M.set_bonus_grade(3);
                    M.set_time_left(300);
                    M.set_time_until_free_list_reroll(32);
                    M.set_automatic_extension(PREY_LOCK_PREY);
                }) },
        { "state 4: the bonus group, then a grid with a uint8 count",
            wireBytes("E8 00 04 01 0500 02 02 0300'Rat' 1500 00000000 00 0400'Wolf' 0000 0000 00000000 00"),
            expectedEnvelope<GameserverMessagePreyData>(232,
                [](auto& M) {
                    M.set_slot(0);
                    M.set_state(PREY_STATE_GRID_SELECTION_CHANGE_MONSTER);
                    // In this state the bonus group comes before the monsters, the reverse of
                    // state 2. The 02 right after the grade is the number of monsters in the grid.
                    M.set_bonus_type(PREY_BONUS_DAMAGE_REDUCTION);
                    M.set_bonus_value(5);
                    M.set_bonus_grade(2);
                    monster(*M.add_monsters(), "Rat", 21);
                    monster(*M.add_monsters(), "Wolf", 0);
                    M.set_time_until_free_list_reroll(0);
                    M.set_automatic_extension(PREY_NOT_EXTENDING);
                }) },
        { "state 6: the bonus group, then races with a uint16 count",
            wireBytes("E8 00 06 00 0100 00 0200 0500 0600 00000000 00"),
            expectedEnvelope<GameserverMessagePreyData>(232,
                [](auto& M) {
                    M.set_slot(0);
                    M.set_state(PREY_STATE_BESTIARY_SELECTION_CHANGE_MONSTER);
                    M.set_bonus_type(PREY_BONUS_DAMAGE_BOOST);
                    M.set_bonus_value(1);
                    M.set_bonus_grade(0);
                    // Races are bare two-byte ids, and their count is two bytes as well, 0200.
                    // Reading it as one byte, like the grid count, would shift the ids.
                    M.add_selectable_races(5);
                    M.add_selectable_races(6);
                    M.set_time_until_free_list_reroll(0);
                    M.set_automatic_extension(PREY_NOT_EXTENDING);
                }) },
        { "an undeclared state reads only the reroll time and option", wireBytes("E8 00 09 10000000 07 EE"),
            expectedEnvelope<GameserverMessagePreyData>(232,
                [](auto& M) {
                    // State 9 selects no body, so the four-byte reroll time follows the state
                    // directly. The slot and the reroll time are still set normally, and the EE
                    // stays unread.
                    M.set_slot(0);
                    M.set_time_until_free_list_reroll(16);
                    // State and extension are kept for the handler.
                    appendUnknownVarint(*M.mutable_unknown_fields(), GameserverMessagePreyData::kStateFieldNumber, 9);
                    appendUnknownVarint(
                        *M.mutable_unknown_fields(), GameserverMessagePreyData::kAutomaticExtensionFieldNumber, 7);
                }),
            1 },
        { "prices", wireBytes("E9 64000000 05 06 C8000000 2C010000 07 08"),
            expectedEnvelope<GameserverMessagePreyPrices>(233,
                [](auto& M) {
                    // Widths are mixed: the list reroll, task list reroll and task cancel prices
                    // take four bytes, the other four prices one. C8000000 is 200 and 2C010000 is
                    // 300.
                    M.set_list_reroll_price(100);
                    M.set_bonus_reroll_price(5);
                    M.set_select_prey_price(6);
                    M.set_task_list_reroll_price(200);
                    M.set_task_cancel_price(300);
                    M.set_task_race_selection_price(7);
                    M.set_task_reward_reroll_price(8);
                }) },
    });
}

TEST(PreyImbuingReaders, HuntingTasks)
{
    checkMessageCases({
        { "base data", wireBytes("BA 0200 0500 01 0600 07 01 02 03 1400 0100 3200 0300"),
            expectedEnvelope<GameserverMessagePreyHuntingTaskBaseData>(186,
                [](auto& M) {
                    // The race count takes two bytes, and each race is a two-byte id with a
                    // one-byte difficulty.
                    auto& Rat = *M.add_races();
                    Rat.set_race_id(5);
                    Rat.set_difficulty(MONSTER_DIFFICULTY_TRIVIAL);
                    // A race with the undeclared difficulty 7 is still listed. The 7 is kept
                    // inside its own entry, so it cannot be taken for the difficulty of another
                    // race.
                    auto& Undeclared = *M.add_races();
                    Undeclared.set_race_id(6);
                    appendUnknownVarint(*Undeclared.mutable_unknown_fields(),
                        PreyHuntingTaskRaceAndDifficulty::kDifficultyFieldNumber, 7);
                    // The rating count is one byte, unlike the race count. After difficulty and
                    // rating come two-byte pairs of amount and tokens, the small hunt before the
                    // big one: 1400 is 20 and 3200 is 50.
                    auto& Rating = *M.add_reward_ratings();
                    Rating.set_difficulty(MONSTER_DIFFICULTY_EASY);
                    Rating.set_reward_rating(3);
                    Rating.mutable_small_hunt()->set_amount(20);
                    Rating.mutable_small_hunt()->set_reward_tokens(1);
                    Rating.mutable_big_hunt()->set_amount(50);
                    Rating.mutable_big_hunt()->set_reward_tokens(3);
                }) },
        { "state 5: one race entry with field 2 false; the amount to hunt comes first",
            wireBytes("BB 01 05 0700 01 6400 3200 02 10000000"),
            expectedEnvelope<GameserverMessagePreyHuntingTaskData>(187,
                [](auto& M) {
                    M.set_slot(1);
                    M.set_state(PREY_HUNTING_TASK_STATE_FINISHED);
                    auto& Race = *M.add_races();
                    Race.set_race_id(7);
                    // The wire has no such flag for the single race of this state, so the reader
                    // supplies false. The 01 after the race id belongs to the message and becomes
                    // big_hunt_amount.
                    Race.set_big_hunt_unlocked(false);
                    M.set_big_hunt_amount(true);
                    // 6400 is 100 to hunt and 3200 is 50 hunted. Swapping the two would make the
                    // task look overfulfilled.
                    M.set_amount_to_hunt(100);
                    M.set_amount_hunted(50);
                    M.set_reward_rating(2);
                    M.set_time_until_free_list_reroll(16);
                }) },
        { "state 2: the selectable races", wireBytes("BB 00 02 0200 0500 01 0600 00 10000000"),
            expectedEnvelope<GameserverMessagePreyHuntingTaskData>(187,
                [](auto& M) {
                    M.set_slot(0);
                    M.set_state(PREY_HUNTING_TASK_STATE_SELECTION_GRID);
                    // Here the races have a two-byte count, and each id is followed by its own
                    // unlock byte: 0500 01, then 0600 00.
                    auto& First = *M.add_races();
                    First.set_race_id(5);
                    First.set_big_hunt_unlocked(true);
                    auto& Second = *M.add_races();
                    Second.set_race_id(6);
                    Second.set_big_hunt_unlocked(false);
                    M.set_time_until_free_list_reroll(16);
                }) },
        { "state 0: the unlock option", wireBytes("BB 00 00 00 10000000"),
            expectedEnvelope<GameserverMessagePreyHuntingTaskData>(187,
                [](auto& M) {
                    M.set_slot(0);
                    M.set_state(PREY_HUNTING_TASK_STATE_LOCKED);
                    // As with prey slots, the locked state has one extra byte, the unlock option,
                    // before the reroll time.
                    M.set_unlock_option(PREY_ONLOCK_OPTION_PREMIUM_OR_STORE);
                    M.set_time_until_free_list_reroll(16);
                }) },
        { "state 1: slot, state and reroll time only", wireBytes("BB 00 01 10000000 EE"),
            expectedEnvelope<GameserverMessagePreyHuntingTaskData>(187,
                [](auto& M) {
                    M.set_slot(0);
                    M.set_state(PREY_HUNTING_TASK_STATE_EXHAUSTED);
                    // The message ends with the reroll time. There is no extension byte as in the
                    // prey data, so the EE directly behind it must be left unread.
                    M.set_time_until_free_list_reroll(16);
                }),
            1 },
    });
}

TEST(PreyImbuingReaders, ImbuingDialogAndDurations)
{
    checkMessageCases({
        { "plain type: no tier; an empty slot is one byte, an occupied one carries its imbuement",
            wireBytes(QByteArray("EB 6400 02 00 01 ") + LeechWire + " 10000000 20000000 0000 00000000"),
            expectedEnvelope<GameserverMessageImbuingDialogRefresh>(235,
                [](auto& M) {
                    // Type 6400 is not upgradeable, so the next byte, 02, is already the slot
                    // count and not a tier.
                    M.set_object_type(testids::Plain);
                    // An empty slot ends after its 00 byte. Reading an imbuement here would
                    // swallow the data of the second slot.
                    M.add_slots()->set_occupied(false);
                    auto& Slot = *M.add_slots();
                    Slot.set_occupied(true);
                    leech(*Slot.mutable_imbuement());
                    // The remaining duration and the clearing cost follow the imbuement, four
                    // bytes each. The zeros after them are the empty lists: two bytes for the
                    // count of available imbuements, four for the count of sources.
                    Slot.set_remaining_duration(16);
                    Slot.set_clearing_gold_cost(32);
                }) },
        { "upgradeable type reads its tier; available imbuements and a 32-bit source count",
            wireBytes(QByteArray("EB E40C 02 00 0100 ") + LeechWire + " 01000000 6400 0300"),
            expectedEnvelope<GameserverMessageImbuingDialogRefresh>(235,
                [](auto& M) {
                    M.set_object_type(testids::Upgradeable);
                    // For this type, E40C on the wire, the 02 is the tier, and the slot count 00
                    // comes after it. The same byte value was the slot count in the case before,
                    // so only the object type tells them apart.
                    M.set_upgrade_tier(2);
                    leech(*M.add_available_imbuements());
                    // These sources have just a type id and a count, with no name as in the
                    // imbuement's own sources. Their number is the four-byte 01000000.
                    auto& Source = *M.add_astral_sources();
                    Source.set_type_id(testids::Plain);
                    Source.set_count(3);
                }) },
        { "durations: an empty slot is one byte", wireBytes("5D 01 01 6400 02 00 01 0300'Vex' 0500 3C000000 01"),
            expectedEnvelope<GameserverMessageImbuementDurations>(93,
                [](auto& M) {
                    // The one-byte item count is followed by the inventory position, the object id
                    // and the slot count.
                    auto& Item = *M.add_items();
                    Item.set_inventory_position(INVENTORY_POSITION_HEAD);
                    Item.mutable_object()->set_id(testids::Plain);
                    Item.add_slots()->set_occupied(false);
                    // An occupied slot has a short form here: name, icon id, remaining seconds
                    // (3C000000 is 60) and a visibility byte, without the full imbuement data.
                    auto& Slot = *Item.add_slots();
                    Slot.set_occupied(true);
                    Slot.set_name("Vex");
                    Slot.set_icon_id(5);
                    Slot.set_remaining_seconds(60);
                    Slot.set_visualization(true);
                }) },
    });
}

TEST(PreyImbuingReaders, AHugeSourceCountEndsAtTheDataWithoutReserving)
{
    // Uses the bench directly, because the expected outcome is an exception and there is no
    // envelope to compare. The bytes must be fed before translate is called.
    TReaderBench Bench;
    // Four billion sources announced, one present.
    Bench.feed(wireBytes("EB 6400 00 0000 FFFFFFFF 6400 0300"));
    // The first source can be read, then the data ends long before the announced 4294967295
    // entries. The exception type matters: a std::bad_alloc from reserving room for all of them is
    // not a std::runtime_error and would fail the check.
    EXPECT_THROW(Bench.pProbe->translate(), std::runtime_error);
}
