#pragma once

#include "dailyreward/TDailyRewardBasic.h"

#include <memory>

namespace zarno::dailyreward {

// One day of the wall: what a free account gets and what a premium account gets.
struct TDailyRewardSet
{
    std::shared_ptr<TDailyRewardBasic> freeReward;
    std::shared_ptr<TDailyRewardBasic> premiumReward;
};

} // namespace zarno::dailyreward
