/*
 * Sorts the party members for display by comparing the source model's name role, and leaves the
 * source rows in their own order.
 */
#include "gamewindow/analysers/TPartyHuntMembersListModelSortFilterProxy.h"

#include "gamewindow/analysers/TPartyHuntMembersListModel.h"

namespace zarno::gamewindow {

TPartyHuntMembersListModelSortFilterProxy::TPartyHuntMembersListModelSortFilterProxy(QAbstractItemModel* pSourceModel)
{
    setSourceModel(pSourceModel);
    setDynamicSortFilter(true);
    // Without this call the proxy would keep the source order; with dynamic sorting on, it sorts
    // again when setMembers announces changed rows.
    sort(0, Qt::AscendingOrder);
}

TPartyHuntMembersListModelSortFilterProxy::~TPartyHuntMembersListModelSortFilterProxy() = default;

bool TPartyHuntMembersListModelSortFilterProxy::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    // Read through NameRole because the source model returns nothing for the display role.
    const QString LeftName = sourceModel()->data(Left, TPartyHuntMembersListModel::NameRole).toString();
    const QString RightName = sourceModel()->data(Right, TPartyHuntMembersListModel::NameRole).toString();
    return QString::compare(LeftName, RightName, Qt::CaseInsensitive) < 0;
}

bool TPartyHuntMembersListModelSortFilterProxy::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    return sourceModel()->index(SourceRow, 0, SourceParent).isValid();
}

} // namespace zarno::gamewindow
