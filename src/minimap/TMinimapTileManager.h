#pragma once

#include "worldmap/TWorldMapCoordinate.h"

#include <map>
#include <memory>
#include <mutex>
#include <tuple>

namespace zarno::minimap {

class TMinimapTile;

// The minimap tiles the client has, by the tile that holds a field. Read by the renderer's thread as well.
class TMinimapTileManager
{
public:
    virtual ~TMinimapTileManager() = default;

    // Empty when the client has no tile there.
    virtual std::shared_ptr<TMinimapTile> tile(const zarno::worldmap::TWorldMapCoordinate& Coordinate) const;
    virtual void storeTile(const zarno::worldmap::TWorldMapCoordinate& Coordinate, std::shared_ptr<TMinimapTile> pTile);

private:
    using TTileKey = std::tuple<qint32, qint32, qint32>;
    static TTileKey keyOf(const zarno::worldmap::TWorldMapCoordinate& Coordinate);

    mutable std::mutex m_Mutex;
    std::map<TTileKey, std::shared_ptr<TMinimapTile>> m_Tiles;
};

} // namespace zarno::minimap
