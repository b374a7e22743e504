#pragma once

#include "shared/geometry/TWorldMapCoordinate.h"

#include <QObject>

namespace zarno::qmlcomponents {

// A map field (x, y, floor) for QML.
class TWorldMapCoordinateQmlType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int x READ x WRITE setX NOTIFY coordinateChanged)
    Q_PROPERTY(int y READ y WRITE setY NOTIFY coordinateChanged)
    Q_PROPERTY(int z READ z WRITE setZ NOTIFY coordinateChanged)

public:
    explicit TWorldMapCoordinateQmlType(QObject* pParent = nullptr);
    ~TWorldMapCoordinateQmlType() override;

    // A new object that the QML engine frees.
    static TWorldMapCoordinateQmlType* create(const zarno::worldmap::TWorldMapCoordinate& Coordinate);
    static TWorldMapCoordinateQmlType* create(int X, int Y, int Z);

    Q_INVOKABLE bool equals(zarno::qmlcomponents::TWorldMapCoordinateQmlType* pOther) const;
    // The straight distance on the map, truncated; floors do not count.
    Q_INVOKABLE int distanceTo(zarno::qmlcomponents::TWorldMapCoordinateQmlType* pOther) const;

    int x() const { return m_Coordinate.x; }
    void setX(int X);
    int y() const { return m_Coordinate.y; }
    void setY(int Y);
    int z() const { return m_Coordinate.z; }
    void setZ(int Z);

    const zarno::worldmap::TWorldMapCoordinate& coordinate() const { return m_Coordinate; }
    void setCoordinate(const zarno::worldmap::TWorldMapCoordinate& Coordinate);

Q_SIGNALS:
    void coordinateChanged();

private:
    void writeComponentOfCoordinate(qint32& Stored, int Value);

    zarno::worldmap::TWorldMapCoordinate m_Coordinate;
};

} // namespace zarno::qmlcomponents
