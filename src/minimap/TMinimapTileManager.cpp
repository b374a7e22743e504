/*
 * Serves copies of minimap tiles from a cache, fills it from the tile storage, and otherwise asks
 * the disk, whose answer arrives later in one of the loading slots. Taking in a tile first
 * publishes the removal of its sprites; handleGameAction receives such removals and drops the
 * cached copy, so the next request fetches the tile anew. The mutex guards the cache and the
 * missing set, while the pending set goes unlocked because it is used on the object's own thread.
 */
#include "minimap/TMinimapTileManager.h"

#include "gameactions/IGameAction.h"
#include "gameactions/actions/client/TGameActionRemoveSpriteIdentifierFromCache.h"
#include "gameactions/actions/features/TGameActionLoadDefaultMinimapTilesFromResources.h"
#include "minimap/TMinimapDiskIO.h"
#include "minimap/TMinimapTileStorage.h"
#include "sprites/TMinimapTileSpritesheetIdentifier.h"

#include <QThread>

namespace zarno::minimap {

namespace {

// Tiles are drawn at one pixel per field.
constexpr float MINIMAP_TILE_SPRITE_SCALE = 0.03125F;
// These numbers must match the TileKind values that minimapTileImage tells apart, or a removal
// would name another picture than the one handed out.
constexpr qint32 MINIMAP_TILE_COLOR_IMAGE = 0;
constexpr qint32 MINIMAP_TILE_UNEXPLORED_MASK = 1;

} // namespace

TMinimapTileManager::TMinimapTileManager(
    std::shared_ptr<TMinimapDiskIO> pDiskIO, std::shared_ptr<TMinimapTileStorage> pTileStorage)
    : m_pDiskIO(std::move(pDiskIO))
    , m_pTileStorage(std::move(pTileStorage))
{
    if (m_pDiskIO) {
        connect(m_pDiskIO.get(), &TMinimapDiskIO::loadingMinimapTileSucceeded, this,
            &TMinimapTileManager::onLoadingMinimapTileSucceeded);
        connect(m_pDiskIO.get(), &TMinimapDiskIO::loadingMinimapTileFailed, this,
            &TMinimapTileManager::onLoadingMinimapTileFailed);
    }
    if (m_pTileStorage) {
        connect(m_pTileStorage.get(), &TMinimapTileStorage::minimapTileChanged, this,
            &TMinimapTileManager::onMinimapTileChangedInStorage);
    }
}

TMinimapTileManager::~TMinimapTileManager() = default;

std::shared_ptr<TMinimapTile> TMinimapTileManager::cachedTile(const TMinimapTileID& TileCoordinate) const
{
    // The shared pointer is copied under the lock, so the tile lives on for the caller even if
    // another thread drops it from the cache.
    const std::lock_guard<std::mutex> Lock(m_Mutex);
    const auto Found = m_Cache.find(TileCoordinate);
    return Found == m_Cache.end() ? nullptr : Found->second;
}

std::shared_ptr<TMinimapTile> TMinimapTileManager::tileFromCacheOrStorage(const TMinimapTileID& TileCoordinate)
{
    if (auto pTile = cachedTile(TileCoordinate)) {
        return pTile;
    }
    // The storage and the disk belong to the GUI thread; another thread only reads the cache.
    if (QThread::currentThread() != thread() || !m_pTileStorage) {
        return nullptr;
    }
    const auto& Tiles = m_pTileStorage->getTiles();
    if (const auto Found = Tiles.find(TileCoordinate); Found != Tiles.end() && Found->second) {
        // The slot takes the tile by value, so the cache gets its own copy; a later write to the
        // storage's tile detaches and leaves that copy alone. The slot also clears the missing and
        // pending marks.
        onLoadingMinimapTileSucceeded(*Found->second);
        return cachedTile(TileCoordinate);
    }
    return nullptr;
}

void TMinimapTileManager::requestTileFromDisk(const TMinimapTileID& TileCoordinate)
{
    if (QThread::currentThread() != thread()) {
        return;
    }
    if (!m_pDiskIO) {
        const std::lock_guard<std::mutex> Lock(m_Mutex);
        m_Missing.insert(TileCoordinate);
        return;
    }
    // A second request during a running load is dropped here. The mark is set before the disk is
    // asked, so an answer given during the call already finds it.
    if (m_Pending.insert(TileCoordinate).second) {
        m_pDiskIO->loadTileFromFileSystemIfItExists(TileCoordinate);
    }
}

std::shared_ptr<TMinimapTile> TMinimapTileManager::getTile(const TMinimapTileID& TileCoordinate)
{
    if (auto pTile = tileFromCacheOrStorage(TileCoordinate)) {
        return pTile;
    }
    requestTileFromDisk(TileCoordinate);
    return nullptr;
}

std::optional<QImage> TMinimapTileManager::minimapTileImage(
    const zarno::worldmap::TWorldMapCoordinate& Coordinate, qint32 TileKind)
{
    // The coordinate serves as the cache key as it is, so it has to be the tile's top-left field.
    const auto pTile = tileFromCacheOrStorage(Coordinate);
    if (!pTile) {
        // A renderer asks for every frame without a picture: a tile that is not on the disk must not be read again
        // and again.
        if (!isMinimapTileMissing(Coordinate)) {
            requestTileFromDisk(Coordinate);
        }
        return std::nullopt;
    }
    if (TileKind == 0) {
        return pTile->getColorImage();
    }
    if (TileKind == 1) {
        return pTile->getUnexploredMaskImage();
    }
    // An unknown kind gives a null image, unlike the empty optional for a tile that is not
    // available.
    return QImage();
}

bool TMinimapTileManager::isMinimapTileMissing(const zarno::worldmap::TWorldMapCoordinate& Coordinate) const
{
    const std::lock_guard<std::mutex> Lock(m_Mutex);
    return m_Missing.count(Coordinate) != 0;
}

// Must run without the mutex held: when a removal is handled directly, handleGameAction locks it,
// and std::mutex cannot be locked twice by one thread.
void TMinimapTileManager::invalidateTileSprites(const TMinimapTileID& TileCoordinate)
{
    for (const qint32 ImageKind : { MINIMAP_TILE_UNEXPLORED_MASK, MINIMAP_TILE_COLOR_IMAGE }) {
        Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionRemoveSpriteIdentifierFromCache>(
            std::make_unique<zarno::sprites::TMinimapTileSpritesheetIdentifier>(
                TileCoordinate, ImageKind, MINIMAP_TILE_SPRITE_SCALE)));
    }
}

