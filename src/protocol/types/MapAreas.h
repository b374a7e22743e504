#pragma once

#include "shared/geometry/TWorldMapCuboid.h"

namespace zarno::worldmap {

// The areas the server's map messages describe around the player's position: the full area (18 × 14 fields
// on the player's floor, the visible floors sheared), its one-field strips, and the floors that come into
// view after a floor change. They tell how many fields a map message carries.
TWorldMapCuboid mapAreaAround(const TWorldMapCoordinate& Position);
TWorldMapCuboid leftColumnArea(const TWorldMapCoordinate& Position);
TWorldMapCuboid rightColumnArea(const TWorldMapCoordinate& Position);
TWorldMapCuboid topRowArea(const TWorldMapCoordinate& Position);
TWorldMapCuboid bottomRowArea(const TWorldMapCoordinate& Position);
// After moving one floor up to Position's floor.
TWorldMapCuboid topFloorArea(const TWorldMapCoordinate& Position);
// After moving one floor down to Position's floor.
TWorldMapCuboid bottomFloorArea(const TWorldMapCoordinate& Position);

} // namespace zarno::worldmap
