#include "minimap/TMinimapTileStorage.h"

#include "minimap/TMinimapDataOfOneField.h"
#include "shared/ColorCodes.h"
#include "worldmap/TWorldMapStorage.h"

namespace zarno::minimap {

TMinimapTileStorage::TMinimapTileStorage(QObject* pParent)
    : QObject(pParent)
{
}

TMinimapTileStorage::~TMinimapTileStorage() = default;

void TMinimapTileStorage::setWorldMapStorage(std::shared_ptr<zarno::worldmap::TWorldMapStorage> pWorldMapStorage)
{
    m_pWorldMapStorage = std::move(pWorldMapStorage);
}

void TMinimapTileStorage::setCurrentFloor(int Floor)
{
    if (Floor == m_CurrentFloor)
        return;
    m_CurrentFloor = Floor;
    if (!m_pWorldMapStorage)
        return;
    for (const auto& [Coordinate, Data] : m_pWorldMapStorage->minimapDataOfFloor(Floor))
        setFieldData(Coordinate, Data.color, Data.speed, Data.notWalkable, Data.blocks);
}

void TMinimapTileStorage::markFieldlessPositions()
{
    if (!m_pWorldMapStorage)
        return;
    const zarno::worldmap::TWorldMapCuboid Volume = m_pWorldMapStorage->storedVolume();
    const zarno::worldmap::TWorldMapCoordinate& TopLeft = Volume.highestTopLeftCoordinate;
    if (m_CurrentFloor < TopLeft.z || m_CurrentFloor >= Volume.lowestBottomRightCoordinate.z)
        return;
    // The volume's area on the current floor, sheared one field up and left per floor below its highest.
    const qint32 Shear = m_CurrentFloor - TopLeft.z;
    for (qint32 Column = 0; Column < Volume.extent.x; ++Column) {
        for (qint32 Row = 0; Row < Volume.extent.y; ++Row) {
            const zarno::worldmap::TWorldMapCoordinate Field(
                TopLeft.x + Column - Shear, TopLeft.y + Row - Shear, m_CurrentFloor);
            if (!m_pWorldMapStorage->hasField(Field))
                setFieldData(Field, zarno::shared::colorFromWebSafeIndex(0), 255, true, false);
        }
    }
}

int TMinimapTileStorage::getCurrentFloor() const
{
    return m_CurrentFloor;
}

void TMinimapTileStorage::onWorldMapFieldChanged(const zarno::worldmap::TWorldMapCoordinate& Coordinate)
{
    if (Coordinate.z == m_CurrentFloor)
        updateFieldFromWorldMap(Coordinate);
}

void TMinimapTileStorage::updateFieldFromWorldMap(const zarno::worldmap::TWorldMapCoordinate& Coordinate)
{
    if (!m_pWorldMapStorage)
        return;
    const auto pData = m_pWorldMapStorage->minimapDataAt(Coordinate);
    setFieldData(Coordinate, pData->color, pData->speed, pData->notWalkable, pData->blocks);
}

void TMinimapTileStorage::setFieldData(const zarno::worldmap::TWorldMapCoordinate& Coordinate, const QColor& Color,
    quint8 WaypointCost, bool Impassable, bool Obstacle)
{
    Q_UNUSED(Color) // the tiles' colour layer is not kept here yet; path finding needs only costs and obstacles
    if (Obstacle)
        m_Obstacles.insert(Coordinate);
    else
        m_Obstacles.erase(Coordinate);
    m_WaypointCostMap.setSectorTileValue(Coordinate, Impassable ? 255 : WaypointCost);
}

const TMinimapTileStorage::TObstacleSet& TMinimapTileStorage::getObstacles() const
{
    return m_Obstacles;
}

void TMinimapTileStorage::removeObstaclesOutsideStoredVolume()
{
    if (!m_pWorldMapStorage)
        return;
    for (auto It = m_Obstacles.begin(); It != m_Obstacles.end();)
        It = m_pWorldMapStorage->isInStoredVolume(*It) ? std::next(It) : m_Obstacles.erase(It);
}

const TWaypointCostMap& TMinimapTileStorage::getWaypointCostMap() const
{
    return m_WaypointCostMap;
}

} // namespace zarno::minimap
