/*
 * Lets an object type stand in for an outfit by using its one sprite sequence for both standing
 * and walking.
 */
#pragma once

#include "appearances/sprites/TAppearanceInstanceSpriteSequence.h"
#include "appearances/instances/TOutfitAppearanceInstance.h"

namespace zarno::appearances {

// An object type shown where an outfit is expected; it has no looks.
class TObjectOutfitAppearanceInstance : public TOutfitAppearanceInstance
{
public:
    TObjectOutfitAppearanceInstance(const TAppearanceType& Type, const TAnimationInfo& AnimationInfo)
        : TOutfitAppearanceInstance(Type, AnimationInfo)
    {
        // Sharing the pointer matters: updateSequences compares the two and advances a shared
        // sequence once.
        m_pStandingSequence = m_pSpriteSequence;
        m_pWalkingSequence = m_pSpriteSequence;
        // Holds the sprite current at this moment; later frames reach the portrait through
        // refreshPortrait.
        m_pPortraitSpriteInfo = m_pSpriteSequence->currentSpriteInfo();
    }

    void setLook(quint8, quint8, quint8, bool) override {}
    void refreshPortrait() override { m_pPortraitSpriteInfo = m_pSpriteSequence->currentSpriteInfo(); }
};

} // namespace zarno::appearances
