/*
 * Checks exiva options in both directions on a live session: server messages change the storage or
 * publish an action, and a toggle action sends an update back. The steps depend on each other,
 * because the toggle works from the options stored by the first message. Client messages and
 * routed actions are recorded from the start, so the count of sent messages covers the whole test.
 */
#include "config/TClientOptions.h"
#include "exivaoptions/TExivaOptionsStorage.h"
#include "game/session/TGameActionRouter.h"
#include "game/session/TGameserverGameSession.h"
#include "game/session/TGameserverGameSessionMetaInfo.h"
#include "game/session/TInternalGameActionRouter.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "protobuf/gameclient_envelope.pb.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/payload_social.pb.h"
#include "protocol/TProtocolMessageQueue.h"
#include "support/TFakeLoginDecoder.h"
#include "support/TManualClock.h"
#include "support/livesession/TLiveGameSession.h"

#include <gtest/gtest.h>

#include <algorithm>

using zarno::protocol::TProtocolMessageQueue;

// The queue's exiva messages reach the storage, a suppressed exiva goes out on the router, and the toggle hotkey's
// action comes back from the router as one update for the server.
TEST(SessionExivaOptions, MessagesFillTheStorageAndTheToggleReachesTheQueue)
{
    const auto pSession = testsupport::makeLiveGameSession();
    auto* pQueue = pSession->getProtocolMessageQueue().get();
    std::vector<std::shared_ptr<zarno::protobuf::protocol::GameclientMessage>> Sent;
    QObject::connect(pQueue, &TProtocolMessageQueue::clientMessageReadyToProcess,
        [&Sent](const std::shared_ptr<zarno::protobuf::protocol::GameclientMessage>& pMessage) {
            Sent.push_back(pMessage);
        });
    // Records the actions caused by server messages and also the toggle that the test hands to the
    // router itself.
    std::vector<int> Published;
    QObject::connect(pSession->getGameActionRouter()->getInternalRouter().get(),
        &zarno::game::TInternalGameActionRouter::publishGameActionInternal,
        [&Published](const std::shared_ptr<zarno::input::IGameAction>& pAction) { Published.push_back(pAction->type()); });

    zarno::protobuf::protocol::GameserverMessageUpdateExivaOptions Update;
    // Starts with the option on, so that the toggle at the end has a true value to turn into
    // false.
    Update.mutable_options()->set_allow_everyone(true);
    Update.mutable_options()->add_added_whitelist_characters("Tamsin Reed");
    // Emits the queue's typed signal directly, which skips the envelope and its dispatch and tests
    // just the receivers connected to that signal.
    Q_EMIT pQueue->receivedUpdateExivaOptionsMessage(Update);
    const auto pStorage = pSession->getExivaOptionsStorage();
    EXPECT_TRUE(pStorage->allowEveryone());
    EXPECT_EQ(pStorage->characterWhitelist().count(QStringLiteral("Tamsin Reed")), 1U);

    Q_EMIT pQueue->receivedExivaSuppressedMessage({});
    // Searches for the type instead of comparing the whole list, so other actions published by
    // then would not fail the check.
    EXPECT_NE(std::find(Published.begin(), Published.end(), 259), Published.end());

    pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_ToggleExivaAllowAll));
    // One message in total means that neither the options update nor the suppressed exiva caused a
    // reply; the toggle alone did.
    ASSERT_EQ(Sent.size(), 1U);
    using zarno::protobuf::protocol::GameclientMessageUpdateExivaOptions;
    ASSERT_TRUE(Sent[0]->HasExtension(GameclientMessageUpdateExivaOptions::payload));
    // The update carries the flipped value: true was stored above, so the server must be told
    // false.
    EXPECT_FALSE(Sent[0]->GetExtension(GameclientMessageUpdateExivaOptions::payload).options().allow_everyone());
}
