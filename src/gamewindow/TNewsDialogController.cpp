/*
 * Forwards its constructor arguments to the dialog base; the tab values for QML are in the header.
 */
#include "gamewindow/TNewsDialogController.h"

namespace zarno::gamewindow {

TNewsDialogController::TNewsDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
}

TNewsDialogController::~TNewsDialogController() = default;

} // namespace zarno::gamewindow
