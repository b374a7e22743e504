/*
 * Sorts and filters a model that it owns itself. The name role drives both the order and the
 * filter, and a changed filter text takes effect through invalidateFilter().
 */
#include "gamewindow/outfits/TBossSkinSortProxyModel.h"

namespace zarno::gamewindow {

TBossSkinSortProxyModel::TBossSkinSortProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    setSourceModel(&m_Model);
    // A proxy keeps the source order until sort() has been called once.
    sort(0, Qt::AscendingOrder);
}

TBossSkinSortProxyModel::~TBossSkinSortProxyModel()
{
    // The member model goes before the base; it must not be the source then.
    setSourceModel(nullptr);
}

void TBossSkinSortProxyModel::setOutfitNameFilter(const QString& Filter)
{
    if (Filter == m_OutfitNameFilter) {
        return;
    }
    m_OutfitNameFilter = Filter;
    invalidateFilter();
}

void TBossSkinSortProxyModel::resetFilter()
{
    m_OutfitNameFilter.clear();
    invalidateFilter();
}

bool TBossSkinSortProxyModel::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    return Left.data(TBossSkinModel::OutfitNameRole).toString() < Right.data(TBossSkinModel::OutfitNameRole).toString();
}

// An empty filter accepts each row; otherwise case is ignored, so "dra" keeps both "Dragon" and
// "Hydra".
bool TBossSkinSortProxyModel::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    return m_OutfitNameFilter.isEmpty()
        || m_Model.index(SourceRow, 0, SourceParent)
               .data(TBossSkinModel::OutfitNameRole)
               .toString()
               .contains(m_OutfitNameFilter, Qt::CaseInsensitive);
}

} // namespace zarno::gamewindow
