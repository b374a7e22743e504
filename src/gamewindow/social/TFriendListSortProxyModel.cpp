/*
 * Sorts and filters the friend rows of a source model that it creates as its own child. Ordering
 * compares lower-cased main character names; filtering compares the friend group with the chosen
 * filter.
 */
#include "gamewindow/social/TFriendListSortProxyModel.h"

#include "gamewindow/social/TFriendListModel.h"

namespace zarno::gamewindow {

TFriendListSortProxyModel::TFriendListSortProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
    , m_pModel(new TFriendListModel(this))
{
    setSourceModel(m_pModel);
    // Sorted from the start, so rows keep their order as they change.
    sort(0, Qt::AscendingOrder);
}

TFriendListSortProxyModel::~TFriendListSortProxyModel() = default;

bool TFriendListSortProxyModel::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    // Lower-casing both sides puts "anna" before "Bert"; a plain comparison would put every
    // capital letter first.
    const QString LeftName = Left.data(TFriendListModel::MaincharNameRole).toString().toLower();
    const QString RightName = Right.data(TFriendListModel::MaincharNameRole).toString().toLower();
    return LeftName < RightName;
}

bool TFriendListSortProxyModel::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    const QModelIndex Index = sourceModel()->index(SourceRow, 0, SourceParent);
    if (!Index.isValid()) {
        return false;
    }
    if (m_ShowFilter == ShowAll) {
        return true;
    }
    // Group numbers run opposite to the filter numbers: filter 1, close friends, wants group 3,
    // and filter 3, contacts, wants group 1. Comparing the two directly would work for friends
    // alone, which are 2 in both.
    const int Group = Index.data(TFriendListModel::FriendGroupRole).toInt();
    switch (m_ShowFilter) {
    case ShowContacts:
        return Group == 1;
    case ShowFriends:
        return Group == 2;
    case ShowCloseFriends:
        return Group == 3;
    default:
        return false;
    }
}

} // namespace zarno::gamewindow
