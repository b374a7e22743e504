#pragma once

#include "creatures/ECreatureMoveDirection.h"

#include <QtGlobal>

#include <vector>

namespace zarno::minimap {
class TMinimapTileStorage;
}

namespace zarno::worldmap {
class TWorldMapCoordinate;
}

namespace zarno::input {

// Results of findPath.
enum EPathFindingResult : qint32 {
    PATHFINDING_NOTHING_TO_DO = 0,
    PATHFINDING_REACHED_END = 1,
    PATHFINDING_CUT_AT_CHUNK_LIMIT = 2,
    PATHFINDING_TARGET_ON_HIGHER_FLOOR = -1,
    PATHFINDING_TARGET_ON_LOWER_FLOOR = -2,
    PATHFINDING_TARGET_TOO_FAR = -3,
    PATHFINDING_NO_ROUTE = -4,
};

// Plans the first chunk of the player's route to a field on the same floor: an A* search over the 223 x 223
// fields around the start, with the minimap's waypoint costs and obstacles, run from the target back to the
// start. The chunk holds at most 10 steps and stays within 8 fields in x and 6 in y of the start. Without
// WalkOntoDestination the route ends beside a target that costs 255. Neighbouring targets are answered without
// a search (diagonal ones only when Diagonal is set).
//
// Throws TMyException when a container of the search fails; the caller reports that as its own error.
qint32 findPath(qint32 StartX, qint32 StartY, qint32 StartZ, qint32 TargetX, qint32 TargetY, qint32 TargetZ,
    bool WalkOntoDestination, std::vector<zarno::creatures::ECreatureMoveDirection>& Path, bool Diagonal,
    const zarno::minimap::TMinimapTileStorage& Source);

// Whether a search between the two fields can run at all: same floor, at most 110 fields apart in x and in y.
bool isWithinPathFindingRange(
    const zarno::worldmap::TWorldMapCoordinate& A, const zarno::worldmap::TWorldMapCoordinate& B);

} // namespace zarno::input
