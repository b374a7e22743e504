#include "gamewindow/skillwheel/TSkillWheelPresetManagmentDialogController.h"

namespace zarno::gamewindow {

TSkillWheelPresetManagmentDialogController::TSkillWheelPresetManagmentDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
}

TSkillWheelPresetManagmentDialogController::~TSkillWheelPresetManagmentDialogController() = default;

} // namespace zarno::gamewindow
