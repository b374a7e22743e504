#pragma once

#include "teamfinder/TTeamData.h"
#include "teamfinder/TTeamMember.h"
#include "teamfinder/TTeamParameters.h"

#include <QObject>

#include <vector>

namespace zarno::teamfinder {

// The session's mirror of the team finder: the own team as its leader sees it, and the teams the player can join
// with the player's status towards each. The server owns all of it; statuses set here show until its next data.
class TTeamFinderStorage : public QObject
{
    Q_OBJECT

public:
    TTeamFinderStorage();
    ~TTeamFinderStorage() override;

    // Default parameters and no members: no team is assembled.
    virtual void resetOwnTeam();
    virtual TTeamParameters getTeamParameters() const;
    // Announces also an unchanged value: every data message of the own team reloads what shows it.
    virtual void setTeamParameters(const TTeamParameters& Parameters);
    virtual std::vector<TTeamMember> getMembers() const;
    virtual void setMembers(const std::vector<TTeamMember>& Members);
    virtual std::vector<TTeamData> getTeams() const;
    virtual void setTeams(const std::vector<TTeamData>& Teams);
    // Only the first member with the identifier changes.
    virtual void setMemberStatus(quint32 CharacterId, qint32 Status);
    // Matched by the identifier's low 16 bits; only the first team with them changes.
    virtual void setTeamStatus(quint32 TeamId, qint32 Status);

Q_SIGNALS:
    void teamParametersChanged();
    void membersChanged();
    void teamsChanged();

private:
    TTeamParameters m_TeamParameters;
    std::vector<TTeamMember> m_Members;
    std::vector<TTeamData> m_Teams;
};

} // namespace zarno::teamfinder
