/*
 * Translates between direction numbers and unit offsets through one table, searched in one
 * direction and indexed in the other.
 */
#include "shared/geometry/StepDirections.h"

#include <array>
#include <sstream>
#include <stdexcept>

namespace zarno::worldmap {

namespace {

// The position in the table is the direction number, so reordering the entries renumbers the
// directions.
const std::array<TWorldMapExtent, 8>& stepExtents()
{
    static const std::array<TWorldMapExtent, 8> Steps = {
        TWorldMapExtent(0, -1, 0), // north
        TWorldMapExtent(1, -1, 0), // north-east
        TWorldMapExtent(1, 0, 0), // east
        TWorldMapExtent(1, 1, 0), // south-east
        TWorldMapExtent(0, 1, 0), // south
        TWorldMapExtent(-1, 1, 0), // south-west
        TWorldMapExtent(-1, 0, 0), // west
        TWorldMapExtent(-1, -1, 0), // north-west
    };
    return Steps;
}

} // namespace

int stepDirectionOf(const ::shared::TCoordinate& Difference)
{
    const auto& Steps = stepExtents();
    for (int Direction = 0; Direction < int(Steps.size()); ++Direction) {
        // All three components must match: (1, -1, 0) gives 1, while (0, 0, 0) and (2, 0, 0) match
        // nothing and end in the exception.
        if (Steps[Direction] == Difference)
            return Direction;
    }
    std::ostringstream Message;
    Message << Difference << " cannot be mapped to a single step!";
    throw std::invalid_argument(Message.str());
}

TWorldMapExtent stepExtentOf(int Direction)
{
    if (Direction < 0 || Direction > 7)
        return TWorldMapExtent(0, 0, 0);
    return stepExtents()[Direction];
}

} // namespace zarno::worldmap
