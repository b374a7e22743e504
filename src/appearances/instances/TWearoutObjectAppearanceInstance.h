#pragma once

#include "appearances/instances/TObjectAppearanceInstance.h"

#include <QString>

namespace zarno::appearances {

// An object that wears out after a number of uses.
class TWearoutObjectAppearanceInstance : public TObjectAppearanceInstance
{
public:
    TWearoutObjectAppearanceInstance(
        const TAppearanceType& Type, const quint32& Count, const bool& Hidden, const TAnimationInfo& AnimationInfo)
        : TObjectAppearanceInstance(Type, AnimationInfo)
        , m_Count(Count)
        , m_Hidden(Hidden)
    {
    }

    // The grouped count and its short form, joined by U+009C; empty while hidden unless forced.
    QString amountText(bool ForceShow) const;
    quint32 count() const { return m_Count; }

private:
    quint32 m_Count = 0;
    bool m_Hidden = false;
};

} // namespace zarno::appearances
