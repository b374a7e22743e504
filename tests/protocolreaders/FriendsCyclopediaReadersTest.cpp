/*
 * Feeds hand-written server messages for the friends list and the monster cyclopedia to the
 * readers and compares the decoded envelope with one built field by field. A table row pairs wire
 * bytes with the expected message, whose number is the first wire byte: D2 is 210. Multi-byte
 * numbers are little-endian and a string follows its 16-bit length, so 0300'Ann' holds three
 * characters. A trailing 1 in a row stands for the EE byte that must stay unread, which exposes a
 * reader that takes too much. The race cases share wire fragments and setters that have to change
 * in pairs.
 */
#include "ReaderTestSupport.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/payload_chat_market.pb.h"
#include "protobuf/payload_cyclopedia.pb.h"
#include "protobuf/protocol_enums.pb.h"

#include <gtest/gtest.h>

using namespace zarno::protobuf::protocol;

namespace {

// Race 5, "Rat", the stage byte, then the kill counts 10, 1, 2, 3.
QByteArray raceHead(const char* pStage)
{
    // The stage goes between the name and the kill counts, so callers pass it as two hex digits.
    // The total takes four bytes, the three detail counts two each.
    return QByteArray("D7 0500 0300'Rat' ") + pStage + " 0A000000 0100 0200 0300 ";
}

// A test names the stage twice, as digits for raceHead and as the enum here, and both must agree:
// "04" belongs to MONSTER_UNLOCK_DETAIL_GRADE3.
void fillRaceHead(GameserverMessageMonsterCyclopediaRace& M, EMonsterUnlock Stage)
{
    M.set_race_id(5);
    M.set_name("Rat");
    M.set_unlock_state(Stage);
    M.set_total_kills(10);
    M.set_details1_kills(1);
    M.set_details2_kills(2);
    M.set_details3_kills(3);
}

// Difficulty, rarity and no loot; then the characteristics, the mitigation 0.5 with precision 1.
const char* const LootAndCharacteristicsWire = "02 01 00 0500 01 01 64000000 C8000000 6E00 0F00 01 04000080 ";

// Sets the values in the order of LootAndCharacteristicsWire. Its third byte is a loot count of
// zero, which is why nothing is added to the loot here.
void fillLootAndCharacteristics(GameserverMessageMonsterCyclopediaRace& M)
{
    M.set_difficulty(MONSTER_DIFFICULTY_EASY);
    M.set_rarity(MONSTER_RARITY_UNCOMMON);
    M.set_bonus_points_on_unlock(5);
    M.set_attack_range(MONSTER_ATTACK_RANGE_RANGED);
    M.set_is_spellcaster(true);
    M.set_hitpoints(100);
    M.set_experience(200);
    M.set_speed(110);
    M.set_armor(15);
    // On the wire this is the precision 01 and the 32-bit value 0x80000004. That value lies 5
    // above 0x7FFFFFFF, and 5 divided by 10 to the power 1 gives 0.5.
    M.set_mitigation(0.5);
}

// Belongs to the bytes 01 01 F6FF 0100 0400'Cave' of the stage 4 cases: the sensitivity count
// takes one byte, the location count two.
void fillLocations(GameserverMessageMonsterCyclopediaRace& M)
{
    auto& Fire = *M.add_sensitivities();
    Fire.set_damage_type(TYPE_FIRE);
    // The value is signed: F6FF is 0xFFF6, which as a 16-bit number is -10.
    Fire.set_value(-10);
    M.add_locations("Cave");
}

} // namespace

