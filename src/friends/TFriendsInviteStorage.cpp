/*
 * Holds the invites and the blacklist, replaces them as whole lists and signals each kind
 * separately. Both invite lists are in place before their shared signal, so a slot never pairs new
 * sent invites with old received ones.
 */
#include "friends/TFriendsInviteStorage.h"

#include <utility>

namespace zarno::friends {

TFriendsInviteStorage::TFriendsInviteStorage() = default;

TFriendsInviteStorage::~TFriendsInviteStorage() = default;

void TFriendsInviteStorage::setInvites(TInviteList SentInvites, TInviteList ReceivedInvites)
{
    m_SentInvites = std::move(SentInvites);
    m_ReceivedInvites = std::move(ReceivedInvites);
    Q_EMIT inviteListChanged();
}

void TFriendsInviteStorage::setBlacklist(TBlacklist Blacklist)
{
    m_Blacklist = std::move(Blacklist);
    Q_EMIT blacklistChanged();
}

} // namespace zarno::friends
