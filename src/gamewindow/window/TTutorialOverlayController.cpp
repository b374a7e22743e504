#include "gamewindow/window/TTutorialOverlayController.h"

#include "input/keyboard/TEventFilterManager.h"

namespace zarno::gamewindow {

TTutorialOverlayController::TTutorialOverlayController(QQmlEngine* pQmlEngine, QQuickItem* pOverlayParentItem,
    QQuickItem* pClientRootItem, std::shared_ptr<zarno::input::TEventFilterManager> pEventFilterManager)
    : TDialogControllerBase(pQmlEngine, pOverlayParentItem, nullptr)
    , m_pOverlayParentItem(pOverlayParentItem)
    , m_pClientRootItem(pClientRootItem)
    , m_pEventFilterManager(std::move(pEventFilterManager))
{
}

TTutorialOverlayController::~TTutorialOverlayController() = default;

void TTutorialOverlayController::updateOverlay()
{
    // Tutorial mode cannot be switched on yet, and while it is off there are no markers to follow.
}

void TTutorialOverlayController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // The hint and mode actions take effect once the overlay's items exist; until then every action passes.
    Q_UNUSED(pGameAction)
}

void TTutorialOverlayController::createDialogItem() { }

} // namespace zarno::gamewindow