TEST(FriendsCyclopediaReaders, FriendsList)
{
    checkMessageCases({
        { "buddy data", wireBytes("D2 07000000 0300'Ann' 0300'pal' 02000000 01 01 02 01 03"),
            expectedEnvelope<GameserverMessageBuddyData>(210,
                [](auto& M) {
                    auto& Buddy = *M.mutable_buddy();
                    Buddy.set_character_id(7);
                    Buddy.set_name("Ann");
                    Buddy.set_description("pal");
                    Buddy.set_icon_id(2);
                    Buddy.set_notify_at_login(true);
                    Buddy.set_status(BUDDY_STATUS_ONLINE);
                    // The byte 02 before the identifiers is their count, so a wrong count would
                    // shift the end of the message.
                    Buddy.add_group_ids(1);
                    Buddy.add_group_ids(3);
                }) },
        { "status change reads five bytes", wireBytes("D3 07000000 05 EE"),
            expectedEnvelope<GameserverMessageBuddyStatusChange>(211,
                [](auto& M) {
                    // A status change carries just the identifier and the status, so name,
                    // description and groups stay unset in the expected buddy.
                    M.mutable_buddy()->set_character_id(7);
                    M.mutable_buddy()->set_status(BUDDY_STATUS_LOGOUT);
                }),
            1 },
        { "groups", wireBytes("D4 01 01 0400'Team' 00 05"),
            expectedEnvelope<GameserverMessageBuddyGroupData>(212,
                [](auto& M) {
                    auto& Group = *M.add_groups();
                    Group.set_group_id(1);
                    Group.set_name("Team");
                    Group.set_editable(false);
                    M.set_remaining_groups(5);
                }) },
    });
}

TEST(FriendsCyclopediaReaders, ClassificationsAndMonsters)
{
    checkMessageCases({
        { "classifications", wireBytes("D5 0100 0300'Bat' 0A00 0200"),
            expectedEnvelope<GameserverMessageMonsterCyclopedia>(213,
                [](auto& M) {
                    auto& Bats = *M.add_classifications();
                    Bats.set_name("Bat");
                    Bats.set_total_monsters(10);
                    Bats.set_known_monsters(2);
                }) },
        { "a monster at stage 0 reads three bytes, at stage 2 four", wireBytes("D6 0300'Bat' 0200 0500 00 0600 02 03"),
            expectedEnvelope<GameserverMessageMonsterCyclopediaMonsters>(214,
                [](auto& M) {
                    M.set_classification_name("Bat");
                    // Stage 0 has no rarity byte, so the rarity stays unset. A reader that took
                    // one anyway would swallow the first byte of race 6.
                    auto& Unknown = *M.add_monsters();
                    Unknown.set_race_id(5);
                    Unknown.set_unlock_state(MONSTER_UNLOCK_UNKOWN);
                    auto& Known = *M.add_monsters();
                    Known.set_race_id(6);
                    Known.set_unlock_state(MONSTER_UNLOCK_DETAIL_GRADE1);
                    // The byte 3 means VERYRARE for a monster but RARE for loot in the race
                    // message below: the two enums number their values separately.
                    Known.set_rarity(MONSTER_RARITY_VERYRARE);
                }) },
        { "new details", wireBytes("D9 0500"),
            expectedEnvelope<GameserverMessageMonsterCyclopediaNewDetails>(217, [](auto& M) { M.set_race_id(5); }) },
    });
}

