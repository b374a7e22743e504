/*
 * Runs forge messages through a session's protocol queue and checks the storage, the actions
 * routed in response and the requests that go out. In the live test six server messages arrive in
 * a fixed order, and later ones overwrite or build on earlier ones: the refresh replaces the dust
 * limit, and the history page decides which page is requested next. The replay test keeps the
 * incoming half and expects the outgoing half to stay silent. Receivers are connected before the
 * first message, so the recorded lists are complete and can be compared exactly.
 */
#include "TTestGameSession.h"

#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "assetgen/TAppearancesFileBuilder.h"
#include "config/TClientOptions.h"
#include "exaltation/TExaltationGameActionHandler.h"
#include "exaltation/TExaltationProtocolMessageHandler.h"
#include "exaltation/TExaltationStorage.h"
#include "game/session/TGameActionRouter.h"
#include "game/session/TGameserverGameSession.h"
#include "game/session/TGameserverGameSessionMetaInfo.h"
#include "game/session/TInternalGameActionRouter.h"
#include "game/session/TSessiondumpGameSessionMetaInfo.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/features/TGameActionExaltationForgeTransfer.h"
#include "protobuf/gameclient_envelope.pb.h"
#include "protobuf/gameclient_progression.pb.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_progression.pb.h"
#include "protobuf/protocol_feature_enums.pb.h"
#include "protocol/TProtocolMessageQueue.h"
#include "support/TFakeLoginDecoder.h"
#include "support/TManualClock.h"
#include "support/livesession/TLiveGameSession.h"

#include <gtest/gtest.h>

using zarno::protobuf::protocol::GameclientMessage;
using zarno::protocol::TProtocolMessageQueue;

namespace {

// The payload's static extension identifier picks the slot in the envelope, so a
// default-constructed payload still marks which message it is, even with no field set.
template <typename TPayload>
std::shared_ptr<zarno::protobuf::protocol::GameserverMessage> forgeEnvelope(const TPayload& Payload)
{
    auto pEnvelope = std::make_shared<zarno::protobuf::protocol::GameserverMessage>();
    *pEnvelope->MutableExtension(TPayload::payload) = Payload;
    return pEnvelope;
}

// Takes a finished action instead of a type number, because the forge transfer carries arguments
// of its own and is not a TGameActionSimple.
void routeForgeAction(zarno::game::IGameSession& Session, std::shared_ptr<zarno::input::IGameAction> pAction)
{
    Session.getGameActionRouter()->getInternalRouter()->handleGameActionInternal(std::move(pAction));
}

} // namespace

