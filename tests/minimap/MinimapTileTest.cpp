/*
 * Checks one minimap tile on its own: how fields map to pixels, how colours and costs are reduced
 * to one byte each, and when the loaded and changed flags are set. A write of the value already
 * stored, or to a field of another tile, leaves the changed flag alone. Further tests cover what a
 * tile shares with its copies and the images it hands out, and how a merge combines two tiles.
 */
#include "minimap/TMinimapTile.h"
#include "shared/text/ColorCodes.h"

#include <QColor>

#include <functional>
#include <utility>

#include <gtest/gtest.h>

namespace {

using zarno::minimap::TMinimapTile;
using zarno::worldmap::TWorldMapCoordinate;

// Fields are stored by their distance from this corner: Field is 10 to the right and 6 down, the
// pixel (10, 6) read in the tests below.
const TWorldMapCoordinate TileOrigin(32000, 31744, 7);
const TWorldMapCoordinate Field(32010, 31750, 7);

TEST(MinimapTile, FreshTileKnowsNothingAndTileCoordinatesRoundDown)
{
    TMinimapTile Tile(TileOrigin);
    EXPECT_EQ(Tile.getCoordinate(), TileOrigin);
    EXPECT_FALSE(Tile.isLoaded());
    EXPECT_FALSE(Tile.isChanged());
    // The corner, a field inside and the last field, pixel (255, 255). Unknown fields read as
    // black and as cost 254.
    for (const TWorldMapCoordinate& Probe : { TileOrigin, Field, TWorldMapCoordinate(32255, 31999, 7) }) {
        EXPECT_EQ(Tile.getColor(Probe), QColor(0, 0, 0));
        EXPECT_EQ(Tile.getWaypointCost(Probe), 254);
    }
    // 32255 is the last x of the tile at 32000 and 32256 the first of the next; 31743 falls to
    // 31488, which is 123 * 256. The floor is passed through.
    EXPECT_EQ(
        TMinimapTile::tileCoordinateOf(TWorldMapCoordinate(32255, 31744, 6)), TWorldMapCoordinate(32000, 31744, 6));
    EXPECT_EQ(
        TMinimapTile::tileCoordinateOf(TWorldMapCoordinate(32256, 31743, 7)), TWorldMapCoordinate(32256, 31488, 7));

    const TMinimapTile FromImages(TileOrigin, TMinimapTile::makeColorImage(), TMinimapTile::makeWaypointCostImage());
    EXPECT_TRUE(FromImages.isLoaded());
    EXPECT_FALSE(FromImages.isChanged());
}

TEST(MinimapTile, ColoursRoundDownOntoTheCubeAndCostsAreCapped)
{
    // Each channel is divided by 51 and rounded down, and the index is red * 36 + green * 6 +
    // blue. (51, 101, 255) gives 1, 1 and 5, hence 47; a grey of 50 falls to black.
    const struct
    {
        QColor color;
        int index;
    } Colours[] = {
        { QColor(), 0 },
        { QColor(255, 255, 255), 215 },
        { QColor(50, 50, 50), 0 },
        { QColor(102, 51, 0), 2 * 36 + 1 * 6 },
        { QColor(51, 101, 255), 36 + 6 + 5 },
    };
    for (const auto& Row : Colours) {
        TMinimapTile Tile(TileOrigin);
        Tile.setColor(Field, Row.color);
        EXPECT_EQ(Tile.getColor(Field), zarno::shared::colorFromWebSafeIndex(static_cast<quint8>(Row.index)))
            << Row.color.name().toStdString();
        EXPECT_EQ(Tile.getColorImage().pixelIndex(10, 6), Row.index) << Row.color.name().toStdString();
    }

    // A cost is cut to its low 8 bits first and then capped at 250: 300 becomes 44, not 250. The
    // cap keeps ordinary costs apart from 254 for unknown and 255 for impassable.
    const struct
    {
        int cost;
        bool impassable;
        int stored;
    } Costs[] = { { 251, false, 250 }, { 7, true, 255 }, { 300, false, 44 }, { 254, false, 250 }, { 0, false, 0 } };
    for (const auto& Row : Costs) {
        TMinimapTile Tile(TileOrigin);
        Tile.setWaypointCost(Field, Row.cost, Row.impassable);
        EXPECT_EQ(Tile.getWaypointCost(Field), Row.stored) << Row.cost << " " << Row.impassable;
        EXPECT_EQ(Tile.getWaypointCostImage().pixelIndex(10, 6), Row.stored);
    }

    TMinimapTile Tile(TileOrigin);
    Tile.setColorIndex(Field, 0x1D7);
    EXPECT_EQ(Tile.getColorImage().pixelIndex(10, 6), 0xD7) << "only the low 8 bits";
}

TEST(MinimapTile, OnlyWritesThatAlterAPixelMarkTheTileChanged)
{
    TMinimapTile Tile(TileOrigin);
    Tile.setColor(Field, QColor(0, 0, 0));
    Tile.setColorIndex(Field, 0);
    EXPECT_FALSE(Tile.isChanged()) << "the values that are already there";
    Tile.setFieldData(Field, QColor(255, 0, 0), 90, false);
    EXPECT_TRUE(Tile.isChanged());
    // Built from images, the tile starts unchanged with the same values, so an equal write can be
    // seen to leave the flag alone.
    TMinimapTile Again(TileOrigin, Tile.getColorImage(), Tile.getWaypointCostImage());
    Again.setFieldData(Field, QColor(255, 0, 0), 90, false);
    EXPECT_FALSE(Again.isChanged()) << "the same field data a second time";

    // Fields of other tiles are never written into this one.
    TMinimapTile Other(TileOrigin);
    Other.setColorIndex(TWorldMapCoordinate(32256, 31750, 7), 9);
    Other.setWaypointCost(TWorldMapCoordinate(31999, 31750, 7), 3, false);
    EXPECT_FALSE(Other.isChanged());
}

// A tile writes its images in place while it owns them alone; images handed out and copies of the tile keep what
// they held, and a copy's writes never reach its source.
TEST(MinimapTile, WritesNeverReachImagesHandedOutOrCopiesOfTheTile)
{
    const auto colour = [](const TMinimapTile& Tile) { return Tile.getColorImage().pixelIndex(10, 6); };
    const auto cost = [](const TMinimapTile& Tile) { return Tile.getWaypointCostImage().pixelIndex(10, 6); };
    TMinimapTile Tile(TileOrigin);
    const std::pair<const char*, std::function<TMinimapTile()>> Shares[] = {
        { "images handed out",
            [&Tile] { return TMinimapTile(TileOrigin, Tile.getColorImage(), Tile.getWaypointCostImage()); } },
        { "a copy", [&Tile] { return TMinimapTile(Tile); } },
        { "an assignment",
            [&Tile] {
                TMinimapTile Assigned;
                Assigned = Tile;
                return Assigned;
            } },
    };
    // Grows with each round, so the kept images hold 11, 12 and 13 in turn, and an image left over
    // from an earlier round would not match.
    int Cost = 10;
    for (const auto& [Name, Share] : Shares) {
        // A write first, so that the tile writes in place when it shares its images.
        Tile.setFieldData(Field, QColor(255, 0, 0), ++Cost, false);
        const TMinimapTile Kept = Share();
        Tile.setFieldData(Field, QColor(0, 0, 255), 120, false);
        EXPECT_EQ(colour(Kept), 180) << Name;
        EXPECT_EQ(cost(Kept), Cost) << Name;
        EXPECT_EQ(colour(Tile), 5) << Name;
        EXPECT_EQ(cost(Tile), 120) << Name;
    }

    // The other direction: here the copy is written and the source must keep its red, 5 * 36 =
    // 180. Its cost reads 255 and not 60 because the field is impassable.
    Tile.setFieldData(Field, QColor(255, 0, 0), 60, true);
    TMinimapTile Writer(Tile);
    Writer.setFieldData(Field, QColor(0, 255, 0), 30, false);
    EXPECT_EQ(colour(Writer), 30);
    EXPECT_EQ(colour(Tile), 180);
    EXPECT_EQ(cost(Tile), 255);
}

TEST(MinimapTile, MergeKeepsKnownDataAndFillsTheRest)
{
    // Own knows Field, and Disk has other values for it plus one field which Own does not know.
    // The first must stay at 5 and 20, the second is taken over with colour 9 and cost 255.
    TMinimapTile Own(TileOrigin);
    Own.setColorIndex(Field, 5);
    Own.setWaypointCost(Field, 20, false);
    const TWorldMapCoordinate Unknown(32011, 31750, 7);

    TMinimapTile Disk(TileOrigin);
    Disk.setColorIndex(Field, 9);
    Disk.setWaypointCost(Field, 30, false);
    Disk.setColorIndex(Unknown, 9);
    Disk.setWaypointCost(Unknown, 0, true);

    Own.mergeFrom(Disk);
    EXPECT_EQ(Own.getColorImage().pixelIndex(10, 6), 5);
    EXPECT_EQ(Own.getWaypointCost(Field), 20);
    EXPECT_EQ(Own.getColorImage().pixelIndex(11, 6), 9);
    EXPECT_EQ(Own.getWaypointCost(Unknown), 255);
    EXPECT_TRUE(Own.isLoaded());
    EXPECT_TRUE(Own.isChanged());
    EXPECT_EQ(Disk.getColorImage().pixelIndex(10, 6), 9) << "the other tile is only read";
}

TEST(MinimapTile, ImagesCarryTheirColourTablesAndTheMaskIsBuiltOnce)
{
    TMinimapTile Tile(TileOrigin);
    const QImage Colours = Tile.getColorImage();
    ASSERT_EQ(Colours.format(), QImage::Format_Indexed8);
    ASSERT_EQ(Colours.colorCount(), 256);
    // Indices 0 to 215 form a colour cube with steps of 51: 43 is 36 + 6 + 1, one step in each
    // channel. 216 is the first index past the cube and is black.
    EXPECT_EQ(Colours.color(215), qRgb(255, 255, 255));
    EXPECT_EQ(Colours.color(43), qRgb(51, 51, 51));
    EXPECT_EQ(Colours.color(216), qRgb(0, 0, 0));
    const QImage Costs = Tile.getWaypointCostImage();
    ASSERT_EQ(Costs.colorCount(), 256);
    EXPECT_EQ(Costs.color(100), qRgb(100, 100, 100));
    EXPECT_EQ(Costs.color(252), QColor(Qt::red).rgba());
    EXPECT_EQ(Costs.color(254), QColor(Qt::magenta).rgba());
    EXPECT_EQ(Costs.color(255), QColor(Qt::yellow).rgba());

    Tile.setColorIndex(Field, 40);
    // The mask is transparent where a colour is known and opaque black elsewhere. It is built on
    // this first call; the write after it changes the colour image but not the mask.
    const QImage Mask = Tile.getUnexploredMaskImage();
    ASSERT_EQ(Mask.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(Mask.pixel(10, 6), qRgba(0, 0, 0, 0));
    EXPECT_EQ(Mask.pixel(11, 6), qRgba(0, 0, 0, 255));
    Tile.setColorIndex(TWorldMapCoordinate(32011, 31750, 7), 40);
    EXPECT_EQ(Tile.getUnexploredMaskImage().pixel(11, 6), qRgba(0, 0, 0, 255)) << "kept from the first call";

    // A copy takes the cached mask and both flags along.
    const TMinimapTile Copy(Tile);
    EXPECT_TRUE(Copy.isChanged());
    EXPECT_EQ(Copy.getColorImage().pixelIndex(11, 6), 40);
}

} // namespace
