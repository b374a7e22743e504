/*
 * Checks that automap files of a standalone client and the line-based export of the Flash client
 * end up as tile images on disk and as markers in the storage. Helpers build the old formats byte
 * by byte from one small invented area, the fixture runs an importer over them and waits for the
 * disk, and expectArea compares the images read back with that same area. The two formats lay out
 * their fields differently, so the same area serves to show that both are turned the right way
 * round. Other tests feed cut, overlong or damaged input and check how much of it still comes
 * over.
 */
#include "minimap/TMinimapDiskIOAsync.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapTileStorage.h"
#include "minimap/TOlderMinimapImporter.h"
#include "protobuf/minimap.pb.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "support/TLogCapture.h"
#include "support/TTemporaryBaseDirectory.h"

#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>

namespace {

using zarno::minimap::TMinimapTile;
using zarno::minimap::TOlderMinimapImporter;
using zarno::worldmap::TWorldMapCoordinate;

using TLayerValue = std::function<quint8(int X, int Y)>;

// The colours and costs of one invented area: a few fields stand out, the rest is plain.
quint8 areaColour(int X, int Y)
{
    // The special fields are not symmetric: (3, 1) holds 180 but (1, 3) holds 12, so an import
    // that mixes up x and y is noticed.
    return X == 3 && Y == 1 ? 180 : (X == 0 && Y == 2 ? 0 : 12);
}
quint8 areaCost(int X, int Y)
{
    // 255 must survive the import as it is, while 254 and 251 lie above the cap and must both come
    // out as 250. The plain 100 shows that lower costs stay unchanged.
    if (X == 3 && Y == 1)
        return 255;
    if (X == 4 && Y == 1)
        return 254;
    return X == 5 && Y == 1 ? 251 : 100;
}

// One layer of an older automap file: all 256 fields of column x = 0 first.
QByteArray columnLayer(const TLayerValue& Value)
{
    // Field (3, 1) lands at index 3 * 256 + 1 = 769 here, but at 1 * 256 + 3 = 259 in rowLayer.
    QByteArray Layer(TOlderMinimapImporter::LayerSize, '\0');
    for (int X = 0; X < 256; ++X) {
        for (int Y = 0; Y < 256; ++Y)
            Layer[X * 256 + Y] = static_cast<char>(Value(X, Y));
    }
    return Layer;
}

// One layer of the Flash client's export: row by row.
QByteArray rowLayer(const TLayerValue& Value, int Size = TOlderMinimapImporter::LayerSize)
{
    // A Size other than LayerSize gives a layer that is cut or too long, for the tests of damaged
    // exports.
    QByteArray Layer(Size, '\0');
    for (int Index = 0; Index < Size; ++Index)
        Layer[Index] = static_cast<char>(Value(Index % 256, Index / 256));
    return Layer;
}

// Returns a bare zlib stream, without the four length bytes that qCompress puts in front.
QByteArray zlibCompressed(const QByteArray& Data)
{
    // compressBound gives the worst case, so the buffer is large enough for any content. compress2
    // then sets Size to the bytes really used, and the resize below drops the unused tail, which
    // would otherwise be taken for part of the data.
    uLongf Size = compressBound(static_cast<uLong>(Data.size()));
    QByteArray Compressed(static_cast<int>(Size), '\0');
    EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(Compressed.data()), &Size,
                  reinterpret_cast<const Bytef*>(Data.constData()), static_cast<uLong>(Data.size()), 6),
        Z_OK);
    Compressed.resize(static_cast<int>(Size));
    return Compressed;
}

// A marker as a standalone file stores it. There is no floor in the record; it comes from the name
// of the file.
struct TOldMarker
{
    quint32 x;
    quint32 y;
    quint32 symbol;
    QByteArray text;
};

