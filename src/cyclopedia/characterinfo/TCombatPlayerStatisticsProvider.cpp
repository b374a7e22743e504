/*
 * Serves one combat statistics record through the player data interface. The constructor takes the
 * record over and copies the flat figures once, while skills, bonuses and concoctions are read
 * from the record on each call.
 */
#include "cyclopedia/characterinfo/TCombatPlayerStatisticsProvider.h"

#include "protobuf/payload_character_info.pb.h"

namespace zarno::cyclopedia {

namespace {

// Percent skills are read as a value and a base only, so the base also fills the third place,
// where the general provider puts the loyalty value, and progress is 0. A value of 12 on a base of
// 10 gives 12, 10, 10, 0.
zarno::game::TSkillValue combatProviderPercentSkill(const zarno::protobuf::protocol::PercentSkillInfo& Skill)
{
    return { static_cast<double>(Skill.value()), static_cast<double>(Skill.base_value()),
        static_cast<double>(Skill.base_value()), 0.0 };
}

} // namespace

// A null record is replaced by an empty one, as the getters dereference m_pRecord without a check.
TCombatPlayerStatisticsProvider::TCombatPlayerStatisticsProvider(std::unique_ptr<TRecord> pRecord)
    : m_pRecord(pRecord ? std::move(pRecord) : std::make_unique<TRecord>())
{
    const TRecord& Record = *m_pRecord;
    m_CombatStatistics.CleavePercent = static_cast<qint32>(Record.cleave_percent());
    m_CombatStatistics.MagicShieldFlatBonus = static_cast<qint32>(Record.magic_shield_capacity_flat_bonus());
    m_CombatStatistics.MagicShieldPercentBonus = static_cast<qint32>(Record.magic_shield_capacity_percent_bonus());
    // The index is the range minus one: the damage for range 3 is found at index 2.
    m_CombatStatistics.PerfectShotExtraDamage = { static_cast<qint32>(Record.perfect_shot_damage_range_1()),
        static_cast<qint32>(Record.perfect_shot_damage_range_2()),
        static_cast<qint32>(Record.perfect_shot_damage_range_3()),
        static_cast<qint32>(Record.perfect_shot_damage_range_4()),
        static_cast<qint32>(Record.perfect_shot_damage_range_5()) };
    m_CombatStatistics.DamageReflection = static_cast<qint32>(Record.damage_reflection());
}

TCombatPlayerStatisticsProvider::~TCombatPlayerStatisticsProvider() = default;

std::vector<TActiveConcoction> TCombatPlayerStatisticsProvider::activeConcoctions() const
{
    std::vector<TActiveConcoction> Concoctions;
    for (const auto& Concoction : m_pRecord->concoctions()) {
        Concoctions.push_back({ static_cast<quint16>(Concoction.appearance_type_id()),
            static_cast<qint64>(Concoction.seconds_remaining()) });
    }
    return Concoctions;
}

// The general provider answers zeros for exactly these four rows and this one zeros for all
// others, so no row gets figures from both.
zarno::game::TSkillValue TCombatPlayerStatisticsProvider::getSkill(int SkillType) const
{
    switch (SkillType) {
    case 21: // critical hit chance
        return combatProviderPercentSkill(m_pRecord->critical_hit_chance());
    case 22: // critical extra damage
        return combatProviderPercentSkill(m_pRecord->critical_extra_damage());
    case 23: // life leech
        return combatProviderPercentSkill(m_pRecord->life_leech());
    case 24: // mana leech
        return combatProviderPercentSkill(m_pRecord->mana_leech());
    default:
        return {};
    }
}

zarno::game::TSkillValue TCombatPlayerStatisticsProvider::getOnslaught() const
{
    return combatProviderPercentSkill(m_pRecord->onslaught());
}

zarno::game::TSkillValue TCombatPlayerStatisticsProvider::getRuse() const
{
    return combatProviderPercentSkill(m_pRecord->ruse());
}

zarno::game::TSkillValue TCombatPlayerStatisticsProvider::getMomentum() const
{
    return combatProviderPercentSkill(m_pRecord->momentum());
}

zarno::game::TSkillValue TCombatPlayerStatisticsProvider::getTranscendence() const
{
    return combatProviderPercentSkill(m_pRecord->transcendence());
}

} // namespace zarno::cyclopedia
