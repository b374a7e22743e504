#pragma once

#include "prey/PreyMonsterDifficulty.h"

#include <QtGlobal>

namespace zarno::prey {

// One row of the hunting-task reward table: what a race of one difficulty asks and pays at one star rating.
struct TPreyHuntingTaskRewardInfo
{
    int difficulty = UnknownMonsterDifficulty;
    quint8 rewardRating = 0;
    quint16 smallHuntAmount = 0;
    quint16 smallHuntReward = 0;
    quint16 bigHuntAmount = 0;
    quint16 bigHuntReward = 0;
};

} // namespace zarno::prey
