#pragma once

#include "sprites/ISpriteIdentifier.h"

namespace zarno::sprites {

// Names a picture of the program's own image files.
class IResourceSpriteIdentifier : public ISpriteIdentifier
{
public:
    static constexpr qint32 Kind = 1;

    qint32 kind() const override { return Kind; }
    virtual qint32 resourceKind() const = 0;
};

} // namespace zarno::sprites
