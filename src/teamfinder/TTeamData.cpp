#include "teamfinder/TTeamData.h"

namespace zarno::teamfinder {

bool TTeamData::operator==(const TTeamData& Other) const
{
    return teamId == Other.teamId && leaderName == Other.leaderName && parameters == Other.parameters
        && status == Other.status;
}

} // namespace zarno::teamfinder
