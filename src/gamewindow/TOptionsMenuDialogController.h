#pragma once

#include "gamewindow/TDialogControllerBase.h"

namespace zarno::gamewindow {

// The options dialog with its categories. Its view and behaviour come with the dialog itself; QML names the type and
// reads its enumerations.
class TOptionsMenuDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    enum EDialogCategories {
        NoCategoryInitialState = 0,
        Basic = 1,
        Controls = 2,
        DefaultHotkeys = 3,
        ActionButtonsHotkeys = 4,
        CustomHotkeys = 5,
        Interface = 6,
        HUD = 7,
        Console = 8,
        GameWindow = 9,
        ActionBars = 10,
        Graphics = 11,
        Effects = 12,
        Misc = 13,
        Gameplay = 14,
        Help = 15,
        Screenshots = 16,
        ButtonBar = 17,
        Sound = 18,
        BattleSounds = 19,
        UISounds = 20,
    };
    Q_ENUM(EDialogCategories)

    TOptionsMenuDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent);
    ~TOptionsMenuDialogController() override;
};

} // namespace zarno::gamewindow
