/*
 * Checks how the storage of minimap tiles joins three sources: fields written from outside, tile
 * content answered by the disk and fields read from the world map. Writes land in a tile, in the
 * waypoint cost map and in the obstacle set at once, while the change signal waits for the event
 * loop. Disk work is seen through the storage's own signals: spies record the requests to load and
 * save, and the tests call the answering methods directly. Whether a tile has had its disk answer
 * decides if it may be saved and let go.
 */
#include "TTestAppearanceTypes.h"
#include "support/TManualClock.h"

#include "creatures/TCreature.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "creatures/TCreaturePlaceholderAppearanceInstance.h"
#include "minimap/TMinimapTileStorage.h"
#include "shared/io/ZarnoResourceHelpers.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapStorage.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using zarno::minimap::TMinimapTile;
using zarno::minimap::TMinimapTileStorage;
using zarno::worldmap::TWorldMapCoordinate;
using zarno::worldmap::TWorldMapExtent;

// A signal spy keeps one argument list for each emission, and the helpers turn these into
// coordinates that can be compared as a whole, order included. The spies are declared after the
// storage because they connect to it while they are built.
class MinimapTileStorage : public ::testing::Test
{
protected:
    // The coordinates of every load request so far, in order.
    std::vector<TWorldMapCoordinate> requestedLoads() const
    {
        std::vector<TWorldMapCoordinate> Loads;
        for (const QList<QVariant>& Arguments : m_Loads)
            Loads.push_back(Arguments.at(0).value<TWorldMapCoordinate>());
        return Loads;
    }
    std::vector<TWorldMapCoordinate> savedTiles() const
    {
        std::vector<TWorldMapCoordinate> Saved;
        for (const QList<QVariant>& Arguments : m_Saves)
            Saved.push_back(Arguments.at(0).value<std::shared_ptr<TMinimapTile>>()->getCoordinate());
        return Saved;
    }
    std::vector<TWorldMapCoordinate> heldTiles() const
    {
        // The tiles come out sorted by x, then y, then floor: (768, 768, 0) stands before (768,
        // 768, 7), and that before (768, 1024, 7). Expected lists have to be written in this
        // order.
        std::vector<TWorldMapCoordinate> Held;
        for (const auto& Entry : m_Storage.getTiles())
            Held.push_back(Entry.first);
        return Held;
    }
    // A held tile whose disk answer said that there was no file.
    void holdLoadedTile(const TWorldMapCoordinate& Tile)
    {
        // Creating the tile also sends a load request, so tests clear m_Loads before they count
        // requests of their own. The failure ends the wait, after which the tile counts as loaded
        // and may be saved and dropped.
        m_Storage.ensureTile(Tile);
        m_Storage.loadingMinimapTileFailed(Tile);
    }

    TMinimapTileStorage m_Storage;
    QSignalSpy m_Loads { &m_Storage, &TMinimapTileStorage::startLoadingMinimapTileFromDisk };
    QSignalSpy m_Saves { &m_Storage, &TMinimapTileStorage::startSavingMinimapTileToDisk };
    QSignalSpy m_Changes { &m_Storage, &TMinimapTileStorage::minimapTileChanged };
};

TEST_F(MinimapTileStorage, FieldWritesReachTheTileTheCostsAndTheObstaclesAndAreAnnouncedOncePerPass)
{
    const TWorldMapCoordinate Field(1000, 1001, 7);
    // The tile's corner is (768, 768), as 3 * 256 is 768, so the field is pixel (232, 233). White
    // is stored as 5 * 36 + 5 * 6 + 5 = 215.
    m_Storage.setFieldData(Field, QColor(255, 255, 255), 90, false, true);
    // Same tile, so no further load is requested. The impassable flag outranks the cost of 7,
    // which is stored as 255.
    m_Storage.setFieldData(TWorldMapCoordinate(1002, 1001, 7), QColor(), 7, true, false);
    m_Storage.setFieldData(TWorldMapCoordinate(1300, 1001, 7), QColor(), 7, false, false);
    EXPECT_EQ(requestedLoads(), (std::vector<TWorldMapCoordinate> { { 768, 768, 7 }, { 1280, 768, 7 } }));

    const auto& pTile = m_Storage.getTiles().at(TWorldMapCoordinate(768, 768, 7));
    EXPECT_EQ(pTile->getColorImage().pixelIndex(232, 233), 215);
    EXPECT_EQ(pTile->getWaypointCost(Field), 90);
    EXPECT_EQ(m_Storage.getWaypointCostMap().getSectorTileValue(Field), 90);
    EXPECT_EQ(m_Storage.getWaypointCostMap().getSectorTileValue(TWorldMapCoordinate(1002, 1001, 7)), 255);
    EXPECT_EQ(m_Storage.getObstacles(), TMinimapTileStorage::TObstacleSet { Field });
    // Writing the field again without the obstacle flag takes it out of the set, though colour and
    // cost stay the same.
    m_Storage.setFieldData(Field, QColor(255, 255, 255), 90, false, false);
    EXPECT_TRUE(m_Storage.getObstacles().empty());

    EXPECT_EQ(m_Changes.count(), 0) << "only after the writer returned to the event loop";
    QCoreApplication::processEvents();
    ASSERT_EQ(m_Changes.count(), 2);
    EXPECT_EQ(m_Changes.at(0).at(0).value<std::shared_ptr<TMinimapTile>>(), pTile);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_Changes.count(), 2);
}

