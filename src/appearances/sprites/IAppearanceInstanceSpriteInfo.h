#pragma once

#include "sprites/ISpriteIdentifier.h"

#include <QRect>
#include <QSize>

namespace zarno::appearances {

// What an appearance instance shows in one frame; at the same time the key of its texture.
class IAppearanceInstanceSpriteInfo : public zarno::sprites::ISpriteIdentifier
{
public:
    static constexpr qint32 Kind = 2;

    qint32 kind() const override { return Kind; }
    virtual qint32 spriteInfoKind() const = 0;
    // The part of the resolved picture that the texture is made of.
    virtual QRect sourceRect() const = 0;
    virtual QSize spriteSize() const = 0;
};

} // namespace zarno::appearances
