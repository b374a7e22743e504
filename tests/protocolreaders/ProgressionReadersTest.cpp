/*
 * Checks how whole server messages about spells, bosses, passive abilities, the skill wheel and
 * the forge turn from wire bytes into protobuf envelopes. Each row pairs hand-written bytes, whose
 * first byte is the message type and whose numbers are little-endian, with a lambda that fills the
 * expected record. checkMessageCases translates the bytes and compares both sides in serialized
 * form, so a field set to zero and a field left unset count as different. Where a row ends in EE,
 * that byte lies past the message and the row's final 1 demands that it stays unread. Numbers
 * outside an enumeration are expected among the record's unknown fields.
 */
#include "ReaderTestSupport.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/gameserver_progression.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "protobuf/payload_trade_progression.pb.h"
#include "protobuf/protocol_enums.pb.h"

#include <gtest/gtest.h>

using namespace zarno::protobuf::protocol;

namespace {

// Mirrors the five bytes 00 32000000: a false flag, then 50 as a 32-bit number. A locked slot
// carries nothing else, so no boss, kills or bonus may be set here.
void progressionLockedSlot(BossSlotData& Slot)
{
    Slot.set_unlocked(false);
    Slot.set_unlock_boss_points(50);
}

// A negative tier leaves upgrade_tier unset, which is right for a type outside the upgradeable
// set, since no tier byte follows it on the wire. Tier 0 would still be written as a present field
// and would not match a record without one.
void progressionObject(AppearanceTypeUpgradeable& Object, quint32 TypeId, int Tier = -1)
{
    Object.set_type_id(TypeId);
    if (Tier >= 0) {
        Object.set_upgrade_tier(static_cast<quint32>(Tier));
    }
}

// Type 0x62 is 98, then come 100 and 200 as 32-bit numbers, 10 and 20 as 16-bit ones, and three
// locked slots of five bytes. The bool that must follow is left out, so that each row can append
// its own ending.
const char* const ProgressionSlotsHead = "62 64000000 C8000000 0A00 1400 00 32000000 00 32000000 00 32000000";

// The expected counterpart of ProgressionSlotsHead. The two must change together, because both
// boss slot rows build on them.
void progressionSlotsHead(GameserverMessageBossSlots& M)
{
    M.set_current_bosspoints(100);
    M.set_maximum_bosspoints(200);
    M.set_current_loot_bonus(10);
    M.set_next_loot_bonus(20);
    progressionLockedSlot(*M.mutable_first_slot());
    progressionLockedSlot(*M.mutable_second_slot());
    progressionLockedSlot(*M.mutable_boosted_slot());
}

} // namespace

