/*
 * Shows one half of a highlight list, either the selected or the unselected rows, narrowed by a
 * text and grouped by category. The set of selected ids is shared and changes outside this class,
 * so refresh has to be called after a change to it.
 */
#include "gamewindow/items/TTextualHighlightsSortProxyModel.h"

#include "gamewindow/items/TTextualHighlightsAbstractListModel.h"

namespace zarno::gamewindow {

TTextualHighlightsSortProxyModel::TTextualHighlightsSortProxyModel(
    int Mode, std::shared_ptr<TSelectedHighlights> pSelectedHighlights)
    : m_pSourceModel(new TTextualHighlightsAbstractListModel(this))
    , m_Mode(Mode)
    , m_pSelectedHighlights(std::move(pSelectedHighlights))
{
    setSourceModel(m_pSourceModel);
    // Without this call the proxy would keep the source order and not use lessThan.
    sort(0, Qt::AscendingOrder);
}

TTextualHighlightsSortProxyModel::~TTextualHighlightsSortProxyModel() = default;

void TTextualHighlightsSortProxyModel::setFilterString(const QString& FilterString)
{
    if (FilterString == m_FilterString) {
        return;
    }
    m_FilterString = FilterString;
    invalidateFilter();
    Q_EMIT filterStringChanged();
}

void TTextualHighlightsSortProxyModel::loadRows(const std::vector<TTextualHighlight>& Rows)
{
    m_pSourceModel->setItems(Rows);
    // New rows start unfiltered. The text is cleared before invalidate, which sorts and filters
    // again using it.
    m_FilterString.clear();
    invalidate();
    Q_EMIT filterStringChanged();
}

void TTextualHighlightsSortProxyModel::refresh()
{
    invalidate();
}

bool TTextualHighlightsSortProxyModel::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    // The rows of one category keep the server's order, also when rows change in place.
    const QString LeftCategory = Left.data(TTextualHighlightsAbstractListModel::CategoryRole).toString().toLower();
    const QString RightCategory = Right.data(TTextualHighlightsAbstractListModel::CategoryRole).toString().toLower();
    // "Store" and "store" are the same category here, so source row 3 then stays ahead of row 5.
    return LeftCategory != RightCategory ? LeftCategory < RightCategory : Left.row() < Right.row();
}

bool TTextualHighlightsSortProxyModel::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    const QModelIndex Index = m_pSourceModel->index(SourceRow, 0, SourceParent);
    const quint32 Id = Index.data(TTextualHighlightsAbstractListModel::HighlightIdRole).toUInt();
    const bool Selected = m_pSelectedHighlights && m_pSelectedHighlights->count(Id) > 0;
    // Mode 1 keeps selected rows, any other mode the rest: a selected id 7 passes in mode 1 and is
    // dropped in mode 0. Without a set nothing counts as selected, so mode 1 is empty.
    if (Selected != (m_Mode == 1)) {
        return false;
    }
    // A match in either the category or the highlight is enough. An empty text is contained in
    // every string, so it lets all remaining rows through.
    return Index.data(TTextualHighlightsAbstractListModel::CategoryRole)
               .toString()
               .contains(m_FilterString, Qt::CaseInsensitive)
        || Index.data(TTextualHighlightsAbstractListModel::HighlightRole)
               .toString()
               .contains(m_FilterString, Qt::CaseInsensitive);
}

} // namespace zarno::gamewindow
