#pragma once

#include <QString>

namespace zarno::dailyreward {

// A bonus of the resting areas and the streak length that unlocks it.
struct TRestingAreaBonus
{
    quint16 neededRewardStreakLength = 0;
    // The server's description.
    QString text;
};

} // namespace zarno::dailyreward
