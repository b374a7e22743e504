/*
 * Passes the parent on to the sidebar panel base, with no further set-up or teardown.
 */
#include "gamewindow/TButtonBarController.h"

namespace zarno::gamewindow {

TButtonBarController::TButtonBarController(QObject* pParent)
    : TSidebarPanelControllerBase(pParent)
{
}

TButtonBarController::~TButtonBarController() = default;

} // namespace zarno::gamewindow
