/*
 * Makes a field effect repeat by setting its animator to loop forever at construction; it is
 * finished once stopped or when the base effect says so.
 */
#include "appearances/instances/TTutorialFieldEffectInstance.h"

#include "animation/TAnimator.h"
#include "appearances/sprites/TAppearanceInstanceSpriteSequence.h"

namespace zarno::appearances {

TTutorialFieldEffectInstance::TTutorialFieldEffectInstance(const TAppearanceType& Type,
    const zarno::worldmap::TWorldMapCoordinate& Position, const quint8& Elevation, const TAnimationInfo& AnimationInfo)
    : TFieldEffectInstance(Type, Position, Elevation, AnimationInfo)
{
    // Either the sequence or its animator may be missing, and then there is nothing to loop.
    if (const auto pAnimator = m_pSpriteSequence ? m_pSpriteSequence->animator() : nullptr) {
        pAnimator->loopForever = true;
    }
}

bool TTutorialFieldEffectInstance::isFinished() const
{
    return m_Stopped || TFieldEffectInstance::isFinished();
}

} // namespace zarno::appearances
