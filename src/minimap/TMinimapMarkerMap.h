#pragma once

#include "minimap/TMinimapMarker.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include <map>
#include <memory>

namespace zarno::minimap {

// At most one marker per field, in coordinate order (x, then y, then z).
using TMinimapMarkerMap = std::map<zarno::worldmap::TWorldMapCoordinate, std::shared_ptr<TMinimapMarker>>;

} // namespace zarno::minimap
