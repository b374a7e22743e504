#pragma once

#include "sprites/TSprite.h"

namespace zarno::sprites {

// A sprite that holds its own image.
class TSingleSprite : public TSprite
{
public:
    explicit TSingleSprite(const QImage& Image, double Scale = 1.0)
        : TSprite(Image.size(), Scale)
        , m_Image(Image)
    {
    }

    QImage image() const override { return m_Image; }

private:
    QImage m_Image;
};

} // namespace zarno::sprites
