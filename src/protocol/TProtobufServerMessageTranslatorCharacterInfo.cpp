// The cyclopedia's character pages: one message type whose body the data kind chooses.

#include "protocol/TProtobufServerMessageTranslator.h"

#include "protobuf/creature.pb.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/payload_character_info.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "protobuf/payload_social.pb.h"
#include "protobuf/payload_store.pb.h"
#include "protobuf/protocol_enums.pb.h"
#include "protobuf/protocol_feature_enums.pb.h"
#include "protocol/ServerMessageReading.h"
#include "shared/io/TIODeviceReader.h"

#include <algorithm>

namespace zarno::protocol {

using namespace zarno::protobuf::protocol;

namespace {

// The fewest bytes one entry of a reserved list takes on the wire: an empty name is still its two count bytes.
constexpr qint64 CharacterInfoItemEntrySize = 2 + 4;
// In order these are the id, the name's count bytes, the addons, the origin and the store offer
// id, which makes 10 bytes for an outfit with an empty name.
constexpr qint64 CharacterInfoOutfitEntrySize = 2 + 2 + 1 + 1 + 4;
// The same entry without the addons byte, 9 bytes. The summon skins share this size because they
// are read without addons too.
constexpr qint64 CharacterInfoMountEntrySize = 2 + 2 + 1 + 4;
// An empty name and a one-byte count, used for both the store blessings and the hireling outfits.
constexpr qint64 CharacterInfoNamedCountEntrySize = 2 + 1;
constexpr qint64 CharacterInfoHirelingJobEntrySize = 1;
// Type id, empty name and a one-byte count. If a field is added to one of these entries, its size
// here may grow but must not exceed the smallest real entry, or a valid list gets too little room.
constexpr qint64 CharacterInfoHouseItemEntrySize = 2 + 2 + 1;

// Room for the announced entries, but never for more than the bytes left can hold: a count of 65535 in a message
// of ten bytes must not allocate for 65535 entries.
template <typename TRepeated>
void reserveCharacterInfoEntries(
    TRepeated& Entries, quint32 Count, const zarno::shared::TIODeviceReader& Reader, qint64 SmallestEntrySize)
{
    // A negative byte count is treated as zero, and the division rounds down. With 25 bytes left
    // and entries of at least 10 bytes, room for 2 is enough whatever count was announced.
    const qint64 Fitting = std::max<qint64>(Reader.bytesAvailable(), 0) / SmallestEntrySize;
    // Reserve takes the total capacity, not the extra room, so the entries already present are
    // added. The cast cannot overflow for the 8 and 16 bit counts passed in this code. Only the
    // reservation is capped: the callers' loops still run for the full announced count.
    Entries.Reserve(Entries.size() + static_cast<int>(std::min<qint64>(Count, Fitting)));
}

} // namespace

// Returns whether the type belongs to this group. True says nothing about the content of the body,
// since the reading method it calls returns no result.
bool TProtobufServerMessageTranslator::readCharacterInfoPayload(quint8 Type, GameserverMessage& Envelope)
{
    switch (Type) {
    case GAMESERVER_MESSAGE_TYPE_CYCLOPEDIACHARACTERINFO:
        // The payload is added only inside the matching case, so for a foreign type the envelope
        // stays untouched when false is returned.
        readCyclopediaCharacterInfo(addPayload<GameserverMessageCyclopediaCharacterInfo>(Envelope));
        return true;
    default:
        return false;
    }
}

// Reads the two header bytes, kind and error, and then hands the rest to the one method that knows
// the body of that kind. All of these methods advance the same device reader, so each must consume
// exactly the bytes of its body.
void TProtobufServerMessageTranslator::readCyclopediaCharacterInfo(GameserverMessageCyclopediaCharacterInfo& Message)
{
    const quint8 Kind = m_pDeviceReader->readUInt8();
    // The validity function tells whether the byte is a declared enum value. The field number goes
    // along so that an undeclared value can still be kept for the right field.
    setOrKeepEnum(Message, &GameserverMessageCyclopediaCharacterInfo::set_data_type, ECharacterinfoData_IsValid, Kind,
        GameserverMessageCyclopediaCharacterInfo::kDataTypeFieldNumber);
    const quint8 Error = m_pDeviceReader->readUInt8();
    setOrKeepEnum(Message, &GameserverMessageCyclopediaCharacterInfo::set_error, ECharacterinfoError_IsValid, Error,
        GameserverMessageCyclopediaCharacterInfo::kErrorFieldNumber);
    // A server error is an answer, not a failure: the record keeps kind and error and nothing else follows.
    if (Error != CHARACTERINFO_ERROR_NO_ERROR) {
        // The raw byte is compared, so an error value the enum does not declare ends the reading
        // here as well.
        return;
    }
    // The switch uses the raw byte, not the field just set, so it does not depend on whether the
    // enum accepted the value. Calling a mutable accessor creates the sub-message, which is
    // therefore present even if all its values turn out to be zero.
    switch (Kind) {
    case CHARACTERINFO_DATA_CHARACTER:
        readCharacterInfoBase(*Message.mutable_base_information());
        break;
    case CHARACTERINFO_DATA_GENERALSTATS:
        readCharacterInfoGeneralStatistics(*Message.mutable_general_statistics());
        break;
    case CHARACTERINFO_DATA_COMBATSTATS:
        readCharacterInfoCombatStatistics(*Message.mutable_combat_statistics());
        break;
    case CHARACTERINFO_DATA_DEATHS:
    case CHARACTERINFO_DATA_KILLS:
        // Both kinds share one page layout, and their entries lie in lists of the message itself,
        // so the whole message is passed along with a flag for the kind.
        readCharacterInfoDeathsOrKills(Message, Kind == CHARACTERINFO_DATA_KILLS);
        break;
    case CHARACTERINFO_DATA_ACHIEVEMENTS:
        readCharacterInfoAchievements(*Message.mutable_achievements());
        break;
    case CHARACTERINFO_DATA_ITEMS:
        readCharacterInfoItems(*Message.mutable_item_list());
        break;
    case CHARACTERINFO_DATA_OUTFITSMOUNTSSUMMONS:
        readCharacterInfoOutfits(*Message.mutable_outfits_mounts_summon_skins());
        break;
    case CHARACTERINFO_DATA_STORE_PURCHASES:
        readCharacterInfoStorePurchases(*Message.mutable_store_purchases());
        break;
    case CHARACTERINFO_DATA_INSPECT_CHARACTER:
        // The inspected objects are also a list directly in the message, so no sub-message is
        // created here.
        readCharacterInfoInspection(Message);
        break;
    case CHARACTERINFO_DATA_ACCOUNTINFOS:
        readCharacterInfoAccount(*Message.mutable_account_infos());
        break;
    case CHARACTERINFO_DATA_TITLES:
        readCharacterInfoTitles(*Message.mutable_titles());
        break;
    default:
        // The skill wheel inspection and every kind above it carry no body.
        break;
    }
}

void TProtobufServerMessageTranslator::readCharacterInfoBase(CharacterInfoBaseInformation& Base)
{
    Base.set_name(readString());
    Base.set_vocation(readString());
    Base.set_level(m_pDeviceReader->readUInt16());
    // The three flags are the same as for the character entry in readCharacterInfoInspection, so
    // both places expect the same outfit layout.
    readOutfitData(*Base.mutable_outfit(), true, true, true);
    Base.set_is_own_character(m_pDeviceReader->readBool());
    Base.set_title(readString());
}

// Reads a run of fixed fields followed by two counted lists. The statements stand in wire order,
// and the width of each read is part of the format: one wrong width shifts everything after it.
// Keep one read per statement, because C++ does not fix the order in which the arguments of a call
// are evaluated.
void TProtobufServerMessageTranslator::readCharacterInfoGeneralStatistics(CharacterInfoGeneralStatistics& Statistics)
{
    zarno::shared::TIODeviceReader& Reader = *m_pDeviceReader;
    // Experience comes before the level on the wire.
    Statistics.set_experience(Reader.readUInt64());
    Statistics.set_level(Reader.readUInt16());
    Statistics.set_level_percent(Reader.readUInt8());
    Statistics.set_value_4(Reader.readUInt16());
    Statistics.set_value_6(Reader.readUInt16());
    Statistics.set_value_7(Reader.readUInt16());
    Statistics.set_value_8(Reader.readUInt16());
    Statistics.set_experience_gain_rate(Reader.readUInt16());
    Statistics.set_value_10(Reader.readBool());
    Statistics.set_hit_points(Reader.readUInt32());
    Statistics.set_max_hit_points(Reader.readUInt32());
    Statistics.set_mana(Reader.readUInt32());
    Statistics.set_max_mana(Reader.readUInt32());
    Statistics.set_soul_points(Reader.readUInt8());
    Statistics.set_stamina_minutes(Reader.readUInt16());
    Statistics.set_food(Reader.readUInt16());
    Statistics.set_offline_training_minutes(Reader.readUInt16());
    // Speed and capacity are pairs of current and base value only.
    Statistics.mutable_speed()->set_value(Reader.readUInt16());
    Statistics.mutable_speed()->set_base_value(Reader.readUInt16());
    // The capacity pair is 32 bits wide per value, while the speed pair above takes 16 bits per
    // value.
    Statistics.mutable_capacity()->set_value(Reader.readUInt32());
    Statistics.mutable_capacity()->set_base_value(Reader.readUInt32());
    Statistics.set_free_capacity(Reader.readUInt32());
    // The count byte is read once, when the loop starts. Zero means no entries, and the test comes
    // before the decrement, so the counter cannot wrap.
    for (quint8 Count = Reader.readUInt8(); Count > 0; --Count) {
        auto& Skill = *Statistics.add_skills();
        setOrKeepEnum(Skill, &CharacterInfoSkill::set_skill_type, EProtocolCharacterInfoSkillType_IsValid,
            Reader.readUInt8(), CharacterInfoSkill::kSkillTypeFieldNumber);
        // The skill values are read whether or not the type byte was a declared one, which keeps
        // the reader in step for the next entry.
        readSkill(*Skill.mutable_skill());
    }
    for (quint8 Count = Reader.readUInt8(); Count > 0; --Count) {
        auto& Boost = *Statistics.add_magic_skill_boosts();
        setOrKeepEnum(Boost, &CharacterInfoMagicSkillBoost::set_damage_type, EDamageType_IsValid, Reader.readUInt8(),
            CharacterInfoMagicSkillBoost::kDamageTypeFieldNumber);
        // The boost is signed, so both bytes set to 0xFF mean -1 and not 65535.
        Boost.set_boost(Reader.readInt16());
    }
}

// Reads eight percent skills, then plain numbers of fixed width, and at the end two counted lists,
// the damage reductions and the concoctions.
void TProtobufServerMessageTranslator::readCharacterInfoCombatStatistics(CharacterInfoCombatStatistics& Statistics)
{
    zarno::shared::TIODeviceReader& Reader = *m_pDeviceReader;
    readPercentSkill(*Statistics.mutable_critical_hit_chance());
    readPercentSkill(*Statistics.mutable_critical_extra_damage());
    readPercentSkill(*Statistics.mutable_life_leech());
    readPercentSkill(*Statistics.mutable_mana_leech());
    readPercentSkill(*Statistics.mutable_onslaught());
    readPercentSkill(*Statistics.mutable_ruse());
    readPercentSkill(*Statistics.mutable_momentum());
    readPercentSkill(*Statistics.mutable_transcendence());
    // From here on the values are bare 16 bit numbers, no longer read through readPercentSkill.
    Statistics.set_cleave_percent(Reader.readUInt16());
    Statistics.set_magic_shield_capacity_flat_bonus(Reader.readUInt16());
    Statistics.set_magic_shield_capacity_percent_bonus(Reader.readUInt16());
    // The five ranges have no count in front, so all five values must be on the wire even if they
    // are zero.
    Statistics.set_perfect_shot_damage_range_1(Reader.readUInt16());
    Statistics.set_perfect_shot_damage_range_2(Reader.readUInt16());
    Statistics.set_perfect_shot_damage_range_3(Reader.readUInt16());
    Statistics.set_perfect_shot_damage_range_4(Reader.readUInt16());
    Statistics.set_perfect_shot_damage_range_5(Reader.readUInt16());
    Statistics.set_damage_reflection(Reader.readUInt16());
    Statistics.set_current_blessings(Reader.readUInt8());
    Statistics.set_max_blessings(Reader.readUInt8());
    Statistics.set_attack_value(Reader.readUInt16());
    setOrKeepEnum(Statistics, &CharacterInfoCombatStatistics::set_attack_damage_type, EDamageType_IsValid,
        Reader.readUInt8(), CharacterInfoCombatStatistics::kAttackDamageTypeFieldNumber);
    // The percentage comes before its damage type, in the same order as the attack value and its
    // type above.
    Statistics.set_special_attack_conversion_percent(Reader.readUInt8());
    setOrKeepEnum(Statistics, &CharacterInfoCombatStatistics::set_special_attack_damage_type, EDamageType_IsValid,
        Reader.readUInt8(), CharacterInfoCombatStatistics::kSpecialAttackDamageTypeFieldNumber);
    Statistics.set_armor_value(Reader.readUInt16());
    Statistics.set_defense_value(Reader.readUInt16());
    Statistics.set_mitigation_percent(Reader.readDouble());
    for (quint8 Count = Reader.readUInt8(); Count > 0; --Count) {
        auto& Reduction = *Statistics.add_damage_reductions();
        setOrKeepEnum(Reduction, &EquipmentDamageReduction::set_damage_type, EDamageType_IsValid, Reader.readUInt8(),
            EquipmentDamageReduction::kDamageTypeFieldNumber);
        // Signed like the magic boosts, so a negative reduction survives the reading.
        Reduction.set_reduction(Reader.readInt16());
    }
    for (quint8 Count = Reader.readUInt8(); Count > 0; --Count) {
        auto& Concoction = *Statistics.add_concoctions();
        Concoction.set_appearance_type_id(Reader.readUInt16());
        // Sixteen bits of seconds reach at most 65535, which is 18 hours, 12 minutes and 15
        // seconds.
        Concoction.set_seconds_remaining(Reader.readUInt16());
    }
}

// Deaths and kills have the same page header and both begin an entry with time and description. A
// kill carries one byte more, so a wrong flag would put the reader out of step from the first
// entry on.
void TProtobufServerMessageTranslator::readCharacterInfoDeathsOrKills(
    GameserverMessageCyclopediaCharacterInfo& Message, bool Kills)
{
    zarno::shared::TIODeviceReader& Reader = *m_pDeviceReader;
    Message.set_current_page(Reader.readUInt16());
    Message.set_page_count(Reader.readUInt16());
    // This counts the entries in this message, not the pages. It is 16 bits wide, unlike the
    // one-byte counts of the statistics lists.
    for (quint16 Count = Reader.readUInt16(); Count > 0; --Count) {
        if (!Kills) {
            auto& Death = *Message.add_deaths();
            Death.set_time(Reader.readUInt32());
            Death.set_description(readString());
            continue;
        }
        auto& Kill = *Message.add_kills();
        Kill.set_time(Reader.readUInt32());
        Kill.set_description(readString());
        // The status byte ends a kill entry and has no counterpart in a death entry.
        setOrKeepEnum(Kill, &CharacterInfoKill::set_unjustified_status, EProtocolUnjustifiedStatus_IsValid,
            Reader.readUInt8(), CharacterInfoKill::kUnjustifiedStatusFieldNumber);
    }
}

void TProtobufServerMessageTranslator::readCharacterInfoAchievements(CharacterInfoAchievements& Achievements)
{
    zarno::shared::TIODeviceReader& Reader = *m_pDeviceReader;
    Achievements.set_achievement_points(Reader.readUInt16());
    Achievements.set_total_secret_achievements(Reader.readUInt16());
    for (quint16 Count = Reader.readUInt16(); Count > 0; --Count) {
        auto& Achievement = *Achievements.add_achievements();
        Achievement.set_achievement_id(Reader.readUInt16());
        Achievement.set_unlock_time(Reader.readUInt32());
        // The flag is kept in a local because it decides the layout of the rest of the entry. An
        // open achievement takes 2 + 4 + 1 = 7 bytes; a secret one adds two strings and a grade,
        // at least 5 more. For an open one the name, description and grade stay unset.
        const bool Secret = Reader.readBool();
        Achievement.set_is_secret(Secret);
        // Only a secret achievement, once unlocked, tells what it is.
        if (Secret) {
            Achievement.set_name(readString());
            Achievement.set_description(readString());
            Achievement.set_grade(Reader.readUInt8());
        }
    }
}

void TProtobufServerMessageTranslator::readCharacterInfoItems(CharacterInfoItemList& Items)
{
    using TItemList = ::google::protobuf::RepeatedPtrField<CharacterInfoItemDetail>;
    // The order of the lists in the braces is their order on the wire, so it must not be
    // rearranged. The pointers refer to fields of the same message and stay valid while the lists
    // are filled.
    for (TItemList* pList : { Items.mutable_inventory_items(), Items.mutable_store_inbox_items(),
             Items.mutable_stash_items(), Items.mutable_depot_items(), Items.mutable_inbox_items() }) {
        // Each of the five lists has its own count, and an empty one still sends its two zero
        // bytes.
        const quint16 Count = m_pDeviceReader->readUInt16();
        reserveCharacterInfoEntries(*pList, Count, *m_pDeviceReader, CharacterInfoItemEntrySize);
        for (quint16 Index = 0; Index < Count; ++Index) {
            auto& Item = *pList->Add();
            const quint16 TypeId = m_pDeviceReader->readUInt16();
            Item.set_appearance_type_id(TypeId);
            // Whether a tier byte follows depends on the type id alone; nothing in the message
            // announces it. An upgradeable item takes 7 bytes, any other 6. The local set must
            // therefore agree with the one the server uses, otherwise the amount and everything
            // after it are read one byte off.
            if (m_AppearanceTypeSets.contains(TAppearanceTypeSets::Upgradeable, TypeId)) {
                Item.set_upgrade_tier(m_pDeviceReader->readUInt8());
            }
            Item.set_amount(m_pDeviceReader->readUInt32());
        }
    }
}

// One entry of the outfit, mount or summon skin list. Without addons no byte is read for them and
// the field stays unset.
void TProtobufServerMessageTranslator::readCharacterInfoOutfitEntry(AvailableOutfitData& Outfit, bool WithAddons)
{
    Outfit.set_id(m_pDeviceReader->readUInt16());
    Outfit.set_name(readString());
    if (WithAddons) {
        Outfit.set_addons(m_pDeviceReader->readUInt8());
    }
    setOrKeepEnum(Outfit, &AvailableOutfitData::set_origin, EOutfitOrigin_IsValid, m_pDeviceReader->readUInt8(),
        AvailableOutfitData::kOriginFieldNumber);
    Outfit.set_store_offer_id(m_pDeviceReader->readUInt32());
}

// Reads three counted lists in a row: outfits, mounts and summon skins.
void TProtobufServerMessageTranslator::readCharacterInfoOutfits(CharacterInfoOutfitsMountsSummonSkins& Looks)
{
    const quint16 Outfits = m_pDeviceReader->readUInt16();
    // This comes after the count has been read, so the bytes left start with the first entry.
    reserveCharacterInfoEntries(*Looks.mutable_outfits(), Outfits, *m_pDeviceReader, CharacterInfoOutfitEntrySize);
    for (quint16 Index = 0; Index < Outfits; ++Index) {
        readCharacterInfoOutfitEntry(*Looks.add_outfits(), true);
    }
    // The colours follow only a list that has entries.
    if (Outfits != 0) {
        readOutfitColors(*Looks.mutable_outfit_colors());
    }
    const quint16 Mounts = m_pDeviceReader->readUInt16();
    reserveCharacterInfoEntries(*Looks.mutable_mounts(), Mounts, *m_pDeviceReader, CharacterInfoMountEntrySize);
    for (quint16 Index = 0; Index < Mounts; ++Index) {
        readCharacterInfoOutfitEntry(*Looks.add_mounts(), false);
    }
    // The mount colours depend on the mount count alone. A message can carry colours for outfits
    // and none for mounts, or the other way round.
    if (Mounts != 0) {
        readOutfitColors(*Looks.mutable_mount_colors());
    }
    // No colours follow the summon skins, whatever their count.
    const quint16 Skins = m_pDeviceReader->readUInt16();
    reserveCharacterInfoEntries(*Looks.mutable_summon_skins(), Skins, *m_pDeviceReader, CharacterInfoMountEntrySize);
    for (quint16 Index = 0; Index < Skins; ++Index) {
        readCharacterInfoOutfitEntry(*Looks.add_summon_skins(), false);
    }
}

// Alternates between single values and four counted lists. The first three lists have one-byte
// counts, the house items a two-byte one.
void TProtobufServerMessageTranslator::readCharacterInfoStorePurchases(CharacterInfoStorePurchases& Purchases)
{
    zarno::shared::TIODeviceReader& Reader = *m_pDeviceReader;
    Purchases.set_remaining_store_xp_boost(Reader.readUInt32());
    Purchases.set_remaining_daily_reward_xp_boost(Reader.readUInt32());
    const quint8 Blessings = Reader.readUInt8();
    reserveCharacterInfoEntries(
        *Purchases.mutable_store_blessings(), Blessings, Reader, CharacterInfoNamedCountEntrySize);
    for (quint8 Index = 0; Index < Blessings; ++Index) {
        auto& Blessing = *Purchases.add_store_blessings();
        Blessing.set_name(readString());
        Blessing.set_count(Reader.readUInt8());
    }
    Purchases.set_prey_slots(Reader.readUInt8());
    Purchases.set_prey_wildcards(Reader.readUInt8());
    Purchases.set_collection_tokens(Reader.readUInt8());
    Purchases.set_has_charm_expansion(Reader.readBool());
    Purchases.set_hirelings(Reader.readUInt8());
    const quint8 Jobs = Reader.readUInt8();
    // The reservation is only an upper estimate here, since an undeclared job takes its byte but
    // adds no entry to the list.
    reserveCharacterInfoEntries(*Purchases.mutable_hireling_jobs(), Jobs, Reader, CharacterInfoHirelingJobEntrySize);
    for (quint8 Index = 0; Index < Jobs; ++Index) {
        // An undeclared job is not listed, but kept as it came.
        setOrKeepEnum(Purchases, &CharacterInfoStorePurchases::add_hireling_jobs, EProtocolHirelingJob_IsValid,
            Reader.readUInt8(), CharacterInfoStorePurchases::kHirelingJobsFieldNumber);
    }
    const quint8 HirelingOutfits = Reader.readUInt8();
    reserveCharacterInfoEntries(
        *Purchases.mutable_hireling_outfits(), HirelingOutfits, Reader, CharacterInfoNamedCountEntrySize);
    for (quint8 Index = 0; Index < HirelingOutfits; ++Index) {
        auto& Outfit = *Purchases.add_hireling_outfits();
        Outfit.set_name(readString());
        Outfit.set_count(Reader.readUInt8());
    }
    const quint16 HouseItems = Reader.readUInt16();
    // This 16 bit count is where the cap matters most: with 12 bytes left and at least 5 per item,
    // room is made for 2 entries even if 65535 are announced.
    reserveCharacterInfoEntries(*Purchases.mutable_house_items(), HouseItems, Reader, CharacterInfoHouseItemEntrySize);
    for (quint16 Index = 0; Index < HouseItems; ++Index) {
        auto& Item = *Purchases.add_house_items();
        Item.set_appearance_type_id(Reader.readUInt16());
        Item.set_name(readString());
        Item.set_count(Reader.readUInt8());
    }
}

// Reads key and value pairs until the count is used up. Worn items and the character itself both
// end with such a block.
void TProtobufServerMessageTranslator::readCharacterInfoDetailLines(InspectObjectInformation& Inspected)
{
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        auto& Line = *Inspected.add_details();
        Line.set_key(readString());
        Line.set_value(readString());
    }
}

