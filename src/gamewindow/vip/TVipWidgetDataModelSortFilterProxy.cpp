/*
 * Filters and orders the rows of a VIP source model for display. Qt calls filterAcceptsRow for
 * source rows and lessThan for pairs of accepted ones; both read the source through its roles and
 * take their settings from the two flags and the key list held as members. Qt cannot see those
 * members change, so invalidate() has to follow a change, as selectSortCriterion does.
 */
#include "gamewindow/vip/TVipWidgetDataModelSortFilterProxy.h"

#include "gamewindow/vip/TVipWidgetDataModel.h"
#include "protocol/types/EVipState.h"

#include <algorithm>

namespace zarno::gamewindow {

namespace {

using zarno::creatures::EVipState;

// Pending does not count as offline here, so hiding offline VIPs keeps pending ones in view,
// although vipStatusRank sorts them together with the offline ones.
bool vipProxyStateIsOffline(int State)
{
    return State == int(EVipState::Offline) || State == int(EVipState::Logout);
}

// Online states first, then offline and pending ones, then anything else.
int vipStatusRank(int State)
{
    switch (State) {
    case int(EVipState::Online):
    case int(EVipState::ExerciseWeaponTraining):
    case int(EVipState::InitialLogin):
        return 0;
    case int(EVipState::Offline):
    case int(EVipState::Pending):
    case int(EVipState::Logout):
        return 1;
    default:
        return 2;
    }
}

// Named groups alphabetically (ignoring case), the ungrouped section after all of them.
int compareVipGroups(QString Left, QString Right)
{
    const QString Ungrouped = qtTrId("vip_ungrouped_group_name");
    if (Left == Ungrouped)
        Left.clear();
    if (Right == Ungrouped)
        Right.clear();
    const int Comparison = QString::compare(Left, Right, Qt::CaseInsensitive);
    // An empty string compares below any text, so the sign is turned when one side is ungrouped:
    // empty against "Friends" gives a negative number, comes out positive and lands last. Two
    // ungrouped rows give 0 and go on to the sort keys.
    return !Left.isEmpty() && !Right.isEmpty() ? Comparison : -Comparison;
}

} // namespace

TVipWidgetDataModelSortFilterProxy::TVipWidgetDataModelSortFilterProxy(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    setDynamicSortFilter(true);
    // Without a sort column the proxy keeps source order and does not ask lessThan. The column
    // number has no further effect, as lessThan reads roles.
    sort(0, Qt::AscendingOrder);
}

TVipWidgetDataModelSortFilterProxy::~TVipWidgetDataModelSortFilterProxy() = default;

void TVipWidgetDataModelSortFilterProxy::selectSortCriterion(EVipSortCriterion Criterion)
{
    const auto Found = std::find(m_VipSortOrder.begin(), m_VipSortOrder.end(), Criterion);
    if (Found == m_VipSortOrder.end()) {
        m_VipSortOrder.insert(m_VipSortOrder.begin(), Criterion);
    } else {
        // Choosing ByStatus in ByName, ByIcon, ByStatus gives ByStatus, ByName, ByIcon.
        std::rotate(m_VipSortOrder.begin(), Found, Found + 1);
    }
    invalidate();
    Q_EMIT sortOrderChanged();
    Q_EMIT configChanged();
}

bool TVipWidgetDataModelSortFilterProxy::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    const QModelIndex Row = sourceModel()->index(SourceRow, 0, SourceParent);
    if (m_HideOfflineVips && vipProxyStateIsOffline(Row.data(TVipWidgetDataModel::VipStateRole).toInt()))
        return false;
    // With groups hidden each VIP stands once, in the row of its first group.
    return m_ShowGroups || Row.data(TVipWidgetDataModel::FirstRowRole).toBool();
}

bool TVipWidgetDataModelSortFilterProxy::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    int Comparison = 0;
    if (m_ShowGroups) {
        Comparison = compareVipGroups(Left.data(TVipWidgetDataModel::GroupNameRole).toString(),
            Right.data(TVipWidgetDataModel::GroupNameRole).toString());
    }
    // The first key that tells the rows apart decides. With ByStatus before ByName, an online
    // "Bob" (rank 0) against an offline "Ann" (rank 1) gives -1, so Bob stands first and the names
    // are not compared. A group difference skips the keys altogether.
    for (auto Criterion = m_VipSortOrder.begin(); Comparison == 0 && Criterion != m_VipSortOrder.end(); ++Criterion) {
        switch (*Criterion) {
        case EVipSortCriterion::ByName:
            Comparison = QString::compare(Left.data(TVipWidgetDataModel::VipNameRole).toString(),
                Right.data(TVipWidgetDataModel::VipNameRole).toString(), Qt::CaseInsensitive);
            break;
        case EVipSortCriterion::ByIcon:
            Comparison = Left.data(TVipWidgetDataModel::VipIconIdRole).toInt()
                - Right.data(TVipWidgetDataModel::VipIconIdRole).toInt();
            break;
        case EVipSortCriterion::ByStatus:
            Comparison = vipStatusRank(Left.data(TVipWidgetDataModel::VipStateRole).toInt())
                - vipStatusRank(Right.data(TVipWidgetDataModel::VipStateRole).toInt());
            break;
        }
    }
    return Comparison < 0;
}

} // namespace zarno::gamewindow
