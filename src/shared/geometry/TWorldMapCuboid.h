#pragma once

#include "shared/geometry/TWorldMapCoordinate.h"
#include "shared/geometry/TWorldMapExtent.h"

#include <QMetaType>

namespace zarno::worldmap {

// A box of fields over several floors. The x and y ranges are those of the highest floor; every floor
// below is sheared one field up and to the left per floor, as the floors are drawn.
class TWorldMapCuboid
{
public:
    TWorldMapCuboid() = default;
    TWorldMapCuboid(qint32 X, qint32 Y, qint32 Z, qint32 Width, qint32 Height, qint32 Depth);
    // The cuboid of one field.
    explicit TWorldMapCuboid(const TWorldMapCoordinate& Field);

    bool isValid() const;
    TWorldMapCuboid intersected(const TWorldMapCuboid& Other) const;
    TWorldMapCuboid restrictedToFloors(qint32 FirstFloor, qint32 NumberOfFloors) const;
    TWorldMapCuboid projectedToFloor(qint32 Floor) const;
    TWorldMapCoordinate center() const;
    // The field with running number Index: y runs fastest, then x, then the floor from the sky down.
    TWorldMapCoordinate calculateWorldMapCoordinateForIndexByColumnFirstAndSkyToGroundIncludingShearing(
        qint32 Index) const;

    TWorldMapCoordinate highestTopLeftCoordinate;
    TWorldMapCoordinate lowestBottomRightCoordinate;
    TWorldMapExtent extent;
};

// The sheared containment test of a coordinate in any cuboid.
bool isInCuboid(const TWorldMapCuboid& Cuboid, const TWorldMapCoordinate& Coordinate);

bool operator==(const TWorldMapCuboid& A, const TWorldMapCuboid& B);
bool operator!=(const TWorldMapCuboid& A, const TWorldMapCuboid& B);

} // namespace zarno::worldmap

Q_DECLARE_METATYPE(zarno::worldmap::TWorldMapCuboid)
