/*
 * Pairs an ordinary object with the type id of another one, which is only stored and handed out
 * here, not looked up.
 */
#pragma once

#include "appearances/instances/TObjectAppearanceInstance.h"

namespace zarno::appearances {

// A decoration kit; it names the decoration it unpacks to.
class TDecoItemKitAppearanceInstance : public TObjectAppearanceInstance
{
public:
    TDecoItemKitAppearanceInstance(
        const TAppearanceType& Type, const quint16& DecorationObjectTypeId, const TAnimationInfo& AnimationInfo)
        : TObjectAppearanceInstance(Type, AnimationInfo)
        , m_DecorationObjectTypeId(DecorationObjectTypeId)
    {
        // Sets the default pattern explicitly, so the kit does not depend on what the base
        // constructor chose.
        setPattern(TSpritePattern{});
    }

    quint16 decorationObjectTypeId() const { return m_DecorationObjectTypeId; }

private:
    quint16 m_DecorationObjectTypeId = 0;
};

} // namespace zarno::appearances
