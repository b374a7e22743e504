#include "minimap/TMinimapDiskIOAsync.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "protobuf/minimap.pb.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "support/TTemporaryBaseDirectory.h"

#include <QDir>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using zarno::minimap::TMinimapDiskIO;
using zarno::minimap::TMinimapDiskIOAsync;
using zarno::minimap::TMinimapMarker;
using zarno::minimap::TMinimapMarkerStorage;
using zarno::minimap::TMinimapTile;
using zarno::protobuf::minimap::MinimapMarkerFileContent;
using zarno::worldmap::TWorldMapCoordinate;

const TWorldMapCoordinate TileCoordinate(32000, 31744, 7);

class MinimapDiskIO : public ::testing::Test
{
protected:
    std::shared_ptr<TMinimapTile> changedTile(int ColorIndex) const
    {
        auto pTile = std::make_shared<TMinimapTile>(TileCoordinate);
        pTile->setColorIndex(TWorldMapCoordinate(32003, 31744, 7), ColorIndex);
        pTile->setWaypointCost(TWorldMapCoordinate(32000, 31746, 7), 17, false);
        return pTile;
    }
    // Waits for the disk I/O's answers, which arrive through the event loop.
    static void waitFor(QSignalSpy& Spy) { EXPECT_TRUE(Spy.count() > 0 || Spy.wait(5000)); }

    testsupport::TTemporaryBaseDirectory m_Base;
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pFiles
        = std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
            m_Base.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>());
    TMinimapDiskIOAsync m_DiskIO { m_pFiles };
    QSignalSpy m_Loaded { &m_DiskIO, &TMinimapDiskIO::loadingMinimapTileSucceeded };
    QSignalSpy m_Failed { &m_DiskIO, &TMinimapDiskIO::loadingMinimapTileFailed };
};

TEST_F(MinimapDiskIO, ATileWithOnlyItsColourFileFailsToLoad)
{
    m_pFiles->writeMinimapColorImage(TileCoordinate, TMinimapTile::makeColorImage(), false);
    m_DiskIO.loadTileFromFileSystemIfItExists(TileCoordinate);
    waitFor(m_Failed);
    ASSERT_EQ(m_Failed.count(), 1);
    EXPECT_EQ(m_Failed.at(0).at(0).value<TWorldMapCoordinate>(), TileCoordinate);
    EXPECT_EQ(m_Loaded.count(), 0);
}

TEST_F(MinimapDiskIO, SavedTilesLoadBackLoadedAndUnchangedAndUnchangedTilesAreNotWritten)
{
    auto pUnchanged = std::make_shared<TMinimapTile>(TileCoordinate);
    m_DiskIO.saveTileToFileSystemIfPossible(pUnchanged);
    EXPECT_TRUE(m_DiskIO.waitForAllDiskOperations());
    EXPECT_FALSE(m_Base.exists(QStringLiteral("minimap/Minimap_Color_32000_31744_7.png")));

    // Queued saves of one instance run in order: the last one is on disk once the wait returns.
    for (int ColorIndex = 1; ColorIndex <= 5; ++ColorIndex)
        m_DiskIO.saveTileToFileSystemIfPossible(changedTile(ColorIndex));
    EXPECT_TRUE(m_DiskIO.waitForAllDiskOperations());
    EXPECT_TRUE(m_Base.exists(QStringLiteral("minimap/Minimap_WaypointCost_32000_31744_7.png")));

    m_DiskIO.loadTileFromFileSystemIfItExists(TileCoordinate);
    waitFor(m_Loaded);
    ASSERT_EQ(m_Loaded.count(), 1);
    const auto Loaded = m_Loaded.at(0).at(0).value<TMinimapTile>();
    EXPECT_EQ(Loaded.getCoordinate(), TileCoordinate);
    EXPECT_TRUE(Loaded.isLoaded());
    EXPECT_FALSE(Loaded.isChanged());
    const auto pLast = changedTile(5);
    EXPECT_EQ(Loaded.getColorImage(), pLast->getColorImage());
    EXPECT_EQ(Loaded.getWaypointCostImage(), pLast->getWaypointCostImage());
}

TEST_F(MinimapDiskIO, TileFilesOfAnotherFormatCountAsNoFile)
{
    QImage Small(16, 16, QImage::Format_RGB32);
    Small.fill(Qt::green);
    m_pFiles->writeMinimapColorImage(TileCoordinate, Small, false);
    m_pFiles->writeMinimapWaypointCostImage(TileCoordinate, Small, false);
    m_DiskIO.loadTileFromFileSystemIfItExists(TileCoordinate);
    waitFor(m_Failed);
    EXPECT_EQ(m_Failed.count(), 1);
    EXPECT_EQ(m_Loaded.count(), 0);
}

