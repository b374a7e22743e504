#pragma once

#include "protocol/types/EFriendGroup.h"

namespace zarno::friends {

// What the members of one friend group may see of the player's account.
struct TVisibilitySetting
{
    EFriendGroup friendGroup = NoFriend;
    bool showCharacterInfo = false;
    bool showAccountInfo = false;
    bool allowInspect = false;
};

} // namespace zarno::friends
