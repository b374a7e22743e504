/*
 * Sends game actions to the movement handler and checks which of them end a walk, which are
 * announced to others and which reach the intent handler. A recording intent handler stands behind
 * the handler under test and counts cleared walks and collects intents, while the fixture collects
 * the published actions and counts the cancels. The counters run on through a test, so each
 * expected number includes the steps before it.
 */
#include "actionhandlers/movement/TPlayerMovementGameActionHandler.h"
#include "actionhandlers/movement/TPlayerMovementIntentHandler.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/objects/TGameActionPlayerTradeItem.h"
#include "gameactions/actions/objects/TGameActionUse.h"
#include "gameactions/actions/objects/TGameActionUseWith.h"
#include "gameactions/actions/player/TGameActionCreature.h"
#include "gameactions/actions/player/TGameActionPlayerMovementIntent.h"
#include "gameactions/contexts/TLocationInventoryGameActionContext.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "gameactions/movement/TMovementIntentRotate.h"
#include "player/TPlayerData.h"
#include "player/TPlayerMovementIntentHandlerConfiguration.h"

#include <gtest/gtest.h>

#include <vector>

using zarno::input::TPlayerMovementGameActionHandler;
using zarno::worldmap::TWorldMapCoordinate;

namespace {

// Records which walks were cleared; a walk target stands for an auto-walk under way.
class TWatchedIntentHandler : public zarno::input::TPlayerMovementIntentHandler
{
public:
    // None of the nine collaborators is needed, because the tests use this object only to clear
    // walks and to store intents.
    TWatchedIntentHandler()
        : zarno::input::TPlayerMovementIntentHandler(
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)
    {
    }
    // Counts first and then runs the real method, so the base still resets its own state.
    void clearWalk() override
    {
        ++Cleared;
        zarno::input::TPlayerMovementIntentHandler::clearWalk();
    }
    // Does not pass the intent on to the base, so no route is planned with the null collaborators.
    void setIntent(const std::shared_ptr<zarno::input::TPlayerMovementIntent>& pIntent) override
    {
        Intents.push_back(pIntent);
    }
    int Cleared = 0;
    std::vector<std::shared_ptr<zarno::input::TPlayerMovementIntent>> Intents;
};

class PlayerMovementGameActions : public ::testing::Test
{
protected:
    PlayerMovementGameActions()
    {
        QObject::connect(&Handler, &TPlayerMovementGameActionHandler::publishGameAction,
            [this](const std::shared_ptr<zarno::input::IGameAction>& pAction) { Published.push_back(pAction); });
        QObject::connect(&Handler, &TPlayerMovementGameActionHandler::sendCancel, [this] { ++Cancels; });
    }

    std::shared_ptr<zarno::input::IGameActionContext> onTheMap() const
    {
        return std::make_shared<zarno::input::TLocationWorldMapCoordinateWithStackPositionContext>(
            TWorldMapCoordinate(100, 100, 7), 1);
    }
    std::shared_ptr<zarno::input::IGameActionContext> inTheInventory() const
    {
        return std::make_shared<zarno::input::TLocationInventoryGameActionContext>(3);
    }

    // Has to stay above Handler, which takes this pointer when it is built.
    std::shared_ptr<TWatchedIntentHandler> pIntentHandler = std::make_shared<TWatchedIntentHandler>();
    TPlayerMovementGameActionHandler Handler { pIntentHandler };
    std::vector<std::shared_ptr<zarno::input::IGameAction>> Published;
    int Cancels = 0;
};

} // namespace

TEST_F(PlayerMovementGameActions, UsingThingsOnTheMapStopsTheWalk)
{
    // The place of the object decides: the same action leaves the walk alone for an inventory slot
    // and ends it for a map field.
    Handler.handleGameAction(std::make_shared<zarno::input::TGameActionUse>(inTheInventory(), nullptr));
    EXPECT_EQ(pIntentHandler->Cleared, 0);
    Handler.handleGameAction(std::make_shared<zarno::input::TGameActionUse>(onTheMap(), nullptr));
    EXPECT_EQ(pIntentHandler->Cleared, 1);

    // A use-with still waiting for its target uses nothing yet.
    auto pUseWith = std::make_shared<zarno::input::TGameActionUseWith>(onTheMap(), nullptr);
    Handler.handleGameAction(pUseWith);
    EXPECT_EQ(pIntentHandler->Cleared, 1);
    // The object used lies in the inventory here and only the target is on the map, which is
    // enough to end the walk once the target is set.
    auto pCompleted = std::make_shared<zarno::input::TGameActionUseWith>(inTheInventory(), nullptr);
    pCompleted->setTargetLocationContext(onTheMap());
    pCompleted->setTargetObjectContext(inTheInventory());
    Handler.handleGameAction(pCompleted);
    EXPECT_EQ(pIntentHandler->Cleared, 2);

    // The object lies on the map, but the partner id is 0, so the count stays at 2.
    Handler.handleGameAction(std::make_shared<zarno::input::TGameActionPlayerTradeItem>(onTheMap(), nullptr, 0));
    EXPECT_EQ(pIntentHandler->Cleared, 2) << "no trade partner";
    // An attack names a creature and no place, and it still ends the walk.
    Handler.handleGameAction(std::make_shared<zarno::input::TGameActionCreature>(zarno::input::GAMEACTION_Attack, 7));
    EXPECT_EQ(pIntentHandler->Cleared, 3);
}

TEST_F(PlayerMovementGameActions, StopClearsTheWalkAndCancels)
{
    Handler.handleGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_StopPlayer));
    EXPECT_EQ(pIntentHandler->Cleared, 1);
    EXPECT_EQ(Cancels, 1);
    // A null action is ignored: no crash and no second cancel.
    Handler.handleGameAction(nullptr);
    EXPECT_EQ(Cancels, 1);
}

TEST_F(PlayerMovementGameActions, AWalkAnnouncesItselfAndATurnDoesNot)
{
    Handler.handleGameAction(zarno::input::makeMovementIntentToCoordinate(TWorldMapCoordinate(110, 100, 7), 1));
    // Stops the test here if the number is wrong, since the lines below index the list.
    ASSERT_EQ(Published.size(), 2U);
    EXPECT_EQ(Published[0]->type(), zarno::input::GAMEACTION_PlayerStartedMovement);
    EXPECT_EQ(Published[1]->type(), zarno::input::GAMEACTION_StopFollow);
    // Creature id 0 stands for following nobody. The cast relies on the type checked just above.
    EXPECT_EQ(static_cast<const zarno::input::TGameActionCreature&>(*Published[1]).creatureId(), 0);
    EXPECT_EQ(pIntentHandler->Intents.size(), 1U);

    Published.clear();
    Handler.handleGameAction(std::make_shared<zarno::input::TGameActionPlayerMovementIntent>(
        std::make_shared<zarno::input::TMovementIntentRotate>(2)));
    EXPECT_TRUE(Published.empty());
    // Intents was not emptied together with Published, so the walk from before and this turn make
    // two.
    EXPECT_EQ(pIntentHandler->Intents.size(), 2U) << "turns reach the intent handler too";
}
