#pragma once

#include "shared/geometry/TExtent.h"

namespace zarno::worldmap {

// An offset in subfield units along x and y (32 per field) and in whole floors along z.
class TWorldMapSubfieldExtent : public ::shared::TExtent
{
public:
    TWorldMapSubfieldExtent() = default;
    TWorldMapSubfieldExtent(qint32 X, qint32 Y, qint32 Z)
        : ::shared::TExtent(X, Y, Z)
    {
    }
};

} // namespace zarno::worldmap
