#include "renderer/TWorldMapCamera.h"

#include "shared/geometry/TWorldMapCoordinate.h"
#include "shared/geometry/TWorldMapCuboid.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using zarno::renderer::TWorldMapCamera;
using zarno::worldmap::TWorldMapCoordinate;
using zarno::worldmap::TWorldMapCuboid;
using zarno::worldmap::TWorldMapSubfieldCoordinate;

TEST(WorldMapCamera, RebuildsOnlyForAMovedCorner)
{
    TWorldMapCamera Camera;
    QSignalSpy Changed(&Camera, &TWorldMapCamera::cameraViewportChanged);
    Camera.setTopLeft(TWorldMapSubfieldCoordinate(0, 0, 0));
    EXPECT_EQ(Changed.count(), 0);

    Camera.setTopLeft(TWorldMapSubfieldCoordinate(31776, 31840, 7));
    EXPECT_EQ(Changed.count(), 1);
    Camera.setTopLeft(TWorldMapSubfieldCoordinate(31776, 31840, 7));
    EXPECT_EQ(Changed.count(), 1);
    // Only the floor differs: still a move.
    Camera.setTopLeft(TWorldMapSubfieldCoordinate(31776, 31840, 6));
    EXPECT_EQ(Changed.count(), 2);
}

TEST(WorldMapCamera, TranslationShiftsHigherFloorsUpAndLeft)
{
    TWorldMapCamera Camera;
    Camera.setTopLeft(TWorldMapSubfieldCoordinate(1000, 2000, 7));
    // The corner's world pixel is drawn at the view's origin.
    EXPECT_EQ(Camera.matrix().map(QPoint(1000 + 32 * 7, 2000 + 32 * 7)), QPoint(0, 0));
    EXPECT_EQ(Camera.translationMatrix(), Camera.matrix());
}

TEST(WorldMapCamera, ViewPointsMapToSubfieldsAndFieldsOfTheCameraFloor)
{
    TWorldMapCamera Camera;
    Camera.setTopLeft(TWorldMapSubfieldCoordinate(32000, 32000, 7));
    EXPECT_EQ(Camera.subfieldCoordinateAtViewPoint(QPoint(0, 0)), TWorldMapSubfieldCoordinate(32000, 32000, 7));
    EXPECT_EQ(Camera.coordinateAtViewPoint(QPoint(0, 0)), TWorldMapCoordinate(1000, 1000, 7));
    EXPECT_EQ(Camera.coordinateAtViewPoint(QPoint(31, 32)), TWorldMapCoordinate(1000, 1001, 7));

    Camera.setScaleFactorAroundViewPoint(2.0F);
    EXPECT_EQ(Camera.coordinateAtViewPoint(QPoint(64, 62)), TWorldMapCoordinate(1001, 1000, 7));
    // Translation alone, scale in front of it.
    EXPECT_EQ(Camera.translationMatrix().map(QPoint(32224, 32224)), QPoint(0, 0));
    EXPECT_EQ(Camera.matrix().map(QPoint(32225, 32224)), QPoint(2, 0));
}

TEST(WorldMapCamera, ZoomAndDragKeepTheMapPointUnderTheReferencePoint)
{
    TWorldMapCamera Camera;
    Camera.setTopLeft(TWorldMapSubfieldCoordinate(32000, 32000, 7));
    Camera.setReferencePoint(QPoint(100, 50));
    const TWorldMapSubfieldCoordinate Grabbed = Camera.subfieldCoordinateAtViewPoint(QPoint(100, 50));

    Camera.setScaleFactorAroundViewPoint(2.0F);
    EXPECT_EQ(Camera.scaleFactor(), 2.0F);
    EXPECT_EQ(Camera.subfieldCoordinateAtViewPoint(QPoint(100, 50)), Grabbed);

    // The distance runs from the pointer back to where the drag began: a distance of +40 means the pointer went
    // 40 view pixels left of the start, and the grabbed map point went with it.
    Camera.moveDistanceRelativeToReferencePoint(QPoint(40, 0));
    EXPECT_EQ(Camera.subfieldCoordinateAtViewPoint(QPoint(60, 50)), Grabbed);
}

