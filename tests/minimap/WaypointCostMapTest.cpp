/*
 * Checks the cost map as a set of 256 × 256 sectors that come into being when a field is written
 * or an image is copied in. Reading a field that has no value yet gives 254, so callers need not
 * ask first whether its sector exists.
 */
#include "worldmap/TWaypointCostMap.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using zarno::minimap::TWaypointCostMap;
using zarno::worldmap::TWorldMapCoordinate;

TEST(WaypointCostMap, FieldsWithoutASectorReadAsUnknown)
{
    TWaypointCostMap Costs;
    EXPECT_EQ(Costs.getSectorTileValue(TWorldMapCoordinate(1000, 1000, 7)), 254);
    Costs.setSectorTileValue(TWorldMapCoordinate(1000, 1001, 7), 17);
    // One write creates the whole sector, x 768 to 1023 on floor 7, and its other fields start as
    // 254.
    EXPECT_EQ(Costs.getSectorTileValue(TWorldMapCoordinate(1000, 1001, 7)), 17);
    EXPECT_EQ(Costs.getSectorTileValue(TWorldMapCoordinate(1001, 1000, 7)), 254) << "the rest of a new sector";
    EXPECT_EQ(Costs.getSectorTileValue(TWorldMapCoordinate(1000, 1001, 6)), 254) << "another floor";
    EXPECT_EQ(Costs.getSectorTileValue(TWorldMapCoordinate(1024, 1001, 7)), 254) << "the next sector";
    EXPECT_EQ(Costs.getSectorTileValue(TWorldMapCoordinate(-1, 5, 7)), 254) << "no field lies west of 0";
    // A write west of 0 is dropped without an error, and the next read still finds 254.
    Costs.setSectorTileValue(TWorldMapCoordinate(-1, 5, 7), 3);
    EXPECT_EQ(Costs.getSectorTileValue(TWorldMapCoordinate(-1, 5, 7)), 254);
}

TEST(WaypointCostMap, SectorsComeFromImagesAndGoByTileCoordinate)
{
    QImage Image(256, 256, QImage::Format_Indexed8);
    Image.fill(9);
    // An indexed image has one byte per pixel, so this is x = 3, y = 200, which becomes field (512
    // + 3, 256 + 200) = (515, 456).
    Image.scanLine(200)[3] = 255;
    TWaypointCostMap Costs;
    // Creates the sector beforehand, so that the copy has an old value to replace.
    Costs.setSectorTileValue(TWorldMapCoordinate(512, 256, 7), 40);
    Costs.copySectorFromImage(TWorldMapCoordinate(512, 256, 7), Image);
    Costs.setSectorTileValue(TWorldMapCoordinate(0, 0, 7), 5);
    EXPECT_EQ(Costs.getSectorTileValue(TWorldMapCoordinate(512, 256, 7)), 9) << "the image replaces the sector";
    EXPECT_EQ(Costs.getSectorTileValue(TWorldMapCoordinate(515, 456, 7)), 255);
    EXPECT_NE(Costs.findSector(TWorldMapCoordinate(512, 256, 7)), nullptr);

    // An image of another size would not line up with the fields.
    Costs.copySectorFromImage(TWorldMapCoordinate(768, 256, 7), QImage(128, 128, QImage::Format_Indexed8));
    EXPECT_EQ(Costs.findSector(TWorldMapCoordinate(768, 256, 7)), nullptr);

    // The second coordinate never had a sector; naming it must do no harm.
    Costs.removeSectors({ TWorldMapCoordinate(512, 256, 7), TWorldMapCoordinate(256, 256, 7) });
    EXPECT_EQ(Costs.getSectorTileValue(TWorldMapCoordinate(515, 456, 7)), 254);
    EXPECT_EQ(Costs.getSectorTileValue(TWorldMapCoordinate(0, 0, 7)), 5) << "other sectors stay";
}

} // namespace
