#pragma once

#include "shared/TMilliseconds.h"

namespace zarno::game {

// The last measured round trip to the game server; zeros while nothing was measured.
struct TNetworkQualityMeasurement
{
    ::shared::TMilliseconds RoundTripTime = 0;
    bool Valid = false;
};

} // namespace zarno::game
