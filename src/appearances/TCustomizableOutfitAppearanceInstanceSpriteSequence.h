#pragma once

#include "appearances/TAppearanceInstanceSpriteSequence.h"
#include "appearances/TOutfitConfiguration.h"

class QRect;

namespace zarno::appearances {

// The sequence of an outfit with colours and add-ons: each phase is the coloured base with the add-ons over it.
class TCustomizableOutfitAppearanceInstanceSpriteSequence : public TAppearanceInstanceSpriteSequence
{
public:
    using TAppearanceInstanceSpriteSequence::TAppearanceInstanceSpriteSequence;

    void setPattern(const TSpritePattern& Pattern, const TAnimationInfo& AnimationInfo,
        const TReverseAddonFlags& ReverseAddons, bool HonourReverseAddons) override;
    virtual void setOutfitConfiguration(const TOutfitConfiguration& Configuration);
    const TOutfitConfiguration& outfitConfiguration() const { return m_Configuration; }

private:
    TSpriteInfoPointer colourLayer(const TSpritePattern& Pattern, quint64 Phase, const QRect& Rect) const;

    TOutfitConfiguration m_Configuration;
};

} // namespace zarno::appearances
