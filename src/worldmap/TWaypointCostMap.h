#pragma once

#include "shared/geometry/TWorldMapCoordinate.h"

#include <QtGlobal>

#include <vector>

class QImage;

namespace zarno::minimap {

// The waypoint costs of the minimap tiles in one byte per field, for path finding without touching images:
// 0 to 250 the walking cost, 254 nothing known, 255 impassable. A sector holds the 256 x 256 fields of one tile,
// field (x, y) at (x mod 256) + 256 x (y mod 256); sectors are kept in the order they were created.
class TWaypointCostMap
{
public:
    static constexpr int SectorSize = 256;
    static constexpr int SectorBytes = SectorSize * SectorSize;
    static constexpr quint8 UnknownCost = 254;

    // Writes one field's byte; a missing sector is first added, filled with UnknownCost.
    void setSectorTileValue(const zarno::worldmap::TWorldMapCoordinate& Coordinate, quint8 Value);
    // The field's byte, or UnknownCost when no sector holds the field.
    quint8 getSectorTileValue(const zarno::worldmap::TWorldMapCoordinate& Coordinate) const;
    // Takes the 65,536 bytes of a 256 x 256 Format_Indexed8 image as the tile's sector; any other image is
    // ignored, since its bytes would not line up with the fields.
    void copySectorFromImage(const zarno::worldmap::TWorldMapCoordinate& TileCoordinate, const QImage& Image);
    void removeSectors(const std::vector<zarno::worldmap::TWorldMapCoordinate>& TileCoordinates);

    // The bytes of the sector whose origin is TileCoordinate, or null. Lets a reader of many fields find each
    // sector once instead of once per field.
    const quint8* findSector(const zarno::worldmap::TWorldMapCoordinate& TileCoordinate) const;
    // The origin of the sector that holds a field.
    static zarno::worldmap::TWorldMapCoordinate sectorOrigin(const zarno::worldmap::TWorldMapCoordinate& Coordinate);
    static int indexInSector(const zarno::worldmap::TWorldMapCoordinate& Coordinate)
    {
        return (Coordinate.x % SectorSize) + (Coordinate.y % SectorSize) * SectorSize;
    }

private:
    struct TSector
    {
        zarno::worldmap::TWorldMapCoordinate origin;
        std::vector<quint8> values;
    };

    TSector& ensureSector(const zarno::worldmap::TWorldMapCoordinate& TileCoordinate);

    std::vector<TSector> m_Sectors;
    // The sector written last, tried first: a view's fields come in runs on one sector. Checked before each use,
    // so removals need not reset it.
    size_t m_LastWrittenSector = 0;
};

} // namespace zarno::minimap
