/*
 * Checks how a minimap view turns a centre, a size in pixels and a zoom level into world fields,
 * and what is then drawn in it or offered on it. The view tests build their areas with
 * sidebarArea, step to another level with zoomTo where they need one, and compare exact
 * coordinates, so a change in rounding or clamping shows as a difference of a single field. The
 * marker and tile providers take that area together with a storage and pick out what lies near or
 * inside the view. The action provider needs no area: it gets a field or a marker and returns a
 * list whose order counts.
 */
#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/features/TGameActionDeleteMinimapMarker.h"
#include "gameactions/actions/features/TGameActionShowDialogEditMinimapMarker.h"
#include "gameactions/actions/objects/TGameActionSmartClick.h"
#include "gameactions/actions/player/TGameActionPlayerMovementIntent.h"
#include "minimap/TMinimapGameActionProvider.h"
#include "minimap/TMinimapMarkerRenderProvider.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapRenderProvider.h"
#include "minimap/TMinimapTile.h"
#include "minimap/TMinimapTileStorage.h"
#include "minimap/TMinimapVisibleArea.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using zarno::minimap::TMinimapVisibleArea;
using zarno::worldmap::TWorldMapCoordinate;

// The sidebar's map item: 106 × 109 pixels inside its 108 × 111 frame.
std::shared_ptr<TMinimapVisibleArea> sidebarArea(const TWorldMapCoordinate& Centre)
{
    // No zoom is set, so the area shows one field per pixel. The halves of 106 and 109 are taken
    // as whole numbers, 53 and 54: a centre of (1053, 2054) puts the top-left field at (1000,
    // 2000).
    auto pArea = std::make_shared<TMinimapVisibleArea>();
    pArea->setCenterCoordinate(Centre);
    pArea->setViewportSize(106, 109);
    return pArea;
}

// Level must lie between -1 and 2. The zoom stops at those ends, so a level beyond them would keep
// one of the loops running for ever.
void zoomTo(TMinimapVisibleArea& Area, int Level)
{
    while (Area.getZoomLevel() < static_cast<float>(Level)) {
        Area.zoomIn();
    }
    while (Area.getZoomLevel() > static_cast<float>(Level)) {
        Area.zoomOut();
    }
}

TEST(MinimapVisibleArea, TheViewportGivesTheExtentOfEachZoomAroundTheSameCentre)
{
    const TWorldMapCoordinate Centre(32369, 32215, 7);
    // The extent is the viewport divided by a scale of 2 to the power of the zoom, rounded to the
    // nearest field with halves going up. At zoom 2 the width is 106 / 4 = 26.5, so 27, and the
    // height 109 / 4 = 27.25, also 27; at zoom 1 the height is 54.5, so 55.
    const struct
    {
        int zoom;
        int width;
        int height;
    } Rows[] = { { 0, 106, 109 }, { 2, 27, 27 }, { -1, 212, 218 }, { 1, 53, 55 } };
    for (const auto& Row : Rows) {
        // A fresh area for each row keeps the result free of rounding left over from the zoom
        // steps of the row before.
        const auto pArea = sidebarArea(Centre);
        zoomTo(*pArea, Row.zoom);
        EXPECT_EQ(pArea->getExtent().x, Row.width) << "zoom " << Row.zoom;
        EXPECT_EQ(pArea->getExtent().y, Row.height) << "zoom " << Row.zoom;
        EXPECT_EQ(pArea->getCenterCoordinate(), Centre) << "zoom " << Row.zoom;
    }
}

