#pragma once

#include "gamewindow/TDialogControllerBase.h"

namespace zarno::gamewindow {

// The exaltation forge dialog. Its view and behaviour come with the dialog itself; QML names the type and reads its
// enumerations.
class TExaltationForgeDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    enum EDialogTab {
        NoTabInitialState = 0,
        Fusion = 1,
        Transfer = 2,
        Conversion = 3,
        History = 4,
    };
    Q_ENUM(EDialogTab)

    TExaltationForgeDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent);
    ~TExaltationForgeDialogController() override;
};

} // namespace zarno::gamewindow
