/*
 * Builds a position from three numbers, taken as given without a range check.
 */
#include "worldmap/TWorldMapCoordinate.h"

namespace zarno::worldmap {

TWorldMapCoordinate::TWorldMapCoordinate(qint32 X, qint32 Y, qint32 Z)
    : x(X)
    , y(Y)
    , z(Z)
{
}

} // namespace zarno::worldmap
