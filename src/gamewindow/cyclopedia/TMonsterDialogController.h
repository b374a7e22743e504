#pragma once

#include "gamewindow/cyclopedia/ICyclopediaDialogTab.h"

namespace zarno::gamewindow {

// The monsters tab of the cyclopedia. QML names the type and reads its enumerations.
class TMonsterDialogController : public ICyclopediaDialogTab
{
    Q_OBJECT

public:
    enum DialogState {
        MonsterClassification = 0,
        MonsterRaces = 1,
        SingleMonster = 2,
    };
    Q_ENUM(DialogState)

    explicit TMonsterDialogController(QObject* pParent = nullptr);
    ~TMonsterDialogController() override;
};

} // namespace zarno::gamewindow
