#include "minimap/TMinimapTileStorage.h"

namespace zarno::minimap {

TMinimapTileStorage::TMinimapTileStorage(QObject* pParent)
    : QObject(pParent)
{
}

const TMinimapTileStorage::TObstacleSet& TMinimapTileStorage::getObstacles() const
{
    return m_Obstacles;
}

void TMinimapTileStorage::removeObstaclesOutsideStoredVolume()
{
    // No world-map storage is attached yet, so no obstacle can be known to lie outside its volume.
}

const TWaypointCostMap& TMinimapTileStorage::getWaypointCostMap() const
{
    return m_WaypointCostMap;
}

} // namespace zarno::minimap
