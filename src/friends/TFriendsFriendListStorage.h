#pragma once

#include "friends/TFriendList.h"

#include <QObject>

namespace zarno::friends {

// The session's copy of the player's friend list.
class TFriendsFriendListStorage : public QObject
{
    Q_OBJECT

public:
    TFriendsFriendListStorage();
    ~TFriendsFriendListStorage() override;

    const TFriendList& friendList() const { return m_FriendList; }
    // The friend list page edits the list at once after it sent a change, and announces it itself.
    TFriendList& friendList() { return m_FriendList; }
    // Replaces the list as a whole and announces it.
    void setFriendList(TFriendList FriendList);

Q_SIGNALS:
    void friendListChanged();

private:
    TFriendList m_FriendList;
};

} // namespace zarno::friends
