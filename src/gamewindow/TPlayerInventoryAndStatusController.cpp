/*
 * Passes the parent on to the sidebar panel base and adds no state or behaviour of its own.
 */
#include "gamewindow/TPlayerInventoryAndStatusController.h"

namespace zarno::gamewindow {

TPlayerInventoryAndStatusController::TPlayerInventoryAndStatusController(QObject* pParent)
    : TSidebarPanelControllerBase(pParent)
{
}

TPlayerInventoryAndStatusController::~TPlayerInventoryAndStatusController() = default;

} // namespace zarno::gamewindow
