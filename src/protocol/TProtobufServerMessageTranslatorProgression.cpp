// The bosstiary, spell changes and passive abilities, the skill wheel and the exaltation forge.

#include "protocol/TProtobufServerMessageTranslator.h"

#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_progression.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "protobuf/payload_trade_progression.pb.h"
#include "protobuf/protocol_enums.pb.h"
#include "protocol/ServerMessageReading.h"
#include "shared/io/TIODeviceReader.h"

namespace zarno::protocol {

using namespace zarno::protobuf::protocol;

namespace {

constexpr quint8 PassiveCooldown = 0;
// For a kind other than 0 or 1, readPassiveAbilityData reads nothing after the kind byte.
constexpr quint8 PassiveCounter = 1;
// The wheel's slots come as a fixed run of values without a count.
constexpr int SkillWheelSlotCount = 36;
constexpr quint8 GemRegular = 1;
// The quality determines how many modifiers readSkillWheel reads: 0 has one, 1 has two and 2 has
// three.
constexpr quint8 GemGreater = 2;
// With this bonus a core count follows in readExaltationResult instead of an object, so the value
// must stay outside the range of hasResourceObject.
constexpr quint8 FusionBonusNoCoreCost = 2;

// Fusion bonuses after which the resource object follows.
bool hasResourceObject(quint8 Bonus)
{
    // Both ends belong to the range: 4 and 8 give true, 3 and 9 give false. readExaltationResult
    // relies on this to know whether another object is on the wire.
    return Bonus >= 4 && Bonus <= 8;
}

// The common start of a boss record, used by readBosstiary with more fields after it and by
// readBossSlots on its own. It reads a 32-bit race id and a rarity byte, and nothing that just one
// of the two needs.
void readProgressionBossDetail(zarno::shared::TIODeviceReader& Reader, BosstiaryBossDetail& Boss)
{
    Boss.set_race_id(Reader.readUInt32());
    setOrKeepEnum(Boss, &BosstiaryBossDetail::set_rarity, EProtocolBossRarity_IsValid, Reader.readUInt8(),
        BosstiaryBossDetail::kRarityFieldNumber);
}

} // namespace

// Follows the same contract as the other dispatchers: true after a reader has run, false with the
// envelope and the device left as they were.
bool TProtobufServerMessageTranslator::readProgressionPayload(quint8 Type, GameserverMessage& Envelope)
{
    switch (Type) {
    case GAMESERVER_MESSAGE_TYPE_SPELLDATAMODIFICATION:
        readSpellDataModification(addPayload<GameserverMessageSpellDataModification>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_BOSSTIARYSTATICDATA:
        readBosstiaryStaticData(addPayload<GameserverMessageBosstiaryStaticData>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_BOSSTIARY:
        readBosstiary(addPayload<GameserverMessageBosstiary>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_BOSSSLOTS:
        readBossSlots(addPayload<GameserverMessageBossSlots>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_PASSIVEABILITYDATA:
        readPassiveAbilityData(addPayload<GameserverMessagePassiveAbilityData>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_SKILLWHEEL:
        readSkillWheel(addPayload<GameserverMessageSkillWheel>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_EXALTATIONBASEDATA:
        readExaltationBaseData(addPayload<GameserverMessageExaltationBaseData>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_EXALTATIONDIALOGREFRESH:
        readExaltationDialogRefresh(addPayload<GameserverMessageExaltationDialogRefresh>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_EXALTATIONHISTORY:
        readExaltationHistory(addPayload<GameserverMessageExaltationHistory>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_EXALTATIONRESULT:
        readExaltationResult(addPayload<GameserverMessageExaltationResult>(Envelope));
        return true;
    default:
        return false;
    }
}

void TProtobufServerMessageTranslator::readSpellDataModification(GameserverMessageSpellDataModification& Message)
{
    // One message can change several spells, and nothing here merges entries: two modifications of
    // the same spell id remain two entries in wire order.
    for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
        auto& Modification = *Message.add_modifications();
        Modification.set_spell_id(m_pDeviceReader->readUInt16());
        setOrKeepEnum(Modification, &SpellDataModification::set_modification_type, EProtocolSpellModification_IsValid,
            m_pDeviceReader->readUInt8(), SpellDataModification::kModificationTypeFieldNumber);
        // The value is a signed 32-bit number, so a modification can lower as well as raise. Its
        // meaning depends on the type read just before it, so both stay in one entry.
        Modification.set_value(m_pDeviceReader->readInt32());
    }
}

void TProtobufServerMessageTranslator::readBosstiaryStaticData(GameserverMessageBosstiaryStaticData& Message)
{
    // Three sets of kill thresholds follow each other without a count. The braced list is walked
    // in the order written, so it defines the wire order, and all three submessages are created
    // before the first value is read.
    for (auto* pKills :
        { Message.mutable_unlock_kills_1(), Message.mutable_unlock_kills_2(), Message.mutable_unlock_kills_3() }) {
        pKills->set_kills_for_prowess(m_pDeviceReader->readUInt16());
        pKills->set_kills_for_expertise(m_pDeviceReader->readUInt16());
        pKills->set_kills_for_mastery(m_pDeviceReader->readUInt16());
    }
    // The points repeat the shape of the kill thresholds and start after all nine of those.
    // Merging the two loops into one would alternate kills and points and so misread both.
    for (auto* pPoints :
        { Message.mutable_boss_points_1(), Message.mutable_boss_points_2(), Message.mutable_boss_points_3() }) {
        pPoints->set_points_for_prowess(m_pDeviceReader->readUInt16());
        pPoints->set_points_for_expertise(m_pDeviceReader->readUInt16());
        pPoints->set_points_for_mastery(m_pDeviceReader->readUInt16());
    }
}

void TProtobufServerMessageTranslator::readBosstiary(GameserverMessageBosstiary& Message)
{
    for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
        auto& Entry = *Message.add_entries();
        // The boss detail comes first; the kills, the unlock grade and the tracking flag follow it
        // and belong to this message alone.
        readProgressionBossDetail(*m_pDeviceReader, *Entry.mutable_boss());
        Entry.set_kills(m_pDeviceReader->readUInt32());
        setOrKeepEnum(Entry, &BosstiaryEntry::set_unlock_grade, EProtocolBossUnlockGrade_IsValid,
            m_pDeviceReader->readUInt8(), BosstiaryEntry::kUnlockGradeFieldNumber);
        Entry.set_tracked(m_pDeviceReader->readBool());
    }
}

void TProtobufServerMessageTranslator::readBossSlots(GameserverMessageBossSlots& Message)
{
    Message.set_current_bosspoints(m_pDeviceReader->readUInt32());
    Message.set_maximum_bosspoints(m_pDeviceReader->readUInt32());
    Message.set_current_loot_bonus(m_pDeviceReader->readUInt16());
    Message.set_next_loot_bonus(m_pDeviceReader->readUInt16());
    // The three slots are on the wire each time, without a count or a flag here. readBossSlot must
    // consume each one exactly, as the next slot starts where it stops.
    readBossSlot(*Message.mutable_first_slot());
    readBossSlot(*Message.mutable_second_slot());
    readBossSlot(*Message.mutable_boosted_slot());
    // The flag tells whether a list follows at all. If it is false there is no count either, and
    // reading one would run into the next data. A true flag with a count of 0 leaves the same
    // empty list as a false one.
    if (m_pDeviceReader->readBool()) {
        for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
            readProgressionBossDetail(*m_pDeviceReader, *Message.add_bosses());
        }
    }
}

void TProtobufServerMessageTranslator::readPassiveAbilityData(GameserverMessagePassiveAbilityData& Message)
{
    setOrKeepEnum(Message, &GameserverMessagePassiveAbilityData::set_ability, PASSIVE_ABILITY_IsValid,
        m_pDeviceReader->readUInt8(), GameserverMessagePassiveAbilityData::kAbilityFieldNumber);
    // The kind is held as a raw byte because it selects the layout of the rest. It is also stored
    // in the message, where an undeclared kind is kept as an unknown field.
    const quint8 Kind = m_pDeviceReader->readUInt8();
    setOrKeepEnum(Message, &GameserverMessagePassiveAbilityData::set_data_type, PASSIVE_ABILITY_DATA_TYPE_IsValid, Kind,
        GameserverMessagePassiveAbilityData::kDataTypeFieldNumber);
    // A cooldown has two 32-bit times and a flag, a counter just two bytes. Taking the wrong
    // branch would leave the device in the middle of the data.
    if (Kind == PassiveCooldown) {
        Message.set_cooldown_seconds_1(m_pDeviceReader->readUInt32());
        Message.set_cooldown_seconds_2(m_pDeviceReader->readUInt32());
        Message.set_cooldown_flag(m_pDeviceReader->readBool());
    } else if (Kind == PassiveCounter) {
        Message.set_counter_value_1(m_pDeviceReader->readUInt8());
        Message.set_counter_value_2(m_pDeviceReader->readUInt8());
    }
}

void TProtobufServerMessageTranslator::readSkillWheel(GameserverMessageSkillWheel& Message)
{
    Message.set_creature_id(m_pDeviceReader->readUInt32());
    // When the flag is false, the message ends here and holds only the creature id. The early
    // return is required, since none of the fields below is on the wire in that case.
    if (!m_pDeviceReader->readBool()) {
        return;
    }
    setOrKeepEnum(Message, &GameserverMessageSkillWheel::set_open_mode, SKILL_WHEEL_OPEN_MODE_IsValid,
        m_pDeviceReader->readUInt8(), GameserverMessageSkillWheel::kOpenModeFieldNumber);
    setOrKeepEnum(Message, &GameserverMessageSkillWheel::set_vocation, EVocation_IsValid, m_pDeviceReader->readUInt8(),
        GameserverMessageSkillWheel::kVocationFieldNumber);
    Message.set_regular_skill_points(m_pDeviceReader->readUInt16());
    Message.set_special_skill_points(m_pDeviceReader->readUInt16());
    // A value's place in the list is its slot, so all 36 are added, zeros included. They take 72
    // bytes; with a different number, the count of item types below would be read from the wrong
    // place.
    for (int Slot = 0; Slot < SkillWheelSlotCount; ++Slot) {
        Message.add_tile_values(m_pDeviceReader->readUInt16());
    }
    for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
        Message.add_bonus_point_item_types(m_pDeviceReader->readUInt16());
    }
    // The ids are stored as they arrive and aren't checked against the gems, whose list comes
    // after them.
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        Message.add_socketed_gem_ids(m_pDeviceReader->readUInt8());
    }
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        auto& Gem = *Message.add_gems();
        Gem.set_gem_id(m_pDeviceReader->readUInt8());
        Gem.set_locked(m_pDeviceReader->readBool());
        setOrKeepEnum(Gem, &zarno::protobuf::protocol::Gem::set_domain_affinity, EProtocolGemDomainAffinity_IsValid,
            m_pDeviceReader->readUInt8(), zarno::protobuf::protocol::Gem::kDomainAffinityFieldNumber);
        // The raw quality is needed for the two tests below, as the message doesn't hold an
        // undeclared one in its quality field.
        const quint8 Quality = m_pDeviceReader->readUInt8();
        setOrKeepEnum(Gem, &zarno::protobuf::protocol::Gem::set_quality, EGemQualityLevel_IsValid, Quality,
            zarno::protobuf::protocol::Gem::kQualityFieldNumber);
        Gem.set_modifier_1(m_pDeviceReader->readUInt8());
        // The second modifier is there for qualities 1 and 2, the third for 2 alone. A gem of
        // quality 2 passes both tests and reads modifiers 1, 2 and 3 in order; any other quality
        // stops after the first.
        if (Quality == GemRegular || Quality == GemGreater) {
            Gem.set_modifier_2(m_pDeviceReader->readUInt8());
        }
        if (Quality == GemGreater) {
            Gem.set_modifier_3(m_pDeviceReader->readUInt8());
        }
    }
}

void TProtobufServerMessageTranslator::readExaltationBaseData(GameserverMessageExaltationBaseData& Message)
{
    for (quint8 Groups = m_pDeviceReader->readUInt8(); Groups > 0; --Groups) {
        // The classification comes once per group and is copied into each of the group's prices.
        const quint8 Classification = m_pDeviceReader->readUInt8();
        // The groups are flattened: a group of classification 4 with prices for two tiers becomes
        // two entries, each with classification 4. A group without prices leaves no entry.
        for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
            auto& Cost = *Message.add_gold_costs();
            Cost.set_classification(Classification);
            Cost.set_tier(m_pDeviceReader->readUInt8());
            Cost.set_gold_cost(m_pDeviceReader->readUInt64());
        }
    }
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        auto& Cost = *Message.add_transfer_core_costs();
        Cost.set_tier(m_pDeviceReader->readUInt8());
        Cost.set_core_cost(m_pDeviceReader->readUInt8());
    }
    // Fusion and transfer prices have the same layout, so one loop fills both lists through a
    // pointer to the repeated field. Each list brings its own count, and fusion comes first.
    for (auto* pCosts :
        { Message.mutable_convergence_fusion_gold_costs(), Message.mutable_convergence_transfer_gold_costs() }) {
        for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
            auto& Cost = *pCosts->Add();
            Cost.set_tier(m_pDeviceReader->readUInt8());
            Cost.set_gold_cost(m_pDeviceReader->readUInt64());
        }
    }
    // The closing values come without tags, so their order has to be kept. All are single bytes
    // except the current and the maximum dust limit, which take 16 bits each.
    Message.set_dust_per_sliver(m_pDeviceReader->readUInt8());
    Message.set_slivers_per_conversion(m_pDeviceReader->readUInt8());
    Message.set_slivers_per_core(m_pDeviceReader->readUInt8());
    Message.set_dust_limit_cost_offset(m_pDeviceReader->readUInt8());
    Message.set_current_dust_limit(m_pDeviceReader->readUInt16());
    Message.set_max_dust_limit(m_pDeviceReader->readUInt16());
    Message.set_fusion_dust_cost(m_pDeviceReader->readUInt8());
    Message.set_convergence_fusion_dust_cost(m_pDeviceReader->readUInt8());
    Message.set_transfer_dust_cost(m_pDeviceReader->readUInt8());
    Message.set_convergence_transfer_dust_cost(m_pDeviceReader->readUInt8());
    Message.set_fusion_success_chance(m_pDeviceReader->readUInt8());
    Message.set_fusion_success_chance_bonus(m_pDeviceReader->readUInt8());
    Message.set_improved_tier_loss(m_pDeviceReader->readUInt8());
}

void TProtobufServerMessageTranslator::readExaltationDialogRefresh(GameserverMessageExaltationDialogRefresh& Message)
{
    // Fusion groups count their objects with a uint8, transfer groups with a uint16.
    for (auto* pGroups : { Message.mutable_fusion_groups(), Message.mutable_convergence_fusion_groups() }) {
        // The widths are crossed over: fusion sends a 16-bit number of groups with 8-bit object
        // counts, transfer an 8-bit number of groups with 16-bit object counts. That is why the
        // two kinds have separate loops.
        for (quint16 Groups = m_pDeviceReader->readUInt16(); Groups > 0; --Groups) {
            auto& Group = *pGroups->Add();
            for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
                auto& Object = *Group.add_objects();
                readAppearanceTypeUpgradeable(*Object.mutable_object());
                // The amount is read after the object, because readAppearanceTypeUpgradeable
                // decides how much of the wire belongs to the object itself.
                Object.set_count(m_pDeviceReader->readUInt16());
            }
        }
    }
    for (auto* pGroups : { Message.mutable_transfer_groups(), Message.mutable_convergence_transfer_groups() }) {
        for (quint8 Groups = m_pDeviceReader->readUInt8(); Groups > 0; --Groups) {
            auto& Group = *pGroups->Add();
            // Each transfer group has two lists with their own counts, the sources first. Either
            // may be empty, and the other is still read.
            for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
                auto& Source = *Group.add_source_objects();
                readAppearanceTypeUpgradeable(*Source.mutable_object());
                Source.set_count(m_pDeviceReader->readUInt16());
            }
            for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
                auto& Target = *Group.add_target_objects();
                // A target is a plain 16-bit type and a count. Sources go through
                // readAppearanceTypeUpgradeable instead, so the two loops can't share their body.
                Target.set_type_id(m_pDeviceReader->readUInt16());
                Target.set_count(m_pDeviceReader->readUInt16());
            }
        }
    }
    // The dust limit follows all four group lists, so it comes out right only if every nested
    // count above was read with its proper width.
    Message.set_current_dust_limit(m_pDeviceReader->readUInt16());
}

