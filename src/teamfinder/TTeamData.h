#pragma once

#include "teamfinder/TTeamParameters.h"

#include <QString>
#include <QtGlobal>

namespace zarno::teamfinder {

// One team of the team list. Lists match teams by their 16-bit team identifier.
struct TTeamData
{
    quint16 teamId = 0;
    QString leaderName;
    TTeamParameters parameters;
    // The player's own team-finder status towards the team.
    qint32 status = 0;

    quint16 identifier() const { return teamId; }
    bool operator==(const TTeamData& Other) const;
    bool operator!=(const TTeamData& Other) const { return !(*this == Other); }
};

} // namespace zarno::teamfinder
