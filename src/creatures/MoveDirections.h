#pragma once

#include "appearances/ECreatureLookDirection.h"
#include "creatures/ECreatureMoveDirection.h"
#include "shared/geometry/TWorldMapCoordinate.h"

namespace zarno::creatures {

// 0 to 7 for a step to one of the eight neighbours on the same floor, 8 for no change, 9 to 12 for a jump to
// the north, east, south or west (east and west win over north and south).
ECreatureMoveDirection getMoveDirection(
    const zarno::worldmap::TWorldMapCoordinate& Source, const zarno::worldmap::TWorldMapCoordinate& Destination);

// The facing a move gives: north for 0 and 9, east for 1 to 3 and 10, south for 4 and 11, west for 5 to 7 and
// 12; false for any other value (the facing stays).
bool lookDirectionOfMove(int MoveDirection, ECreatureLookDirection& LookDirection);

} // namespace zarno::creatures
