#pragma once

#include "minimap/TMinimapTileStorage.h"

#include <QStringList>

// A path-finding source drawn as ASCII rows placed with their top-left character at Origin:
//   '#' costs 255 (impassable), '.' costs 1, '?' is left unknown (no sector is made for it),
//   'S' and 'T' mark the start and the target on fields of cost 1, 'X' marks a target of cost 255,
//   'o' is a field of cost 1 that is also flagged as an obstacle.
// Fields outside the rows are unknown as well.
class TAsciiMapTileStorage : public zarno::minimap::TMinimapTileStorage
{
public:
    TAsciiMapTileStorage(const zarno::worldmap::TWorldMapCoordinate& Origin, const QStringList& Rows);

    const TObstacleSet& getObstacles() const override { return m_Obstacles; }
    const zarno::minimap::TWaypointCostMap& getWaypointCostMap() const override { return m_Costs; }

    void addObstacle(const zarno::worldmap::TWorldMapCoordinate& Field) { m_Obstacles.insert(Field); }
    const zarno::worldmap::TWorldMapCoordinate& start() const { return m_Start; }
    const zarno::worldmap::TWorldMapCoordinate& target() const { return m_Target; }
    // The character drawn at a field, ' ' outside the rows.
    QChar charAt(const zarno::worldmap::TWorldMapCoordinate& Field) const;

private:
    zarno::worldmap::TWorldMapCoordinate m_Origin;
    QStringList m_Rows;
    TObstacleSet m_Obstacles;
    zarno::minimap::TWaypointCostMap m_Costs;
    zarno::worldmap::TWorldMapCoordinate m_Start;
    zarno::worldmap::TWorldMapCoordinate m_Target;
};
