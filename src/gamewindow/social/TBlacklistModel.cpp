/*
 * Presents blacklist entries as rows with account ID, name and a formatted date, and reports row
 * insertions and removals as a change of its count.
 */
#include "gamewindow/social/TBlacklistModel.h"

#include "shared/text/DateTimeFormatting.h"

namespace zarno::gamewindow {

TBlacklistModel::TBlacklistModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
    // The count property is notified through these two signals alone; a model reset doesn't raise
    // rowCountChanged.
    connect(this, &QAbstractItemModel::rowsInserted, this, &TBlacklistModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TBlacklistModel::rowCountChanged);
}

TBlacklistModel::~TBlacklistModel() = default;

QHash<int, QByteArray> TBlacklistModel::roleNames() const
{
    return { { AccountIDRole, "accountID" }, { MaincharNameRole, "maincharName" },
        { BlacklistDateRole, "blacklistDate" } };
}

QVariant TBlacklistModel::itemData(const zarno::friends::TBlacklistEntry& Item, int Role) const
{
    switch (Role) {
    case AccountIDRole:
        return static_cast<uint>(Item.accountID);
    case MaincharNameRole:
        return Item.maincharName;
    case BlacklistDateRole:
        // The date leaves the model as finished text, so a view can't sort it as a time.
        return zarno::shared::formatTimestamp(Item.blacklistDate, true);
    default:
        return QVariant();
    }
}

} // namespace zarno::gamewindow
