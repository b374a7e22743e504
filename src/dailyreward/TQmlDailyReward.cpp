/*
 * Reads the kind of a reward and whether it has an XP boost once, at construction, into plain
 * flags, so the tile keeps no pointer to the reward.
 */
#include "dailyreward/TQmlDailyReward.h"

#include "dailyreward/TDailyRewardFixedItems.h"

namespace zarno::dailyreward {

TQmlDailyReward::TQmlDailyReward(const TDailyRewardBasic* pReward, QObject* pParent)
    : QObject(pParent)
{
    if (!pReward) {
        return;
    }
    m_IsPickItemsReward = pReward->rewardType() == DAILY_REWARD_PICK_ITEMS;
    m_IsFixedItemsReward = pReward->rewardType() == DAILY_REWARD_FIXED_ITEMS;
    // For a reward of another class the cast gives null and the flag stays false.
    if (const auto* pFixed = dynamic_cast<const TDailyRewardFixedItems*>(pReward)) {
        m_ContainsXPBoost = pFixed->xpBoost != 0;
    }
}

TQmlDailyReward::~TQmlDailyReward() = default;

} // namespace zarno::dailyreward
