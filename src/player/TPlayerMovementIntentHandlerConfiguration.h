#pragma once

#include "shared/TMilliseconds.h"

namespace zarno::game {

// When the next step may be sent while the current one still runs.
struct TPlayerMovementIntentHandlerConfiguration
{
    ::shared::TMilliseconds MaxMillisecondsToFinishCurrentMovementBeforeSendNext = 0;
    double MinPercentageOfCurrentMovementBeforeSendNext = 1.0;
};

} // namespace zarno::game
