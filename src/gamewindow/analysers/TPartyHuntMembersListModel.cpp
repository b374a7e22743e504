/*
 * Keeps the party's members as rows and hands their values to the view through named roles.
 * setMembers first brings the row count in line with row signals and then swaps the new values in,
 * so a view or proxy on top keeps its rows instead of seeing a reset. The leader is held apart
 * from the members, and IsLeaderRole is worked out in data() by comparing ids.
 */
#include "gamewindow/analysers/TPartyHuntMembersListModel.h"

namespace zarno::gamewindow {

TPartyHuntMembersListModel::TPartyHuntMembersListModel() = default;

TPartyHuntMembersListModel::~TPartyHuntMembersListModel() = default;

void TPartyHuntMembersListModel::setMembers(std::vector<zarno::cyclopedia::TPartyHuntMember> Members)
{
    // With 3 old and 5 new members, rows 3 and 4 are inserted with default values, the swap fills
    // all five, and dataChanged covers rows 0 to 4. The resize has to sit between the begin and
    // end calls, since rowCount() reads m_Members.
    const int OldCount = static_cast<int>(m_Members.size());
    const int NewCount = static_cast<int>(Members.size());
    if (NewCount < OldCount) {
        beginRemoveRows(QModelIndex(), NewCount, OldCount - 1);
        m_Members.resize(static_cast<size_t>(NewCount));
        endRemoveRows();
    } else if (NewCount > OldCount) {
        beginInsertRows(QModelIndex(), OldCount, NewCount - 1);
        m_Members.resize(static_cast<size_t>(NewCount));
        endInsertRows();
    }
    m_Members.swap(Members);
    // An empty list has no row to name in dataChanged; the removal above has already told the
    // view.
    if (NewCount > 0) {
        Q_EMIT dataChanged(index(0, 0), index(NewCount - 1, 0));
    }
}

void TPartyHuntMembersListModel::setLeaderId(quint32 LeaderId)
{
    if (LeaderId == m_LeaderId) {
        return;
    }
    m_LeaderId = LeaderId;
    if (!m_Members.empty()) {
        Q_EMIT dataChanged(index(0, 0), index(static_cast<int>(m_Members.size()) - 1, 0), { IsLeaderRole });
    }
}

int TPartyHuntMembersListModel::rowCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : static_cast<int>(m_Members.size());
}

QVariant TPartyHuntMembersListModel::data(const QModelIndex& Index, int Role) const
{
    if (!Index.isValid() || Index.parent().isValid() || Index.column() != 0 || Index.row() >= rowCount()) {
        return {};
    }
    const auto& Member = m_Members[static_cast<size_t>(Index.row())];
    switch (Role) {
    case CharacterIdRole:
        return static_cast<uint>(Member.characterId);
    case NameRole:
        return Member.name;
    case IsInPartyRole:
        return Member.isInParty;
    case GainRole:
        return static_cast<qulonglong>(Member.gain);
    case WasteRole:
        return static_cast<qulonglong>(Member.waste);
    case BalanceRole:
        return static_cast<qlonglong>(Member.balance);
    case DamageRole:
        return static_cast<qulonglong>(Member.damage);
    case HealingRole:
        return static_cast<qulonglong>(Member.healing);
    case IsLeaderRole:
        // Stays false for all rows while no member has the leader's id.
        return Member.characterId == m_LeaderId;
    default:
        return {};
    }
}

QHash<int, QByteArray> TPartyHuntMembersListModel::roleNames() const
{
    return {
        { CharacterIdRole, "characterID" },
        { NameRole, "name" },
        { IsInPartyRole, "isInParty" },
        { GainRole, "gain" },
        { WasteRole, "waste" },
        { BalanceRole, "balance" },
        { DamageRole, "damage" },
        { HealingRole, "healing" },
        { IsLeaderRole, "isLeader" },
    };
}

} // namespace zarno::gamewindow
