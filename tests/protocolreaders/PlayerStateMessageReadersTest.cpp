/*
 * Feeds hand-written wire bytes of player-state messages to the readers and compares each result
 * with an expected protobuf envelope. A case holds a title, the bytes, the envelope and, where
 * bytes follow the message, the number that must stay unread. The first wire byte is the message
 * number that expectedEnvelope gets in decimal, such as 75 hex for 117, and a lambda fills in the
 * payload. Values their enum does not declare are expected among the unknown fields under the
 * number of the field they were read for, so nothing from the wire is lost.
 */
#include "ReaderTestSupport.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/gameserver_container_trade_social.pb.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/gameserver_map.pb.h"
#include "protobuf/gameserver_player_chat.pb.h"
#include "protobuf/payload_character_info.pb.h"
#include "protobuf/payload_cyclopedia.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "protobuf/payload_store.pb.h"
#include "protobuf/payload_trade_progression.pb.h"
#include "protobuf/protocol_enums.pb.h"

#include <gtest/gtest.h>

using namespace zarno::protobuf::protocol;

namespace {

// Fills all four fields, because the reader is expected to set each of them even when the wire
// holds zeros. Progress is the finished percentage, not the raw wire number.
void skill(SkillInfo& Skill, quint32 Value, quint32 Base, quint32 Loyalty, float Progress)
{
    Skill.set_value(Value);
    Skill.set_base_value(Base);
    Skill.set_loyalty_value(Loyalty);
    Skill.set_progress(Progress);
}

// Serves the skills that have only a value and a base on the wire, both already converted from
// hundredths to percent.
void percent(PercentSkillInfo& Skill, float Value, float Base)
{
    Skill.set_value(Value);
    Skill.set_base_value(Base);
}

} // namespace

