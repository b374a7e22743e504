/*
 * Orders and narrows the rows of a source model the proxy owns as a member. Both the order and the
 * filter read the source's name role, and a new filter text makes the proxy ask again for each
 * source row.
 */
#include "gamewindow/bosstiary/TAssignableBossSortProxyModel.h"

namespace zarno::gamewindow {

TAssignableBossSortProxyModel::TAssignableBossSortProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    setSourceModel(&m_AssignableBossModel);
    // One call is enough: a proxy sorts dynamically by default, so rows filled in later are placed
    // through lessThan too.
    sort(0, Qt::AscendingOrder);
}

TAssignableBossSortProxyModel::~TAssignableBossSortProxyModel()
{
    // The member model dies before the base; let go of it first.
    setSourceModel(nullptr);
}

void TAssignableBossSortProxyModel::setNameFilter(const QString& NameFilter)
{
    if (NameFilter == m_NameFilter) {
        return;
    }
    m_NameFilter = NameFilter;
    // Runs filterAcceptsRow, which reads m_NameFilter: the text has to be stored before.
    invalidateFilter();
    Q_EMIT filterChanged();
}

void TAssignableBossSortProxyModel::resetFilter()
{
    setNameFilter(QString());
}

bool TAssignableBossSortProxyModel::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    // Compares character codes, so "Zulu" comes before "abc".
    return Left.data(TAssignableBossModel::NameRole).toString() < Right.data(TAssignableBossModel::NameRole).toString();
}

bool TAssignableBossSortProxyModel::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    if (m_NameFilter.isEmpty()) {
        return true;
    }
    return m_AssignableBossModel.index(SourceRow, 0, SourceParent)
        .data(TAssignableBossModel::NameRole)
        .toString()
        .contains(m_NameFilter, Qt::CaseInsensitive);
}

} // namespace zarno::gamewindow
