/*
 * Exposes a cuboid to QML as read-only data by turning its corners, its extent and indexed fields
 * into coordinate objects. The cuboid is set only at construction, which is what lets the
 * properties be CONSTANT. Since each call builds a separate object, changing a returned coordinate
 * in QML leaves the cuboid as it was, and two reads have to be compared with equals() rather than
 * by identity.
 */
#include "qmlcomponents/appearance/TWorldMapCuboidQmlType.h"

#include "qmlcomponents/appearance/TWorldMapCoordinateQmlType.h"

namespace zarno::qmlcomponents {

TWorldMapCuboidQmlType::TWorldMapCuboidQmlType(QObject* pParent)
    : QObject(pParent)
{
}

TWorldMapCuboidQmlType::TWorldMapCuboidQmlType(const zarno::worldmap::TWorldMapCuboid& Cuboid, QObject* pParent)
    : QObject(pParent)
    , m_Cuboid(Cuboid)
{
}

TWorldMapCuboidQmlType::~TWorldMapCuboidQmlType() = default;

TWorldMapCoordinateQmlType*
TWorldMapCuboidQmlType::calculateWorldMapCoordinateForIndexByColumnFirstAndSkyToGroundIncludingShearing(int Index) const
{
    return TWorldMapCoordinateQmlType::create(
        m_Cuboid.calculateWorldMapCoordinateForIndexByColumnFirstAndSkyToGroundIncludingShearing(Index));
}

TWorldMapCoordinateQmlType* TWorldMapCuboidQmlType::highestTopLeftCoordinate() const
{
    return TWorldMapCoordinateQmlType::create(m_Cuboid.highestTopLeftCoordinate);
}

TWorldMapCoordinateQmlType* TWorldMapCuboidQmlType::lowestBottomRightCoordinate() const
{
    return TWorldMapCoordinateQmlType::create(m_Cuboid.lowestBottomRightCoordinate);
}

TWorldMapCoordinateQmlType* TWorldMapCuboidQmlType::extent() const
{
    return TWorldMapCoordinateQmlType::create(m_Cuboid.extent.x, m_Cuboid.extent.y, m_Cuboid.extent.z);
}

} // namespace zarno::qmlcomponents
