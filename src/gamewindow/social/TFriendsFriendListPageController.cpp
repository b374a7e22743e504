#include "gamewindow/social/TFriendsFriendListPageController.h"

namespace zarno::gamewindow {

TFriendsFriendListPageController::TFriendsFriendListPageController(QObject* pParent)
    : IDialogTabPage(pParent)
{
}

TFriendsFriendListPageController::~TFriendsFriendListPageController() = default;

} // namespace zarno::gamewindow
