#pragma once

namespace zarno::exivaoptions {

// The six switches of the exiva options, in the order the server numbers them.
struct TExivaOptionFlags
{
    bool AllowEveryone = false;
    bool AllowGuild = true;
    bool AllowParty = true;
    bool AllowVIPs = false;
    bool AllowCharacterWhitelist = false;
    bool AllowGuildWhitelist = false;

    bool operator==(const TExivaOptionFlags& Other) const
    {
        return AllowEveryone == Other.AllowEveryone && AllowGuild == Other.AllowGuild
            && AllowParty == Other.AllowParty && AllowVIPs == Other.AllowVIPs
            && AllowCharacterWhitelist == Other.AllowCharacterWhitelist
            && AllowGuildWhitelist == Other.AllowGuildWhitelist;
    }
    bool operator!=(const TExivaOptionFlags& Other) const { return !(*this == Other); }
};

} // namespace zarno::exivaoptions
