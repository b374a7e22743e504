#pragma once

#include <QObject>

namespace zarno::dailyreward {

class TDailyRewardBasic;

// One reward tile of the wall: the reward the player would get (premium with premium, else free).
class TQmlDailyReward : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isPickItemsReward READ isPickItemsReward CONSTANT)
    Q_PROPERTY(bool isFixedItemsReward READ isFixedItemsReward CONSTANT)
    Q_PROPERTY(bool containsXPBoost READ containsXPBoost CONSTANT)

public:
    // A missing reward shows as neither kind.
    explicit TQmlDailyReward(const TDailyRewardBasic* pReward, QObject* pParent = nullptr);
    ~TQmlDailyReward() override;

    bool isPickItemsReward() const { return m_IsPickItemsReward; }
    bool isFixedItemsReward() const { return m_IsFixedItemsReward; }
    bool containsXPBoost() const { return m_ContainsXPBoost; }

private:
    bool m_IsPickItemsReward = false;
    bool m_IsFixedItemsReward = false;
    bool m_ContainsXPBoost = false;
};

} // namespace zarno::dailyreward
