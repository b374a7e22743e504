#pragma once

#include <QtGlobal>

#include <memory>

namespace zarno::sprites {

// Names a picture without holding it: a sprite of a sheet, an image file, a minimap tile ... Two identifiers
// are the same key when their classes and kinds are the same and equals() answers true.
class ISpriteIdentifier
{
public:
    virtual ~ISpriteIdentifier() = default;
    virtual qint32 kind() const = 0;
    virtual std::unique_ptr<ISpriteIdentifier> clone() const = 0;
    // May assume that Other is of the own class.
    virtual bool equals(const ISpriteIdentifier& Other) const = 0;
    virtual quint32 hash() const = 0;
};

} // namespace zarno::sprites
