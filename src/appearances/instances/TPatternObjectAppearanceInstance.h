#pragma once

#include "appearances/instances/TObjectAppearanceInstance.h"
#include "shared/geometry/TWorldMapCoordinate.h"

namespace zarno::appearances {

// An object whose picture depends on its map position, such as a floor tile.
class TPatternObjectAppearanceInstance : public TObjectAppearanceInstance
{
public:
    TPatternObjectAppearanceInstance(const TAppearanceType& Type, const zarno::worldmap::TWorldMapCoordinate& Position,
        const TAnimationInfo& AnimationInfo);

    // Each coordinate reduced by the grid size of the type's OBJECT_INITIAL group.
    static TSpritePattern patternForPosition(
        const TAppearanceType& Type, const zarno::worldmap::TWorldMapCoordinate& Position);
};

} // namespace zarno::appearances
