/*
 * Forwards its constructor arguments to the dialog base; tabs and friend groups are header
 * enumerations only.
 */
#include "gamewindow/TSocialDialogController.h"

namespace zarno::gamewindow {

TSocialDialogController::TSocialDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
}

TSocialDialogController::~TSocialDialogController() = default;

} // namespace zarno::gamewindow
