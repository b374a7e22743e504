#pragma once

#include "worldmap/TWorldMapCoordinate.h"

#include <QImage>

namespace zarno::minimap {

// One 256 x 256 field square of the minimap on one floor: its colours and its waypoint costs as images.
class TMinimapTile
{
public:
    static constexpr qint32 SideLength = 256;

    TMinimapTile(QImage ColorImage, QImage WaypointCostImage)
        : m_ColorImage(std::move(ColorImage))
        , m_WaypointCostImage(std::move(WaypointCostImage))
    {
    }
    virtual ~TMinimapTile() = default;

    // The coordinate names any field of the tile.
    virtual QImage colorImage(const zarno::worldmap::TWorldMapCoordinate& Coordinate) const { return m_ColorImage; }
    virtual QImage waypointCostImage(const zarno::worldmap::TWorldMapCoordinate& Coordinate) const
    {
        return m_WaypointCostImage;
    }

private:
    QImage m_ColorImage;
    QImage m_WaypointCostImage;
};

} // namespace zarno::minimap
