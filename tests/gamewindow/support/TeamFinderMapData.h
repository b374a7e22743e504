#pragma once

#include <memory>

namespace zarno::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}

namespace gamewindowtest {

// The team finder's hunting grounds: the area Westerfold (10, alias "West") with its subareas Westerfold Docks (11,
// alias "Docks") and Westerfold Hill (12), and the area Ashgrove (20) with its one subarea Ashgrove Caves (21).
std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> teamFinderMapData();

} // namespace gamewindowtest
