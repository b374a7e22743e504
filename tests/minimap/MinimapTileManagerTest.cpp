/*
 * Drives a tile manager between a scripted disk and a real tile storage, and checks when it asks
 * the disk, when it hands out a cached copy and when it gives a tile up as missing. A lookup goes
 * from the cache to the storage and then to the disk, whose side the tests play by emitting the
 * loading signals themselves. Sprite removals that the manager publishes are recorded and fed
 * straight back into it, so they meet the same handler as removals sent by the tests.
 */
#include "gameactions/actions/client/TGameActionRemoveSpriteIdentifierFromCache.h"
#include "gameactions/actions/features/TGameActionLoadDefaultMinimapTilesFromResources.h"
#include "minimap/TMinimapDiskIO.h"
#include "minimap/TMinimapTileManager.h"
#include "minimap/TMinimapTileStorage.h"
#include "shared/io/ZarnoResourceHelpers.h"
#include "sprites/TAssetSpritesheetIdentifier.h"
#include "sprites/TMinimapTileSpritesheetIdentifier.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>

namespace {

using zarno::minimap::TMinimapTile;
using zarno::minimap::TMinimapTileManager;
using zarno::minimap::TMinimapTileStorage;
using zarno::worldmap::TWorldMapCoordinate;

// Remembers the tiles asked of it and answers only when the test says so.
class TRecordingTileDiskIO : public zarno::minimap::TMinimapDiskIO
{
public:
    TRecordingTileDiskIO()
        : zarno::minimap::TMinimapDiskIO(nullptr)
    {
    }
    void loadTileFromFileSystemIfItExists(const TWorldMapCoordinate& TileCoordinate) override
    {
        // No answer follows: a test emits loadingMinimapTileSucceeded or loadingMinimapTileFailed
        // when it wants the load to end, so the time in between can be checked too.
        m_Requested.push_back(TileCoordinate);
    }
    void saveTileToFileSystemIfPossible(std::shared_ptr<TMinimapTile>) override { }
    void loadMinimapMarkerFileContentFromDiskIfPossible() override { }
    void saveMinimapMarkerFileContentToDiskIfPossible(
        std::shared_ptr<zarno::protobuf::minimap::MinimapMarkerFileContent>) override
    {
    }
    bool waitForAllDiskOperations() override { return true; }

    std::vector<TWorldMapCoordinate> m_Requested;
};

// Records the removals a manager publishes, as (coordinate, image kind), and hands each back to it, as the router does.
void recordTileRemovals(TMinimapTileManager& Manager, std::vector<std::pair<TWorldMapCoordinate, int>>& Removals)
{
    // The lambda keeps references to both arguments, so the list has to stay alive as long as the
    // manager can still publish. With the manager as context object the connection ends when it is
    // destroyed.
    QObject::connect(&Manager, &TMinimapTileManager::publishGameAction, &Manager,
        [&Manager, &Removals](std::shared_ptr<zarno::input::IGameAction> pAction) {
            const auto* pRemove
                = dynamic_cast<const zarno::input::TGameActionRemoveSpriteIdentifierFromCache*>(pAction.get());
            const auto* pIdentifier = pRemove
                ? dynamic_cast<const zarno::sprites::TMinimapTileSpritesheetIdentifier*>(pRemove->spriteIdentifier().get())
                : nullptr;
            // Anything published other than the removal of a minimap tile's sprite leaves
            // pIdentifier null. The failed assertion then leaves just the lambda, so such an
            // action is neither recorded nor handed back.
            ASSERT_NE(pIdentifier, nullptr);
            EXPECT_FLOAT_EQ(pIdentifier->scale(), 0.03125F);
            Removals.emplace_back(pIdentifier->coordinate(), pIdentifier->tileKind());
            // Sender and context are the same object, so this runs inside the manager's own
            // publish call. A removal published after a new copy was cached would therefore drop
            // that copy again.
            Manager.handleGameAction(pAction);
        });
}

// The removals the manager publishes; they also come back to it.
class MinimapTileManager : public ::testing::Test
{
protected:
    MinimapTileManager()
    {
        recordTileRemovals(m_Manager, m_Removals);
    }

