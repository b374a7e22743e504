/*
 * Checks the lists of game actions offered for a clicked map field and for a minimap marker. Both
 * lists begin with a walk, whose target is moved onto the acting floor, followed by a smart click
 * that wraps this walk; the teleport and marker actions follow. The tests first compare the kinds
 * in order, then cast single entries by position to look at their contents, so the order of the
 * list is part of what is checked.
 */
#include "cyclopedia/map/TCyclopediaMapGameActionProvider.h"

#include "gameactions/EGameActionType.h"
#include "gameactions/actions/features/TGameActionForMinimapMarkerUsingCoordinate.h"
#include "gameactions/actions/features/TGameActionShowDialogEditMinimapMarker.h"
#include "gameactions/actions/objects/TGameActionSmartClick.h"
#include "gameactions/actions/player/TGameActionPlayerMovementIntent.h"
#include "gameactions/actions/player/TGameActionTeleportToCoordinate.h"
#include "gameactions/movement/TMovementIntentTargetCoordinate.h"

#include <limits>

namespace {

using zarno::cyclopedia::TCyclopediaMapGameActionProvider;
using zarno::worldmap::TWorldMapCoordinate;

// Reduces a list to its type numbers in list order, so that content and order can be compared in
// one step.
std::vector<int> cyclopediaMapActionKinds(const TCyclopediaMapGameActionProvider::TGameActionList& Actions)
{
    std::vector<int> Kinds;
    for (const auto& pAction : Actions) {
        Kinds.push_back(pAction->type());
    }
    return Kinds;
}

// Expects the walk at the front of the list and a coordinate as its target. It also checks for
// every caller that the walk does not ask to step onto the destination itself.
TWorldMapCoordinate walkTarget(const TCyclopediaMapGameActionProvider::TGameActionList& Actions)
{
    const auto pWalk = std::dynamic_pointer_cast<zarno::input::TGameActionPlayerMovementIntent>(Actions.at(0));
    const auto* pTarget = dynamic_cast<const zarno::input::TMovementIntentTargetCoordinate*>(pWalk->intent().get());
    EXPECT_FALSE(pTarget->walkOntoDestination());
    return pTarget->target();
}

TEST(CyclopediaMapGameActionProviderTest, FieldActionsWalkOntoTheActingFloorAndActOnTheClickedField)
{
    struct TRow
    {
        const char* pName;
        TWorldMapCoordinate Clicked;
        // The acting floor, onto which the walk target is projected.
        int Floor;
        TWorldMapCoordinate ExpectedWalk;
    };
    // The target moves by clicked floor minus acting floor in x and y. A click on floor 5 with
    // floor 7 acting gives 5 - 7 = -2, so (100, 200) becomes (98, 198); floor 9 gives +2 and (102,
    // 202). In the last row the shift is +1, and x passes from the largest 32-bit value to the
    // smallest.
    const TRow Rows[] = {
        { "above the acting floor", { 100, 200, 5 }, 7, { 98, 198, 7 } },
        { "on the acting floor", { 100, 200, 7 }, 7, { 100, 200, 7 } },
        { "below the acting floor", { 100, 200, 9 }, 7, { 102, 202, 7 } },
        { "wraps around", { std::numeric_limits<qint32>::max(), 0, 8 }, 7,
            { std::numeric_limits<qint32>::min(), 1, 7 } },
    };
    const TCyclopediaMapGameActionProvider Provider;
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.pName);
        const auto Actions = Provider.actionsForField(Row.Clicked, Row.Floor);
        // Compared before the casts below, which rely on these positions.
        EXPECT_EQ(cyclopediaMapActionKinds(Actions),
            (std::vector<int> { zarno::input::GAMEACTION_PlayerMovementIntent, zarno::input::GAMEACTION_SmartClick,
                zarno::input::GAMEACTION_TeleportToCoordinate, zarno::input::GAMEACTION_ContextMenu,
                zarno::input::GAMEACTION_ShowDialogCreateMinimapMarker }));
        EXPECT_EQ(walkTarget(Actions), Row.ExpectedWalk);
        // Pointers are compared, so the smart click must hold the very walk action of the list and
        // not an equal second one.
        EXPECT_EQ(std::dynamic_pointer_cast<zarno::input::TGameActionSmartClick>(Actions.at(1))->defaultAction(),
            Actions.at(0));
        // Teleport and marker creation use the clicked field with its own floor; only the walk is
        // projected.
        EXPECT_EQ(std::dynamic_pointer_cast<zarno::input::TGameActionTeleportToCoordinate>(Actions.at(2))->coordinate(),
            Row.Clicked);
        EXPECT_EQ(
            std::dynamic_pointer_cast<zarno::input::TGameActionForMinimapMarkerUsingCoordinate>(Actions.at(4))->coordinate(),
            Row.Clicked);
    }
}

// The marker list differs from the field list at its end, where editing and deleting take the
// place of creating.
TEST(CyclopediaMapGameActionProviderTest, MarkerActionsCarryTheWholeMarker)
{
    zarno::minimap::TMinimapMarker Marker;
    Marker.coordinate = TWorldMapCoordinate(100, 200, 5);
    Marker.symbolId = 12;
    Marker.text = QStringLiteral("Old well");
    Marker.lastModifiedTimestamp = QDateTime::fromSecsSinceEpoch(1700000000);

    const auto Actions = TCyclopediaMapGameActionProvider().actionsForMarker(Marker, 7);
    EXPECT_EQ(cyclopediaMapActionKinds(Actions),
        (std::vector<int> { zarno::input::GAMEACTION_PlayerMovementIntent, zarno::input::GAMEACTION_SmartClick,
            zarno::input::GAMEACTION_TeleportToCoordinate, zarno::input::GAMEACTION_ContextMenu,
            zarno::input::GAMEACTION_ShowDialogEditMinimapMarker, zarno::input::GAMEACTION_DeleteMinimapMarker }));
    // The marker lies on floor 5 and the acting floor is 7, so the target moves by -2 in both
    // directions.
    EXPECT_EQ(walkTarget(Actions), TWorldMapCoordinate(98, 198, 7));
    EXPECT_EQ(std::dynamic_pointer_cast<zarno::input::TGameActionSmartClick>(Actions.at(1))->defaultAction(),
        Actions.at(0));
    // The edit action has to carry all four values of the marker, its time of change included.
    const auto pEdit = std::dynamic_pointer_cast<zarno::input::TGameActionShowDialogEditMinimapMarker>(Actions.at(4));
    EXPECT_EQ(pEdit->coordinate(), Marker.coordinate);
    EXPECT_EQ(pEdit->symbolId(), 12);
    EXPECT_EQ(pEdit->text(), Marker.text);
    EXPECT_EQ(pEdit->lastModified(), Marker.lastModifiedTimestamp);
    EXPECT_EQ(
        std::dynamic_pointer_cast<zarno::input::TGameActionForMinimapMarkerUsingCoordinate>(Actions.at(5))->coordinate(),
        Marker.coordinate);
}

} // namespace