TEST_F(MinimapTileStorage, TheVisibleAreaLoadsTheTilesItTouchesAndLetsGoOfLoadedTilesFarOutside)
{
    for (const TWorldMapCoordinate& Tile : std::vector<TWorldMapCoordinate> { { 256, 512, 7 }, { 512, 512, 7 },
             { 1280, 768, 7 }, { 1024, 768, 7 }, { 768, 1024, 7 }, { 768, 768, 6 }, { 768, 768, 0 } })
        holdLoadedTile(Tile);
    m_Storage.ensureTile(TWorldMapCoordinate(256, 768, 7)); // still loading
    m_Loads.clear();

    // Kept: tiles overlapping x and y 672 to 1027 on floor 7 or on the current floor (0).
    m_Storage.updateVisibleArea(TWorldMapCoordinate(800, 800, 7), TWorldMapExtent(100, 100, 1));
    // The area's x and y run from 800 to 899, within the one tile at (768, 768); the range kept is
    // wider by 128 on each side.
    EXPECT_EQ(requestedLoads(), std::vector<TWorldMapCoordinate> { TWorldMapCoordinate(768, 768, 7) });
    // Tile (256, 512) ends at x 511 and (1280, 768) begins past 1027, so both go, and (768, 768,
    // 6) is on neither kept floor. Tile (1024, 768) stays because it overlaps at x 1024 to 1027,
    // and (256, 768) stays, though outside, because its disk answer is still due.
    EXPECT_EQ(savedTiles(), (std::vector<TWorldMapCoordinate> { { 256, 512, 7 }, { 768, 768, 6 }, { 1280, 768, 7 } }));
    EXPECT_EQ(heldTiles(),
        (std::vector<TWorldMapCoordinate> {
            { 256, 768, 7 }, { 512, 512, 7 }, { 768, 768, 0 }, { 768, 768, 7 }, { 768, 1024, 7 }, { 1024, 768, 7 } }));

    m_Loads.clear();
    // Both axes now run from 1000 to 1099 and cross the tile border at 1024, so four tiles are
    // touched.
    m_Storage.updateVisibleArea(TWorldMapCoordinate(1000, 1000, 7), TWorldMapExtent(100, 100, 1));
    EXPECT_EQ(requestedLoads(), std::vector<TWorldMapCoordinate> { TWorldMapCoordinate(1024, 1024, 7) })
        << "the three others are held already";
}

TEST_F(MinimapTileStorage, TilesStillLoadingAreNeverSavedAndLateDiskAnswersAreDropped)
{
    holdLoadedTile(TWorldMapCoordinate(0, 0, 7));
    m_Storage.ensureTile(TWorldMapCoordinate(256, 0, 7));
    // Saving everything also lets go of what it saves. The second tile is left out: the content of
    // its file has not been merged yet.
    m_Storage.saveAllTilesToDisk();
    EXPECT_EQ(savedTiles(), std::vector<TWorldMapCoordinate> { TWorldMapCoordinate(0, 0, 7) });
    EXPECT_EQ(heldTiles(), std::vector<TWorldMapCoordinate> { TWorldMapCoordinate(256, 0, 7) });

    // The saved tile's answer arrives after it was let go: nothing changes.
    QCoreApplication::processEvents();
    m_Changes.clear();
    TMinimapTile Late(
        TWorldMapCoordinate(0, 0, 7), TMinimapTile::makeColorImage(), TMinimapTile::makeWaypointCostImage());
    m_Storage.loadingMinimapTileSucceeded(Late);
    m_Storage.loadingMinimapTileFailed(TWorldMapCoordinate(0, 0, 7));
    QCoreApplication::processEvents();
    EXPECT_EQ(m_Changes.count(), 0);
    EXPECT_EQ(heldTiles(), std::vector<TWorldMapCoordinate> { TWorldMapCoordinate(256, 0, 7) });
}