// A tile that does not load is explored afresh and saved over both of its files: every file of a refused pair is
// kept beside itself, a valid half as well, one copy however often it is loaded; a missing file is no damage.
TEST_F(MinimapDiskIO, EveryFileOfARefusedTileIsKeptBesideItself)
{
    QImage Small(16, 16, QImage::Format_RGB32);
    Small.fill(Qt::green);
    const QString ColourFile = QStringLiteral("minimap/Minimap_Color_32000_31744_7.png");
    const QString CostFile = QStringLiteral("minimap/Minimap_WaypointCost_32000_31744_7.png");
    const struct
    {
        const char* name;
        QImage colours; // null: no colour file
        QByteArray costs; // empty: no cost file
    } Cases[] = {
        { "a valid colour picture beside a damaged cost file", changedTile(3)->getColorImage(), "not a picture" },
        { "a wrong-size colour picture beside a damaged cost file", Small, "not a picture" },
        { "a valid colour picture without its cost file", changedTile(3)->getColorImage(), QByteArray() },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.name);
        testsupport::TTemporaryBaseDirectory Base;
        auto pFiles = std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
            Base.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>());
        TMinimapDiskIOAsync DiskIO(pFiles);
        QSignalSpy Failed(&DiskIO, &TMinimapDiskIO::loadingMinimapTileFailed);
        QByteArrayList Originals;
        if (!Case.colours.isNull()) {
            pFiles->writeMinimapColorImage(TileCoordinate, Case.colours, false);
            Originals.append(Base.readFile(ColourFile));
        }
        if (!Case.costs.isEmpty()) {
            Base.writeFile(CostFile, Case.costs);
            Originals.append(Case.costs);
        }
        const auto keptCopies = [&Base] {
            QByteArrayList Kept;
            const QDir Folder(Base.filePath(QStringLiteral("minimap")));
            for (const QString& Name : Folder.entryList({ QStringLiteral("*.corrupt-*") }, QDir::Files, QDir::Name))
                Kept.append(Base.readFile(QStringLiteral("minimap/") + Name));
            return Kept;
        };

        for (int Load = 1; Load <= 2; ++Load) {
            DiskIO.loadTileFromFileSystemIfItExists(TileCoordinate);
            EXPECT_TRUE(Failed.count() == Load || Failed.wait(5000));
        }
        EXPECT_EQ(keptCopies(), Originals);

        // The explored tile replaces both files; the copies stay.
        DiskIO.saveTileToFileSystemIfPossible(changedTile(4));
        EXPECT_TRUE(DiskIO.waitForAllDiskOperations());
        EXPECT_NE(Base.readFile(ColourFile), Originals.first());
        EXPECT_TRUE(Base.exists(CostFile));
        if (!Case.costs.isEmpty()) {
            EXPECT_NE(Base.readFile(CostFile), Case.costs) << "the damaged cost file is still in place";
        }
        EXPECT_EQ(keptCopies(), Originals);
    }
}

// Refuses every write while the disk is full, as a full disk does: the file on disk stays as it was.
class TFullDiskFileSystemHelper : public ::shared::TFileSystemHelper
{
public:
    void writeFile(const QString& Path, const QByteArray& Data) override
    {
        if (full) {
            throw std::runtime_error("I/O error on file: No space left.");
        }
        TFileSystemHelper::writeFile(Path, Data);
    }

    bool full = true;
};

class MinimapDiskIOOnAFullDisk : public MinimapDiskIO
{
protected:
    std::shared_ptr<TFullDiskFileSystemHelper> m_pDisk = std::make_shared<TFullDiskFileSystemHelper>();
    TMinimapDiskIOAsync m_FullDiskIO { std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
        m_Base.baseDirectory(), m_pDisk) };
    QSignalSpy m_FullLoaded { &m_FullDiskIO, &TMinimapDiskIO::loadingMinimapTileSucceeded };
};

