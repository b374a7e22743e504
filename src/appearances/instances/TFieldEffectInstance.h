#pragma once

#include "appearances/instances/TEffectInstance.h"

namespace zarno::appearances {

// A graphical effect played on one map field.
class TFieldEffectInstance : public TEffectInstance
{
public:
    TFieldEffectInstance(const TAppearanceType& Type, const zarno::worldmap::TWorldMapCoordinate& Position,
        const quint8& Elevation, const TAnimationInfo& AnimationInfo);

    zarno::worldmap::TWorldMapSubfieldCoordinate subfieldPosition() const override;
    // At once without animation; after the last loop of a counted one.
    bool isFinished() const override;

private:
    zarno::worldmap::TWorldMapSubfieldCoordinate m_SubfieldPosition;
};

} // namespace zarno::appearances
