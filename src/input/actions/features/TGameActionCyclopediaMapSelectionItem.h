/*
 * Carries a world map coordinate under type number 275; the coordinate is held by value, so the
 * action doesn't depend on the lifetime of the object passed to the constructor.
 */
#pragma once

#include "input/actions/client/TGameActionSimple.h"
#include "shared/geometry/TWorldMapCoordinate.h"

namespace zarno::input {

// A place chosen on the cyclopedia map.
class TGameActionCyclopediaMapSelectionItem : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 275;

    explicit TGameActionCyclopediaMapSelectionItem(const zarno::worldmap::TWorldMapCoordinate& Coordinate)
        : gameactions::TGameActionSimple(Type)
        , m_Coordinate(Coordinate)
    {
    }

    const zarno::worldmap::TWorldMapCoordinate& coordinate() const { return m_Coordinate; }

private:
    zarno::worldmap::TWorldMapCoordinate m_Coordinate;
};

} // namespace zarno::input
