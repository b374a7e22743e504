#pragma once

#include "shared/geometry/TWorldMapExtent.h"

namespace zarno::worldmap {

// Directions of a one-field step, numbered clockwise from north (0) to north-west (7); movement, path
// finding and creature turning all use this numbering.
//
// Throws std::invalid_argument for anything but the eight unit steps on one floor.
int stepDirectionOf(const ::shared::TCoordinate& Difference);
// (0, 0, 0) for a number outside 0 to 7.
TWorldMapExtent stepExtentOf(int Direction);

} // namespace zarno::worldmap
