#pragma once

#include "gamewindow/TDialogControllerBase.h"

namespace zarno::gamewindow {

// The skill wheel dialog. Its view and behaviour come with the dialog itself; QML names the type and reads its
// enumerations.
class TSkillWheelDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    enum EDialogTab {
        NoTabInitialState = 0,
        Wheel = 1,
        GemAtelier = 2,
    };
    Q_ENUM(EDialogTab)

    TSkillWheelDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent);
    ~TSkillWheelDialogController() override;
};

} // namespace zarno::gamewindow
