/*
 * Turns invite entries into the named roles that QML delegates read, and reports row insertions
 * and removals as count changes. The base class holds the entries and calls for one value at a
 * time.
 */
#include "gamewindow/social/TInviteListModel.h"

#include "shared/text/DateTimeFormatting.h"

namespace zarno::gamewindow {

TInviteListModel::TInviteListModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &TInviteListModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TInviteListModel::rowCountChanged);
}

TInviteListModel::~TInviteListModel() = default;

// These names are what delegates bind to; renaming one breaks the QML that uses it without a
// compile error.
QHash<int, QByteArray> TInviteListModel::roleNames() const
{
    return { { AccountIDRole, "accountID" }, { MaincharNameRole, "maincharName" }, { TitleRole, "title" },
        { InviterNameRole, "inviterName" }, { InviteDateRole, "inviteDate" } };
}

QVariant TInviteListModel::itemData(const zarno::friends::TInviteListEntry& Item, int Role) const
{
    switch (Role) {
    case AccountIDRole:
        // The plain uint lets QML pass the id straight back to the page's menu methods.
        return static_cast<uint>(Item.accountID);
    case MaincharNameRole:
        return Item.maincharName;
    case TitleRole:
        return Item.title;
    case InviterNameRole:
        return Item.inviterName;
    case InviteDateRole:
        // Delegates get finished text here, not a date they could sort or format.
        return zarno::shared::formatTimestamp(Item.inviteDate, true);
    default:
        // An invalid QVariant is Qt's way of saying that there is no data for a role.
        return QVariant();
    }
}

} // namespace zarno::gamewindow
