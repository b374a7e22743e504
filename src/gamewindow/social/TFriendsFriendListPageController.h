#pragma once

#include "gamewindow/shell/IDialogTabPage.h"

namespace zarno::gamewindow {

// The friend list page of the friends dialog. QML names the type and reads its enumerations.
class TFriendsFriendListPageController : public IDialogTabPage
{
    Q_OBJECT

public:
    enum class EShowFilter {
        ShowAll = 0,
        ShowCloseFriends = 1,
        ShowFriends = 2,
        ShowContacts = 3,
    };
    Q_ENUM(EShowFilter)

    explicit TFriendsFriendListPageController(QObject* pParent = nullptr);
    ~TFriendsFriendListPageController() override;
};

} // namespace zarno::gamewindow
