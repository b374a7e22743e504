#pragma once

#include "shared/geometry/TWorldMapCuboid.h"

namespace zarno::worldmap {

// The box of a map item of the cyclopedia map: the same layout and operations as a cuboid of fields.
using TWorldMapArea = TWorldMapCuboid;

} // namespace zarno::worldmap
