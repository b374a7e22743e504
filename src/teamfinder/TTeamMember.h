#pragma once

#include <QString>
#include <QtGlobal>

namespace zarno::teamfinder {

// One member of the own team, as its leader sees it. Lists match members by their character identifier.
struct TTeamMember
{
    quint32 characterId = 0;
    QString name;
    quint16 level = 0;
    quint8 vocation = 0;
    // A team-finder status: 0 not in team, 1 request, 2 invited, 3 accepted, 4 rejected.
    qint32 status = 0;

    quint32 identifier() const { return characterId; }
    bool operator==(const TTeamMember& Other) const;
    bool operator!=(const TTeamMember& Other) const { return !(*this == Other); }
};

} // namespace zarno::teamfinder
