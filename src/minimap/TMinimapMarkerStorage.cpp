#include "minimap/TMinimapMarkerStorage.h"

namespace zarno::minimap {

TMinimapMarkerStorage::TMinimapMarkerStorage() = default;

TMinimapMarkerStorage::~TMinimapMarkerStorage() = default;

std::shared_ptr<TMinimapMarker> TMinimapMarkerStorage::getMarker(
    const zarno::worldmap::TWorldMapCoordinate& Coordinate) const
{
    const auto Found = m_Markers.find(keyOf(Coordinate));
    return Found == m_Markers.end() ? nullptr : Found->second;
}

void TMinimapMarkerStorage::setMarker(const TMinimapMarker& Marker)
{
    m_Markers[keyOf(Marker.coordinate)] = std::make_shared<TMinimapMarker>(Marker);
    announceChange();
}

void TMinimapMarkerStorage::removeMarker(const zarno::worldmap::TWorldMapCoordinate& Coordinate)
{
    m_Markers.erase(keyOf(Coordinate));
    announceChange();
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

TMinimapMarkerStorage::TMarkerKey TMinimapMarkerStorage::keyOf(const zarno::worldmap::TWorldMapCoordinate& Coordinate)
{
    return { Coordinate.x, Coordinate.y, Coordinate.z };
}

void TMinimapMarkerStorage::announceChange()
{
    m_Unsaved = true;
    Q_EMIT requestDelayedCallback();
    Q_EMIT markersChanged();
}

void TMinimapMarkerStorage::onDelayedCallback() { }

} // namespace zarno::minimap
