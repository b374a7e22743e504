#pragma once

#include "sprites/TSprite.h"
#include "sprites/TSpritesheetPointer.h"

#include <QRect>

namespace zarno::sprites {

// A sprite cut from a sheet only when its image is asked for; it keeps the sheet alive after the cache let it go.
class TSpriteInSpritesheet : public TSprite
{
public:
    // InnerRect is relative to the sprite's top left corner.
    TSpriteInSpritesheet(TSpritesheetPointer pSpritesheet, const QRect& PlacementRect, const QRect& InnerRect,
        bool IsOpaque, double Scale = 1.0);

    QImage image() const override;

private:
    TSpritesheetPointer m_pSpritesheet;
    QRect m_PlacementRect;
    QRect m_InnerRect;
    bool m_IsOpaque = false;
};

} // namespace zarno::sprites
