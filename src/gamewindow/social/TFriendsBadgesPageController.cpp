#include "gamewindow/social/TFriendsBadgesPageController.h"

namespace zarno::gamewindow {

TFriendsBadgesPageController::TFriendsBadgesPageController(QObject* pParent)
    : IDialogTabPage(pParent)
{
}

TFriendsBadgesPageController::~TFriendsBadgesPageController() = default;

} // namespace zarno::gamewindow