void TMinimapTileManager::onLoadingMinimapTileSucceeded(TMinimapTile MinimapTile)
{
    const TMinimapTileID Coordinate = MinimapTile.getCoordinate();
    // The removals come back here first and drop an older copy.
    invalidateTileSprites(Coordinate);
    auto pCopy = std::make_shared<TMinimapTile>(std::move(MinimapTile));
    {
        // Storing before the removals would let handleGameAction erase the new copy at once.
        const std::lock_guard<std::mutex> Lock(m_Mutex);
        m_Cache[Coordinate] = std::move(pCopy);
        m_Missing.erase(Coordinate);
    }
    m_Pending.erase(Coordinate);
}

void TMinimapTileManager::onLoadingMinimapTileFailed(TMinimapTileID MinimapTileID)
{
    // An answer nobody waits for any more changes nothing.
    if (m_Pending.erase(MinimapTileID) == 0) {
        // A tile taken from the storage during its load has lost its pending mark, so a late
        // failure does not list it as missing.
        return;
    }
    const std::lock_guard<std::mutex> Lock(m_Mutex);
    m_Missing.insert(MinimapTileID);
}

void TMinimapTileManager::onMinimapTileChangedInStorage(std::shared_ptr<TMinimapTile> pMinimapTile)
{
    // A tile drawn black for want of one is drawn anew once the storage holds it, changed or not.
    if (pMinimapTile && (pMinimapTile->isChanged() || isMinimapTileMissing(pMinimapTile->getCoordinate()))) {
        // Nothing is copied here; the new pixels are fetched when the tile is next asked for.
        invalidateTileSprites(pMinimapTile->getCoordinate());
    }
}

void TMinimapTileManager::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    if (pGameAction->type() == zarno::input::TGameActionRemoveSpriteIdentifierFromCache::Type) {
        const auto* pRemove
            = dynamic_cast<const zarno::input::TGameActionRemoveSpriteIdentifierFromCache*>(pGameAction.get());
        const auto* pIdentifier = pRemove == nullptr
            ? nullptr
            : dynamic_cast<const zarno::sprites::TMinimapTileSpritesheetIdentifier*>(pRemove->spriteIdentifier().get());
        // Removals of other kinds of sprites fail the cast and change nothing. A pending mark
        // stays, so a running load is not requested again.
        if (pIdentifier != nullptr) {
            // Whatever was known of the tile goes with its pictures: a missing one may be on the disk by now.
            const std::lock_guard<std::mutex> Lock(m_Mutex);
            m_Cache.erase(pIdentifier->coordinate());
            m_Missing.erase(pIdentifier->coordinate());
        }
    } else if (pGameAction->type() == zarno::input::TGameActionLoadDefaultMinimapTilesFromResources::Type) {
        const auto* pLoad
            = dynamic_cast<const zarno::input::TGameActionLoadDefaultMinimapTilesFromResources*>(pGameAction.get());
        if (pLoad != nullptr && m_pTileStorage) {
            // The tiles loaded this way come back through onMinimapTileChangedInStorage.
            m_pTileStorage->loadDefaultTilesFromDirectory(pLoad->directory());
        }
    }
}

} // namespace zarno::minimap
