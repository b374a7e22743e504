#pragma once

#include "game/player/IPlayerDataProvider.h"

#include <array>

namespace zarno::cyclopedia {

// A character's combat statistics besides its skills, as the cyclopedia's character page receives them.
struct TCombatStatistics
{
    qint32 CleavePercent = 0;
    qint32 MagicShieldFlatBonus = 0;
    qint32 MagicShieldPercentBonus = 0;
    // Ranges 1 to 5.
    std::array<qint32, 5> PerfectShotExtraDamage {};
    qint32 DamageReflection = 0;
};

// A player data provider that also carries combat statistics; the skill rows of those statistics show only for
// such a provider.
class TCombatPlayerStatisticsProvider : public zarno::game::IPlayerDataProvider
{
public:
    ~TCombatPlayerStatisticsProvider() override = default;

    const TCombatStatistics& combatStatistics() const { return m_CombatStatistics; }
    void setCombatStatistics(const TCombatStatistics& Statistics) { m_CombatStatistics = Statistics; }

private:
    TCombatStatistics m_CombatStatistics;
};

} // namespace zarno::cyclopedia
