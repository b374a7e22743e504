/*
 * Sorts and filters the rows of a boss model that it owns as a member. Changing the key or the
 * filter invalidates the proxy, which makes Qt ask lessThan and filterAcceptsRow again. Both read
 * the rows through the source model's roles, so whether a boss counts as ready depends on that
 * model's clock.
 */
#include "gamewindow/analysers/TBossTrackerSortProxyModel.h"

#include <tuple>

namespace zarno::gamewindow {

TBossTrackerSortProxyModel::TBossTrackerSortProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    setSourceModel(&m_BossTrackerModel);
    // Until sort is called with a column, a Qt sort proxy keeps the source order and lessThan has
    // no effect.
    sort(0, m_SortOrder);
}

TBossTrackerSortProxyModel::~TBossTrackerSortProxyModel()
{
    // The member model dies before the base; let go of it first.
    setSourceModel(nullptr);
}

bool TBossTrackerSortProxyModel::setSortKey(EBossTrackerSortKey SortKey)
{
    if (SortKey == m_SortKey) {
        return false;
    }
    m_SortKey = SortKey;
    invalidate();
    return true;
}

bool TBossTrackerSortProxyModel::setNameFilter(const QString& NameFilter)
{
    if (NameFilter == m_NameFilter) {
        return false;
    }
    m_NameFilter = NameFilter;
    invalidate();
    return true;
}

bool TBossTrackerSortProxyModel::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    const QString LeftName = Left.data(TBossTrackerModel::NameRole).toString().toLower();
    const QString RightName = Right.data(TBossTrackerModel::NameRole).toString().toLower();
    if (m_SortKey == Name) {
        return LeftName < RightName;
    }
    // Ready bosses all get 0, whatever their past end, so they tie here and are ordered by name.
    const auto cooldownKey = [](const QModelIndex& Index, bool HasCooldown) -> quint64 {
        return HasCooldown ? Index.data(TBossTrackerModel::CooldownEndRole).toULongLong() : 0U;
    };
    const bool LeftCooling = Left.data(TBossTrackerModel::HasCooldownRole).toBool();
    const bool RightCooling = Right.data(TBossTrackerModel::HasCooldownRole).toBool();
    // False sorts before true, so ready bosses lead: a ready "zulu" comes before a cooling
    // "alpha". Among cooling bosses the earlier end wins, 400 before 500, which equals the order
    // of remaining time because both are measured against the same clock.
    return std::make_tuple(LeftCooling, cooldownKey(Left, LeftCooling), LeftName)
        < std::make_tuple(RightCooling, cooldownKey(Right, RightCooling), RightName);
}

bool TBossTrackerSortProxyModel::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    if (m_NameFilter.isEmpty()) {
        return true;
    }
    const QModelIndex Source = m_BossTrackerModel.index(SourceRow, 0, SourceParent);
    return Source.isValid()
        && Source.data(TBossTrackerModel::NameRole).toString().contains(m_NameFilter, Qt::CaseInsensitive);
}

} // namespace zarno::gamewindow
