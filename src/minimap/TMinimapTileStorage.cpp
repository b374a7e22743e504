/*
 * Holds the minimap tiles and keeps them in step with the world map, the tile files, a waypoint
 * cost map and a set of obstacles. World map data enters through setFieldData; disk data is merged
 * into a tile that was created empty when its load was requested. A tile is saved and let go only
 * once it counts as loaded, so each load request needs an answer, be it success or failure.
 * Changes are gathered by tile coordinate and announced together when a timer fires. The last
 * written tile is remembered by raw pointer, which has to be forgotten whenever an entry of the
 * tile map is erased or replaced.
 */
#include "minimap/TMinimapTileStorage.h"

#include "worldmap/TMinimapDataOfOneField.h"
#include "shared/text/ColorCodes.h"
#include "shared/io/ZarnoResourceHelpers.h"
#include "worldmap/TWorldMapStorage.h"

#include <QDir>
#include <QRegularExpression>

namespace zarno::minimap {

using zarno::worldmap::TWorldMapCoordinate;
using zarno::worldmap::TWorldMapExtent;

namespace {

// How far outside the shown area a tile may lie before it is let go: small moves near a tile border neither save
// nor reload tiles.
constexpr qint32 UNLOAD_MARGIN = 128;

// Dereferences without a check: the tile map is filled here with tiles from make_shared, not with
// null pointers.
bool isLoadedTile(const std::shared_ptr<TMinimapTile>& pTile)
{
    return pTile->isLoaded();
}

} // namespace

TMinimapTileStorage::TMinimapTileStorage(QObject* pParent)
    : QObject(pParent)
{
    registerMinimapTileMetaTypes();
    // A single shot with interval 0 fires once control is back in the event loop, so a thousand
    // field writes in one pass announce their tile once.
    m_AsyncEmitTileChangedTimer.setSingleShot(true);
    m_AsyncEmitTileChangedTimer.setInterval(0);
    m_Connections.add(connect(&m_AsyncEmitTileChangedTimer, &QTimer::timeout, this,
        &TMinimapTileStorage::onAsyncEmitTileChangedTimerTimeout));
}

TMinimapTileStorage::~TMinimapTileStorage()
{
    // Listeners still learn of the last pass's changes.
    m_AsyncEmitTileChangedTimer.stop();
    onAsyncEmitTileChangedTimerTimeout();
}

void TMinimapTileStorage::setWorldMapStorage(std::shared_ptr<zarno::worldmap::TWorldMapStorage> pWorldMapStorage)
{
    // Only the pointer changes: tiles, costs and obstacles taken from the former world map stay
    // until they are overwritten or removed.
    m_pWorldMapStorage = std::move(pWorldMapStorage);
}

void TMinimapTileStorage::setCurrentFloor(int Floor)
{
    if (Floor == m_CurrentFloor)
        return;
    m_CurrentFloor = Floor;
    if (!m_pWorldMapStorage)
        return;
    // Catches up on this floor, since onWorldMapFieldChanged dropped its changes while another
    // floor was current.
    for (const auto& [Coordinate, Data] : m_pWorldMapStorage->minimapDataOfFloor(Floor))
        setFieldData(Coordinate, Data.color, Data.speed, Data.blocks, Data.notWalkable);
}

void TMinimapTileStorage::markFieldlessPositions()
{
    if (!m_pWorldMapStorage)
        return;
    const zarno::worldmap::TWorldMapCuboid Volume = m_pWorldMapStorage->storedVolume();
    const TWorldMapCoordinate& TopLeft = Volume.highestTopLeftCoordinate;
    // The upper bound is exclusive: a volume with z from 5 to 8 covers the floors 5, 6 and 7.
    if (m_CurrentFloor < TopLeft.z || m_CurrentFloor >= Volume.lowestBottomRightCoordinate.z)
        return;
    // The volume's area on the current floor, sheared one field up and left per floor below its highest.
    const qint32 Shear = m_CurrentFloor - TopLeft.z;
    // With a top left of (100, 200, 5) and floor 7 current, Shear is 2 and the first position is
    // (98, 198, 7).
    for (qint32 Column = 0; Column < Volume.extent.x; ++Column) {
        for (qint32 Row = 0; Row < Volume.extent.y; ++Row) {
            // A position without a field is written black and impassable and leaves the obstacle
            // set. A later merge from disk can still fill in its colour, as index 0 counts as
            // unknown, but not its cost, as 255 counts as known.
            const TWorldMapCoordinate Field(TopLeft.x + Column - Shear, TopLeft.y + Row - Shear, m_CurrentFloor);
            if (!m_pWorldMapStorage->hasField(Field))
                setFieldData(Field, zarno::shared::colorFromWebSafeIndex(0), 255, true, false);
        }
    }
}

int TMinimapTileStorage::getCurrentFloor() const
{
    return m_CurrentFloor;
}

void TMinimapTileStorage::onWorldMapFieldChanged(const TWorldMapCoordinate& Coordinate)
{
    if (Coordinate.z == m_CurrentFloor)
        updateFieldFromWorldMap(Coordinate);
}

void TMinimapTileStorage::updateFieldFromWorldMap(const TWorldMapCoordinate& Coordinate)
{
    if (!m_pWorldMapStorage)
        return;
    const auto pData = m_pWorldMapStorage->minimapDataAt(Coordinate);
    // Only what blocks walking for good goes into the map; whatever stands there now (a creature, an object to
    // avoid, a missing ground) is an obstacle for the path finder alone.
    setFieldData(Coordinate, pData->color, pData->speed, pData->blocks, pData->notWalkable);
}

void TMinimapTileStorage::setFieldData(
    const TWorldMapCoordinate& Coordinate, const QColor& Color, quint8 WaypointCost, bool Impassable, bool Obstacle)
{
    tileForWriting(Coordinate).setFieldData(Coordinate, Color, WaypointCost, Impassable);
    if (Obstacle)
        m_Obstacles.insert(Coordinate);
    else if (!m_Obstacles.empty())
        m_Obstacles.erase(Coordinate);
    m_WaypointCostMap.setSectorTileValue(Coordinate, Impassable ? 255 : WaypointCost);
    // Relies on tileForWriting above having set the coordinate. The tile is noted even when the
    // write left its bytes as they were.
    noteTileChanged(m_LastWrittenTileCoordinate);
}

TMinimapTile& TMinimapTileStorage::tileForWriting(const TWorldMapCoordinate& Field)
{
    const qint32 Side = TMinimapTile::SideLength;
    const bool SameTile = m_pLastWrittenTile != nullptr && Field.z == m_LastWrittenTileCoordinate.z
        && Field.x / Side * Side == m_LastWrittenTileCoordinate.x
        && Field.y / Side * Side == m_LastWrittenTileCoordinate.y;
    if (!SameTile) {
        const TMinimapTileID TileCoordinate = TMinimapTile::tileCoordinateOf(Field);
        ensureTile(TileCoordinate);
        // Looked up only after ensureTile, which may insert a tile and clears the pointer when it
        // does. The map's shared pointer keeps the tile alive, so the raw one holds until the
        // entry is erased or replaced.
        m_pLastWrittenTile = m_Tiles.at(TileCoordinate).get();
        m_LastWrittenTileCoordinate = TileCoordinate;
    }
    return *m_pLastWrittenTile;
}

// Without this call, the next write to the same square could reach a freed tile, or one that is
// being saved and is no longer held.
void TMinimapTileStorage::forgetLastWrittenTile()
{
    m_pLastWrittenTile = nullptr;
}

const TMinimapTileStorage::TTileMap& TMinimapTileStorage::getTiles() const
{
    return m_Tiles;
}

const TMinimapTileStorage::TObstacleSet& TMinimapTileStorage::getObstacles() const
{
    return m_Obstacles;
}

void TMinimapTileStorage::removeObstaclesOutsideStoredVolume()
{
    // With no world map there is no volume to compare with, so the obstacles stay.
    if (!m_pWorldMapStorage)
        return;
    for (auto It = m_Obstacles.begin(); It != m_Obstacles.end();)
        It = m_pWorldMapStorage->isInStoredVolume(*It) ? std::next(It) : m_Obstacles.erase(It);
}

const TWaypointCostMap& TMinimapTileStorage::getWaypointCostMap() const
{
    return m_WaypointCostMap;
}

template <typename TPredicate> void TMinimapTileStorage::letGoOfLoadedTiles(TPredicate IsLetGo)
{
    std::vector<TMinimapTileID> Removed;
    for (auto It = m_Tiles.begin(); It != m_Tiles.end();) {
        // A tile still loading stays: saving it now would overwrite its file with less than the file holds.
        if (!isLoadedTile(It->second) || !IsLetGo(It->first)) {
            ++It;
            continue;
        }
        // Keeps the tile alive across the erase, which could otherwise free it before the signal
        // passes it on.
        const std::shared_ptr<TMinimapTile> pTile = It->second;
        Removed.push_back(It->first);
        forgetLastWrittenTile();
        It = m_Tiles.erase(It);
        Q_EMIT startSavingMinimapTileToDisk(pTile);
    }
    // Done once after the loop for all the tiles let go, so that the cost map holds no sectors for
    // them.
    removeWaypointCostSectors(Removed);
}

void TMinimapTileStorage::unloadTilesOutsideArea(const TWorldMapCoordinate& Origin, const TWorldMapExtent& Extent)
{
    letGoOfLoadedTiles([this, &Origin, &Extent](const TMinimapTileID& Tile) {
        // Two floors are kept: the one shown and the one world map changes are written to, which
        // may differ.
        const bool OtherFloor = Tile.z != Origin.z && Tile.z != m_CurrentFloor;
        // Edges that merely touch do not overlap: a tile covering x 0 to 255 lies beside an area
        // that starts at 256.
        const bool Beside = Tile.x + TMinimapTile::SideLength <= Origin.x || Tile.x >= Origin.x + Extent.x;
        const bool AboveOrBelow = Tile.y + TMinimapTile::SideLength <= Origin.y || Tile.y >= Origin.y + Extent.y;
        return OtherFloor || Beside || AboveOrBelow;
    });
}

void TMinimapTileStorage::updateVisibleArea(const TWorldMapCoordinate& Origin, const TWorldMapExtent& Extent)
{
    unloadTilesOutsideArea(TWorldMapCoordinate(Origin.x - UNLOAD_MARGIN, Origin.y - UNLOAD_MARGIN, Origin.z),
        TWorldMapExtent(Extent.x + 2 * UNLOAD_MARGIN, Extent.y + 2 * UNLOAD_MARGIN, Extent.z));
    const qint32 Side = TMinimapTile::SideLength;
    // The - 1 gives the last field shown. With Origin.x 1000 and Extent.x 200 that is 1199, so
    // LastX is 1024 and the columns 768 and 1024 are ensured. The margin widened the range for
    // unloading to 872 up to 1328, so a held tile at 1280 stays although it would not be
    // requested.
    const qint32 LastY = (Origin.y + Extent.y - 1) / Side * Side;
    const qint32 LastX = (Origin.x + Extent.x - 1) / Side * Side;
    for (qint32 Y = Origin.y / Side * Side; Y <= LastY; Y += Side) {
        for (qint32 X = Origin.x / Side * Side; X <= LastX; X += Side)
            ensureTile(TMinimapTileID(X, Y, Origin.z));
    }
}

void TMinimapTileStorage::ensureTileForField(const TWorldMapCoordinate& Field)
{
    ensureTile(TMinimapTile::tileCoordinateOf(Field));
}

void TMinimapTileStorage::ensureTile(const TMinimapTileID& TileCoordinate)
{
    // A held tile is left alone; creating it again would replace its data with an empty tile.
    if (m_Tiles.find(TileCoordinate) == m_Tiles.end())
        createTileAndRequestLoad(TileCoordinate);
}

void TMinimapTileStorage::removeWaypointCostSectors(const std::vector<TMinimapTileID>& TileCoordinates)
{
    m_WaypointCostMap.removeSectors(TileCoordinates);
}

void TMinimapTileStorage::copyWaypointCostsOfTile(const TMinimapTileID& TileCoordinate)
{
    // at() throws for a tile that is not held, so the caller has to check first, as
    // loadingMinimapTileSucceeded does.
    m_WaypointCostMap.copySectorFromImage(TileCoordinate, m_Tiles.at(TileCoordinate)->getWaypointCostImage());
}

void TMinimapTileStorage::reloadTilesInArea(
    const TWorldMapCoordinate& FirstCorner, const TWorldMapCoordinate& SecondCorner)
{
    const qint32 Side = TMinimapTile::SideLength;
    std::vector<qint32> Columns;
    // The bound lies one side past the second corner, which adds one more column: x from 300 to
    // 600 gives 256, 512 and 768. The first corner has to be the smaller one.
    for (qint32 X = FirstCorner.x / Side * Side; X <= SecondCorner.x + Side; X += Side)
        Columns.push_back(X);
    std::vector<qint32> Rows;
    for (qint32 Y = FirstCorner.y / Side * Side; Y <= SecondCorner.y + Side; Y += Side)
        Rows.push_back(Y);
    // The files were replaced: what is held is dropped unsaved.
    m_ChangedTiles.clear();
    forgetLastWrittenTile();
    m_Tiles.clear();
    for (const qint32 X : Columns) {
        for (const qint32 Y : Rows)
            createTileAndRequestLoad(TMinimapTileID(X, Y, FirstCorner.z));
    }
}

void TMinimapTileStorage::loadDefaultTilesFromDirectory(const QString& Directory)
{
    static const QRegularExpression FileNamePattern(
        QStringLiteral("^Minimap_(Color|WaypointCost)_(\\d{5})_(\\d{5})_(\\d{1,2}).png$"));
    const QDir Folder(Directory);
    // The colour file and the cost file of a tile yield the same coordinate, and the set keeps it
    // once.
    std::set<TMinimapTileID> Coordinates;
    for (const QString& Name : Folder.entryList(QDir::Files, QDir::Unsorted)) {
        const QRegularExpressionMatch Match = FileNamePattern.match(Name);
        if (!Match.hasMatch())
            continue;
        const TMinimapTileID Coordinate(
            Match.captured(2).toInt(), Match.captured(3).toInt(), Match.captured(4).toInt());
        if (Coordinate != TMinimapTileID())
            Coordinates.insert(Coordinate);
    }
    for (const TMinimapTileID& Coordinate : Coordinates) {
        const QImage Colors(Folder.filePath(zarno::shared::getMinimapColorImageFileName(Coordinate)));
        const QImage Costs(Folder.filePath(zarno::shared::getMinimapWaypointCostImageFileName(Coordinate)));
        // Both images must be readable; a tile with only one of them is passed over and a held
        // tile stays as it is.
        if (Colors.isNull() || Costs.isNull())
            continue;
        auto pTile = std::make_shared<TMinimapTile>(Coordinate, Colors, Costs);
        // The defaults win; what the held tile knows fills only their holes.
        const auto Held = m_Tiles.find(Coordinate);
        if (Held != m_Tiles.end())
            pTile->mergeFrom(*Held->second);
        forgetLastWrittenTile();
        m_Tiles[Coordinate] = pTile;
        // The player's own file is still merged in before the tile may be saved.
        pTile->setLoaded(false);
        // The constructor leaves a tile unchanged, and the merge above, which would mark it, runs
        // only when a tile was held.
        pTile->markChanged();
        // Announced like a write: whoever drew the tile before, or drew it black for want of one, draws it anew.
        noteTileChanged(Coordinate);
        Q_EMIT startLoadingMinimapTileFromDisk(Coordinate);
    }
}

void TMinimapTileStorage::createTileAndRequestLoad(const TMinimapTileID& TileCoordinate)
{
    forgetLastWrittenTile();
    // The empty tile is in the map before the signal goes out, so fields can be written while the
    // load runs and even an immediate answer finds it.
    m_Tiles[TileCoordinate] = std::make_shared<TMinimapTile>(TileCoordinate);
    Q_EMIT startLoadingMinimapTileFromDisk(TileCoordinate);
}

void TMinimapTileStorage::loadingMinimapTileSucceeded(TMinimapTile MinimapTileFromDisk)
{
    const TMinimapTileID Coordinate = MinimapTileFromDisk.getCoordinate();
    const auto Held = m_Tiles.find(Coordinate);
    // Let go meanwhile: its file already holds at least this.
    if (Held == m_Tiles.end())
        return;
    // Fields written since the request win; the disk's data fills only what is still unknown.
    Held->second->mergeFrom(MinimapTileFromDisk);
    // The merge changes the tile's image alone, so the cost map takes the merged costs over
    // afterwards.
    copyWaypointCostsOfTile(Coordinate);
    noteTileChanged(Coordinate);
}

void TMinimapTileStorage::loadingMinimapTileFailed(TMinimapTileID MinimapTileID)
{
    const auto Held = m_Tiles.find(MinimapTileID);
    // A failed load counts as loaded too. Otherwise letGoOfLoadedTiles would keep holding the tile
    // back and what was explored on it would not be saved.
    if (Held != m_Tiles.end())
        Held->second->setLoaded(true);
}

void TMinimapTileStorage::saveAllTilesToDisk()
{
    // Saving also removes the tiles from the map; those still loading stay held and unsaved.
    letGoOfLoadedTiles([](const TMinimapTileID&) { return true; });
}

void TMinimapTileStorage::noteTileChanged(const TMinimapTileID& TileCoordinate)
{
    // Skips the set for runs of writes to one tile. The test for emptiness is needed because
    // m_LastNotedTile outlives a clearing of the set: without it, the next change to that same
    // tile would go unannounced.
    if (!m_ChangedTiles.empty() && TileCoordinate == m_LastNotedTile)
        return;
    m_ChangedTiles.insert(TileCoordinate);
    m_LastNotedTile = TileCoordinate;
    // Starting an active timer would restart it, so the first change alone sets when the signals
    // go out.
    if (!m_AsyncEmitTileChangedTimer.isActive())
        m_AsyncEmitTileChangedTimer.start();
}

void TMinimapTileStorage::onAsyncEmitTileChangedTimerTimeout()
{
    std::vector<std::shared_ptr<TMinimapTile>> Changed;
    for (const TMinimapTileID& Coordinate : m_ChangedTiles) {
        // A tile let go since its change was noted is no longer in the map and is not announced.
        const auto Held = m_Tiles.find(Coordinate);
        if (Held != m_Tiles.end())
            Changed.push_back(Held->second);
    }
    // Cleared before the first signal, so a tile that a listener changes is noted for the next
    // pass. The shared pointers gathered above keep the tiles alive even if a listener makes the
    // storage let go of them.
    m_ChangedTiles.clear();
    for (const auto& pTile : Changed)
        Q_EMIT minimapTileChanged(pTile);
}

} // namespace zarno::minimap
