/*
 * Adds an upgrade tier to an object, fixed at construction and read by objectTypeIdentity, where
 * it counts in both the ordering and the equality of identities.
 */
#pragma once

#include "appearances/instances/TObjectAppearanceInstance.h"

namespace zarno::appearances {

// An object with an upgrade tier.
class TUpgradeableObjectAppearanceInstance : public TObjectAppearanceInstance
{
public:
    TUpgradeableObjectAppearanceInstance(const TAppearanceType& Type, const quint8& Tier, const TAnimationInfo& AnimationInfo)
        : TObjectAppearanceInstance(Type, AnimationInfo)
        , m_UpgradeTier(Tier)
    {
    }

    quint8 upgradeTier() const { return m_UpgradeTier; }

private:
    quint8 m_UpgradeTier = 0;
};

} // namespace zarno::appearances
