#pragma once

#include "shared/geometry/TWorldMapCuboid.h"

#include <QObject>

namespace zarno::qmlcomponents {

class TWorldMapCoordinateQmlType;

// A box of fields over several floors, handed to QML as a property or a result. Every read makes a new
// coordinate object that the QML engine frees.
class TWorldMapCuboidQmlType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(zarno::qmlcomponents::TWorldMapCoordinateQmlType* highestTopLeftCoordinate READ highestTopLeftCoordinate
            CONSTANT)
    Q_PROPERTY(zarno::qmlcomponents::TWorldMapCoordinateQmlType* lowestBottomRightCoordinate READ
            lowestBottomRightCoordinate CONSTANT)
    Q_PROPERTY(zarno::qmlcomponents::TWorldMapCoordinateQmlType* extent READ extent CONSTANT)

public:
    explicit TWorldMapCuboidQmlType(QObject* pParent = nullptr);
    explicit TWorldMapCuboidQmlType(const zarno::worldmap::TWorldMapCuboid& Cuboid, QObject* pParent = nullptr);
    ~TWorldMapCuboidQmlType() override;

    Q_INVOKABLE zarno::qmlcomponents::TWorldMapCoordinateQmlType*
    calculateWorldMapCoordinateForIndexByColumnFirstAndSkyToGroundIncludingShearing(int Index) const;

    TWorldMapCoordinateQmlType* highestTopLeftCoordinate() const;
    TWorldMapCoordinateQmlType* lowestBottomRightCoordinate() const;
    TWorldMapCoordinateQmlType* extent() const;

    const zarno::worldmap::TWorldMapCuboid& cuboid() const { return m_Cuboid; }

private:
    zarno::worldmap::TWorldMapCuboid m_Cuboid;
};

} // namespace zarno::qmlcomponents
