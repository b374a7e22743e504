#pragma once

#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "appearances/TOutfitConfiguration.h"

namespace zarno::appearances {

// An outfit drawn with its four colours through the type's colour mask and with its add-ons.
class TCustomizableOutfitAppearanceInstance : public TOutfitAppearanceInstance
{
public:
    TCustomizableOutfitAppearanceInstance(const TAppearanceType& Type, quint8 LookDirection,
        const TOutfitConfiguration& Configuration, const TAnimationInfo& AnimationInfo);

    void setLook(quint8 IdleLook, quint8 MovingLook, quint8 PatternDepth, bool Force) override;
    void refreshPortrait() override;
    virtual TOutfitConfiguration outfitConfiguration() const;

private:
    TOutfitConfiguration m_Configuration;
};

} // namespace zarno::appearances
