/*
 * Hands type number 86 and a map coordinate to its base class and adds no state of its own,
 * neither symbol nor text.
 */
#pragma once

#include "gameactions/actions/features/TGameActionForMinimapMarkerUsingCoordinate.h"

namespace zarno::input {

// Create a minimap marker.
class TGameActionShowDialogCreateMinimapMarker : public TGameActionForMinimapMarkerUsingCoordinate
{
public:
    static constexpr int Type = 86;

    explicit TGameActionShowDialogCreateMinimapMarker(const zarno::worldmap::TWorldMapCoordinate& Coordinate)
        : TGameActionForMinimapMarkerUsingCoordinate(Type, Coordinate)
    {
    }
};

} // namespace zarno::input
