#pragma once

#include <QPoint>
#include <QRect>

#include <memory>

class QSGTexture;

namespace zarno::renderer {

// A texture made from (part of) a sprite's image, and where it is drawn relative to the sprite's origin. Shared
// by the texture cache and the scene-graph nodes that show it.
class TSpriteTexture
{
public:
    // Offset is the top-left corner, in image pixels, of the part of the sprite's image the texture was made of;
    // Scale is image pixels per drawing unit.
    TSpriteTexture(std::shared_ptr<QSGTexture> pTexture, const QPoint& Offset, double Scale);

    const std::shared_ptr<QSGTexture>& texture() const { return m_pTexture; }
    const QPoint& offset() const { return m_Offset; }
    double scale() const { return m_Scale; }
    // Offset and texture size in image pixels.
    const QRect& imageRect() const { return m_ImageRect; }
    // The same in drawing units.
    const QRect& drawRect() const { return m_DrawRect; }

    // Must not be reused: made from a placeholder image, or dropped from the cache on request.
    bool temporary = false;
    // Made from a sprite exempt from the texture budget: the cache neither counts nor trims it.
    bool isExemptFromTextureBudget = false;

private:
    std::shared_ptr<QSGTexture> m_pTexture;
    QPoint m_Offset;
    double m_Scale = 1.0;
    QRect m_ImageRect;
    QRect m_DrawRect;
};

} // namespace zarno::renderer
