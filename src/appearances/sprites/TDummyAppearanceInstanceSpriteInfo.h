/*
 * A sprite info with no sprite, an empty rectangle and zero size.
 */
#pragma once

#include "appearances/sprites/IAppearanceInstanceSpriteInfo.h"

namespace zarno::appearances {

// Shows nothing; every dummy is the same key and never resolves.
class TDummyAppearanceInstanceSpriteInfo : public IAppearanceInstanceSpriteInfo
{
public:
    explicit TDummyAppearanceInstanceSpriteInfo(qint32 Value = 0)
        : m_Value(Value)
    {
    }

    std::unique_ptr<zarno::sprites::ISpriteIdentifier> clone() const override
    {
        return std::make_unique<TDummyAppearanceInstanceSpriteInfo>(*this);
    }
    // Accepts an Other of any kind without a cast, and dummies built with different values are
    // equal too. hash() is constant to match, since equal keys must hash alike.
    bool equals(const zarno::sprites::ISpriteIdentifier&) const override { return true; }
    quint32 hash() const override { return 0; }
    qint32 spriteInfoKind() const override { return 7; }
    QRect sourceRect() const override { return QRect(); }
    QSize spriteSize() const override { return QSize(0, 0); }

private:
    qint32 m_Value = 0;
};

} // namespace zarno::appearances
