#include "minimap/TMinimapDiskIO.h"

#include "minimap/MinimapLogging.h"
#include "protobuf/minimap.pb.h"
#include "shared/io/DamagedFiles.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "shared/io/ZarnoFileNames.h"
#include "shared/io/ZarnoResourceHelpers.h"

#include <QByteArray>
#include <QImage>
#include <QMutexLocker>
#include <QStringList>

#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

namespace zarno::minimap {

namespace {

// The minimap's files always lie in the minimap directory; the helper's flag does not change that.
constexpr bool MINIMAP_FILE_FLAG = false;

bool isTileImage(const std::shared_ptr<QImage>& pImage)
{
    return pImage && pImage->format() == QImage::Format_Indexed8 && pImage->width() == TMinimapTile::SideLength
        && pImage->height() == TMinimapTile::SideLength;
}

// A refused tile is explored afresh and saved over both of its files, the valid one as well: both are copied aside
// first. A missing file has nothing to keep.
void keepCopiesOfRefusedTileFiles(const QStringList& Paths)
{
    for (const QString& Path : Paths) {
        zarno::shared::keepCopyOfDamagedFile(Path);
    }
}

} // namespace

TMinimapDiskIO::TMinimapDiskIO(std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper)
    : m_pFileSystemHelper(std::move(pFileSystemHelper))
{
    registerMinimapTileMetaTypes();
}

TMinimapDiskIO::~TMinimapDiskIO() = default;

const zarno::shared::TZarnoFileSystemHelper& TMinimapDiskIO::fileSystemHelper() const
{
    if (!m_pFileSystemHelper)
        throw std::runtime_error("no file system to read from or write to");
    return *m_pFileSystemHelper;
}

std::shared_ptr<TMinimapTile> TMinimapDiskIO::loadTileNow(
    const zarno::worldmap::TWorldMapCoordinate& TileCoordinate) const
{
    {
        const QMutexLocker Lock(&m_UnwrittenMutex);
        const auto Kept = m_TilesNotWritten.find(TileCoordinate);
        if (Kept != m_TilesNotWritten.end()) {
            return std::make_shared<TMinimapTile>(
                TileCoordinate, Kept->second->getColorImage(), Kept->second->getWaypointCostImage());
        }
    }
    QStringList Paths;
    try {
        Paths = QStringList { fileSystemHelper().getMinimapColorImagePath(TileCoordinate, MINIMAP_FILE_FLAG),
            fileSystemHelper().getMinimapWaypointCostImagePath(TileCoordinate, MINIMAP_FILE_FLAG) };
        const auto pColors = fileSystemHelper().readMinimapColorImage(TileCoordinate, MINIMAP_FILE_FLAG);
        const auto pCosts = fileSystemHelper().readMinimapWaypointCostImage(TileCoordinate, MINIMAP_FILE_FLAG);
        if (isTileImage(pColors) && isTileImage(pCosts)) {
            return std::make_shared<TMinimapTile>(TileCoordinate, *pColors, *pCosts);
        }
        // A half missing, or files replaced by hand with other images that would not line up with the fields: the
        // pair counts as no file.
        if (pColors || pCosts) {
            qCWarning(lcMinimap) << "Ignoring incomplete minimap tile files at coordinate" << TileCoordinate.x << ","
                                 << TileCoordinate.y << "," << TileCoordinate.z;
        }
    } catch (const std::exception& Error) {
        qCWarning(lcMinimap) << "Failed to load minimap tile at coordinate" << TileCoordinate.x << ","
                             << TileCoordinate.y << "," << TileCoordinate.z << "due to:" << Error.what();
    }
    keepCopiesOfRefusedTileFiles(Paths);
    return nullptr;
}

void TMinimapDiskIO::saveTileNow(const std::shared_ptr<TMinimapTile>& pTile) const
{
    const TMinimapTileID Coordinate = pTile->getCoordinate();
    bool Written = false;
    try {
        fileSystemHelper().writeMinimapColorImage(Coordinate, pTile->getColorImage(), MINIMAP_FILE_FLAG);
        fileSystemHelper().writeMinimapWaypointCostImage(Coordinate, pTile->getWaypointCostImage(), MINIMAP_FILE_FLAG);
        Written = true;
    } catch (const std::exception& Error) {
        qCWarning(lcMinimap) << "Failed to write minimap tile at coordinate" << Coordinate.x << "," << Coordinate.y
                             << "," << Coordinate.z << "to disk due to:" << Error.what();
    }
    // The storage has let go of the tile: kept here, it is what a later load of it reads and what a later save
    // writes again, until a write holds.
    const QMutexLocker Lock(&m_UnwrittenMutex);
    if (Written) {
        m_TilesNotWritten.erase(Coordinate);
    } else {
        m_TilesNotWritten.insert_or_assign(Coordinate, pTile);
    }
}

std::shared_ptr<zarno::protobuf::minimap::MinimapMarkerFileContent> TMinimapDiskIO::loadMarkerFileContentNow() const
{
    try {
        const QByteArray Bytes = fileSystemHelper().readMinimapMarkers(MINIMAP_FILE_FLAG);
        auto pContent = std::make_shared<zarno::protobuf::minimap::MinimapMarkerFileContent>();
        // A damaged file gives what could be read before the damage; the next save writes that back, so a copy of
        // the whole file stays beside it.
        if (!pContent->ParseFromArray(Bytes.constData(), Bytes.size())) {
            qCWarning(lcMinimap) << "The minimap markers file is damaged; kept what could be read of its"
                                 << Bytes.size() << "bytes";
            zarno::shared::keepCopyOfDamagedFile(fileSystemHelper().getMinimapMarkersPath(MINIMAP_FILE_FLAG));
        }
        // The storage takes these markers in place of its own, so what it holds is what the file holds.
        const QMutexLocker Lock(&m_UnwrittenMutex);
        m_MarkersNotWritten = false;
        return pContent;
    } catch (const std::exception& Error) {
        qCDebug(lcMinimap) << "Did not load any minimap markers from disk due to:" << Error.what();
        return nullptr;
    }
}

void TMinimapDiskIO::saveMarkerFileContentNow(
    const std::shared_ptr<zarno::protobuf::minimap::MinimapMarkerFileContent>& pContent) const
{
    try {
        QByteArray Bytes(static_cast<int>(pContent->ByteSizeLong()), Qt::Uninitialized);
        pContent->SerializeToArray(Bytes.data(), Bytes.size());
        fileSystemHelper().writeMinimapMarkers(Bytes, MINIMAP_FILE_FLAG);
        const QMutexLocker Lock(&m_UnwrittenMutex);
        m_MarkersNotWritten = false;
    } catch (const std::exception& Error) {
        qCWarning(lcMinimap) << "Failed to write minimap markers to disk due to:" << Error.what();
        // The marker storage holds every marker and hands them over again.
        const QMutexLocker Lock(&m_UnwrittenMutex);
        m_MarkersNotWritten = true;
    }
}

void TMinimapDiskIO::saveAgainTheTilesNotWritten()
{
    std::vector<std::shared_ptr<TMinimapTile>> Tiles;
    {
        const QMutexLocker Lock(&m_UnwrittenMutex);
        for (const auto& Entry : m_TilesNotWritten) {
            Tiles.push_back(Entry.second);
        }
    }
    for (const auto& pTile : Tiles) {
        saveTileToFileSystemIfPossible(pTile);
    }
}

QStringList TMinimapDiskIO::filesNotWritten() const
{
    const QMutexLocker Lock(&m_UnwrittenMutex);
    QStringList Names;
    for (const auto& Entry : m_TilesNotWritten) {
        Names << zarno::shared::getMinimapColorImageFileName(Entry.first)
              << zarno::shared::getMinimapWaypointCostImageFileName(Entry.first);
    }
    if (m_MarkersNotWritten) {
        Names << zarno::shared::MINIMAP_MARKERS_FILE_NAME;
    }
    Names.sort();
    return Names;
}

void TMinimapDiskIO::forgetWritesReplacedBy(const QStringList& FileNames)
{
    const QMutexLocker Lock(&m_UnwrittenMutex);
    for (auto It = m_TilesNotWritten.begin(); It != m_TilesNotWritten.end();) {
        const bool Replaced = FileNames.contains(zarno::shared::getMinimapColorImageFileName(It->first))
            || FileNames.contains(zarno::shared::getMinimapWaypointCostImageFileName(It->first));
        It = Replaced ? m_TilesNotWritten.erase(It) : std::next(It);
    }
    if (FileNames.contains(zarno::shared::MINIMAP_MARKERS_FILE_NAME)) {
        m_MarkersNotWritten = false;
    }
}

} // namespace zarno::minimap

// The marker signal passes the record by value, so the meta-object code is compiled where the record is complete.
#include "moc_TMinimapDiskIO.cpp"
