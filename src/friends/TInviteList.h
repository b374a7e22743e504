#pragma once

#include "friends/TInviteListEntry.h"

#include <vector>

namespace zarno::friends {

// Invites in the server's order.
class TInviteList : public std::vector<TInviteListEntry>
{
public:
    using TInviteListEntry = zarno::friends::TInviteListEntry;
    using std::vector<TInviteListEntry>::vector;
};

} // namespace zarno::friends
