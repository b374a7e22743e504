/*
 * Offers name, region and PvP type of each world to QML and announces changes of the row count.
 * The roles named in roleNames and the cases in itemData have to cover the same set.
 */
#include "gamewindow/login/WorldSelectionModel.h"

namespace zarno::gamewindow {

WorldSelectionModel::WorldSelectionModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
    // QML reads count again only after rowCountChanged, so insertions and removals are both passed
    // on to it.
    connect(this, &QAbstractItemModel::rowsInserted, this, &WorldSelectionModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &WorldSelectionModel::rowCountChanged);
}

WorldSelectionModel::~WorldSelectionModel() = default;

QHash<int, QByteArray> WorldSelectionModel::roleNames() const
{
    return { { WorldNameRole, "WorldName" }, { RegionRole, "Region" }, { PvPTypeRole, "PvPType" } };
}

QVariant WorldSelectionModel::itemData(const WorldData& Item, int Role) const
{
    switch (Role) {
    case WorldNameRole:
        return Item.name;
    case RegionRole:
        return Item.region;
    case PvPTypeRole:
        return Item.pvpType;
    default:
        return QVariant();
    }
}

} // namespace zarno::gamewindow
