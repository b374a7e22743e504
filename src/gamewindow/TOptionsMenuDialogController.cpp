/*
 * Forwards its constructor arguments to the dialog base; the category values that QML reads are
 * declared in the header.
 */
#include "gamewindow/TOptionsMenuDialogController.h"

namespace zarno::gamewindow {

TOptionsMenuDialogController::TOptionsMenuDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
}

TOptionsMenuDialogController::~TOptionsMenuDialogController() = default;

} // namespace zarno::gamewindow
