/*
 * Serves the bosses of a choice list to QML by named roles. Most cells come straight from the
 * record; the rarity tooltip is composed at read time from the record's rarity and a points table
 * kept beside the rows. That table arrives apart from the items, so its setter announces the
 * tooltips itself.
 */
#include "gamewindow/bosstiary/TAssignableBossModel.h"

namespace zarno::gamewindow {

TAssignableBossModel::TAssignableBossModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
    // Lets the count property follow the rows: its notify signal is raised by Qt's own insert and
    // remove signals.
    connect(this, &QAbstractItemModel::rowsInserted, this, &TAssignableBossModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TAssignableBossModel::rowCountChanged);
}

TAssignableBossModel::~TAssignableBossModel() = default;

QHash<int, QByteArray> TAssignableBossModel::roleNames() const
{
    return {
        { BossRaceIdRole, "bossRaceId" },
        { NameRole, "name" },
        { BossRaritySourceRole, "bossRaritySource" },
        { BossRarityTooltipRole, "bossRarityTooltip" },
    };
}

QVariant TAssignableBossModel::itemData(const zarno::bossbestiary::TAssignableBoss& Item, int Role) const
{
    switch (Role) {
    case BossRaceIdRole:
        return static_cast<int>(Item.raceId);
    case NameRole:
        return Item.name;
    case BossRaritySourceRole:
        return zarno::bossbestiary::bossRarityIconPath(Item.rarity);
    case BossRarityTooltipRole:
        return zarno::bossbestiary::bossRarityTooltip(Item.rarity, m_BossPointsGranted);
    default:
        return QVariant();
    }
}

void TAssignableBossModel::setBossPointsGranted(const zarno::bossbestiary::TBosstiaryTable& Points)
{
    m_BossPointsGranted = Points;
    const int Rows = rowCount();
    // An empty model has no valid last index; with 5 rows the range runs from 0 to 4.
    if (Rows > 0) {
        Q_EMIT dataChanged(index(0), index(Rows - 1), { BossRarityTooltipRole });
    }
}

} // namespace zarno::gamewindow
