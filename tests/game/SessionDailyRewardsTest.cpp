/*
 * Feeds daily reward messages from the server into a session's protocol queue and checks the
 * storage, the routed actions and the client messages that result. The live test runs the whole
 * loop: incoming envelopes, then the router's actions, then two outgoing requests whose content
 * depends on the earlier messages. The replay test shows that incoming state is still followed
 * while requests produce no traffic. Both connect their receivers before the traffic they observe,
 * and the live test relies on its order, because the shrine state set by one message decides a
 * field of a later request.
 */
#include "TTestGameSession.h"

#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "assetgen/TAppearancesFileBuilder.h"
#include "config/TClientOptions.h"
#include "container/TObjectAppearanceInstanceInfoStorage.h"
#include "dailyreward/TDailyRewardProtocolMessageHandler.h"
#include "dailyreward/TDailyRewardStorage.h"
#include "game/session/TGameActionRouter.h"
#include "game/session/TGameserverGameSession.h"
#include "game/session/TGameserverGameSessionMetaInfo.h"
#include "game/session/TInternalGameActionRouter.h"
#include "game/session/TSessiondumpGameSessionMetaInfo.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "player/TPlayerData.h"
#include "protobuf/gameclient_envelope.pb.h"
#include "protobuf/gameclient_market_store.pb.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_player_chat.pb.h"
#include "protobuf/map_base.pb.h"
#include "protobuf/payload_store.pb.h"
#include "protobuf/protocol_feature_enums.pb.h"
#include "protocol/TProtocolMessageQueue.h"
#include "support/TFakeLoginDecoder.h"
#include "support/TManualClock.h"
#include "support/livesession/TLiveGameSession.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using zarno::protobuf::protocol::GameclientMessage;
using zarno::protocol::TProtocolMessageQueue;
using Objects = assetgen::TAppearancesFileBuilder;

namespace {

// Works for payload types that carry their own extension identifier as a static member called
// payload. That identifier selects the slot in the envelope, so one helper serves every message
// the tests enqueue.
template <typename TPayload>
std::shared_ptr<zarno::protobuf::protocol::GameserverMessage> rewardEnvelope(const TPayload& Payload)
{
    auto pEnvelope = std::make_shared<zarno::protobuf::protocol::GameserverMessage>();
    *pEnvelope->MutableExtension(TPayload::payload) = Payload;
    return pEnvelope;
}

// Takes the type as a plain int, so the tests can pass bare numbers such as 232 and 238.
void publishRewardAction(zarno::game::IGameSession& Session, int Type)
{
    Session.getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(Type));
}

} // namespace

