/*
 * Pairs a copied field coordinate with a stack position, so that things on one field can be told
 * apart.
 */
#pragma once

#include "gameactions/contexts/IGameActionContext.h"
#include "shared/geometry/TWorldMapCoordinate.h"

namespace zarno::input {

// One thing on a map field, by its stack position.
class TLocationWorldMapCoordinateWithStackPositionContext : public IGameActionContext
{
public:
    // Separate from type 10, and neither class derives from the other: code that takes both kinds
    // of field must test for both.
    static constexpr int ContextType = 11;

    TLocationWorldMapCoordinateWithStackPositionContext(
        const zarno::worldmap::TWorldMapCoordinate& Coordinate, int StackPosition)
        : m_Coordinate(Coordinate)
        , m_StackPosition(StackPosition)
    {
    }

    int contextType() const override { return ContextType; }
    const zarno::worldmap::TWorldMapCoordinate& coordinate() const { return m_Coordinate; }
    int stackPosition() const { return m_StackPosition; }

private:
    zarno::worldmap::TWorldMapCoordinate m_Coordinate;
    int m_StackPosition;
};

} // namespace zarno::input
