/*
 * Cuts the sprite's pixels out of the shared sheet on each call of image and keeps no copy of
 * them.
 */
#include "sprites/TSpriteInSpritesheet.h"

namespace zarno::sprites {

TSpriteInSpritesheet::TSpriteInSpritesheet(TSpritesheetPointer pSpritesheet, const QRect& PlacementRect,
    const QRect& InnerRect, bool IsOpaque, double Scale)
    : TSprite(InnerRect.size(), Scale)
    , m_pSpritesheet(std::move(pSpritesheet))
    , m_PlacementRect(PlacementRect)
    , m_InnerRect(InnerRect)
    , m_IsOpaque(IsOpaque)
{
}

QImage TSpriteInSpritesheet::image() const
{
    if (!m_pSpritesheet) {
        return QImage();
    }
    // InnerRect is moved to sheet coordinates: with the placement at (64, 32), an inner rectangle
    // at (4, 6) of 20 x 18 is copied from (68, 38).
    QImage Image = m_pSpritesheet->copy(m_InnerRect.translated(m_PlacementRect.topLeft()));
    if (m_IsOpaque) {
        // RGB32 has no alpha channel, so the texture can be treated as opaque.
        Image = Image.convertToFormat(QImage::Format_RGB32);
    }
    return Image;
}

} // namespace zarno::sprites
