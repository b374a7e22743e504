/*
 * Picks a stack's picture once, at construction, by mapping its count to a position in a grid four
 * wide and two high.
 */
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"

#include "appearances/TAppearanceType.h"

namespace zarno::appearances {

TCumulativeObjectAppearanceInstance::TCumulativeObjectAppearanceInstance(
    const TAppearanceType& Type, const quint8& Count, const TAnimationInfo& AnimationInfo)
    : TObjectAppearanceInstance(Type, AnimationInfo)
    , m_Count(Count)
{
    // An empty count, or a type with a single pattern position, keeps the pattern the base class
    // set.
    if (m_Count == 0) {
        return;
    }
    const TAppearanceTypeSpritesInfo& Group = Type.frameGroupReference(EFrameGroup::OBJECT_INITIAL);
    if (Group.patternWidth > 1 || Group.patternHeight > 1 || Group.patternDepth > 1) {
        setPattern(patternForCount(m_Count));
    }
}

TSpritePattern TCumulativeObjectAppearanceInstance::patternForCount(quint8 Count)
{
    quint32 Index = 7;
    if (Count <= 4) {
        // Zero is caught first, since 0 - 1u would wrap to a huge index.
        Index = Count == 0 ? 0 : Count - 1u;
    } else if (Count < 10) {
        Index = 4;
    } else if (Count < 25) {
        Index = 5;
    } else if (Count < 50) {
        Index = 6;
    }
    // Row by row: 3 has index 2 and gives (2, 0); 30 has index 6 and gives (2, 1).
    return TSpritePattern{Index % 4, Index / 4, 0};
}

} // namespace zarno::appearances
