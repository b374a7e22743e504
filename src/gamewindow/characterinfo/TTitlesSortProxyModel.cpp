/*
 * Owns the titles model, sets it as its own source and shows the rows that pass both the name
 * filter and the kind filter. Each setter stores its value, has the rows tested again and then
 * emits the one change signal that both properties share.
 */
#include "gamewindow/characterinfo/TTitlesSortProxyModel.h"

namespace zarno::gamewindow {

TTitlesSortProxyModel::TTitlesSortProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    setSourceModel(&m_Model);
}

TTitlesSortProxyModel::~TTitlesSortProxyModel()
{
    // The member model is destroyed before the base class, so it is detached first; otherwise the
    // base would still be connected to a source that is going away.
    setSourceModel(nullptr);
}

void TTitlesSortProxyModel::setNameFilter(const QString& NameFilter)
{
    if (NameFilter == m_NameFilter) {
        return;
    }
    // The new value must be stored before invalidateFilter, because filterAcceptsRow reads it
    // while the rows are tested again.
    m_NameFilter = NameFilter;
    invalidateFilter();
    Q_EMIT filterChanged();
}

void TTitlesSortProxyModel::setTitleFilter(EQmlTitleFilter Filter)
{
    if (Filter == m_TitleFilter) {
        return;
    }
    m_TitleFilter = Filter;
    invalidateFilter();
    Q_EMIT filterChanged();
}

bool TTitlesSortProxyModel::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    const QModelIndex Index = sourceModel() ? sourceModel()->index(SourceRow, 0, SourceParent) : QModelIndex();
    if (!Index.isValid()) {
        return false;
    }
    const QString Name = Index.data(TTitlesModel::NameRole).toString();
    // An empty filter lets every name through; otherwise "kni" matches "Dark Knight".
    if (!m_NameFilter.isEmpty() && !Name.contains(m_NameFilter, Qt::CaseInsensitive)) {
        return false;
    }
    switch (m_TitleFilter) {
    case ShowPermanentTitles:
        return Index.data(TTitlesModel::IsPermanentRole).toBool();
    case ShowTemporaryTitles:
        return !Index.data(TTitlesModel::IsPermanentRole).toBool();
    case ShowUnlockedTitles:
        return Index.data(TTitlesModel::IsUnlockedRole).toBool();
    case ShowLockedTitles:
        return !Index.data(TTitlesModel::IsUnlockedRole).toBool();
    default:
        return true;
    }
}

bool TTitlesSortProxyModel::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    return Left.data(TTitlesModel::NameRole).toString().toLower()
        < Right.data(TTitlesModel::NameRole).toString().toLower();
}

} // namespace zarno::gamewindow
