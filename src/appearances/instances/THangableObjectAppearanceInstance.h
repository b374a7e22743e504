#pragma once

#include "appearances/instances/TObjectAppearanceInstance.h"

namespace zarno::appearances {

// An object hung on a wall; the hook direction (0 none, 1 south, 2 east) picks the column.
class THangableObjectAppearanceInstance : public TObjectAppearanceInstance
{
public:
    THangableObjectAppearanceInstance(const TAppearanceType& Type, const TAnimationInfo& AnimationInfo);

    virtual void setHookDirection(quint32 Direction);
    virtual quint32 hookDirection() const;

private:
    quint32 m_HookDirection = 0;
};

} // namespace zarno::appearances
