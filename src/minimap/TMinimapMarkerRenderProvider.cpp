/*
 * Joins the visible area with the marker storage, asking the storage afresh on each call, so no
 * cached list can go stale.
 */
#include "minimap/TMinimapMarkerRenderProvider.h"

#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapVisibleArea.h"

namespace zarno::minimap {

TMinimapMarkerRenderProvider::TMinimapMarkerRenderProvider(
    std::shared_ptr<TMinimapVisibleArea> pVisibleArea, std::shared_ptr<TMinimapMarkerStorage> pMarkerStorage)
    : m_pVisibleArea(std::move(pVisibleArea))
    , m_pMarkerStorage(std::move(pMarkerStorage))
{
}

TMinimapMarkerRenderProvider::~TMinimapMarkerRenderProvider() = default;

std::vector<std::shared_ptr<TMinimapMarker>> TMinimapMarkerRenderProvider::getVisibleMarkers() const
{
    // With either part absent there is nothing to show, and callers get an empty list.
    if (!m_pVisibleArea || !m_pMarkerStorage) {
        return {};
    }
    return m_pMarkerStorage->getMarkersNearArea(*m_pVisibleArea);
}

} // namespace zarno::minimap
