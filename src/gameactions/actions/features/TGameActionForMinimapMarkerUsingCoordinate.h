/*
 * Serves as the base for marker orders that need only a place: a derived class passes its own id,
 * as the delete action does with 89, and type() gives it back.
 */
#pragma once

#include "gameactions/IGameAction.h"
#include "shared/geometry/TWorldMapCoordinate.h"

namespace zarno::input {

// An order about the minimap marker of a field.
class TGameActionForMinimapMarkerUsingCoordinate : public IGameAction
{
public:
    TGameActionForMinimapMarkerUsingCoordinate(int Type, const zarno::worldmap::TWorldMapCoordinate& Coordinate)
        : m_Type(Type)
        , m_Coordinate(Coordinate)
    {
    }

    int type() const override { return m_Type; }
    const zarno::worldmap::TWorldMapCoordinate& coordinate() const { return m_Coordinate; }

private:
    qint32 m_Type;
    zarno::worldmap::TWorldMapCoordinate m_Coordinate;
};

} // namespace zarno::input
