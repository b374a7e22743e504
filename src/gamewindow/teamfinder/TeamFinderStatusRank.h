#pragma once

#include <QtGlobal>

namespace zarno::gamewindow {

// The place of a team-finder status in the team finder's lists: requests first, then invited, accepted, rejected
// and last not in team (and any unknown status).
int teamFinderStatusRank(qint32 Status);

} // namespace zarno::gamewindow
