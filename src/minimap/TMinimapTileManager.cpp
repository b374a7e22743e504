#include "minimap/TMinimapTileManager.h"

#include "input/IGameAction.h"
#include "minimap/TMinimapTile.h"

namespace zarno::minimap {

TMinimapTileManager::TTileKey TMinimapTileManager::keyOf(const zarno::worldmap::TWorldMapCoordinate& Coordinate)
{
    // Floor division, so that negative coordinates fall into the tile to their west and north.
    const auto origin = [](qint32 Value) {
        return (Value >= 0 ? Value : Value - (TMinimapTile::SideLength - 1)) / TMinimapTile::SideLength;
    };
    return { origin(Coordinate.x), origin(Coordinate.y), Coordinate.z };
}

std::shared_ptr<TMinimapTile> TMinimapTileManager::tile(const zarno::worldmap::TWorldMapCoordinate& Coordinate) const
{
    const std::lock_guard<std::mutex> Lock(m_Mutex);
    const auto Found = m_Tiles.find(keyOf(Coordinate));
    return Found == m_Tiles.end() ? nullptr : Found->second;
}

void TMinimapTileManager::storeTile(
    const zarno::worldmap::TWorldMapCoordinate& Coordinate, std::shared_ptr<TMinimapTile> pTile)
{
    const std::lock_guard<std::mutex> Lock(m_Mutex);
    m_Tiles[keyOf(Coordinate)] = std::move(pTile);
}

void TMinimapTileManager::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    Q_UNUSED(pGameAction)
}

} // namespace zarno::minimap