TEST(PlayerStateMessageReaders, SmallMessages)
{
    // Spaces in the hex text group bytes into fields and carry no data. Numbers of more than one
    // byte are little-endian, so E8030000 is 0x000003E8, or 1000.
    checkMessageCases({
        { "screenshot event", wireBytes("75 07"),
            expectedEnvelope<GameserverMessageScreenshotEvent>(
                117, [](auto& M) { M.set_event(SCREENSHOT_EVENT_LEVEL_UP); }) },
        { "screenshot event named by no value", wireBytes("75 00"),
            expectedEnvelope<GameserverMessageScreenshotEvent>(117,
                [](auto& M) {
                    // Event 0 is not declared, so the typed field stays unset and the 0 is
                    // recorded as a varint under the event field's own number. A handler can then
                    // tell an unnamed value from a missing one.
                    appendUnknownVarint(
                        *M.mutable_unknown_fields(), GameserverMessageScreenshotEvent::kEventFieldNumber, 0);
                }) },
        { "snap back", wireBytes("B5 03"),
            expectedEnvelope<GameserverMessageSnapBack>(
                181, [](auto& M) { M.set_direction(CREATURE_DIRECTION_WEST); }) },
        { "snap back named by no direction: kept as it came", wireBytes("B5 09"),
            expectedEnvelope<GameserverMessageSnapBack>(181,
                [](auto& M) {
                    // The direction byte 9 must survive as 9. Falling back to some declared
                    // direction would hide from the handler that the value was not understood.
                    appendUnknownVarint(
                        *M.mutable_unknown_fields(), GameserverMessageSnapBack::kDirectionFieldNumber, 9);
                }) },
        { "pvp situations", wireBytes("B8 04"),
            expectedEnvelope<GameserverMessagePvpSituations>(184, [](auto& M) { M.set_open_pvp_situations(4); }) },
        { "gem revealed", wireBytes("C5 02"),
            expectedEnvelope<GameserverMessageGemAtelierGemRevealed>(197, [](auto& M) { M.set_revealed_gem(2); }) },
        { "switch preset", wireBytes("9D 04000000"),
            expectedEnvelope<GameserverMessageSwitchPreset>(157, [](auto& M) { M.set_vocation(VOCATION_DRUID); }) },
        { "switch preset named by no vocation: all 32 bits kept as they came", wireBytes("9D 00000001"),
            expectedEnvelope<GameserverMessageSwitchPreset>(157,
                [](auto& M) {
                    // The bytes 00 00 00 01 make 0x01000000, whose low byte is 0. A reader that
                    // cut the vocation down to one byte would keep 0 here and fail the comparison.
                    appendUnknownVarint(
                        *M.mutable_unknown_fields(), GameserverMessageSwitchPreset::kVocationFieldNumber, 0x01000000);
                }) },
        { "clear target", wireBytes("A3 0A000000"),
            expectedEnvelope<GameserverMessageClearTarget>(163, [](auto& M) { M.set_creature_id(10); }) },
        { "multi-use delay", wireBytes("A6 E8030000"),
            expectedEnvelope<GameserverMessageMultiUseDelay>(166, [](auto& M) { M.set_delay_ms(1000); }) },
        { "bosstiary highlight", wireBytes("E6 0A000000"),
            expectedEnvelope<GameserverMessageBosstiaryHighlight>(230, [](auto& M) { M.set_race_id(10); }) },
        { "wait", wireBytes("B6 F401"),
            expectedEnvelope<GameserverMessageWait>(182, [](auto& M) { M.set_value(500); }) },
        { "spell delay", wireBytes("A4 1700 D0070000"),
            expectedEnvelope<GameserverMessageSpellDelay>(164,
                [](auto& M) {
                    // The spell id takes two bytes, 1700 for 23, while the spell group in the next
                    // message takes only one. Both are followed by a four-byte delay, D0070000 for
                    // 2000 ms.
                    M.set_spell_id(23);
                    M.set_delay_ms(2000);
                }) },
        { "spell group delay", wireBytes("A5 02 D0070000"),
            expectedEnvelope<GameserverMessageSpellGroupDelay>(165,
                [](auto& M) {
                    M.set_spell_group(SPELL_GROUP_HEALING);
                    M.set_delay_ms(2000);
                }) },
        { "spell group delay of a group named by no value: kept as it came", wireBytes("A5 20 D0070000"),
            expectedEnvelope<GameserverMessageSpellGroupDelay>(165,
                [](auto& M) {
                    // The undeclared group 32 (hex 20) does not stop the reader: the delay behind
                    // it is still read and set as usual.
                    M.set_delay_ms(2000);
                    appendUnknownVarint(
                        *M.mutable_unknown_fields(), GameserverMessageSpellGroupDelay::kSpellGroupFieldNumber, 32);
                }) },
        { "tactics", wireBytes("A7 03 01 00 02"),
            expectedEnvelope<GameserverMessageSetTactics>(167,
                [](auto& M) {
                    // The bytes arrive as attack mode, chase, secure, PvP mode. The two modes are
                    // given as raw numbers through casts, so the expected 3 and 2 can be matched
                    // directly with the wire.
                    M.set_attack_mode(static_cast<EAttackMode>(3));
                    M.set_chase_opponent(true);
                    M.set_secure_mode(false);
                    M.set_pvp_mode(static_cast<ETacticsPvpMode>(2));
                }) },
        { "store button deeplink", wireBytes("A8 01 02 00 03"),
            expectedEnvelope<GameserverMessageSetStoreButtonDeeplink>(168,
                [](auto& M) {
                    // All four bytes after the message number end up in one nested message; the
                    // payload itself has no other field set.
                    auto& Parameters = *M.mutable_store_deeplink();
                    Parameters.set_type(STORE_CATEGORY_DEEPLINK);
                    Parameters.set_category_deeplink(static_cast<EStoreCategoryDeeplink>(2));
                    Parameters.set_sort_order(STORE_SORT_ORDER_NO_CHANGE);
                    Parameters.set_deeplink_source(STORE_DEEPLINK_SOURCE_STORE_BUTTON);
                }) },
        { "experience changed, signed", wireBytes("AF FFFFFFFFFFFFFFFF 0A00000000000000"),
            expectedEnvelope<GameserverMessageXpChanged>(175,
                [](auto& M) {
                    // Eight FF bytes are -1 in two's complement. Read as unsigned, they would be
                    // 18446744073709551615, so this case pins the signed type of the experience
                    // values.
                    M.set_base_experience(-1);
                    M.set_actual_experience(10);
                }) },
        { "premium trigger count 0 is one byte", wireBytes("9E 00 EE"),
            expectedEnvelope<GameserverMessagePremiumTrigger>(158, [](auto&) {}), 1 },
        // An undeclared feature is kept among the unknown fields, for the premium handler to refuse.
        { "premium trigger", wireBytes("9E 03 01 FF 27"),
            expectedEnvelope<GameserverMessagePremiumTrigger>(158,
                [](auto& M) {
                    // The count 3 covers 1, 255 and 39 (hex 27). The two declared features stay in
                    // the repeated field in wire order, while 255 moves to the unknown fields and
                    // so leaves no gap between them. In the case before, the count 0 ends the
                    // message, and the EE behind it is the one byte left unread.
                    M.add_features(PREMIUM_TRIGGER_TRAIN_OFFLINE);
                    appendUnknownVarint(
                        *M.mutable_unknown_fields(), GameserverMessagePremiumTrigger::kFeaturesFieldNumber, 0xFF);
                    M.add_features(PREMIUM_SKILL_WHEEL);
                }) },
    });
}

