#pragma once

#include "dailyreward/TDailyRewardItemWithCount.h"
#include "gameactions/actions/client/TGameActionSimple.h"

namespace zarno::input {

// Collect the due daily reward of picked items: each picked object with its amount.
class TGameActionCollectPickItemsDailyReward : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 239;

    explicit TGameActionCollectPickItemsDailyReward(zarno::dailyreward::TDailyRewardItemWithCountList PickedItems)
        : gameactions::TGameActionSimple(Type)
        , m_PickedItems(std::move(PickedItems))
    {
    }

    const zarno::dailyreward::TDailyRewardItemWithCountList& pickedItems() const { return m_PickedItems; }

private:
    zarno::dailyreward::TDailyRewardItemWithCountList m_PickedItems;
};

} // namespace zarno::input
