#pragma once

#include <QtGlobal>

namespace zarno::game {

// One skill as the skills view shows it. Values that arrive as two fractions are kept as
// (first, second, second, 0).
struct TSkillValue
{
    double Value = 0.0;
    double BaseValue = 0.0;
    // Base value including the loyalty bonus.
    double LoyaltyValue = 0.0;
    // Progress to the next value, 0 to 100.
    double Progress = 0.0;

    bool operator==(const TSkillValue& Other) const
    {
        return Value == Other.Value && BaseValue == Other.BaseValue && LoyaltyValue == Other.LoyaltyValue
            && Progress == Other.Progress;
    }
    bool operator!=(const TSkillValue& Other) const { return !(*this == Other); }
};

// The player's speed; views colour it as raised or lowered against the base speed.
struct TPlayerSpeed
{
    quint16 Speed = 0;
    quint16 BaseSpeed = 0;
    quint16 BaseSpeedCopy = 0;
    double Factor = 0.0;
};

// Experience gain: (Base + LowLevelBonus + StoreBoost) x HuntingFactor.
struct TExperienceGainFactors
{
    double Base = 1.0;
    double LowLevelBonus = 0.0;
    double StoreBoost = 0.0;
    double HuntingFactor = 1.0;
};

} // namespace zarno::game
