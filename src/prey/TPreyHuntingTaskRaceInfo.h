#pragma once

#include "cyclopedia/TRaceInfo.h"
#include "prey/TPreyHuntingTaskRewardInfo.h"

#include <QString>

#include <map>

namespace zarno::prey {

// One race a hunting-task slot offers, with its rewards by star rating.
struct TPreyHuntingTaskRaceInfo
{
    zarno::cyclopedia::TMonsterRaceID id = 0;
    // The bestiary name with every word capitalised; empty for a race the bestiary lacks.
    QString name;
    std::map<quint8, TPreyHuntingTaskRewardInfo> rewards;
    bool bigHuntAmountUnlocked = false;
    // The race is the creature of an active prey slot.
    bool isPreySelected = false;
};

} // namespace zarno::prey
