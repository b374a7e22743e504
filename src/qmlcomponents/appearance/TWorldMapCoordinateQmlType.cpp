/*
 * Wraps a map coordinate as a QObject that QML can read, change, compare and measure from. Both
 * factories meet in the one that copies the value into a parentless object and leaves its lifetime
 * to the JavaScript garbage collector. Setters write only a differing value and then emit the one
 * signal that x, y and z share.
 */
#include "qmlcomponents/appearance/TWorldMapCoordinateQmlType.h"

#include <QQmlEngine>

#include <cmath>

namespace zarno::qmlcomponents {

TWorldMapCoordinateQmlType::TWorldMapCoordinateQmlType(QObject* pParent)
    : QObject(pParent)
{
}

TWorldMapCoordinateQmlType::~TWorldMapCoordinateQmlType() = default;

TWorldMapCoordinateQmlType* TWorldMapCoordinateQmlType::create(const zarno::worldmap::TWorldMapCoordinate& Coordinate)
{
    auto* pCoordinate = new TWorldMapCoordinateQmlType();
    pCoordinate->m_Coordinate = Coordinate;
    QQmlEngine::setObjectOwnership(pCoordinate, QQmlEngine::JavaScriptOwnership);
    return pCoordinate;
}

TWorldMapCoordinateQmlType* TWorldMapCoordinateQmlType::create(int X, int Y, int Z)
{
    return create(zarno::worldmap::TWorldMapCoordinate(X, Y, Z));
}

bool TWorldMapCoordinateQmlType::equals(TWorldMapCoordinateQmlType* pOther) const
{
    return pOther != nullptr && pOther->m_Coordinate == m_Coordinate;
}

int TWorldMapCoordinateQmlType::distanceTo(TWorldMapCoordinateQmlType* pOther) const
{
    if (pOther == nullptr) {
        return 0;
    }
    // Widening to double before subtracting avoids int overflow for far-apart fields. From (100,
    // 100) to (103, 105) the sum of squares is 9 + 25 = 34, the root about 5.83 and the result 5.
    const double DeltaX = static_cast<double>(pOther->m_Coordinate.x) - m_Coordinate.x;
    const double DeltaY = static_cast<double>(pOther->m_Coordinate.y) - m_Coordinate.y;
    return static_cast<int>(std::sqrt(DeltaX * DeltaX + DeltaY * DeltaY));
}

void TWorldMapCoordinateQmlType::setX(int X)
{
    writeComponentOfCoordinate(m_Coordinate.x, X);
}

void TWorldMapCoordinateQmlType::setY(int Y)
{
    writeComponentOfCoordinate(m_Coordinate.y, Y);
}

void TWorldMapCoordinateQmlType::setZ(int Z)
{
    writeComponentOfCoordinate(m_Coordinate.z, Z);
}

void TWorldMapCoordinateQmlType::setCoordinate(const zarno::worldmap::TWorldMapCoordinate& Coordinate)
{
    if (Coordinate != m_Coordinate) {
        m_Coordinate = Coordinate;
        Q_EMIT coordinateChanged();
    }
}

// Stored must refer to a component of m_Coordinate, as the signal announces that member. An equal
// value emits nothing, so bindings are not evaluated again for no change.
void TWorldMapCoordinateQmlType::writeComponentOfCoordinate(qint32& Stored, int Value)
{
    if (Value != Stored) {
        Stored = Value;
        Q_EMIT coordinateChanged();
    }
}

} // namespace zarno::qmlcomponents
