/*
 * Feeds hand-written server bytes to the character information reader and compares the message it
 * builds with an expected one. Rows for checkMessageCases pair wire text, made of hex and quoted
 * strings, with an envelope from characterInfo or expectedEnvelope. DA is message number 218; a
 * kind byte, an error byte and a body laid out by kind follow it. These rows end with EE, which
 * belongs to the next message, so that reading too far shows up. The last test calls the reader
 * directly and measures the room it reserves for lists that are cut short.
 */
#include "ReaderTestSupport.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/creature.pb.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/map.pb.h"
#include "protobuf/map_base.pb.h"
#include "protobuf/payload_character_info.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "protobuf/payload_social.pb.h"
#include "protobuf/payload_store.pb.h"
#include "protobuf/protocol_enums.pb.h"
#include "protobuf/protocol_feature_enums.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace zarno::protobuf::protocol;

namespace {

using TCharacterInfo = GameserverMessageCyclopediaCharacterInfo;

// Builds the expected envelope for an answer without error: kind and error first, then the body
// that Fill adds. Fill may be left out, as for kind 12, which has no body. The row for the
// undeclared kind 13 builds its envelope itself, because that number has to sit among the unknown
// fields.
std::string characterInfo(int Kind, const std::function<void(TCharacterInfo&)>& Fill = {})
{
    return expectedEnvelope<TCharacterInfo>(218, [&](TCharacterInfo& M) {
        M.set_data_type(static_cast<ECharacterinfoData>(Kind));
        M.set_error(CHARACTERINFO_ERROR_NO_ERROR);
        // Calling an empty std::function throws std::bad_function_call, so the default argument
        // has to be checked first.
        if (Fill) {
            Fill(M);
        }
    });
}

// The arguments are in wire order, so the colours 1, 2, 3, 4 match the bytes 01020304.
void characterInfoColours(OutfitColor& Colours, quint32 Head, quint32 Torso, quint32 Legs, quint32 Detail)
{
    Colours.set_head(Head);
    Colours.set_torso(Torso);
    Colours.set_legs(Legs);
    Colours.set_detail(Detail);
}

void characterInfoLine(InspectObjectInformation& Inspected, const char* pKey, const char* pValue)
{
    auto& Line = *Inspected.add_details();
    Line.set_key(pKey);
    Line.set_value(pValue);
}

} // namespace

TEST(CharacterInfoReaders, HeadAndServerErrors)
{
    checkMessageCases({
        { "error byte 1 with kind 1 keeps kind and error only; the next message follows the two bytes",
            wireBytes("DA 01 01 EE"),
            expectedEnvelope<TCharacterInfo>(218,
                [](auto& M) {
                    // Without an error, kind 1 brings a long body of statistics. The nonzero error
                    // byte ends the message after two bytes, so nothing but kind and error may be
                    // set.
                    M.set_data_type(CHARACTERINFO_DATA_GENERALSTATS);
                    M.set_error(CHARACTERINFO_ERROR_NO_DATA);
                }),
            1 },
        { "an undeclared error byte is kept for the handler and still ends the message", wireBytes("DA 00 07 EE"),
            expectedEnvelope<TCharacterInfo>(218,
                [](auto& M) {
                    M.set_data_type(CHARACTERINFO_DATA_CHARACTER);
                    // No enum value is declared for 7, so the error field stays unset and the
                    // number is kept as an unknown varint under the same field number. The handler
                    // can then tell an unfamiliar error from a missing one.
                    appendUnknownVarint(*M.mutable_unknown_fields(), TCharacterInfo::kErrorFieldNumber, 7);
                }),
            1 },
        { "kind 12 reads only the two head bytes", wireBytes("DA 0C 00 EE"), characterInfo(12), 1 },
        { "an undeclared kind is kept for the handler and reads only the two head bytes", wireBytes("DA 0D 00 EE"),
            expectedEnvelope<TCharacterInfo>(218,
                [](auto& M) {
                    M.set_error(CHARACTERINFO_ERROR_NO_ERROR);
                    // The byte 0D is 13. The reader has no body layout for such a kind, so it
                    // stops after the error byte, and the EE behind it stays for the next message.
                    appendUnknownVarint(*M.mutable_unknown_fields(), TCharacterInfo::kDataTypeFieldNumber, 13);
                }),
            1 },
    });
}

