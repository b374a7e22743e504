/*
 * Keeps the markers in a map by coordinate and tracks two kinds of change. One flag means changes
 * not yet handed to saving; the other means changes since the marker file was last read, and
 * handing over does not clear it. Edits set both and request a delayed callback, which passes the
 * whole set on as a signal. Reading the file replaces the map.
 */
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/MinimapMarkerFileConversion.h"
#include "minimap/TMinimapVisibleArea.h"
#include "protobuf/minimap.pb.h"

#include <QMetaMethod>

namespace zarno::minimap {

TMinimapMarkerStorage::TMinimapMarkerStorage()
{
    // Queued connections need the type registered under this name to carry the pointer.
    qRegisterMetaType<std::shared_ptr<zarno::protobuf::minimap::MinimapMarkerFileContent>>(
        "std::shared_ptr<zarno::protobuf::minimap::MinimapMarkerFileContent>");
}

TMinimapMarkerStorage::~TMinimapMarkerStorage() = default;

std::shared_ptr<TMinimapMarker> TMinimapMarkerStorage::getMarker(
    const zarno::worldmap::TWorldMapCoordinate& Coordinate) const
{
    const auto Found = m_Markers.find(Coordinate);
    return Found == m_Markers.end() ? nullptr : Found->second;
}

void TMinimapMarkerStorage::setMarker(const TMinimapMarker& Marker)
{
    // A new object replaces the old one, so pointers handed out earlier keep the former data.
    m_Markers[Marker.coordinate] = std::make_shared<TMinimapMarker>(Marker);
    announceChange();
}

void TMinimapMarkerStorage::removeMarker(const zarno::worldmap::TWorldMapCoordinate& Coordinate)
{
    // Erasing an absent marker is harmless, yet the change is still announced and a save
    // requested.
    m_Markers.erase(Coordinate);
    announceChange();
}

std::vector<std::shared_ptr<TMinimapMarker>> TMinimapMarkerStorage::getMarkersNearArea(
    const TMinimapVisibleArea& Area) const
{
    std::vector<std::shared_ptr<TMinimapMarker>> Markers;
    for (const auto& Entry : m_Markers) {
        if (Area.isCoordinateNearlyVisible(Entry.first)) {
            Markers.push_back(Entry.second);
        }
    }
    return Markers;
}

std::vector<std::shared_ptr<TMinimapMarker>> TMinimapMarkerStorage::getAllMarkers() const
{
    std::vector<std::shared_ptr<TMinimapMarker>> Markers;
    Markers.reserve(m_Markers.size());
    for (const auto& Entry : m_Markers)
        Markers.push_back(Entry.second);
    return Markers;
}

bool TMinimapMarkerStorage::hasUnsavedChanges() const
{
    return m_Unsaved;
}

void TMinimapMarkerStorage::announceChange()
{
    // Flags go first, so directly connected slots already see them. After three edits in a row,
    // the first callback saves all three and later ones find nothing unsaved.
    m_Unsaved = true;
    m_ChangedSinceRead = true;
    Q_EMIT requestDelayedCallback();
    Q_EMIT markersChanged();
}

void TMinimapMarkerStorage::onDelayedCallback()
{
    // Without a disk writer listening the changes stay unsaved rather than being reported as written.
    if (!m_Unsaved || !hasDiskWriter()) {
        return;
    }
    saveMarkers();
}

bool TMinimapMarkerStorage::saveMarkersChangedSinceRead()
{
    // m_Unsaved is deliberately not consulted: it is already false after a handover, even if the
    // write then failed.
    if (!m_ChangedSinceRead || !hasDiskWriter()) {
        return false;
    }
    saveMarkers();
    return true;
}

bool TMinimapMarkerStorage::hasDiskWriter() const
{
    return isSignalConnected(
        QMetaMethod::fromSignal(&TMinimapMarkerStorage::startSavingMinimapMarkerFileContentToDisk));
}

void TMinimapMarkerStorage::saveMarkers()
{
    // Cleared before emitting, so that an edit made by a connected slot stays marked as unsaved.
    m_Unsaved = false;
    Q_EMIT startSavingMinimapMarkerFileContentToDisk(toMinimapMarkerFileContent(m_Markers));
}

void TMinimapMarkerStorage::setMarkersFromMinimapMarkerFile(
    const zarno::protobuf::minimap::MinimapMarkerFileContent& Content)
{
    // Converted in full before the old markers are cleared.
    const auto pMarkers = fromMinimapMarkerFileContent(Content);
    m_Markers.clear();
    m_Markers.insert(pMarkers->begin(), pMarkers->end());
    m_ChangedSinceRead = false;
    Q_EMIT markersChanged();
}

} // namespace zarno::minimap
