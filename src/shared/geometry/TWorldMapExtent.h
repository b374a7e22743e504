#pragma once

#include "shared/geometry/TExtent.h"

namespace zarno::worldmap {

// A distance along one axis, in fields.
using TWorldMapExtentX = qint32;

// A size in fields (width, height, number of floors) or an offset between two fields.
class TWorldMapExtent : public ::shared::TExtent
{
public:
    TWorldMapExtent() = default;
    TWorldMapExtent(qint32 X, qint32 Y, qint32 Z)
        : ::shared::TExtent(X, Y, Z)
    {
    }
};

} // namespace zarno::worldmap
