/*
 * Keeps the exiva switches and the two name whitelists in memory and signals when a setter really
 * changes something. Setters compare or count before they emit, so applying the same server state
 * twice stays silent the second time. New values are in place before the signal goes out, so
 * directly connected slots read the new state through the getters.
 */
#include "exivaoptions/TExivaOptionsStorage.h"

namespace zarno::exivaoptions {

namespace {

// Whether any name was new.
bool exivaStorageInsertAll(TExivaOptionsStorage::TNameSet& Target, const TExivaOptionsStorage::TNameSet& Names)
{
    bool Inserted = false;
    // The insert stands left of the || so that it runs for every name; with the operands swapped,
    // the first new name would stop later inserts. With {A} as target and {A, B} as names, A gives
    // false, B gives true, and the result is true.
    for (const QString& Name : Names)
        Inserted = Target.insert(Name).second || Inserted;
    return Inserted;
}

// Whether any name was there.
bool exivaStorageEraseAll(TExivaOptionsStorage::TNameSet& Target, const TExivaOptionsStorage::TNameSet& Names)
{
    bool Erased = false;
    // As with inserting, the erase must stay on the left, or names after the first hit would
    // remain. An empty set of names returns false, so the caller emits nothing.
    for (const QString& Name : Names)
        Erased = Target.erase(Name) > 0 || Erased;
    return Erased;
}

} // namespace

TExivaOptionsStorage::TExivaOptionsStorage() = default;

TExivaOptionsStorage::~TExivaOptionsStorage() = default;

bool TExivaOptionsStorage::allowEveryone() const
{
    return m_AllowEveryone;
}

void TExivaOptionsStorage::setAllowEveryone(bool AllowEveryone)
{
    if (m_AllowEveryone == AllowEveryone)
        return;
    m_AllowEveryone = AllowEveryone;
    Q_EMIT allowEveryoneChanged();
}

bool TExivaOptionsStorage::allowGuild() const
{
    return m_AllowGuild;
}

bool TExivaOptionsStorage::allowParty() const
{
    return m_AllowParty;
}

bool TExivaOptionsStorage::allowVIPs() const
{
    return m_AllowVIPs;
}

bool TExivaOptionsStorage::allowCharacterWhitelist() const
{
    return m_AllowCharacterWhitelist;
}

bool TExivaOptionsStorage::allowGuildWhitelist() const
{
    return m_AllowGuildWhitelist;
}

void TExivaOptionsStorage::setAllowedGroups(
    bool AllowGuild, bool AllowParty, bool AllowVIPs, bool AllowCharacterWhitelist, bool AllowGuildWhitelist)
{
    if (m_AllowGuild == AllowGuild && m_AllowParty == AllowParty && m_AllowVIPs == AllowVIPs
        && m_AllowCharacterWhitelist == AllowCharacterWhitelist && m_AllowGuildWhitelist == AllowGuildWhitelist)
        return;
    // All five are assigned before the one signal, so a slot never sees a mix of old and new
    // flags.
    m_AllowGuild = AllowGuild;
    m_AllowParty = AllowParty;
    m_AllowVIPs = AllowVIPs;
    m_AllowCharacterWhitelist = AllowCharacterWhitelist;
    m_AllowGuildWhitelist = AllowGuildWhitelist;
    Q_EMIT allowedGroupsChanged();
}

TExivaOptionsStorage::TNameSet TExivaOptionsStorage::characterWhitelist() const
{
    // Returned by value, so a caller can iterate its copy while the storage changes.
    return m_CharacterWhitelist;
}

void TExivaOptionsStorage::addToCharacterWhitelist(const TNameSet& Names)
{
    if (exivaStorageInsertAll(m_CharacterWhitelist, Names))
        Q_EMIT characterWhitelistChanged();
}

void TExivaOptionsStorage::removeFromCharacterWhitelist(const TNameSet& Names)
{
    if (exivaStorageEraseAll(m_CharacterWhitelist, Names))
        Q_EMIT characterWhitelistChanged();
}

TExivaOptionsStorage::TNameSet TExivaOptionsStorage::guildWhitelist() const
{
    return m_GuildWhitelist;
}

void TExivaOptionsStorage::addToGuildWhitelist(const TNameSet& Names)
{
    if (exivaStorageInsertAll(m_GuildWhitelist, Names))
        Q_EMIT guildWhitelistChanged();
}

void TExivaOptionsStorage::removeFromGuildWhitelist(const TNameSet& Names)
{
    if (exivaStorageEraseAll(m_GuildWhitelist, Names))
        Q_EMIT guildWhitelistChanged();
}

} // namespace zarno::exivaoptions
