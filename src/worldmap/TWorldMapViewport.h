#pragma once

#include "shared/geometry/TWorldMapCoordinate.h"
#include "shared/geometry/TWorldMapCuboid.h"
#include "shared/geometry/TWorldMapExtent.h"
#include "shared/geometry/TWorldMapSubfieldCoordinate.h"

#include <QObject>

namespace zarno::worldmap {

// The part of the world a map view shows: a centre in subfield units (normally the player), the visible fields
// with extra columns and rows around them, and the volume of fields that must be known to draw it.
class TWorldMapViewport : public QObject
{
    Q_OBJECT

public:
    TWorldMapViewport();
    ~TWorldMapViewport() override;

    virtual void setCenterSubfieldCoordinate(const TWorldMapSubfieldCoordinate& Center);
    // Centres on the field's top-left corner.
    virtual void setCenterCoordinate(const TWorldMapCoordinate& Field);
    // Width and height in subfield units: the view's fields, rounded up, plus the margins.
    virtual void setViewSize(quint32 Width, quint32 Height);
    virtual TWorldMapCuboid volume() const;
    // The classic 15 × 11 fields of the player's floor around the centre.
    virtual TWorldMapCuboid playerArea() const;
    // The visible area's top-left corner in world pixels, the centre's offset within its field included.
    virtual TWorldMapSubfieldCoordinate visibleTopLeftSubfieldCoordinate() const;
    virtual TWorldMapSubfieldCoordinate centerSubfieldCoordinate() const;
    virtual TWorldMapCoordinate centerCoordinate() const;
    virtual qint32 centerFloor() const;
    // The top-left corner of the visible fields, the margins left out: the centre minus half the visible
    // extent.
    virtual TWorldMapSubfieldCoordinate visibleCenterOffsetSubfieldCoordinate() const;
    virtual void setAdditionalColumns(qint32 Left, qint32 Right);
    virtual void setAdditionalRows(qint32 Top, qint32 Bottom);

    qint32 visibleWidth() const;
    qint32 visibleHeight() const;

Q_SIGNALS:
    void worldMapVolumeChanged();

private:
    void resetToClassicView();
    // The field at the top-left of the volume around a centre, on the given floor.
    TWorldMapCoordinate topLeftFieldAround(const TWorldMapSubfieldCoordinate& Center, qint32 Floor) const;

    qint32 m_AdditionalColumnsLeft = 1;
    qint32 m_AdditionalColumnsRight = 2;
    qint32 m_AdditionalRowsTop = 1;
    qint32 m_AdditionalRowsBottom = 2;
    TWorldMapCoordinate m_VolumeTopLeft;
    TWorldMapExtent m_VolumeExtent { 18, 14, 8 };
    TWorldMapSubfieldCoordinate m_Center { 256, 192, 4 };
};

} // namespace zarno::worldmap
