/*
 * Splits the source rows into pages by integer division of the row number and filters out rows of
 * other pages. Setters given a different value and a source that gains or loses rows end in
 * refresh(), which filters anew before it signals, so listeners already see the new page. The
 * number of pages is worked out from the source on each call.
 */
#include "shared/models/TPaginationProxyModel.h"

#include <algorithm>

namespace shared {

TPaginationProxyModel::TPaginationProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
}

void TPaginationProxyModel::setSourceModel(QAbstractItemModel* pSourceModel)
{
    if (QAbstractItemModel* pPrevious = sourceModel()) {
        disconnect(pPrevious, &QAbstractItemModel::rowsRemoved, this, &TPaginationProxyModel::onSourceRowsRemoved);
        disconnect(pPrevious, &QAbstractItemModel::rowsInserted, this, &TPaginationProxyModel::onSourceRowsInserted);
    }
    QSortFilterProxyModel::setSourceModel(pSourceModel);
    if (pSourceModel) {
        // Connected after the base class has made its own connections, so its row mapping is up to
        // date when these slots filter again.
        connect(pSourceModel, &QAbstractItemModel::rowsRemoved, this, &TPaginationProxyModel::onSourceRowsRemoved);
        connect(pSourceModel, &QAbstractItemModel::rowsInserted, this, &TPaginationProxyModel::onSourceRowsInserted);
    }
    Q_EMIT sourceModelChanged();
}

int TPaginationProxyModel::entriesPerPage() const
{
    return m_EntriesPerPage;
}

void TPaginationProxyModel::setEntriesPerPage(int EntriesPerPage)
{
    if (EntriesPerPage == m_EntriesPerPage) {
        return;
    }
    const quint8 Truncated = static_cast<quint8>(EntriesPerPage);
    // The value is a divisor in the page arithmetic and must not be 0: 256 truncates to 0 and is
    // stored as 1.
    m_EntriesPerPage = Truncated == 0 ? 1 : Truncated;
    m_CurrentPage = std::max<quint16>(m_CurrentPage, 1);
    refresh();
}

int TPaginationProxyModel::currentPage() const
{
    return m_CurrentPage;
}

void TPaginationProxyModel::setCurrentPage(int Page)
{
    if (Page == m_CurrentPage) {
        return;
    }
    const quint16 Truncated = static_cast<quint16>(Page);
    m_CurrentPage = Truncated == 0 ? 1 : Truncated;
    refresh();
}

int TPaginationProxyModel::numberOfPages() const
{
    const int Rows = sourceRowCount();
    // Rounds up: 31 rows at 15 per page give 45 / 15 = 3. An empty source still counts as one
    // page.
    return std::max(1, (Rows + m_EntriesPerPage - 1) / m_EntriesPerPage);
}

bool TPaginationProxyModel::hasNextPage() const
{
    return m_CurrentPage < numberOfPages();
}

bool TPaginationProxyModel::hasPreviousPage() const
{
    return m_CurrentPage > 1;
}

QVariantMap TPaginationProxyModel::rowData(const QModelIndex& Index) const
{
    QVariantMap Data;
    if (!Index.isValid()) {
        return Data;
    }
    const QHash<int, QByteArray> Roles = roleNames();
    for (auto It = Roles.cbegin(); It != Roles.cend(); ++It) {
        Data.insert(QString::fromUtf8(It.value()), data(Index, It.key()));
    }
    return Data;
}

// At 15 entries per page, source rows 0 to 14 belong to page 1 and row 15 opens page 2.
bool TPaginationProxyModel::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    Q_UNUSED(SourceParent)
    return static_cast<quint16>(SourceRow / m_EntriesPerPage + 1) == m_CurrentPage;
}

void TPaginationProxyModel::onSourceRowsInserted()
{
    refresh();
}

void TPaginationProxyModel::onSourceRowsRemoved()
{
    refresh();
    const int Rows = sourceRowCount();
    if (Rows == 0) {
        setCurrentPage(1);
        return;
    }
    // Rows is above 0 here, so LastPage is at least 1. At 15 per page, someone on page 3 of 31
    // rows lands on page 2 when one row goes, as 44 / 15 = 2.
    const int LastPage = (Rows + m_EntriesPerPage - 1) / m_EntriesPerPage;
    if (m_CurrentPage >= LastPage) {
        setCurrentPage(LastPage);
    }
}

int TPaginationProxyModel::sourceRowCount() const
{
    return sourceModel() ? sourceModel()->rowCount() : 0;
}

void TPaginationProxyModel::refresh()
{
    invalidateFilter();
    Q_EMIT paginationDataChanged();
}

} // namespace shared
