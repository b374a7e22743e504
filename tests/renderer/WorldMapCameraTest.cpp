#include "renderer/TWorldMapCamera.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using zarno::renderer::TWorldMapCamera;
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
