/*
 * Decides whether a speaker's chat message is dropped, using two name lists, a few switches and
 * the session's VIPs. Changes to either list go through shared helpers that keep one entry per
 * name, ignoring case, and keep the list sorted; then the permanent names of both lists are
 * written to the client options. The filter questions combine the switches with the lists, and a
 * white-listed name wins over the black list and both ignore switches. Each of them passes its
 * answer through filtered(), which announces a drop. Loading goes the other way and rebuilds both
 * lists from the options.
 */
#include "chat/TWhiteBlacklist.h"

#include "config/TClientOptions.h"
#include "creatures/TVipData.h"
#include "creatures/TVipStorage.h"
#include "sessioninterface/IGameSession.h"

#include <algorithm>

namespace zarno::chat {

namespace {

bool sameListName(const QString& First, const QString& Second)
{
    // Lower-casing both sides makes "Bob" equal "bOB". Spaces are not trimmed, so "Bob " is a
    // different name.
    return First.toLower() == Second.toLower();
}

bool containsListName(const std::vector<TWhiteBlacklistEntry>& List, const QString& Name)
{
    return std::any_of(
        List.begin(), List.end(), [&](const TWhiteBlacklistEntry& Entry) { return sameListName(Entry.name, Name); });
}

// Drops an entry of the same name, appends the new one; the caller sorts.
void addOrReplaceListEntry(std::vector<TWhiteBlacklistEntry>& List, const TWhiteBlacklistEntry& Entry)
{
    // Removing before appending keeps at most one entry per name. The new entry's spelling and
    // permanence win: adding "bob" as temporary over a permanent "Bob" leaves a temporary "bob".
    List.erase(std::remove_if(List.begin(), List.end(),
                   [&](const TWhiteBlacklistEntry& Listed) { return sameListName(Listed.name, Entry.name); }),
        List.end());
    List.push_back(Entry);
}

void sortListEntries(std::vector<TWhiteBlacklistEntry>& List)
{
    // Sorts by the same lower-case form that decides equality, so the order does not depend on how
    // a name is capitalised.
    std::stable_sort(
        List.begin(), List.end(), [](const TWhiteBlacklistEntry& First, const TWhiteBlacklistEntry& Second) {
            return First.name.toLower() < Second.name.toLower();
        });
}

std::vector<TWhiteBlacklistEntry> permanentListEntries(const std::vector<QString>& Names)
{
    std::vector<TWhiteBlacklistEntry> List;
    for (const QString& Name : Names) {
        if (!Name.isEmpty()) {
            // Names that differ only in case collapse here, the later one winning: "Bob" followed
            // by "bob" gives the single entry "bob".
            addOrReplaceListEntry(List, TWhiteBlacklistEntry { Name, true });
        }
    }
    sortListEntries(List);
    return List;
}

std::vector<QString> permanentListNames(const std::vector<TWhiteBlacklistEntry>& List)
{
    std::vector<QString> Names;
    for (const auto& Entry : List) {
        // Temporary names are left out, so they are gone after the next loadFromOptions().
        if (Entry.permanently) {
            Names.push_back(Entry.name);
        }
    }
    return Names;
}

} // namespace

TWhiteBlacklist::TWhiteBlacklist(std::shared_ptr<zarno::config::TClientOptions> pClientOptions)
    : m_pClientOptions(std::move(pClientOptions))
{
}

TWhiteBlacklist::~TWhiteBlacklist() = default;

void TWhiteBlacklist::setGameSession(const std::shared_ptr<zarno::game::IGameSession>& pGameSession)
{
    m_pGameSession = pGameSession;
}

void TWhiteBlacklist::addBlacklistEntry(const QString& Name, bool Permanently)
{
    addOrReplaceListEntry(m_Blacklist, TWhiteBlacklistEntry { Name, Permanently });
    sortListEntries(m_Blacklist);
    // Needed for a temporary name too: it may have replaced a permanent entry, which must then
    // leave the options.
    saveToOptions();
}

void TWhiteBlacklist::removeBlacklistEntry(const QString& Name)
{
    // Erasing the first match is enough because the helpers allow one entry per name. An unknown
    // name returns early and writes nothing.
    const auto Found = std::find_if(m_Blacklist.begin(), m_Blacklist.end(),
        [&](const TWhiteBlacklistEntry& Entry) { return sameListName(Entry.name, Name); });
    if (Found == m_Blacklist.end()) {
        return;
    }
    m_Blacklist.erase(Found);
    saveToOptions();
}

std::vector<TWhiteBlacklistEntry> TWhiteBlacklist::blacklistEntries() const
{
    return m_Blacklist;
}

void TWhiteBlacklist::addWhitelistEntry(const QString& Name, bool Permanently)
{
    addOrReplaceListEntry(m_Whitelist, TWhiteBlacklistEntry { Name, Permanently });
    sortListEntries(m_Whitelist);
    saveToOptions();
}

std::vector<TWhiteBlacklistEntry> TWhiteBlacklist::whitelistEntries() const
{
    return m_Whitelist;
}

void TWhiteBlacklist::setEntries(const std::vector<TWhiteBlacklistEntry>& WhitelistEntries,
    const std::vector<TWhiteBlacklistEntry>& BlacklistEntries)
{
    m_Whitelist.clear();
    for (const auto& Entry : WhitelistEntries) {
        // Entries are added one by one rather than assigned, so a caller's list with repeated
        // names still ends up with one entry each, the last one winning.
        addOrReplaceListEntry(m_Whitelist, Entry);
    }
    sortListEntries(m_Whitelist);
    m_Blacklist.clear();
    for (const auto& Entry : BlacklistEntries) {
        addOrReplaceListEntry(m_Blacklist, Entry);
    }
    sortListEntries(m_Blacklist);
    // Saved once, after both lists are complete, so that the options do not receive the new white
    // list with the old black list.
    saveToOptions();
}

void TWhiteBlacklist::loadFromOptions()
{
    // Without options the lists stay as they are; they are not emptied.
    if (!m_pClientOptions) {
        return;
    }
    const zarno::config::TWhiteBlacklistOptions& Options = m_pClientOptions->getWhiteBlacklistOptions();
    // Replaces the list, so temporary names added since the last load are lost.
    m_Blacklist = permanentListEntries(Options.blacklistedNames);
    m_Whitelist = permanentListEntries(Options.whitelistedNames);
}

void TWhiteBlacklist::saveToOptions()
{
    if (!m_pClientOptions) {
        return;
    }
    // One options object carries both lists, so both are filled even when only one has changed.
    zarno::config::TWhiteBlacklistOptions Options;
    Options.blacklistedNames = permanentListNames(m_Blacklist);
    Options.whitelistedNames = permanentListNames(m_Whitelist);
    m_pClientOptions->setWhiteBlacklistOptions(Options);
}

bool TWhiteBlacklist::isNameFiltered(const QString& Speaker)
{
    // With the black list switched off nothing is dropped by name. A name on both lists passes
    // while the white list is active.
    return filtered(m_BlacklistActive && !isWhitelisted(Speaker) && isBlacklisted(Speaker));
}

bool TWhiteBlacklist::isYellFiltered(const QString& Speaker)
{
    // Does not look at the black list: m_BlacklistActive acts as the master switch, and then
    // everyone who is not white-listed is dropped. A black-listed speaker is caught by
    // isNameFiltered() instead.
    return filtered(m_BlacklistActive && m_IgnoreYelling && !isWhitelisted(Speaker));
}

bool TWhiteBlacklist::isPrivateMessageFiltered(const QString& Speaker)
{
    return filtered(m_BlacklistActive && m_IgnorePrivateMessages && !isWhitelisted(Speaker));
}

bool TWhiteBlacklist::isBlacklisted(const QString& Name) const
{
    return containsListName(m_Blacklist, Name);
}

bool TWhiteBlacklist::isWhitelisted(const QString& Name) const
{
    // Switching the white list off also takes away the VIP exemption below.
    if (!m_WhitelistActive) {
        return false;
    }
    if (containsListName(m_Whitelist, Name)) {
        return true;
    }
    // VIPs count only while allowed and while a session is set; without a session or VIP storage
    // only the list itself decides.
    if (!m_AllowVips || !m_pGameSession) {
        return false;
    }
    const auto pVipStorage = m_pGameSession->getVipStorage();
    if (!pVipStorage) {
        return false;
    }
    const auto Vips = pVipStorage->getAllVipData();
    return std::any_of(
        Vips.begin(), Vips.end(), [&](const zarno::creatures::TVipData& Vip) { return sameListName(Vip.Name, Name); });
}

bool TWhiteBlacklist::isModeExemptFromFiltering(const EChatmessageMode& Mode) const
{
    // Depends on the mode alone, not on names or switches. The filter methods do not ask it, so a
    // caller has to check it before them. A mode that is not named here can be filtered.
    switch (Mode) {
    case EChatmessageMode::NPC_FROM_START_BLOCK:
    case EChatmessageMode::NPC_FROM:
    case EChatmessageMode::GAMEMASTER_BROADCAST:
    case EChatmessageMode::GAMEMASTER_CHANNEL:
    case EChatmessageMode::GAMEMASTER_PRIVATE_FROM:
    case EChatmessageMode::BARK_LOW:
    case EChatmessageMode::BARK_LOUD:
    case EChatmessageMode::BARK_LOGGED:
        return true;
    default:
        return false;
    }
}

bool TWhiteBlacklist::blacklistActive() const
{
    return m_BlacklistActive;
}

void TWhiteBlacklist::setBlacklistActive(bool Active)
{
    m_BlacklistActive = Active;
}

bool TWhiteBlacklist::whitelistActive() const
{
    return m_WhitelistActive;
}

void TWhiteBlacklist::setWhitelistActive(bool Active)
{
    m_WhitelistActive = Active;
}

bool TWhiteBlacklist::ignoreYelling() const
{
    return m_IgnoreYelling;
}

void TWhiteBlacklist::setIgnoreYelling(bool Ignore)
{
    m_IgnoreYelling = Ignore;
}

bool TWhiteBlacklist::ignorePrivateMessages() const
{
    return m_IgnorePrivateMessages;
}

void TWhiteBlacklist::setIgnorePrivateMessages(bool Ignore)
{
    m_IgnorePrivateMessages = Ignore;
}

bool TWhiteBlacklist::allowVips() const
{
    return m_AllowVips;
}

void TWhiteBlacklist::setAllowVips(bool Allow)
{
    m_AllowVips = Allow;
}

bool TWhiteBlacklist::filtered(bool Drop)
{
    if (Drop) {
        // Emitted before the answer is returned and once per question, so asking twice about one
        // message announces two drops.
        Q_EMIT messageFiltered();
    }
    return Drop;
}

} // namespace zarno::chat
