/*
 * Builds the list of actions that a click on the cyclopedia map can mean, for an empty field or
 * for a marker. Both public methods start from the same common actions and append the marker
 * actions that fit. Every call creates new action objects, and the lists share ownership of them.
 */
#include "cyclopedia/map/TCyclopediaMapGameActionProvider.h"

#include "gameactions/actions/client/TGameActionContextMenu.h"
#include "gameactions/actions/features/TGameActionDeleteMinimapMarker.h"
#include "gameactions/actions/features/TGameActionShowDialogCreateMinimapMarker.h"
#include "gameactions/actions/features/TGameActionShowDialogEditMinimapMarker.h"
#include "gameactions/actions/objects/TGameActionSmartClick.h"
#include "gameactions/actions/player/TGameActionPlayerMovementIntent.h"
#include "gameactions/actions/player/TGameActionTeleportToCoordinate.h"

#include <cstdint>

namespace zarno::cyclopedia {

namespace {

// Wrapping 32-bit arithmetic: a coordinate from the map is never trusted not to overflow.
qint32 cyclopediaMapWrappingShift(qint32 Value, qint32 Z, qint32 Floor)
{
    // Signed overflow is undefined in C++, while unsigned arithmetic wraps, so the sum is formed
    // unsigned and cast back at the end.
    return static_cast<qint32>(static_cast<uint32_t>(Value) + static_cast<uint32_t>(Z) - static_cast<uint32_t>(Floor));
}

TCyclopediaMapGameActionProvider::TGameActionList cyclopediaMapCommonActions(
    const zarno::worldmap::TWorldMapCoordinate& Coordinate, int Floor)
{
    // Each floor of difference moves the field by one in x and y: (100, 200, 7) with Floor 5
    // becomes (102, 202, 5).
    const zarno::worldmap::TWorldMapCoordinate Projected(cyclopediaMapWrappingShift(Coordinate.x, Coordinate.z, Floor),
        cyclopediaMapWrappingShift(Coordinate.y, Coordinate.z, Floor), Floor);
    std::shared_ptr<zarno::input::IGameAction> pWalk = zarno::input::makeMovementIntentToCoordinate(Projected, 0);
    // The smart click gets the very same walk object that stands first in the list. Teleport takes
    // the clicked coordinate without the shift, so it keeps the clicked floor.
    return { pWalk, std::make_shared<zarno::input::TGameActionSmartClick>(pWalk),
        std::make_shared<zarno::input::TGameActionTeleportToCoordinate>(Coordinate),
        std::make_shared<zarno::input::TGameActionContextMenu>() };
}

} // namespace

TCyclopediaMapGameActionProvider::~TCyclopediaMapGameActionProvider() = default;

TCyclopediaMapGameActionProvider::TGameActionList TCyclopediaMapGameActionProvider::actionsForField(
    const zarno::worldmap::TWorldMapCoordinate& Coordinate, int Floor) const
{
    auto Actions = cyclopediaMapCommonActions(Coordinate, Floor);
    Actions.push_back(std::make_shared<zarno::input::TGameActionShowDialogCreateMinimapMarker>(Coordinate));
    return Actions;
}

TCyclopediaMapGameActionProvider::TGameActionList TCyclopediaMapGameActionProvider::actionsForMarker(
    const zarno::minimap::TMinimapMarker& Marker, int Floor) const
{
    auto Actions = cyclopediaMapCommonActions(Marker.coordinate, Floor);
    // The edit dialog gets the marker's present symbol, text and time along with its place;
    // deleting needs the coordinate alone.
    Actions.push_back(std::make_shared<zarno::input::TGameActionShowDialogEditMinimapMarker>(
        Marker.coordinate, Marker.symbolId, Marker.text, Marker.lastModifiedTimestamp));
    Actions.push_back(std::make_shared<zarno::input::TGameActionDeleteMinimapMarker>(Marker.coordinate));
    return Actions;
}

} // namespace zarno::cyclopedia
