#pragma once

#include "appearances/instances/TPatternObjectAppearanceInstance.h"
#include "shared/geometry/TWorldMapSubfieldCoordinate.h"

namespace zarno::appearances {

// A short-lived instance: its owner draws it where subfieldPosition says and drops it once it is finished.
class TEffectInstance : public TPatternObjectAppearanceInstance
{
public:
    using TPatternObjectAppearanceInstance::TPatternObjectAppearanceInstance;

    virtual zarno::worldmap::TWorldMapSubfieldCoordinate subfieldPosition() const = 0;
    virtual bool isFinished() const = 0;
};

} // namespace zarno::appearances
