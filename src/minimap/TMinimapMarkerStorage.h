#pragma once

#include "minimap/TMinimapMarker.h"
#include "minimap/TMinimapMarkerMap.h"

#include <QObject>

#include <map>
#include <memory>
#include <vector>

namespace zarno::protobuf::minimap {
class MinimapMarkerFileContent;
}

namespace zarno::minimap {

class TMinimapVisibleArea;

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
    // The markers the area counts as nearly visible, in coordinate order.
    virtual std::vector<std::shared_ptr<TMinimapMarker>> getMarkersNearArea(const TMinimapVisibleArea& Area) const;
    // Every marker, in coordinate order.
    virtual std::vector<std::shared_ptr<TMinimapMarker>> getAllMarkers() const;
    // Hands the whole marker set to saving; the file is written anew each time.
    virtual void saveMarkers();
    virtual bool hasUnsavedChanges() const;
    // Hands the markers to saving again when they changed since the marker file was read, whatever became of the
    // writes before: a write that failed is not tried again otherwise, and the file on disk then holds older
    // markers. True when they were handed over.
    virtual bool saveMarkersChangedSinceRead();

Q_SIGNALS:
    // Asks the owner for one call of onDelayedCallback on a later pass of the event loop.
    void requestDelayedCallback();
    void markersChanged();
    // The markers to write to the marker file, taken when a pass of the event loop changed them.
    void startSavingMinimapMarkerFileContentToDisk(
        std::shared_ptr<zarno::protobuf::minimap::MinimapMarkerFileContent> pContent);

public Q_SLOTS:
    // The changes of a pass of the event loop are written together here once the marker file's disk object
    // exists; until then they stay unsaved.
    virtual void onDelayedCallback();
    // The markers read from the marker file replace every marker held; nothing is saved for it.
    virtual void setMarkersFromMinimapMarkerFile(const zarno::protobuf::minimap::MinimapMarkerFileContent& Content);

private:
    void announceChange();
    bool hasDiskWriter() const;

    TMinimapMarkerMap m_Markers;
    bool m_Unsaved = false;
    bool m_ChangedSinceRead = false;
};

} // namespace zarno::minimap
