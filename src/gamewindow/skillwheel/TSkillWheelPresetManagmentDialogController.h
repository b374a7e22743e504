#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"

namespace zarno::gamewindow {

// The dialog that renames, creates, copies and imports skill wheel presets. Its view and behaviour come with the dialog
// itself; QML names the type and reads its enumerations.
class TSkillWheelPresetManagmentDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    enum class EManageMode {
        Rename = 0,
        NewEmptyPreset = 1,
        CopyPreset = 2,
        ImportPreset = 3,
    };
    Q_ENUM(EManageMode)

    TSkillWheelPresetManagmentDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent);
    ~TSkillWheelPresetManagmentDialogController() override;
};

} // namespace zarno::gamewindow