// The tile storage let go of a tile whose write then failed: the disk I/O keeps it, reads it back from memory for
// a later load (its files hold less), and writes it again on request until a write holds.
TEST_F(MinimapDiskIOOnAFullDisk, ATileWhoseWriteFailedIsKeptAndWrittenAgainUntilAWriteHolds)
{
    const QString ColourFile = QStringLiteral("Minimap_Color_32000_31744_7.png");
    const QString CostFile = QStringLiteral("Minimap_WaypointCost_32000_31744_7.png");
    m_FullDiskIO.saveTileToFileSystemIfPossible(changedTile(5));
    ASSERT_TRUE(m_FullDiskIO.waitForAllDiskOperations());
    EXPECT_EQ(m_FullDiskIO.filesNotWritten(), (QStringList { ColourFile, CostFile }));

    m_FullDiskIO.loadTileFromFileSystemIfItExists(TileCoordinate);
    waitFor(m_FullLoaded);
    ASSERT_EQ(m_FullLoaded.count(), 1);
    const auto FromMemory = m_FullLoaded.at(0).at(0).value<TMinimapTile>();
    EXPECT_TRUE(FromMemory.isLoaded());
    EXPECT_FALSE(FromMemory.isChanged());
    EXPECT_EQ(FromMemory.getColorImage(), changedTile(5)->getColorImage());

    m_FullDiskIO.saveAgainTheTilesNotWritten();
    ASSERT_TRUE(m_FullDiskIO.waitForAllDiskOperations());
    EXPECT_EQ(m_FullDiskIO.filesNotWritten().size(), 2) << "the disk is still full";
    EXPECT_FALSE(m_Base.exists(QStringLiteral("minimap/") + ColourFile));

    m_pDisk->full = false;
    m_FullDiskIO.saveAgainTheTilesNotWritten();
    ASSERT_TRUE(m_FullDiskIO.waitForAllDiskOperations());
    EXPECT_TRUE(m_FullDiskIO.filesNotWritten().isEmpty());
    const auto pColours = m_pFiles->readMinimapColorImage(TileCoordinate, false);
    ASSERT_TRUE(pColours);
    EXPECT_EQ(*pColours, changedTile(5)->getColorImage());
}

// Files replaced by others (an import) void their failed writes, and a tile kept for them is not written over
// them; a marker file read whole does the same for the markers, since the storage then holds what it holds.
TEST_F(MinimapDiskIOOnAFullDisk, ReplacedOrReadFilesVoidTheirFailedWrites)
{
    const TWorldMapCoordinate Other(32256, 31744, 7);
    auto pOther = std::make_shared<TMinimapTile>(Other);
    pOther->setColorIndex(Other, 9);
    m_FullDiskIO.saveTileToFileSystemIfPossible(changedTile(5));
    m_FullDiskIO.saveTileToFileSystemIfPossible(pOther);
    m_FullDiskIO.saveMinimapMarkerFileContentToDiskIfPossible(std::make_shared<MinimapMarkerFileContent>());
    ASSERT_TRUE(m_FullDiskIO.waitForAllDiskOperations());
    ASSERT_EQ(m_FullDiskIO.filesNotWritten().size(), 5);

    m_FullDiskIO.forgetWritesReplacedBy({ QStringLiteral("Minimap_WaypointCost_32000_31744_7.png"),
        QStringLiteral("minimapmarkers.bin"), QStringLiteral("notes.txt") });
    EXPECT_EQ(m_FullDiskIO.filesNotWritten(),
        (QStringList { QStringLiteral("Minimap_Color_32256_31744_7.png"),
            QStringLiteral("Minimap_WaypointCost_32256_31744_7.png") }));
    m_pDisk->full = false;
    m_FullDiskIO.saveAgainTheTilesNotWritten();
    ASSERT_TRUE(m_FullDiskIO.waitForAllDiskOperations());
    EXPECT_TRUE(m_Base.exists(QStringLiteral("minimap/Minimap_Color_32256_31744_7.png")));
    EXPECT_FALSE(m_Base.exists(QStringLiteral("minimap/Minimap_Color_32000_31744_7.png")));

    m_pDisk->full = true;
    m_FullDiskIO.saveMinimapMarkerFileContentToDiskIfPossible(std::make_shared<MinimapMarkerFileContent>());
    ASSERT_TRUE(m_FullDiskIO.waitForAllDiskOperations());
    ASSERT_EQ(m_FullDiskIO.filesNotWritten(), QStringList { QStringLiteral("minimapmarkers.bin") });
    QSignalSpy MarkersLoaded(&m_FullDiskIO, &TMinimapDiskIO::loadingMinimapMarkersSucceeded);
    m_FullDiskIO.loadMinimapMarkerFileContentFromDiskIfPossible();
    waitFor(MarkersLoaded);
    EXPECT_TRUE(m_FullDiskIO.filesNotWritten().isEmpty());
}

