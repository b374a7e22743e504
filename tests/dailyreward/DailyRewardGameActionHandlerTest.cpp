/*
 * Checks how reward wall actions become protocol signals, refusals and collect messages. Each test
 * passes actions straight to the handler and counts or stores the signals that follow. Storage and
 * player data are shared with the handler, so a change made between two calls affects the next
 * one. The connections are direct ones to lambdas, so results can be checked as soon as the call
 * returns.
 */
#include "dailyreward/TDailyRewardGameActionHandler.h"
#include "dailyreward/TDailyRewardProtocolMessageHandler.h"
#include "dailyreward/TDailyRewardStorage.h"
#include "dailyreward/TGameActionCollectPickItemsDailyReward.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "player/TPlayerData.h"
#include "protobuf/gameclient_market_store.pb.h"
#include "protobuf/map_base.pb.h"
#include "protobuf/payload_store.pb.h"

#include <gtest/gtest.h>

using namespace zarno::dailyreward;
using zarno::protobuf::protocol::GameclientMessageCollectDailyReward;

namespace {

// The action carries a type number and no further data, which is enough for requests that need no
// items.
std::shared_ptr<zarno::input::IGameAction> simpleRewardAction(int Type)
{
    return std::make_shared<zarno::input::gameactions::TGameActionSimple>(Type);
}

// The test library builds a new object of this class for each test, so flags and collected
// messages never carry over from one test to the next.
class DailyRewardGameActionHandlerTest : public ::testing::Test
{
protected:
    // The body runs after all members are built, so m_pProtocol can be connected and the lambda
    // may write to m_Collected.
    DailyRewardGameActionHandlerTest()
    {
        QObject::connect(m_pProtocol.get(), &TDailyRewardProtocolMessageHandler::sendCollectDailyReward,
            [this](const GameclientMessageCollectDailyReward& Message) { m_Collected.push_back(Message); });
    }

    std::shared_ptr<TDailyRewardStorage> m_pStorage = std::make_shared<TDailyRewardStorage>();
    std::shared_ptr<TDailyRewardProtocolMessageHandler> m_pProtocol
        = std::make_shared<TDailyRewardProtocolMessageHandler>(m_pStorage, nullptr, nullptr);
    std::shared_ptr<zarno::game::TPlayerData> m_pPlayerData = std::make_shared<zarno::game::TPlayerData>();
    // Declared after the three objects it is built from, as members are constructed in that order.
    // It shares m_pStorage with m_pProtocol.
    TDailyRewardGameActionHandler m_Handler { m_pProtocol, m_pStorage, m_pPlayerData };
    // Holds copies in the order of sending; the tests rely on that order when they use indexes 0
    // and 1.
    std::vector<GameclientMessageCollectDailyReward> m_Collected;
};

} // namespace

TEST_F(DailyRewardGameActionHandlerTest, TheWallIsAskedForOnlyOnceTheMainWorldIsReached)
{
    int Opened = 0;
    QObject::connect(m_pProtocol.get(), &TDailyRewardProtocolMessageHandler::sendOpenRewardWall, [&] { ++Opened; });
    std::vector<int> Published;
    QObject::connect(&m_Handler, &TDailyRewardGameActionHandler::publishGameAction,
        [&](const std::shared_ptr<zarno::input::IGameAction>& pAction) { Published.push_back(pAction->type()); });
    // New player data has no access flag, so the request is refused: no open signal goes out, and
    // a not-available action is published instead.
    m_Handler.handleGameAction(simpleRewardAction(zarno::input::GAMEACTION_OpenRewardWall));
    EXPECT_EQ(Opened, 0);
    EXPECT_EQ(Published, std::vector<int> { zarno::input::GAMEACTION_RewardWallNotAvailable });

    m_pPlayerData->setRewardWallAccessFlag(true);
    m_Handler.handleGameAction(simpleRewardAction(zarno::input::GAMEACTION_OpenRewardWall));
    EXPECT_EQ(Opened, 1);
    // The one entry is still the refusal from the first call; a granted request publishes nothing.
    EXPECT_EQ(Published.size(), 1U);
}

// Instant reward access is asked for exactly when the wall was opened away from a shrine.
TEST_F(DailyRewardGameActionHandlerTest, CollectingUsesInstantAccessOnlyAwayFromAShrine)
{
    m_pStorage->setIsUsingRewardShrine(true);
    // This action collects without picked items, so its message has an empty object list.
    m_Handler.handleGameAction(simpleRewardAction(zarno::input::GAMEACTION_RewardWallViewSecond));
    m_pStorage->setIsUsingRewardShrine(false);
    // Only the type ID is set. It comes back as object ID 100 in the message, and the count of 3
    // as its amount.
    zarno::appearances::TObjectAppearanceInstanceTypeID Shard;
    Shard.typeId = 100;
    m_Handler.handleGameAction(std::make_shared<zarno::input::TGameActionCollectPickItemsDailyReward>(
        TDailyRewardItemWithCountList { { Shard, 3 } }));
    // An ASSERT, because the lines below index both entries and would read past the end of a
    // shorter vector.
    ASSERT_EQ(m_Collected.size(), 2U);
    EXPECT_FALSE(m_Collected[0].use_instant_access());
    EXPECT_EQ(m_Collected[0].objects_size(), 0);
    EXPECT_TRUE(m_Collected[1].use_instant_access());
    ASSERT_EQ(m_Collected[1].objects_size(), 1);
    EXPECT_EQ(m_Collected[1].objects(0).object().id(), 100U);
    EXPECT_EQ(m_Collected[1].objects(0).amount(), 3U);
}

TEST_F(DailyRewardGameActionHandlerTest, HistoryIsAskedForAndOtherActionsAreIgnored)
{
    int History = 0;
    QObject::connect(
        m_pProtocol.get(), &TDailyRewardProtocolMessageHandler::sendDailyRewardHistory, [&] { ++History; });
    m_Handler.handleGameAction(simpleRewardAction(zarno::input::GAMEACTION_RewardWallViewFirst));
    EXPECT_EQ(History, 1);

    // A kind-239 action without picked items, another kind and no action at all send nothing.
    m_Handler.handleGameAction(simpleRewardAction(zarno::input::GAMEACTION_CollectPickItemsDailyReward));
    m_Handler.handleGameAction(simpleRewardAction(zarno::input::GAMEACTION_RewardWallOpened));
    // A null pointer has to be accepted, so the handler must check it before asking for the type.
    m_Handler.handleGameAction(nullptr);
    EXPECT_TRUE(m_Collected.empty());
    // Still 1 from the first action, which shows that the three calls since then asked for no
    // history either.
    EXPECT_EQ(History, 1);
}
