/*
 * Keeps copies of the own team's parameters and members and of the team list, and signals when one
 * is replaced or a status in it is edited. Getters return copies too, so callers change the stored
 * state through the setters, which announce it.
 */
#include "teamfinder/TTeamFinderStorage.h"

#include <algorithm>

namespace zarno::teamfinder {

TTeamFinderStorage::TTeamFinderStorage() = default;

TTeamFinderStorage::~TTeamFinderStorage() = default;

void TTeamFinderStorage::resetOwnTeam()
{
    // The parameters are announced even when they were already the defaults, while an already
    // empty member list stays silent in the next call.
    setTeamParameters(TTeamParameters());
    setMembers({});
}

TTeamParameters TTeamFinderStorage::getTeamParameters() const
{
    return m_TeamParameters;
}

void TTeamFinderStorage::setTeamParameters(const TTeamParameters& Parameters)
{
    m_TeamParameters = Parameters;
    Q_EMIT teamParametersChanged();
}

std::vector<TTeamMember> TTeamFinderStorage::getMembers() const
{
    return m_Members;
}

void TTeamFinderStorage::setMembers(const std::vector<TTeamMember>& Members)
{
    // An equal list in the same order is dropped without a signal; a reordered one counts as new.
    if (Members == m_Members) {
        return;
    }
    m_Members = Members;
    Q_EMIT membersChanged();
}

std::vector<TTeamData> TTeamFinderStorage::getTeams() const
{
    return m_Teams;
}

void TTeamFinderStorage::setTeams(const std::vector<TTeamData>& Teams)
{
    if (Teams == m_Teams) {
        return;
    }
    m_Teams = Teams;
    Q_EMIT teamsChanged();
}

void TTeamFinderStorage::setMemberStatus(quint32 CharacterId, qint32 Status)
{
    const auto Found = std::find_if(m_Members.begin(), m_Members.end(),
        [CharacterId](const TTeamMember& Member) { return Member.characterId == CharacterId; });
    if (Found == m_Members.end()) {
        return;
    }
    Found->status = Status;
    // Sent even when the member already had this status.
    Q_EMIT membersChanged();
}

void TTeamFinderStorage::setTeamStatus(quint32 TeamId, qint32 Status)
{
    // 65541 is looked up as team 5, because 65541 - 65536 = 5.
    const auto LowBits = static_cast<quint16>(TeamId);
    const auto Found = std::find_if(
        m_Teams.begin(), m_Teams.end(), [LowBits](const TTeamData& Team) { return Team.teamId == LowBits; });
    if (Found == m_Teams.end()) {
        return;
    }
    Found->status = Status;
    Q_EMIT teamsChanged();
}

} // namespace zarno::teamfinder

#include "moc_TTeamFinderStorage.cpp"