// The rows cover fixed layouts as well as ones where a flag or kind byte decides how much follows,
// as in the boss slots and the passive ability.
TEST(ProgressionReaders, BosstiaryAndSpells)
{
    checkMessageCases({
        { "spell modifications; the value is signed", wireBytes("60 0100 0A00 01 F6FFFFFF"),
            expectedEnvelope<GameserverMessageSpellDataModification>(96,
                [](auto& M) {
                    auto& S = *M.add_modifications();
                    S.set_spell_id(10);
                    S.set_modification_type(SPELL_MODIFICATION_COOLDOWN_MILLISECONDS);
                    // F6FFFFFF is 0xFFFFFFF6, which is -10 as a signed 32-bit number; read as
                    // unsigned it would be 4294967286.
                    S.set_value(-10);
                }) },
        { "static data is 36 bytes",
            wireBytes(
                "61 0100 0200 0300 0400 0500 0600 0700 0800 0900 0A00 0B00 0C00 0D00 0E00 0F00 1000 1100 1200 EE"),
            expectedEnvelope<GameserverMessageBosstiaryStaticData>(97,
                [](auto& M) {
                    // The payload counts from 1 to 18 in 16-bit steps, so a field read out of
                    // order shows up as a wrong number. Eighteen values of two bytes make the 36
                    // bytes of the row's name.
                    quint32 Value = 1;
                    // The kills of all three groups come before any points, so the loops take 1 to
                    // 9 here and 10 to 18 below. Merging them into one loop per group would expect
                    // a different wire order.
                    for (auto* pKills :
                        { M.mutable_unlock_kills_1(), M.mutable_unlock_kills_2(), M.mutable_unlock_kills_3() }) {
                        pKills->set_kills_for_prowess(Value++);
                        pKills->set_kills_for_expertise(Value++);
                        pKills->set_kills_for_mastery(Value++);
                    }
                    for (auto* pPoints :
                        { M.mutable_boss_points_1(), M.mutable_boss_points_2(), M.mutable_boss_points_3() }) {
                        pPoints->set_points_for_prowess(Value++);
                        pPoints->set_points_for_expertise(Value++);
                        pPoints->set_points_for_mastery(Value++);
                    }
                }),
            1 },
        { "bosstiary", wireBytes("73 0100 05000000 02 0A000000 03 01"),
            expectedEnvelope<GameserverMessageBosstiary>(115,
                [](auto& M) {
                    // After the 16-bit count of 1 come race 5 in four bytes, rarity 02, 10 kills
                    // in four bytes, grade 03 and the tracked flag 01.
                    auto& E = *M.add_entries();
                    E.mutable_boss()->set_race_id(5);
                    E.mutable_boss()->set_rarity(BOSS_RARITY_NEMESIS);
                    E.set_kills(10);
                    E.set_unlock_grade(BOSS_UNLOCK_GRADE_MASTERY);
                    E.set_tracked(true);
                }) },
        { "boss slots with the trailing bool false: no list", wireBytes(QByteArray(ProgressionSlotsHead) + " 00 EE"),
            expectedEnvelope<GameserverMessageBossSlots>(98, [](auto& M) { progressionSlotsHead(M); }), 1 },
        { "boss slots with the list", wireBytes(QByteArray(ProgressionSlotsHead) + " 01 0100 07000000 01"),
            expectedEnvelope<GameserverMessageBossSlots>(98,
                [](auto& M) {
                    // Here the bool is 01, so a 16-bit count follows and then one boss of five
                    // bytes: race 07000000 and rarity 01. With the bool false, as in the row
                    // before, not even the count is there.
                    progressionSlotsHead(M);
                    auto& B = *M.add_bosses();
                    B.set_race_id(7);
                    B.set_rarity(BOSS_RARITY_ARCHFOE);
                }) },
        { "passive ability: a cooldown", wireBytes("5E 01 00 0A000000 14000000 01"),
            expectedEnvelope<GameserverMessagePassiveAbilityData>(94,
                [](auto& M) {
                    // The ability byte 01 is followed by the kind byte, which picks the layout.
                    // Kind 00 brings two 32-bit numbers, 0A000000 for 10 and 14000000 for 20, and
                    // a flag byte.
                    M.set_ability(GIFT_OF_LIFE);
                    M.set_data_type(INTERRUPTEDCOOLDOWN);
                    M.set_cooldown_seconds_1(10);
                    M.set_cooldown_seconds_2(20);
                    M.set_cooldown_flag(true);
                }) },
        { "passive ability: a counter", wireBytes("5E 01 01 02 03"),
            expectedEnvelope<GameserverMessagePassiveAbilityData>(94,
                [](auto& M) {
                    // Kind 01 brings two single bytes, 02 and 03, in place of the nine bytes of a
                    // cooldown.
                    M.set_ability(GIFT_OF_LIFE);
                    M.set_data_type(COUNTER);
                    M.set_counter_value_1(2);
                    M.set_counter_value_2(3);
                }) },
        { "passive ability: undeclared bytes read nothing more", wireBytes("5E 07 05 EE"),
            expectedEnvelope<GameserverMessagePassiveAbilityData>(94,
                [](auto& M) {
                    // Both are kept as they came; the handler ignores the kind, and the ability is not refused.
                    appendUnknownVarint(
                        *M.mutable_unknown_fields(), GameserverMessagePassiveAbilityData::kAbilityFieldNumber, 7);
                    // Unknown fields are serialized in the order they were added, so this call has
                    // to stay after the one for the ability, which comes first on the wire.
                    appendUnknownVarint(
                        *M.mutable_unknown_fields(), GameserverMessagePassiveAbilityData::kDataTypeFieldNumber, 5);
                }),
            1 },
    });
}

