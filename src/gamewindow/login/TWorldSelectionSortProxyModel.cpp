#include "gamewindow/login/TWorldSelectionSortProxyModel.h"

namespace zarno::gamewindow {

TWorldSelectionSortProxyModel::TWorldSelectionSortProxyModel()
{
    setSourceModel(&m_WorldModel);
    sort(0, Qt::AscendingOrder);
}

TWorldSelectionSortProxyModel::~TWorldSelectionSortProxyModel()
{
    // The member model goes after the proxy's base part has forgotten it.
    setSourceModel(nullptr);
}

void TWorldSelectionSortProxyModel::setWorldRegionFilter(const QString& Filter)
{
    if (Filter != m_RegionFilter) {
        m_RegionFilter = Filter;
        invalidateFilter();
    }
}

void TWorldSelectionSortProxyModel::setWorldPvPTypeFilter(const QString& Filter)
{
    if (Filter != m_PvPTypeFilter) {
        m_PvPTypeFilter = Filter;
        invalidateFilter();
    }
}

QString TWorldSelectionSortProxyModel::worldName(QModelIndex index) const
{
    return index.isValid() ? data(index, WorldSelectionModel::WorldNameRole).toString() : QString();
}

void TWorldSelectionSortProxyModel::resetFilter()
{
    m_RegionFilter.clear();
    m_PvPTypeFilter.clear();
    invalidateFilter();
}

bool TWorldSelectionSortProxyModel::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    // QString's own ordering: every upper-case ASCII letter before every lower-case one. Equal names keep the
    // reply order also when rows change in place, where the proxy's re-sort alone is not stable.
    const QString LeftName = Left.data(WorldSelectionModel::WorldNameRole).toString();
    const QString RightName = Right.data(WorldSelectionModel::WorldNameRole).toString();
    return LeftName != RightName ? LeftName < RightName : Left.row() < Right.row();
}

bool TWorldSelectionSortProxyModel::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    const QModelIndex Index = m_WorldModel.index(SourceRow, 0, SourceParent);
    if (!m_RegionFilter.isEmpty() && Index.data(WorldSelectionModel::RegionRole).toString() != m_RegionFilter) {
        return false;
    }
    return m_PvPTypeFilter.isEmpty() || Index.data(WorldSelectionModel::PvPTypeRole).toString() == m_PvPTypeFilter;
}

} // namespace zarno::gamewindow
