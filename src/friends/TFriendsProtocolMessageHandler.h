#pragma once

#include "protobuf/ProtocolForward.h"
#include "protocol/types/EFriendGroup.h"

#include <QObject>
#include <QString>

#include <memory>

namespace zarno::friends {

class TFriendsStorage;
struct TVisibilitySetting;

// Both directions of the friend system: each server data message replaces one list of the friends storages and
// says so, and one method per request builds the friend-system action that goes to the server. The pages of the
// social dialog and the cyclopedia's character view call the methods directly.
class TFriendsProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TFriendsProtocolMessageHandler(std::shared_ptr<TFriendsStorage> pFriendsStorage);
    ~TFriendsProtocolMessageHandler() override;

    const std::shared_ptr<TFriendsStorage>& friendsStorage() const { return m_pFriendsStorage; }

    void requestFriendList();
    void requestInvites();
    void requestBlacklist();
    void acceptInvite(quint32 AccountId, EFriendGroup Group);
    void declineInvite(quint32 AccountId);
    void cancelInvite(quint32 AccountId);
    void addToBlacklist(quint32 AccountId);
    void removeFromBlacklist(quint32 AccountId);
    void removeFriend(quint32 AccountId);
    void changeFriendGroup(quint32 AccountId, EFriendGroup Group);
    void searchAccount(const QString& Text);
    void requestAccountBadges();
    void setBadgeVisibility(quint32 BadgeId, bool Visible);
    // 0 takes the title off.
    void setCharacterTitle(quint8 TitleId);
    void requestVisibilitySettings();
    void setVisibilitySettings(const TVisibilitySetting& Setting);

Q_SIGNALS:
    void sendFriendSystemAction(zarno::protobuf::protocol::GameclientMessageFriendSystemAction FriendSystemActionMessage);
    // After every error message, whatever its kind, as the last word on it.
    void errorReceived();
    // The account has no main character: the friend system cannot be used.
    void cannotUseFriendSystemError();
    // The server's own error text.
    void genericFriendSystemError(QString ErrorMessage);
    void newFriendInviteReceived();
    void newFriendshipReceived();

public Q_SLOTS:
    void handleFriendSystemDataMessage(
        zarno::protobuf::protocol::GameserverMessageFriendSystemData FriendSystemDataMessage);

private:
    void sendAction(int Action);
    void sendAccountAction(int Action, quint32 AccountId);
    void handleError(const zarno::protobuf::protocol::GameserverMessageFriendSystemData& Message);
    void storeFriendList(const zarno::protobuf::protocol::GameserverMessageFriendSystemData& Message);
    void storeInvites(const zarno::protobuf::protocol::GameserverMessageFriendSystemData& Message);
    void storeBlacklist(const zarno::protobuf::protocol::GameserverMessageFriendSystemData& Message);
    void storeSearchResult(const zarno::protobuf::protocol::GameserverMessageFriendSystemData& Message);
    void storeBadges(const zarno::protobuf::protocol::GameserverMessageFriendSystemData& Message);
    void storeSettings(const zarno::protobuf::protocol::GameserverMessageFriendSystemData& Message);

    std::shared_ptr<TFriendsStorage> m_pFriendsStorage;
};

} // namespace zarno::friends
