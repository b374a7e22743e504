/*
 * Constructs world-map positions, moves them and prints them for debugging.
 */
#include "shared/geometry/TWorldMapCoordinate.h"

#include <QDebug>

namespace zarno::worldmap {

TWorldMapCoordinate::TWorldMapCoordinate(qint32 X, qint32 Y, qint32 Z)
    : ::shared::TCoordinate(X, Y, Z)
{
}

// Leaves this coordinate unchanged and returns the moved one: (100, 50, 7) by (1, -1, 0) gives
// (101, 49, 7).
TWorldMapCoordinate TWorldMapCoordinate::translated(const TWorldMapExtent& Extent) const
{
    return TWorldMapCoordinate(x + Extent.x, y + Extent.y, z + Extent.z);
}

QDebug operator<<(QDebug Stream, const TWorldMapCoordinate& Coordinate)
{
    // Five separate items, so the stream's own spacing applies.
    Stream << Coordinate.x << "," << Coordinate.y << "," << Coordinate.z;
    return Stream;
}

} // namespace zarno::worldmap
