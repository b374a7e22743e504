#pragma once

#include "gamewindow/sidebars/TSidebarPanelControllerBase.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include <QPointer>

#include <cstddef>
#include <memory>
#include <unordered_map>

class QQmlComponent;
class QQuickItem;

namespace zarno::minimap {

class TMinimapMarkerController;
class TMinimapMarkerRenderProvider;
class TMinimapVisibleArea;

// The hash of the marker map: x × 999983 + y × 997 + z in 32-bit integers that wrap around.
struct TMinimapMarkerCoordinateHash
{
    std::size_t operator()(const zarno::worldmap::TWorldMapCoordinate& Coordinate) const
    {
        const auto Hash = static_cast<uint32_t>(Coordinate.x) * 999983U + static_cast<uint32_t>(Coordinate.y) * 997U
            + static_cast<uint32_t>(Coordinate.z);
        return static_cast<std::size_t>(static_cast<int32_t>(Hash));
    }
};

// Keeps one QML marker item over the sidebar minimap for each marker near what it shows.
class TMinimapMarkerOverlayController : public zarno::gamewindow::TSidebarPanelControllerBase
{
    Q_OBJECT

public:
    using TMarkerControllerMap = std::unordered_map<zarno::worldmap::TWorldMapCoordinate,
        std::shared_ptr<TMinimapMarkerController>, TMinimapMarkerCoordinateHash>;

    // Throws std::runtime_error with the QML error text when the marker component does not load.
    TMinimapMarkerOverlayController(QQuickItem* pOverlayItem,
        std::shared_ptr<TMinimapMarkerRenderProvider> pMarkerRenderProvider,
        std::shared_ptr<TMinimapVisibleArea> pVisibleArea);
    ~TMinimapMarkerOverlayController() override;

    // New markers get an item, moved and changed ones keep theirs, markers gone from view lose theirs.
    void refresh();

    const TMarkerControllerMap& markerControllers() const { return m_MarkerControllers; }

public Q_SLOTS:
    void refreshMinimapMarkers();
    void update();

private:
    QPointer<QQuickItem> m_pOverlayItem;
    std::shared_ptr<TMinimapMarkerRenderProvider> m_pMarkerRenderProvider;
    std::shared_ptr<TMinimapVisibleArea> m_pVisibleArea;
    TMarkerControllerMap m_MarkerControllers;
    std::shared_ptr<QQmlComponent> m_pComponent;
};

} // namespace zarno::minimap
