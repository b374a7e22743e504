#pragma once

#include "appearances/instances/TObjectAppearanceInstance.h"

namespace zarno::appearances {

// A stack of objects; the count picks the stack picture.
class TCumulativeObjectAppearanceInstance : public TObjectAppearanceInstance
{
public:
    TCumulativeObjectAppearanceInstance(const TAppearanceType& Type, const quint8& Count, const TAnimationInfo& AnimationInfo);

    quint8 count() const { return m_Count; }
    // The pattern of a count on a grid larger than one position.
    static TSpritePattern patternForCount(quint8 Count);

private:
    quint8 m_Count = 0;
};

} // namespace zarno::appearances
