#pragma once

#include "player/TSkillValue.h"

#include <QtGlobal>

#include <utility>
#include <vector>

namespace zarno::game {

// Read access to a character's values, for views that show the own character or another one.
class IPlayerDataProvider
{
public:
    // (internal damage type, value) pairs.
    using TDamageTypeValues = std::vector<std::pair<qint32, qint32>>;

    virtual ~IPlayerDataProvider() = default;

    virtual qint32 getHitpoints() const = 0;
    virtual qint32 getMaxHitpoints() const = 0;
    virtual qint32 getMana() const = 0;
    virtual qint32 getMaxMana() const = 0;
    virtual quint8 getSoulpoints() const = 0;
    virtual TPlayerSpeed getSpeed() const = 0;
    virtual qint64 getExperience() const = 0;
    virtual quint16 getLevel() const = 0;
    virtual quint8 getLevelPercent() const = 0;
    virtual const TExperienceGainFactors& getExperienceGainFactors() const = 0;
    // Capacities in hundredths, as sent.
    virtual qint32 getFreeCapacity() const = 0;
    virtual qint32 getTotalCapacity() const = 0;
    virtual qint32 getBaseCapacity() const = 0;
    // Throws std::out_of_range "invalid map<K, T> key" for a type that is no skill of the skills view.
    virtual TSkillValue getSkill(int SkillType) const = 0;
    virtual TSkillValue getOnslaught() const = 0;
    virtual TSkillValue getRuse() const = 0;
    virtual TSkillValue getMomentum() const = 0;
    virtual TSkillValue getTranscendence() const = 0;
    virtual const TDamageTypeValues& getDamageTypeValues() const = 0;
    virtual qint32 getStaminaMinutes() const = 0;
    virtual qint64 getFoodSeconds() const = 0;
    virtual qint32 getOfflineTrainingMinutes() const = 0;
    virtual qint64 getStoreXpBoostSeconds() const = 0;
    virtual bool getXpBoostButtonFlag() const = 0;
};

} // namespace zarno::game
