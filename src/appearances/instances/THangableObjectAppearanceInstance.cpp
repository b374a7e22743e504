/*
 * Turns a hook direction into the sprite column of a hung object and keeps the unclamped
 * direction, which objectTypeIdentity reads back.
 */
#include "appearances/instances/THangableObjectAppearanceInstance.h"

#include "appearances/TAppearanceType.h"

#include <algorithm>

namespace zarno::appearances {

THangableObjectAppearanceInstance::THangableObjectAppearanceInstance(
    const TAppearanceType& Type, const TAnimationInfo& AnimationInfo)
    : TObjectAppearanceInstance(Type, AnimationInfo)
{
    setHookDirection(0);
}

void THangableObjectAppearanceInstance::setHookDirection(quint32 Direction)
{
    m_HookDirection = Direction;
    const quint32 Columns = appearanceType().frameGroupReference(EFrameGroup::OBJECT_INITIAL).patternWidth;
    // Clamped to the last column: with 2 columns, direction 2 shows column 1. A width of zero
    // gives column 0, since the unsigned subtraction would wrap round.
    setPattern(TSpritePattern{std::min(Direction, Columns == 0 ? 0 : Columns - 1), 0, 0});
}

quint32 THangableObjectAppearanceInstance::hookDirection() const
{
    return m_HookDirection;
}

} // namespace zarno::appearances