TEST(CharacterInfoReaders, BaseInformationAndStatistics)
{
    checkMessageCases({
        { "base information", wireBytes("DA 00 00 0300'Ann' 0500'Druid' 6400 8000 01020304 03 01 0400'Hero' EE"),
            characterInfo(0,
                [](auto& M) {
                    auto& Base = *M.mutable_base_information();
                    Base.set_name("Ann");
                    Base.set_vocation("Druid");
                    Base.set_level(100);
                    Base.mutable_outfit()->set_outfit_id(128);
                    // Colours follow because the outfit id, 8000 or 128, is not 0, and the addon
                    // byte 03 comes after them. The inspection test below shows that id 0 is
                    // followed by an object type instead.
                    characterInfoColours(*Base.mutable_outfit()->mutable_colors(), 1, 2, 3, 4);
                    Base.mutable_outfit()->set_addons(3);
                    Base.set_is_own_character(true);
                    Base.set_title("Hero");
                }),
            1 },
        { "general statistics: experience before level, speed and capacity as pairs",
            wireBytes("DA 01 00 40420F0000000000 3200 2A 0100 0200 0300 0400 9600 01"
                      " F4010000 58020000 64000000 C8000000 64 D809 3C00 D002 DC00 D200 801A0600 E0930400 39300000"
                      " 02 08 5A00 5000 5500 2C01 02 0A00 0B00 0C00 0000 01 01 FBFF EE"),
            characterInfo(1,
                [](auto& M) {
                    // Widths differ from field to field: the experience takes eight bytes, the
                    // level two, the level percent one and the hit points four. One wrong width
                    // would shift all the fields after it.
                    auto& S = *M.mutable_general_statistics();
                    S.set_experience(1000000);
                    S.set_level(50);
                    S.set_level_percent(42);
                    // The four two-byte numbers 0100 0200 0300 0400 fill values 4, 6, 7 and 8 in
                    // that order; being different, they reveal a swap.
                    S.set_value_4(1);
                    S.set_value_6(2);
                    S.set_value_7(3);
                    S.set_value_8(4);
                    S.set_experience_gain_rate(150);
                    S.set_value_10(true);
                    S.set_hit_points(500);
                    S.set_max_hit_points(600);
                    S.set_mana(100);
                    S.set_max_mana(200);
                    S.set_soul_points(100);
                    // The bytes D809 are 0x09D8, which is 2520 minutes.
                    S.set_stamina_minutes(2520);
                    S.set_food(60);
                    S.set_offline_training_minutes(720);
                    // Speed and capacity come as the current value and then the base value. Speed
                    // uses two bytes for each number, DC00 D200, and capacity four, 801A0600
                    // E0930400. The single number after them is the free capacity.
                    S.mutable_speed()->set_value(220);
                    S.mutable_speed()->set_base_value(210);
                    S.mutable_capacity()->set_value(400000);
                    S.mutable_capacity()->set_base_value(300000);
                    S.set_free_capacity(12345);
                    // The count 02 opens the skill list. After the type byte, 08 for this one,
                    // come value, base value, loyalty value and progress with two bytes each.
                    auto& Sword = *S.add_skills();
                    Sword.set_skill_type(CHARACTERINFO_SKILLTYPE_SWORD);
                    Sword.mutable_skill()->set_value(90);
                    Sword.mutable_skill()->set_base_value(80);
                    Sword.mutable_skill()->set_loyalty_value(85);
                    // Progress is sent in hundredths: 2C01 is 300 and becomes 3.0.
                    Sword.mutable_skill()->set_progress(3.0F);
                    // Skill type 2 is no value: the entry keeps it as it came.
                    auto& Undeclared = *S.add_skills();
                    appendUnknownVarint(
                        *Undeclared.mutable_unknown_fields(), CharacterInfoSkill::kSkillTypeFieldNumber, 2);
                    // The numbers of an entry with an undeclared type are still read. Skipping
                    // them would leave the reader in the wrong place for the boost list that
                    // follows.
                    Undeclared.mutable_skill()->set_value(10);
                    Undeclared.mutable_skill()->set_base_value(11);
                    Undeclared.mutable_skill()->set_loyalty_value(12);
                    Undeclared.mutable_skill()->set_progress(0.0F);
                    auto& Boost = *S.add_magic_skill_boosts();
                    Boost.set_damage_type(TYPE_FIRE);
                    // The boost is signed: FBFF is 0xFFFB, which has to be read as -5 and not as
                    // 65531.
                    Boost.set_boost(-5);
                }),
            1 },
        { "combat statistics in wire order",
            wireBytes("DA 02 00 6400 0000 C800 0000 2C01 0000 9001 0000 F401 0000 5802 0000 BC02 0000 2003 3200"
                      " 0B00 0C00 0D00 0E00 0F00 1000 1100 1200 1300 05 07 2C00 03 0A 0C 1E00 2800 01 18000080"
                      " 02 04 F401 0F 0A00 01 D70B 3C00 EE"),
            characterInfo(2,
                [](auto& M) {
                    auto& S = *M.mutable_combat_statistics();
                    // The skills arrive as pairs of value and base value in hundredths. Percent
                    // rises by one with each pair, matching 6400, C800, 2C01 and so on up to 2003,
                    // which is 800 and becomes 8.0. Different values reveal a pair that was read
                    // into the wrong field.
                    float Percent = 1.0F;
                    // The order of these pointers is the order on the wire, so a change here gives
                    // the skills the wrong expected numbers.
                    for (auto* pSkill : { S.mutable_critical_hit_chance(), S.mutable_critical_extra_damage(),
                             S.mutable_life_leech(), S.mutable_mana_leech(), S.mutable_onslaught(), S.mutable_ruse(),
                             S.mutable_momentum(), S.mutable_transcendence() }) {
                        pSkill->set_value(Percent);
                        pSkill->set_base_value(0.0F);
                        Percent += 1.0F;
                    }
                    // The last pair is 2003 3200, so its base value is 50 hundredths. This
                    // replaces the 0 from the loop and is the one nonzero base among the pairs.
                    S.mutable_transcendence()->set_base_value(0.5F);
                    // From here 0B00 to 1300 are nine two-byte numbers, 11 to 19, that reach the
                    // setters in rising order.
                    S.set_cleave_percent(11);
                    S.set_magic_shield_capacity_flat_bonus(12);
                    S.set_magic_shield_capacity_percent_bonus(13);
                    S.set_perfect_shot_damage_range_1(14);
                    S.set_perfect_shot_damage_range_2(15);
                    S.set_perfect_shot_damage_range_3(16);
                    S.set_perfect_shot_damage_range_4(17);
                    S.set_perfect_shot_damage_range_5(18);
                    S.set_damage_reflection(19);
                    S.set_current_blessings(5);
                    S.set_max_blessings(7);
                    S.set_attack_value(44);
                    S.set_attack_damage_type(TYPE_ENERGY);
                    // The percent comes before the damage type it applies to. It is one byte, 0A,
                    // and is kept although the type byte 0C behind it is undeclared.
                    S.set_special_attack_conversion_percent(10);
                    // Damage type 12 is undeclared: left absent and kept for the view, which shows it as unknown.
                    appendUnknownVarint(*S.mutable_unknown_fields(),
                        CharacterInfoCombatStatistics::kSpecialAttackDamageTypeFieldNumber, 12);
                    S.set_armor_value(30);
                    S.set_defense_value(40);
                    // The mitigation has a format of its own: it takes the five bytes 01 18000080,
                    // not two bytes of hundredths like the skills above.
                    S.set_mitigation_percent(2.5);
                    auto& Ice = *S.add_damage_reductions();
                    Ice.set_damage_type(TYPE_ICE);
                    // The reduction keeps the number as sent, so F401 stays 500 and is not divided
                    // by 100 as the skill values are.
                    Ice.set_reduction(500);
                    // An undeclared reduction type is kept for the view that refuses it.
                    auto& Undeclared = *S.add_damage_reductions();
                    Undeclared.set_reduction(10);
                    appendUnknownVarint(
                        *Undeclared.mutable_unknown_fields(), EquipmentDamageReduction::kDamageTypeFieldNumber, 15);
                    // The count 01 is followed by the type D70B, which is 3031, and by 3C00, the
                    // 60 seconds that remain.
                    auto& Concoction = *S.add_concoctions();
                    Concoction.set_appearance_type_id(3031);
                    Concoction.set_seconds_remaining(60);
                }),
            1 },
    });
}

