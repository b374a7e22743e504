#pragma once

#include "minimap/TMinimapMarker.h"

#include <QObject>

#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace zarno::minimap {

// The client's minimap markers, at most one per field, ordered by x, then y, then z. Every change asks for a
// delayed save, so that many changes in one pass of the event loop lead to one write.
class TMinimapMarkerStorage : public QObject
{
    Q_OBJECT

public:
    TMinimapMarkerStorage();
    ~TMinimapMarkerStorage() override;

    // An empty pointer when the field has no marker.
    virtual std::shared_ptr<TMinimapMarker> getMarker(const zarno::worldmap::TWorldMapCoordinate& Coordinate) const;
    // Replaces any marker on the marker's field.
    virtual void setMarker(const TMinimapMarker& Marker);
    virtual void removeMarker(const zarno::worldmap::TWorldMapCoordinate& Coordinate);
    virtual std::vector<std::shared_ptr<TMinimapMarker>> getAllMarkers() const;
    virtual bool hasUnsavedChanges() const;

Q_SIGNALS:
    // Asks the owner for one call of onDelayedCallback on a later pass of the event loop.
    void requestDelayedCallback();
    void markersChanged();

public Q_SLOTS:
    // The changes of a pass of the event loop are written together here once the marker file's disk object
    // exists; until then they stay unsaved.
    virtual void onDelayedCallback();

private:
    using TMarkerKey = std::tuple<qint32, qint32, qint32>;
    static TMarkerKey keyOf(const zarno::worldmap::TWorldMapCoordinate& Coordinate);
    void announceChange();

    std::map<TMarkerKey, std::shared_ptr<TMinimapMarker>> m_Markers;
    bool m_Unsaved = false;
};

} // namespace zarno::minimap
