#pragma once

namespace zarno::friends {

// What another account is to the player; numbered as the server numbers the groups.
enum EFriendGroup : int {
    NoFriend = 0,
    Contact = 1,
    Friend = 2,
    CloseFriend = 3,
};

} // namespace zarno::friends
