/*
 * Sorts the highlight rows by type id and splits them between two lists by a shared set of picked
 * objects. Every row passes two tests, first the set against the mode, then the name against the
 * filter text.
 */
#include "gamewindow/items/TItemHighlightsSortProxyModel.h"

#include "gamewindow/items/TItemHighlightsAbstractListModel.h"

namespace zarno::gamewindow {

// The source model is a child of the proxy and is deleted with it.
TItemHighlightsSortProxyModel::TItemHighlightsSortProxyModel(int Mode, std::shared_ptr<TSelectedItems> pSelectedItems)
    : m_pSourceModel(new TItemHighlightsAbstractListModel(this))
    , m_Mode(Mode)
    , m_pSelectedItems(std::move(pSelectedItems))
{
    setSourceModel(m_pSourceModel);
    // Without this call the proxy would keep the source order and never use lessThan.
    sort(0, Qt::AscendingOrder);
}

TItemHighlightsSortProxyModel::~TItemHighlightsSortProxyModel() = default;

void TItemHighlightsSortProxyModel::setFilterString(const QString& FilterString)
{
    if (FilterString == m_FilterString) {
        return;
    }
    m_FilterString = FilterString;
    invalidateFilter();
    Q_EMIT filterStringChanged();
}

void TItemHighlightsSortProxyModel::loadRows(const std::vector<THighlightItem>& Rows)
{
    m_pSourceModel->setItems(Rows);
    m_FilterString.clear();
    invalidate();
    Q_EMIT filterStringChanged();
}

void TItemHighlightsSortProxyModel::refresh()
{
    // The set is changed from outside and sends no signal, so the rows have to be tested again on
    // demand.
    invalidate();
}

bool TItemHighlightsSortProxyModel::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    return Left.data(TItemHighlightsAbstractListModel::IdRole).toUInt()
        < Right.data(TItemHighlightsAbstractListModel::IdRole).toUInt();
}

bool TItemHighlightsSortProxyModel::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    const QModelIndex Index = m_pSourceModel->index(SourceRow, 0, SourceParent);
    const zarno::trade::THighlightedObject Object { static_cast<quint16>(
                                                        Index.data(TItemHighlightsAbstractListModel::IdRole).toUInt()),
        static_cast<quint8>(Index.data(TItemHighlightsAbstractListModel::UpgradeTierRole).toUInt()) };
    // Without a set nothing counts as picked: mode 0 then passes this test for every row and mode
    // 1 for none.
    const bool Selected = m_pSelectedItems && m_pSelectedItems->count(Object) > 0;
    if (Selected != (m_Mode == 1)) {
        return false;
    }
    // An empty filter text is contained in every name, so it lets all remaining rows through.
    return Index.data(TItemHighlightsAbstractListModel::NameRole)
        .toString()
        .contains(m_FilterString, Qt::CaseInsensitive);
}

} // namespace zarno::gamewindow
