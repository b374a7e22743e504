#pragma once

#include "minimap/TMinimapTile.h"
#include "sprites/IMinimapTileImageSource.h"

#include <QObject>

#include <map>
#include <memory>
#include <mutex>
#include <set>

namespace zarno::input {
class IGameAction;
}

namespace zarno::minimap {

class TMinimapDiskIO;
class TMinimapTileStorage;

// Minimap tiles for the sprite side: copies of the tile storage's tiles, or of tiles read from disk through a disk
// input and output of its own. A changed tile makes the sprite side forget its pictures. The cache is read under a
// lock, since textures may be made on the render thread; disk loads and storage look-ups happen on the GUI thread.
class TMinimapTileManager : public QObject, public zarno::sprites::IMinimapTileImageSource
{
    Q_OBJECT

public:
    TMinimapTileManager(std::shared_ptr<TMinimapDiskIO> pDiskIO, std::shared_ptr<TMinimapTileStorage> pTileStorage);
    ~TMinimapTileManager() override;

    // Empty while the tile is not available yet: the sprite side asks again later.
    virtual std::shared_ptr<TMinimapTile> getTile(const TMinimapTileID& TileCoordinate);
    // Unlike getTile, asks the disk no more for a tile whose load failed.
    std::optional<QImage> minimapTileImage(
        const zarno::worldmap::TWorldMapCoordinate& Coordinate, qint32 TileKind) override;
    bool isMinimapTileMissing(const zarno::worldmap::TWorldMapCoordinate& Coordinate) const override;

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private Q_SLOTS:
    void onLoadingMinimapTileSucceeded(TMinimapTile MinimapTile);
    void onLoadingMinimapTileFailed(TMinimapTileID MinimapTileID);
    void onMinimapTileChangedInStorage(std::shared_ptr<TMinimapTile> pMinimapTile);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private:
    void invalidateTileSprites(const TMinimapTileID& TileCoordinate);
    std::shared_ptr<TMinimapTile> cachedTile(const TMinimapTileID& TileCoordinate) const;
    // The cached copy, or on the GUI thread a new copy of the storage's tile; empty otherwise.
    std::shared_ptr<TMinimapTile> tileFromCacheOrStorage(const TMinimapTileID& TileCoordinate);
    // Asks the disk once per pending load, on the GUI thread; without a disk the tile is missing at once.
    void requestTileFromDisk(const TMinimapTileID& TileCoordinate);

    std::shared_ptr<TMinimapDiskIO> m_pDiskIO;
    std::shared_ptr<TMinimapTileStorage> m_pTileStorage;
    mutable std::mutex m_Mutex;
    std::map<TMinimapTileID, std::shared_ptr<TMinimapTile>> m_Cache;
    std::set<TMinimapTileID> m_Pending;
    // Tiles whose load failed, until a load succeeds or their sprites are dropped; read under the lock.
    std::set<TMinimapTileID> m_Missing;
};

} // namespace zarno::minimap
