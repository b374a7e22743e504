/*
 * Carries the map coordinate to report, held as the action's own copy.
 */
#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"
#include "shared/geometry/TWorldMapCoordinate.h"

namespace zarno::input {

// Report a fault of the map at a field.
class TGameActionReportMapBug : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 169;

    explicit TGameActionReportMapBug(const zarno::worldmap::TWorldMapCoordinate& Coordinate)
        : gameactions::TGameActionSimple(Type)
        , m_Coordinate(Coordinate)
    {
    }

    const zarno::worldmap::TWorldMapCoordinate& coordinate() const { return m_Coordinate; }

private:
    // Held by value, so later changes to the caller's coordinate do not reach the action; this
    // also needs the full class definition from the include.
    zarno::worldmap::TWorldMapCoordinate m_Coordinate;
};

} // namespace zarno::input
