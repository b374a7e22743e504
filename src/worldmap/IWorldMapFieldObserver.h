#pragma once

#include "shared/geometry/TWorldMapCoordinate.h"

namespace zarno::worldmap {

// What the map messages tell the player's own map while they change the world map: the floor after a move of the
// centre, that the stored volume moved, and every field they wrote. The minimap's tile storage implements it, so
// that the world map names nothing of the minimap.
class IWorldMapFieldObserver
{
public:
    virtual ~IWorldMapFieldObserver() = default;

    virtual void setCurrentFloor(int Floor) = 0;
    virtual void markFieldlessPositions() = 0;
    virtual void onWorldMapFieldChanged(const TWorldMapCoordinate& Coordinate) = 0;
};

} // namespace zarno::worldmap
