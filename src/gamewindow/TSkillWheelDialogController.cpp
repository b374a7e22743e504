/*
 * Forwards its constructor arguments to the dialog base; the header adds the tab values for QML.
 */
#include "gamewindow/TSkillWheelDialogController.h"

namespace zarno::gamewindow {

TSkillWheelDialogController::TSkillWheelDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
}

TSkillWheelDialogController::~TSkillWheelDialogController() = default;

} // namespace zarno::gamewindow
