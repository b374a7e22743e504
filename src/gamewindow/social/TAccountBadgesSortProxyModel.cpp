/*
 * Filters the rows of a badge model that it creates and owns. Each source row is judged by its
 * unlocked and visible roles against the stored filter number.
 */
#include "gamewindow/social/TAccountBadgesSortProxyModel.h"

#include "gamewindow/social/TBadgesPageBadgesModel.h"

namespace zarno::gamewindow {

TAccountBadgesSortProxyModel::TAccountBadgesSortProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
    , m_pModel(new friendsbadges::TAccountBadgesModel(this))
{
    setSourceModel(m_pModel);
}

TAccountBadgesSortProxyModel::~TAccountBadgesSortProxyModel() = default;

bool TAccountBadgesSortProxyModel::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    const QModelIndex Index = sourceModel()->index(SourceRow, 0, SourceParent);
    if (!Index.isValid()) {
        return false;
    }
    using TModel = friendsbadges::TAccountBadgesModel;
    const bool Unlocked = Index.data(TModel::IsBadgeUnlockedRole).toBool();
    const bool Visible = Index.data(TModel::IsBadgeVisibleRole).toBool();
    // The two flags are tested independently: a locked but visible badge passes both ShowLocked
    // and ShowPublic.
    switch (m_Filter) {
    case ShowAll:
        return true;
    case ShowLocked:
        return !Unlocked;
    case ShowUnlocked:
        return Unlocked;
    case ShowPublic:
        return Visible;
    case ShowHidden:
        return !Visible;
    // The filter is stored as a plain int, so a number outside the enum can arrive here and hides
    // every row.
    default:
        return false;
    }
}

} // namespace zarno::gamewindow
