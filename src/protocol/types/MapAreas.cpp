/*
 * Computes the box of map tiles seen from a position and cuts edge columns, edge rows and newly
 * visible floors out of it. Each slice starts from mapAreaAround, so a change there moves them
 * all. A box's corner belongs to its highest floor; each floor further down lies one tile further
 * left and up.
 */
#include "protocol/types/MapAreas.h"

#include <algorithm>

namespace zarno::worldmap {

namespace {

// On the position's own floor this reaches 8 tiles left and 9 right, 6 up and 7 down.
constexpr qint32 AreaWidth = 18;
constexpr qint32 AreaHeight = 14;
constexpr qint32 SurfaceFloor = 7;
constexpr qint32 LowestFloor = 15;

} // namespace

TWorldMapCuboid mapAreaAround(const TWorldMapCoordinate& Position)
{
    const qint32 Z = Position.z;
    // Above ground every floor from the sky down to the surface is seen; below ground two floors up and down.
    const qint32 TopFloor = Z <= SurfaceFloor ? 0 : Z - 2;
    // Underground the view is cut at floor 15: Z 8 sees five floors (6 to 10), Z 14 four, Z 15
    // three.
    const qint32 Depth = Z <= SurfaceFloor ? 8 : 3 + std::min(2, LowestFloor - Z);
    // For (100, 100, 7) the corner is (99, 101, 0); seven floors down that is (92, 94), 8 left of
    // and 6 above the position.
    const qint32 Shear = Z - TopFloor;
    return TWorldMapCuboid(Position.x + Shear - 8, Position.y + Shear - 6, TopFloor, AreaWidth, AreaHeight, Depth);
}

TWorldMapCuboid leftColumnArea(const TWorldMapCoordinate& Position)
{
    const TWorldMapCuboid Area = mapAreaAround(Position);
    const TWorldMapCoordinate& TopLeft = Area.highestTopLeftCoordinate;
    return TWorldMapCuboid(TopLeft.x, TopLeft.y, TopLeft.z, 1, AreaHeight, Area.extent.z);
}

TWorldMapCuboid rightColumnArea(const TWorldMapCoordinate& Position)
{
    const TWorldMapCuboid Area = mapAreaAround(Position);
    const TWorldMapCoordinate& TopLeft = Area.highestTopLeftCoordinate;
    return TWorldMapCuboid(TopLeft.x + AreaWidth - 1, TopLeft.y, TopLeft.z, 1, AreaHeight, Area.extent.z);
}

TWorldMapCuboid topRowArea(const TWorldMapCoordinate& Position)
{
    const TWorldMapCuboid Area = mapAreaAround(Position);
    const TWorldMapCoordinate& TopLeft = Area.highestTopLeftCoordinate;
    return TWorldMapCuboid(TopLeft.x, TopLeft.y, TopLeft.z, AreaWidth, 1, Area.extent.z);
}

TWorldMapCuboid bottomRowArea(const TWorldMapCoordinate& Position)
{
    const TWorldMapCuboid Area = mapAreaAround(Position);
    const TWorldMapCoordinate& TopLeft = Area.highestTopLeftCoordinate;
    return TWorldMapCuboid(TopLeft.x, TopLeft.y + AreaHeight - 1, TopLeft.z, AreaWidth, 1, Area.extent.z);
}

TWorldMapCuboid topFloorArea(const TWorldMapCoordinate& Position)
{
    const TWorldMapCuboid Area = mapAreaAround(Position);
    const TWorldMapCoordinate& TopLeft = Area.highestTopLeftCoordinate;
    if (Position.z >= 8) // underground: the one new floor two above
        return TWorldMapCuboid(TopLeft.x, TopLeft.y, TopLeft.z, AreaWidth, AreaHeight, 1);
    if (Position.z == SurfaceFloor) // back on the surface: floors 0 to 5 come into view
        return TWorldMapCuboid(TopLeft.x, TopLeft.y, TopLeft.z, AreaWidth, AreaHeight, 6);
    // Above the surface floors 0 to 7 were already in view, so the box is empty.
    return TWorldMapCuboid(TopLeft.x, TopLeft.y, TopLeft.z, 0, 0, 0);
}

TWorldMapCuboid bottomFloorArea(const TWorldMapCoordinate& Position)
{
    const TWorldMapCuboid Area = mapAreaAround(Position);
    const TWorldMapCoordinate& TopLeft = Area.highestTopLeftCoordinate;
    const qint32 Depth = Area.extent.z;
    const qint32 Z = Position.z;
    if (Z == 8) // just went underground: floors 8 to 10
        return TWorldMapCuboid(TopLeft.x - 2, TopLeft.y - 2, TopLeft.z + 2, AreaWidth, AreaHeight, 3);
    // Undoes the shift down to the lowest floor: (100, 100, 9) has corner (94, 96, 7) and depth 5,
    // giving (90, 92, 11).
    const qint32 LowestX = TopLeft.x - (Depth - 1);
    const qint32 LowestY = TopLeft.y - (Depth - 1);
    const qint32 LowestZ = TopLeft.z + Depth - 1;
    if (Z >= 9 && Z <= 13) // the one new floor two below
        return TWorldMapCuboid(LowestX, LowestY, LowestZ, AreaWidth, AreaHeight, 1);
    // Down to floor 7 the floors seen stay the same; at 14 and 15 floor 15 was already in view.
    return TWorldMapCuboid(LowestX, LowestY, LowestZ, 0, 0, 0);
}

} // namespace zarno::worldmap
