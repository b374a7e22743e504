/*
 * Needs only a coordinate, which the base keeps together with id 89, so the marker is named by its
 * place and not by symbol or text.
 */
#pragma once

#include "gameactions/actions/features/TGameActionForMinimapMarkerUsingCoordinate.h"

namespace zarno::input {

// Delete a minimap marker.
class TGameActionDeleteMinimapMarker : public TGameActionForMinimapMarkerUsingCoordinate
{
public:
    static constexpr int Type = 89;

    explicit TGameActionDeleteMinimapMarker(const zarno::worldmap::TWorldMapCoordinate& Coordinate)
        : TGameActionForMinimapMarkerUsingCoordinate(Type, Coordinate)
    {
    }
};

} // namespace zarno::input
