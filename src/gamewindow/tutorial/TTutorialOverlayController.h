#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"
#include "gamewindow/tutorial/TTutorialOverlayItemController.h"
#include "gameactions/IGameAction.h"

#include <QPointer>
#include <QQuickItem>
#include <QRectF>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace zarno::input {
class TEventFilterManager;
}

namespace zarno::gamewindow {

class TTutorialOverlayMouseFilterController;
class TTutorialOverlayMouseTrailAnimationController;

// The layer that the tutorial lays over the game window while tutorial mode is on: it follows every live tutorial
// marker, draws the hints' bubbles and borders and the demonstrating mouse trail, and blocks the mouse everywhere
// but over the markers (keys and the wheel through the event-filter manager). It lives as long as the game window.
class TTutorialOverlayController : public TDialogControllerBase
{
    Q_OBJECT

public:
    TTutorialOverlayController(QQmlEngine* pQmlEngine, QQuickItem* pOverlayParentItem, QQuickItem* pClientRootItem,
        std::shared_ptr<zarno::input::TEventFilterManager> pEventFilterManager);
    ~TTutorialOverlayController() override;

    // Before every frame: the overlay follows the tutorial markers. Nothing to follow while tutorial mode is off.
    void updateOverlay();
    QQuickItem* overlayParentItem() const { return m_pOverlayParentItem; }
    QQuickItem* clientRootItem() const { return m_pClientRootItem; }
    bool tutorialMode() const { return m_TutorialMode; }
    // The game screen shows the replay. Only then does the tutorial take the keyboard and the wheel: the
    // connecting box that stands while the recording loads answers its own keys.
    void setReplayShown(bool Shown);

    const std::map<int, std::shared_ptr<TTutorialOverlayItemController>>& itemControllers() const
    {
        return m_ItemControllers;
    }
    const std::vector<std::shared_ptr<TTutorialOverlayMouseFilterController>>& mouseFilters() const
    {
        return m_MouseFilters;
    }
    std::shared_ptr<TTutorialOverlayMouseTrailAnimationController> mouseTrail() const { return m_pMouseTrail; }

    // Cuts Hole out of every rectangle: one that meets it becomes up to four strips (left and right of full height,
    // top and bottom as wide as the hole), none of zero width or height.
    static std::vector<QRectF> cutOut(const std::vector<QRectF>& Rects, const QRectF& Hole);

Q_SIGNALS:
    // Declared for the router; the overlay itself publishes nothing.
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void onMouseFilterAreaEntered();
    void onMouseFilterAreaExited();

protected:
    // The overlay never builds a dialog frame.
    void createDialogItem() override;

private:
    void switchTutorialModeOn();
    void switchTutorialModeOff();
    void updateKeyboardHold();
    void layoutMouseFilters(const std::vector<QRectF>& BlockedRects);
    // Where the map pane shows the player's figure: the middle of one field in the overlay's coordinates; nothing
    // while there is no map.
    std::optional<QRectF> playerField();
    // The fields the map pane shows, in the overlay's coordinates; nothing while there is no map.
    std::optional<QRectF> visibleMap();
    // Where a marker's bubble has to stay: on the visible map for a marker on it, else anywhere in the overlay.
    QRectF bubbleRoom(const QRectF& MarkerRect, const std::optional<QRectF>& Map) const;
    QQuickItem* worldMapItem();
    // Builds an overlay item of the document; a document that cannot be built is logged and gives null.
    QQuickItem* createOverlayItem(const QUrl& Document);

    QPointer<QQuickItem> m_pOverlayParentItem;
    QPointer<QQuickItem> m_pClientRootItem;
    // The map pane, whose middle is the player's figure; looked up once it exists.
    QPointer<QQuickItem> m_pWorldMapItem;
    std::shared_ptr<zarno::input::TEventFilterManager> m_pEventFilterManager;
    std::map<int, std::shared_ptr<TTutorialOverlayItemController>> m_ItemControllers;
    std::map<int, TTutorialOverlayHint> m_Hints;
    int m_MouseTrailSourceMarker = 0;
    int m_MouseTrailDestinationMarker = 0;
    int m_MouseTrailAnimationType = 0;
    std::shared_ptr<TTutorialOverlayMouseTrailAnimationController> m_pMouseTrail;
    std::vector<std::shared_ptr<TTutorialOverlayMouseFilterController>> m_MouseFilters;
    bool m_TutorialMode = false;
    bool m_ReplayShown = false;
};

} // namespace zarno::gamewindow
