/*
 * Keeps its own copy of the coordinate, so the caller's may go away.
 */
#pragma once

#include "gameactions/contexts/IGameActionContext.h"
#include "shared/geometry/TWorldMapCoordinate.h"

namespace zarno::input {

// A map field without a stack position.
class TLocationWorldMapCoordinateContext : public IGameActionContext
{
public:
    static constexpr int ContextType = 10;

    explicit TLocationWorldMapCoordinateContext(const zarno::worldmap::TWorldMapCoordinate& Coordinate)
        : m_Coordinate(Coordinate)
    {
    }

    int contextType() const override { return ContextType; }
    // The reference lives as long as the context; keep the shared pointer while using it.
    const zarno::worldmap::TWorldMapCoordinate& coordinate() const { return m_Coordinate; }

private:
    zarno::worldmap::TWorldMapCoordinate m_Coordinate;
};

} // namespace zarno::input
