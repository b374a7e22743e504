#pragma once

namespace zarno::creatures {

// A one-field step, numbered clockwise from north; north decreases y, east increases x.
enum ECreatureMoveDirection : int {
    MOVE_DIRECTION_NORTH = 0,
    MOVE_DIRECTION_NORTH_EAST = 1,
    MOVE_DIRECTION_EAST = 2,
    MOVE_DIRECTION_SOUTH_EAST = 3,
    MOVE_DIRECTION_SOUTH = 4,
    MOVE_DIRECTION_SOUTH_WEST = 5,
    MOVE_DIRECTION_WEST = 6,
    MOVE_DIRECTION_NORTH_WEST = 7,
};

} // namespace zarno::creatures
