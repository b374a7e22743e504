#include "teamfinder/ActivityTypeText.h"

#include "teamfinder/TTeamActivity.h"

namespace zarno::teamfinder {

QString activityTypeText(int ActivityType)
{
    switch (ActivityType) {
    case TeamActivityBoss:
        return qtTrId("teamfinder_activty_boss");
    case TeamActivityHunt:
        return qtTrId("teamfinder_activty_hunt");
    case TeamActivityQuest:
        return qtTrId("teamfinder_activty_quest");
    case TeamActivityOther:
        return qtTrId("teamfinder_activty_other");
    default:
        return qtTrId("dummy_unknown");
    }
}

} // namespace zarno::teamfinder
