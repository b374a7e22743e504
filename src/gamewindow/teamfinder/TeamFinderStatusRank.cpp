/*
 * Turns statuses 1 to 4 into sort keys 0 to 3 and any other into 4.
 */
#include "gamewindow/teamfinder/TeamFinderStatusRank.h"

namespace zarno::gamewindow {

int teamFinderStatusRank(qint32 Status)
{
    switch (Status) {
    case 1:
        return 0;
    case 2:
        return 1;
    case 3:
        return 2;
    case 4:
        return 3;
    default:
        return 4;
    }
}

} // namespace zarno::gamewindow
