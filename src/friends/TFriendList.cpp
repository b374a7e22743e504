/*
 * Looks up and edits friend entries by the account ID of their main character. The lookups and
 * edits by account go through a linear search that returns the first match or the end iterator,
 * and they test for the end before they touch an entry. Removal keeps the order of the remaining
 * friends.
 */
#include "friends/TFriendList.h"

#include <algorithm>
#include <utility>

namespace zarno::friends {

TFriendList::TFriendList(std::vector<TFriendEntry> Entries)
    : m_Entries(std::move(Entries))
{
}

void TFriendList::removeFriend(quint32 AccountId)
{
    const auto It = find(AccountId);
    // Erasing or dereferencing the end iterator is undefined behaviour, so an unknown account must
    // stop here.
    if (It != m_Entries.end()) {
        // Invalidates iterators and references to this entry and to those behind it.
        m_Entries.erase(It);
    }
}

void TFriendList::setFriendGroup(quint32 AccountId, EFriendGroup Group)
{
    const auto It = find(AccountId);
    if (It != m_Entries.end()) {
        It->friendGroup = Group;
    }
}

QString TFriendList::mainCharacterName(quint32 AccountId) const
{
    const auto It = find(AccountId);
    return It != m_Entries.end() ? It->mainCharacter.characterName : QString();
}

EFriendGroup TFriendList::friendGroup(quint32 AccountId) const
{
    const auto It = find(AccountId);
    return It != m_Entries.end() ? It->friendGroup : NoFriend;
}

std::vector<TFriendList::TFriendEntry>::iterator TFriendList::find(quint32 AccountId)
{
    return std::find_if(m_Entries.begin(), m_Entries.end(),
        [AccountId](const TFriendEntry& Entry) { return Entry.mainCharacter.accountID == AccountId; });
}

std::vector<TFriendList::TFriendEntry>::const_iterator TFriendList::find(quint32 AccountId) const
{
    return std::find_if(m_Entries.cbegin(), m_Entries.cend(),
        [AccountId](const TFriendEntry& Entry) { return Entry.mainCharacter.accountID == AccountId; });
}

} // namespace zarno::friends