// A drag hands the camera the way from the pointer back to the press point; at every scale the map point grabbed at
// the press then lies under the pointer, whichever way the pointer went.
TEST(WorldMapCamera, ADragKeepsTheGrabbedPointUnderThePointerAtEveryScale)
{
    const float Scales[] = { 1.0F, 2.0F, 1.0F / 16 };
    const QPoint Moves[] = { QPoint(40, 30), QPoint(-40, -30), QPoint(-24, 16) };
    const QPoint Press(100, 50);
    for (const float Scale : Scales) {
        for (const QPoint& Move : Moves) {
            SCOPED_TRACE(testing::Message() << "scale " << Scale << ", move " << Move.x() << ", " << Move.y());
            TWorldMapCamera Camera;
            Camera.setTopLeft(TWorldMapSubfieldCoordinate(32000, 32000, 7));
            Camera.setScaleFactorAroundViewPoint(Scale);
            Camera.setReferencePoint(Press);
            const TWorldMapSubfieldCoordinate Grabbed = Camera.subfieldCoordinateAtViewPoint(Press);
            const QPoint Pointer = Press + Move;
            Camera.moveDistanceRelativeToReferencePoint(Press - Pointer);
            EXPECT_EQ(Camera.subfieldCoordinateAtViewPoint(Pointer), Grabbed);
        }
    }
}

TEST(WorldMapCamera, CentringUsesHalfTheViewAndAnUnknownSizeCentresOnTheOrigin)
{
    TWorldMapCamera Camera;
    Camera.centerAtSubfieldCoordinate(TWorldMapSubfieldCoordinate(500, 600, 7));
    EXPECT_EQ(Camera.subfieldCoordinateAtViewPoint(QPoint(0, 0)), TWorldMapSubfieldCoordinate(500, 600, 7));

    QSignalSpy Initialized(&Camera, &TWorldMapCamera::geometryIntialized);
    Camera.setGeometry(640, 481);
    Camera.setGeometry(800, 600);
    EXPECT_EQ(Initialized.count(), 1);
    Camera.setGeometry(640, 481);
    Camera.centerAtSubfieldCoordinate(TWorldMapSubfieldCoordinate(500, 600, 7));
    EXPECT_EQ(Camera.subfieldCoordinateAtViewPoint(QPoint(320, 241)), TWorldMapSubfieldCoordinate(500, 600, 7));
}

TEST(WorldMapCamera, ChangingTheFloorKeepsTheScreenAreaAndAlwaysAnnounces)
{
    TWorldMapCamera Camera;
    Camera.setTopLeft(TWorldMapSubfieldCoordinate(1000, 2000, 7));
    const QMatrix4x4 Before = Camera.matrix();
    QSignalSpy Changed(&Camera, &TWorldMapCamera::cameraViewportChanged);

    Camera.changeLayerWithIsometricProjection(6);
    EXPECT_EQ(Camera.topLeft(), TWorldMapSubfieldCoordinate(1032, 2032, 6));
    // Same world pixel at the origin, so the matrices did not change, yet listeners hear of the new floor.
    EXPECT_EQ(Camera.matrix(), Before);
    EXPECT_EQ(Changed.count(), 1);

    Camera.changeLayerWithIsometricProjection(20);
    EXPECT_EQ(Camera.topLeft(), TWorldMapSubfieldCoordinate(1032 - 9 * 32, 2032 - 9 * 32, 15));
    Camera.changeLayerWithIsometricProjection(15);
    EXPECT_EQ(Changed.count(), 3);
}

TEST(WorldMapCamera, VisibleCuboidAndItsSurfaceProjectionAndViewRect)
{
    TWorldMapCamera Camera;
    Camera.setGeometry(480, 352);
    Camera.setTopLeft(TWorldMapSubfieldCoordinate(32000, 32000, 6));
    const TWorldMapCuboid Visible = Camera.visibleCuboid();
    EXPECT_EQ(Visible, TWorldMapCuboid(1000, 1000, 6, 15, 11, 1));
    EXPECT_EQ(Camera.groundLevelCuboid(), TWorldMapCuboid(999, 999, 7, 15, 11, 1));

    // The far corner lies on the floor below the cuboid, one field further down-right.
    EXPECT_EQ(zarno::renderer::mapCuboidToViewRect(Visible, Camera), QRect(0, 0, 512, 384));
    EXPECT_EQ(
        zarno::renderer::mapCuboidToViewRect(TWorldMapCuboid(1000, 1000, 7, 1, 1, 1), Camera), QRect(32, 32, 64, 64));
}
