#pragma once

#include "gamewindow/TDialogControllerBase.h"

namespace zarno::gamewindow {

// The news dialog. Its view and behaviour come with the dialog itself; QML names the type and reads its enumerations.
class TNewsDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    enum EDialogTab {
        NoTabInitialState = 0,
        ClientFeatures = 1,
        UsefulInfo = 2,
        GameContents = 3,
        MajorUpdates = 4,
        Support = 5,
    };
    Q_ENUM(EDialogTab)

    TNewsDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent);
    ~TNewsDialogController() override;
};

} // namespace zarno::gamewindow
