#pragma once

#include "gamewindow/TDialogControllerBase.h"

namespace zarno::gamewindow {

// The prey dialog. Its view and behaviour come with the dialog itself; QML names the type and reads its enumerations.
class TPreyDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    enum EDialogTab {
        NoTabInitialState = 0,
        PreyCreatures = 1,
        HuntingTasks = 2,
    };
    Q_ENUM(EDialogTab)

    enum EHuntingTaskSlotState {
        Locked = 0,
        Exhausted = 1,
        SelectionGrid = 2,
        SelectionAll = 3,
        Running = 4,
        Finished = 5,
    };
    Q_ENUM(EHuntingTaskSlotState)

    TPreyDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent);
    ~TPreyDialogController() override;
};

} // namespace zarno::gamewindow
