/*
 * Follows a "use with" action through its handler and a gather-all action through its pair of
 * handlers, up to the protobuf messages they emit. A use-with action without a target makes the
 * handler publish a request for one and wait, and a TGameActionTargetSelected then ends the wait.
 * A creature target leads to a use-on-creature message. An object target leads to a new, completed
 * action, which is published, comes back through the fixture's loop and results in a
 * use-two-objects message.
 */
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/objects/TGameActionGatherAll.h"
#include "gameactions/actions/player/TGameActionStartTargetSelection.h"
#include "gameactions/actions/player/TGameActionTargetSelected.h"
#include "gameactions/actions/objects/TGameActionUseOnCreature.h"
#include "gameactions/actions/objects/TGameActionUseWith.h"
#include "gameactions/contexts/TGameActionContextHelper.h"
#include "actionhandlers/handlers/TGatherAllGameActionHandler.h"
#include "actionhandlers/handlers/TGatherAllProtocolMessageHandler.h"
#include "gameactions/contexts/TLocationContainerWithSlotGameActionContext.h"
#include "gameactions/contexts/TLocationInventoryGameActionContext.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateContext.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "gameactions/contexts/TLocationWorldMapGameActionContext.h"
#include "gameactions/contexts/TObjectApperanceTypeGameActionContext.h"
#include "gameactions/contexts/TObjectCreatureGameActionContext.h"
#include "actionhandlers/handlers/TUseWithGameActionHandler.h"
#include "protobuf/gameclient_market_store.pb.h"
#include "protobuf/gameclient_objects_trade.pb.h"

#include <gtest/gtest.h>

namespace {

using namespace zarno::input;
using zarno::protobuf::protocol::GameclientMessageUseOnCreature;
using zarno::protobuf::protocol::GameclientMessageUseTwoObjects;
using zarno::worldmap::TWorldMapCoordinate;

// Feeds everything the handler publishes back into it, as the session's router does.
class UseWithGameActionHandlerTest : public ::testing::Test
{
protected:
    UseWithGameActionHandlerTest()
    {
        // The handler is entered again from within its own emit. Recording comes first, so
        // Published keeps the order of publication. The target request comes back this way as well
        // and must not cause another one.
        QObject::connect(
            &Handler, &TUseWithGameActionHandler::publishGameAction, [this](std::shared_ptr<IGameAction> pGameAction) {
                Published.push_back(pGameAction);
                Handler.handleGameAction(pGameAction);
            });
        QObject::connect(&Handler, &TUseWithGameActionHandler::sendUseTwoObjects,
            [this](GameclientMessageUseTwoObjects Message) { TwoObjects.push_back(Message); });
        QObject::connect(&Handler, &TUseWithGameActionHandler::sendUseOnCreature,
            [this](GameclientMessageUseOnCreature Message) { OnCreature.push_back(Message); });
    }

    // The source is slot 4 of container 2, values the tests find again in the position of the sent
    // message. No target is given, so the handler has to ask for it.
    std::shared_ptr<TGameActionUseWith> useWith(quint16 ObjectTypeId)
    {
        return std::make_shared<TGameActionUseWith>(std::make_shared<TLocationContainerWithSlotGameActionContext>(2, 4),
            std::make_shared<TObjectApperanceTypeGameActionContext>(ObjectTypeId));
    }
    // Plays the answer to a target request: where the player pointed, then what was there.
    void selectTarget(std::shared_ptr<IGameActionContext> pLocation, std::shared_ptr<IGameActionContext> pObject)
    {
        Handler.handleGameAction(std::make_shared<TGameActionTargetSelected>(pLocation, pObject));
    }

