/*
 * Flattens each race of a hunting-task slot, with its table of rewards by rating, into single
 * values that QML reads by role name. It also announces a changed count when rows are inserted or
 * removed.
 */
#include "gamewindow/prey/TPreyHuntingTaskRaceInfoModel.h"

namespace zarno::gamewindow {

TPreyHuntingTaskRaceInfoModel::TPreyHuntingTaskRaceInfoModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
    // These two signals serve as the notification for the count property, which reads rowCount.
    connect(this, &QAbstractItemModel::rowsInserted, this, &TPreyHuntingTaskRaceInfoModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TPreyHuntingTaskRaceInfoModel::rowCountChanged);
}

TPreyHuntingTaskRaceInfoModel::~TPreyHuntingTaskRaceInfoModel() = default;

QHash<int, QByteArray> TPreyHuntingTaskRaceInfoModel::roleNames() const
{
    return { { IdRole, "id" }, { NameRole, "name" }, { SmallHuntAmountRole, "smallHuntAmount" },
        { BigHuntAmountRole, "bigHuntAmount" }, { SmallHuntAmountMinimumRewardRole, "smallHuntAmountMinimumReward" },
        { BigHuntAmountMinimumRewardRole, "bigHuntAmountMinimumReward" },
        { SmallHuntAmountMaximumRewardRole, "smallHuntAmountMaximumReward" },
        { BigHuntAmountMaximumRewardRole, "bigHuntAmountMaximumReward" },
        { BigHuntAmountUnlockedRole, "bigHuntAmountUnlocked" }, { IsPreySelectedRole, "isPreySelected" } };
}

QVariant TPreyHuntingTaskRaceInfoModel::itemData(const zarno::prey::TPreyHuntingTaskRaceInfo& Item, int Role) const
{
    // Both lookups come before the role is examined, so every case below can use the iterators
    // unchecked. The price is that a row lacking either rating gives an invalid value even for its
    // id and name.
    const auto Lowest = Item.rewards.find(1);
    const auto Highest = Item.rewards.find(5);
    if (Lowest == Item.rewards.end() || Highest == Item.rewards.end()) {
        return {};
    }
    switch (Role) {
    case IdRole:
        return Item.id;
    case NameRole:
        return Item.name;
    // The hunt amounts are read from the rating 1 entry alone; those of other ratings are not
    // consulted.
    case SmallHuntAmountRole:
        return Lowest->second.smallHuntAmount;
    case BigHuntAmountRole:
        return Lowest->second.bigHuntAmount;
    // Minimum means the reward at rating 1 and maximum the one at rating 5, with no comparison
    // made. If a small hunt pays 10 at rating 1 and 50 at rating 5, the two roles give 10 and 50.
    case SmallHuntAmountMinimumRewardRole:
        return Lowest->second.smallHuntReward;
    case BigHuntAmountMinimumRewardRole:
        return Lowest->second.bigHuntReward;
    case SmallHuntAmountMaximumRewardRole:
        return Highest->second.smallHuntReward;
    case BigHuntAmountMaximumRewardRole:
        return Highest->second.bigHuntReward;
    case BigHuntAmountUnlockedRole:
        return Item.bigHuntAmountUnlocked;
    case IsPreySelectedRole:
        return Item.isPreySelected;
    default:
        return {};
    }
}

} // namespace zarno::gamewindow
