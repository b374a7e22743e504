#pragma once

#include "player/IPlayerDataProvider.h"
#include "protobuf/ProtocolForward.h"

#include <memory>

namespace zarno::cyclopedia {

// Makes a character's general statistics answer look like player data, so the skill rows of the sidebar serve the
// character page too. Answers what the record carries and zero for everything else; never changes.
class TGeneralPlayerStatisticsProvider : public zarno::game::IPlayerDataProvider
{
public:
    using TRecord = zarno::protobuf::protocol::CharacterInfoGeneralStatistics;

    // Throws std::runtime_error "unhandled enum value" for a magic boost of an unknown damage type.
    explicit TGeneralPlayerStatisticsProvider(std::unique_ptr<TRecord> pRecord);
    ~TGeneralPlayerStatisticsProvider() override;

    qint32 getHitpoints() const override;
    qint32 getMaxHitpoints() const override;
    qint32 getMana() const override;
    qint32 getMaxMana() const override;
    quint8 getSoulpoints() const override;
    zarno::game::TPlayerSpeed getSpeed() const override;
    qint64 getExperience() const override;
    quint16 getLevel() const override;
    quint8 getLevelPercent() const override;
    const zarno::game::TExperienceGainFactors& getExperienceGainFactors() const override { return m_GainFactors; }
    qint32 getFreeCapacity() const override;
    qint32 getTotalCapacity() const override;
    qint32 getBaseCapacity() const override;
    // Zeros for a row kind without a skill record.
    zarno::game::TSkillValue getSkill(int SkillType) const override;
    zarno::game::TSkillValue getOnslaught() const override { return {}; }
    zarno::game::TSkillValue getRuse() const override { return {}; }
    zarno::game::TSkillValue getMomentum() const override { return {}; }
    zarno::game::TSkillValue getTranscendence() const override { return {}; }
    const TDamageTypeValues& getDamageTypeValues() const override { return m_MagicBoosts; }
    qint32 getStaminaMinutes() const override;
    qint64 getFoodSeconds() const override;
    qint32 getOfflineTrainingMinutes() const override;
    qint64 getStoreXpBoostSeconds() const override;
    bool getXpBoostButtonFlag() const override;

    // The protocol skill type a skill row reads, -1 for rows without one.
    static int protocolSkillTypeOfRow(int SkillType);

private:
    std::unique_ptr<TRecord> m_pRecord;
    TDamageTypeValues m_MagicBoosts;
    zarno::game::TExperienceGainFactors m_GainFactors;
};

} // namespace zarno::cyclopedia
