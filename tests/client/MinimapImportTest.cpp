/*
 * Drives a client reduced to its minimap parts through two imports and three ways out, then looks
 * at what they left. Tiles are checked on disk, through the same file helper the client was given,
 * and markers in the client's storage. The client's slots are called by name through Qt's
 * meta-object system, so renaming one still compiles here and shows only when the tests run.
 */
#include "client/TGameClient.h"
#include "config/TClientOptions.h"
#include "minimap/TMinimapDiskIOAsync.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapTileStorage.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "support/TLogCapture.h"
#include "support/TTemporaryBaseDirectory.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

using zarno::worldmap::TWorldMapCoordinate;

// The client with just the minimap storages and the disk I/O the imports and the exit use, wired as at start.
class TMinimapTestClient : public zarno::client::TGameClient
{
public:
    TMinimapTestClient(QQmlEngine* pEngine, std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFiles)
        : TGameClient(pEngine, nullptr, pFiles, std::make_shared<zarno::config::TClientOptions>(), nullptr, nullptr)
    {
        m_pMinimapTileStorage = std::make_shared<zarno::minimap::TMinimapTileStorage>();
        m_pMinimapMarkerStorage = std::make_shared<zarno::minimap::TMinimapMarkerStorage>();
        m_pMinimapTileDiskIO = std::make_shared<zarno::minimap::TMinimapDiskIOAsync>(pFiles);
        // Comes after the three members are set: it takes no arguments, so it can only wire what
        // the client already holds.
        connectMinimapDiskIO();
    }

    void importFlashExport(const QString& Path)
    {
        // The client lives in the calling thread, so the slot runs to its end before this returns
        // and a test can check the result at once.
        QMetaObject::invokeMethod(this, "convertFlashClientMinimap", Q_ARG(QString, Path));
    }
    void importAutomapFolder(const QString& Path)
    {
        QMetaObject::invokeMethod(this, "convertStandaloneClientMinimap", Q_ARG(QString, Path));
    }

protected:
    bool startLauncherProcess(const QStringList&) override { return true; }
};

class MinimapImport : public ::testing::Test
{
protected:
    bool tileWritten(const TWorldMapCoordinate& Tile) const
    {
        return m_pFiles->readMinimapColorImage(Tile, false) && m_pFiles->readMinimapWaypointCostImage(Tile, false);
    }

    // The order of these members matters: m_Client is built from m_Engine and m_pFiles, and is
    // destroyed before them and the directory.
    testsupport::TTemporaryBaseDirectory m_Base;
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pFiles
        = std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
            m_Base.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>());
    QTemporaryDir m_Old;
    QQmlEngine m_Engine;
    TMinimapTestClient m_Client { &m_Engine, m_pFiles };
};

} // namespace

TEST_F(MinimapImport, EmptyPathsChangeNothing)
{
    testsupport::TLogCapture Log;
    m_Client.importFlashExport(QString());
    m_Client.importAutomapFolder(QString());
    EXPECT_TRUE(Log.messages().isEmpty());
    EXPECT_TRUE(m_Client.minimapMarkerStorage()->getAllMarkers().empty());
}

TEST_F(MinimapImport, TheImportsWriteTilesAndMarkersThroughTheClientsStorages)
{
    // An automap file of two plain layers and one marker.
    QByteArray Automap(2 * 65536, '\x0C');
    // Numbers are little-endian: 107D0000 is 0x7D10 = 32016 and 1F7C0000 is 0x7C1F = 31775, the
    // position looked up below; 0200 is the length of "ok". The marker's floor, 7, is not among
    // these bytes and comes from the file name.
    Automap += QByteArray::fromHex("01000000"
                                   "107D0000"
                                   "1F7C0000"
                                   "03000000"
                                   "0200")
        + "ok";
    // The name gives the tile: 125 * 256 = 32000, 123 * 256 = 31488, floor 07.
    QFile File(m_Old.filePath(QStringLiteral("12512307.map")));
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(Automap);
    File.close();
    m_Client.importAutomapFolder(m_Old.path());
    EXPECT_TRUE(tileWritten(TWorldMapCoordinate(32000, 31488, 7)));

    // An export whose only line has no inflatable layers still brings its marker.
    const QString Export = m_Old.filePath(QStringLiteral("minimap.txt"));
    QFile ExportFile(Export);
    ASSERT_TRUE(ExportFile.open(QIODevice::WriteOnly));
    ExportFile.write("{\"x\":0,\"y\":0,\"z\":7,\"colordata\":\"\",\"waypoints\":\"\",\"mapmarkers\":"
                     "[{\"x\":100,\"y\":200,\"z\":6,\"type\":2,\"description\":\"Pinewatch\"}]}\r\n");
    ExportFile.close();
    m_Client.importFlashExport(Export);

    const auto pMarkers = m_Client.minimapMarkerStorage();
    // Two, because the second import adds to the markers of the first.
    ASSERT_EQ(pMarkers->getAllMarkers().size(), 2u);
    EXPECT_EQ(pMarkers->getMarker(TWorldMapCoordinate(32016, 31775, 7))->text, QStringLiteral("ok"));
    EXPECT_EQ(pMarkers->getMarker(TWorldMapCoordinate(100, 200, 6))->text, QStringLiteral("Pinewatch"));
}

TEST_F(MinimapImport, LeavingTheClientOrHandingOverToTheLauncherWritesTheExploredTilesFirst)
{
    // The ways out the player takes; this client lacks the rest of what closing touches, and the save comes first.
    // The hand-over for broken assets saves nothing (GameWindowAssemblyTest).
    const std::vector<std::pair<const char*, int>> WaysOut
        = { { "onExitClientRequested", 32000 }, { "onOpenLauncherRequested", 32256 }, { "onTryToPatchClient", 32768 } };
    const auto pTiles = m_Client.minimapTileStorage();
    for (const auto& [Slot, TileX] : WaysOut) {
        // Each round has its own tile, so a file from an earlier round cannot pass for this one's.
        // Tiles are 256 fields wide: 32000 + 100 lies in the tile at 32000, and 31800 in the one
        // at 31744 (124 * 256).
        pTiles->setFieldData(TWorldMapCoordinate(TileX + 100, 31800, 7), QColor(255, 0, 0), 40, false, false);
        // The disk answers that there is no file yet; the tile then belongs to the client alone.
        QSignalSpy Answered(
            m_Client.minimapTileDiskIO().get(), &zarno::minimap::TMinimapDiskIO::loadingMinimapTileFailed);
        ASSERT_TRUE(Answered.wait(5000)) << Slot;
        QMetaObject::invokeMethod(&m_Client, Slot);
        // Read without waiting, so the slot must have finished writing by the time it returns.
        EXPECT_TRUE(tileWritten(TWorldMapCoordinate(TileX, 31744, 7))) << Slot;
    }
}
