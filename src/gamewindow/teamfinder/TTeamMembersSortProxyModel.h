/*
 * Wraps the member model for the user interface: sorted rows on one side, the model's counts as
 * properties on the other. Updates should go through setMembers, since that is where countChanged
 * is sent.
 */
#pragma once

#include "gamewindow/teamfinder/TTeamMembersModel.h"

#include <QSortFilterProxyModel>

namespace zarno::gamewindow {

// The own team's members, pending requests first, each status by name; filters nothing.
class TTeamMembersSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(uint countAccepted READ countAccepted NOTIFY countChanged)
    Q_PROPERTY(uint countInvited READ countInvited NOTIFY countChanged)
    Q_PROPERTY(uint countRejected READ countRejected NOTIFY countChanged)
    Q_PROPERTY(uint countPending READ countPending NOTIFY countChanged)
    Q_PROPERTY(uint countDruid READ countDruid NOTIFY countChanged)
    Q_PROPERTY(uint countKnight READ countKnight NOTIFY countChanged)
    Q_PROPERTY(uint countPaladin READ countPaladin NOTIFY countChanged)
    Q_PROPERTY(uint countSorcerer READ countSorcerer NOTIFY countChanged)

public:
    explicit TTeamMembersSortProxyModel(QObject* pParent = nullptr);
    ~TTeamMembersSortProxyModel() override;

    // Gives access to the source model, for instance to set the leader's name. Setting items
    // directly on it would change the counts without sending countChanged.
    TTeamMembersModel& members() { return m_Members; }
    // New members: rows update in place, the order and the counts follow.
    void setMembers(const std::vector<zarno::teamfinder::TTeamMember>& Members);

    uint countAccepted() const { return m_Members.countAccepted(); }
    uint countInvited() const { return m_Members.countInvited(); }
    uint countRejected() const { return m_Members.countRejected(); }
    uint countPending() const { return m_Members.countPending(); }
    uint countDruid() const { return m_Members.countDruid(); }
    uint countKnight() const { return m_Members.countKnight(); }
    uint countPaladin() const { return m_Members.countPaladin(); }
    uint countSorcerer() const { return m_Members.countSorcerer(); }

Q_SIGNALS:
    // One signal serves all eight counts and is sent after every setMembers, even if no number
    // changed.
    void countChanged();

protected:
    // Orders by the pair of status rank and name, so the name decides only between members of
    // equal rank.
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;

private:
    // Held by value, so it lives exactly as long as the proxy and needs no null check.
    TTeamMembersModel m_Members;
};

} // namespace zarno::gamewindow
