/*
 * Passes engine, parent item and owner on to the dialog base and adds no construction or teardown
 * steps.
 */
#include "gamewindow/TExaltationForgeDialogController.h"

namespace zarno::gamewindow {

TExaltationForgeDialogController::TExaltationForgeDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
}

TExaltationForgeDialogController::~TExaltationForgeDialogController() = default;

} // namespace zarno::gamewindow
