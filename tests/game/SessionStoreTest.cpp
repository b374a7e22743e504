/*
 * Checks that store messages from the server reach the store's storage and that store requests
 * leave a live session but not a replay. The helpers build server envelopes and feed a category
 * list and a balance through the queue. The tests then use the store in two ways, by publishing a
 * game action on the session's router and by calling the store's message handler directly. Both
 * routes end at the queue's clientMessageReadyToProcess, where the tests count.
 */
#include "TTestGameSession.h"

#include "game/session/TGameActionRouter.h"
#include "game/session/TGameserverGameSession.h"
#include "game/session/TInternalGameActionRouter.h"
#include "game/session/TSessiondumpGameSessionMetaInfo.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/features/TGameActionBuyHirelingNameOrSexChange.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "protobuf/gameclient_envelope.pb.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameclient_market_store.pb.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_market_store.pb.h"
#include "protobuf/payload_store.pb.h"
#include "protocol/TProtocolMessageQueue.h"
#include "store/TStoreProtocolMessageHandler.h"
#include "store/TStoreStorage.h"
#include "support/TManualClock.h"
#include "support/livesession/TLiveGameSession.h"

#include <gtest/gtest.h>

namespace {

namespace pp = zarno::protobuf::protocol;
using zarno::protocol::TProtocolMessageQueue;

// Puts a store payload into the outer server message. The extension is found through the type's
// own nested payload identifier, so one template serves both message types used here.
template <typename TPayload> std::shared_ptr<pp::GameserverMessage> storeEnvelope(const TPayload& Payload)
{
    auto pEnvelope = std::make_shared<pp::GameserverMessage>();
    *pEnvelope->MutableExtension(TPayload::payload) = Payload;
    return pEnvelope;
}

// Feeds one category and a confirmed balance of 300. It takes the session's base class so that the
// live session and the replay receive identical input.
void feedStore(zarno::game::TGameSessionBase& Session)
{
    auto* pQueue = Session.getProtocolMessageQueue().get();
    pp::GameserverMessageStoreCategories Categories;
    Categories.add_categories()->set_name("Lamps");
    // Goes through enqueueGameserverMessage and not the queue's typed signals, so unpacking the
    // envelope is part of the test.
    pQueue->enqueueGameserverMessage(storeEnvelope(Categories));
    pp::GameserverMessageCreditBalance Balance;
    Balance.set_balance_valid(true);
    Balance.mutable_balance()->set_confirmed_balance(300);
    pQueue->enqueueGameserverMessage(storeEnvelope(Balance));
}

} // namespace

// The queue's store messages reach the storage in every session; the store's requests leave only a live one, and
// the session's router feeds the store's game-action handler.
TEST(SessionStore, TheLiveSessionFollowsTheStoreAndSendsItsRequests)
{
    const auto pSession = testsupport::makeLiveGameSessionWithObjects();
    ASSERT_NE(pSession->getStoreProtocolMessageHandler(), nullptr);
    std::vector<std::shared_ptr<pp::GameclientMessage>> Sent;
    // Listening starts before the store is fed, so the count of one after the action also proves
    // that the incoming messages caused no request.
    QObject::connect(pSession->getProtocolMessageQueue().get(), &TProtocolMessageQueue::clientMessageReadyToProcess,
        [&](const std::shared_ptr<pp::GameclientMessage>& pMessage) { Sent.push_back(pMessage); });

    feedStore(*pSession);
    EXPECT_TRUE(pSession->getStoreStorage()->hasReceivedCategories());
    EXPECT_EQ(pSession->getStoreStorage()->balance().confirmed, 300);

    // The hireling action has no message of its own at this point: it leads to a request for store
    // offers, whose deep link points to the extra services for houses.
    pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<zarno::input::TGameActionBuyHirelingNameOrSexChange>(3));
    // Fatal, because Sent[0] is read next.
    ASSERT_EQ(Sent.size(), 1U);
    ASSERT_TRUE(Sent[0]->HasExtension(pp::GameclientMessageRequestStoreOffers::payload));
    EXPECT_EQ(
        Sent[0]->GetExtension(pp::GameclientMessageRequestStoreOffers::payload).open_parameters().category_deeplink(),
        pp::STORE_CATEGORY_DEEPLINK_HOUSE_EXTRA_SERVICES);

    // These two calls skip the router and go to the handler, adding the second and third messages.
    pSession->getStoreProtocolMessageHandler()->requestTransactionDetails(9);
    pSession->getStoreProtocolMessageHandler()->transferCurrency(QStringLiteral("Ada"), 25);
    ASSERT_EQ(Sent.size(), 3U);
    EXPECT_TRUE(Sent[1]->HasExtension(pp::GameclientMessageGetTransactionDetails::payload));
    EXPECT_TRUE(Sent[2]->HasExtension(pp::GameclientMessageTransferCurrency::payload));
}

// Feeds the same messages to a replay and tries one request by each route. The storage must fill
// as in the live session while the counter stays at zero.
TEST(SessionStore, AReplayFollowsTheStoreButSendsNothing)
{
    auto pSession
        = std::make_shared<gametest::TTestGameSession>(std::make_shared<testsupport::TManualClock>(), nullptr);
    pSession->initialize(std::make_shared<zarno::game::TSessiondumpGameSessionMetaInfo>());
    // A plain counter is enough, since no message is expected whose content could be checked.
    int Sent = 0;
    QObject::connect(pSession->getProtocolMessageQueue().get(), &TProtocolMessageQueue::clientMessageReadyToProcess,
        [&](const std::shared_ptr<pp::GameclientMessage>&) { ++Sent; });
    feedStore(*pSession);
    EXPECT_TRUE(pSession->getStoreStorage()->hasReceivedCategories());

    // Opens the store with default parameters. Publishing it on the router shows that the action
    // route stays silent too, not just the direct call below.
    pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<zarno::input::TGameActionOpenStore>(zarno::store::TStoreOpenParameters()));
    pSession->getStoreProtocolMessageHandler()->transferCurrency(QStringLiteral("Ada"), 25);
    EXPECT_EQ(Sent, 0);
}
