/*
 * Keeps the member model sorted by status rank and then name, and announces its counts after each
 * update. The proxy owns its source model as a member, which dictates the detaching in the
 * destructor.
 */
#include "gamewindow/teamfinder/TTeamMembersSortProxyModel.h"

#include "gamewindow/teamfinder/TeamFinderStatusRank.h"

#include <utility>

namespace zarno::gamewindow {

TTeamMembersSortProxyModel::TTeamMembersSortProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    setSourceModel(&m_Members);
    setDynamicSortFilter(true);
    // Dynamic sorting takes effect only once a sort column has been chosen, hence this call.
    sort(0, Qt::AscendingOrder);
}

TTeamMembersSortProxyModel::~TTeamMembersSortProxyModel()
{
    // m_Members is destroyed before the base class, so the proxy lets go of it first.
    setSourceModel(nullptr);
}

void TTeamMembersSortProxyModel::setMembers(const std::vector<zarno::teamfinder::TTeamMember>& Members)
{
    m_Members.setItems(Members);
    invalidateFilter();
    invalidate();
    Q_EMIT countChanged();
}

bool TTeamMembersSortProxyModel::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    const auto key = [](const QModelIndex& Index) {
        return std::make_pair(teamFinderStatusRank(Index.data(TTeamMembersModel::StatusRole).toInt()),
            Index.data(TTeamMembersModel::NameRole).toString());
    };
    return key(Left) < key(Right);
}

} // namespace zarno::gamewindow

#include "moc_TTeamMembersSortProxyModel.cpp"
