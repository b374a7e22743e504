/*
 * Compares two parameter sets over all their fields, activity included, so a difference in one
 * wanted vocation makes them unequal.
 */
#include "teamfinder/TTeamParameters.h"

namespace zarno::teamfinder {

bool TTeamParameters::operator==(const TTeamParameters& Other) const
{
    return minimumLevel == Other.minimumLevel && maximumLevel == Other.maximumLevel && vocations == Other.vocations
        && teamSize == Other.teamSize && freeSlots == Other.freeSlots && startTime == Other.startTime
        && activity == Other.activity && includeParty == Other.includeParty;
}

} // namespace zarno::teamfinder
