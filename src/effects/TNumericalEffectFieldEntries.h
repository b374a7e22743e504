#pragma once

#include "effects/TNumericEffectItem.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include <vector>

namespace zarno::effects {

// The numbers of one field, in the storage's order.
struct TNumericalEffectFieldEntries
{
    zarno::worldmap::TWorldMapCoordinate coordinate;
    std::vector<TNumericEffectItem> entries;
};

} // namespace zarno::effects