TEST(PlayerStateMessageReaders, BestiaryTrackerTypesTheRecordDoesNotDeclareAreKeptForTheHandler)
{
    // Builds one case per tracker type. The type is spliced in as a raw byte between the message
    // number and a zero entry count, since it is a parameter and not part of the hex text.
    const auto tracker = [](quint8 Type) -> TMessageCase {
        return { "bestiary tracker without entries", wireBytes("B9") + QByteArray(1, char(Type)) + wireBytes("00"),
            expectedEnvelope<GameserverMessageBestiaryTracker>(185, [Type](auto& M) {
                // The enum's own validity check picks the expected form, so the case stays right
                // if a further tracker type is declared. Type is captured by value, which keeps
                // the lambda usable after tracker has returned.
                if (ECreatureTrackerType_IsValid(Type)) {
                    M.set_tracker_type(static_cast<ECreatureTrackerType>(Type));
                } else {
                    // An undeclared type such as 255 leaves the tracker type unset and is kept
                    // whole as a varint.
                    appendUnknownVarint(
                        *M.mutable_unknown_fields(), GameserverMessageBestiaryTracker::kTrackerTypeFieldNumber, Type);
                }
            }) };
    };
    // Includes 255, the largest value the byte can hold, which also shows that the type is not
    // taken as a negative number.
    checkMessageCases({ tracker(0), tracker(1), tracker(2), tracker(255) });
}

TEST(PlayerStateMessageReaders, StatesAndBlessingsFollowTheirFixedOrder)
{
    checkMessageCases({
        { "mask 3 without rotten blood", wireBytes("A2 03000000 00"),
            expectedEnvelope<GameserverMessagePlayerState>(162,
                [](auto& M) {
                    // Mask 3 has bits 0 and 1 set and gives two states, in bit order. The byte
                    // after the four mask bytes is the rotten blood value, and 0 adds no state.
                    M.add_states(PLAYER_STATE_POISONED);
                    M.add_states(PLAYER_STATE_BURNING);
                }) },
        { "mask 3 with rotten blood 9", wireBytes("A2 03000000 09"),
            expectedEnvelope<GameserverMessagePlayerState>(162,
                [](auto& M) {
                    M.add_states(PLAYER_STATE_POISONED);
                    M.add_states(PLAYER_STATE_BURNING);
                    // The rotten blood byte 9 adds one more state, which has to come after those
                    // taken from the mask, because a repeated field keeps its order.
                    M.add_states(PLAYER_STATE_ROTTEN_BLOOD_MORE_DAMAGE_WITH_FINAL_TAINT);
                }) },
        { "bits 27 to 31 and rotten blood 10", wireBytes("A2 000000F8 0A"),
            expectedEnvelope<GameserverMessagePlayerState>(162, [](auto& M) { M.add_states(PLAYER_STATE_AGONY); }) },
        { "blessings mask 3", wireBytes("9C 0300 02"),
            expectedEnvelope<GameserverMessageBlessings>(156,
                [](auto& M) {
                    // The blessing mask is two bytes wide and the completion byte follows it. Mask
                    // 3 is 1 + 2, giving the adventurer blessing before the twist of fate.
                    M.add_blessings(BLESSING_ADVENTURER);
                    M.add_blessings(BLESSING_TWIST_OF_FATE);
                    M.set_completion(BLESSING_COMPLETION_PARTIAL_BLESSINGS);
                }) },
        { "blessings mask 66: 64 before 2", wireBytes("9C 4200 03"),
            expectedEnvelope<GameserverMessageBlessings>(156,
                [](auto& M) {
                    // 66 is 64 + 2. Walking the bits upwards would put 2 first, but the readers
                    // follow a fixed list in which 64 stands before 2.
                    M.add_blessings(BLESSING_EMBRACE_OF_ZARNO);
                    M.add_blessings(BLESSING_TWIST_OF_FATE);
                    M.set_completion(BLESSING_COMPLETION_FULL_BLESSINGS);
                }) },
        { "blessings: all nine in list order, other bits ignored", wireBytes("9C FFFF 00"),
            expectedEnvelope<GameserverMessageBlessings>(156,
                [](auto& M) {
                    // This is the complete list order. The nine values add up to 511, so mask FFFF
                    // has seven further bits set, and those must yield no blessing.
                    for (const auto Blessing : { 1, 32, 64, 16, 4, 8, 2, 128, 256 }) {
                        M.add_blessings(static_cast<EBlessing>(Blessing));
                    }
                    // Completion 0 is undeclared too, so it is kept as an unknown varint while the
                    // blessings are listed normally.
                    appendUnknownVarint(
                        *M.mutable_unknown_fields(), GameserverMessageBlessings::kCompletionFieldNumber, 0);
                }) },
    });
}

