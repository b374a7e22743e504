/*
 * Translates a change of position into a move direction, and a move direction into the facing it
 * gives.
 */
#include "creatures/MoveDirections.h"

#include <cstdlib>

namespace zarno::creatures {

ECreatureMoveDirection getMoveDirection(
    const zarno::worldmap::TWorldMapCoordinate& Source, const zarno::worldmap::TWorldMapCoordinate& Destination)
{
    // Widened before subtracting, so coordinates far apart cannot overflow.
    const qint64 Dx = qint64(Destination.x) - Source.x;
    const qint64 Dy = qint64(Destination.y) - Source.y;
    const qint64 Dz = qint64(Destination.z) - Source.z;
    // A jump is named by its x part whenever there is one: from (10, 10) to (13, 5) is a jump
    // east, although y changes more. A change of floor alone gives no direction.
    if (Dz != 0 || std::llabs(Dx) > 1 || std::llabs(Dy) > 1) {
        if (Dx > 0)
            return MOVE_DIRECTION_JUMP_EAST;
        if (Dx < 0)
            return MOVE_DIRECTION_JUMP_WEST;
        if (Dy < 0)
            return MOVE_DIRECTION_JUMP_NORTH;
        if (Dy > 0)
            return MOVE_DIRECTION_JUMP_SOUTH;
        return MOVE_DIRECTION_NONE;
    }
    static const ECreatureMoveDirection Steps[3][3] = {
        // Dy = -1, 0, +1 per Dx = -1, 0, +1
        { MOVE_DIRECTION_NORTH_WEST, MOVE_DIRECTION_WEST, MOVE_DIRECTION_SOUTH_WEST },
        { MOVE_DIRECTION_NORTH, MOVE_DIRECTION_NONE, MOVE_DIRECTION_SOUTH },
        { MOVE_DIRECTION_NORTH_EAST, MOVE_DIRECTION_EAST, MOVE_DIRECTION_SOUTH_EAST },
    };
    // The first index is Dx, the second Dy: one east and one north is Steps[2][0], north-east.
    return Steps[Dx + 1][Dy + 1];
}

// There are only four facings, so diagonal steps face east or west. When the result is false,
// LookDirection keeps what the caller put in.
bool lookDirectionOfMove(int MoveDirection, ECreatureLookDirection& LookDirection)
{
    switch (MoveDirection) {
    case MOVE_DIRECTION_NORTH:
    case MOVE_DIRECTION_JUMP_NORTH:
        LookDirection = ECreatureLookDirection::NORTH;
        return true;
    case MOVE_DIRECTION_NORTH_EAST:
    case MOVE_DIRECTION_EAST:
    case MOVE_DIRECTION_SOUTH_EAST:
    case MOVE_DIRECTION_JUMP_EAST:
        LookDirection = ECreatureLookDirection::EAST;
        return true;
    case MOVE_DIRECTION_SOUTH:
    case MOVE_DIRECTION_JUMP_SOUTH:
        LookDirection = ECreatureLookDirection::SOUTH;
        return true;
    case MOVE_DIRECTION_SOUTH_WEST:
    case MOVE_DIRECTION_WEST:
    case MOVE_DIRECTION_NORTH_WEST:
    case MOVE_DIRECTION_JUMP_WEST:
        LookDirection = ECreatureLookDirection::WEST;
        return true;
    default:
        return false;
    }
}

} // namespace zarno::creatures
