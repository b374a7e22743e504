#pragma once

#include "friends/TAccountCharacterListEntry.h"
#include "protocol/types/EFriendGroup.h"

#include <vector>

namespace zarno::friends {

// The player's friends in the server's order, each account represented by its main character.
class TFriendList
{
public:
    struct TFriendEntry
    {
        // Its accountID names the friend's account.
        TAccountCharacterListEntry mainCharacter;
        EFriendGroup friendGroup = NoFriend;
    };

    TFriendList() = default;
    explicit TFriendList(std::vector<TFriendEntry> Entries);

    const std::vector<TFriendEntry>& entries() const { return m_Entries; }
    std::vector<TFriendEntry>& entries() { return m_Entries; }

    // Each acts on the first entry of the account only; an account not in the list changes nothing.
    void removeFriend(quint32 AccountId);
    void setFriendGroup(quint32 AccountId, EFriendGroup Group);
    // A null string when the account is not in the list.
    QString mainCharacterName(quint32 AccountId) const;
    // NoFriend when the account is not in the list.
    EFriendGroup friendGroup(quint32 AccountId) const;

private:
    std::vector<TFriendEntry>::iterator find(quint32 AccountId);
    std::vector<TFriendEntry>::const_iterator find(quint32 AccountId) const;

    std::vector<TFriendEntry> m_Entries;
};

} // namespace zarno::friends
