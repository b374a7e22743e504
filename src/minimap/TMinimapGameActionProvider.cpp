/*
 * Builds the lists of actions that a minimap click can lead to. Both public methods start from the
 * same four common actions and append their own, so the common ones keep positions 0 to 3 in
 * either list. The actions are created anew on each call and are only returned here, not carried
 * out.
 */
#include "minimap/TMinimapGameActionProvider.h"

#include "gameactions/actions/client/TGameActionContextMenu.h"
#include "gameactions/actions/features/TGameActionDeleteMinimapMarker.h"
#include "gameactions/actions/features/TGameActionShowDialogCreateMinimapMarker.h"
#include "gameactions/actions/features/TGameActionShowDialogEditMinimapMarker.h"
#include "gameactions/actions/objects/TGameActionSmartClick.h"
#include "gameactions/actions/player/TGameActionPlayerMovementIntent.h"
#include "gameactions/actions/player/TGameActionTeleportToCoordinate.h"

namespace zarno::minimap {

namespace {

TMinimapGameActionProvider::TGameActionList commonMinimapActions(const zarno::worldmap::TWorldMapCoordinate& Coordinate)
{
    // One walk object serves twice: as an entry of its own and as the action inside the smart
    // click.
    std::shared_ptr<zarno::input::IGameAction> pWalk = zarno::input::makeMovementIntentToCoordinate(Coordinate, 0);
    return { pWalk, std::make_shared<zarno::input::TGameActionSmartClick>(pWalk),
        std::make_shared<zarno::input::TGameActionTeleportToCoordinate>(Coordinate),
        std::make_shared<zarno::input::TGameActionContextMenu>() };
}

} // namespace

TMinimapGameActionProvider::~TMinimapGameActionProvider() = default;

TMinimapGameActionProvider::TGameActionList TMinimapGameActionProvider::getGameActionsForCoordinate(
    const zarno::worldmap::TWorldMapCoordinate& Coordinate) const
{
    auto Actions = commonMinimapActions(Coordinate);
    // The list then has five entries, with marker creation at index 4.
    Actions.push_back(std::make_shared<zarno::input::TGameActionShowDialogCreateMinimapMarker>(Coordinate));
    return Actions;
}

TMinimapGameActionProvider::TGameActionList TMinimapGameActionProvider::getGameActionsForMinimapMarker(
    const TMinimapMarker& Marker) const
{
    auto Actions = commonMinimapActions(Marker.coordinate);
    // Editing receives all four marker fields, so the dialog action needs no lookup in the marker
    // storage.
    Actions.push_back(std::make_shared<zarno::input::TGameActionShowDialogEditMinimapMarker>(
        Marker.coordinate, Marker.symbolId, Marker.text, Marker.lastModifiedTimestamp));
    // The coordinate is enough to name the marker, since a field holds at most one. The list ends
    // with six entries: editing at index 4, deletion at 5.
    Actions.push_back(std::make_shared<zarno::input::TGameActionDeleteMinimapMarker>(Marker.coordinate));
    return Actions;
}

} // namespace zarno::minimap
