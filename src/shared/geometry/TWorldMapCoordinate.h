#pragma once

#include "shared/geometry/TCoordinate.h"
#include "shared/geometry/TWorldMapExtent.h"

#include <QMetaType>

class QDebug;

namespace zarno::worldmap {

// A position in the game world: x grows to the east, y to the south, z is the floor (0 highest, 7 the
// surface, 15 the lowest).
class TWorldMapCoordinate : public ::shared::TCoordinate
{
public:
    TWorldMapCoordinate() = default;
    TWorldMapCoordinate(qint32 X, qint32 Y, qint32 Z);

    // Hides the base's version so that moving a world-map coordinate keeps its type.
    TWorldMapCoordinate translated(const TWorldMapExtent& Extent) const;
};

QDebug operator<<(QDebug Stream, const TWorldMapCoordinate& Coordinate);

} // namespace zarno::worldmap

Q_DECLARE_METATYPE(zarno::worldmap::TWorldMapCoordinate)
