#pragma once

#include "cyclopedia/characterinfo/TAccountBadge.h"
#include "friends/TVisibilitySetting.h"

#include <QObject>

#include <memory>
#include <vector>

namespace zarno::friends {

class TFriendsAccountSearchStorage;
class TFriendsFriendListStorage;
class TFriendsInviteStorage;

// The friend system's state of one game session: the three list storages, the own account's badges and what each
// friend group may see. The server owns all of it; nothing is saved.
class TFriendsStorage : public QObject
{
    Q_OBJECT

public:
    TFriendsStorage(std::shared_ptr<TFriendsFriendListStorage> pFriendListStorage,
        std::shared_ptr<TFriendsAccountSearchStorage> pAccountSearchStorage,
        std::shared_ptr<TFriendsInviteStorage> pInviteStorage);
    ~TFriendsStorage() override;

    const std::shared_ptr<TFriendsFriendListStorage>& friendListStorage() const { return m_pFriendListStorage; }
    const std::shared_ptr<TFriendsAccountSearchStorage>& accountSearchStorage() const
    {
        return m_pAccountSearchStorage;
    }
    const std::shared_ptr<TFriendsInviteStorage>& inviteStorage() const { return m_pInviteStorage; }

    const std::vector<TAccountBadge>& accountBadges() const { return m_AccountBadges; }
    void setAccountBadges(std::vector<TAccountBadge> Badges);

    // The stored settings; while none are stored, every group with nothing allowed (NoFriend to CloseFriend).
    std::vector<TVisibilitySetting> visibilitySettings() const;
    void setVisibilitySettings(std::vector<TVisibilitySetting> Settings);

Q_SIGNALS:
    void accountBadgesChanged();
    void visibilitySettingsChanged();

private:
    std::shared_ptr<TFriendsFriendListStorage> m_pFriendListStorage;
    std::shared_ptr<TFriendsAccountSearchStorage> m_pAccountSearchStorage;
    std::shared_ptr<TFriendsInviteStorage> m_pInviteStorage;
    std::vector<TAccountBadge> m_AccountBadges;
    std::vector<TVisibilitySetting> m_VisibilitySettings;
};

} // namespace zarno::friends