TEST_F(MinimapTileStorage, DiskContentIsMergedUnderTheExploredFieldsAndFeedsTheCosts)
{
    const TWorldMapCoordinate Explored(300, 10, 7);
    const TWorldMapCoordinate FromDisk(301, 10, 7);
    // Written before the disk answers: this cost of 12 has to survive the 99 which the disk holds
    // for the same field.
    m_Storage.setFieldData(Explored, QColor(255, 0, 0), 12, false, false);

    TMinimapTile Disk(TWorldMapCoordinate(256, 0, 7));
    Disk.setWaypointCost(Explored, 99, false);
    Disk.setWaypointCost(FromDisk, 33, false);
    Disk.setColorIndex(FromDisk, 8);
    m_Storage.loadingMinimapTileSucceeded(Disk);

    const auto& pHeld = m_Storage.getTiles().at(TWorldMapCoordinate(256, 0, 7));
    EXPECT_TRUE(pHeld->isLoaded());
    EXPECT_EQ(pHeld->getWaypointCost(Explored), 12);
    // (301, 10) less the corner (256, 0) is pixel (45, 10). The field was unknown in the held
    // tile, so the disk's values fill it in, in the tile as well as in the cost map.
    EXPECT_EQ(pHeld->getColorImage().pixelIndex(45, 10), 8);
    EXPECT_EQ(m_Storage.getWaypointCostMap().getSectorTileValue(FromDisk), 33);
    EXPECT_EQ(m_Storage.getWaypointCostMap().getSectorTileValue(Explored), 12);
    EXPECT_THROW(m_Storage.copyWaypointCostsOfTile(TWorldMapCoordinate(0, 0, 7)), std::out_of_range);
}

TEST_F(MinimapTileStorage, ReloadingAnAreaDropsTheHeldTilesAndRequestsItsTiles)
{
    holdLoadedTile(TWorldMapCoordinate(5120, 5120, 7));
    m_Loads.clear();
    m_Storage.reloadTilesInArea(TWorldMapCoordinate(300, 300, 7), TWorldMapCoordinate(700, 700, 7));
    std::vector<TWorldMapCoordinate> Expected;
    // Corners start at 256, the tile of 300, and run on to 768, the first corner past 700. The
    // loop over x is the outer one because the requests are expected in that order.
    for (const int X : { 256, 512, 768 }) {
        for (const int Y : { 256, 512, 768 })
            Expected.emplace_back(X, Y, 7);
    }
    EXPECT_EQ(requestedLoads(), Expected);
    EXPECT_EQ(heldTiles(), Expected) << "the held tile went unsaved";
    EXPECT_TRUE(savedTiles().empty());
}

TEST_F(MinimapTileStorage, DefaultTilesNeedBothFilesWinOverHeldDataAndStillWaitForThePlayersFile)
{
    QTemporaryDir Directory;
    const TWorldMapCoordinate Complete(32000, 31744, 7);
    const TWorldMapCoordinate ColourOnly(32256, 31744, 7);
    TMinimapTile Default(Complete);
    Default.setColorIndex(TWorldMapCoordinate(32000, 31744, 7), 30);
    ASSERT_TRUE(
        Default.getColorImage().save(Directory.filePath(zarno::shared::getMinimapColorImageFileName(Complete))));
    ASSERT_TRUE(Default.getWaypointCostImage().save(
        Directory.filePath(zarno::shared::getMinimapWaypointCostImageFileName(Complete))));
    ASSERT_TRUE(
        Default.getColorImage().save(Directory.filePath(zarno::shared::getMinimapColorImageFileName(ColourOnly))));
    ASSERT_TRUE(Default.getColorImage().save(Directory.filePath(QStringLiteral("Minimap_Color_999_31744_7.png"))));

    holdLoadedTile(Complete);
    // Two held fields in white (215): the default has index 30 for the first and knows nothing of
    // the second. That gives 30 at pixel (0, 0) and 215 at pixel (1, 0).
    m_Storage.setFieldData(TWorldMapCoordinate(32000, 31744, 7), QColor(255, 255, 255), 5, false, false);
    m_Storage.setFieldData(TWorldMapCoordinate(32001, 31744, 7), QColor(255, 255, 255), 5, false, false);
    m_Loads.clear();
    QCoreApplication::processEvents();
    m_Changes.clear();
    m_Storage.loadDefaultTilesFromDirectory(Directory.path());

    // The tile had already had its disk answer, yet it is requested again: default content puts it
    // back to waiting, so the next answer can still be merged.
    EXPECT_EQ(requestedLoads(), std::vector<TWorldMapCoordinate> { Complete });
    EXPECT_EQ(heldTiles(), std::vector<TWorldMapCoordinate> { Complete });
    const auto& pTile = m_Storage.getTiles().at(Complete);
    EXPECT_FALSE(pTile->isLoaded()) << "the player's own file has not been merged yet";
    EXPECT_TRUE(pTile->isChanged());
    EXPECT_EQ(pTile->getColorImage().pixelIndex(0, 0), 30) << "the default wins";
    EXPECT_EQ(pTile->getColorImage().pixelIndex(1, 0), 215) << "the held data fills its holes";

    // Announced like a write, once the loader is back in the event loop.
    EXPECT_EQ(m_Changes.count(), 0);
    QCoreApplication::processEvents();
    ASSERT_EQ(m_Changes.count(), 1);
    EXPECT_EQ(m_Changes.at(0).at(0).value<std::shared_ptr<TMinimapTile>>(), pTile);
}

