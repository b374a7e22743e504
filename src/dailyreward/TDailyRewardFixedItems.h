#pragma once

#include "dailyreward/DailyRewardEnums.h"
#include "dailyreward/TDailyRewardBasic.h"
#include "dailyreward/TDailyRewardItemWithCount.h"

namespace zarno::dailyreward {

// A reward that grants its objects, prey wildcards and an XP boost as they are.
class TDailyRewardFixedItems : public TDailyRewardBasic
{
public:
    int rewardType() const override { return DAILY_REWARD_FIXED_ITEMS; }

    quint32 preyWildcards = 0;
    // Non-zero when the reward contains an XP boost.
    quint32 xpBoost = 0;
    // In the server's order.
    TDailyRewardItemWithCountList items;
};

} // namespace zarno::dailyreward
