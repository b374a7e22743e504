/*
 * Passes engine, parent item and owner on to the dialog base, which builds no view until one is
 * requested.
 */
#include "gamewindow/TCyclopediaDialogController.h"

namespace zarno::gamewindow {

TCyclopediaDialogController::TCyclopediaDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
}

TCyclopediaDialogController::~TCyclopediaDialogController() = default;

} // namespace zarno::gamewindow
