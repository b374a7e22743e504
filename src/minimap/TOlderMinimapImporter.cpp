#include "minimap/TOlderMinimapImporter.h"

#include "minimap/MinimapLogging.h"
#include "minimap/TMinimapDiskIO.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapTile.h"
#include "minimap/TMinimapTileStorage.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cryptopp/zlib.h>

#include <algorithm>

namespace zarno::minimap {

using zarno::worldmap::TWorldMapCoordinate;

namespace {

// Keeps the disk I/O's queue of tile saves short; the counter of the standalone import lives as long as the
// program.
constexpr int IMPORTED_TILES_PER_WAIT = 50;
int StandaloneImportedTiles = 0;

constexpr int AREA_SIDE = TMinimapTile::SideLength;

// The tile of a standalone automap file's base name "XXXYYYZZ"; (0, 0, 0) for any other name.
TMinimapTileID standaloneAutomapTileCoordinate(const QString& BaseName)
{
    if (BaseName.size() != 8)
        return TMinimapTileID();
    bool XValid = false;
    bool YValid = false;
    bool ZValid = false;
    const int X = BaseName.mid(0, 3).toInt(&XValid);
    const int Y = BaseName.mid(3, 3).toInt(&YValid);
    const int Z = BaseName.mid(6, 2).toInt(&ZValid);
    if (!XValid || !YValid || !ZValid)
        return TMinimapTileID();
    return TMinimapTileID(X * AREA_SIDE, Y * AREA_SIDE, Z);
}

// Old markers carry no time: they read as set at the start of 1970.
QDateTime importedMarkerTimestamp()
{
    return QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
}

// An area's two layers as a tile; IndexOf gives a field's byte position in the layers.
template <typename TIndexOf>
std::shared_ptr<TMinimapTile> olderMinimapTile(
    const TMinimapTileID& Coordinate, const QByteArray& Colors, const QByteArray& Costs, TIndexOf IndexOf)
{
    auto pTile = std::make_shared<TMinimapTile>(Coordinate);
    for (int Y = 0; Y < AREA_SIDE; ++Y) {
        for (int X = 0; X < AREA_SIDE; ++X) {
            const int Index = IndexOf(X, Y);
            const TWorldMapCoordinate Field(Coordinate.x + X, Coordinate.y + Y, Coordinate.z);
            const auto Cost = static_cast<quint8>(Costs[Index]);
            pTile->setColorIndex(Field, static_cast<quint8>(Colors[Index]));
            // The tile caps costs at 250, so 251 to 254 of the old files arrive as 250.
            pTile->setWaypointCost(Field, Cost, Cost == TMinimapTile::ImpassableWaypointCost);
        }
    }
    pTile->setLoaded(true);
    return pTile;
}

} // namespace

TOlderMinimapImporter::TOlderMinimapImporter(std::shared_ptr<TMinimapTileStorage> pTileStorage,
    std::shared_ptr<TMinimapMarkerStorage> pMarkerStorage, std::shared_ptr<TMinimapDiskIO> pDiskIO)
    : m_pTileStorage(std::move(pTileStorage))
    , m_pMarkerStorage(std::move(pMarkerStorage))
    , m_pDiskIO(std::move(pDiskIO))
{
}

void TOlderMinimapImporter::importStandaloneClientDirectory(const QString& Directory)
{
    const QFileInfoList Files = QDir(Directory).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& File : Files)
        importStandaloneClientFile(File);
    m_pDiskIO->waitForAllDiskOperations();
}

