#pragma once

#include "sprites/TSpritesheetID.h"

#include <QtGlobal>

#include <limits>

namespace zarno::sprites {

// Where a contiguous range of sprite ids lives: one sheet file, all sprites of one sprite type.
class TSpritesheetMetadata
{
public:
    // Stands for "no sheet" wherever a lookup fails; callers compare the id against InvalidSpritesheetID.
    static TSpritesheetMetadata invalid();
    static const QString InvalidSpritesheetID;

    TSpritesheetID spritesheetID;
    quint32 firstSpriteID = std::numeric_limits<quint32>::max();
    quint32 lastSpriteID = std::numeric_limits<quint32>::max();
    qint32 spriteType = 0;

    bool contains(quint32 SpriteID) const { return firstSpriteID <= SpriteID && SpriteID <= lastSpriteID; }
};

} // namespace zarno::sprites
