#pragma once

#include "shared/geometry/TCoordinate.h"

namespace shared {

// Three signed components read as a size or an offset rather than a position.
class TExtent : public TCoordinate
{
public:
    using TCoordinate::TCoordinate;
    TExtent() = default;
};

inline TCoordinate TCoordinate::translated(const TExtent& Extent) const
{
    return TCoordinate(x + Extent.x, y + Extent.y, z + Extent.z);
}

} // namespace shared
