#pragma once

#include "gamewindow/shell/IDialogTabPage.h"

namespace zarno::gamewindow {

// The invites page of the friends dialog. QML names the type and reads its enumerations.
class TFriendsInvitesPageController : public IDialogTabPage
{
    Q_OBJECT

public:
    enum EShownListType {
        ReceivedInvites = 0,
        SentInvites = 1,
        Blacklist = 2,
    };
    Q_ENUM(EShownListType)

    explicit TFriendsInvitesPageController(QObject* pParent = nullptr);
    ~TFriendsInvitesPageController() override;
};

} // namespace zarno::gamewindow
