#pragma once

#include <QString>

#include <vector>

namespace zarno::exivaoptions {

// What a client update adds to and removes from the two whitelists.
struct TExivaWhitelistChanges
{
    std::vector<QString> CharacterAdditions;
    std::vector<QString> CharacterRemovals;
    std::vector<QString> GuildAdditions;
    std::vector<QString> GuildRemovals;
};

} // namespace zarno::exivaoptions