// A standalone automap file: both layers, then the marker count and records when there are any. A record can
// claim a longer text than it holds, as a cut file would.
QByteArray automapFile(const std::vector<TOldMarker>& Markers = {}, int ClaimedExtraTextBytes = 0)
{
    QByteArray File = columnLayer(areaColour) + columnLayer(areaCost);
    // Without markers the file ends right after the two layers, at 131072 bytes, and has no count
    // at all, not a count of zero.
    if (Markers.empty())
        return File;
    // The stream appends behind the layers. Each record takes 4 + 4 + 4 + 2 = 14 bytes before its
    // text, all little-endian; QDataStream would write big-endian by default.
    QDataStream Stream(&File, QIODevice::Append);
    Stream.setByteOrder(QDataStream::LittleEndian);
    Stream << static_cast<quint32>(Markers.size());
    for (const TOldMarker& Marker : Markers) {
        // Comparing addresses works only because Marker is a reference into Markers; with a copy
        // no record would be the last.
        const bool Last = &Marker == &Markers.back();
        Stream << Marker.x << Marker.y << Marker.symbol
               << static_cast<quint16>(Marker.text.size() + (Last ? ClaimedExtraTextBytes : 0));
        // Raw bytes, because the length was just written as 16 bits; streaming the QByteArray
        // would add a 32-bit length of its own.
        Stream.writeRawData(Marker.text.constData(), Marker.text.size());
    }
    return File;
}

QJsonObject flashMarker(int X, int Y, int Z, int Type, const QString& Description)
{
    return QJsonObject { { "x", X }, { "y", Y }, { "z", Z }, { "type", Type }, { "description", Description } };
}

// One line of the Flash client's export.
QByteArray flashLine(int X, int Y, int Z, const QByteArray& Colours, const QByteArray& Costs, const QJsonArray& Markers)
{
    const QJsonObject Area { { "x", X }, { "y", Y }, { "z", Z },
        { "colordata", QString::fromLatin1(zlibCompressed(Colours).toBase64()) },
        { "waypoints", QString::fromLatin1(zlibCompressed(Costs).toBase64()) }, { "mapmarkers", Markers } };
    // Compact JSON has no line breaks inside, so the one added here ends the record.
    return QJsonDocument(Area).toJson(QJsonDocument::Compact) + "\n";
}

class OlderMinimapImporter : public ::testing::Test
{
protected:
    // Runs one import with a fresh importer on the storages that the test shares between its
    // imports. The wait belongs to it: the tile files are written asynchronously, and a test that
    // read them back earlier could find them missing.
    void import(const std::function<void(TOlderMinimapImporter&)>& Run)
    {
        TOlderMinimapImporter Importer(m_pTiles, m_pMarkers, m_pDiskIO);
        Run(Importer);
        m_pDiskIO->waitForAllDiskOperations();
    }
    QString writeOldFile(const QString& Name, const QByteArray& Content)
    {
        QFile File(m_Old.filePath(Name));
        EXPECT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Content);
        return File.fileName();
    }
    // The colour and waypoint images written for a tile, or null images.
    std::pair<QImage, QImage> writtenTile(const TWorldMapCoordinate& Tile) const
    {
        const auto pColours = m_pFiles->readMinimapColorImage(Tile, false);
        const auto pCosts = m_pFiles->readMinimapWaypointCostImage(Tile, false);
        return { pColours ? *pColours : QImage(), pCosts ? *pCosts : QImage() };
    }
    // The area's invented fields, as the written tile must show them.
    static void expectArea(const std::pair<QImage, QImage>& Tile)
    {
        // ASSERT leaves only this function, not the test that called it, which is why callers wrap
        // the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_FALSE(Tile.first.isNull());
        ASSERT_FALSE(Tile.second.isNull());
        EXPECT_EQ(Tile.first.pixelIndex(3, 1), 180);
        EXPECT_EQ(Tile.first.pixelIndex(1, 3), 12) << "x and y must not be swapped";
        EXPECT_EQ(Tile.first.pixelIndex(0, 2), 0);
        EXPECT_EQ(Tile.second.pixelIndex(3, 1), 255);
        EXPECT_EQ(Tile.second.pixelIndex(4, 1), 250) << "the tile caps known costs";
        EXPECT_EQ(Tile.second.pixelIndex(5, 1), 250);
        EXPECT_EQ(Tile.second.pixelIndex(200, 100), 100);
    }

    // The members depend on this order: the file helper needs the base directory, and the disk
    // worker needs the file helper. They are destroyed the other way round, so the fixture lets go
    // of the worker before the directory is removed.
    testsupport::TTemporaryBaseDirectory m_Base;
    QTemporaryDir m_Old;
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pFiles
        = std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
            m_Base.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>());
    std::shared_ptr<zarno::minimap::TMinimapTileStorage> m_pTiles
        = std::make_shared<zarno::minimap::TMinimapTileStorage>();
    std::shared_ptr<zarno::minimap::TMinimapMarkerStorage> m_pMarkers
        = std::make_shared<zarno::minimap::TMinimapMarkerStorage>();
    std::shared_ptr<zarno::minimap::TMinimapDiskIOAsync> m_pDiskIO
        = std::make_shared<zarno::minimap::TMinimapDiskIOAsync>(m_pFiles);
};

