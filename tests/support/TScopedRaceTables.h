#pragma once

#include "cyclopedia/RaceTables.h"

#include <utility>
#include <vector>

namespace testsupport {

// The process-wide monster and boss race tables while it lives; empty again afterwards, also when a failed assertion
// leaves the test early, so that no later test of the program sees them.
class TScopedRaceTables
{
public:
    TScopedRaceTables(std::vector<zarno::cyclopedia::TRaceInfo> MonsterRaces,
        std::vector<zarno::cyclopedia::TRaceInfo> BossRaces = {})
    {
        zarno::cyclopedia::setRaceTables(std::move(MonsterRaces), std::move(BossRaces));
    }
    ~TScopedRaceTables() { zarno::cyclopedia::setRaceTables({}, {}); }
    TScopedRaceTables(const TScopedRaceTables&) = delete;
    TScopedRaceTables& operator=(const TScopedRaceTables&) = delete;
};

} // namespace testsupport
