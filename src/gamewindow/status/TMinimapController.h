#pragma once

#include "gamewindow/sidebars/TSidebarPanelControllerBase.h"
#include "shared/TQtConnectionManager.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include <QPointer>

#include <memory>
#include <vector>

namespace zarno::creatures {
class TCreature;
}

namespace zarno::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}

namespace zarno::game {
class IGameSession;
}

namespace zarno::input {
class IGameAction;
class TMouseInputToGameActionMapper;
} // namespace zarno::input

namespace zarno::minimap {
class TMinimapGameActionProvider;
class TMinimapMarkerOverlayController;
class TMinimapMarkerRenderProvider;
class TMinimapMarkerStorage;
class TMinimapQuickItem;
class TMinimapRenderProvider;
class TMinimapTileStorage;
class TMinimapVisibleArea;
} // namespace zarno::minimap

namespace zarno::worldmap {
class TAmbientLightStorage;
}

namespace zarno::gamewindow {

// The minimap panel at the top of the first sidebar. It follows the player, scrolls by rose, drag and hotkey, zooms
// and changes floors, shows the time of day, and turns clicks on the map and its markers into game actions.
class TMinimapController : public TSidebarPanelControllerBase
{
    Q_OBJECT
    Q_PROPERTY(int currentLayer READ currentLayer WRITE setCurrentLayer NOTIFY currentLayerChanged)
    Q_PROPERTY(double timeOfDayNormalized READ timeOfDayNormalized NOTIFY timeOfDayChanged)

public:
    explicit TMinimapController(
        const std::shared_ptr<zarno::input::TMouseInputToGameActionMapper>& pMouseInputToGameActionMapper);
    ~TMinimapController() override;

    void setPanelQuickItem(QQuickItem* pPanelQuickItem) override;
    void destroyPanelItem() override;

    // Also with an empty pointer when the primary session goes.
    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    // The client's storages, once; any may be empty.
    void setMinimapStorages(std::shared_ptr<zarno::minimap::TMinimapTileStorage> pMinimapTileStorage,
        std::shared_ptr<zarno::minimap::TMinimapMarkerStorage> pMinimapMarkerStorage,
        std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> pCyclopediaMapStaticDataStorage);

    Q_INVOKABLE int currentLayer() const;
    Q_INVOKABLE void setCurrentLayer(int Value);
    Q_INVOKABLE double timeOfDayNormalized() const { return m_TimeOfDay; }

    // The map item inside the panel item ("minimap"); null without item.
    zarno::minimap::TMinimapQuickItem* minimapItem() const;
    const std::shared_ptr<zarno::minimap::TMinimapVisibleArea>& visibleArea() const { return m_pVisibleArea; }
    const std::shared_ptr<zarno::minimap::TMinimapMarkerOverlayController>& markerOverlayController() const
    {
        return m_pMarkerOverlayController;
    }
    const std::shared_ptr<zarno::input::TMouseInputToGameActionMapper>& mouseInputToGameActionMapper() const
    {
        return m_pMouseInputToGameActionMapper;
    }
    const std::shared_ptr<zarno::minimap::TMinimapTileStorage>& minimapTileStorage() const { return m_pTileStorage; }
    const std::shared_ptr<zarno::minimap::TMinimapMarkerStorage>& minimapMarkerStorage() const
    {
        return m_pMarkerStorage;
    }
    const std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage>& cyclopediaMapStaticDataStorage() const
    {
        return m_pStaticDataStorage;
    }
    // Fields per rose click or scroll hotkey at the current zoom: 12 pixels' worth.
    int scrollStep() const;

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void currentLayerChanged();
    void timeOfDayChanged();

public Q_SLOTS:
    void updateMinimapVisibleAreaFromQuickitemSize();
    void onPlayerPositionChanged(zarno::worldmap::TWorldMapCoordinate Position);
    // The common refresh after every change of data or view.
    void onMinimapDataChanged();
    void onZoomOutButtonClicked();
    void onZoomInButtonClicked();
    void onCyclopediaMapButtonClicked();
    void onMoveUpButtonClicked();
    void onMoveDownButtonClicked();
    void onCenterButtonClicked();
    void emulateClickOnAutomapRose();
    void onMinimapRoseButtonClicked(int OffsetX, int OffsetY);
    // The mouse's last position minus its new one: dragging the map east moves the view west.
    void onMinimapDragged(int DeltaX, int DeltaY);
    void onMinimapClick(int X, int Y, int TriggeringMouseButton, Qt::KeyboardModifiers Modifiers);
    void onMinimapMouseMoved(int X, int Y);
    void onMinimapMarkerClick(QObject* pMinimapMarkerQmlRenderInfo, int TriggeringMouseButton,
        Qt::KeyboardModifiers Modifiers);
    // The minimap's hotkey actions; every other action is left alone.
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void updateMouseCursor();
    void updateTimeDisplay();

private:
    using TGameActionList = std::vector<std::shared_ptr<zarno::input::IGameAction>>;

    void resolveClick(const TGameActionList& Actions, int Button, Qt::KeyboardModifiers Modifiers,
        const std::vector<int>& PreferredTypes);
    void connectPlayerCreature();
    void setViewportFromMinimapItem();
    void createMarkerOverlay();

    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> m_pMouseInputToGameActionMapper;
    std::shared_ptr<zarno::minimap::TMinimapVisibleArea> m_pVisibleArea;
    std::shared_ptr<zarno::minimap::TMinimapGameActionProvider> m_pGameActionProvider;
    std::shared_ptr<zarno::creatures::TCreature> m_pPlayerCreature;
    zarno::worldmap::TWorldMapCoordinate m_PlayerPosition { 0, 0, 0 };
    // Items of the panel item: guarded, so that the item's own destruction cannot leave them dangling.
    QPointer<QQuickItem> m_pMinimapItem;
    QPointer<QQuickItem> m_pTimeDisplayItem;
    std::shared_ptr<zarno::worldmap::TAmbientLightStorage> m_pAmbientLightStorage;
    std::shared_ptr<zarno::minimap::TMinimapTileStorage> m_pTileStorage;
    std::shared_ptr<zarno::minimap::TMinimapMarkerStorage> m_pMarkerStorage;
    std::shared_ptr<zarno::minimap::TMinimapRenderProvider> m_pRenderProvider;
    std::shared_ptr<zarno::minimap::TMinimapMarkerRenderProvider> m_pMarkerRenderProvider;
    std::shared_ptr<zarno::minimap::TMinimapMarkerOverlayController> m_pMarkerOverlayController;
    std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> m_pStaticDataStorage;
    int m_LastMouseX = 0;
    int m_LastMouseY = 0;
    double m_RoseClickX;
    double m_RoseClickY;
    ::shared::TQtConnectionManager m_SessionConnections;
    ::shared::TQtConnectionManager m_StorageConnections;
    ::shared::TQtConnectionManager m_MinimapItemConnections;
    double m_TimeOfDay = 0.0;
    float m_DragRemainderX = 0.0F;
    float m_DragRemainderY = 0.0F;
};

} // namespace zarno::gamewindow
