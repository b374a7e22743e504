#pragma once

#include "gamewindow/TDialogControllerBase.h"

namespace zarno::gamewindow {

// The tabbed cyclopedia dialog. Its view and behaviour come with the dialog itself; QML names the type and reads its
// enumerations.
class TCyclopediaDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    enum DialogTab {
        NoTabInitialState = 0,
        ItemInfo = 1,
        Monsters = 2,
        BonusEffects = 3,
        Map = 4,
        CharacterInfo = 5,
        Houses = 6,
        Bosstiary = 7,
        BossSlots = 8,
    };
    Q_ENUM(DialogTab)

    TCyclopediaDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent);
    ~TCyclopediaDialogController() override;
};

} // namespace zarno::gamewindow
