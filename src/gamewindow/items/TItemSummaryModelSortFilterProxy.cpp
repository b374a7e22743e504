/*
 * Decides which rows of the owned model are shown and how two rows compare. Setters change a
 * switch or the name text and then have the filter run again, which calls filterAcceptsRow for the
 * rows.
 */
#include "gamewindow/items/TItemSummaryModelSortFilterProxy.h"

namespace zarno::gamewindow {

TItemSummaryModelSortFilterProxy::TItemSummaryModelSortFilterProxy(
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions)
    : m_Model(std::move(pClientOptions))
{
    setSourceModel(&m_Model);
}

TItemSummaryModelSortFilterProxy::~TItemSummaryModelSortFilterProxy()
{
    // m_Model is destroyed before the base class, so the proxy is detached first and does not deal
    // with a dying source.
    setSourceModel(nullptr);
}

void TItemSummaryModelSortFilterProxy::updateNameFilter(QString NameFilter)
{
    // Unchanged text skips the cost of filtering again.
    if (NameFilter == m_NameFilter) {
        return;
    }
    m_NameFilter = std::move(NameFilter);
    invalidateFilter();
}

// Switch refers to one of the m_Show members, so the new value has to be stored before
// invalidateFilter reads it.
void TItemSummaryModelSortFilterProxy::setLocationSwitch(bool& Switch, bool Show)
{
    if (Switch == Show) {
        return;
    }
    Switch = Show;
    invalidateFilter();
    Q_EMIT filterChanged();
}

bool TItemSummaryModelSortFilterProxy::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    const QModelIndex Index = sourceModel() ? sourceModel()->index(SourceRow, 0, SourceParent) : QModelIndex();
    if (!Index.isValid()) {
        return false;
    }
    // A switched-off place doesn't count: with only the inventory shown, 0 carried and 5 in the
    // stash hides the row. With all switches off nothing is listed.
    const auto Holds = [&Index](bool Shown, int Role) { return Shown && Index.data(Role).toInt() > 0; };
    const bool InShownPlace = Holds(m_ShowInventory, TItemSummaryModel::InventoryAmountRole)
        || Holds(m_ShowStash, TItemSummaryModel::StashAmountRole)
        || Holds(m_ShowDepot, TItemSummaryModel::DepotAmountRole)
        || Holds(m_ShowInbox, TItemSummaryModel::InboxAmountRole)
        || Holds(m_ShowStoreInbox, TItemSummaryModel::StoreInboxAmountRole);
    if (!InShownPlace) {
        return false;
    }
    return m_NameFilter.isEmpty()
        || Index.data(TItemSummaryModel::NameRole).toString().contains(m_NameFilter, Qt::CaseInsensitive);
}

bool TItemSummaryModelSortFilterProxy::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    // Case is ignored, so "Sword" and "sword" tie and the tier decides, compared as a number: 2
    // comes before 10.
    const int NameOrder = QString::compare(Left.data(TItemSummaryModel::NameRole).toString(),
        Right.data(TItemSummaryModel::NameRole).toString(), Qt::CaseInsensitive);
    if (NameOrder != 0) {
        return NameOrder < 0;
    }
    // Rows without a tier read tier 0.
    return Left.data(TItemSummaryModel::UpgradeTierRole).toInt() < Right.data(TItemSummaryModel::UpgradeTierRole).toInt();
}

} // namespace zarno::gamewindow