    // The disk and the storage are declared before the manager because its initialiser reads both,
    // and members are built in the order of their declaration.
    std::shared_ptr<TRecordingTileDiskIO> m_pDiskIO = std::make_shared<TRecordingTileDiskIO>();
    std::shared_ptr<TMinimapTileStorage> m_pStorage = std::make_shared<TMinimapTileStorage>();
    TMinimapTileManager m_Manager { m_pDiskIO, m_pStorage };
    std::vector<std::pair<TWorldMapCoordinate, int>> m_Removals;
    // The corner of a tile of 256 by 256 fields: it covers x 512 to 767 and y 768 to 1023 on floor
    // 7. Field (520, 770, 7) is thus pixel (8, 2) of its images.
    const TWorldMapCoordinate m_Tile { 512, 768, 7 };
};

// getTile returns null while the tile is awaited. The second call finds the request pending and
// adds none; the failure ends the wait, so the third call makes request number two. This differs
// from minimapTileImage, which stops asking after a failure.
TEST_F(MinimapTileManager, AMissAsksTheDiskOnceAndAFailureLetsItAskAgain)
{
    EXPECT_EQ(m_Manager.getTile(m_Tile), nullptr);
    EXPECT_EQ(m_Manager.getTile(m_Tile), nullptr);
    EXPECT_EQ(m_pDiskIO->m_Requested, std::vector<TWorldMapCoordinate> { m_Tile });

    Q_EMIT m_pDiskIO->loadingMinimapTileFailed(m_Tile);
    EXPECT_EQ(m_Manager.getTile(m_Tile), nullptr);
    EXPECT_EQ(m_pDiskIO->m_Requested.size(), 2U);
}

// A renderer asks for a tile's picture in every frame until it gets one: the disk is read once per load, and a tile
// that is not on the disk is missing from then on instead of being read again.
TEST_F(MinimapTileManager, TheSpriteSideReadsTheDiskOnceAndAFailedLoadMarksTheTileMissing)
{
    for (int Frame = 0; Frame < 3; ++Frame) {
        EXPECT_FALSE(m_Manager.minimapTileImage(m_Tile, 0).has_value());
        EXPECT_FALSE(m_Manager.isMinimapTileMissing(m_Tile)) << "still loading";
    }
    EXPECT_EQ(m_pDiskIO->m_Requested.size(), 1U);

    Q_EMIT m_pDiskIO->loadingMinimapTileFailed(m_Tile);
    // Kind 1 is asked for here although the load began with kind 0: the mark belongs to the tile
    // and covers both pictures.
    for (int Frame = 0; Frame < 3; ++Frame) {
        EXPECT_FALSE(m_Manager.minimapTileImage(m_Tile, 1).has_value());
        EXPECT_TRUE(m_Manager.isMinimapTileMissing(m_Tile));
    }
    EXPECT_EQ(m_pDiskIO->m_Requested.size(), 1U) << "a tile that is not on the disk is not read again";

    // A failure nobody waits for marks nothing.
    const TWorldMapCoordinate Elsewhere(768, 768, 7);
    Q_EMIT m_pDiskIO->loadingMinimapTileFailed(Elsewhere);
    EXPECT_FALSE(m_Manager.isMinimapTileMissing(Elsewhere));

    // Dropping the tile's pictures forgets the mark: the disk is asked once more, and a load that succeeds shows.
    m_Manager.handleGameAction(std::make_shared<zarno::input::TGameActionRemoveSpriteIdentifierFromCache>(
        std::make_unique<zarno::sprites::TMinimapTileSpritesheetIdentifier>(m_Tile, 0, 0.03125F)));
    EXPECT_FALSE(m_Manager.isMinimapTileMissing(m_Tile));
    EXPECT_FALSE(m_Manager.minimapTileImage(m_Tile, 0).has_value());
    EXPECT_EQ(m_pDiskIO->m_Requested.size(), 2U);
    // The answer is a tile without one explored field. It still gives a picture, so blank content
    // is not confused with a missing tile.
    Q_EMIT m_pDiskIO->loadingMinimapTileSucceeded(TMinimapTile(m_Tile));
    EXPECT_TRUE(m_Manager.minimapTileImage(m_Tile, 0).has_value());
    EXPECT_FALSE(m_Manager.isMinimapTileMissing(m_Tile));
}

TEST_F(MinimapTileManager, WithoutADiskATileNotInTheStorageIsMissingAtOnce)
{
    // With no disk there is nobody to wait for, so the first miss sets the mark without a pending
    // state in between.
    TMinimapTileManager WithoutDisk(nullptr, m_pStorage);
    EXPECT_FALSE(WithoutDisk.minimapTileImage(m_Tile, 0).has_value());
    EXPECT_TRUE(WithoutDisk.isMinimapTileMissing(m_Tile));
    // The announcement of this write waits for the event loop, which does not run here, so it
    // cannot have cleared the mark. The picture is found because the storage is looked up first.
    m_pStorage->setFieldData(TWorldMapCoordinate(520, 770, 7), QColor(255, 0, 0), 90, false, false);
    EXPECT_TRUE(WithoutDisk.minimapTileImage(m_Tile, 0).has_value()) << "the storage goes before the mark";
}

TEST_F(MinimapTileManager, ADiskAnswerInvalidatesTheSpritesThenCachesOneCopy)
{
    EXPECT_EQ(m_Manager.getTile(m_Tile), nullptr);
    TMinimapTile FromDisk(m_Tile);
    FromDisk.setFieldData(TWorldMapCoordinate(513, 769, 7), QColor(0, 255, 0), 90, false);
    Q_EMIT m_pDiskIO->loadingMinimapTileSucceeded(FromDisk);
    // The mask (kind 1) goes before the colours (kind 0), and the comparison checks that order
    // too. Both removals have been back in the manager by now, so the copy found below was cached
    // after them.
    EXPECT_EQ(m_Removals, (std::vector<std::pair<TWorldMapCoordinate, int>> { { m_Tile, 1 }, { m_Tile, 0 } }));
    const auto pCached = m_Manager.getTile(m_Tile);
    ASSERT_NE(pCached, nullptr);
    EXPECT_EQ(pCached->getColorImage().pixelColor(1, 1), QColor(0, 255, 0));
    EXPECT_EQ(m_Manager.getTile(m_Tile), pCached);
    EXPECT_EQ(m_pDiskIO->m_Requested.size(), 1U) << "a cached tile asks nothing more";
    // A second answer for a tile no longer pending still replaces the copy.
    Q_EMIT m_pDiskIO->loadingMinimapTileSucceeded(TMinimapTile(m_Tile));
    // pCached still owns the old copy, so its address cannot be reused and a different pointer
    // does mean a different object.
    EXPECT_NE(m_Manager.getTile(m_Tile), pCached);
}

TEST_F(MinimapTileManager, AChangedStorageTileEmptiesTheCacheAndTheNextCopyIsCurrent)
{
    m_pStorage->setFieldData(TWorldMapCoordinate(520, 770, 7), QColor(255, 0, 0), 90, false, false);
    const auto pFirst = m_Manager.getTile(m_Tile);
    ASSERT_NE(pFirst, nullptr);
    EXPECT_TRUE(m_pDiskIO->m_Requested.empty());
    m_Removals.clear();

    m_pStorage->setFieldData(TWorldMapCoordinate(521, 770, 7), QColor(0, 0, 255), 90, false, false);
    // Emitted by hand, because the storage's own announcement would wait for the event loop. One
    // changed tile leads to two removals, one for each kind.
    Q_EMIT m_pStorage->minimapTileChanged(m_pStorage->getTiles().at(m_Tile));
    EXPECT_EQ(m_Removals.size(), 2U);
    const auto pSecond = m_Manager.getTile(m_Tile);
    ASSERT_NE(pSecond, nullptr);
    EXPECT_NE(pSecond, pFirst);
    EXPECT_EQ(pSecond->getColorImage().pixelColor(9, 2), QColor(0, 0, 255));
    EXPECT_NE(pFirst->getColorImage().pixelColor(9, 2), QColor(0, 0, 255)) << "a copy does not follow the storage";
}

TEST_F(MinimapTileManager, TheSpriteSideGetsNoPictureBeforeTheTileAndThenThePictureOfItsKind)
{
    EXPECT_FALSE(m_Manager.minimapTileImage(m_Tile, 0).has_value());
    m_pStorage->setFieldData(TWorldMapCoordinate(520, 770, 7), QColor(255, 0, 0), 90, false, false);
    const auto pTile = m_Manager.getTile(m_Tile);
    ASSERT_NE(pTile, nullptr);
    // An unknown kind yields an engaged optional holding a null image, which is not the same as no
    // value: the tile is there, but it has no such picture.
    const struct
    {
        const char* name;
        qint32 kind;
        QImage expected;
    } Cases[] = {
        { "colours", 0, pTile->getColorImage() },
        { "unexplored mask", 1, pTile->getUnexploredMaskImage() },
        { "unknown kind", 2, QImage() },
    };
    for (const auto& Case : Cases) {
        const std::optional<QImage> Image = m_Manager.minimapTileImage(m_Tile, Case.kind);
        ASSERT_TRUE(Image.has_value()) << Case.name;
        EXPECT_EQ(*Image, Case.expected) << Case.name;
    }
    EXPECT_NE(pTile->getColorImage(), pTile->getUnexploredMaskImage()) << "the kinds must be told apart";
}

TEST_F(MinimapTileManager, RemovalsOfOtherSpriteKindsLeaveTheCacheAlone)
{
    m_pStorage->setFieldData(TWorldMapCoordinate(520, 770, 7), QColor(255, 0, 0), 90, false, false);
    const auto pTile = m_Manager.getTile(m_Tile);
    // An identifier of another type takes the same route through handleGameAction and must be told
    // apart by its type, or an unrelated sprite would cost the manager its cached tile.
    m_Manager.handleGameAction(std::make_shared<zarno::input::TGameActionRemoveSpriteIdentifierFromCache>(
        std::make_unique<zarno::sprites::TAssetSpritesheetIdentifier>(QStringLiteral("x.png"), 1.0F)));
    EXPECT_EQ(m_Manager.getTile(m_Tile), pTile);
    m_Manager.handleGameAction(std::make_shared<zarno::input::TGameActionRemoveSpriteIdentifierFromCache>(
        std::make_unique<zarno::sprites::TMinimapTileSpritesheetIdentifier>(m_Tile, 0, 0.03125F)));
    EXPECT_NE(m_Manager.getTile(m_Tile), pTile);
}

// A tile whose disk load failed is drawn black, and that picture is kept. However the storage comes to hold the tile
// afterwards, the mark and the pictures go and the next picture is the storage's.
TEST_F(MinimapTileManager, ATileMarkedMissingIsDrawnAnewOnceTheStorageHoldsIt)
{
    // Default tiles are named with five-digit coordinates.
    const TWorldMapCoordinate Tile(32000, 31744, 7);
    // Pixel (3, 1) of the tile, as 32000 is 125 * 256 and 31744 is 124 * 256.
    const TWorldMapCoordinate Field(32003, 31745, 7);
    QTemporaryDir Defaults;
    TMinimapTile Shipped(Tile);
    Shipped.setColorIndex(Field, 30);
    ASSERT_TRUE(Shipped.getColorImage().save(Defaults.filePath(zarno::shared::getMinimapColorImageFileName(Tile))));
    ASSERT_TRUE(Shipped.getWaypointCostImage().save(
        Defaults.filePath(zarno::shared::getMinimapWaypointCostImageFileName(Tile))));

    // Three ways in which the storage can come to hold the tile. Each runs against its own manager
    // and storage, so a mark or a copy from one case cannot help the next.
    const struct
    {
        const char* name;
        std::function<void(TMinimapTileManager&, TMinimapTileStorage&)> hold;
    } Cases[] = {
        { "default tiles loaded",
            [&](TMinimapTileManager& Manager, TMinimapTileStorage&) {
                Manager.handleGameAction(
                    std::make_shared<zarno::input::TGameActionLoadDefaultMinimapTilesFromResources>(Defaults.path()));
            } },
        { "a field written",
            [&](TMinimapTileManager&, TMinimapTileStorage& Storage) {
                Storage.setFieldData(Field, QColor(255, 0, 0), 90, false, false);
            } },
        // Held and announced, though nothing in it changed.
        { "a tile announced unchanged",
            [&](TMinimapTileManager&, TMinimapTileStorage& Storage) {
                Storage.ensureTile(Tile);
                Q_EMIT Storage.minimapTileChanged(Storage.getTiles().at(Tile));
            } },
    };
    for (const auto& Case : Cases) {
        const auto pStorage = std::make_shared<TMinimapTileStorage>();
        TMinimapTileManager Manager(m_pDiskIO, pStorage);
        std::vector<std::pair<TWorldMapCoordinate, int>> Removals;
        recordTileRemovals(Manager, Removals);
        // This request makes the manager wait for the tile. Without it the failure below would
        // mark nothing.
        EXPECT_FALSE(Manager.minimapTileImage(Tile, 0).has_value()) << Case.name;
        Q_EMIT m_pDiskIO->loadingMinimapTileFailed(Tile);
        ASSERT_TRUE(Manager.isMinimapTileMissing(Tile)) << Case.name;

        Case.hold(Manager, *pStorage);
        // The storage announces what it came to hold once the writer is back in the event loop.
        QCoreApplication::processEvents();
        // The list was not cleared since the manager was made, so this also shows that the failed
        // load itself published no removal.
        EXPECT_EQ(Removals, (std::vector<std::pair<TWorldMapCoordinate, int>> { { Tile, 1 }, { Tile, 0 } }))
            << Case.name;
        EXPECT_FALSE(Manager.isMinimapTileMissing(Tile)) << Case.name;
        const std::optional<QImage> Picture = Manager.minimapTileImage(Tile, 0);
        ASSERT_TRUE(Picture.has_value()) << Case.name;
        EXPECT_EQ(*Picture, pStorage->getTiles().at(Tile)->getColorImage()) << Case.name;
    }
    // The recording disk is shared by the cases: three cases give three requests, and the pictures
    // fetched once the storage held the tile added none.
    EXPECT_EQ(m_pDiskIO->m_Requested.size(), std::size(Cases)) << "each tile was asked of the disk once";
}

TEST_F(MinimapTileManager, DefaultTilesLoadFromTheActionsDirectory)
{
    QTemporaryDir Empty;
    QSignalSpy Changes(m_pStorage.get(), &TMinimapTileStorage::minimapTileChanged);
    m_Manager.handleGameAction(
        std::make_shared<zarno::input::TGameActionLoadDefaultMinimapTilesFromResources>(Empty.path()));
    EXPECT_TRUE(m_pStorage->getTiles().empty());
    EXPECT_EQ(Changes.count(), 0);

    QTemporaryDir Defaults;
    // Default tiles are named with five-digit coordinates.
    const TWorldMapCoordinate Shipped(32000, 31744, 7);
    // Blank images will do: what counts is that both files exist under the names for this tile,
    // not that a field in them is explored.
    ASSERT_TRUE(
        TMinimapTile::makeColorImage().save(Defaults.filePath(zarno::shared::getMinimapColorImageFileName(Shipped))));
    ASSERT_TRUE(TMinimapTile::makeWaypointCostImage().save(
        Defaults.filePath(zarno::shared::getMinimapWaypointCostImageFileName(Shipped))));
    m_Manager.handleGameAction(
        std::make_shared<zarno::input::TGameActionLoadDefaultMinimapTilesFromResources>(Defaults.path()));
    EXPECT_EQ(m_pStorage->getTiles().count(Shipped), 1U);
}

} // namespace