TEST(CharacterInfoReaders, DeathsKillsAndAchievements)
{
    checkMessageCases({
        { "deaths with their page", wireBytes("DA 03 00 0100 0300 0200 10000000 0500'Slain' 20000000 0000 EE"),
            characterInfo(3,
                [](auto& M) {
                    // Page and page count come before the number of entries: 0100 0300 0200 is
                    // page 1 of 3 with two deaths.
                    M.set_current_page(1);
                    M.set_page_count(3);
                    auto& First = *M.add_deaths();
                    First.set_time(16);
                    First.set_description("Slain");
                    auto& Second = *M.add_deaths();
                    Second.set_time(32);
                    // An empty text is just its length, 0000. The expected entry still sets the
                    // description, because one was read.
                    Second.set_description("");
                }),
            1 },
        { "kills: an undeclared status is kept for the handler",
            wireBytes("DA 04 00 0200 0200 0200 10000000 0300'Orc' 01 20000000 0300'Rat' 09 EE"),
            characterInfo(4,
                [](auto& M) {
                    M.set_current_page(2);
                    M.set_page_count(2);
                    auto& Orc = *M.add_kills();
                    Orc.set_time(16);
                    Orc.set_description("Orc");
                    // A kill is laid out like a death, a time and a text, with one status byte
                    // added.
                    Orc.set_unjustified_status(UNJUSTIFIED_STATUS_UNJUSTIFIED);
                    auto& Rat = *M.add_kills();
                    Rat.set_time(32);
                    Rat.set_description("Rat");
                    // The undeclared status 09 does not cost the entry: time and description stay,
                    // and only the status moves to the unknown fields.
                    appendUnknownVarint(
                        *Rat.mutable_unknown_fields(), CharacterInfoKill::kUnjustifiedStatusFieldNumber, 9);
                }),
            1 },
        { "a non-secret achievement takes seven bytes, a secret one names itself",
            wireBytes("DA 05 00 6400 0300 0200 0100 10000000 00 0200 20000000 01 0400'Dawn' 0300'Sun' 02 EE"),
            characterInfo(5,
                [](auto& M) {
                    auto& A = *M.mutable_achievements();
                    A.set_achievement_points(100);
                    // This total is sent on its own, ahead of the entry count 0200, and need not
                    // match the list: it is 3 here although one secret achievement follows.
                    A.set_total_secret_achievements(3);
                    auto& Plain = *A.add_achievements();
                    Plain.set_achievement_id(1);
                    Plain.set_unlock_time(16);
                    // The flag decides how long the entry is. With 00 it ends here, after 2 + 4 +
                    // 1 bytes, and name, description and grade stay unset.
                    Plain.set_is_secret(false);
                    auto& Secret = *A.add_achievements();
                    Secret.set_achievement_id(2);
                    Secret.set_unlock_time(32);
                    // With 01, the name, the description and one grade byte follow the flag.
                    Secret.set_is_secret(true);
                    Secret.set_name("Dawn");
                    Secret.set_description("Sun");
                    Secret.set_grade(2);
                }),
            1 },
    });
}

