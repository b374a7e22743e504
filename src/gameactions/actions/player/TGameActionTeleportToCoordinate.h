/*
 * Carries the map coordinate to teleport to, held as the action's own copy.
 */
#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"
#include "shared/geometry/TWorldMapCoordinate.h"

namespace zarno::input {

// Teleport to a field.
class TGameActionTeleportToCoordinate : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 24;

    explicit TGameActionTeleportToCoordinate(const zarno::worldmap::TWorldMapCoordinate& Coordinate)
        : gameactions::TGameActionSimple(Type)
        , m_Coordinate(Coordinate)
    {
    }

    const zarno::worldmap::TWorldMapCoordinate& coordinate() const { return m_Coordinate; }

private:
    // Stored by value, so the action stays valid after the caller's coordinate is gone;
    // coordinate() returns a reference that lives only as long as the action.
    zarno::worldmap::TWorldMapCoordinate m_Coordinate;
};

} // namespace zarno::input
