/*
 * Checks what the map storage makes of a serialized static map: an empty one, areas with unusual
 * types and identifiers, and a scaled picture. Except for the empty case, a builder produces the
 * bytes, loadMapData reads them, and the storage's queries are compared with the records put in.
 */
#include "assetgen/TStaticMapBuilder.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "protobuf/staticmap.pb.h"

#include <gtest/gtest.h>

#include <variant>

using assetgen::TStaticMapBuilder;
using zarno::cyclopedia::TCyclopediaMapStaticDataStorage;

namespace {

// An area one floor deep and wide enough to hold the pictures placed by these tests, so a query
// with it filters by floor and not by position.
zarno::worldmap::TWorldMapArea everythingOnFloor(int Floor)
{
    return zarno::worldmap::TWorldMapArea(0, 0, Floor, 70000, 70000, 1);
}

} // namespace

TEST(StaticMapFileTest, AnEmptyFileHasNoRecordsAndItsCornersAtTheOrigin)
{
    zarno::protobuf::map::Map Map;
    // Zero bytes are a valid protobuf message in which each field has its default, so parsing
    // succeeds and the corners read as 0.
    ASSERT_TRUE(Map.ParseFromString(std::string()));
    EXPECT_EQ(Map.areas_size(), 0);
    EXPECT_EQ(Map.npcs_size(), 0);
    EXPECT_EQ(Map.resource_files_size(), 0);
    EXPECT_EQ(
        Map.top_left_tile_coordinate().x() + Map.top_left_tile_coordinate().y() + Map.top_left_tile_coordinate().z(),
        0U);
    EXPECT_EQ(Map.bottom_right_tile_coordinate().z(), 0U);
    // The full runtime: the records describe themselves.
    EXPECT_EQ(Map.GetDescriptor()->full_name(), "zarno.protobuf.map.Map");

    TCyclopediaMapStaticDataStorage Storage;
    Storage.loadMapData(QByteArray());
    EXPECT_TRUE(Storage.areaIds().empty());
    // Both corners are at the origin, which gives no width and no height, but the depth is still
    // one floor.
    EXPECT_EQ(Storage.mapCuboid(), zarno::worldmap::TWorldMapArea(0, 0, 0, 0, 0, 1));
}

TEST(StaticMapFileTest, AreasWithoutATypeAreSkippedAndIdentifiersKeepTheirLowSixteenBits)
{
    TStaticMapBuilder Builder;
    // Area 5 has type 0 and is dropped with its name. 65536 + 12 keeps its low 16 bits, 12, and
    // the listed subarea 65536 + 13 becomes 13, which matches the third record. That one has type
    // 2 and is found as a subarea of 12, not among the area ids.
    Builder.area(5, QStringLiteral("Nowhere"), 0, { 6 }, { 100, 100, 7 })
        .area(65536 + 12, QStringLiteral("Brindlemoor"), 1, { 65536 + 13 }, { 120, 130, 7 })
        .area(13, QStringLiteral("Brindle Fen"), 2, {}, { 121, 131, 7 });
    TCyclopediaMapStaticDataStorage Storage;
    Storage.loadMapData(Builder.bytes());
    EXPECT_EQ(Storage.areaIds(), (std::set<quint16> { 12 }));
    EXPECT_EQ(Storage.areaName(12), QStringLiteral("Brindlemoor"));
    EXPECT_EQ(Storage.subareaIds(12), (std::set<quint16> { 13 }));
    EXPECT_EQ(Storage.parentAreaId(13), 12);
    EXPECT_TRUE(Storage.areaName(5).isEmpty());
}

TEST(StaticMapFileTest, APictureOfHundredByFiftyFieldsAtHalfScaleIsFiftyByTwentyFivePixels)
{
    TStaticMapBuilder Builder;
    Builder.file(1, { 1000, 1000, 7 }, QStringLiteral("satellite-a.png"), 100, 50, 0, 0.5);
    TCyclopediaMapStaticDataStorage Storage;
    Storage.loadMapData(Builder.bytes());
    const auto Images = Storage.imagesAt(TCyclopediaMapStaticDataStorage::SatelliteLayer, everythingOnFloor(7), 1);
    ASSERT_EQ(Images.size(), 1U);
    const auto& Tile = std::get<zarno::worldmap::TMapTileMapAreaData>(Images.front().second);
    // The scale applies to the pixels, 100 * 0.5 by 50 * 0.5, while the map area below keeps its
    // 100 by 50 fields.
    EXPECT_EQ(Tile.m_ImageSize, QSize(50, 25));
    EXPECT_EQ(Tile.m_ImageFileName, QStringLiteral("satellite-a.png"));
    EXPECT_EQ(Images.front().first, zarno::worldmap::TWorldMapArea(1000, 1000, 7, 100, 50, 1));
    EXPECT_EQ(Storage.scaleFactors(TCyclopediaMapStaticDataStorage::SatelliteLayer), (std::set<float> { 0.5F }));
}