void TProtobufServerMessageTranslator::readCharacterInfoInspection(GameserverMessageCyclopediaCharacterInfo& Message)
{
    // The count covers the worn items only. A count of 3 therefore gives 4 entries in the list,
    // and a count of 0 gives 1.
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        auto& Inspected = *Message.add_inspect_objects();
        setOrKeepEnum(Inspected, &InspectObjectInformation::set_inventory_position, EInventoryPosition_IsValid,
            m_pDeviceReader->readUInt8(), InspectObjectInformation::kInventoryPositionFieldNumber);
        Inspected.set_name(readString());
        readObject(*Inspected.mutable_object(), 0);
        // The icon ids have their own one-byte count, which is present even for an item without
        // imbuements.
        for (quint8 Values = m_pDeviceReader->readUInt8(); Values > 0; --Values) {
            Inspected.add_imbuement_icon_ids(m_pDeviceReader->readUInt16());
        }
        readCharacterInfoDetailLines(Inspected);
    }
    // The character itself is always the last entry, also when it wears nothing.
    auto& Character = *Message.add_inspect_objects();
    // The character's entry starts with the name, without the position byte of an item, and has an
    // outfit in place of the object. Code that walks the list can tell it apart by that.
    Character.set_name(readString());
    readOutfitData(*Character.mutable_outfit(), true, true, true);
    readCharacterInfoDetailLines(Character);
}