void TOlderMinimapImporter::importStandaloneClientFile(const QFileInfo& File)
{
    const QString Path = File.absoluteFilePath();
    qCInfo(lcMinimap) << "Importing automap from" << Path;
    QFile Input(Path);
    if (!Input.open(QIODevice::ReadOnly)) {
        qCWarning(lcMinimap).noquote().nospace() << "Failed to open " << Path << ", skipping file.";
        return;
    }
    const TMinimapTileID Coordinate = standaloneAutomapTileCoordinate(File.baseName());
    const QByteArray Colors = Input.read(LayerSize);
    if (Colors.size() < LayerSize) {
        qCWarning(lcMinimap).noquote().nospace() << "Failed to read all color data from " << Path << ", skipping file.";
        return;
    }
    const QByteArray Costs = Input.read(LayerSize);
    if (Costs.size() < LayerSize) {
        qCWarning(lcMinimap).noquote().nospace()
            << "Failed to read all waypointcost data from " << Path << ", skipping file.";
        return;
    }
    // The old files keep each column of the area together.
    storeImportedTile(olderMinimapTile(Coordinate, Colors, Costs, [](int X, int Y) { return X * AREA_SIDE + Y; }));
    if (++StandaloneImportedTiles % IMPORTED_TILES_PER_WAIT == 0)
        m_pDiskIO->waitForAllDiskOperations();

    QDataStream Stream(&Input);
    Stream.setByteOrder(QDataStream::LittleEndian);
    if (Stream.atEnd())
        return;
    quint32 Count = 0;
    Stream >> Count;
    if (Stream.atEnd())
        return;
    for (quint32 Read = 0; Stream.status() == QDataStream::Ok && Read < Count; ++Read) {
        quint32 X = 0;
        quint32 Y = 0;
        quint32 Symbol = 0;
        quint16 Length = 0;
        Stream >> X >> Y >> Symbol >> Length;
        QByteArray Text(Length, Qt::Uninitialized);
        // A record cut inside its numbers counts as cut too: its length would be made up.
        const int TextRead = Stream.status() == QDataStream::Ok ? Stream.readRawData(Text.data(), Length) : -1;
        if (TextRead != Length) {
            qCWarning(lcMinimap).noquote().nospace()
                << "Failed to read all marker data from " << Path << ", skipping rest of file.";
            return;
        }
        TMinimapMarker Marker;
        Marker.coordinate = TWorldMapCoordinate(static_cast<qint32>(X), static_cast<qint32>(Y), Coordinate.z);
        Marker.symbolId = static_cast<quint8>(Symbol & 0xFFU);
        Marker.text = QString::fromUtf8(Text);
        Marker.lastModifiedTimestamp = importedMarkerTimestamp();
        m_pMarkerStorage->setMarker(Marker);
        if (Stream.atEnd())
            return;
    }
}

void TOlderMinimapImporter::importFlashClientFile(const QString& Path)
{
    QFile Input(Path);
    if (!Input.open(QIODevice::ReadOnly)) {
        qCWarning(lcMinimap).noquote().nospace() << "Failed to open " << Path << ", skipping file.";
        return;
    }
    qCInfo(lcMinimap) << "Importing minimap from" << Path;
    int TileCounter = 0;
    while (!Input.atEnd()) {
        const qint64 LineStart = Input.pos();
        QByteArray Line = Input.readLine(MaximumFlashClientLineLength + 2);
        if (Line.size() > MaximumFlashClientLineLength && !Line.endsWith('\n')) {
            // A real area line is a few hundred kilobytes; a longer one is skipped without holding it whole.
            while (!Input.atEnd() && !Input.readLine(MaximumFlashClientLineLength + 2).endsWith('\n')) {
            }
            qCWarning(lcMinimap) << "Skipping a minimap export line longer than 4 MiB at offset" << LineStart;
            continue;
        }
        importFlashClientLine(Line, TileCounter);
        if (TileCounter % IMPORTED_TILES_PER_WAIT == 0)
            m_pDiskIO->waitForAllDiskOperations();
    }
}