// The marker storage wired as the client wires it: one delayed callback per pass of the event loop.
class MinimapMarkerFile : public MinimapDiskIO
{
protected:
    MinimapMarkerFile()
    {
        m_CallbackTimer.setSingleShot(true);
        m_CallbackTimer.setInterval(0);
        QObject::connect(
            &m_Markers, &TMinimapMarkerStorage::requestDelayedCallback, &m_CallbackTimer, qOverload<>(&QTimer::start));
        QObject::connect(&m_CallbackTimer, &QTimer::timeout, &m_Markers, &TMinimapMarkerStorage::onDelayedCallback);
        QObject::connect(&m_Markers, &TMinimapMarkerStorage::startSavingMinimapMarkerFileContentToDisk, &m_DiskIO,
            &TMinimapDiskIO::saveMinimapMarkerFileContentToDiskIfPossible);
        QObject::connect(&m_DiskIO, &TMinimapDiskIO::loadingMinimapMarkersSucceeded, &m_Markers,
            &TMinimapMarkerStorage::setMarkersFromMinimapMarkerFile);
    }

    static TMinimapMarker marker(const TWorldMapCoordinate& Field, quint8 Symbol, const QString& Text)
    {
        TMinimapMarker Marker;
        Marker.coordinate = Field;
        Marker.symbolId = Symbol;
        Marker.text = Text;
        Marker.lastModifiedTimestamp = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
        return Marker;
    }

    QByteArray writtenFile()
    {
        QCoreApplication::processEvents();
        EXPECT_TRUE(m_DiskIO.waitForAllDiskOperations());
        return m_Base.readFile(QStringLiteral("minimap/minimapmarkers.bin"));
    }

    TMinimapMarkerStorage m_Markers;
    QTimer m_CallbackTimer;
    QSignalSpy m_SaveRequests { &m_Markers, &TMinimapMarkerStorage::startSavingMinimapMarkerFileContentToDisk };
};

TEST_F(MinimapMarkerFile, AMarkerIsWrittenWithEveryFieldInFieldOrder)
{
    m_Markers.setMarker(marker(TWorldMapCoordinate(1, 2, 3), 9, QStringLiteral("old")));
    m_Markers.setMarker(marker(TWorldMapCoordinate(1, 2, 3), 7, QStringLiteral("Ab")));
    EXPECT_EQ(m_Markers.getAllMarkers().size(), 1u) << "the second marker replaced the first";
    EXPECT_EQ(writtenFile(),
        QByteArray::fromHex("0A100A060801100218031007"
                            "1A02416220"
                            "00"));
    EXPECT_FALSE(m_Markers.hasUnsavedChanges());
}

TEST_F(MinimapMarkerFile, ManyChangesInOnePassLeadToOneWrite)
{
    for (int Index = 0; Index < 10; ++Index)
        m_Markers.setMarker(marker(TWorldMapCoordinate(100 + Index, 100, 7), 1, QStringLiteral("camp")));
    EXPECT_EQ(writtenFile().size() > 0, true);
    EXPECT_EQ(m_SaveRequests.count(), 1);

    // Removing from a field without a marker still announces a change and writes the same file again.
    QSignalSpy Changed(&m_Markers, &TMinimapMarkerStorage::markersChanged);
    const QByteArray Before = m_Base.readFile(QStringLiteral("minimap/minimapmarkers.bin"));
    m_Markers.removeMarker(TWorldMapCoordinate(5, 5, 5));
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(writtenFile(), Before);
    EXPECT_EQ(m_SaveRequests.count(), 2);
}

