/*
 * Computes what is left of a cooldown from a stored remainder and the stamp it belongs to, without
 * a timer.
 */
#include "player/TCooldownProgress.h"

#include <algorithm>

namespace zarno::game {

qint64 TCooldownProgress::remainingAt(qint64 Now) const
{
    if (!running) {
        return remaining;
    }
    // Stamp 1000 with remaining 500 leaves 300 at 1200, and 0 rather than -100 at 1600.
    const qint64 Left = stamp + remaining - Now;
    return Left > 0 ? Left : 0;
}

double TCooldownProgress::fractionRemainingAt(qint64 Now) const
{
    if (duration == 0) {
        return 0.0;
    }
    const double Left = std::max(0.0, static_cast<double>(remainingAt(Now)));
    // A remainder longer than the duration would otherwise exceed 1.
    return std::clamp(Left / static_cast<double>(duration), 0.0, 1.0);
}

bool TCooldownProgress::operator==(const TCooldownProgress& Other) const
{
    return remaining == Other.remaining && duration == Other.duration && stamp == Other.stamp
        && running == Other.running;
}

} // namespace zarno::game
