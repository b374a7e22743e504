/*
 * Declares a QML object that holds one subfield coordinate by value and offers its components as
 * writable properties. All three properties notify through the same signal, so a change of one
 * makes bindings on the others evaluate again too. C++ code reads or replaces the whole value
 * through coordinate() and setCoordinate().
 */
#pragma once

#include "shared/geometry/TWorldMapSubfieldCoordinate.h"

#include <QObject>

namespace zarno::qmlcomponents {

// One world pixel of a floor (subfieldX, subfieldY, floor) for QML.
class TWorldMapSubfieldCoordinateQmlType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int subfieldX READ subfieldX WRITE setSubfieldX NOTIFY coordinateChanged)
    Q_PROPERTY(int subfieldY READ subfieldY WRITE setSubfieldY NOTIFY coordinateChanged)
    Q_PROPERTY(int z READ z WRITE setZ NOTIFY coordinateChanged)

public:
    explicit TWorldMapSubfieldCoordinateQmlType(QObject* pParent = nullptr);
    ~TWorldMapSubfieldCoordinateQmlType() override;

    // A new object that the QML engine frees.
    static TWorldMapSubfieldCoordinateQmlType* create(const zarno::worldmap::TWorldMapSubfieldCoordinate& Coordinate);
    static TWorldMapSubfieldCoordinateQmlType* create(int SubfieldX, int SubfieldY, int Z);

    Q_INVOKABLE bool equals(zarno::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* pOther) const;

    int subfieldX() const { return m_Coordinate.x; }
    void setSubfieldX(int SubfieldX);
    int subfieldY() const { return m_Coordinate.y; }
    void setSubfieldY(int SubfieldY);
    int z() const { return m_Coordinate.z; }
    void setZ(int Z);

    // The reference points into this object and is valid only while the object lives, which for
    // one made by create() is up to the QML engine.
    const zarno::worldmap::TWorldMapSubfieldCoordinate& coordinate() const { return m_Coordinate; }
    void setCoordinate(const zarno::worldmap::TWorldMapSubfieldCoordinate& Coordinate);

Q_SIGNALS:
    void coordinateChanged();

private:
    void writeComponentOfSubfieldCoordinate(qint32& Stored, int Value);

    zarno::worldmap::TWorldMapSubfieldCoordinate m_Coordinate;
};

} // namespace zarno::qmlcomponents
