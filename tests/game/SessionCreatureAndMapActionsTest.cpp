/*
 * Pushes attack and move actions into a session's internal router and records which client
 * messages the protocol message queue then releases. One test runs on a session initialised with
 * session dump meta info, the other on a live session, and both publish the same kinds of action,
 * so the contrast lies in what leaves the queue. The recorder has to be connected before the first
 * action is published, because a Qt signal is not repeated for receivers that connect later.
 */
#include "TTestGameSession.h"

#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "game/session/TGameActionRouter.h"
#include "game/session/TGameserverGameSession.h"
#include "game/session/TInternalGameActionRouter.h"
#include "game/session/TSessiondumpGameSessionMetaInfo.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/player/TGameActionCreature.h"
#include "gameactions/actions/objects/TGameActionMoveObject.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateContext.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "gameactions/contexts/TObjectApperanceTypeGameActionContext.h"
#include "protobuf/gameclient_chat_combat.pb.h"
#include "protobuf/gameclient_envelope.pb.h"
#include "protobuf/gameclient_objects_trade.pb.h"
#include "protocol/TProtocolMessageQueue.h"
#include "support/TManualClock.h"
#include "support/livesession/TLiveGameSession.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include <gtest/gtest.h>

using zarno::protobuf::protocol::GameclientMessage;
using zarno::worldmap::TWorldMapCoordinate;

namespace {

// The source is fixed at (1000, 1000, 7), so the caller's destination alone decides whether the
// move changes tile: (1001, 1000, 7) is one step in x, while (1000, 1000, 7) is a drop onto the
// tile the object came from.
std::shared_ptr<zarno::input::IGameAction> dropOn(const TWorldMapCoordinate& Destination)
{
    auto pMove = std::make_shared<zarno::input::TGameActionMoveObject>(
        std::make_shared<zarno::input::TLocationWorldMapCoordinateWithStackPositionContext>(
            TWorldMapCoordinate(1000, 1000, 7), 1),
        std::make_shared<zarno::input::TObjectApperanceTypeGameActionContext>(3031), 1);
    pMove->setDestinationLocationContext(
        std::make_shared<zarno::input::TLocationWorldMapCoordinateContext>(Destination));
    return pMove;
}

// Every client message the queue lets go.
void recordSends(zarno::protocol::TProtocolMessageQueue& Queue, std::vector<std::shared_ptr<GameclientMessage>>& Sent)
{
    // With no receiver object given, the lambda runs directly inside the emit, so Sent is up to
    // date as soon as the queue has emitted. It holds Sent by reference, so the vector must stay
    // alive for as long as the queue can emit.
    QObject::connect(&Queue, &zarno::protocol::TProtocolMessageQueue::clientMessageReadyToProcess,
        [&Sent](const std::shared_ptr<GameclientMessage>& pMessage) { Sent.push_back(pMessage); });
}

void publish(zarno::game::IGameSession& Session, std::shared_ptr<zarno::input::IGameAction> pAction)
{
    // The tests read storage and Sent right after this call, so they rely on the action having
    // been handled by the time it returns.
    Session.getGameActionRouter()->getInternalRouter()->handleGameActionInternal(std::move(pAction));
}

} // namespace

TEST(SessionCreatureAndMapActions, EverySessionPicksAndOrdersButOnlyALiveOneSends)
{
    auto pSession = std::make_shared<gametest::TTestGameSession>(std::make_shared<testsupport::TManualClock>());
    pSession->initialize(std::make_shared<zarno::game::TSessiondumpGameSessionMetaInfo>());
    // The picker and the providers are expected in a replayed session too, not just in one that
    // talks to a server.
    EXPECT_NE(pSession->getWorldMapPicker(), nullptr);
    EXPECT_NE(pSession->getWorldMapGameActionProvider(), nullptr);
    EXPECT_NE(pSession->getBattleListRenderProvider(), nullptr);
    EXPECT_NE(pSession->getBattleListGameActionProvider(), nullptr);

    std::vector<std::shared_ptr<GameclientMessage>> Sent;
    recordSends(*pSession->getProtocolMessageQueue(), Sent);
    // The creature is created first so that the attack names an id the storage knows; the same 5
    // is later read back as the attack target.
    pSession->getCreatureStorage()->createCreature(5);
    publish(*pSession, std::make_shared<zarno::input::TGameActionCreature>(zarno::input::GAMEACTION_Attack, 5));
    // This drop changes tile, as does the one that produces a message in the live test, so the
    // empty Sent below cannot be explained by a move that goes nowhere.
    publish(*pSession, dropOn(TWorldMapCoordinate(1001, 1000, 7)));
    // A replayed session follows the orders but tells no server about them.
    EXPECT_EQ(pSession->getCreatureStorage()->getAttackTargetID(), 5U);
    EXPECT_TRUE(Sent.empty());
}

TEST(SessionCreatureAndMapActions, ALiveSessionSendsAttacksAndDropsOnTheMap)
{
    const auto pSession = testsupport::makeLiveGameSession();

    std::vector<std::shared_ptr<GameclientMessage>> Sent;
    recordSends(*pSession->getProtocolMessageQueue(), Sent);
    pSession->getCreatureStorage()->createCreature(5);
    publish(*pSession, std::make_shared<zarno::input::TGameActionCreature>(zarno::input::GAMEACTION_Attack, 5));
    // Source and destination are the same tile here. Three actions are published but two messages
    // are expected, and the second of them carries x 1001, so it is this drop that must produce
    // nothing.
    publish(*pSession, dropOn(TWorldMapCoordinate(1000, 1000, 7)));
    publish(*pSession, dropOn(TWorldMapCoordinate(1001, 1000, 7)));

    // Stops the test on a wrong count, since the lines below index Sent[0] and Sent[1].
    ASSERT_EQ(Sent.size(), 2U);
    ASSERT_TRUE(Sent[0]->HasExtension(zarno::protobuf::protocol::GameclientMessageAttack::payload));
    EXPECT_EQ(Sent[0]->GetExtension(zarno::protobuf::protocol::GameclientMessageAttack::payload).creature_id(), 5U);
    ASSERT_TRUE(Sent[1]->HasExtension(zarno::protobuf::protocol::GameclientMessageMoveObject::payload));
    EXPECT_EQ(Sent[1]
                  ->GetExtension(zarno::protobuf::protocol::GameclientMessageMoveObject::payload)
                  .destination()
                  .worldmap()
                  .coordinate()
                  .x(),
        1001U);
}
