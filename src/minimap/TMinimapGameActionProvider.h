#pragma once

#include "minimap/TMinimapMarker.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include <memory>
#include <vector>

namespace zarno::input {
class IGameAction;
}

namespace zarno::minimap {

// What a click on the sidebar minimap may do, for a field and for a marker; the mouse bindings choose among them.
class TMinimapGameActionProvider
{
public:
    using TGameActionList = std::vector<std::shared_ptr<zarno::input::IGameAction>>;

    virtual ~TMinimapGameActionProvider();
    // Walk there, the smart click around that walk, teleport, the context menu and creating a marker.
    virtual TGameActionList getGameActionsForCoordinate(const zarno::worldmap::TWorldMapCoordinate& Coordinate) const;
    // The first four of a field, then editing and deleting the marker.
    virtual TGameActionList getGameActionsForMinimapMarker(const TMinimapMarker& Marker) const;
};

} // namespace zarno::minimap
