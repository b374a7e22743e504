/*
 * Declares the list model behind the member rows, with one custom role per value shown, and holds
 * the member list and the leader's id separately.
 */
#pragma once

#include "cyclopedia/analysers/TPartyHuntMember.h"

#include <QAbstractListModel>

#include <vector>

namespace zarno::gamewindow {

// The party hunt analyser's members, replaced as a whole on every report.
class TPartyHuntMembersListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // Starts above Qt::UserRole, clear of Qt's own roles. A new role also needs its case in data()
    // and its name in roleNames().
    enum ERole {
        CharacterIdRole = Qt::UserRole + 1,
        NameRole,
        IsInPartyRole,
        GainRole,
        WasteRole,
        BalanceRole,
        DamageRole,
        HealingRole,
        IsLeaderRole,
    };

    TPartyHuntMembersListModel();
    ~TPartyHuntMembersListModel() override;

    // Rows follow the order of Members; sorting is left to the proxy.
    void setMembers(std::vector<zarno::cyclopedia::TPartyHuntMember> Members);
    const std::vector<zarno::cyclopedia::TPartyHuntMember>& members() const { return m_Members; }
    // Re-announces only the leader role.
    void setLeaderId(quint32 LeaderId);
    quint32 leaderId() const { return m_LeaderId; }

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<zarno::cyclopedia::TPartyHuntMember> m_Members;
    // Stays 0 until a leader is set; the controller also passes 0 when it has no storage.
    quint32 m_LeaderId = 0;
};

} // namespace zarno::gamewindow
