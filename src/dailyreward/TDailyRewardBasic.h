#pragma once

namespace zarno::dailyreward {

// A reward of the wall; readers test rewardType() and cast to the concrete class.
class TDailyRewardBasic
{
public:
    virtual ~TDailyRewardBasic() = default;
    // DAILY_REWARD_PICK_ITEMS or DAILY_REWARD_FIXED_ITEMS.
    virtual int rewardType() const = 0;
};

} // namespace zarno::dailyreward