TEST(MinimapVisibleArea, ZoomStopsAtItsEndsAndScrollingAndFloorsAreClamped)
{
    const auto pArea = sidebarArea(TWorldMapCoordinate(53, 54, 0));
    // Two steps already reach the upper end from zoom 0; the other three must change nothing. The
    // way down needs three steps from 2 to -1, and again the rest are spare.
    for (int Step = 0; Step < 5; ++Step) {
        pArea->zoomIn();
    }
    EXPECT_FLOAT_EQ(pArea->getScaleFactor(), 4.0F);
    for (int Step = 0; Step < 5; ++Step) {
        pArea->zoomOut();
    }
    EXPECT_FLOAT_EQ(pArea->getScaleFactor(), 0.5F);
    zoomTo(*pArea, 0);

    // Centring again after the zoom steps gives the scrolls below a known start, the view exactly
    // in the north-west corner.
    pArea->setCenterCoordinate(TWorldMapCoordinate(53, 54, 0));
    ASSERT_EQ(pArea->getTopLeftCoordinate(), TWorldMapCoordinate(0, 0, 0));
    pArea->scrollHorizontally(-3);
    pArea->scrollVertically(-1);
    EXPECT_EQ(pArea->getTopLeftCoordinate(), TWorldMapCoordinate(0, 0, 0));
    // The limit applies to the top-left field less the extent, so the view stays whole at the far
    // edge: it stops at (65429, 65426), not at 65535.
    pArea->scrollHorizontally(70000);
    pArea->scrollVertically(70000);
    EXPECT_EQ(pArea->getTopLeftCoordinate(), TWorldMapCoordinate(65535 - 106, 65535 - 109, 0));

    // The relative and the absolute setter keep to the same floors, 0 to 15.
    pArea->changeFloor(-1);
    EXPECT_EQ(pArea->getFloor(), 0);
    pArea->setFloor(20);
    EXPECT_EQ(pArea->getFloor(), 15);
    pArea->changeFloor(3);
    EXPECT_EQ(pArea->getFloor(), 15);
}

TEST(MinimapVisibleArea, FieldsMapToWholePixelsAndBack)
{
    const auto pArea = sidebarArea(TWorldMapCoordinate(1000, 2001, 7));
    zoomTo(*pArea, 2);
    // The extent is 27 × 27 here, and 27 / 2 gives 13, so the corner is (987, 1988).
    const auto TopLeft = pArea->getTopLeftCoordinate();
    // A field covers 4 × 4 pixels at this zoom. Going to the screen yields the middle of the
    // field, (2, 2), while the way back accepts any of its pixels: 7 / 4 and 4 / 4 both give 1,
    // one field right and one down.
    EXPECT_EQ(pArea->worldToScreenPosition(TopLeft.x, TopLeft.y), QPoint(2, 2));
    EXPECT_EQ(pArea->screenToWorldCoordinate(0, 0), TopLeft);
    EXPECT_EQ(pArea->screenToWorldCoordinate(7, 4), TWorldMapCoordinate(TopLeft.x + 1, TopLeft.y + 1, 7));
    // Two fields per pixel; the even top-left field starts at pixel 0.
    zoomTo(*pArea, -1);
    const auto FarTopLeft = pArea->getTopLeftCoordinate();
    ASSERT_EQ(FarTopLeft, TWorldMapCoordinate(894, 1892, 7));
    EXPECT_EQ(pArea->screenToWorldCoordinate(1, 1), TWorldMapCoordinate(FarTopLeft.x + 2, FarTopLeft.y + 2, 7));
}

