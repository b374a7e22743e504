/*
 * Takes over a new friend list as a whole and signals it afterwards, even when the new list equals
 * the old one.
 */
#include "friends/TFriendsFriendListStorage.h"

#include <utility>

namespace zarno::friends {

TFriendsFriendListStorage::TFriendsFriendListStorage() = default;

TFriendsFriendListStorage::~TFriendsFriendListStorage() = default;

void TFriendsFriendListStorage::setFriendList(TFriendList FriendList)
{
    m_FriendList = std::move(FriendList);
    Q_EMIT friendListChanged();
}

} // namespace zarno::friends
