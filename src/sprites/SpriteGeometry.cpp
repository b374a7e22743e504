#include "sprites/SpriteGeometry.h"

#include "sprites/TSpritesheetMetadata.h"

namespace zarno::sprites {

QSize spriteSizeForSpriteType(int SpriteType)
{
    switch (SpriteType) {
    case 0:
        return QSize(32, 32);
    case 1:
        return QSize(32, 64);
    case 2:
        return QSize(64, 32);
    case 3:
        return QSize(64, 64);
    default:
        return QSize(0, 0);
    }
}

QRect spriteRectInSpritesheet(const TSpritesheetMetadata& Metadata, quint32 SpriteID)
{
    const QSize Size = spriteSizeForSpriteType(Metadata.spriteType);
    if (Size.isEmpty()) {
        return QRect();
    }
    // A lookup may answer with the sheet above a gap in the ids; such a sprite, or one past the sheet's last
    // row, has no place in it.
    const quint32 Columns = static_cast<quint32>(SpritesheetSideLength / Size.width());
    const quint32 Rows = static_cast<quint32>(SpritesheetSideLength / Size.height());
    if (SpriteID < Metadata.firstSpriteID || SpriteID - Metadata.firstSpriteID >= Columns * Rows) {
        return QRect();
    }
    const quint32 Offset = SpriteID - Metadata.firstSpriteID;
    return QRect(static_cast<int>(Offset % Columns) * Size.width(), static_cast<int>(Offset / Columns) * Size.height(),
        Size.width(), Size.height());
}

QRect rectCentredOn(const QSize& Size, const QPointF& Centre)
{
    const int Left = static_cast<int>(Centre.x() - Size.width() / 2);
    const int Top = static_cast<int>(Centre.y() - Size.height() / 2);
    return QRect(QPoint(Left, Top), Size);
}

} // namespace zarno::sprites