void TProtobufServerMessageTranslator::readExaltationHistory(GameserverMessageExaltationHistory& Message)
{
    Message.set_current_page(m_pDeviceReader->readUInt16());
    Message.set_page_count(m_pDeviceReader->readUInt16());
    // The entries have an 8-bit count and no page number of their own; the current page read above
    // applies to the list as a whole.
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        readHistoryEntry(*Message.add_entries());
    }
}

void TProtobufServerMessageTranslator::readHistoryEntry(HistoryEntry& Entry)
{
    Entry.set_timestamp(m_pDeviceReader->readUInt32());
    // The action is stored as a plain byte without an enum check, unlike the action in
    // readExaltationResult, so any value ends up in the field itself.
    Entry.set_action_type(m_pDeviceReader->readUInt8());
    Entry.set_details(readString());
    Entry.set_highlighted(m_pDeviceReader->readBool());
}

void TProtobufServerMessageTranslator::readExaltationResult(GameserverMessageExaltationResult& Message)
{
    setOrKeepEnum(Message, &GameserverMessageExaltationResult::set_action, EExaltationAction_IsValid,
        m_pDeviceReader->readUInt8(), GameserverMessageExaltationResult::kActionFieldNumber);
    // The first flag is the convergence mark, the second the success.
    Message.set_convergence(m_pDeviceReader->readBool());
    Message.set_success(m_pDeviceReader->readBool());
    // Both objects are read whatever the success flag says, the input before the result. They have
    // the same type, so swapping the lines would go unnoticed by the parser.
    readAppearanceTypeUpgradeable(*Message.mutable_input_object());
    readAppearanceTypeUpgradeable(*Message.mutable_result_object());
    const quint8 Bonus = m_pDeviceReader->readUInt8();
    setOrKeepEnum(Message, &GameserverMessageExaltationResult::set_bonus, EXALTATION_FUSION_BONUS_IsValid, Bonus,
        GameserverMessageExaltationResult::kBonusFieldNumber);
    // The bonus decides what ends the message: 2 is followed by a one-byte core count, 4 to 8 by
    // an object, and anything else, such as 0 or 3, by nothing. The test uses the raw byte, so it
    // doesn't depend on the enum declaring the bonus.
    if (Bonus == FusionBonusNoCoreCost) {
        Message.set_core_count(m_pDeviceReader->readUInt8());
    } else if (hasResourceObject(Bonus)) {
        readAppearanceTypeUpgradeable(*Message.mutable_bonus_object());
    }
}

} // namespace zarno::protocol
