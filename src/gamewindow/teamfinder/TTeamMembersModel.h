/*
 * Describes the member rows for views and for the sorting proxy, which reads status and name
 * through the roles. Items and leader name are set from outside; the counts follow from the items
 * and can be read directly, without going through a row.
 */
#pragma once

#include "shared/models/TPartialUpdateVectorAbstractListModel.h"
#include "shared/models/TPartialUpdateVectorAbstractListModelIdentifier.h"
#include "teamfinder/TTeamMember.h"

#include <QHash>
#include <QString>

namespace zarno::gamewindow {

// The members of the own team, matched by character identifier, with counts per status and, among the accepted,
// per vocation.
class TTeamMembersModel
    : public ::shared::TPartialUpdateVectorAbstractListModel<zarno::teamfinder::TTeamMember,
          ::shared::TPartialUpdateVectorAbstractListModelIdentifierLess<zarno::teamfinder::TTeamMember>,
          ::shared::TPartialUpdateVectorAbstractListModelIdentifierEqual<zarno::teamfinder::TTeamMember>>
{
public:
    // The values start just above Qt::UserRole (256), clear of Qt's own roles. A new role needs an
    // entry in roleNames to be reachable by name and a case in itemData to return a value.
    enum ERole {
        CharacterIdRole = 257,
        NameRole = 258,
        LevelRole = 259,
        VocationRole = 260,
        VocationStringRole = 261,
        StatusRole = 262,
        IsLeaderRole = 263,
    };

    explicit TTeamMembersModel(QObject* pParent = nullptr);
    ~TTeamMembersModel() override;

    QHash<int, QByteArray> roleNames() const override;
    QVariant itemData(const zarno::teamfinder::TTeamMember& Item, int Role) const override;
    // Updates rows in place, then counts anew.
    void setItems(const std::vector<zarno::teamfinder::TTeamMember>& Items) override;

    const QString& leaderName() const { return m_LeaderName; }
    // Only the leader marks of the rows change with it.
    void setLeaderName(const QString& Name);

    // The counts are as of the last setItems. This class declares no signal for them;
    // TTeamMembersSortProxyModel announces them through countChanged.
    quint32 countAccepted() const { return m_CountAccepted; }
    quint32 countInvited() const { return m_CountInvited; }
    quint32 countRejected() const { return m_CountRejected; }
    quint32 countPending() const { return m_CountPending; }
    quint32 countDruid() const { return m_CountDruid; }
    quint32 countKnight() const { return m_CountKnight; }
    quint32 countPaladin() const { return m_CountPaladin; }
    quint32 countSorcerer() const { return m_CountSorcerer; }

private:
    // Has to run after each change of the items, as the getters return the stored totals without
    // checking them.
    void recount();

    // Compared with each member's name to answer IsLeaderRole.
    QString m_LeaderName;
    quint32 m_CountAccepted = 0;
    quint32 m_CountInvited = 0;
    quint32 m_CountRejected = 0;
    quint32 m_CountPending = 0;
    quint32 m_CountDruid = 0;
    quint32 m_CountKnight = 0;
    quint32 m_CountPaladin = 0;
    quint32 m_CountSorcerer = 0;
};

} // namespace zarno::gamewindow