void TOlderMinimapImporter::importFlashClientLine(const QByteArray& Line, int& TileCounter)
{
    const QJsonDocument Document = QJsonDocument::fromJson(Line);
    const QJsonObject Area = Document.object();
    if (!Document.isObject() || !Area.value(QStringLiteral("x")).isDouble()
        || !Area.value(QStringLiteral("y")).isDouble() || !Area.value(QStringLiteral("z")).isDouble()
        || !Area.contains(QStringLiteral("colordata")) || !Area.contains(QStringLiteral("waypoints"))
        || !Area.value(QStringLiteral("mapmarkers")).isArray()) {
        return;
    }
    const TMinimapTileID Coordinate(Area.value(QStringLiteral("x")).toInt(), Area.value(QStringLiteral("y")).toInt(),
        Area.value(QStringLiteral("z")).toInt());
    const QByteArray Colors
        = inflateMinimapLayer(QByteArray::fromBase64(Area.value(QStringLiteral("colordata")).toString().toLatin1()));
    const QByteArray Costs
        = inflateMinimapLayer(QByteArray::fromBase64(Area.value(QStringLiteral("waypoints")).toString().toLatin1()));
    if (!Colors.isEmpty() && !Costs.isEmpty()) {
        // The export keeps each row of the area together.
        storeImportedTile(olderMinimapTile(Coordinate, Colors, Costs, [](int X, int Y) { return Y * AREA_SIDE + X; }));
        ++TileCounter;
    }
    // The markers come over even when the area's layers did not.
    for (const QJsonValue& Element : Area.value(QStringLiteral("mapmarkers")).toArray()) {
        const QJsonObject Record = Element.toObject();
        if (!Element.isObject() || !Record.value(QStringLiteral("x")).isDouble()
            || !Record.value(QStringLiteral("y")).isDouble() || !Record.value(QStringLiteral("z")).isDouble()
            || !Record.value(QStringLiteral("type")).isDouble() || !Record.contains(QStringLiteral("description"))) {
            continue;
        }
        TMinimapMarker Marker;
        Marker.coordinate = TWorldMapCoordinate(Record.value(QStringLiteral("x")).toInt(),
            Record.value(QStringLiteral("y")).toInt(), Record.value(QStringLiteral("z")).toInt());
        Marker.symbolId = static_cast<quint8>(Record.value(QStringLiteral("type")).toInt() & 0xFF);
        Marker.text = Record.value(QStringLiteral("description")).toString();
        Marker.lastModifiedTimestamp = importedMarkerTimestamp();
        m_pMarkerStorage->setMarker(Marker);
    }
}

void TOlderMinimapImporter::storeImportedTile(const std::shared_ptr<TMinimapTile>& pTile)
{
    m_pDiskIO->saveTileToFileSystemIfPossible(pTile);
    const auto& Tiles = m_pTileStorage->getTiles();
    if (Tiles.find(pTile->getCoordinate()) != Tiles.end())
        m_pTileStorage->loadingMinimapTileSucceeded(*pTile);
}

QByteArray TOlderMinimapImporter::inflateMinimapLayer(const QByteArray& Compressed)
{
    try {
        // Fed in small pieces, so that a layer which inflates to far more than a layer is given up as soon as it
        // passes one: a piece of 64 bytes adds well under a megabyte, and a whole layer of a few megabytes could
        // otherwise inflate to gigabytes before its size is known.
        constexpr int PieceSize = 64;
        CryptoPP::ZlibDecompressor Decompressor;
        for (int Offset = 0; Offset < Compressed.size(); Offset += PieceSize) {
            Decompressor.Put(reinterpret_cast<const CryptoPP::byte*>(Compressed.constData() + Offset),
                static_cast<size_t>(std::min(PieceSize, Compressed.size() - Offset)));
            if (Decompressor.MaxRetrievable() > static_cast<CryptoPP::lword>(LayerSize)) {
                break;
            }
        }
        if (Decompressor.MaxRetrievable() <= static_cast<CryptoPP::lword>(LayerSize)) {
            Decompressor.MessageEnd();
        }
        const CryptoPP::lword Available = Decompressor.MaxRetrievable();
        if (Available != static_cast<CryptoPP::lword>(LayerSize)) {
            qCWarning(lcMinimap) << "Minimap data did not decompress into expected size:" << Available;
            return {};
        }
        QByteArray Layer(LayerSize, Qt::Uninitialized);
        Decompressor.Get(reinterpret_cast<CryptoPP::byte*>(Layer.data()), static_cast<size_t>(LayerSize));
        return Layer;
    } catch (const CryptoPP::Exception& Error) {
        // A damaged stream is a damaged line, not a failed import.
        qCWarning(lcMinimap) << "Minimap data could not be decompressed:" << Error.what();
        return {};
    }
}

} // namespace zarno::minimap
