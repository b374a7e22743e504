#pragma once

#include "shared/TUnixTimestamp.h"
#include "teamfinder/TTeamActivity.h"

#include <QtGlobal>

#include <set>

namespace zarno::teamfinder {

// The parameters of a team: the own team's as its leader set them, or a listed team's.
struct TTeamParameters
{
    // Team size and free slots hold this when they are not set.
    static constexpr quint16 NotSet = 0xFFFF;
    // The start time of a team that starts at once; 0 means that no time is set.
    static constexpr ::shared::TUnixTimestamp StartImmediately = 1;

    // 0: no lower limit.
    quint16 minimumLevel = 0;
    // 0: no upper limit.
    quint16 maximumLevel = 0;
    // Vocation codes: 1 knight, 2 paladin, 3 sorcerer, 4 druid.
    std::set<quint8> vocations;
    quint16 teamSize = NotSet;
    // In a team of the team list: the number of taken slots.
    quint16 freeSlots = NotSet;
    ::shared::TUnixTimestamp startTime = 0;
    TTeamActivity activity;
    bool includeParty = false;

    bool operator==(const TTeamParameters& Other) const;
    bool operator!=(const TTeamParameters& Other) const { return !(*this == Other); }
};

} // namespace zarno::teamfinder
