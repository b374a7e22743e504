#pragma once

#include "appearances/instances/TObjectAppearanceInstanceTypeID.h"
#include "dailyreward/DailyRewardEnums.h"
#include "dailyreward/TDailyRewardBasic.h"

#include <vector>

namespace zarno::dailyreward {

// A reward of which the player picks pickCount objects in total from items.
class TDailyRewardPickItems : public TDailyRewardBasic
{
public:
    int rewardType() const override { return DAILY_REWARD_PICK_ITEMS; }

    quint8 pickCount = 0;
    // In the server's order.
    std::vector<zarno::appearances::TObjectAppearanceInstanceTypeID> items;
};

} // namespace zarno::dailyreward
