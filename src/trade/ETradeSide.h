#pragma once

namespace zarno::trade {

// The side of a slot in a trade between players.
enum class ETradeSide : int {
    OWN_OFFER = 0,
    COUNTER_OFFER = 1,
};

} // namespace zarno::trade