TEST(CharacterInfoReaders, ItemsOutfitsAndStorePurchases)
{
    checkMessageCases({
        { "items: an upgradeable entry takes seven bytes, any other six",
            wireBytes("DA 06 00 0200 E40C 03 05000000 6400 01000000 0000 0100 D70B E8030000 0000"
                      " 0100 E40C 00 02000000 EE"),
            characterInfo(6,
                [](auto& M) {
                    // Five lists follow one another, each led by a two-byte count. The inventory
                    // is the first, the stash the third and the inbox the fifth; the two 0000
                    // counts between them are lists that are empty here.
                    auto& Items = *M.mutable_item_list();
                    auto& Tiered = *Items.add_inventory_items();
                    Tiered.set_appearance_type_id(testids::Upgradeable);
                    // Nothing on the wire announces the tier byte. The reader must know from the
                    // type that E40C has one, making 2 + 1 + 4 bytes, and that 6400 has none,
                    // making 2 + 4. A wrong answer would take the first byte of the amount for a
                    // tier or the tier for part of the amount.
                    Tiered.set_upgrade_tier(3);
                    Tiered.set_amount(5);
                    auto& Plain = *Items.add_inventory_items();
                    Plain.set_appearance_type_id(testids::Plain);
                    Plain.set_amount(1);
                    auto& Stash = *Items.add_stash_items();
                    Stash.set_appearance_type_id(testids::Cumulative);
                    Stash.set_amount(1000);
                    auto& Inbox = *Items.add_inbox_items();
                    Inbox.set_appearance_type_id(testids::Upgradeable);
                    // An upgradeable entry sets its tier even when the byte is 00, while the plain
                    // entry above leaves the field unset.
                    Inbox.set_upgrade_tier(0);
                    Inbox.set_amount(2);
                }),
            1 },
        { "items: five empty lists", wireBytes("DA 06 00 0000 0000 0000 0000 0000 EE"),
            characterInfo(6, [](auto& M) { M.mutable_item_list(); }), 1 },
        { "outfits carry addons and colours; no colours follow an empty mount list",
            wireBytes(
                "DA 07 00 0100 7404 0700'Rambler' 03 02 07000000 01020304 0000 0100 0500 0300'Bat' 05 00000000 EE"),
            characterInfo(7,
                [](auto& M) {
                    auto& Looks = *M.mutable_outfits_mounts_summon_skins();
                    auto& Rambler = *Looks.add_outfits();
                    Rambler.set_id(1140);
                    Rambler.set_name("Rambler");
                    // The addon byte is part of outfit entries only; the mount and the summon skin
                    // in these rows go straight from the name to the origin.
                    Rambler.set_addons(3);
                    Rambler.set_origin(STORE);
                    Rambler.set_store_offer_id(7);
                    // The colours come once, after the whole outfit list, and not with each entry.
                    // They are therefore stored beside the list.
                    characterInfoColours(*Looks.mutable_outfit_colors(), 1, 2, 3, 4);
                    // Origin 5 is undeclared: kept for the storage, which refuses it.
                    auto& Bat = *Looks.add_summon_skins();
                    // No colours follow the summon skins, even when there are some: the message
                    // ends with the offer id 00000000 of this entry.
                    Bat.set_id(5);
                    Bat.set_name("Bat");
                    Bat.set_store_offer_id(0);
                    appendUnknownVarint(*Bat.mutable_unknown_fields(), AvailableOutfitData::kOriginFieldNumber, 5);
                }),
            1 },
        { "an outfit list of 0 entries is followed directly by the mount count",
            wireBytes("DA 07 00 0000 0100 0A00 0400'Pony' 00 00000000 0A0B0C0D 0000 EE"),
            characterInfo(7,
                [](auto& M) {
                    auto& Looks = *M.mutable_outfits_mounts_summon_skins();
                    auto& Pony = *Looks.add_mounts();
                    Pony.set_id(10);
                    Pony.set_name("Pony");
                    Pony.set_origin(STANDARD);
                    Pony.set_store_offer_id(0);
                    // The mount list has an entry, so its colours 0A0B0C0D follow it. The empty
                    // outfit list brought no colour bytes, so the outfit colours stay unset.
                    characterInfoColours(*Looks.mutable_mount_colors(), 10, 11, 12, 13);
                }),
            1 },
        { "store purchases: an undeclared hireling job is not listed but kept as it came",
            wireBytes("DA 08 00 10000000 20000000 01 0500'Spark' 02 03 01 05 01 02 03 00 01 07 01 0400'Maid' 01"
                      " 0100 6400 0500'Chair' 04 EE"),
            characterInfo(8,
                [](auto& M) {
                    auto& P = *M.mutable_store_purchases();
                    // Both boosts take four bytes, the store boost first; 16 and 32 differ so that
                    // a swap would show.
                    P.set_remaining_store_xp_boost(16);
                    P.set_remaining_daily_reward_xp_boost(32);
                    auto& Blessing = *P.add_store_blessings();
                    Blessing.set_name("Spark");
                    Blessing.set_count(2);
                    // The bytes 03 01 05 01 02 hold, one each, the prey slots, the wildcards, the
                    // collection tokens, the charm expansion flag and the number of hirelings.
                    P.set_prey_slots(3);
                    P.set_prey_wildcards(1);
                    P.set_collection_tokens(5);
                    P.set_has_charm_expansion(true);
                    P.set_hirelings(2);
                    // The wire announces three jobs, 03 00 01 07, but only two are listed. A plain
                    // enum entry has no unknown fields of its own, so the 07 is kept in those of
                    // the purchases, and the list may be shorter than its count.
                    P.add_hireling_jobs(BANKER);
                    P.add_hireling_jobs(TRADER);
                    appendUnknownVarint(
                        *P.mutable_unknown_fields(), CharacterInfoStorePurchases::kHirelingJobsFieldNumber, 7);
                    auto& Outfit = *P.add_hireling_outfits();
                    Outfit.set_name("Maid");
                    Outfit.set_count(1);
                    // House items are counted with two bytes, 0100, while the blessings, hireling
                    // jobs and hireling outfits above are counted with one.
                    auto& Chair = *P.add_house_items();
                    Chair.set_appearance_type_id(testids::Plain);
                    Chair.set_name("Chair");
                    Chair.set_count(4);
                }),
            1 },
    });
}