// The byte after the creature id tells whether wheel data follows. One row stops there, the other
// runs through the full layout with one gem of each quality.
TEST(ProgressionReaders, SkillWheel)
{
    checkMessageCases({
        { "no wheel data: five bytes", wireBytes("5F 01000000 00 EE"),
            expectedEnvelope<GameserverMessageSkillWheel>(95, [](auto& M) { M.set_creature_id(1); }), 1 },
        { "36 slot values without a count; greater, regular and lesser gems take 7, 6 and 5 bytes",
            wireBytes(QByteArray("5F 01000000 01 01 03 0500 0600 ") + QByteArray("0200 ").repeated(36)
                + "0100 E40C 01 07 03 "
                  "07 00 01 02 0A 0B 0C  08 01 02 01 0D 0E  09 00 03 00 0F EE"),
            expectedEnvelope<GameserverMessageSkillWheel>(95,
                [](auto& M) {
                    // The bytes after the type give creature 1, the flag 01 for present data, open
                    // mode 01, vocation 03 and the two point totals 0500 and 0600.
                    M.set_creature_id(1);
                    M.set_open_mode(SKILL_WHEEL_OPEN_MODE_EDIT);
                    M.set_vocation(VOCATION_SORCERER);
                    M.set_regular_skill_points(5);
                    M.set_special_skill_points(6);
                    // No count precedes these values, so the reader has to know the number 36
                    // itself. One slot more or fewer would move everything after them by two
                    // bytes.
                    for (int Slot = 0; Slot < 36; ++Slot) {
                        M.add_tile_values(2);
                    }
                    // A 16-bit count of 1 precedes E40C, which is 0x0CE4 or 3300, the upgradeable
                    // test type. No tier byte follows it here.
                    M.add_bonus_point_item_types(testids::Upgradeable);
                    // The socketed gems have a one-byte count: 01, then gem id 07. The 03 after
                    // them is the count of the gems described below.
                    M.add_socketed_gem_ids(7);
                    // Each gem starts with four bytes: id, locked flag, domain and quality. The
                    // quality then sets the number of modifier bytes: 02 brings three, 01 brings
                    // two and 00 brings one. Here 07 00 01 02 is followed by 0A 0B 0C, seven bytes
                    // in all.
                    auto& Greater = *M.add_gems();
                    Greater.set_gem_id(7);
                    Greater.set_locked(false);
                    Greater.set_domain_affinity(GEM_DOMAIN_AFFINITY_TOPRIGHT);
                    Greater.set_quality(GEM_QUALITY_GREATER);
                    Greater.set_modifier_1(10);
                    Greater.set_modifier_2(11);
                    Greater.set_modifier_3(12);
                    auto& Regular = *M.add_gems();
                    Regular.set_gem_id(8);
                    Regular.set_locked(true);
                    Regular.set_domain_affinity(GEM_DOMAIN_AFFINITY_BOTTOMLEFT);
                    Regular.set_quality(GEM_QUALITY_REGULAR);
                    Regular.set_modifier_1(13);
                    Regular.set_modifier_2(14);
                    // Only the first modifier may be set for this quality. A reader that took a
                    // second one would swallow the EE and fail the count of unread bytes.
                    auto& Lesser = *M.add_gems();
                    Lesser.set_gem_id(9);
                    Lesser.set_locked(false);
                    Lesser.set_domain_affinity(GEM_DOMAIN_AFFINITY_BOTTOMRIGHT);
                    Lesser.set_quality(GEM_QUALITY_LESSER);
                    Lesser.set_modifier_1(15);
                }),
            1 },
    });
}

