#pragma once

#include "friends/TFriendsAccountSearchStorage.h"
#include "friends/TFriendsFriendListStorage.h"
#include "friends/TFriendsInviteStorage.h"
#include "friends/TFriendsProtocolMessageHandler.h"
#include "friends/TFriendsStorage.h"
#include "protobuf/ProtocolForward.h"
#include "support/TIdleGameSession.h"
#include "teamfinder/TTeamFinderProtocolMessageHandler.h"
#include "teamfinder/TTeamFinderStorage.h"

#include <QSignalSpy>

#include <memory>
#include <vector>

namespace socialtest {

// A session whose friend system and team finder are real; every friend-system action it would send is kept.
class TFriendsTestSession : public testsupport::TIdleGameSession
{
public:
    TFriendsTestSession();
    ~TFriendsTestSession() override;

    std::shared_ptr<zarno::friends::TFriendsStorage> getFriendsStorage() const override { return pFriends; }
    std::shared_ptr<zarno::friends::TFriendsProtocolMessageHandler> getFriendsProtocolMessageHandler() const override
    {
        return pHandler;
    }
    std::shared_ptr<zarno::teamfinder::TTeamFinderProtocolMessageHandler>
    getTeamFinderProtocolMessageHandler() const override
    {
        return pTeamFinder;
    }
    std::shared_ptr<zarno::teamfinder::TTeamFinderStorage> getTeamFinderStorage() const override
    {
        return pTeamFinderStorage;
    }

    // The actions sent so far, by their action number; forgets them.
    std::vector<int> takeSentActions();
    // The last action sent, also when it was taken already.
    zarno::protobuf::protocol::GameclientMessageFriendSystemAction lastSent() const;
    // Feeds a friend-system data message as the server would.
    void receive(const zarno::protobuf::protocol::GameserverMessageFriendSystemData& Message);

    std::shared_ptr<zarno::friends::TFriendsStorage> pFriends;
    std::shared_ptr<zarno::friends::TFriendsProtocolMessageHandler> pHandler;
    std::shared_ptr<zarno::teamfinder::TTeamFinderStorage> pTeamFinderStorage;
    std::shared_ptr<zarno::teamfinder::TTeamFinderProtocolMessageHandler> pTeamFinder;
    std::unique_ptr<QSignalSpy> pSent;

private:
    std::vector<zarno::protobuf::protocol::GameclientMessageFriendSystemAction> m_Taken;
};

} // namespace socialtest
