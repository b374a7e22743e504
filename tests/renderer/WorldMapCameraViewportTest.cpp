/*
 * Checks how a viewport turns centre, size, scale and layer range into a matrix, coordinate
 * conversions and a visible volume. The tests set that state, then read the results back and count
 * viewportChanged with spies, which see only what is emitted after they are created. Two rules
 * explain the expected numbers: a field is 32 subfields wide, and floor z moves a subfield by 32 *
 * z world pixels on both axes. setSize announces nothing by itself, so the tests call it ahead of
 * the setter that makes it count.
 */
#include "renderer/TWorldMapCameraViewport.h"

#include "shared/geometry/TWorldMapCoordinate.h"
#include "shared/geometry/TWorldMapCuboid.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using zarno::renderer::TWorldMapCameraViewport;
using zarno::worldmap::TWorldMapCoordinate;
using zarno::worldmap::TWorldMapCuboid;
using zarno::worldmap::TWorldMapSubfieldCoordinate;

TEST(WorldMapCameraViewport, TheCentreIsShownInTheMiddleOfTheView)
{
    TWorldMapCameraViewport Viewport;
    Viewport.setSize(QSize(640, 480));
    QSignalSpy Changed(&Viewport, &TWorldMapCameraViewport::viewportChanged);
    Viewport.setCenter(32000, 32000, 7);
    EXPECT_EQ(Changed.count(), 1);
    QMatrix4x4 Expected;
    // Floor 7 adds 7 * 32 = 224, so subfield 32000 is world pixel 32224, which has to land on the
    // view's middle (320, 240).
    Expected.translate(320.0F - 32224.0F, 240.0F - 32224.0F);
    EXPECT_EQ(Viewport.matrix(), Expected);
    EXPECT_EQ(
        Viewport.convertToWorldMapSubfieldCoordinate(QPoint(320, 240)), TWorldMapSubfieldCoordinate(32000, 32000, 7));
    EXPECT_EQ(
        Viewport.convertCoordinateToStretchedPixelCoordinate(TWorldMapCoordinate(1000, 1000, 7)), QPoint(320, 240));
    // At scale 1 the corners lie half the view from the centre: 32000 - 320 = 31680 and 32000 -
    // 240 = 31760.
    EXPECT_EQ(Viewport.centerLayerTopLeftSubfieldCoordinate(), TWorldMapSubfieldCoordinate(31680, 31760, 7));
    EXPECT_EQ(Viewport.centerLayerBottomRightSubfieldCoordinate(), TWorldMapSubfieldCoordinate(32320, 32240, 7));

    // Setting the same centre again stays silent.
    Viewport.setCenter(32000, 32000, 7);
    EXPECT_EQ(Changed.count(), 1);
}

TEST(WorldMapCameraViewport, FloorsStayWithinTheShownLayers)
{
    TWorldMapCameraViewport Viewport;
    Viewport.setCenter(100, 100, 20);
    EXPECT_EQ(Viewport.center().z, 15);

    Viewport.setCenter(100, 100, 7);
    QSignalSpy Changed(&Viewport, &TWorldMapCameraViewport::viewportChanged);
    // The bottom layer may not lie above the top one, so 3 becomes 9, and the centre's floor 7 is
    // pulled into the range 9 to 9.
    Viewport.setLayers(9, 3);
    EXPECT_EQ(Viewport.topLayer(), 9);
    EXPECT_EQ(Viewport.bottomLayer(), 9);
    EXPECT_EQ(Viewport.center().z, 9);
    // Once for the moved centre, once for the layers.
    EXPECT_EQ(Changed.count(), 2);
    // Unchanged layers are announced all the same; the centre is already on floor 9, so only one
    // signal is added.
    Viewport.setLayers(9, 3);
    EXPECT_EQ(Changed.count(), 3);

    Viewport.setLayers(-4, 30);
    EXPECT_EQ(Viewport.topLayer(), 0);
    EXPECT_EQ(Viewport.bottomLayer(), 15);
}

TEST(WorldMapCameraViewport, ASizeTakesEffectWithTheNextChange)
{
    TWorldMapCameraViewport Viewport;
    Viewport.setCenter(3200, 3200, 0);
    QSignalSpy Changed(&Viewport, &TWorldMapCameraViewport::viewportChanged);
    const QMatrix4x4 Before = Viewport.matrix();
    Viewport.setSize(QSize(200, 100));
    EXPECT_EQ(Changed.count(), 0);
    EXPECT_EQ(Viewport.matrix(), Before);

    Viewport.setScaleFactor(2.0F);
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(
        Viewport.convertToWorldMapSubfieldCoordinate(QPoint(100, 50)), TWorldMapSubfieldCoordinate(3200, 3200, 0));
    // At scale 2 half of the 200 x 100 view covers 50 x 25 subfields, hence 3200 - 50 and 3200 -
    // 25.
    EXPECT_EQ(Viewport.convertToWorldMapSubfieldCoordinate(QPoint(0, 0)), TWorldMapSubfieldCoordinate(3150, 3175, 0));

    // One negative side empties the whole size; the valid height of 100 is not kept.
    Viewport.setSize(QSize(-5, 100));
    EXPECT_EQ(Viewport.size(), QSize(0, 0));
}

