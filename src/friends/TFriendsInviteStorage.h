#pragma once

#include "friends/TBlacklist.h"
#include "friends/TInviteList.h"

#include <QObject>

namespace zarno::friends {

// The session's copy of the invites the player sent and received, and of the player's blacklist.
class TFriendsInviteStorage : public QObject
{
    Q_OBJECT

public:
    TFriendsInviteStorage();
    ~TFriendsInviteStorage() override;

    const TInviteList& sentInvites() const { return m_SentInvites; }
    const TInviteList& receivedInvites() const { return m_ReceivedInvites; }
    const TBlacklist& blacklist() const { return m_Blacklist; }

    // Both lists change together, announced once.
    void setInvites(TInviteList SentInvites, TInviteList ReceivedInvites);
    void setBlacklist(TBlacklist Blacklist);

Q_SIGNALS:
    void inviteListChanged();
    void blacklistChanged();

private:
    TInviteList m_SentInvites;
    TInviteList m_ReceivedInvites;
    TBlacklist m_Blacklist;
};

} // namespace zarno::friends
