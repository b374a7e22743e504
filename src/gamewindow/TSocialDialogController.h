#pragma once

#include "gamewindow/TDialogControllerBase.h"

namespace zarno::gamewindow {

// The friends and teams dialog. Its view and behaviour come with the dialog itself; QML names the type and reads its
// enumerations.
class TSocialDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    enum EDialogTab {
        NoTabInitialState = 0,
        FriendList = 1,
        Invites = 2,
        AccountSearch = 3,
        Badges = 4,
        FriendsConfiguration = 5,
        JoinTeam = 6,
        AssembleTeam = 7,
    };
    Q_ENUM(EDialogTab)

    enum EFriendGroup {
        NoFriend = 0,
        Contact = 1,
        Friend = 2,
        CloseFriend = 3,
    };
    Q_ENUM(EFriendGroup)

    TSocialDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent);
    ~TSocialDialogController() override;
};

} // namespace zarno::gamewindow
