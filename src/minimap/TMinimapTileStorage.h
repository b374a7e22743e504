#pragma once

#include "minimap/TWaypointCostMap.h"
#include "worldmap/TWorldMapCoordinate.h"

#include <QColor>
#include <QObject>

#include <memory>
#include <set>

namespace zarno::worldmap {
class TWorldMapStorage;
}

namespace zarno::minimap {

// The player's own map of the fields the client has seen. Path finding reads its waypoint costs and the
// positions flagged as obstacles; the world map writes every field of the current floor it learns about.
class TMinimapTileStorage : public QObject
{
    Q_OBJECT

public:
    using TObstacleSet = std::set<zarno::worldmap::TWorldMapCoordinate>;

    explicit TMinimapTileStorage(QObject* pParent = nullptr);
    ~TMinimapTileStorage() override;

    virtual void setWorldMapStorage(std::shared_ptr<zarno::worldmap::TWorldMapStorage> pWorldMapStorage);
    // A new floor re-reads what the world map holds of it.
    virtual void setCurrentFloor(int Floor);
    // After the world map's volume moved: the fields of the current floor inside it that it does not hold are
    // known to be empty (black, impassable).
    virtual void markFieldlessPositions();
    virtual int getCurrentFloor() const;
    virtual void onWorldMapFieldChanged(const zarno::worldmap::TWorldMapCoordinate& Coordinate);
    virtual void updateFieldFromWorldMap(const zarno::worldmap::TWorldMapCoordinate& Coordinate);
    virtual void setFieldData(const zarno::worldmap::TWorldMapCoordinate& Coordinate, const QColor& Color,
        quint8 WaypointCost, bool Impassable, bool Obstacle);
    virtual const TObstacleSet& getObstacles() const;
    // Drops the obstacles that lie outside the world map's stored area; without a world map there is nothing
    // to compare against and the set stays as it is.
    virtual void removeObstaclesOutsideStoredVolume();
    virtual const TWaypointCostMap& getWaypointCostMap() const;

private:
    std::shared_ptr<zarno::worldmap::TWorldMapStorage> m_pWorldMapStorage;
    int m_CurrentFloor = -1;
    TObstacleSet m_Obstacles;
    TWaypointCostMap m_WaypointCostMap;
};

} // namespace zarno::minimap
