#pragma once

namespace zarno::creatures {

// A one-field step, numbered clockwise from north; north decreases y, east increases x. The values from 8 on
// are moves that are no single step: no change, or a jump whose main direction they name.
enum ECreatureMoveDirection : int {
    MOVE_DIRECTION_NORTH = 0,
    MOVE_DIRECTION_NORTH_EAST = 1,
    MOVE_DIRECTION_EAST = 2,
    MOVE_DIRECTION_SOUTH_EAST = 3,
    MOVE_DIRECTION_SOUTH = 4,
    MOVE_DIRECTION_SOUTH_WEST = 5,
    MOVE_DIRECTION_WEST = 6,
    MOVE_DIRECTION_NORTH_WEST = 7,
    MOVE_DIRECTION_NONE = 8,
    MOVE_DIRECTION_JUMP_NORTH = 9,
    MOVE_DIRECTION_JUMP_EAST = 10,
    MOVE_DIRECTION_JUMP_SOUTH = 11,
    MOVE_DIRECTION_JUMP_WEST = 12,
};

} // namespace zarno::creatures
