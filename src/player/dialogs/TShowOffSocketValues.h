#pragma once

#include "shared/geometry/TWorldMapCoordinate.h"

#include <QtGlobal>

namespace zarno::game {

// Where a show-off socket or podium stands and how it shows its outfit.
struct TShowOffSocketValues
{
    zarno::worldmap::TWorldMapCoordinate Position;
    quint8 Value = 0;
    quint16 ObjectTypeId = 0;
    quint8 ShowSocket = 0;
    quint8 ShowOutfit = 0;
    // 0 north, 1 east, 2 south, 3 west.
    quint8 LookDirection = 2;
};

} // namespace zarno::game