void TProtobufServerMessageTranslator::readCharacterInfoAccount(CharacterInfoAccountInfos& Account)
{
    const bool Shown = m_pDeviceReader->readBool();
    Account.set_can_show_account_infos(Shown);
    if (!Shown) {
        // Nothing follows a false flag. The online and premium fields then stay at their default
        // of false, which means not told, so the flag has to be checked before they are used.
        return;
    }
    Account.set_is_online(m_pDeviceReader->readBool());
    Account.set_is_premium(m_pDeviceReader->readBool());
    Account.set_loyalty_title(readString());
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        auto& Badge = *Account.add_badges();
        Badge.set_badge_id(m_pDeviceReader->readUInt32());
        Badge.set_badge_name(readString());
    }
}

// Reads the id of the current title and then the list of titles, which includes locked ones, as
// the unlocked flag at the end of each entry shows.
void TProtobufServerMessageTranslator::readCharacterInfoTitles(CharacterInfoTitles& Titles)
{
    Titles.set_current_title_id(m_pDeviceReader->readUInt8());
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        auto& Title = *Titles.add_titles();
        // Title ids are one byte wide, while the badge ids of the account page take four.
        Title.set_title_id(m_pDeviceReader->readUInt8());
        Title.set_name(readString());
        Title.set_description(readString());
        // The two flags have the same width, so swapping these lines would not disturb the reading
        // but would silently exchange their meaning.
        Title.set_is_permanent(m_pDeviceReader->readBool());
        Title.set_is_unlocked(m_pDeviceReader->readBool());
    }
}

} // namespace zarno::protocol
