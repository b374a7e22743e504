/*
 * Serves one general statistics record through the player data interface. The constructor takes
 * the record over and works out the gain factors and magic boosts once, since their getters return
 * references to members; the other record values are converted on each call. Skill rows go through
 * protocolSkillTypeOfRow, which translates the row number into the protocol's numbering before
 * getSkill searches the record.
 */
#include "cyclopedia/characterinfo/TGeneralPlayerStatisticsProvider.h"

#include "enumconversion/TEnumConversionTable.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/payload_character_info.pb.h"
#include "protocol/ProtocolEnumConverters.h"

#include <algorithm>

namespace zarno::cyclopedia {

namespace {

// Row kinds of the skill rows that the general statistics answer for.
constexpr int GeneralStatisticsFirstCombatRow = 21;
// Both ends count as combat rows: 21 and 24 are cut off in getSkill, while 20 and 25 go on to the
// row mapping.
constexpr int GeneralStatisticsLastCombatRow = 24;

} // namespace

// An absent record becomes an empty one, so the getters can dereference m_pRecord without a check.
TGeneralPlayerStatisticsProvider::TGeneralPlayerStatisticsProvider(std::unique_ptr<TRecord> pRecord)
    : m_pRecord(pRecord ? std::move(pRecord) : std::make_unique<TRecord>())
{
    // The server sends the factors in hundredths: 150 is 1.5.
    m_GainFactors.Base = m_pRecord->value_4() / 100.0;
    // Dividing by 100.0 and not by 100 keeps the fraction: 50 becomes 0.5, where an integer
    // division would give 0.
    m_GainFactors.LowLevelBonus = m_pRecord->value_6() / 100.0;
    m_GainFactors.StoreBoost = m_pRecord->value_7() / 100.0;
    m_GainFactors.HuntingFactor = m_pRecord->value_8() / 100.0;
    for (const auto& Boost : m_pRecord->magic_skill_boosts()) {
        // The table turns the protocol's damage type into the client's own number. An unknown type
        // throws here, before the object is complete, so no half-filled provider is handed out.
        const qint32 DamageType = zarno::protocol::damageTypeTable().toInternal(zarno::protobuf::protocol::rawEnumValue(
            Boost, Boost.has_damage_type(), Boost.damage_type(), Boost.kDamageTypeFieldNumber));
        // Boosts keep the record's order, and two for the same damage type stay two entries.
        m_MagicBoosts.emplace_back(DamageType, Boost.boost());
    }
}

// Defined here, where the protobuf header makes the record type complete, as unique_ptr needs that
// to delete it.
TGeneralPlayerStatisticsProvider::~TGeneralPlayerStatisticsProvider() = default;

qint32 TGeneralPlayerStatisticsProvider::getHitpoints() const
{
    return static_cast<qint32>(m_pRecord->hit_points());
}

qint32 TGeneralPlayerStatisticsProvider::getMaxHitpoints() const
{
    return static_cast<qint32>(m_pRecord->max_hit_points());
}

qint32 TGeneralPlayerStatisticsProvider::getMana() const
{
    return static_cast<qint32>(m_pRecord->mana());
}

qint32 TGeneralPlayerStatisticsProvider::getMaxMana() const
{
    return static_cast<qint32>(m_pRecord->max_mana());
}

quint8 TGeneralPlayerStatisticsProvider::getSoulpoints() const
{
    return static_cast<quint8>(m_pRecord->soul_points());
}

zarno::game::TPlayerSpeed TGeneralPlayerStatisticsProvider::getSpeed() const
{
    const auto& Speed = m_pRecord->speed();
    zarno::game::TPlayerSpeed Result;
    Result.Speed = static_cast<quint16>(Speed.value());
    Result.BaseSpeed = static_cast<quint16>(Speed.base_value());
    // The record has a single base value, so both base fields get the same number.
    Result.BaseSpeedCopy = static_cast<quint16>(Speed.base_value());
    Result.Factor = Speed.progress();
    return Result;
}

qint64 TGeneralPlayerStatisticsProvider::getExperience() const
{
    return static_cast<qint64>(m_pRecord->experience());
}

quint16 TGeneralPlayerStatisticsProvider::getLevel() const
{
    return static_cast<quint16>(m_pRecord->level());
}

quint8 TGeneralPlayerStatisticsProvider::getLevelPercent() const
{
    return static_cast<quint8>(m_pRecord->level_percent());
}

qint32 TGeneralPlayerStatisticsProvider::getFreeCapacity() const
{
    return static_cast<qint32>(m_pRecord->free_capacity());
}

qint32 TGeneralPlayerStatisticsProvider::getTotalCapacity() const
{
    return static_cast<qint32>(m_pRecord->capacity().value());
}

qint32 TGeneralPlayerStatisticsProvider::getBaseCapacity() const
{
    return static_cast<qint32>(m_pRecord->capacity().base_value());
}

// The two numberings do not run in parallel, so no fixed offset would do: rows 12, 13 and 14 map
// to 9, 8 and 10. A row without a case here reads zeros in getSkill, whatever the record holds.
int TGeneralPlayerStatisticsProvider::protocolSkillTypeOfRow(int SkillType)
{
    switch (SkillType) {
    case 4: // magic level
        return 1;
    case 10: // shielding
        return 6;
    case 11: // distance fighting
        return 7;
    case 12: // club fighting
        return 9;
    case 13: // sword fighting
        return 8;
    case 14: // axe fighting
        return 10;
    case 15: // fist fighting
        return 11;
    case 16: // fishing
        return 13;
    default:
        return -1;
    }
}

zarno::game::TSkillValue TGeneralPlayerStatisticsProvider::getSkill(int SkillType) const
{
    if (SkillType >= GeneralStatisticsFirstCombatRow && SkillType <= GeneralStatisticsLastCombatRow) {
        return {};
    }
    const int ProtocolType = protocolSkillTypeOfRow(SkillType);
    if (ProtocolType < 0) {
        return {};
    }
    const auto& Skills = m_pRecord->skills();
    // The search makes no demand on the order of the entries; if a type occurs twice, the first
    // one wins.
    const auto Found = std::find_if(Skills.begin(), Skills.end(),
        [ProtocolType](const auto& Entry) { return static_cast<int>(Entry.skill_type()) == ProtocolType; });
    if (Found == Skills.end()) {
        return {};
    }
    const auto& Skill = Found->skill();
    return { static_cast<double>(Skill.value()), static_cast<double>(Skill.base_value()),
        static_cast<double>(Skill.loyalty_value()), static_cast<double>(Skill.progress()) };
}

qint32 TGeneralPlayerStatisticsProvider::getStaminaMinutes() const
{
    return static_cast<qint32>(m_pRecord->stamina_minutes());
}

qint64 TGeneralPlayerStatisticsProvider::getFoodSeconds() const
{
    return static_cast<qint64>(m_pRecord->food());
}

qint32 TGeneralPlayerStatisticsProvider::getOfflineTrainingMinutes() const
{
    return static_cast<qint32>(m_pRecord->offline_training_minutes());
}

qint64 TGeneralPlayerStatisticsProvider::getStoreXpBoostSeconds() const
{
    return static_cast<qint64>(m_pRecord->experience_gain_rate());
}

bool TGeneralPlayerStatisticsProvider::getXpBoostButtonFlag() const
{
    return m_pRecord->value_10();
}

} // namespace zarno::cyclopedia
