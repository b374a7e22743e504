/*
 * Keeps path costs in sectors of 256 x 256 bytes and turns a field's position into a sector and a
 * byte within it. The sectors lie unsorted in a vector, so a lookup is a linear search by origin.
 * Writes first try the sector written last and add a missing one, while reads leave the map as it
 * is. A pointer from findSector() must not be kept across removeSectors(), which frees the bytes
 * of the sectors it removes.
 */
#include "worldmap/TWaypointCostMap.h"

#include <QImage>

#include <algorithm>
#include <cstring>

namespace zarno::minimap {

using zarno::worldmap::TWorldMapCoordinate;

TWorldMapCoordinate TWaypointCostMap::sectorOrigin(const TWorldMapCoordinate& Coordinate)
{
    // Integer division drops the rest: x 1000 gives origin 768, and indexInSector() covers the
    // remaining 232. Division rounds towards zero, so this holds for positions from 0 up.
    return TWorldMapCoordinate(
        Coordinate.x / SectorSize * SectorSize, Coordinate.y / SectorSize * SectorSize, Coordinate.z);
}

const quint8* TWaypointCostMap::findSector(const TWorldMapCoordinate& TileCoordinate) const
{
    // Compares whole origins, so a field inside the tile finds nothing unless it is passed through
    // sectorOrigin() first.
    const auto Found = std::find_if(m_Sectors.begin(), m_Sectors.end(),
        [&TileCoordinate](const TSector& Sector) { return Sector.origin == TileCoordinate; });
    return Found == m_Sectors.end() ? nullptr : Found->values.data();
}

TWaypointCostMap::TSector& TWaypointCostMap::ensureSector(const TWorldMapCoordinate& TileCoordinate)
{
    const auto Found = std::find_if(m_Sectors.begin(), m_Sectors.end(),
        [&TileCoordinate](const TSector& Sector) { return Sector.origin == TileCoordinate; });
    if (Found != m_Sectors.end())
        return *Found;
    // Adding can move the vector's elements, so a TSector reference obtained earlier must not be
    // used after this.
    m_Sectors.push_back(TSector { TileCoordinate, std::vector<quint8>(SectorBytes, UnknownCost) });
    return m_Sectors.back();
}

void TWaypointCostMap::setSectorTileValue(const TWorldMapCoordinate& Coordinate, quint8 Value)
{
    // The world has no negative fields; such a position would index before its sector.
    if (Coordinate.x < 0 || Coordinate.y < 0)
        return;
    // The range is tested before the origin, because after a removal the index can lie past the
    // end or name another sector.
    if (m_LastWrittenSector < m_Sectors.size()) {
        TSector& Last = m_Sectors[m_LastWrittenSector];
        if (Last.origin.z == Coordinate.z && Last.origin.x == Coordinate.x / SectorSize * SectorSize
            && Last.origin.y == Coordinate.y / SectorSize * SectorSize) {
            Last.values[indexInSector(Coordinate)] = Value;
            return;
        }
    }
    TSector& Sector = ensureSector(sectorOrigin(Coordinate));
    // Remembered as an index and not as a pointer, since the vector may move its elements when it
    // grows.
    m_LastWrittenSector = static_cast<size_t>(&Sector - m_Sectors.data());
    Sector.values[indexInSector(Coordinate)] = Value;
}

quint8 TWaypointCostMap::getSectorTileValue(const TWorldMapCoordinate& Coordinate) const
{
    // Matches the write, which ignores such positions.
    if (Coordinate.x < 0 || Coordinate.y < 0)
        return UnknownCost;
    const quint8* pSector = findSector(sectorOrigin(Coordinate));
    return pSector ? pSector[indexInSector(Coordinate)] : UnknownCost;
}

void TWaypointCostMap::copySectorFromImage(const TWorldMapCoordinate& TileCoordinate, const QImage& Image)
{
    if (Image.format() != QImage::Format_Indexed8 || Image.width() != SectorSize || Image.height() != SectorSize)
        return;
    // The coordinate is taken as the origin as it stands, so it must be the tile's top left field;
    // otherwise lookups by field would not find the sector.
    TSector& Sector = ensureSector(TileCoordinate);
    // Lines of an 8-bit image are padded to 4 bytes, which a 256-wide line already is; copy line by line anyway
    // so that a padded layout could never shift the fields.
    for (int Line = 0; Line < SectorSize; ++Line)
        std::memcpy(Sector.values.data() + Line * SectorSize, Image.constScanLine(Line), SectorSize);
}

void TWaypointCostMap::removeSectors(const std::vector<TWorldMapCoordinate>& TileCoordinates)
{
    // The remaining sectors keep their order. Coordinates without a sector, or listed twice,
    // change nothing.
    m_Sectors.erase(std::remove_if(m_Sectors.begin(), m_Sectors.end(),
                        [&TileCoordinates](const TSector& Sector) {
                            return std::find(TileCoordinates.begin(), TileCoordinates.end(), Sector.origin)
                                != TileCoordinates.end();
                        }),
        m_Sectors.end());
}

} // namespace zarno::minimap
