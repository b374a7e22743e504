#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"
#include "input/IGameAction.h"

#include <QPointer>
#include <QQuickItem>

#include <memory>

namespace zarno::input {
class TEventFilterManager;
}

namespace zarno::gamewindow {

// The layer that the tutorial lays over the game window. It lives as long as the game window and is updated
// before every frame; while tutorial mode is off (so far always) it shows nothing and blocks no input.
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

Q_SIGNALS:
    // Declared for the router; the overlay itself publishes nothing.
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

protected:
    // The overlay never builds a dialog frame.
    void createDialogItem() override;

private:
    QPointer<QQuickItem> m_pOverlayParentItem;
    QPointer<QQuickItem> m_pClientRootItem;
    std::shared_ptr<zarno::input::TEventFilterManager> m_pEventFilterManager;
};

} // namespace zarno::gamewindow
