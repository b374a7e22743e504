#pragma once

namespace zarno::cyclopedia {

// The zoom of the cyclopedia's map; not a number means the map keeps its own.
using TMapScaleFactor = float;

} // namespace zarno::cyclopedia