TEST(MinimapVisibleArea, MarkersNearTheViewAndTilesOverlappingItAreTheOnesDrawn)
{
    const auto pArea = sidebarArea(TWorldMapCoordinate(1053, 2054, 7));
    const auto TopLeft = pArea->getTopLeftCoordinate();
    ASSERT_EQ(TopLeft, TWorldMapCoordinate(1000, 2000, 7));

    auto pMarkers = std::make_shared<zarno::minimap::TMinimapMarkerStorage>();
    const auto mark = [&](int X, int Y, int Z) {
        pMarkers->setMarker({ TWorldMapCoordinate(X, Y, Z), 1, QStringLiteral("cairn"), QDateTime() });
    };
    mark(995, 2010, 7); // 5 fields left of the view
    mark(994, 2011, 7); // 6 fields left
    mark(1106 + 5, 2020, 7); // 5 fields right of the right edge
    mark(1010, 2109 + 6, 7); // 6 fields below the bottom edge
    mark(1010, 2010, 6); // another floor
    // Markers up to 5 fields outside the view still count. With x from 1000 and the right edge at
    // 1106, both 995 and 1111 are in, 994 is out, and so is y = 2115 below the bottom edge at
    // 2109.
    const zarno::minimap::TMinimapMarkerRenderProvider MarkerProvider(pArea, pMarkers);
    std::vector<TWorldMapCoordinate> Shown;
    for (const auto& pMarker : MarkerProvider.getVisibleMarkers()) {
        Shown.push_back(pMarker->coordinate);
    }
    EXPECT_EQ(Shown, (std::vector<TWorldMapCoordinate> { { 995, 2010, 7 }, { 1111, 2020, 7 } }));

    // A view whose right edge (x + width) is the next tile's origin.
    const auto pTileArea = sidebarArea(TWorldMapCoordinate(918 + 53, 1792 + 54, 7));
    // The view spans x 918 to 1023, as 918 + 106 = 1024 is already outside. The tile at 768 covers
    // 768 to 1023 and is drawn; the one at 1024 only touches the edge. The tile at y = 1536 ends
    // at 1791, one row above the view.
    ASSERT_EQ(pTileArea->getTopLeftCoordinate(), TWorldMapCoordinate(918, 1792, 7));
    auto pTiles = std::make_shared<zarno::minimap::TMinimapTileStorage>();
    for (const auto& Tile : { TWorldMapCoordinate(768, 1792, 7), TWorldMapCoordinate(1024, 1792, 7),
             TWorldMapCoordinate(1280, 1792, 7), TWorldMapCoordinate(768, 1536, 7), TWorldMapCoordinate(768, 1792, 8) }) {
        pTiles->ensureTile(Tile);
    }
    const zarno::minimap::TMinimapRenderProvider TileProvider(pTileArea, pTiles);
    std::vector<TWorldMapCoordinate> Drawn;
    for (const auto& Image : TileProvider.getVisibleTileImages()) {
        Drawn.push_back(Image.origin);
        // The tiles were only created and never given any field data, yet an image has the full
        // tile size.
        EXPECT_EQ(Image.image.size(), QSize(256, 256));
    }
    EXPECT_EQ(Drawn, (std::vector<TWorldMapCoordinate> { { 768, 1792, 7 } }));
}

TEST(MinimapGameActionProvider, AFieldAndAMarkerOfferTheirActionsInOrder)
{
    const zarno::minimap::TMinimapGameActionProvider Provider;
    const TWorldMapCoordinate Field(100, 200, 7);
    const auto typesOf = [](const zarno::minimap::TMinimapGameActionProvider::TGameActionList& Actions) {
        std::vector<int> Types;
        for (const auto& pAction : Actions) {
            Types.push_back(pAction->type());
        }
        return Types;
    };
    const auto ForField = Provider.getGameActionsForCoordinate(Field);
    EXPECT_EQ(typesOf(ForField),
        (std::vector<int> { zarno::input::GAMEACTION_PlayerMovementIntent, zarno::input::GAMEACTION_SmartClick,
            zarno::input::GAMEACTION_TeleportToCoordinate, zarno::input::GAMEACTION_ContextMenu,
            zarno::input::GAMEACTION_ShowDialogCreateMinimapMarker }));
    // The index follows from the type order compared above. A smart click carries the action it
    // falls back on, which must be the movement intent at the head of the same list.
    const auto& SmartClick = static_cast<const zarno::input::TGameActionSmartClick&>(*ForField[1]);
    EXPECT_EQ(SmartClick.defaultAction(), ForField[0]);

    const QDateTime Set = QDateTime::fromMSecsSinceEpoch(1700000000000LL, Qt::UTC);
    const auto ForMarker = Provider.getGameActionsForMinimapMarker({ Field, 4, QStringLiteral("ferry"), Set });
    EXPECT_EQ(typesOf(ForMarker),
        (std::vector<int> { zarno::input::GAMEACTION_PlayerMovementIntent, zarno::input::GAMEACTION_SmartClick,
            zarno::input::GAMEACTION_TeleportToCoordinate, zarno::input::GAMEACTION_ContextMenu,
            zarno::input::GAMEACTION_ShowDialogEditMinimapMarker, zarno::input::GAMEACTION_DeleteMinimapMarker }));
    // A marker's list shares its first four types with a field's list; editing takes the place of
    // creating at index 4, and deleting follows at 5. The edit action must carry the marker's text
    // and symbol along.
    const auto& Edit = static_cast<const zarno::input::TGameActionShowDialogEditMinimapMarker&>(*ForMarker[4]);
    EXPECT_EQ(Edit.text(), QStringLiteral("ferry"));
    EXPECT_EQ(Edit.symbolId(), 4);
    EXPECT_EQ(static_cast<const zarno::input::TGameActionDeleteMinimapMarker&>(*ForMarker[5]).coordinate(), Field);
}

} // namespace
