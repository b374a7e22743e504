/*
 * Checks that the marker game action handler removes exactly the marker on the field named by a
 * delete action. Handler and test share one storage, so the test sees the effect of each action
 * there.
 */
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/features/TGameActionDeleteMinimapMarker.h"
#include "gameactions/actions/features/TGameActionForMinimapMarkerUsingCoordinate.h"
#include "minimap/TMinimapMarker.h"
#include "minimap/TMinimapMarkerGameActionHandler.h"
#include "minimap/TMinimapMarkerStorage.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using zarno::worldmap::TWorldMapCoordinate;

TEST(MinimapMarkerGameActionHandler, DeletesTheMarkerOfTheActionsFieldAndIgnoresOtherActions)
{
    auto pStorage = std::make_shared<zarno::minimap::TMinimapMarkerStorage>();
    // The fields are neighbours and their markers carry the same text, so only the coordinate can
    // decide which one goes.
    const TWorldMapCoordinate Kept { 32100, 31900, 7 };
    const TWorldMapCoordinate Deleted { 32101, 31900, 7 };
    for (const TWorldMapCoordinate& Coordinate : { Kept, Deleted }) {
        zarno::minimap::TMinimapMarker Marker;
        Marker.coordinate = Coordinate;
        Marker.text = QStringLiteral("Mossfen Hole");
        pStorage->setMarker(Marker);
    }
    zarno::minimap::TMinimapMarkerGameActionHandler Handler(pStorage);

    // Another kind of action about the same field leaves its marker.
    Handler.handleGameAction(std::make_shared<zarno::input::TGameActionForMinimapMarkerUsingCoordinate>(
        zarno::input::GAMEACTION_MinimapFloorUp, Deleted));
    // A null action must be ignored without a crash; the check after it covers both this call and
    // the one before.
    Handler.handleGameAction(nullptr);
    EXPECT_NE(pStorage->getMarker(Deleted), nullptr);

    Handler.handleGameAction(std::make_shared<zarno::input::TGameActionDeleteMinimapMarker>(Deleted));
    EXPECT_EQ(pStorage->getMarker(Deleted), nullptr);
    // Deleting one marker leaves its neighbour alone.
    EXPECT_NE(pStorage->getMarker(Kept), nullptr);
}

} // namespace