TEST(CharacterInfoReaders, InspectionAccountAndTitles)
{
    checkMessageCases({
        { "inspection: the objects, then the character as the last entry",
            wireBytes("DA 09 00 01 01 0400'Helm' E40C 02 02 0100 0200 01 0500'Armor' 0200'12'"
                      " 0300'Ann' 8000 01020304 00 01 0500'Level' 0300'100' EE"),
            characterInfo(9,
                [](auto& M) {
                    auto& Helm = *M.add_inspect_objects();
                    Helm.set_inventory_position(INVENTORY_POSITION_HEAD);
                    Helm.set_name("Helm");
                    Helm.mutable_object()->set_id(testids::Upgradeable);
                    // The tier byte after E40C is stored in the extension for upgradeable objects,
                    // not in a field of the object itself.
                    Helm.mutable_object()->MutableExtension(UpgradeableObject::payload)->set_upgrade_tier(2);
                    // Icon ids have a one-byte count, here 02, and take two bytes each: 0100 0200.
                    Helm.add_imbuement_icon_ids(1);
                    Helm.add_imbuement_icon_ids(2);
                    characterInfoLine(Helm, "Armor", "12");
                    // The count in front covers the objects alone. The character follows them
                    // without a count or an inventory position, so a count of 1 gives two entries
                    // and a count of 0 still gives one.
                    auto& Ann = *M.add_inspect_objects();
                    Ann.set_name("Ann");
                    Ann.mutable_outfit()->set_outfit_id(128);
                    characterInfoColours(*Ann.mutable_outfit()->mutable_colors(), 1, 2, 3, 4);
                    characterInfoLine(Ann, "Level", "100");
                }),
            1 },
        { "inspection: an undeclared inventory position is kept for the handler; a character shown as an object",
            wireBytes("DA 09 00 01 2A 0000 6400 00 00 0300'Ann' 0000 D70B 00 EE"),
            characterInfo(9,
                [](auto& M) {
                    auto& Unnamed = *M.add_inspect_objects();
                    Unnamed.set_name("");
                    // Type 6400 has no tier byte, so the two 00 bytes after it are the icon count
                    // and the detail count.
                    Unnamed.mutable_object()->set_id(testids::Plain);
                    appendUnknownVarint(
                        *Unnamed.mutable_unknown_fields(), InspectObjectInformation::kInventoryPositionFieldNumber, 42);
                    auto& Ann = *M.add_inspect_objects();
                    Ann.set_name("Ann");
                    // Outfit id 0 is followed by an object type in place of colours, here D70B.
                    // The expected outfit carries that type and no outfit id.
                    Ann.mutable_outfit()->set_object_appearance_id(testids::Cumulative);
                }),
            1 },
        { "inspection with no objects at all", wireBytes("DA 09 00 00 0300'Ann' 0000 0000 00 EE"),
            characterInfo(9,
                [](auto& M) {
                    auto& Ann = *M.add_inspect_objects();
                    Ann.set_name("Ann");
                    // The object type after the zero id is 0 as well. In that case outfit id 0 is
                    // recorded and no object.
                    Ann.mutable_outfit()->set_outfit_id(0);
                }),
            1 },
        { "account information that may not be shown takes one byte", wireBytes("DA 0A 00 00 EE"),
            characterInfo(10, [](auto& M) { M.mutable_account_infos()->set_can_show_account_infos(false); }), 1 },
        { "account information with badges",
            wireBytes("DA 0A 00 01 01 00 0600'Master' 02 07000000 0500'Early' 08000000 0000 EE"),
            characterInfo(10,
                [](auto& M) {
                    auto& A = *M.mutable_account_infos();
                    // This byte decides whether anything follows; in the row above it is 00 and
                    // the message ends with it.
                    A.set_can_show_account_infos(true);
                    // Online comes before premium. The bytes 01 00 differ, so reading them the
                    // other way round would fail.
                    A.set_is_online(true);
                    A.set_is_premium(false);
                    A.set_loyalty_title("Master");
                    auto& Early = *A.add_badges();
                    // Badge ids take four bytes, although the badge count in front of them is a
                    // single byte.
                    Early.set_badge_id(7);
                    Early.set_badge_name("Early");
                    auto& Unnamed = *A.add_badges();
                    Unnamed.set_badge_id(8);
                    Unnamed.set_badge_name("");
                }),
            1 },
        { "titles", wireBytes("DA 0B 00 03 02 03 0400'Lord' 0500'Ruler' 01 01 04 0000 0000 00 00 EE"),
            characterInfo(11,
                [](auto& M) {
                    auto& T = *M.mutable_titles();
                    // The current title comes before the count 02. It is an id and not a position:
                    // 3 is the title id of the first entry below.
                    T.set_current_title_id(3);
                    auto& Lord = *T.add_titles();
                    Lord.set_title_id(3);
                    Lord.set_name("Lord");
                    Lord.set_description("Ruler");
                    Lord.set_is_permanent(true);
                    Lord.set_is_unlocked(true);
                    auto& Empty = *T.add_titles();
                    Empty.set_title_id(4);
                    Empty.set_name("");
                    Empty.set_description("");
                    Empty.set_is_permanent(false);
                    Empty.set_is_unlocked(false);
                }),
            1 },
    });
}

