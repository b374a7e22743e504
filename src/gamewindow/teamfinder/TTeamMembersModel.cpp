/*
 * Serves team members as rows and keeps totals that are recomputed from those rows whenever new
 * items are set. The base class does the row matching and updating, while this code maps roles to
 * values and adds the counting. The leader's name arrives separately from the items and affects
 * one role alone.
 */
#include "gamewindow/teamfinder/TTeamMembersModel.h"

#include "shared/text/DisplayNames.h"

namespace zarno::gamewindow {

namespace {

// Team-finder statuses.
constexpr qint32 MemberStatusRequest = 1;
constexpr qint32 MemberStatusInvited = 2;
constexpr qint32 MemberStatusAccepted = 3;
constexpr qint32 MemberStatusRejected = 4;

} // namespace

TTeamMembersModel::TTeamMembersModel(QObject* pParent)
    : TPartialUpdateVectorAbstractListModel(pParent)
{
}

TTeamMembersModel::~TTeamMembersModel() = default;

QHash<int, QByteArray> TTeamMembersModel::roleNames() const
{
    return { { CharacterIdRole, "characterId" }, { NameRole, "name" }, { LevelRole, "level" },
        { VocationRole, "vocation" }, { VocationStringRole, "vocationString" }, { StatusRole, "status" },
        { IsLeaderRole, "isLeader" } };
}

QVariant TTeamMembersModel::itemData(const zarno::teamfinder::TTeamMember& Item, int Role) const
{
    switch (Role) {
    case CharacterIdRole:
        return static_cast<uint>(Item.characterId);
    case NameRole:
        return Item.name;
    case LevelRole:
        return static_cast<int>(Item.level);
    case VocationRole:
        return static_cast<uint>(Item.vocation);
    case VocationStringRole:
        return zarno::shared::vocationDisplayName(false, Item.vocation);
    case StatusRole:
        return static_cast<int>(Item.status);
    case IsLeaderRole:
        // The leader mark is not stored in the member but derived by comparing names, which is why
        // setLeaderName has to refresh this role.
        return Item.name == m_LeaderName;
    default:
        return QVariant();
    }
}

void TTeamMembersModel::setItems(const std::vector<zarno::teamfinder::TTeamMember>& Items)
{
    TPartialUpdateVectorAbstractListModel::setItems(Items);
    // Must follow the base call, because the counts are taken from the stored items.
    recount();
}

void TTeamMembersModel::setLeaderName(const QString& Name)
{
    if (Name == m_LeaderName) {
        return;
    }
    m_LeaderName = Name;
    // An empty model has no last row: index(-1) would be invalid, so no change is reported.
    if (rowCount() > 0) {
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), { IsLeaderRole });
    }
}

// Starts from zero and walks the items, so the totals cannot drift. Two accepted members of
// vocation 1, one accepted of vocation 4 and one request of vocation 1 give 3 accepted, 2 knights,
// 1 druid and 1 pending.
void TTeamMembersModel::recount()
{
    m_CountAccepted = m_CountInvited = m_CountRejected = m_CountPending = 0;
    m_CountDruid = m_CountKnight = m_CountPaladin = m_CountSorcerer = 0;
    for (const auto& Member : items()) {
        switch (Member.status) {
        case MemberStatusAccepted:
            ++m_CountAccepted;
            // Vocations count for accepted members alone. One outside 1 to 4 raises just the
            // accepted total, so the four vocation counts may add up to less than it.
            m_CountKnight += Member.vocation == 1 ? 1 : 0;
            m_CountPaladin += Member.vocation == 2 ? 1 : 0;
            m_CountSorcerer += Member.vocation == 3 ? 1 : 0;
            m_CountDruid += Member.vocation == 4 ? 1 : 0;
            break;
        case MemberStatusInvited:
            ++m_CountInvited;
            break;
        case MemberStatusRejected:
            ++m_CountRejected;
            break;
        case MemberStatusRequest:
            ++m_CountPending;
            break;
        default:
            break;
        }
    }
}

} // namespace zarno::gamewindow