// The stage byte alone tells how much of the race message follows, so each stage tested has its
// own end. Stopping early or late would make the next message start at the wrong byte.
TEST(FriendsCyclopediaReaders, RaceEndsAtItsStage)
{
    checkMessageCases({
        { "stage 0: 2 + (2 + name) + 1 + 4 + 2 + 2 + 2 bytes", wireBytes(raceHead("00") + "EE"),
            expectedEnvelope<GameserverMessageMonsterCyclopediaRace>(
                215, [](auto& M) { fillRaceHead(M, MONSTER_UNLOCK_UNKOWN); }),
            1 },
        { "stage 1: unseen loot reads four bytes, seen loot its name and drop count",
            wireBytes(raceHead("01") + "02 01 02 0000 03 00 6400 01 01 0400'Rope' 01 EE"),
            expectedEnvelope<GameserverMessageMonsterCyclopediaRace>(215,
                [](auto& M) {
                    fillRaceHead(M, MONSTER_UNLOCK_ONE_OR_MORE);
                    M.set_difficulty(MONSTER_DIFFICULTY_EASY);
                    M.set_rarity(MONSTER_RARITY_UNCOMMON);
                    // Object 0 marks loot not seen yet. Its entry is complete after 0000 03 00, so
                    // neither name nor drop count may be set or read.
                    auto& Unseen = *M.add_loot();
                    Unseen.set_object_type_id(0);
                    Unseen.set_rarity(LOOT_RARITY_RARE);
                    Unseen.set_special_event_only(false);
                    auto& Rope = *M.add_loot();
                    Rope.set_object_type_id(100);
                    Rope.set_rarity(LOOT_RARITY_UNCOMMON);
                    Rope.set_special_event_only(true);
                    // A non-zero object type, here 6400 for 100, is followed by the name and the
                    // drop count after the two bytes it shares with unseen loot.
                    Rope.set_name("Rope");
                    Rope.set_drop_count(LOOT_DROP_SEVERAL);
                }),
            1 },
        { "stage 2 ends after the mitigation", wireBytes(raceHead("02") + LootAndCharacteristicsWire + "EE"),
            expectedEnvelope<GameserverMessageMonsterCyclopediaRace>(215,
                [](auto& M) {
                    fillRaceHead(M, MONSTER_UNLOCK_DETAIL_GRADE1);
                    fillLootAndCharacteristics(M);
                }),
            1 },
        { "stage 4 with the final bool false reads field 22",
            wireBytes(raceHead("04") + LootAndCharacteristicsWire + "01 01 F6FF 0100 0400'Cave' 00 01"),
            expectedEnvelope<GameserverMessageMonsterCyclopediaRace>(215,
                [](auto& M) {
                    fillRaceHead(M, MONSTER_UNLOCK_DETAIL_GRADE3);
                    fillLootAndCharacteristics(M);
                    fillLocations(M);
                    // The bool 00 after the locations selects this flag, read from one more byte,
                    // and leaves bonus_effect absent.
                    M.set_bonus_effect_flag(true);
                }) },
        { "stage 4 with the final bool true reads a uint8 and a uint32 into field 21",
            wireBytes(raceHead("04") + LootAndCharacteristicsWire + "01 01 F6FF 0100 0400'Cave' 01 03 2C010000"),
            expectedEnvelope<GameserverMessageMonsterCyclopediaRace>(215,
                [](auto& M) {
                    fillRaceHead(M, MONSTER_UNLOCK_DETAIL_GRADE3);
                    fillLootAndCharacteristics(M);
                    fillLocations(M);
                    // The bool 01 selects the effect instead: identifier 03, then the gold cost
                    // 2C010000, which is 0x12C or 300. The flag of the previous case stays absent.
                    M.mutable_bonus_effect()->set_id(3);
                    M.mutable_bonus_effect()->mutable_assignment()->set_gold_cost(300);
                }) },
    });
}

TEST(FriendsCyclopediaReaders, BonusEffects)
{
    checkMessageCases({
        { "remaining byte 255 leaves field 3 absent",
            wireBytes("D8 FFFFFFFF 01 02 0400'Calm' 0200'ok' 01 6400 01 01 0500 E8030000 FF 0100 0500"),
            expectedEnvelope<GameserverMessageMonsterCyclopediaBonusEffects>(216,
                [](auto& M) {
                    // The points are signed: FFFFFFFF is -1, not a large positive number.
                    M.set_bonus_points(-1);
                    auto& Effect = *M.add_bonus_effects();
                    Effect.set_id(2);
                    Effect.set_name("Calm");
                    Effect.set_description("ok");
                    Effect.set_type(MONSTER_BONUS_TYPE_DEFENSIVE);
                    Effect.set_unlock_cost(100);
                    Effect.set_unlocked(true);
                    // The second 01 after the unlock cost says that the effect is assigned; race
                    // and gold cost are on the wire just in that case.
                    Effect.mutable_assignment()->set_race_id(5);
                    Effect.mutable_assignment()->set_gold_cost(1000);
                    M.add_fully_unlocked_races(5);
                }) },
        { "an unassigned effect; remaining byte 3", wireBytes("D8 00000000 01 02 0000 0000 00 0000 00 00 03 0000"),
            expectedEnvelope<GameserverMessageMonsterCyclopediaBonusEffects>(216,
                [](auto& M) {
                    M.set_bonus_points(0);
                    auto& Effect = *M.add_bonus_effects();
                    Effect.set_id(2);
                    // Empty strings and zeros are still set explicitly, because a protobuf field
                    // set to its default differs from an absent one. The assignment, by contrast,
                    // must stay absent.
                    Effect.set_name("");
                    Effect.set_description("");
                    Effect.set_type(MONSTER_BONUS_TYPE_OFFENSIVE);
                    Effect.set_unlock_cost(0);
                    Effect.set_unlocked(false);
                    // 255 stands for no value, as the case above shows, while 3 is stored as it
                    // is.
                    M.set_remaining_assignable_bonus_effects(3);
                }) },
    });
}
