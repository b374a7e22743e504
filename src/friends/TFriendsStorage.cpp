/*
 * Keeps the friend system's current state, next to the three list storages it is handed. Each
 * setter replaces its whole vector and then signals, so readers fetch the state anew instead of
 * merging changes.
 */
#include "friends/TFriendsStorage.h"

#include "friends/TFriendsAccountSearchStorage.h"
#include "friends/TFriendsFriendListStorage.h"
#include "friends/TFriendsInviteStorage.h"

#include <utility>

namespace zarno::friends {

TFriendsStorage::TFriendsStorage(std::shared_ptr<TFriendsFriendListStorage> pFriendListStorage,
    std::shared_ptr<TFriendsAccountSearchStorage> pAccountSearchStorage,
    std::shared_ptr<TFriendsInviteStorage> pInviteStorage)
    : QObject(nullptr)
    , m_pFriendListStorage(std::move(pFriendListStorage))
    , m_pAccountSearchStorage(std::move(pAccountSearchStorage))
    , m_pInviteStorage(std::move(pInviteStorage))
{
}

TFriendsStorage::~TFriendsStorage() = default;

void TFriendsStorage::setAccountBadges(std::vector<TAccountBadge> Badges)
{
    // Stored before the signal, so a directly connected slot already reads the new badges.
    m_AccountBadges = std::move(Badges);
    Q_EMIT accountBadgesChanged();
}

std::vector<TVisibilitySetting> TFriendsStorage::visibilitySettings() const
{
    // An empty vector counts as nothing stored: setting one brings back the four default entries,
    // with all three permissions false in each.
    if (!m_VisibilitySettings.empty()) {
        return m_VisibilitySettings;
    }
    return { { NoFriend }, { Contact }, { Friend }, { CloseFriend } };
}

void TFriendsStorage::setVisibilitySettings(std::vector<TVisibilitySetting> Settings)
{
    m_VisibilitySettings = std::move(Settings);
    Q_EMIT visibilitySettingsChanged();
}

} // namespace zarno::friends
