/*
 * Filters and orders the rows of a model that it owns as a member. The filter and the comparison
 * both read through the source model's roles, so they depend on its role values.
 */
#include "gamewindow/prey/TPreyBestiarySelectionSortProxyModel.h"

namespace zarno::gamewindow {

TPreyBestiarySelectionSortProxyModel::TPreyBestiarySelectionSortProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    // This has to wait for the constructor body: the member model does not exist yet while the
    // base class is being built.
    setSourceModel(&m_Model);
}

TPreyBestiarySelectionSortProxyModel::~TPreyBestiarySelectionSortProxyModel()
{
    // The source goes before the proxy's own destruction; let go of it first.
    setSourceModel(nullptr);
}

void TPreyBestiarySelectionSortProxyModel::setNameFilter(const QString& Filter)
{
    if (Filter != m_NameFilter) {
        m_NameFilter = Filter;
        invalidateFilter();
    }
}

bool TPreyBestiarySelectionSortProxyModel::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    const QModelIndex Index = m_Model.index(SourceRow, 0, SourceParent);
    // An empty filter text is contained in every name, so it lets all valid rows through.
    return Index.isValid()
        && Index.data(TPreyBestiarySelectionModel::NameRole).toString().contains(m_NameFilter, Qt::CaseInsensitive);
}

bool TPreyBestiarySelectionSortProxyModel::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    const bool LeftSelected = Left.data(TPreyBestiarySelectionModel::IsHuntingTaskSelectedRole).toBool();
    const bool RightSelected = Right.data(TPreyBestiarySelectionModel::IsHuntingTaskSelectedRole).toBool();
    if (LeftSelected != RightSelected) {
        // In ascending order a selected race comes before an unselected one, whatever their names.
        return LeftSelected;
    }
    // Without lowering the case, "Zebra" would come before "ant", since capitals have smaller
    // character codes.
    return Left.data(TPreyBestiarySelectionModel::NameRole).toString().toLower()
        < Right.data(TPreyBestiarySelectionModel::NameRole).toString().toLower();
}

} // namespace zarno::gamewindow
