/*
 * Forwards its constructor arguments to the dialog base; tabs and slot states are header
 * enumerations only.
 */
#include "gamewindow/TPreyDialogController.h"

namespace zarno::gamewindow {

TPreyDialogController::TPreyDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
}

TPreyDialogController::~TPreyDialogController() = default;

} // namespace zarno::gamewindow
