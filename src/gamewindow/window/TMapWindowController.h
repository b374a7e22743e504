#pragma once

#include "shared/TQtConnectionManager.h"
#include "shared/TZarnoEnumsQmlType.h"

#include <QObject>
#include <QPointF>
#include <QPointer>

#include <memory>
#include <vector>

class QQmlEngine;
class QQuickItem;

namespace zarno::config {
class TClientOptions;
}
namespace zarno::game {
class IGameSession;
}
namespace zarno::input {
class IGameAction;
class TMouseInputToGameActionMapper;
} // namespace zarno::input
namespace zarno::qmlcomponents {
class TLenshelpManager;
}
namespace zarno::renderer {
class TWorldMapCamera;
}
namespace zarno::worldmap {
class TCreatureHUDOverlayController;
class TLightmapPaintedItem;
class TNumericalEffectOverlayQuickItem;
class TSpeechBubbleOvelayQuickItem;
class TWorldMapGameActionProvider;
class TWorldMapPicker;
class TWorldMapQuickItem;
class TWorldMapRenderProvider;
class TWorldMapTutorialMarkerOverlayController;
class TWorldMapViewport;
} // namespace zarno::worldmap

namespace zarno::gamewindow {

// The map window pane: clicks, drags, drops and target selections on the world map become the game actions the
// mouse table binds, the cursor and highlight follow what a left click would do, and the map's items are refreshed
// before every frame. Which actions exist at a point is the session's map game-action provider's business.
class TMapWindowController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool useLightMap READ useLightMap NOTIFY renderOptionsChanged)
    Q_PROPERTY(
        bool mapWindowScaleOnlyByEvenMultiples READ mapWindowScaleOnlyByEvenMultiples NOTIFY renderOptionsChanged)
    Q_PROPERTY(bool showNumericalEffects READ showNumericalEffects NOTIFY renderOptionsChanged)
    Q_PROPERTY(zarno::qmlcomponents::TZarnoEnumsQmlType::EAntialiasingMode antialiasingMode READ antialiasingMode NOTIFY
            renderOptionsChanged)

public:
    using EAntialiasingMode = zarno::qmlcomponents::TZarnoEnumsQmlType::EAntialiasingMode;
    using TGameActions = std::vector<std::shared_ptr<zarno::input::IGameAction>>;

    TMapWindowController(QQmlEngine* pQmlEngine, QQuickItem* pPaneItem,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
        std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> pMouseInputToGameActionMapper,
        std::shared_ptr<zarno::qmlcomponents::TLenshelpManager> pLenshelpManager);
    ~TMapWindowController() override;

    // Takes the session's map objects, or lets them all go for an empty session.
    void setGameSession(const std::shared_ptr<zarno::game::IGameSession>& pSession);
    void updateBeforeRenderFrame();
    // The pane's scale factor may have changed (full-screen mode).
    void refreshScale();

    // The actions the session offers at a point of the map item, in the provider's order; none without a session.
    TGameActions gameActionsAt(const QPointF& MapItemPoint) const;

    bool useLightMap() const { return m_UseLightMap; }
    bool mapWindowScaleOnlyByEvenMultiples() const { return m_MapWindowScaleOnlyByEvenMultiples; }
    bool showNumericalEffects() const { return m_ShowNumericalEffects; }
    EAntialiasingMode antialiasingMode() const { return m_AntialiasingMode; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void renderOptionsChanged();
    void unusedWidthChanged(int UnusedWidth);

public Q_SLOTS:
    void onMapWindowControllerOptionsChanged();
    void onMapWindowEntered();
    void onMapWindowExited();
    void onUnusedWidthChanged();
    virtual void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void onMapWindowClicked(int MouseX, int MouseY, int MouseButtonRaw, int KeyboardModifiersRaw);
    void onMapWindowStartDrag(int ScaledMouseX, int ScaledMouseY, QObject* pSource);
    void onMapWindowDragDropped(int MouseX, int MouseY);
    void onMapWindowTargetSelected(int MouseX, int MouseY);

private:
    void click(int MouseX, int MouseY, int MouseButtonRaw, int KeyboardModifiersRaw);
    void startDrag(int MouseX, int MouseY, QObject* pSource);
    void drop(int MouseX, int MouseY);
    void showContextMenu(const QPointF& MapItemPoint);
    // The map pixel under a point of the map item; false without a camera.
    bool mapPixelAt(const QPointF& MapItemPoint, QPoint& Pixel) const;
    void applyScale(bool UpdateOverlay);
    void placeLightMap();
    void updateItems();
    void giveHoverFeedback();
    void showLenshelp(const TGameActions& HoverActions, bool& Shown);
    void publish(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    bool option(int Option) const;

    QQmlEngine* m_pQmlEngine;
    QPointer<QQuickItem> m_pPaneItem;
    QPointer<QQuickItem> m_pMapItem;
    QPointer<zarno::worldmap::TWorldMapQuickItem> m_pWorldMapItem;
    QPointer<zarno::worldmap::TNumericalEffectOverlayQuickItem> m_pNumericalEffectOverlay;
    QPointer<zarno::worldmap::TSpeechBubbleOvelayQuickItem> m_pSpeechBubbleOverlay;
    QPointer<zarno::worldmap::TLightmapPaintedItem> m_pLightmapItem;
    std::shared_ptr<zarno::worldmap::TCreatureHUDOverlayController> m_pCreatureHUDOverlay;
    std::shared_ptr<zarno::worldmap::TWorldMapTutorialMarkerOverlayController> m_pTutorialMarkerOverlay;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> m_pMouseInputToGameActionMapper;
    std::shared_ptr<zarno::qmlcomponents::TLenshelpManager> m_pLenshelpManager;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<zarno::worldmap::TWorldMapViewport> m_pViewport;
    std::shared_ptr<zarno::renderer::TWorldMapCamera> m_pCamera;
    std::shared_ptr<zarno::worldmap::TWorldMapRenderProvider> m_pRenderProvider;
    std::shared_ptr<zarno::worldmap::TWorldMapGameActionProvider> m_pGameActionProvider;
    std::shared_ptr<zarno::worldmap::TWorldMapPicker> m_pPicker;
    bool m_UseLightMap = true;
    bool m_MapWindowScaleOnlyByEvenMultiples = false;
    EAntialiasingMode m_AntialiasingMode = EAntialiasingMode::AntialiasingModeNone;
    bool m_ShowNumericalEffects = true;
    bool m_LenshelpShown = false;
    ::shared::TQtConnectionManager m_Connections;
};

} // namespace zarno::gamewindow