TEST_F(OlderMinimapImporter, StandaloneFilesNameTheirTileAndCarryTheirMarkers)
{
    // The name holds x, y and floor in 3 + 3 + 2 digits, with x and y counted in tiles: 126 * 256
    // = 32256, 124 * 256 = 31744, floor 7. The markers lie inside that tile.
    writeOldFile(QStringLiteral("12612407.map"),
        automapFile({ { 32260, 31750, 263, "Bramble \xc3\xa9" }, { 32261, 31751, 2, "" } }));
    // The name counts only up to its first dot, so this is tile 127, at x = 127 * 256 = 32512.
    writeOldFile(QStringLiteral("12712407.bak.map"), automapFile()); // exactly both layers: a tile, no markers
    writeOldFile(QStringLiteral("map.txt"), automapFile());
    testsupport::TLogCapture Log;
    import([this](TOlderMinimapImporter& Importer) { Importer.importStandaloneClientDirectory(m_Old.path());
});

ASSERT_NO_FATAL_FAILURE(expectArea(writtenTile(TWorldMapCoordinate(32256, 31744, 7))));
ASSERT_NO_FATAL_FAILURE(expectArea(writtenTile(TWorldMapCoordinate(32512, 31744, 7))));
SCOPED_TRACE("a name of another length lands on the origin");
ASSERT_NO_FATAL_FAILURE(expectArea(writtenTile(TWorldMapCoordinate(0, 0, 0))));
EXPECT_TRUE(Log.contains(QStringLiteral("Importing automap from")));

ASSERT_EQ(m_pMarkers->getAllMarkers().size(), 2u);
const auto pMarker = m_pMarkers->getMarker(TWorldMapCoordinate(32260, 31750, 7));
ASSERT_NE(pMarker, nullptr);
// The file says 263, which is 256 + 7; only the 7 is kept.
EXPECT_EQ(pMarker->symbolId, 7);
EXPECT_EQ(pMarker->text, QString::fromUtf8("Bramble \xc3\xa9"));
// The old records hold no time, so the marker gets the epoch and not the moment of the import.
EXPECT_EQ(pMarker->lastModifiedTimestamp, QDateTime::fromSecsSinceEpoch(0, Qt::UTC));
EXPECT_NE(m_pMarkers->getMarker(TWorldMapCoordinate(32261, 31751, 7)), nullptr);
} // namespace

