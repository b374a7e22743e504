#pragma once

#include "cyclopedia/TStaticAchievement.h"
#include "cyclopedia/TStaticHouse.h"
#include "cyclopedia/TStaticMonster.h"
#include "cyclopedia/TStaticQuest.h"

#include <vector>

namespace zarno::cyclopedia {

// The static data file's records, each list in file order.
struct TStaticContentInformation
{
    std::vector<TStaticMonster> monsters;
    std::vector<TStaticMonster> bossMonsters;
    std::vector<TStaticAchievement> achievements;
    std::vector<TStaticHouse> houses;
    std::vector<TStaticQuest> quests;
};

} // namespace zarno::cyclopedia
