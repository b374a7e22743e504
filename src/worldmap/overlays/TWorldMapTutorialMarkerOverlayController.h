#pragma once

#include "gameactions/tutorial/TTutorialMarkerID.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include <QObject>
#include <QPointer>

#include <map>
#include <memory>

class QQuickItem;

namespace zarno::game {
class IGameSession;
}
namespace zarno::input {
class IGameAction;
}
namespace zarno::qmlcomponents {
class TTutorialMarkerQuickItem;
}
namespace zarno::renderer {
class TWorldMapCamera;
}

namespace zarno::worldmap {

class TWorldMapViewport;

// Keeps the tutorial's markers on map fields: one marker item per marker number inside the map window's overlay
// item, placed over its field every frame so that it follows the map as it scrolls and zooms.
class TWorldMapTutorialMarkerOverlayController : public QObject
{
    Q_OBJECT

public:
    explicit TWorldMapTutorialMarkerOverlayController(QQuickItem* pOverlayItem);
    ~TWorldMapTutorialMarkerOverlayController() override;

    // Takes the session's viewport and camera; without a session the markers stay stored but are not placed.
    void setGameSession(const std::shared_ptr<zarno::game::IGameSession>& pSession);
    // For owners that hold the two sources themselves.
    void setSources(
        std::shared_ptr<TWorldMapViewport> pViewport, std::shared_ptr<zarno::renderer::TWorldMapCamera> pCamera);

    using TMarkerItems
        = std::map<zarno::tutorial::TTutorialMarkerID, QPointer<zarno::qmlcomponents::TTutorialMarkerQuickItem>>;

    const TMarkerItems& markerItems() const { return m_MarkerItems; }
    // False once the marker document failed: the overlay then stays empty.
    bool isEnabled() const { return m_Enabled; }

public Q_SLOTS:
    // Called by Qt's frame and by the map window: nothing thrown leaves it.
    void update();
    virtual void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private:
    void placeMarkers();
    zarno::qmlcomponents::TTutorialMarkerQuickItem* createMarkerItem(zarno::tutorial::TTutorialMarkerID MarkerID);
    void removeAllMarkers();

    QQuickItem* m_pOverlayItem = nullptr;
    std::shared_ptr<TWorldMapViewport> m_pViewport;
    std::shared_ptr<zarno::renderer::TWorldMapCamera> m_pCamera;
    std::map<zarno::tutorial::TTutorialMarkerID, TWorldMapCoordinate> m_Markers;
    // Guarded: an item that went elsewhere is made anew.
    TMarkerItems m_MarkerItems;
    bool m_Enabled = true;
};

} // namespace zarno::worldmap
