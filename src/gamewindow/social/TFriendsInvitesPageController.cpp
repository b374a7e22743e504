#include "gamewindow/social/TFriendsInvitesPageController.h"

namespace zarno::gamewindow {

TFriendsInvitesPageController::TFriendsInvitesPageController(QObject* pParent)
    : IDialogTabPage(pParent)
{
}

TFriendsInvitesPageController::~TFriendsInvitesPageController() = default;

} // namespace zarno::gamewindow
