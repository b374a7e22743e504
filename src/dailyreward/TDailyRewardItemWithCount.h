#pragma once

#include "appearances/instances/TObjectAppearanceInstanceTypeID.h"

#include <QMetaType>

#include <vector>

namespace zarno::dailyreward {

// One object of a reward with how many of it: granted by a fixed reward, or picked by the player.
struct TDailyRewardItemWithCount
{
    zarno::appearances::TObjectAppearanceInstanceTypeID item;
    quint8 count = 0;
};

using TDailyRewardItemWithCountList = std::vector<TDailyRewardItemWithCount>;

} // namespace zarno::dailyreward

Q_DECLARE_METATYPE(zarno::dailyreward::TDailyRewardItemWithCountList)