// The costs and obstacles the world map's own fields give: a creature stands on walkable ground for a while, a
// wall blocks for good.
TEST_F(MinimapTileStorage, WallsAreWrittenAsImpassableAndCreaturesAreObstaclesOnTheirGroundsCost)
{
    testsupport::TTestAppearanceTypes Types;
    const auto pWorldMap = std::make_shared<zarno::worldmap::TWorldMapStorage>(
        std::make_shared<zarno::creatures::TCreatureMovementSpeedCalculator>(),
        std::make_shared<testsupport::TManualClock>());
    pWorldMap->setStoredVolume(zarno::worldmap::TWorldMapCuboid(992, 994, 0, 18, 14, 8));
    const TWorldMapCoordinate CreatureField(1000, 1000, 7);
    const TWorldMapCoordinate WallField(1001, 1000, 7);
    const TWorldMapCoordinate FreeField(1002, 1000, 7);
    for (const TWorldMapCoordinate& Field : { CreatureField, WallField, FreeField })
        pWorldMap->getOrCreateField(Field)->setAppearanceInstances({ Types.ground(1, 150) });
    pWorldMap->getOrCreateField(WallField)->addAppearanceInstance(
        Types.object(2, [](auto& Type) { Type.unpass = true; }));
    const auto pCreature = zarno::creatures::TCreature::create(5);
    pWorldMap->placeCreatureInstance(pCreature->getPlaceholderInstance(), CreatureField);

    struct TExpected
    {
        const char* name;
        TWorldMapCoordinate field;
        int cost;
        bool obstacle;
    };
    const auto check = [this](const std::vector<TExpected>& Fields) {
        for (const TExpected& Field : Fields) {
            SCOPED_TRACE(Field.name);
            // A tile that is not held makes at() throw, so the check also requires that the fields
            // were written at all. The cost is compared in the tile and in the cost map, which
            // have to agree.
            const auto& pTile = m_Storage.getTiles().at(TMinimapTile::tileCoordinateOf(Field.field));
            EXPECT_EQ(pTile->getWaypointCost(Field.field), Field.cost);
            EXPECT_EQ(m_Storage.getWaypointCostMap().getSectorTileValue(Field.field), Field.cost);
            EXPECT_EQ(m_Storage.getObstacles().count(Field.field), Field.obstacle ? 1U : 0U);
        }
    };

    // A floor change reads every field of the floor; a field's change reads that field alone.
    m_Storage.setWorldMapStorage(pWorldMap);
    // The map has to be set first, as the floor change reads from it. The storage starts on floor
    // 0, so 7 is a real change.
    m_Storage.setCurrentFloor(7);
    check({ { "a creature on walkable ground", CreatureField, 150, true }, { "a wall", WallField, 255, true },
        { "free ground", FreeField, 150, false } });

    pWorldMap->moveCreature(CreatureField, 1, FreeField);
    // Both ends of the move are reported: the field left has to lose its obstacle and the field
    // entered has to gain one, and a report covers one field.
    m_Storage.onWorldMapFieldChanged(CreatureField);
    m_Storage.onWorldMapFieldChanged(FreeField);
    check({ { "the ground the creature left", CreatureField, 150, false },
        { "the ground it stands on now", FreeField, 150, true } });
}

} // namespace
