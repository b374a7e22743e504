#pragma once

#include <cstdint>

namespace zarno::gamewindow {

// Identifies one battle list widget; 253 and 254 are the default party-view and primary lists.
using TBattleListID = uint8_t;

} // namespace zarno::gamewindow
