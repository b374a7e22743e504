#pragma once

#include <QPoint>
#include <QRect>

#include <memory>

class QSGTexture;

namespace zarno::renderer {

// The texture provider's cache entry: a texture made from (part of) a sprite's image, and where it is drawn.
class TSpriteTexture
{
public:
    // Origin is the top left corner of the part of the sprite's image the texture was made from.
    TSpriteTexture(std::shared_ptr<QSGTexture> pTexture, double Scale, const QPoint& Origin);

    const std::shared_ptr<QSGTexture>& texture() const { return m_pTexture; }
    const QPoint& origin() const { return m_Origin; }
    double scale() const { return m_Scale; }
    const QRect& textureRect() const { return m_TextureRect; }
    // The texture rectangle in drawn pixels.
    const QRect& scaledRect() const { return m_ScaledRect; }

    bool isExemptFromTextureBudget = false;

private:
    std::shared_ptr<QSGTexture> m_pTexture;
    QPoint m_Origin;
    double m_Scale = 1.0;
    QRect m_TextureRect;
    QRect m_ScaledRect;
};

} // namespace zarno::renderer
