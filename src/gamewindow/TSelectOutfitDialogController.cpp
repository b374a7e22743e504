/*
 * Forwards its constructor arguments to the dialog base; the modes and genders for QML are
 * declared in the header.
 */
#include "gamewindow/TSelectOutfitDialogController.h"

namespace zarno::gamewindow {

TSelectOutfitDialogController::TSelectOutfitDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
}

TSelectOutfitDialogController::~TSelectOutfitDialogController() = default;

} // namespace zarno::gamewindow
