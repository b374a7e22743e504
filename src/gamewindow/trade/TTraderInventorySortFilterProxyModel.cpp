/*
 * Filters and orders the goods rows of its own source model for the view. The typed name decides
 * which rows pass; the sort field comes from the sidebar options and depends on the trade
 * direction, so a change of direction can reorder the list. Every change of these inputs that is
 * reported here invalidates the proxy first and then emits filterOrSortingChanged, so listeners
 * see the new rows.
 */
#include "gamewindow/trade/TTraderInventorySortFilterProxyModel.h"

#include "config/widgets/TSidebarOptions.h"
#include "trade/ETradeDirection.h"
#include "trade/TNPCTradeStorage.h"

namespace zarno::gamewindow {

namespace {

// The values are compared with the numbers held in the sidebar options, so they must keep their
// meaning.
enum ETraderInventorySortField { SortByName = 0, SortByPrice = 1, SortByWeight = 2, SortByAmount = 3 };

// Lower-cased name, then object type: the order every sort field falls back to.
bool traderInventoryTieBreakLess(const TTradableGood& Left, const TTradableGood& Right)
{
    // Lower-casing makes the name order ignore case; names that differ only in case count as equal
    // here and are ordered by object type.
    const QString LeftName = Left.name.toLower();
    const QString RightName = Right.name.toLower();
    if (LeftName != RightName) {
        return LeftName < RightName;
    }
    return Left.appearanceId < Right.appearanceId;
}

} // namespace

TTraderInventorySortFilterProxyModel::TTraderInventorySortFilterProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    setSourceModel(&m_Model);
}

TTraderInventorySortFilterProxyModel::~TTraderInventorySortFilterProxyModel()
{
    // The model is a member and goes first; the proxy must not hear of it then.
    setSourceModel(nullptr);
}

void TTraderInventorySortFilterProxyModel::setSidebarOptions(
    std::shared_ptr<zarno::config::TSidebarOptions> pSidebarOptions)
{
    // Only stores the pointer; a re-sort comes with onNPCTradeOptionsChanged or another
    // invalidation.
    m_pSidebarOptions = std::move(pSidebarOptions);
}

void TTraderInventorySortFilterProxyModel::setNPCTradeStorage(
    std::shared_ptr<zarno::trade::TNPCTradeStorage> pNPCTradeStorage)
{
    m_pNPCTradeStorage = std::move(pNPCTradeStorage);
}

void TTraderInventorySortFilterProxyModel::setNameFilter(const QString& NameFilter)
{
    if (NameFilter == m_NameFilter) {
        return;
    }
    m_NameFilter = NameFilter;
    // The name has no influence on the order, so running the filter again is enough.
    invalidateFilter();
    Q_EMIT filterOrSortingChanged();
}

void TTraderInventorySortFilterProxyModel::setTradeDirection(int TradeDirection)
{
    if (TradeDirection == m_TradeDirection) {
        return;
    }
    m_TradeDirection = TradeDirection;
    // The direction selects the sort field, so the order has to be rebuilt and not just the
    // filter.
    invalidate();
    Q_EMIT filterOrSortingChanged();
}

int TTraderInventorySortFilterProxyModel::sortField() const
{
    if (!m_pSidebarOptions) {
        return SortByName;
    }
    const auto& Options = m_pSidebarOptions->getNpcTradeOptions();
    // Any direction other than SELL uses the field for buying.
    return m_TradeDirection == zarno::trade::SELL ? Options.sortFieldWhenSelling : Options.sortFieldWhenBuying;
}

void TTraderInventorySortFilterProxyModel::onNPCTradeOptionsChanged()
{
    invalidate();
    Q_EMIT filterOrSortingChanged();
}

bool TTraderInventorySortFilterProxyModel::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    const QModelIndex Index = m_Model.index(SourceRow, 0, SourceParent);
    if (!Index.isValid()) {
        return false;
    }
    // Surrounding blanks are ignored: " rope " finds "Rope", and a filter of blanks alone lets
    // every row pass.
    const QString Filter = m_NameFilter.trimmed();
    return Filter.isEmpty()
        || m_Model.items()[static_cast<size_t>(SourceRow)].name.contains(Filter, Qt::CaseInsensitive);
}

bool TTraderInventorySortFilterProxyModel::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    // The indexes belong to the source model, so their rows address its items directly.
    const auto& Rows = m_Model.items();
    const TTradableGood& LeftGood = Rows[static_cast<size_t>(Left.row())];
    const TTradableGood& RightGood = Rows[static_cast<size_t>(Right.row())];
    switch (sortField()) {
    case SortByPrice:
        if (LeftGood.tradePrice != RightGood.tradePrice) {
            return LeftGood.tradePrice < RightGood.tradePrice;
        }
        break;
    case SortByWeight:
        if (LeftGood.weight != RightGood.weight) {
            return LeftGood.weight < RightGood.weight;
        }
        break;
    case SortByAmount:
        // Without a storage the amounts are unknown and the name order decides.
        if (m_pNPCTradeStorage) {
            const quint16 LeftAmount = m_pNPCTradeStorage->getSellableAmount(LeftGood.appearanceId);
            const quint16 RightAmount = m_pNPCTradeStorage->getSellableAmount(RightGood.appearanceId);
            if (LeftAmount != RightAmount) {
                // The comparison is turned round so that larger amounts count as less: 50 pieces
                // come before 3 in ascending order, unlike price and weight.
                return LeftAmount > RightAmount;
            }
        }
        break;
    default:
        break;
    }
    return traderInventoryTieBreakLess(LeftGood, RightGood);
}

} // namespace zarno::gamewindow
