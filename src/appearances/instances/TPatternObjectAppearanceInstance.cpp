#include "appearances/instances/TPatternObjectAppearanceInstance.h"

#include "appearances/TAppearanceType.h"

namespace zarno::appearances {

namespace {

// Positions are never negative on the map; the modulo of their unsigned form keeps the result in the grid.
quint32 reducedPatternCoordinate(qint32 Value, quint32 Size)
{
    return Size == 0 ? 0 : static_cast<quint32>(Value) % Size;
}

} // namespace

TPatternObjectAppearanceInstance::TPatternObjectAppearanceInstance(const TAppearanceType& Type,
    const zarno::worldmap::TWorldMapCoordinate& Position, const TAnimationInfo& AnimationInfo)
    : TObjectAppearanceInstance(Type, AnimationInfo)
{
    setPattern(patternForPosition(Type, Position));
}

TSpritePattern TPatternObjectAppearanceInstance::patternForPosition(
    const TAppearanceType& Type, const zarno::worldmap::TWorldMapCoordinate& Position)
{
    const TAppearanceTypeSpritesInfo& Group = Type.frameGroupReference(EFrameGroup::OBJECT_INITIAL);
    return TSpritePattern{reducedPatternCoordinate(Position.x, Group.patternWidth),
        reducedPatternCoordinate(Position.y, Group.patternHeight),
        reducedPatternCoordinate(Position.z, Group.patternDepth)};
}

} // namespace zarno::appearances
