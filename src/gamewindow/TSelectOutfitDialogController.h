#pragma once

#include "gamewindow/TDialogControllerBase.h"

namespace zarno::gamewindow {

// The outfit dialog. Its view and behaviour come with the dialog itself; QML names the type and reads its enumerations.
class TSelectOutfitDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    enum EDialogMode {
        SelectOutfit = 0,
        TryOutfit = 1,
        TryMount = 2,
        HirelingSelectOutfit = 3,
        HirelingTryOutfit = 4,
        CharacterInfoShowSelection = 5,
        ConfigureShowOffSocket = 6,
    };
    Q_ENUM(EDialogMode)

    enum EOutfitGender {
        OutfitGenderMale = 0,
        OutfitGenderFemale = 1,
        OutfitGenderUnknown = 2,
    };
    Q_ENUM(EOutfitGender)

    TSelectOutfitDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent);
    ~TSelectOutfitDialogController() override;
};

} // namespace zarno::gamewindow
