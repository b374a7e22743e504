#pragma once

#include "shared/geometry/TWorldMapCoordinate.h"

#include <QDateTime>
#include <QString>

#include <cstdint>

namespace zarno::minimap {

// A symbol and a short text on one map field of the player's minimap.
struct TMinimapMarker
{
    zarno::worldmap::TWorldMapCoordinate coordinate;
    uint8_t symbolId = 0;
    QString text;
    QDateTime lastModifiedTimestamp;
};

} // namespace zarno::minimap
