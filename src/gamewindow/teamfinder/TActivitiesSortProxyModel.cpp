/*
 * Puts a sorted and filtered view over a list of activities that it owns. Both the sorting and the
 * filtering read the rows through the roles of TActivitiesModel, not from the entries themselves.
 * Each setter that changes a filter value recomputes the rows first and then emits filterChanged,
 * so listeners find the new rows in place.
 */
#include "gamewindow/teamfinder/TActivitiesSortProxyModel.h"

#include "gamewindow/teamfinder/TeamFinderTextFilter.h"
#include "teamfinder/TTeamActivity.h"

#include <utility>

namespace zarno::gamewindow {

TActivitiesSortProxyModel::TActivitiesSortProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    setSourceModel(&m_Activities);
    setDynamicSortFilter(true);
    // A proxy model keeps the source order until sort is called once; from then on the dynamic
    // sorting set above keeps new rows in order.
    sort(0, Qt::AscendingOrder);
}

TActivitiesSortProxyModel::~TActivitiesSortProxyModel()
{
    // The source model is a member and is destroyed before the base class, so the base is detached
    // from it while it still exists.
    setSourceModel(nullptr);
}

void TActivitiesSortProxyModel::setActivities(const std::vector<TActivity>& Activities)
{
    m_Activities.setItems(Activities);
    refilter();
}

void TActivitiesSortProxyModel::setNameFilter(const QString& Filter)
{
    if (Filter == m_NameFilter) {
        return;
    }
    m_NameFilter = Filter;
    refilter();
    Q_EMIT filterChanged();
}

void TActivitiesSortProxyModel::setShowBosses(bool Show)
{
    setFlag(m_ShowBosses, Show);
}

void TActivitiesSortProxyModel::setShowHunts(bool Show)
{
    setFlag(m_ShowHunts, Show);
}

void TActivitiesSortProxyModel::setShowQuests(bool Show)
{
    setFlag(m_ShowQuests, Show);
}

void TActivitiesSortProxyModel::setShowOther(bool Show)
{
    setFlag(m_ShowOther, Show);
}

bool TActivitiesSortProxyModel::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    const auto key = [](const QModelIndex& Index) {
        return std::make_pair(Index.data(TActivitiesModel::TypeNameRole).toString(),
            Index.data(TActivitiesModel::NameRole).toString());
    };
    // Pairs compare the type text first and the name only on a tie: ("A:", "z") comes before
    // ("B:", "a"). The comparison is case-sensitive.
    return key(Left) < key(Right);
}

bool TActivitiesSortProxyModel::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    const QModelIndex Index = m_Activities.index(SourceRow, 0, SourceParent);
    if (!Index.isValid()) {
        return false;
    }
    // One search text is built from all three fields, so the name filter can match the type or the
    // alias as well as the name. The arguments go into one arg call, so a "%1" inside a name is
    // not replaced in turn.
    const QString SearchText = QStringLiteral("%1 %2 %3")
                                   .arg(Index.data(TActivitiesModel::TypeNameRole).toString(),
                                       Index.data(TActivitiesModel::NameRole).toString(),
                                       Index.data(TActivitiesModel::AliasRole).toString());
    if (!teamFinderTextMatches(m_NameFilter, SearchText)) {
        return false;
    }
    switch (Index.data(TActivitiesModel::TypeRole).toInt()) {
    case zarno::teamfinder::TeamActivityBoss:
        return m_ShowBosses;
    case zarno::teamfinder::TeamActivityHunt:
        return m_ShowHunts;
    case zarno::teamfinder::TeamActivityQuest:
        return m_ShowQuests;
    case zarno::teamfinder::TeamActivityOther:
        return m_ShowOther;
    // A type without a switch of its own is not hidden by the flags; the name filter alone
    // decides.
    default:
        return true;
    }
}

void TActivitiesSortProxyModel::setFlag(bool& Member, bool Value)
{
    // An unchanged value stops here, which spares a recomputation and keeps a two-way binding from
    // looping.
    if (Member == Value) {
        return;
    }
    Member = Value;
    refilter();
    Q_EMIT filterChanged();
}

void TActivitiesSortProxyModel::refilter()
{
    invalidateFilter();
    invalidate();
}

} // namespace zarno::gamewindow

#include "moc_TActivitiesSortProxyModel.cpp"