TEST_F(OlderMinimapImporter, CutStandaloneFilesAreSkippedFromWhereTheyAreCut)
{
    const struct
    {
        const char* name;
        QByteArray content;
        const char* warning;
        bool tile;
        size_t markers;
    } Rows[] = {
        { "10010007.map", QByteArray(30000, '\1'), "Failed to read all color data from ", false, 0 },
        { "10110007.map", automapFile().left(100000), "Failed to read all waypointcost data from ", false, 0 },
        { "10210007.map", automapFile({ { 25600, 25610, 1, "well" }, { 25601, 25610, 2, "gat" } }, 2),
            "Failed to read all marker data from ", true, 1 },
        { "10310007.map", automapFile({ { 26368, 25856, 1, "ford" } }).left(131072 + 4 + 6),
            "Failed to read all marker data from ", true, 0 },
    };
    for (const auto& Row : Rows) {
        // The storage lives through all rows, so it is emptied here to let the count below speak
        // for this row alone.
        m_pMarkers->setMarkersFromMinimapMarkerFile({});
        const QString Path = writeOldFile(QString::fromLatin1(Row.name), Row.content);
        testsupport::TLogCapture Log;
        import([&Path](TOlderMinimapImporter& Importer) { Importer.importStandaloneClientFile(QFileInfo(Path));
    });
    const QString BaseName = QString::fromLatin1(Row.name).left(8);
    // Works out the tile from the name as the importer has to: "10210007" gives x = 102 * 256 =
    // 26112 and y = 100 * 256 = 25600.
    const TWorldMapCoordinate Tile(BaseName.left(3).toInt() * 256, BaseName.mid(3, 3).toInt() * 256, 7);
    EXPECT_TRUE(Log.contains(QString::fromLatin1(Row.warning) + Path)) << Row.name;
    EXPECT_EQ(!writtenTile(Tile).first.isNull(), Row.tile) << Row.name;
    EXPECT_EQ(m_pMarkers->getAllMarkers().size(), Row.markers) << Row.name;
}
testsupport::TLogCapture Log;
    import([this](TOlderMinimapImporter& Importer) {
        Importer.importStandaloneClientFile(QFileInfo(m_Old.filePath(QStringLiteral("missing.map"))));
    });
    EXPECT_TRUE(Log.contains(QStringLiteral("Failed to open ") + m_Old.filePath(QStringLiteral("missing.map"))));
    }

    TEST_F(OlderMinimapImporter, FlashExportLinesBecomeTilesAndMarkers)
    {
        // Only the first of the three entries in the marker list is a usable marker: the second is
        // a number and the third has no description. Neither they nor the two bad lines that
        // follow may keep the rest of the export from being read.
        const QByteArray Export
            = flashLine(32000, 31744, 7, rowLayer(areaColour), rowLayer(areaCost),
                  { flashMarker(32001, 31745, 7, 263, QStringLiteral("Dunmere gate")), QJsonValue(3),
                      QJsonObject { { "x", 1 }, { "y", 2 }, { "z", 7 }, { "type", 1 } } })
            + "not a JSON line\n"
            + "{\"x\":\"32256\",\"y\":0,\"z\":7,\"colordata\":\"\",\"waypoints\":\"\",\"mapmarkers\":[]}\n"
            // Too short a layer: no tile, but its markers still come over.
            + flashLine(32256, 31744, 7, rowLayer(areaColour, 65535), rowLayer(areaCost),
                { flashMarker(32300, 31800, 7, 4, QStringLiteral("Old mill")) });
        const QString Path = writeOldFile(QStringLiteral("minimap.txt"), Export);
        testsupport::TLogCapture Log;
    import([&Path](TOlderMinimapImporter& Importer) { Importer.importFlashClientFile(Path);
    });

    ASSERT_NO_FATAL_FAILURE(expectArea(writtenTile(TWorldMapCoordinate(32000, 31744, 7))));
    // The last line's colours are one byte short of 65536, so no image may be written for its
    // tile.
    EXPECT_TRUE(writtenTile(TWorldMapCoordinate(32256, 31744, 7)).first.isNull());
    EXPECT_TRUE(Log.contains(QStringLiteral("Importing minimap from")));
    EXPECT_TRUE(Log.contains(QStringLiteral("Minimap data did not decompress into expected size: 65535")));

    // One marker from the first line and one from the line whose tile was refused.
    ASSERT_EQ(m_pMarkers->getAllMarkers().size(), 2u);
    EXPECT_EQ(m_pMarkers->getMarker(TWorldMapCoordinate(32001, 31745, 7))->symbolId, 7);
    EXPECT_EQ(m_pMarkers->getMarker(TWorldMapCoordinate(32300, 31800, 7))->text, QStringLiteral("Old mill"));
    }

    // A line above 4 MiB is skipped without being parsed; the lines around it still come over.
    TEST_F(OlderMinimapImporter, AFlashExportLineAbove4MiBIsSkipped)
    {
        // The padding alone is 4 MiB, so the few characters of JSON around it take the line just
        // over the limit.
        const QByteArray Long = "{\"x\":1,\"pad\":\"" + QByteArray(4 * 1024 * 1024, 'p') + "\"}\n";
        const QByteArray Export = Long
            + flashLine(32000, 31744, 7, rowLayer(areaColour), rowLayer(areaCost),
                { flashMarker(32001, 31745, 7, 3, QStringLiteral("Mossy step")) })
            + Long + Long.left(100);
        const QString Path = writeOldFile(QStringLiteral("long.txt"), Export);
        testsupport::TLogCapture Log;
        import([&Path](TOlderMinimapImporter& Importer) { Importer.importFlashClientFile(Path); });

    ASSERT_NO_FATAL_FAILURE(expectArea(writtenTile(TWorldMapCoordinate(32000, 31744, 7))));
    EXPECT_EQ(m_pMarkers->getAllMarkers().size(), 1u);
    EXPECT_TRUE(Log.contains(QStringLiteral("Skipping a minimap export line longer than 4 MiB at offset 0")));
    }

    TEST_F(OlderMinimapImporter, DamagedLayersInflateToNothing)
    {
        const QByteArray Good = zlibCompressed(rowLayer(areaColour));
        EXPECT_EQ(TOlderMinimapImporter::inflateMinimapLayer(Good), rowLayer(areaColour));
        testsupport::TLogCapture Log;
        // Three kinds of damage give the same empty result: a stream that stops halfway, bytes
        // that are no zlib stream, and a sound stream that holds one byte more than a layer, 65537
        // instead of 65536.
        EXPECT_TRUE(TOlderMinimapImporter::inflateMinimapLayer(Good.left(Good.size() / 2)).isEmpty());
        EXPECT_TRUE(TOlderMinimapImporter::inflateMinimapLayer(QByteArray("no zlib stream")).isEmpty());
        EXPECT_TRUE(TOlderMinimapImporter::inflateMinimapLayer(zlibCompressed(QByteArray(65537, 'a'))).isEmpty());
    }

    // A layer of 16 KB that inflates to 16 MB is given up soon after it passes a layer's size, not inflated whole.
    TEST_F(OlderMinimapImporter, ALayerInflatingFarBeyondItsSizeStopsEarly)
    {
        const QByteArray Bomb = zlibCompressed(QByteArray(16 * 1024 * 1024, '\0'));
        testsupport::TLogCapture Log;
        EXPECT_TRUE(TOlderMinimapImporter::inflateMinimapLayer(Bomb).isEmpty());
        const QString Prefix = QStringLiteral("Minimap data did not decompress into expected size: ");
        // The size reached is known only from the warning, so it is read from the text behind the
        // prefix. If there is no such warning, -1 remains and the first comparison below fails.
        qint64 Inflated = -1;
        for (const QString& Message : Log.messages()) {
            if (Message.contains(Prefix)) {
                Inflated = Message.mid(Message.indexOf(Prefix) + Prefix.size()).trimmed().toLongLong();
            }
        }
        // The count must have passed 65536, or the layer would not have been refused, but stay far
        // below the 16 MiB that the stream holds.
        EXPECT_GT(Inflated, TOlderMinimapImporter::LayerSize);
        EXPECT_LT(Inflated, 1024 * 1024) << "what one piece more inflates to, not the whole layer";
    }

    TEST_F(OlderMinimapImporter, ASecondImportReplacesTheFileWhileAHeldTileKeepsWhatItKnows)
    {
        const TWorldMapCoordinate Tile(32000, 31744, 7);
        m_pTiles->ensureTile(Tile);
        m_pTiles->loadingMinimapTileFailed(Tile);
        // The explored field is 3 right and 1 down of the tile's origin, just where the imported
        // area has its 180 and 255. An import that overwrote known fields would be seen there.
        m_pTiles->setFieldData(TWorldMapCoordinate(32003, 31745, 7), QColor(255, 255, 255), 20, false, false);

        const QString First = writeOldFile(
            QStringLiteral("first.txt"), flashLine(32000, 31744, 7, rowLayer(areaColour), rowLayer(areaCost), {}));
        // The second export has 77 in every field, so any value other than 77 in the held tile
        // cannot come from it.
        const QString Second = writeOldFile(QStringLiteral("second.txt"),
            flashLine(32000, 31744, 7, rowLayer([](int, int) { return 77; }), rowLayer(areaCost), {}));
    import([&First](TOlderMinimapImporter& Importer) { Importer.importFlashClientFile(First);
    });
    import([&Second](TOlderMinimapImporter& Importer) { Importer.importFlashClientFile(Second);
    });

    EXPECT_EQ(writtenTile(Tile).first.pixelIndex(3, 1), 77) << "the file holds the second import";
    const auto& pHeld = m_pTiles->getTiles().at(Tile);
    // White is kept as colour index 215, neither the 180 of the first import nor the 77 of the
    // second.
    EXPECT_EQ(pHeld->getColorImage().pixelIndex(3, 1), 215) << "explored in this run";
    EXPECT_EQ(pHeld->getWaypointCost(TWorldMapCoordinate(32003, 31745, 7)), 20);
    EXPECT_EQ(pHeld->getColorImage().pixelIndex(1, 3), 12) << "the first import filled the rest";
    // Field (4, 1) was not explored, so the first import filled it: its 254 arrives as the capped
    // 250.
    EXPECT_EQ(pHeld->getWaypointCost(TWorldMapCoordinate(32004, 31745, 7)), 250);
    EXPECT_EQ(m_pTiles->getWaypointCostMap().getSectorTileValue(TWorldMapCoordinate(32004, 31745, 7)), 250)
        << "path finding sees the merged costs";
    }

    } // namespace
