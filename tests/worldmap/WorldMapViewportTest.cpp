/*
 * Checks how a viewport turns a centre, given in 32nds of a field, into the cuboid of fields
 * around it and the corner of the visible part. Volume, player area and corners are derived from
 * the centre together with the view size and the margins, and a signal reports when the volume has
 * changed.
 */
#include "worldmap/TWorldMapViewport.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using zarno::worldmap::TWorldMapCuboid;
using zarno::worldmap::TWorldMapSubfieldCoordinate;
using zarno::worldmap::TWorldMapViewport;

TEST(WorldMapViewport, StartsWithTheClassicViewAndItsMargins)
{
    TWorldMapViewport Viewport;
    // The visible fields plus one margin before and two after: 1 + 15 + 2 = 18 and 1 + 11 + 2 =
    // 14.
    EXPECT_EQ(Viewport.volume(), TWorldMapCuboid(0, 0, 0, 18, 14, 8));
    EXPECT_EQ(Viewport.visibleWidth(), 15);
    EXPECT_EQ(Viewport.visibleHeight(), 11);
}

TEST(WorldMapViewport, CentringMovesTheVolumeAndAnnouncesOnlyChanges)
{
    TWorldMapViewport Viewport;
    QSignalSpy Changed(&Viewport, &TWorldMapViewport::worldMapVolumeChanged);
    Viewport.setCenterSubfieldCoordinate(TWorldMapSubfieldCoordinate(32000, 32000, 7));
    // 32000 / 32 = 1000; less 7 visible fields and 1 margin gives 992, less 5 and 1 gives 994.
    EXPECT_EQ(Viewport.volume(), TWorldMapCuboid(992, 994, 0, 18, 14, 8));
    EXPECT_EQ(Changed.count(), 1);
    Viewport.setCenterSubfieldCoordinate(TWorldMapSubfieldCoordinate(32000, 32000, 7));
    EXPECT_EQ(Changed.count(), 1);
    // A move inside the same field keeps the volume but not the centre.
    Viewport.setCenterSubfieldCoordinate(TWorldMapSubfieldCoordinate(32010, 32000, 7));
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(Viewport.centerSubfieldCoordinate(), TWorldMapSubfieldCoordinate(32010, 32000, 7));
}

TEST(WorldMapViewport, UndergroundFloorsSeenAroundTheCentre)
{
    struct TCase
    {
        qint32 Floor;
        qint32 FirstFloor;
        qint32 Depth;
    };
    // Underground the view reaches two floors up and down, clamped to 8 and 15: floor 9 sees 8 to
    // 11, floor 14 sees 12 to 15. Floor 0 is above ground and gets floors 0 to 7.
    for (const TCase& Case :
        { TCase { 9, 8, 4 }, TCase { 14, 12, 4 }, TCase { 8, 8, 3 }, TCase { 15, 13, 3 }, TCase { 0, 0, 8 } }) {
        TWorldMapViewport Viewport;
        Viewport.setCenterSubfieldCoordinate(TWorldMapSubfieldCoordinate(32000, 32000, Case.Floor));
        EXPECT_EQ(Viewport.volume().highestTopLeftCoordinate.z, Case.FirstFloor) << Case.Floor;
        EXPECT_EQ(Viewport.volume().extent.z, Case.Depth) << Case.Floor;
    }
}

TEST(WorldMapViewport, VisibleCornerIsTheCentreMinusHalfTheVisibleFields)
{
    TWorldMapViewport Viewport;
    Viewport.setAdditionalColumns(1, 2);
    Viewport.setAdditionalRows(1, 2);
    Viewport.setCenterSubfieldCoordinate(TWorldMapSubfieldCoordinate(32016, 31999, 7));
    // 224 is 7 fields of 32 and 160 is 5, the whole fields before the middle one. The centre's
    // offset within its field is kept.
    EXPECT_EQ(
        Viewport.visibleCenterOffsetSubfieldCoordinate(), TWorldMapSubfieldCoordinate(32016 - 224, 31999 - 160, 7));

    // Other margins change the volume, never the visible 15 by 11 fields.
    Viewport.setAdditionalColumns(3, 3);
    EXPECT_EQ(Viewport.volume().extent.x, 21);
    EXPECT_EQ(
        Viewport.visibleCenterOffsetSubfieldCoordinate(), TWorldMapSubfieldCoordinate(32016 - 224, 31999 - 160, 7));
}

TEST(WorldMapViewport, TheViewSizeRoundsUpToWholeFields)
{
    TWorldMapViewport Viewport;
    QSignalSpy Changed(&Viewport, &TWorldMapViewport::worldMapVolumeChanged);
    Viewport.setViewSize(480, 352);
    EXPECT_EQ(Viewport.volume().extent, zarno::worldmap::TWorldMapExtent(18, 14, 8));
    EXPECT_EQ(Changed.count(), 0);
    // 481 / 32 rounds up to 16 columns, and 3 margin columns make 19.
    Viewport.setViewSize(481, 352);
    EXPECT_EQ(Viewport.volume().extent, zarno::worldmap::TWorldMapExtent(19, 14, 8));
    EXPECT_EQ(Changed.count(), 1);
}

TEST(WorldMapViewport, PlayerAreaAndTheVisibleCornerInWorldPixels)
{
    TWorldMapViewport Viewport;
    Viewport.setCenterSubfieldCoordinate(TWorldMapSubfieldCoordinate(32010, 32005, 7));
    EXPECT_EQ(Viewport.playerArea(), TWorldMapCuboid(993, 995, 7, 15, 11, 1));
    // Volume corner (992, 994) plus the margins (1, 1), then the centre's offset within its field.
    EXPECT_EQ(Viewport.visibleTopLeftSubfieldCoordinate(), TWorldMapSubfieldCoordinate(993 * 32 + 10, 995 * 32 + 5, 0));
}
