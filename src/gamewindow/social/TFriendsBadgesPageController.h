#pragma once

#include "gamewindow/shell/IDialogTabPage.h"

namespace zarno::gamewindow {

// The badges page of the friends dialog. QML names the type and reads its enumerations.
class TFriendsBadgesPageController : public IDialogTabPage
{
    Q_OBJECT

public:
    enum EBadgeFilter {
        ShowAll = 0,
        ShowLocked = 1,
        ShowUnlocked = 2,
        ShowPublic = 3,
        ShowHidden = 4,
    };
    Q_ENUM(EBadgeFilter)

    explicit TFriendsBadgesPageController(QObject* pParent = nullptr);
    ~TFriendsBadgesPageController() override;
};

} // namespace zarno::gamewindow
