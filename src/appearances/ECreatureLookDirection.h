#pragma once

#include <QtGlobal>

namespace zarno::creatures {

// Where a creature faces; also the outfit's pattern column.
enum class ECreatureLookDirection : quint8 {
    NORTH = 0,
    EAST = 1,
    SOUTH = 2,
    WEST = 3,
};

} // namespace zarno::creatures
