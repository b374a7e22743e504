#pragma once

#include "minimap/TMinimapTile.h"
#include "worldmap/IWorldMapFieldObserver.h"
#include "worldmap/TWaypointCostMap.h"
#include "shared/TQtConnectionManager.h"
#include "shared/geometry/TWorldMapCoordinate.h"
#include "shared/geometry/TWorldMapExtent.h"

#include <QColor>
#include <QObject>
#include <QTimer>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace zarno::worldmap {
class TWorldMapStorage;
}

namespace zarno::minimap {

// The player's own map of the fields the client has seen, as the tiles around the area the minimap shows. The world
// map writes every field of the current floor it learns about; path finding reads the waypoint costs and the
// positions flagged as obstacles; tiles come from and go to disk through the signals. Only loaded tiles are ever
// handed to saving, so a tile whose file has not been merged yet never overwrites that file.
class TMinimapTileStorage : public QObject, public zarno::worldmap::IWorldMapFieldObserver
{
    Q_OBJECT

public:
    using TObstacleSet = std::set<zarno::worldmap::TWorldMapCoordinate>;
    using TTileMap = std::map<TMinimapTileID, std::shared_ptr<TMinimapTile>>;

    explicit TMinimapTileStorage(QObject* pParent = nullptr);
    ~TMinimapTileStorage() override;

    virtual void setWorldMapStorage(std::shared_ptr<zarno::worldmap::TWorldMapStorage> pWorldMapStorage);
    // A new floor re-reads what the world map holds of it.
    void setCurrentFloor(int Floor) override;
    // After the world map's volume moved: the fields of the current floor inside it that it does not hold are
    // known to be empty (black, impassable).
    void markFieldlessPositions() override;
    virtual int getCurrentFloor() const;
    void onWorldMapFieldChanged(const zarno::worldmap::TWorldMapCoordinate& Coordinate) override;
    virtual void updateFieldFromWorldMap(const zarno::worldmap::TWorldMapCoordinate& Coordinate);
    virtual void setFieldData(const zarno::worldmap::TWorldMapCoordinate& Coordinate, const QColor& Color,
        quint8 WaypointCost, bool Impassable, bool Obstacle);
    virtual const TTileMap& getTiles() const;
    virtual const TObstacleSet& getObstacles() const;
    // Drops the obstacles that lie outside the world map's stored area; without a world map there is nothing
    // to compare against and the set stays as it is.
    virtual void removeObstaclesOutsideStoredVolume();
    virtual const TWaypointCostMap& getWaypointCostMap() const;
    // Lets go of the loaded tiles that do not overlap the area (saving them); tiles still loading stay.
    virtual void unloadTilesOutsideArea(
        const zarno::worldmap::TWorldMapCoordinate& Origin, const zarno::worldmap::TWorldMapExtent& Extent);
    // Loads the tiles the area touches and lets go of those more than 128 fields outside it.
    virtual void updateVisibleArea(
        const zarno::worldmap::TWorldMapCoordinate& Origin, const zarno::worldmap::TWorldMapExtent& Extent);
    virtual void ensureTileForField(const zarno::worldmap::TWorldMapCoordinate& Field);
    virtual void ensureTile(const TMinimapTileID& TileCoordinate);
    virtual void removeWaypointCostSectors(const std::vector<TMinimapTileID>& TileCoordinates);
    // The tile must be held: std::out_of_range otherwise.
    virtual void copyWaypointCostsOfTile(const TMinimapTileID& TileCoordinate);

    // Drops every held tile unsaved and loads the tiles of the area anew: the files on disk were replaced.
    void reloadTilesInArea(const zarno::worldmap::TWorldMapCoordinate& FirstCorner,
        const zarno::worldmap::TWorldMapCoordinate& SecondCorner);
    // Tiles shipped with the program; the player's own files still fill what they leave open.
    void loadDefaultTilesFromDirectory(const QString& Directory);
    void createTileAndRequestLoad(const TMinimapTileID& TileCoordinate);

Q_SIGNALS:
    void startLoadingMinimapTileFromDisk(TMinimapTileID MinimapTileID);
    void startSavingMinimapTileToDisk(std::shared_ptr<TMinimapTile> pMinimapTile);
    void minimapTileChanged(std::shared_ptr<TMinimapTile> pMinimapTile);
    // Emitted by others after they replaced the minimap files on disk.
    void reloadVisibleMinimap();

public Q_SLOTS:
    // A tile's disk content: merged under what was explored since the tile was made.
    virtual void loadingMinimapTileSucceeded(TMinimapTile MinimapTileFromDisk);
    // No file: the tile in memory is all there is and may be saved.
    virtual void loadingMinimapTileFailed(TMinimapTileID MinimapTileID);
    // Hands every loaded tile to saving and lets go of it.
    virtual void saveAllTilesToDisk();

private Q_SLOTS:
    void onAsyncEmitTileChangedTimerTimeout();

private:
    void noteTileChanged(const TMinimapTileID& TileCoordinate);
    // The held tile of a field, made (and asked of the disk) when missing.
    TMinimapTile& tileForWriting(const zarno::worldmap::TWorldMapCoordinate& Field);
    // Called wherever m_Tiles changes: the remembered tile may be gone.
    void forgetLastWrittenTile();
    // Saves and removes the loaded tiles the test selects, then drops their cost sectors.
    template <typename TPredicate> void letGoOfLoadedTiles(TPredicate IsLetGo);

    std::shared_ptr<zarno::worldmap::TWorldMapStorage> m_pWorldMapStorage;
    TTileMap m_Tiles;
    TObstacleSet m_Obstacles;
    TWaypointCostMap m_WaypointCostMap;
    int m_CurrentFloor = 0;
    std::set<TMinimapTileID> m_ChangedTiles;
    // A view's fields come in runs on one tile: the tile written last is tried before the tile map, and the tile
    // noted last is not looked up in m_ChangedTiles again. That set is only ever cleared whole, so the tile noted
    // last is in it while it is not empty.
    TMinimapTile* m_pLastWrittenTile = nullptr;
    TMinimapTileID m_LastWrittenTileCoordinate;
    TMinimapTileID m_LastNotedTile;
    QTimer m_AsyncEmitTileChangedTimer;
    ::shared::TQtConnectionManager m_Connections;
};

} // namespace zarno::minimap
