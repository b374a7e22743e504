#pragma once

#include "cyclopedia/map/TStaticMapEntry.h"

#include <vector>

namespace zarno::cyclopedia {

// The static map data file's entries in file order.
struct TStaticMapData
{
    std::vector<TStaticMapEntry> entries;
};

} // namespace zarno::cyclopedia
