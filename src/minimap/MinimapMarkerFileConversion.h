#pragma once

#include "minimap/TMinimapMarkerMap.h"

#include <memory>

namespace zarno::protobuf::minimap {
class MinimapMarkerFileContent;
}

namespace zarno::minimap {

// The saved record of the markers, in the map's coordinate order.
std::shared_ptr<zarno::protobuf::minimap::MinimapMarkerFileContent> toMinimapMarkerFileContent(
    const TMinimapMarkerMap& Markers);

// Markers of a saved record; absent fields read as their defaults, a later record for a field replaces an earlier
// one, and only the low 8 bits of a symbol are kept.
std::shared_ptr<TMinimapMarkerMap> fromMinimapMarkerFileContent(
    const zarno::protobuf::minimap::MinimapMarkerFileContent& Content);

} // namespace zarno::minimap