// The queue's daily reward messages fill the session's storage, the handler's actions travel through the session's
// router, and the router's actions reach the game-action handler, whose requests go on the wire.
TEST(SessionDailyRewards, TheLiveSessionFollowsTheMessagesAndSendsTheRequests)
{
    const auto pSession = testsupport::makeLiveGameSessionWithObjects();
    const auto pStorage = pSession->getDailyRewardStorage();
    ASSERT_NE(pStorage, nullptr);
    ASSERT_NE(pSession->getDailyRewardProtocolMessageHandler(), nullptr);
    // A raw pointer is enough because the session, which outlives its use here, keeps the queue.
    auto* pQueue = pSession->getProtocolMessageQueue().get();
    // Collects the type of every action the router publishes from here on. It is compared before
    // the test publishes actions of its own, so at that point it shows just what the incoming
    // messages caused.
    std::vector<int> Routed;
    QObject::connect(pSession->getGameActionRouter()->getInternalRouter().get(),
        &zarno::game::TInternalGameActionRouter::publishGameActionInternal,
        [&](const std::shared_ptr<zarno::input::IGameAction>& pAction) { Routed.push_back(pAction->type()); });
    std::vector<std::shared_ptr<GameclientMessage>> Sent;
    QObject::connect(pQueue, &TProtocolMessageQueue::clientMessageReadyToProcess,
        [&](const std::shared_ptr<GameclientMessage>& pMessage) { Sent.push_back(pMessage); });

    zarno::protobuf::protocol::GameserverMessageDailyRewardBasic Basic;
    // add_reward_sets returns a pointer into Basic, so Day edits the message in place and must not
    // be used after Basic is gone. This single set is why the storage is expected to report a size
    // of 1.
    auto& Day = *Basic.add_reward_sets();
    Day.mutable_free_reward()->set_type(zarno::protobuf::protocol::DAILY_REWARD_PICK_ITEMS);
    auto& Object = *Day.mutable_free_reward()->add_objects();
    Object.mutable_object()->set_id(Objects::PlainObject);
    Object.set_name("ember shard");
    // The weight is read back below from the object info storage, not the daily reward storage, so
    // this one message has to fill two places.
    Object.set_weight(1050);
    Day.mutable_premium_reward()->set_type(zarno::protobuf::protocol::DAILY_REWARD_FIXED_ITEMS);
    pQueue->enqueueGameserverMessage(rewardEnvelope(Basic));
    zarno::protobuf::protocol::GameserverMessageResourceBalance Jokers;
    // Balances of different resources share this message type, and the resource type is what
    // directs the amount of 2 to the joker count.
    Jokers.set_resource_type(zarno::protobuf::protocol::RESOURCE_DAILY_REWARD_JOKERS);
    Jokers.set_amount(2);
    pQueue->enqueueGameserverMessage(rewardEnvelope(Jokers));
    zarno::protobuf::protocol::GameserverMessageOpenRewardWall Open;
    // This flag has a late effect: it makes isUsingRewardShrine true now and use_instant_access
    // false in the collect request at the end of the test.
    Open.set_opened_at_shrine(true);
    pQueue->enqueueGameserverMessage(rewardEnvelope(Open));
    EXPECT_EQ(pStorage->getDailyRewards().size(), 1U);
    EXPECT_EQ(pStorage->getDailyRewardJokerAmount(), 2);
    EXPECT_TRUE(pStorage->isUsingRewardShrine());
    zarno::appearances::TObjectAppearanceInstanceTypeID Shard;
    Shard.typeId = Objects::PlainObject;
    EXPECT_EQ(pSession->getObjectAppearanceInstanceInfoStorage()->weight(Shard), 1050);
    // Three messages went in and exactly one action is expected, so the basic data and the joker
    // balance must update storage without routing anything.
    EXPECT_EQ(Routed, std::vector<int> { zarno::input::GAMEACTION_RewardWallOpened });

    // The spy is created before the message is enqueued, since it counts just the emissions that
    // follow its construction.
    QSignalSpy Resting(pSession->getDailyRewardProtocolMessageHandler().get(),
        &zarno::dailyreward::TDailyRewardProtocolMessageHandler::restingAreaStateChanged);
    zarno::protobuf::protocol::GameserverMessageRestingAreaState State;
    State.set_in_resting_area(true);
    pQueue->enqueueGameserverMessage(rewardEnvelope(State));
    EXPECT_EQ(Resting.count(), 1);

    // Set ahead of the requests here and in the replay test alike, so both start from the same
    // access state.
    pSession->getPlayerData()->setRewardWallAccessFlag(true);
    // The order of these two calls fixes the order of the checks: 232 must yield the open request
    // in Sent[0], and 238 the collect request in Sent[1].
    publishRewardAction(*pSession, 232);
    publishRewardAction(*pSession, 238);
    ASSERT_EQ(Sent.size(), 2U);
    EXPECT_TRUE(Sent[0]->HasExtension(zarno::protobuf::protocol::GameclientMessageOpenRewardWall::payload));
    ASSERT_TRUE(Sent[1]->HasExtension(zarno::protobuf::protocol::GameclientMessageCollectDailyReward::payload));
    EXPECT_FALSE(Sent[1]
                     ->GetExtension(zarno::protobuf::protocol::GameclientMessageCollectDailyReward::payload)
                     .use_instant_access())
        << "the wall was opened at a shrine";
}

TEST(SessionDailyRewards, AReplayFollowsTheMessagesButSendsNothing)
{
    auto pSession
        = std::make_shared<gametest::TTestGameSession>(std::make_shared<testsupport::TManualClock>(), nullptr);
    pSession->initialize(std::make_shared<zarno::game::TSessiondumpGameSessionMetaInfo>());
    // Client envelopes are no registered meta type, so a signal spy could not record them: plain receivers count.
    auto* pQueue = pSession->getProtocolMessageQueue().get();
    // The two counters watch different signals of the queue, so a request that was announced but
    // not released would still be noticed.
    int Announced = 0;
    int Released = 0;
    QObject::connect(pQueue, &TProtocolMessageQueue::sendMessage, [&](const auto&) { ++Announced; });
    QObject::connect(pQueue, &TProtocolMessageQueue::clientMessageReadyToProcess, [&](const auto&) { ++Released; });
    // Incoming state must still arrive in a replay: the collectable flag has to show up in the
    // storage, which also proves that the queue is dispatching before the silence below is judged.
    zarno::protobuf::protocol::GameserverMessageDailyRewardCollectionState Ready;
    Ready.set_collectable(true);
    pSession->getProtocolMessageQueue()->enqueueGameserverMessage(rewardEnvelope(Ready));
    EXPECT_TRUE(pSession->getDailyRewardStorage()->isDailyRewardReadyToPickUp());

    pSession->getPlayerData()->setRewardWallAccessFlag(true);
    // The same action type makes the live session send its open request, so a zero count here
    // comes from the kind of session and not from the action.
    publishRewardAction(*pSession, 232);
    // Calls the handler directly and so covers a second way in, beside the action published on the
    // router.
    pSession->getDailyRewardProtocolMessageHandler()->collectFixedItemsDailyReward(true);
    EXPECT_EQ(Announced, 0);
    EXPECT_EQ(Released, 0);

    // The same receivers do see a client message that does reach the queue.
    pQueue->enqueueGameclientMessage(std::make_shared<GameclientMessage>());
    // The count going from 0 to 1 shows that the connection works, which gives the zero above its
    // meaning.
    EXPECT_EQ(Released, 1);
}
