/*
 * Plays an effect at a pixel position worked out once from its field, and takes its end from the
 * sprite sequence's animator.
 */
#include "appearances/instances/TFieldEffectInstance.h"

#include "animation/TAnimator.h"
#include "appearances/sprites/TAppearanceInstanceSpriteSequence.h"

namespace zarno::appearances {

TFieldEffectInstance::TFieldEffectInstance(const TAppearanceType& Type,
    const zarno::worldmap::TWorldMapCoordinate& Position, const quint8& Elevation, const TAnimationInfo& AnimationInfo)
    : TEffectInstance(Type, Position, AnimationInfo)
    , m_SubfieldPosition(Position.x * 32 - Elevation, Position.y * 32 - Elevation, Position.z)
{
}

zarno::worldmap::TWorldMapSubfieldCoordinate TFieldEffectInstance::subfieldPosition() const
{
    return m_SubfieldPosition;
}

bool TFieldEffectInstance::isFinished() const
{
    const auto pAnimator = m_pSpriteSequence ? m_pSpriteSequence->animator() : nullptr;
    // Without an animator nothing could ever set the flag, so the owner would keep the effect
    // forever.
    return !pAnimator || pAnimator->finished;
}

} // namespace zarno::appearances