TEST_F(MinimapMarkerFile, LoadingReplacesTheMarkersWithoutSavingAndAnUnreadableFileChangesNothing)
{
    m_Markers.setMarker(marker(TWorldMapCoordinate(1, 2, 3), 7, QStringLiteral("Ab")));
    writtenFile();
    m_SaveRequests.clear();

    // A file holding two records for one field loads as the later one.
    MinimapMarkerFileContent Content;
    for (const quint32 Symbol : { 4u, 263u }) {
        auto* pRecord = Content.add_markers();
        pRecord->mutable_coordinate()->set_x(40);
        pRecord->mutable_coordinate()->set_y(50);
        pRecord->mutable_coordinate()->set_z(6);
        pRecord->set_symbol_id(Symbol);
    }
    m_Base.writeFile(
        QStringLiteral("minimap/minimapmarkers.bin"), QByteArray::fromStdString(Content.SerializeAsString()));
    QSignalSpy Changed(&m_Markers, &TMinimapMarkerStorage::markersChanged);
    m_DiskIO.loadMinimapMarkerFileContentFromDiskIfPossible();
    ASSERT_TRUE(Changed.wait(5000));
    ASSERT_EQ(m_Markers.getAllMarkers().size(), 1u);
    EXPECT_EQ(m_Markers.getMarker(TWorldMapCoordinate(40, 50, 6))->symbolId, 7);

    // A file that cannot be read (here a folder in its place) delivers nothing.
    ASSERT_TRUE(QDir(m_Base.filePath(QStringLiteral("minimap"))).remove(QStringLiteral("minimapmarkers.bin")));
    ASSERT_TRUE(QDir(m_Base.filePath(QStringLiteral("minimap"))).mkdir(QStringLiteral("minimapmarkers.bin")));
    m_DiskIO.loadMinimapMarkerFileContentFromDiskIfPossible();
    EXPECT_TRUE(m_DiskIO.waitForAllDiskOperations());
    QCoreApplication::processEvents();
    EXPECT_EQ(m_Markers.getAllMarkers().size(), 1u);

    // An absent file is an empty content: the storage empties, and nothing is saved for it.
    ASSERT_TRUE(QDir(m_Base.filePath(QStringLiteral("minimap"))).rmdir(QStringLiteral("minimapmarkers.bin")));
    m_DiskIO.loadMinimapMarkerFileContentFromDiskIfPossible();
    ASSERT_TRUE(Changed.wait(5000));
    EXPECT_TRUE(m_Markers.getAllMarkers().empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(m_SaveRequests.count(), 0);
}

// A damaged file gives what could be read of it, and the next save writes only that: the whole file is kept aside
// first, once however often it is loaded.
TEST_F(MinimapMarkerFile, ADamagedFileIsKeptAsideBeforeTheNextSaveReplacesIt)
{
    MinimapMarkerFileContent Content;
    auto* pRecord = Content.add_markers();
    pRecord->mutable_coordinate()->set_x(40);
    pRecord->mutable_coordinate()->set_y(50);
    pRecord->mutable_coordinate()->set_z(6);
    pRecord->set_symbol_id(4);
    // A second record cut off in the middle.
    const QByteArray Damaged = QByteArray::fromStdString(Content.SerializeAsString()) + QByteArray::fromHex("0A10");
    m_Base.writeFile(QStringLiteral("minimap/minimapmarkers.bin"), Damaged);
    const auto keptCopies = [this] {
        return QDir(m_Base.filePath(QStringLiteral("minimap")))
            .entryList({ QStringLiteral("minimapmarkers.bin.corrupt-*") }, QDir::Files);
    };

    for (int Load = 0; Load < 2; ++Load) {
        QSignalSpy Changed(&m_Markers, &TMinimapMarkerStorage::markersChanged);
        m_DiskIO.loadMinimapMarkerFileContentFromDiskIfPossible();
        ASSERT_TRUE(Changed.wait(5000));
        EXPECT_NE(m_Markers.getMarker(TWorldMapCoordinate(40, 50, 6)), nullptr);
    }
    ASSERT_EQ(keptCopies().size(), 1) << keptCopies().join(' ').toStdString();

    m_Markers.setMarker(marker(TWorldMapCoordinate(1, 2, 3), 7, QStringLiteral("Ab")));
    EXPECT_NE(writtenFile(), Damaged);
    ASSERT_EQ(keptCopies().size(), 1);
    EXPECT_EQ(m_Base.readFile(QStringLiteral("minimap/") + keptCopies().first()), Damaged);
}

// A marker file of more than 16 MiB is no marker file of ours: it is read like an unreadable one and changes nothing.
TEST_F(MinimapMarkerFile, AMarkerFileAbove16MiBIsNotRead)
{
    m_Markers.setMarker(marker(TWorldMapCoordinate(1, 2, 3), 7, QStringLiteral("Ab")));
    const QByteArray Kept = writtenFile();
    QByteArray Huge = Kept;
    Huge.append(QByteArray(16 * 1024 * 1024 + 1 - Kept.size(), '\0'));
    m_Base.writeFile(QStringLiteral("minimap/minimapmarkers.bin"), Huge);
    QSignalSpy Loaded(&m_Markers, &TMinimapMarkerStorage::markersChanged);
    m_DiskIO.loadMinimapMarkerFileContentFromDiskIfPossible();
    EXPECT_TRUE(m_DiskIO.waitForAllDiskOperations());
    QCoreApplication::processEvents();
    EXPECT_EQ(Loaded.count(), 0);
    EXPECT_EQ(m_Markers.getAllMarkers().size(), 1u);

    // Exactly 16 MiB is still read.
    Huge.chop(1);
    m_Base.writeFile(QStringLiteral("minimap/minimapmarkers.bin"), Huge);
    m_DiskIO.loadMinimapMarkerFileContentFromDiskIfPossible();
    ASSERT_TRUE(Loaded.wait(5000));
}

} // namespace
