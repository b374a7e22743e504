#pragma once

#include "player/IPlayerDataProvider.h"
#include "protobuf/ProtocolForward.h"

#include <array>
#include <memory>
#include <vector>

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

// One active concoction: its object type and the seconds it still lasts.
struct TActiveConcoction
{
    quint16 appearanceTypeId = 0;
    qint64 secondsRemaining = 0;
};

// Makes a character's combat statistics answer look like player data: the critical, leech and combat bonus rows
// read from it, everything else reads zero. The skill rows of those statistics show only for such a provider.
// Never changes after construction.
class TCombatPlayerStatisticsProvider : public zarno::game::IPlayerDataProvider
{
public:
    using TRecord = zarno::protobuf::protocol::CharacterInfoCombatStatistics;

    explicit TCombatPlayerStatisticsProvider(std::unique_ptr<TRecord> pRecord);
    ~TCombatPlayerStatisticsProvider() override;

    const TRecord& record() const { return *m_pRecord; }
    const TCombatStatistics& combatStatistics() const { return m_CombatStatistics; }
    // Built anew on each call, in record order.
    std::vector<TActiveConcoction> activeConcoctions() const;

    qint32 getHitpoints() const override { return 0; }
    qint32 getMaxHitpoints() const override { return 0; }
    qint32 getMana() const override { return 0; }
    qint32 getMaxMana() const override { return 0; }
    quint8 getSoulpoints() const override { return 0; }
    zarno::game::TPlayerSpeed getSpeed() const override { return {}; }
    qint64 getExperience() const override { return 0; }
    quint16 getLevel() const override { return 0; }
    quint8 getLevelPercent() const override { return 0; }
    // 100 percent.
    const zarno::game::TExperienceGainFactors& getExperienceGainFactors() const override { return m_GainFactors; }
    qint32 getFreeCapacity() const override { return 0; }
    qint32 getTotalCapacity() const override { return 0; }
    qint32 getBaseCapacity() const override { return 0; }
    // The critical hit and leech rows; zeros for any other row kind.
    zarno::game::TSkillValue getSkill(int SkillType) const override;
    zarno::game::TSkillValue getOnslaught() const override;
    zarno::game::TSkillValue getRuse() const override;
    zarno::game::TSkillValue getMomentum() const override;
    zarno::game::TSkillValue getTranscendence() const override;
    const TDamageTypeValues& getDamageTypeValues() const override { return m_NoDamageTypeValues; }
    qint32 getStaminaMinutes() const override { return 0; }
    qint64 getFoodSeconds() const override { return 0; }
    qint32 getOfflineTrainingMinutes() const override { return 0; }
    qint64 getStoreXpBoostSeconds() const override { return 0; }
    bool getXpBoostButtonFlag() const override { return false; }

private:
    std::unique_ptr<TRecord> m_pRecord;
    TCombatStatistics m_CombatStatistics;
    TDamageTypeValues m_NoDamageTypeValues;
    zarno::game::TExperienceGainFactors m_GainFactors;
};

} // namespace zarno::cyclopedia
