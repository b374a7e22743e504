/*
 * Does the arithmetic of field boxes on half-open ranges: the start corner belongs to the box, the
 * end corner lies just past it. Start, end and extent are stored side by side, and only the
 * constructor derives the end from the other two, so code that changes one of these public members
 * must keep all three in step. The shear enters in projectedToFloor(), the index calculation and
 * isInCuboid(); the other methods use the stored ranges as they are.
 */
#include "shared/geometry/TWorldMapCuboid.h"

#include <algorithm>
#include <limits>

namespace zarno::worldmap {

TWorldMapCuboid::TWorldMapCuboid(qint32 X, qint32 Y, qint32 Z, qint32 Width, qint32 Height, qint32 Depth)
    : highestTopLeftCoordinate(X, Y, Z)
    , lowestBottomRightCoordinate(X + Width, Y + Height, Z + Depth)
    , extent(Width, Height, Depth)
{
}

TWorldMapCuboid::TWorldMapCuboid(const TWorldMapCoordinate& Field)
    : TWorldMapCuboid(Field.x, Field.y, Field.z, 1, 1, 1)
{
}

// A default cuboid has a zero extent and is therefore invalid.
bool TWorldMapCuboid::isValid() const
{
    const TWorldMapCoordinate Origin(0, 0, 0);
    const qint64 Volume = qint64(extent.x) * extent.y * extent.z;
    return extent.x > 0 && extent.y > 0 && extent.z > 0 && Volume != 0 && !(highestTopLeftCoordinate < Origin)
        && !(lowestBottomRightCoordinate < Origin);
}

TWorldMapCuboid TWorldMapCuboid::intersected(const TWorldMapCuboid& Other) const
{
    const TWorldMapCoordinate OwnEnd = highestTopLeftCoordinate.translated(extent);
    const TWorldMapCoordinate OtherEnd = Other.highestTopLeftCoordinate.translated(Other.extent);
    const TWorldMapCoordinate& A = highestTopLeftCoordinate;
    const TWorldMapCoordinate& B = Other.highestTopLeftCoordinate;
    const TWorldMapCoordinate Start(std::max(A.x, B.x), std::max(A.y, B.y), std::max(A.z, B.z));
    const TWorldMapCoordinate End(
        std::min(OwnEnd.x, OtherEnd.x), std::min(OwnEnd.y, OtherEnd.y), std::min(OwnEnd.z, OtherEnd.z));
    // Only a gap between the boxes gives the default cuboid. Boxes that merely touch pass this
    // test and give a zero extent on that axis, which isValid() rejects too.
    if (End.x < Start.x || End.y < Start.y || End.z < Start.z)
        return TWorldMapCuboid();
    return TWorldMapCuboid(Start.x, Start.y, Start.z, End.x - Start.x, End.y - Start.y, End.z - Start.z);
}

TWorldMapCuboid TWorldMapCuboid::restrictedToFloors(qint32 FirstFloor, qint32 NumberOfFloors) const
{
    // The limiting box starts at 0, so adding the largest width cannot overflow. Floors 5 to 9
    // restricted to 2 floors from 7 leave 7 and 8; parts at negative x or y are cut off as well.
    constexpr qint32 Unbounded = std::numeric_limits<qint32>::max();
    return intersected(TWorldMapCuboid(0, 0, FirstFloor, Unbounded, Unbounded, NumberOfFloors));
}

TWorldMapCuboid TWorldMapCuboid::projectedToFloor(qint32 Floor) const
{
    const TWorldMapCoordinate& TopLeft = highestTopLeftCoordinate;
    // Going up moves the area right and down: from floor 7 to floor 5 the shift is 2, to floor 9
    // it is -2.
    const qint32 Shift = TopLeft.z - Floor;
    return TWorldMapCuboid(TopLeft.x + Shift, TopLeft.y + Shift, Floor, extent.x, extent.y, 1);
}

TWorldMapCoordinate TWorldMapCuboid::center() const
{
    const TWorldMapCoordinate& From = highestTopLeftCoordinate;
    const TWorldMapCoordinate& To = lowestBottomRightCoordinate;
    // Halving the difference rounds down: a start of 10 with width 5 gives 12. The floor is the
    // highest one, not the middle.
    return TWorldMapCoordinate(From.x + (To.x - From.x) / 2, From.y + (To.y - From.y) / 2, From.z);
}

TWorldMapCoordinate TWorldMapCuboid::calculateWorldMapCoordinateForIndexByColumnFirstAndSkyToGroundIncludingShearing(
    qint32 Index) const
{
    const qint32 Width = extent.x;
    const qint32 Height = extent.y;
    const qint32 Depth = extent.z;
    // An empty cuboid has no running numbers; answering its corner beats dividing by zero.
    if (Width <= 0 || Height <= 0 || Depth <= 0)
        return highestTopLeftCoordinate;
    // With width 3, height 2 and depth 2, Index 9 gives offsets x 1, y 1, z 1, and the shear then
    // brings x and y back to the corner's values, one floor down. Index 12, the volume, wraps
    // round to the first field.
    const qint32 OffsetX = (Index / Height) % Width;
    const qint32 OffsetY = Index % Height;
    const qint32 OffsetZ = qint32((qint64(Index) / (qint64(Width) * Height)) % Depth);
    const TWorldMapCoordinate& TopLeft = highestTopLeftCoordinate;
    return TWorldMapCoordinate(TopLeft.x + OffsetX - OffsetZ, TopLeft.y + OffsetY - OffsetZ, TopLeft.z + OffsetZ);
}

bool isInCuboid(const TWorldMapCuboid& Cuboid, const TWorldMapCoordinate& Coordinate)
{
    const TWorldMapCoordinate& Min = Cuboid.highestTopLeftCoordinate;
    const TWorldMapCoordinate& Max = Cuboid.lowestBottomRightCoordinate;
    if (Coordinate.z < Min.z || Coordinate.z >= Max.z)
        return false;
    // Undoes the shear so that each floor is tested against the top floor's range: with a corner
    // at (10, 10, 5), x 9 on floor 6 counts as 10 and is inside. The 64-bit sums cannot overflow.
    const qint64 Shear = qint64(Coordinate.z) - Min.z;
    const qint64 X = Coordinate.x + Shear;
    const qint64 Y = Coordinate.y + Shear;
    return X >= Min.x && X < Max.x && Y >= Min.y && Y < Max.y;
}

bool operator==(const TWorldMapCuboid& A, const TWorldMapCuboid& B)
{
    return A.highestTopLeftCoordinate == B.highestTopLeftCoordinate
        && A.lowestBottomRightCoordinate == B.lowestBottomRightCoordinate && A.extent == B.extent;
}

bool operator!=(const TWorldMapCuboid& A, const TWorldMapCuboid& B)
{
    return !(A == B);
}

} // namespace zarno::worldmap
