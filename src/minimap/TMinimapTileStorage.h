#pragma once

#include "minimap/TWaypointCostMap.h"
#include "worldmap/TWorldMapCoordinate.h"

#include <QObject>

#include <set>

namespace zarno::minimap {

// The player's own map of the fields the client has seen. Path finding reads its waypoint costs and the
// positions flagged as obstacles.
class TMinimapTileStorage : public QObject
{
    Q_OBJECT

public:
    using TObstacleSet = std::set<zarno::worldmap::TWorldMapCoordinate>;

    explicit TMinimapTileStorage(QObject* pParent = nullptr);

    virtual const TObstacleSet& getObstacles() const;
    // Drops the obstacles that lie outside the world map's stored area; without a world map there is nothing
    // to compare against and the set stays as it is.
    virtual void removeObstaclesOutsideStoredVolume();
    virtual const TWaypointCostMap& getWaypointCostMap() const;

private:
    TObstacleSet m_Obstacles;
    TWaypointCostMap m_WaypointCostMap;
};

} // namespace zarno::minimap
