#pragma once

#include "friends/TBlacklistEntry.h"

#include <vector>

namespace zarno::friends {

// Blacklisted accounts in the server's order.
class TBlacklist : public std::vector<TBlacklistEntry>
{
public:
    using TBlacklistEntry = zarno::friends::TBlacklistEntry;
    using std::vector<TBlacklistEntry>::vector;
};

} // namespace zarno::friends
