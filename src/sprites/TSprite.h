#pragma once

#include <QImage>
#include <QSize>

namespace zarno::sprites {

// A resolved picture that hands out its pixels when a texture is made of it.
class TSprite
{
public:
    explicit TSprite(const QSize& Size, double Scale = 1.0)
        : m_Size(Size)
        , m_Scale(Scale)
    {
    }
    virtual ~TSprite() = default;

    virtual QImage image() const = 0;
    virtual const QSize& size() const { return m_Size; }
    virtual double scale() const { return m_Scale; }

    bool useAtlas = true;
    bool trimTransparentBorder = false;
    // Its texture is not counted against the texture provider's memory budget and is not trimmed to meet it.
    bool isExemptFromTextureBudget = false;
    // A stand-in picture until the real one is available: its texture is never reused.
    bool isPlaceholder = false;

private:
    QSize m_Size;
    double m_Scale = 1.0;
};

} // namespace zarno::sprites