TEST(PlayerStateMessageReaders, PlayerDataSkillsAndDialogs)
{
    // Text in the wire strings stands in single quotes behind its two-byte length, as in
    // 0500'Saved'. The length must be changed together with the text, or the fields after it
    // shift.
    checkMessageCases({
        { "basic data: vocation byte 12 is a promoted paladin", wireBytes("9F 01 80510100 0C 00 0200 0100 FFFF 01"),
            expectedEnvelope<GameserverMessagePlayerDataBasic>(159,
                [](auto& M) {
                    M.set_premium(true);
                    M.set_premium_until(86400);
                    // One wire byte feeds two fields: 12 gives the paladin vocation with promoted
                    // set, whereas the plain 4 in the next case gives a druid with promoted false.
                    M.set_vocation(VOCATION_PALADIN);
                    M.set_promoted(true);
                    M.set_player_flag(false);
                    M.add_learned_spells(1);
                    // Spell ids are two bytes, so FFFF is the largest possible id. It is an
                    // ordinary list entry of 65535, not an end marker or -1.
                    M.add_learned_spells(0xFFFF);
                    M.set_show_mana_shield(true);
                }) },
        { "basic data: vocation byte 4", wireBytes("9F 00 00000000 04 01 0000 00"),
            expectedEnvelope<GameserverMessagePlayerDataBasic>(159,
                [](auto& M) {
                    // False and zero are written out on purpose: for a field that tracks presence,
                    // being set to zero differs from not being set. The spell count 0000 only
                    // leaves the list empty.
                    M.set_premium(false);
                    M.set_premium_until(0);
                    M.set_vocation(VOCATION_DRUID);
                    M.set_promoted(false);
                    M.set_player_flag(true);
                    M.set_show_mana_shield(false);
                }) },
        { "current data",
            wireBytes("A0 01000000 02000000 03000000 0400000000000000 0500 06 0700 0800 0900 0A00 0B000000 "
                      "0C000000 0D 0E00 0F00 1000 1100 1200 01 14000000 15000000"),
            expectedEnvelope<GameserverMessagePlayerDataCurrent>(160,
                [](auto& M) {
                    // The values climb from 1 to 21 in wire order, so two swapped fields or a
                    // wrong width show up at once. Widths vary: experience takes eight bytes,
                    // level two, level percent and soul points one each.
                    M.set_hit_points(1);
                    M.set_max_hit_points(2);
                    M.set_capacity(3);
                    M.set_experience(4);
                    M.set_level(5);
                    M.set_level_percent(6);
                    M.set_xp_gain_base(7);
                    M.set_xp_gain_low_level_bonus(8);
                    M.set_xp_gain_store_boost(9);
                    M.set_xp_gain_hunting_factor(10);
                    M.set_mana(11);
                    M.set_max_mana(12);
                    M.set_soul_points(13);
                    M.set_stamina_minutes(14);
                    M.set_base_speed(15);
                    M.set_food_seconds(16);
                    M.set_offline_training_minutes(17);
                    M.set_store_boost_seconds(18);
                    // This flag is the nineteenth field and is a single byte 01, which is why the
                    // number 19 is missing from the climbing values.
                    M.set_xp_boost_button(true);
                    M.set_mana_shield(20);
                    M.set_max_mana_shield(21);
                }) },
        { "skills: no boosts, then onslaught; no fields 11 and 13",
            wireBytes(QByteArray("A1 ") + QByteArray("0100 0200 0300 F609 ").repeated(8)
                + "6400 C800 2C01 9001 F401 5802 BC02 2003 "
                  "00 0100 0200 0300 0400 0500 0600 0700 0800 E8030000 D0070000"),
            expectedEnvelope<GameserverMessagePlayerSkills>(161,
                [](auto& M) {
                    // The eight skills come first, each as four two-byte numbers, which is why the
                    // wire text repeats one block eight times.
                    for (auto* pSkill : { M.mutable_magic_level(), M.mutable_fist_fighting(), M.mutable_club_fighting(),
                             M.mutable_sword_fighting(), M.mutable_axe_fighting(), M.mutable_distance_fighting(),
                             M.mutable_shielding(), M.mutable_fishing() }) {
                        // Progress is sent in hundredths of a percent: F609 is 0x09F6, or 2550,
                        // and becomes 25.5.
                        skill(*pSkill, 1, 2, 3, 25.5F);
                    }
                    // These values are hundredths as well: 6400 is 100 and becomes 1.0, C800 is
                    // 200 and becomes 2.0. The pairs are value first, then base.
                    percent(*M.mutable_critical_hit_chance(), 1.0F, 2.0F);
                    percent(*M.mutable_critical_extra_damage(), 3.0F, 4.0F);
                    percent(*M.mutable_life_leech(), 5.0F, 6.0F);
                    percent(*M.mutable_mana_leech(), 7.0F, 8.0F);
                    // The single 00 before this group is the number of magic skill boosts. With no
                    // boosts the onslaught pair follows directly, and its 0100 is 1 hundredth, or
                    // 0.01.
                    percent(*M.mutable_onslaught(), 0.01F, 0.02F);
                    percent(*M.mutable_ruse(), 0.03F, 0.04F);
                    percent(*M.mutable_momentum(), 0.05F, 0.06F);
                    percent(*M.mutable_transcendence(), 0.07F, 0.08F);
                    // Capacity closes the message with two four-byte numbers that are taken as
                    // they are, without the division by 100.
                    M.mutable_capacity()->set_value(1000);
                    M.mutable_capacity()->set_base_value(2000);
                }) },
        { "skills with a negative boost and an undeclared damage type",
            wireBytes(QByteArray("A1 ") + QByteArray("0000 0000 0000 0000 ").repeated(8)
                + QByteArray("0000 0000 ").repeated(4) + "02 02 FBFF 7F 0300 " + QByteArray("0000 0000 ").repeated(4)
                + "00000000 00000000"),
            expectedEnvelope<GameserverMessagePlayerSkills>(161,
                [](auto& M) {
                    for (auto* pSkill : { M.mutable_magic_level(), M.mutable_fist_fighting(), M.mutable_club_fighting(),
                             M.mutable_sword_fighting(), M.mutable_axe_fighting(), M.mutable_distance_fighting(),
                             M.mutable_shielding(), M.mutable_fishing() }) {
                        skill(*pSkill, 0, 0, 0, 0.0F);
                    }
                    percent(*M.mutable_critical_hit_chance(), 0.0F, 0.0F);
                    percent(*M.mutable_critical_extra_damage(), 0.0F, 0.0F);
                    percent(*M.mutable_life_leech(), 0.0F, 0.0F);
                    percent(*M.mutable_mana_leech(), 0.0F, 0.0F);
                    // The boost count is now 2. Each entry is a damage type byte and a signed
                    // two-byte boost, and the entries sit between mana leech and onslaught.
                    auto& Fire = *M.add_magic_skill_boosts();
                    Fire.set_damage_type(static_cast<EDamageType>(2));
                    // FBFF is 0xFFFB, which is -5 as a signed 16-bit number; read as unsigned it
                    // would be 65531.
                    Fire.set_boost(-5);
                    auto& Undeclared = *M.add_magic_skill_boosts();
                    Undeclared.set_boost(3);
                    // Damage type 127 goes into the unknown fields of this boost entry, not of the
                    // whole message, so it stays next to the boost of 3 it belongs to.
                    appendUnknownVarint(*Undeclared.mutable_unknown_fields(),
                        CharacterInfoMagicSkillBoost::kDamageTypeFieldNumber, 127);
                    percent(*M.mutable_onslaught(), 0.0F, 0.0F);
                    percent(*M.mutable_ruse(), 0.0F, 0.0F);
                    percent(*M.mutable_momentum(), 0.0F, 0.0F);
                    percent(*M.mutable_transcendence(), 0.0F, 0.0F);
                    M.mutable_capacity()->set_value(0);
                    M.mutable_capacity()->set_base_value(0);
                }) },
        { "blessings dialog: 255 is a total loss, 47 keeps a tenth",
            wireBytes("9B 01 0100 02 01 01 1E 05 0A 32 FF 2F 00 01 01 10270000 01 0500'Saved'"),
            expectedEnvelope<GameserverMessageBlessingsDialog>(155,
                [](auto& M) {
                    // After a one-byte count, each entry has a two-byte blessing, then one byte
                    // for the charges and one for the charges from the store.
                    auto& Count = *M.add_blessings();
                    Count.set_blessing(BLESSING_ADVENTURER);
                    Count.set_charges(2);
                    Count.set_charges_from_store(1);
                    M.set_promoted(true);
                    M.set_promotion_loss_reduction(30);
                    M.set_pvp_death_chance_min(5);
                    M.set_pvp_death_chance_max(10);
                    M.set_pve_death_percent(50);
                    // One wire byte yields both the container and the item loss. FF is a special
                    // value meaning 100 for both, not 255 percent.
                    M.set_container_loss_pve(100);
                    M.set_item_loss_pve(100);
                    M.set_container_loss_pvp(47);
                    // Any tenth is rounded down: the byte 2F is 47, the container loss stays 47,
                    // and the item loss is 47 / 10 = 4.
                    M.set_item_loss_pvp(4);
                    M.set_has_skull(false);
                    M.set_amulet_of_loss(true);
                    auto& Entry = *M.add_history();
                    // The history has its own one-byte count. An entry is a four-byte time,
                    // 10270000 for 10000, a usage byte and a text with its length in front.
                    Entry.set_time(10000);
                    Entry.set_usage(static_cast<EBlessingUsage>(1));
                    Entry.set_description("Saved");
                }) },
        { "unjustified points", wireBytes("B7 01 02 03 04 05 06 07"),
            expectedEnvelope<GameserverMessageUnjustifiedPoints>(183,
                [](auto& M) {
                    // Progress and remaining kills alternate for day, week and month, one byte
                    // each, and the skull duration comes last.
                    M.mutable_day()->set_progress(1);
                    M.mutable_day()->set_kills_to_next_skull(2);
                    M.mutable_week()->set_progress(3);
                    M.mutable_week()->set_kills_to_next_skull(4);
                    M.mutable_month()->set_progress(5);
                    M.mutable_month()->set_kills_to_next_skull(6);
                    M.set_skull_duration(7);
                }) },
        { "bestiary tracker", wireBytes("B9 01 01 0A00 64000000 0100 0200 0300 01"),
            expectedEnvelope<GameserverMessageBestiaryTracker>(185,
                [](auto& M) {
                    M.set_tracker_type(CREATURE_TRACKER_TYPE_BOSSTIARY);
                    auto& Entry = *M.add_entries();
                    // The race id has two bytes here but four in the boss tracking message below.
                    // The kill count has four bytes and the three thresholds two each.
                    Entry.set_race_id(10);
                    Entry.set_current_kills(100);
                    Entry.set_kills_for_details_1(1);
                    Entry.set_kills_for_details_2(2);
                    Entry.set_kills_for_details_3(3);
                    Entry.set_is_fully_unlocked(true);
                }) },
        { "boss tracking", wireBytes("BD 0100 0A000000 00E1F50500000000"),
            expectedEnvelope<GameserverMessageBossTracking>(189,
                [](auto& M) {
                    auto& Entry = *M.add_entries();
                    Entry.set_race_id(10);
                    // The cooldown end is an eight-byte number: 00E1F505 with four zero bytes
                    // behind it is 0x05F5E100, or 100000000. The entry count of this message takes
                    // two bytes, against one in the bestiary tracker.
                    Entry.set_cooldown_end(100000000);
                }) },
    });
}
