#pragma once

#include "appearances/sprites/TAppearanceInstanceSpriteSequence.h"
#include "appearances/TOutfitConfiguration.h"

#include <QColor>

#include <array>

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
    static std::array<QColor, 4> paletteColours(const TOutfitConfiguration& Configuration);
    static qint32 colourKey(const std::array<QColor, 4>& Colours);

    TSpriteInfoPointer colourLayer(const TSpritePattern& Pattern, quint64 Phase, const QRect& Rect) const;

    TOutfitConfiguration m_Configuration;
    // The configuration's palette colours and their key, made once for all layers and phases.
    std::array<QColor, 4> m_Colors = paletteColours(m_Configuration);
    qint32 m_ColorKey = colourKey(m_Colors);
};

} // namespace zarno::appearances