    TUseWithGameActionHandler Handler { std::make_shared<zarno::protocol::TGameActionContextHelper>() };
    std::vector<std::shared_ptr<IGameAction>> Published;
    std::vector<GameclientMessageUseTwoObjects> TwoObjects;
    std::vector<GameclientMessageUseOnCreature> OnCreature;
    // The target for the tests that use an object instead of a creature. Its type 4310 must appear
    // as the target object, apart from the used object's own type.
    std::shared_ptr<IGameActionContext> pBottle = std::make_shared<TObjectApperanceTypeGameActionContext>(4310);
};

TEST_F(UseWithGameActionHandlerTest, WithoutTargetAsksForOne)
{
    const auto pUseWith = useWith(3160);
    Handler.handleGameAction(pUseWith);
    ASSERT_EQ(Published.size(), 1U);
    EXPECT_EQ(Published[0]->type(), GAMEACTION_StartTargetSelection);
    // Compares pointers: the request refers to the very action that was handed in, not to a copy
    // of it.
    EXPECT_EQ(std::static_pointer_cast<TGameActionStartTargetSelection>(Published[0])->pendingAction(), pUseWith);
    EXPECT_TRUE(TwoObjects.empty() && OnCreature.empty());
    EXPECT_TRUE(Handler.isWaitingForTarget());
}

TEST_F(UseWithGameActionHandlerTest, CreatureTargetSendsUseOnCreature)
{
    Handler.handleGameAction(useWith(3160));
    // This location has no stack position. That is enough for a creature, which is sent by its id,
    // but not for an object, as TargetsWithoutAPositionSendNothing shows with the same kind of
    // location.
    selectTarget(std::make_shared<TLocationWorldMapCoordinateContext>(TWorldMapCoordinate(32000, 31000, 7)),
        std::make_shared<TObjectCreatureGameActionContext>(0x10000042));
    ASSERT_EQ(OnCreature.size(), 1U);
    EXPECT_EQ(OnCreature[0].creature_id(), 0x10000042U);
    EXPECT_EQ(OnCreature[0].object().type_id(), 3160U);
    EXPECT_EQ(OnCreature[0].position().container().container_id(), 2U);
    EXPECT_TRUE(TwoObjects.empty());
    EXPECT_FALSE(Handler.isWaitingForTarget());
}

TEST_F(UseWithGameActionHandlerTest, ObjectTargetCompletesANewAction)
{
    const auto pUseWith = useWith(3160);
    Handler.handleGameAction(pUseWith);
    // Inventory slot 3 is a complete position in itself, so nothing more is needed to send the
    // message.
    selectTarget(std::make_shared<TLocationInventoryGameActionContext>(3), pBottle);
    ASSERT_EQ(TwoObjects.size(), 1U);
    EXPECT_EQ(TwoObjects[0].position().container().slot(), 4U);
    EXPECT_EQ(TwoObjects[0].object().type_id(), 3160U);
    EXPECT_TRUE(TwoObjects[0].target_position().has_inventory());
    EXPECT_EQ(TwoObjects[0].target_object().type_id(), 4310U);

    // Entry 0 is the request for a target, entry 1 the completed action.
    ASSERT_EQ(Published.size(), 2U);
    const auto pCompleted = std::dynamic_pointer_cast<TGameActionUseWith>(Published[1]);
    ASSERT_TRUE(pCompleted);
    EXPECT_NE(pCompleted, pUseWith) << "the published action is never changed";
    // The first action still has no target after the selection. The completed one is a separate
    // object that shares the context of the used object.
    EXPECT_FALSE(pUseWith->targetLocationContext());
    EXPECT_EQ(pCompleted->objectContext(), pUseWith->objectContext());
}

TEST_F(UseWithGameActionHandlerTest, TargetsWithoutAPositionSendNothing)
{
    // Neither location tells which object on which field is meant: the first lacks the stack
    // position, the second lacks the field as well.
    const std::pair<const char*, std::shared_ptr<IGameActionContext>> Targets[] = {
        { "map field without stack position",
            std::make_shared<TLocationWorldMapCoordinateContext>(TWorldMapCoordinate(32000, 31000, 7)) },
        { "world view without a field", std::make_shared<TLocationWorldMapGameActionContext>() },
    };
    for (const auto& Target : Targets) {
        // Each round needs a new use-with action, because a selection that cannot be sent still
        // ends the waiting.
        Handler.handleGameAction(useWith(3160));
        selectTarget(Target.second, pBottle);
        EXPECT_TRUE(TwoObjects.empty()) << Target.first;
        EXPECT_FALSE(Handler.isWaitingForTarget()) << Target.first;
    }
    // The same target works in ObjectTargetCompletesANewAction, so the silence here comes from the
    // missing pending action and not from the location.
    selectTarget(std::make_shared<TLocationInventoryGameActionContext>(3), pBottle);
    EXPECT_TRUE(TwoObjects.empty()) << "a selection with nothing pending does nothing";
}

TEST_F(UseWithGameActionHandlerTest, OnlyTheLatestUseWithIsCompleted)
{
    Handler.handleGameAction(useWith(3160));
    // Takes the place of the first action, which was still waiting for its target.
    Handler.handleGameAction(useWith(3155));
    // Completes 3155. The stack position 1 is what makes this map field usable for an object.
    selectTarget(
        std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(TWorldMapCoordinate(32000, 31000, 7), 1),
        pBottle);
    // Would send a second message if the action with 3160 were still kept, or if 3155 were still
    // pending.
    selectTarget(std::make_shared<TLocationInventoryGameActionContext>(3), pBottle);
    ASSERT_EQ(TwoObjects.size(), 1U);
    EXPECT_EQ(TwoObjects[0].object().type_id(), 3155U);
    EXPECT_EQ(TwoObjects[0].target_position().worldmap().stack_position(), 1U);
}

TEST(GatherAllHandlerTest, IdentifierComesBeforeThePosition)
{
    // Takes the contexts apart and emits the message; the game action handler below only has to
    // pass the action on to it.
    const auto pProtocolHandler = std::make_shared<TGatherAllProtocolMessageHandler>(
        std::make_shared<zarno::protocol::TGameActionContextHelper>());
    TGatherAllGameActionHandler Handler(pProtocolHandler);
    std::vector<std::string> Sent;
    QObject::connect(pProtocolHandler.get(), &TGatherAllProtocolMessageHandler::sendGatherAll,
        [&Sent](zarno::protobuf::protocol::GameclientMessageGatherAll Message) {
            // Stored in serialized form, because the accessors of the message would not show which
            // field number each part was given.
            Sent.push_back(Message.SerializeAsString());
        });
    Handler.handleGameAction(
        std::make_shared<gameactions::TGameActionGatherAll>(std::make_shared<TLocationInventoryGameActionContext>(3),
            std::make_shared<TObjectApperanceTypeGameActionContext>(3031)));
    // A different kind of action, with null contexts, must pass by without a message and without
    // its contexts being used.
    Handler.handleGameAction(std::make_shared<TGameActionUseWith>(nullptr, nullptr));
    // Field 1, the identifier (type 3031), then field 2, the position (inventory slot 3).
    const std::string Expected("\x0a\x03\x08\xd7\x17\x12\x04\x12\x02\x08\x03", 11);
    ASSERT_EQ(Sent.size(), 1U);
    // Type 3031 is 23 * 128 + 87. A varint starts with the low seven bits, so it is written as d7
    // (87 with the continuation bit) and 17 (23 in hexadecimal).
    EXPECT_EQ(Sent[0], Expected);
}

} // namespace