// The queue's forge messages and forge balances fill the session's storage, the handler's actions travel through
// the router, and the routed forge actions go on the wire as messages 191 and 192.
TEST(SessionExaltation, TheLiveSessionFollowsTheForgeAndSendsItsRequests)
{
    const auto pSession = testsupport::makeLiveGameSessionWithObjects();
    const auto pStorage = pSession->getExaltationStorage();
    // These are fatal checks because the pointers are used or relied on further down; a null
    // storage would otherwise crash the test instead of failing it.
    ASSERT_NE(pStorage, nullptr);
    ASSERT_NE(pSession->getExaltationProtocolMessageHandler(), nullptr);
    ASSERT_NE(pSession->getExaltationGameActionHandler(), nullptr);
    auto* pQueue = pSession->getProtocolMessageQueue().get();
    // Keeps the order of publication as well as the types, since the comparison below is on the
    // whole vector.
    std::vector<int> Routed;
    QObject::connect(pSession->getGameActionRouter()->getInternalRouter().get(),
        &zarno::game::TInternalGameActionRouter::publishGameActionInternal,
        [&](const std::shared_ptr<zarno::input::IGameAction>& pAction) { Routed.push_back(pAction->type()); });
    std::vector<std::shared_ptr<GameclientMessage>> Sent;
    QObject::connect(pQueue, &TProtocolMessageQueue::clientMessageReadyToProcess,
        [&](const std::shared_ptr<GameclientMessage>& pMessage) { Sent.push_back(pMessage); });

    zarno::protobuf::protocol::GameserverMessageExaltationBaseData Base;
    // The limit of 120 does not survive: the empty refresh sent later carries 0, and that is what
    // the storage reports. The maximum of 225 has to stay untouched by the same refresh.
    Base.set_current_dust_limit(120);
    Base.set_max_dust_limit(225);
    pQueue->enqueueGameserverMessage(forgeEnvelope(Base));
    zarno::protobuf::protocol::GameserverMessageResourceBalance Dust;
    // The resource type tells this balance apart from the others sent in the same message type;
    // the 95 must land in dustBalance.
    Dust.set_resource_type(zarno::protobuf::protocol::RESOURCE_EXALTED_DUST);
    Dust.set_amount(95);
    pQueue->enqueueGameserverMessage(forgeEnvelope(Dust));
    zarno::protobuf::protocol::GameserverMessageExaltationHistory History;
    // Page 1 of 3 is the starting point for the next-page action further down, which leaves room
    // to move forward.
    History.set_current_page(1);
    History.set_page_count(3);
    pQueue->enqueueGameserverMessage(forgeEnvelope(History));
    // The order of these three messages matters twice: it is the order expected in Routed, and the
    // refresh has to come after the base data for the limit to end at 0.
    pQueue->enqueueGameserverMessage(forgeEnvelope(zarno::protobuf::protocol::GameserverMessageExaltationDialogRefresh()));
    pQueue->enqueueGameserverMessage(forgeEnvelope(zarno::protobuf::protocol::GameserverMessageExaltationResult()));
    pQueue->enqueueGameserverMessage(forgeEnvelope(zarno::protobuf::protocol::GameserverMessageCloseExaltationDialog()));
    EXPECT_EQ(pStorage->currentDustLimit(), 0) << "the refresh's limit comes last";
    EXPECT_EQ(pStorage->maximumDustLimit(), 225);
    EXPECT_EQ(pStorage->dustBalance(), 95);
    EXPECT_EQ(pStorage->historyPageCount(), 3);
    // Six messages produce three actions, so base data, dust balance and history must change
    // storage without routing anything.
    EXPECT_EQ(Routed,
        (std::vector<int> { zarno::input::GAMEACTION_RefreshExaltationForgeDialog,
            zarno::input::GAMEACTION_ShowExaltationResultDialog,
            zarno::input::GAMEACTION_ExaltationForgeClosedByServer }));

    // The action itself holds no page number. The request's page comes from the stored history
    // state: current page 1 plus one gives the 2 checked below.
    routeForgeAction(*pSession,
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(
            zarno::input::GAMEACTION_NextExaltationForgeHistoryPage));
    // The first argument, 3200, is the one that must come out as object_type_id in the sent
    // message; 3300 differs from it, so a mix-up of the two would show.
    routeForgeAction(
        *pSession, std::make_shared<zarno::input::TGameActionExaltationForgeTransfer>(3200, 3, 3300, false));
    // Guards the indexing below and also shows that none of the six server messages caused a
    // client message, as Sent has been recording since before them.
    ASSERT_EQ(Sent.size(), 2U);
    ASSERT_TRUE(Sent[0]->HasExtension(zarno::protobuf::protocol::GameclientMessageOpenExaltationHistory::payload));
    EXPECT_EQ(Sent[0]->GetExtension(zarno::protobuf::protocol::GameclientMessageOpenExaltationHistory::payload).page(), 2u);
    ASSERT_TRUE(Sent[1]->HasExtension(zarno::protobuf::protocol::GameclientMessageExaltationAction::payload));
    EXPECT_EQ(
        Sent[1]->GetExtension(zarno::protobuf::protocol::GameclientMessageExaltationAction::payload).object_type_id(),
        3200u);
}

TEST(SessionExaltation, AReplayFollowsTheForgeButSendsNothing)
{
    auto pSession
        = std::make_shared<gametest::TTestGameSession>(std::make_shared<testsupport::TManualClock>(), nullptr);
    pSession->initialize(std::make_shared<zarno::game::TSessiondumpGameSessionMetaInfo>());
    // Client envelopes are no registered meta type, so a signal spy could not record them: a plain receiver counts.
    auto* pQueue = pSession->getProtocolMessageQueue().get();
    // Captured by reference in the lambda, so the counter has to live as long as the queue may
    // emit.
    int Released = 0;
    QObject::connect(pQueue, &TProtocolMessageQueue::clientMessageReadyToProcess, [&](const auto&) { ++Released; });
    // Cores use the same balance message as dust in the live test; here the other resource type is
    // exercised, and the 4 must reach exaltedCoreCount in a replay too.
    zarno::protobuf::protocol::GameserverMessageResourceBalance Cores;
    Cores.set_resource_type(zarno::protobuf::protocol::RESOURCE_EXALTED_CORES);
    Cores.set_amount(4);
    pSession->getProtocolMessageQueue()->enqueueGameserverMessage(forgeEnvelope(Cores));
    EXPECT_EQ(pSession->getExaltationStorage()->exaltedCoreCount(), 4);

    // First of two ways to ask for something: an action through the router, which the live test
    // shows to be the path by which forge requests reach the queue.
    routeForgeAction(*pSession,
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(
            zarno::input::GAMEACTION_ShowExaltationForgeHistory));
    // Second way, by calling the protocol message handler itself. The count is checked after both,
    // so neither may release a message.
    pSession->getExaltationProtocolMessageHandler()->requestDustConversion();
    EXPECT_EQ(Released, 0);
    // An empty envelope will do, because the receiver counts releases and does not look at the
    // content.
    pQueue->enqueueGameclientMessage(std::make_shared<zarno::protobuf::protocol::GameclientMessage>());
    EXPECT_EQ(Released, 1) << "the receiver sees what does reach the queue";
}
