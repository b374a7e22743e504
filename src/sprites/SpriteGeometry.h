#pragma once

#include <QPointF>
#include <QRect>
#include <QSize>

namespace zarno::sprites {

class TSpritesheetMetadata;

// Every sheet is a square of this many pixels.
constexpr int SpritesheetSideLength = 384;

// 32 x 32, 32 x 64, 64 x 32 or 64 x 64 for sprite types 0 to 3; an empty size for any other type.
QSize spriteSizeForSpriteType(int SpriteType);

// The sprite's rectangle in its sheet: sprites fill the sheet row by row from the top left. Empty for a
// sprite type without a size and for a sprite that does not lie in the sheet (below its first id, or past
// the sheet's last place).
QRect spriteRectInSpritesheet(const TSpritesheetMetadata& Metadata, quint32 SpriteID);

// A rectangle of the size whose centre is at the point: the left edge is the integer part of x minus the integer
// half of the width (alike for the top), so an odd size leans to the right and down.
QRect rectCentredOn(const QSize& Size, const QPointF& Centre);

} // namespace zarno::sprites