// These messages mix count widths and let earlier bytes decide what follows: the type id decides
// on a tier byte, and the bonus decides how a result ends.
TEST(ProgressionReaders, ExaltationForge)
{
    checkMessageCases({
        { "base data: the group's classification goes to each of its prices",
            wireBytes("86 02 01 02 01 E803000000000000 02 D007000000000000 02 02 01 0100000000000000 02 "
                      "0200000000000000 01 01 05 01 01 6400000000000000 00 19 03 32 4B 6400 C800 01 02 03 04 05 06 07"),
            expectedEnvelope<GameserverMessageExaltationBaseData>(134,
                [](auto& M) {
                    // The wire nests prices in groups while the record is flat. Group 01 holds two
                    // prices, tier 01 for 1000 and tier 02 for 2000, and group 02 holds tier 01
                    // for 1 and tier 02 for 2, which gives four entries. Each price takes eight
                    // bytes.
                    const quint32 Costs[][3] = { { 1, 1, 1000 }, { 1, 2, 2000 }, { 2, 1, 1 }, { 2, 2, 2 } };
                    for (const auto& Cost : Costs) {
                        auto& C = *M.add_gold_costs();
                        C.set_classification(Cost[0]);
                        C.set_tier(Cost[1]);
                        C.set_gold_cost(Cost[2]);
                    }
                    // One entry of two bytes, tier 01 and cost 05, after a count of 01.
                    auto& Core = *M.add_transfer_core_costs();
                    Core.set_tier(1);
                    Core.set_core_cost(5);
                    // Again a count of 01, then tier 01 and 100 in eight bytes. The 00 after it
                    // adds nothing to the expected record.
                    auto& Convergence = *M.add_convergence_fusion_gold_costs();
                    Convergence.set_tier(1);
                    Convergence.set_gold_cost(100);
                    // From here on the fields are fixed: single bytes 19 03 32 4B for 25, 3, 50
                    // and 75, then the dust limits as 16-bit 6400 and C800, then seven single
                    // bytes counting 1 to 7.
                    M.set_dust_per_sliver(25);
                    M.set_slivers_per_conversion(3);
                    M.set_slivers_per_core(50);
                    M.set_dust_limit_cost_offset(75);
                    M.set_current_dust_limit(100);
                    M.set_max_dust_limit(200);
                    M.set_fusion_dust_cost(1);
                    M.set_convergence_fusion_dust_cost(2);
                    M.set_transfer_dust_cost(3);
                    M.set_convergence_transfer_dust_cost(4);
                    M.set_fusion_success_chance(5);
                    M.set_fusion_success_chance_bonus(6);
                    M.set_improved_tier_loss(7);
                }) },
        { "dialog refresh: fusion groups count objects with a uint8, transfer groups with a uint16",
            wireBytes("87 0100 01 E40C 03 0200 0000 01 0100 6400 0100 0100 6500 0200 00 0A00"),
            expectedEnvelope<GameserverMessageExaltationDialogRefresh>(135,
                [](auto& M) {
                    auto& Fusion = *M.add_fusion_groups()->add_objects();
                    // E40C is in the upgradeable set, so the 03 after it is its tier and 0200 is
                    // the count.
                    progressionObject(*Fusion.mutable_object(), testids::Upgradeable, 3);
                    Fusion.set_count(2);
                    auto& Transfer = *M.add_transfer_groups();
                    auto& Source = *Transfer.add_source_objects();
                    // 6400 is type 100, which is in no set, so the bytes right after it are
                    // already the 16-bit count.
                    progressionObject(*Source.mutable_object(), testids::Plain);
                    Source.set_count(1);
                    auto& Target = *Transfer.add_target_objects();
                    Target.set_type_id(101);
                    Target.set_count(2);
                    M.set_current_dust_limit(10);
                }) },
        { "history", wireBytes("88 0100 0200 01 10000000 03 0300'Fus' 01"),
            expectedEnvelope<GameserverMessageExaltationHistory>(136,
                [](auto& M) {
                    // Page 1 of 2 takes two 16-bit numbers, while the entry count is a single
                    // byte. The entry is 16 in four bytes, action 03, a text with a 16-bit length
                    // and the highlight flag.
                    M.set_current_page(1);
                    M.set_page_count(2);
                    auto& E = *M.add_entries();
                    E.set_timestamp(16);
                    E.set_action_type(3);
                    E.set_details("Fus");
                    E.set_highlighted(true);
                }) },
        { "result with bonus 3 ends after the bonus", wireBytes("8A 00 01 00 6400 E40C 02 03 EE"),
            expectedEnvelope<GameserverMessageExaltationResult>(138,
                [](auto& M) {
                    // Action, convergence and success are one byte each. The two objects follow,
                    // and only the second, E40C with tier 02, has a tier byte.
                    M.set_action(EXALTATION_ACTION_FUSE);
                    M.set_convergence(true);
                    M.set_success(false);
                    progressionObject(*M.mutable_input_object(), testids::Plain);
                    progressionObject(*M.mutable_result_object(), testids::Upgradeable, 2);
                    M.set_bonus(EXALTATION_FUSION_BONUS_NO_GOLD_COST);
                }),
            1 },
        { "result with bonus 6 reads one more object type", wireBytes("8A 01 00 01 6400 6400 06 E40C 01"),
            expectedEnvelope<GameserverMessageExaltationResult>(138,
                [](auto& M) {
                    M.set_action(EXALTATION_ACTION_TRANSFER);
                    M.set_convergence(false);
                    M.set_success(true);
                    progressionObject(*M.mutable_input_object(), testids::Plain);
                    progressionObject(*M.mutable_result_object(), testids::Plain);
                    M.set_bonus(EXALTATION_FUSION_BONUS_UPGRADE_RESOURCE_OBJECT);
                    // The bonus object is read like the others, so the upgradeable type brings its
                    // tier byte 01 along.
                    progressionObject(*M.mutable_bonus_object(), testids::Upgradeable, 1);
                }) },
        { "result with bonus 2 reads the core byte", wireBytes("8A 00 00 01 6400 6400 02 05"),
            expectedEnvelope<GameserverMessageExaltationResult>(138,
                [](auto& M) {
                    M.set_action(EXALTATION_ACTION_FUSE);
                    M.set_convergence(false);
                    M.set_success(true);
                    progressionObject(*M.mutable_input_object(), testids::Plain);
                    progressionObject(*M.mutable_result_object(), testids::Plain);
                    M.set_bonus(EXALTATION_FUSION_BONUS_NO_CORE_COST);
                    // For this bonus a single byte follows, 05. It must not be read for other
                    // bonuses, as the row with bonus 3 shows.
                    M.set_core_count(5);
                }) },
        { "result with an undeclared bonus reads nothing more", wireBytes("8A 09 00 01 6400 6400 0C EE"),
            expectedEnvelope<GameserverMessageExaltationResult>(138,
                [](auto& M) {
                    // The bytes after the undeclared action are still read as usual, so the flags
                    // and both objects are expected in their normal fields.
                    M.set_convergence(false);
                    M.set_success(true);
                    progressionObject(*M.mutable_input_object(), testids::Plain);
                    progressionObject(*M.mutable_result_object(), testids::Plain);
                    // The action 9 first, as the wire has it: no fusion.
                    appendUnknownVarint(
                        *M.mutable_unknown_fields(), GameserverMessageExaltationResult::kActionFieldNumber, 9);
                    // 0C is 12. Since the reader cannot tell what would follow such a bonus, it
                    // stops there and leaves the EE.
                    appendUnknownVarint(
                        *M.mutable_unknown_fields(), GameserverMessageExaltationResult::kBonusFieldNumber, 12);
                }),
            1 },
    });
}
