/*
 * Wraps a subfield coordinate as a QObject for QML, with change signals and comparison by value.
 * The factory taking three numbers builds a coordinate and passes it to the other, which copies it
 * into a new object. The component setters share one helper that signals only real changes.
 */
#include "qmlcomponents/appearance/TWorldMapSubfieldCoordinateQmlType.h"

#include <QQmlEngine>

namespace zarno::qmlcomponents {

TWorldMapSubfieldCoordinateQmlType::TWorldMapSubfieldCoordinateQmlType(QObject* pParent)
    : QObject(pParent)
{
}

TWorldMapSubfieldCoordinateQmlType::~TWorldMapSubfieldCoordinateQmlType() = default;

TWorldMapSubfieldCoordinateQmlType* TWorldMapSubfieldCoordinateQmlType::create(
    const zarno::worldmap::TWorldMapSubfieldCoordinate& Coordinate)
{
    auto* pCoordinate = new TWorldMapSubfieldCoordinateQmlType();
    pCoordinate->m_Coordinate = Coordinate;
    // The object has no parent to delete it, so ownership is given to the engine explicitly; C++
    // callers must not delete it or keep the pointer for long.
    QQmlEngine::setObjectOwnership(pCoordinate, QQmlEngine::JavaScriptOwnership);
    return pCoordinate;
}

TWorldMapSubfieldCoordinateQmlType* TWorldMapSubfieldCoordinateQmlType::create(int SubfieldX, int SubfieldY, int Z)
{
    return create(zarno::worldmap::TWorldMapSubfieldCoordinate(SubfieldX, SubfieldY, Z));
}

bool TWorldMapSubfieldCoordinateQmlType::equals(TWorldMapSubfieldCoordinateQmlType* pOther) const
{
    // Null compares as unequal, so QML may pass a property that is not set.
    return pOther != nullptr && pOther->m_Coordinate == m_Coordinate;
}

void TWorldMapSubfieldCoordinateQmlType::setSubfieldX(int SubfieldX)
{
    writeComponentOfSubfieldCoordinate(m_Coordinate.x, SubfieldX);
}

void TWorldMapSubfieldCoordinateQmlType::setSubfieldY(int SubfieldY)
{
    writeComponentOfSubfieldCoordinate(m_Coordinate.y, SubfieldY);
}

void TWorldMapSubfieldCoordinateQmlType::setZ(int Z)
{
    writeComponentOfSubfieldCoordinate(m_Coordinate.z, Z);
}

void TWorldMapSubfieldCoordinateQmlType::setCoordinate(const zarno::worldmap::TWorldMapSubfieldCoordinate& Coordinate)
{
    if (Coordinate != m_Coordinate) {
        m_Coordinate = Coordinate;
        // Emitted once, after all three components are in place, so a handler never sees a mix of
        // old and new values.
        Q_EMIT coordinateChanged();
    }
}

void TWorldMapSubfieldCoordinateQmlType::writeComponentOfSubfieldCoordinate(qint32& Stored, int Value)
{
    if (Value != Stored) {
        Stored = Value;
        Q_EMIT coordinateChanged();
    }
}

} // namespace zarno::qmlcomponents
