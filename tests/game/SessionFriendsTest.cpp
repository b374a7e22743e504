/*
 * Checks how a game session handles friend-system messages, once with a live session and once with
 * a replay. Both tests push the same one-friend list into the session's message queue and read it
 * back from the friends storage. They then call a request on the friends handler and listen on the
 * queue's clientMessageReadyToProcess signal. The live session must emit one client message there
 * and the replay none.
 */
#include "TTestGameSession.h"

#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "assetgen/TAppearancesFileBuilder.h"
#include "config/TClientOptions.h"
#include "friends/TFriendsFriendListStorage.h"
#include "friends/TFriendsProtocolMessageHandler.h"
#include "friends/TFriendsStorage.h"
#include "game/session/TGameserverGameSession.h"
#include "game/session/TGameserverGameSessionMetaInfo.h"
#include "game/session/TSessiondumpGameSessionMetaInfo.h"
#include "protobuf/gameclient_envelope.pb.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameserver_container_trade_social.pb.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/payload_social.pb.h"
#include "protocol/TProtocolMessageQueue.h"
#include "support/TFakeLoginDecoder.h"
#include "support/TManualClock.h"
#include "support/livesession/TLiveGameSession.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

// Wraps the friend data in the outer server message as its payload extension, the form
// enqueueGameserverMessage takes. The data type marks it as a friend list, and its single entry is
// account 12, the id the live test looks up and later removes.
std::shared_ptr<zarno::protobuf::protocol::GameserverMessage> friendListEnvelope()
{
    zarno::protobuf::protocol::GameserverMessageFriendSystemData Data;
    Data.set_data_type(zarno::protobuf::protocol::FRIENDSYSTEM_DATATYPE_FRIENDLIST);
    auto& Entry = *Data.add_friend_list();
    Entry.mutable_character()->set_account_id(12);
    Entry.mutable_character()->set_character_name("Ansel Brook");
    auto pEnvelope = std::make_shared<zarno::protobuf::protocol::GameserverMessage>();
    *pEnvelope->MutableExtension(zarno::protobuf::protocol::GameserverMessageFriendSystemData::payload) = Data;
    return pEnvelope;
}

} // namespace

// Every session keeps the friend system's state from the queue's messages; only the live one sends requests.
TEST(SessionFriends, TheLiveSessionStoresFriendDataAndSendsItsActions)
{
    const auto pSession = testsupport::makeLiveGameSessionWithObjects();
    ASSERT_NE(pSession->getFriendsStorage(), nullptr);
    ASSERT_NE(pSession->getFriendsProtocolMessageHandler(), nullptr);
    // The handler has to write into the same storage object that the session hands out, otherwise
    // readers of the session's storage would miss its updates.
    EXPECT_EQ(pSession->getFriendsProtocolMessageHandler()->friendsStorage(), pSession->getFriendsStorage());
    auto* pQueue = pSession->getProtocolMessageQueue().get();
    std::vector<std::shared_ptr<zarno::protobuf::protocol::GameclientMessage>> Sent;
    // Connected before the friend list is enqueued, so the later count of one also shows that
    // receiving the list triggers no request.
    QObject::connect(pQueue, &zarno::protocol::TProtocolMessageQueue::clientMessageReadyToProcess,
        [&](const std::shared_ptr<zarno::protobuf::protocol::GameclientMessage>& pMessage) { Sent.push_back(pMessage); });

    // The storage is read on the next lines without running an event loop, so the message must be
    // handled within this call.
    pQueue->enqueueGameserverMessage(friendListEnvelope());
    const auto& Friends = pSession->getFriendsStorage()->friendListStorage()->friendList();
    EXPECT_EQ(Friends.mainCharacterName(12), QStringLiteral("Ansel Brook"));

    pSession->getFriendsProtocolMessageHandler()->removeFriend(12);
    // A fatal check, because the lines below index Sent[0].
    ASSERT_EQ(Sent.size(), 1U);
    using zarno::protobuf::protocol::GameclientMessageFriendSystemAction;
    ASSERT_TRUE(Sent[0]->HasExtension(GameclientMessageFriendSystemAction::payload));
    EXPECT_EQ(Sent[0]->GetExtension(GameclientMessageFriendSystemAction::payload).account_id(), 12U);
}

// Uses the same envelope as the live test, so the difference in outcome comes from the kind of
// session.
TEST(SessionFriends, AReplayStoresFriendDataButSendsNothing)
{
    auto pSession
        = std::make_shared<gametest::TTestGameSession>(std::make_shared<testsupport::TManualClock>(), nullptr);
    pSession->initialize(std::make_shared<zarno::game::TSessiondumpGameSessionMetaInfo>());
    // The spy covers both the incoming list and the request below; neither may put a client
    // message on the queue.
    QSignalSpy Sent(pSession->getProtocolMessageQueue().get(),
        &zarno::protocol::TProtocolMessageQueue::clientMessageReadyToProcess);
    pSession->getProtocolMessageQueue()->enqueueGameserverMessage(friendListEnvelope());
    EXPECT_EQ(pSession->getFriendsStorage()->friendListStorage()->friendList().entries().size(), 1U);

    pSession->getFriendsProtocolMessageHandler()->requestFriendList();
    EXPECT_EQ(Sent.count(), 0);
}
