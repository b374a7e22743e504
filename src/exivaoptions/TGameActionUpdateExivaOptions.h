/*
 * Carries a requested set of exiva options as one game action that offers read access only. It
 * copies the flags and both name sets on construction, so later edits by the creator don't reach
 * it. The sets are complete target lists, not additions and removals, and the getters' references
 * last as long as the action.
 */
#pragma once

#include "exivaoptions/TExivaOptionFlags.h"
#include "gameactions/actions/client/TGameActionSimple.h"

#include <QString>

#include <set>

namespace zarno::input {

// Store the exiva options the dialog changed: the six switches and both whitelists as they are to be.
class TGameActionUpdateExivaOptions : public gameactions::TGameActionSimple
{
public:
    // Handed to the base class constructor as this action's type number.
    static constexpr int Type = 258;
    using TNameSet = std::set<QString>;

    TGameActionUpdateExivaOptions(const zarno::exivaoptions::TExivaOptionFlags& Flags,
        const TNameSet& CharacterWhitelist, const TNameSet& GuildWhitelist)
        : gameactions::TGameActionSimple(Type)
        , m_Flags(Flags)
        , m_CharacterWhitelist(CharacterWhitelist)
        , m_GuildWhitelist(GuildWhitelist)
    {
    }

    const zarno::exivaoptions::TExivaOptionFlags& flags() const { return m_Flags; }
    const TNameSet& characterWhitelist() const { return m_CharacterWhitelist; }
    const TNameSet& guildWhitelist() const { return m_GuildWhitelist; }

private:
    zarno::exivaoptions::TExivaOptionFlags m_Flags;
    TNameSet m_CharacterWhitelist;
    TNameSet m_GuildWhitelist;
};

} // namespace zarno::input