TEST(WorldMapCameraViewport, VolumeAddsAColumnOnlyForAPartlyShownField)
{
    struct Case
    {
        int Width;
        qint32 ExpectedWidth;
    };
    // Centre (0 + 320, ...) of floor 0 puts view pixel 0 on a field border.
    for (const Case& Each : { Case { 640, 20 }, Case { 641, 21 } }) {
        TWorldMapCameraViewport Viewport;
        Viewport.setSize(QSize(Each.Width, 320));
        Viewport.setLayers(6, 7);
        // Subfield x 320 + width/2 at floor 6 sits 6 fields right of the floor-0 pixel grid.
        Viewport.setCenter(3200 + Each.Width / 2, 3200 + 160, 6);
        // Integer division gives both widths the same centre, so the left edge is subfield 3200,
        // field 100, each time. 640 pixels fill exactly 20 fields; the 641st pixel already belongs
        // to field 120, which makes 21.
        const TWorldMapCuboid Volume = Viewport.volume();
        EXPECT_EQ(Volume.highestTopLeftCoordinate, TWorldMapCoordinate(100, 100, 6)) << Each.Width;
        EXPECT_EQ(Volume.extent.x, Each.ExpectedWidth) << Each.Width;
        EXPECT_EQ(Volume.extent.y, 10);
        EXPECT_EQ(Volume.extent.z, 2);
    }
}

TEST(WorldMapCameraViewport, VolumeGrowsByTheAdditionalFieldsAndAnEmptyViewHasNone)
{
    TWorldMapCameraViewport Viewport;
    Viewport.setSize(QSize(320, 320));
    Viewport.setLayers(7, 7);
    Viewport.setCenter(3200 + 160, 3200 + 160, 7);
    QSignalSpy Changed(&Viewport, &TWorldMapCameraViewport::viewportChanged);
    // The order is left, right, top, bottom: the plain volume of 10 x 10 fields at (100, 100)
    // starts 1 further left and 3 further up, and grows to 10 + 1 + 2 = 13 by 10 + 3 + 4 = 17.
    Viewport.setAdditionalColumnsAndRows(1, 2, 3, 4);
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(Viewport.volume(), TWorldMapCuboid(99, 97, 7, 13, 17, 1));

    TWorldMapCameraViewport Empty;
    Empty.setSize(QSize(0, 0));
    Empty.setCenter(3200, 3200, 7);
    // A view without area yields the default cuboid, not an empty one placed at the centre.
    EXPECT_EQ(Empty.volume(), TWorldMapCuboid());
}

TEST(WorldMapCameraViewport, ZoomKeepsThePointAndLayerChangesKeepTheScreenArea)
{
    TWorldMapCameraViewport Viewport;
    Viewport.setSize(QSize(400, 300));
    Viewport.setCenter(32000, 32000, 7);
    // The point lies 100 right of and 50 above the middle, at subfield (32100, 31950). At scale 2
    // these distances shrink to 50 and 25 subfields, so the zoom has to move the centre to (32050,
    // 31975).
    const TWorldMapSubfieldCoordinate Under = Viewport.convertToWorldMapSubfieldCoordinate(QPoint(300, 100));
    Viewport.zoomAtPoint(2.0F, QPoint(300, 100));
    EXPECT_EQ(Viewport.scaleFactor(), 2.0F);
    EXPECT_EQ(Viewport.convertToWorldMapSubfieldCoordinate(QPoint(300, 100)), Under);

    const QPoint Before
        = Viewport.convertSubfieldCoordinateToStretchedPixelCoordinate(TWorldMapSubfieldCoordinate(32100, 32100, 7));
    Viewport.translateToLayer(5);
    EXPECT_EQ(Viewport.center().z, 5);
    // Two floors up, the same screen point shows the pixel two fields further down-right.
    EXPECT_EQ(
        Viewport.convertSubfieldCoordinateToStretchedPixelCoordinate(TWorldMapSubfieldCoordinate(32164, 32164, 5)),
        Before);

    // Scale 2 still applies, so the centre must end up (200 - 10) / 2 = 95 and (150 - 20) / 2 = 65
    // subfields beyond the given coordinate.
    Viewport.moveWorldMapSubfieldCoordinateToStretchedPixelCoordinate(
        TWorldMapSubfieldCoordinate(32100, 32100, 5), QPoint(10, 20));
    EXPECT_EQ(
        Viewport.convertToWorldMapSubfieldCoordinate(QPoint(10, 20)), TWorldMapSubfieldCoordinate(32100, 32100, 5));
}
