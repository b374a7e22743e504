#pragma once

#include "minimap/TMinimapMarker.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include <memory>
#include <vector>

namespace zarno::input {
class IGameAction;
}

namespace zarno::cyclopedia {

// The candidate game actions of a click on the cyclopedia map; the mouse-input mapper picks the one bound to the
// button and modifiers. Walking goes to the clicked field moved diagonally onto the floor the player acts on, the
// other actions use the clicked field itself. Keeps nothing between calls.
class TCyclopediaMapGameActionProvider
{
public:
    using TGameActionList = std::vector<std::shared_ptr<zarno::input::IGameAction>>;

    virtual ~TCyclopediaMapGameActionProvider();

    // Walk, the smart click around that same walk, teleport, the context menu, create a marker.
    virtual TGameActionList actionsForField(const zarno::worldmap::TWorldMapCoordinate& Coordinate, int Floor) const;
    // Walk, smart click, teleport and the context menu for the marker's field, then edit and delete the marker.
    virtual TGameActionList actionsForMarker(const zarno::minimap::TMinimapMarker& Marker, int Floor) const;
};

} // namespace zarno::cyclopedia
