#pragma once

#include "minimap/TMinimapMarker.h"

#include <memory>
#include <vector>

namespace zarno::minimap {

class TMinimapMarkerStorage;
class TMinimapVisibleArea;

// The markers the sidebar minimap shows: those on its floor within five fields of what it shows.
class TMinimapMarkerRenderProvider
{
public:
    TMinimapMarkerRenderProvider(
        std::shared_ptr<TMinimapVisibleArea> pVisibleArea, std::shared_ptr<TMinimapMarkerStorage> pMarkerStorage);
    virtual ~TMinimapMarkerRenderProvider();
    virtual std::vector<std::shared_ptr<TMinimapMarker>> getVisibleMarkers() const;

private:
    std::shared_ptr<TMinimapVisibleArea> m_pVisibleArea;
    std::shared_ptr<TMinimapMarkerStorage> m_pMarkerStorage;
};

} // namespace zarno::minimap
