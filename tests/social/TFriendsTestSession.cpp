/*
 * Builds a session around a real friend storage and message handler and records, through a signal
 * spy, the actions the handler sends. Taken actions move into a second list, so the newest one can
 * still be read after the spy is emptied.
 */
#include "TFriendsTestSession.h"

#include "protobuf/ProtocolMetaTypes.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameclient_features_metatypes.h"
#include "protobuf/gameserver_container_trade_social.pb.h"

namespace socialtest {

TFriendsTestSession::TFriendsTestSession()
    : pFriends(std::make_shared<zarno::friends::TFriendsStorage>(
          std::make_shared<zarno::friends::TFriendsFriendListStorage>(),
          std::make_shared<zarno::friends::TFriendsAccountSearchStorage>(),
          std::make_shared<zarno::friends::TFriendsInviteStorage>()))
    , pHandler(std::make_shared<zarno::friends::TFriendsProtocolMessageHandler>(pFriends))
    , pTeamFinderStorage(std::make_shared<zarno::teamfinder::TTeamFinderStorage>())
    , pTeamFinder(std::make_shared<zarno::teamfinder::TTeamFinderProtocolMessageHandler>(pTeamFinderStorage))
{
    // The types must be registered before the spy is built, because a QSignalSpy stores arguments
    // as QVariant and needs their meta types.
    zarno::protobuf::protocol::registerProtocolMetaTypes();
    pSent = std::make_unique<QSignalSpy>(
        pHandler.get(), &zarno::friends::TFriendsProtocolMessageHandler::sendFriendSystemAction);
}

TFriendsTestSession::~TFriendsTestSession() = default;

std::vector<int> TFriendsTestSession::takeSentActions()
{
    std::vector<int> Actions;
    for (const auto& Arguments : *pSent) {
        m_Taken.push_back(Arguments.at(0).value<zarno::protobuf::protocol::GameclientMessageFriendSystemAction>());
        Actions.push_back(m_Taken.back().action());
    }
    pSent->clear();
    return Actions;
}

zarno::protobuf::protocol::GameclientMessageFriendSystemAction TFriendsTestSession::lastSent() const
{
    // Whatever the spy holds is newer than anything taken, so the taken list counts only when the
    // spy is empty. With nothing sent at all the result is a default message.
    if (pSent->isEmpty()) {
        return m_Taken.empty() ? zarno::protobuf::protocol::GameclientMessageFriendSystemAction() : m_Taken.back();
    }
    return pSent->last().at(0).value<zarno::protobuf::protocol::GameclientMessageFriendSystemAction>();
}

void TFriendsTestSession::receive(const zarno::protobuf::protocol::GameserverMessageFriendSystemData& Message)
{
    pHandler->handleFriendSystemDataMessage(Message);
}

} // namespace socialtest
