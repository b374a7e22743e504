#pragma once

#include "minimap/TMinimapMarker.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <cstdint>

namespace zarno::minimap {

// One marker's data as its QML item sees it; the overlay keeps it in place, so an item outlives text, symbol and
// time stamp changes of its marker.
class TMinimapMarkerQmlRenderInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString tooltiptext READ tooltiptext NOTIFY tooltiptextChanged)
    Q_PROPERTY(QString symbol READ symbol NOTIFY symbolChanged)
    Q_PROPERTY(QDateTime lastModifiedTimestamp READ lastModifiedTimestamp NOTIFY lastModifiedTimestampChanged)

public:
    TMinimapMarkerQmlRenderInfo();
    ~TMinimapMarkerQmlRenderInfo() override;

    QString tooltiptext() const { return m_Text; }
    // The symbol's picture from the "minimap-markers" image provider.
    QString symbol() const;
    QDateTime lastModifiedTimestamp() const { return m_LastModifiedTimestamp; }

    const zarno::worldmap::TWorldMapCoordinate& coordinate() const { return m_Coordinate; }
    uint8_t symbolId() const { return m_Symbol; }
    const QString& text() const { return m_Text; }
    TMinimapMarker toMarker() const;

    // Takes the marker's data and announces text, symbol and time stamp, each only when it changed.
    void setMarker(const TMinimapMarker& Marker);

Q_SIGNALS:
    void tooltiptextChanged();
    void symbolChanged();
    void lastModifiedTimestampChanged();

private:
    zarno::worldmap::TWorldMapCoordinate m_Coordinate { 0, 0, 0 };
    uint8_t m_Symbol = 0;
    QString m_Text;
    QDateTime m_LastModifiedTimestamp;
};

} // namespace zarno::minimap