// A count taken from the wire may lie: the room set aside for a list never exceeds what the bytes that are really
// there could fill, however large the count. Each row announces a full list and then ends.
TEST(CharacterInfoReaders, ListsReserveNoMoreThanTheBytesLeftCanHold)
{
    // Bytes holds a message from its kind byte on, Capacity picks the list to measure, and
    // Announced appears only in the failure text.
    struct TCase
    {
        const char* pName;
        QByteArray Bytes;
        // A std::function lets one table hold lambdas over lists with different element types,
        // messages as well as enum values.
        std::function<int(const TCharacterInfo&)> Capacity;
        int Announced;
    };
    // Zeros lead up to the list under test, which then gets the largest count its width allows,
    // FFFF or FF. For the hireling jobs, six 00 bytes cover the empty blessing list, prey slots,
    // wildcards, tokens, charm flag and hirelings; FF then announces 255 jobs where one byte is
    // left. DA is absent because no dispatch by message number takes place.
    const std::vector<TCase> Cases {
        { "inventory items", wireBytes("06 00 FFFF 6400 01000000"),
            [](const auto& M) { return M.item_list().inventory_items().Capacity(); }, 65535 },
        { "inbox items", wireBytes("06 00 0000 0000 0000 0000 FFFF"),
            [](const auto& M) { return M.item_list().inbox_items().Capacity(); }, 65535 },
        { "outfits", wireBytes("07 00 FFFF"),
            [](const auto& M) { return M.outfits_mounts_summon_skins().outfits().Capacity(); }, 65535 },
        { "mounts", wireBytes("07 00 0000 FFFF"),
            [](const auto& M) { return M.outfits_mounts_summon_skins().mounts().Capacity(); }, 65535 },
        { "summon skins", wireBytes("07 00 0000 0000 FFFF 0000"),
            [](const auto& M) { return M.outfits_mounts_summon_skins().summon_skins().Capacity(); }, 65535 },
        { "blessings", wireBytes("08 00 00000000 00000000 FF"),
            [](const auto& M) { return M.store_purchases().store_blessings().Capacity(); }, 255 },
        { "hireling jobs", wireBytes("08 00 00000000 00000000 00 00 00 00 00 00 FF 01"),
            [](const auto& M) { return M.store_purchases().hireling_jobs().Capacity(); }, 255 },
        { "hireling outfits", wireBytes("08 00 00000000 00000000 00 00 00 00 00 00 00 FF"),
            [](const auto& M) { return M.store_purchases().hireling_outfits().Capacity(); }, 255 },
        { "house items", wireBytes("08 00 00000000 00000000 00 00 00 00 00 00 00 00 FFFF 6400"),
            [](const auto& M) { return M.store_purchases().house_items().Capacity(); }, 65535 },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        // A new bench for each row keeps the unread bytes of one cut-off message away from the
        // next.
        TReaderBench Bench;
        Bench.feed(Case.Bytes);
        // Declared outside the expectation so that it outlives the exception; the capacity is read
        // from this partly filled message.
        TCharacterInfo Message;
        // The bytes run out before the announced entries do, so the reader has to throw and may
        // not return a short list as if it were complete.
        EXPECT_THROW(Bench.pProbe->readCyclopediaCharacterInfo(Message), std::runtime_error);
        // At most one entry fits in what follows each count; a small allocator minimum is fine, the count is not.
        EXPECT_LE(Case.Capacity(Message), 8) << "announced " << Case.Announced;
    }
}
