#include "minimap/TMinimapDiskIO.h"

#include "minimap/MinimapLogging.h"
#include "protobuf/minimap.pb.h"
#include "shared/io/DamagedFiles.h"
#include "shared/io/TZarnoFileSystemHelper.h"

#include <QByteArray>
#include <QImage>

#include <stdexcept>

namespace zarno::minimap {

namespace {

// The minimap's files always lie in the minimap directory; the helper's flag does not change that.
constexpr bool MINIMAP_FILE_FLAG = false;

bool isTileImage(const std::shared_ptr<QImage>& pImage)
{
    return pImage && pImage->format() == QImage::Format_Indexed8 && pImage->width() == TMinimapTile::SideLength
        && pImage->height() == TMinimapTile::SideLength;
}

// A missing file is no damage; one that is there but reads as no image, or as another image, is.
void keepCopyIfNoTileImage(const QString& Path, const std::shared_ptr<QImage>& pImage)
{
    if (!isTileImage(pImage)) {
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
    try {
        const auto pColors = fileSystemHelper().readMinimapColorImage(TileCoordinate, MINIMAP_FILE_FLAG);
        const auto pCosts = fileSystemHelper().readMinimapWaypointCostImage(TileCoordinate, MINIMAP_FILE_FLAG);
        // A tile that does not load is explored afresh and saved over its files: those that are there but are no
        // tile image are copied aside first.
        keepCopyIfNoTileImage(fileSystemHelper().getMinimapColorImagePath(TileCoordinate, MINIMAP_FILE_FLAG), pColors);
        keepCopyIfNoTileImage(
            fileSystemHelper().getMinimapWaypointCostImagePath(TileCoordinate, MINIMAP_FILE_FLAG), pCosts);
        if (!pColors || !pCosts)
            return nullptr;
        // Files replaced by hand with other images would not line up with the fields: they count as no file.
        if (!isTileImage(pColors) || !isTileImage(pCosts)) {
            qCWarning(lcMinimap) << "Ignoring minimap tile files of another format at coordinate" << TileCoordinate.x
                                 << "," << TileCoordinate.y << "," << TileCoordinate.z;
            return nullptr;
        }
        return std::make_shared<TMinimapTile>(TileCoordinate, *pColors, *pCosts);
    } catch (const std::exception& Error) {
        qCWarning(lcMinimap) << "Failed to load minimap tile at coordinate" << TileCoordinate.x << ","
                             << TileCoordinate.y << "," << TileCoordinate.z << "due to:" << Error.what();
        return nullptr;
    }
}

void TMinimapDiskIO::saveTileNow(const std::shared_ptr<TMinimapTile>& pTile) const
{
    const TMinimapTileID Coordinate = pTile->getCoordinate();
    try {
        fileSystemHelper().writeMinimapColorImage(Coordinate, pTile->getColorImage(), MINIMAP_FILE_FLAG);
        fileSystemHelper().writeMinimapWaypointCostImage(Coordinate, pTile->getWaypointCostImage(), MINIMAP_FILE_FLAG);
    } catch (const std::exception& Error) {
        qCWarning(lcMinimap) << "Failed to write minimap tile at coordinate" << Coordinate.x << "," << Coordinate.y
                             << "," << Coordinate.z << "to disk due to:" << Error.what();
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
    } catch (const std::exception& Error) {
        qCWarning(lcMinimap) << "Failed to write minimap markers to disk due to:" << Error.what();
    }
}

} // namespace zarno::minimap

// The marker signal passes the record by value, so the meta-object code is compiled where the record is complete.
#include "moc_TMinimapDiskIO.cpp"
