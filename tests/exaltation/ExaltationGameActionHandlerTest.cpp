#include "exaltation/TExaltationGameActionHandler.h"
#include "exaltation/TExaltationProtocolMessageHandler.h"
#include "exaltation/TExaltationStorage.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/features/TGameActionExaltationForgeConvergenceFusion.h"
#include "gameactions/actions/features/TGameActionExaltationForgeFusion.h"
#include "gameactions/actions/features/TGameActionExaltationForgeTransfer.h"
#include "protobuf/gameclient_progression.pb.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace zarno::protobuf::protocol;
using zarno::exaltation::TExaltationStorage;

namespace {

std::shared_ptr<zarno::input::IGameAction> simpleForgeAction(int Type)
{
    return std::make_shared<zarno::input::gameactions::TGameActionSimple>(Type);
}

class ExaltationGameActionHandlerTest : public ::testing::Test
{
protected:
    ExaltationGameActionHandlerTest()
    {
        QObject::connect(m_pProtocol.get(), &zarno::exaltation::TExaltationProtocolMessageHandler::sendExaltationAction,
            [this](const GameclientMessageExaltationAction& Message) { m_Actions.push_back(Message); });
        QObject::connect(m_pProtocol.get(),
            &zarno::exaltation::TExaltationProtocolMessageHandler::sendOpenExaltationHistory,
            [this](const GameclientMessageOpenExaltationHistory& Message) { m_Pages.push_back(int(Message.page())); });
    }

    std::shared_ptr<TExaltationStorage> m_pStorage = std::make_shared<TExaltationStorage>();
    std::shared_ptr<zarno::exaltation::TExaltationProtocolMessageHandler> m_pProtocol
        = std::make_shared<zarno::exaltation::TExaltationProtocolMessageHandler>(m_pStorage);
    zarno::exaltation::TExaltationGameActionHandler m_Handler { m_pProtocol, m_pStorage };
    std::vector<GameclientMessageExaltationAction> m_Actions;
    std::vector<int> m_Pages;
};

} // namespace

TEST_F(ExaltationGameActionHandlerTest, HistoryPagingStaysInsideThePages)
{
    struct TCase
    {
        const char* name;
        quint16 page;
        quint16 count;
        int kind;
        std::vector<int> asked;
    };
    const TCase Cases[] = {
        { "next from page 3 of 5", 3, 5, 292, { 4 } },
        { "next from the last page", 4, 5, 292, {} },
        { "previous from page 3", 3, 5, 293, { 2 } },
        { "previous from page 0", 0, 5, 293, {} },
        { "first page from page 4", 4, 5, 291, { 0 } },
        { "first page of none", 0, 1, 291, { 0 } },
    };
    for (const TCase& Case : Cases) {
        m_Pages.clear();
        m_pStorage->setHistory(Case.page, Case.count, {});
        m_Handler.handleGameAction(simpleForgeAction(Case.kind));
        EXPECT_EQ(m_Pages, Case.asked) << Case.name;
    }
}

TEST_F(ExaltationGameActionHandlerTest, FusionAndTransferActionsBecomeRequests)
{
    m_Handler.handleGameAction(std::make_shared<zarno::input::TGameActionExaltationForgeFusion>(3100, 2, 3101, false, true));
    m_Handler.handleGameAction(std::make_shared<zarno::input::TGameActionExaltationForgeConvergenceFusion>(3100, 2, 3102));
    m_Handler.handleGameAction(std::make_shared<zarno::input::TGameActionExaltationForgeTransfer>(3200, 3, 3300, false));
    ASSERT_EQ(m_Actions.size(), 3U);
    EXPECT_EQ(m_Actions[0].second_object_type_id(), 3101u);
    EXPECT_TRUE(m_Actions[0].has_increase_success_chance());
    EXPECT_FALSE(m_Actions[0].increase_success_chance());
    EXPECT_TRUE(m_Actions[0].improve_tier_loss());
    EXPECT_FALSE(m_Actions[0].convergence());
    EXPECT_TRUE(m_Actions[1].convergence());
    EXPECT_EQ(m_Actions[1].second_object_type_id(), 3102u);
    EXPECT_EQ(m_Actions[2].action(), EXALTATION_ACTION_TRANSFER);
    EXPECT_TRUE(m_Actions[2].has_convergence());
    EXPECT_FALSE(m_Actions[2].convergence());
}

// Closing the dialog empties the groups and the history locally and tells the server nothing.
TEST_F(ExaltationGameActionHandlerTest, ClosingClearsTheDialogDataAndSendsNothing)
{
    m_pStorage->setFusionGroups({ TExaltationStorage::TFusionGroup { { { 3100, 1, 2 } } } });
    m_pStorage->setTransferGroups({ TExaltationStorage::TTransferGroup { { { 3200, 2, 1 } }, {} } });
    m_pStorage->setHistory(2, 4, { { 100, "Fusion", "a ring", false } });
    m_Handler.handleGameAction(simpleForgeAction(zarno::input::GAMEACTION_CloseExaltationForgeDialog));
    EXPECT_TRUE(m_pStorage->fusionGroups().empty());
    EXPECT_TRUE(m_pStorage->transferGroups().empty());
    EXPECT_TRUE(m_pStorage->historyEntries().empty());
    EXPECT_EQ(m_pStorage->historyPageCount(), 1);
    EXPECT_TRUE(m_Actions.empty());
    EXPECT_TRUE(m_Pages.empty());
}

TEST_F(ExaltationGameActionHandlerTest, OtherKindsAndForeignClassesChangeNothing)
{
    m_pStorage->setFusionGroups({ TExaltationStorage::TFusionGroup { { { 3100, 1, 2 } } } });
    m_Handler.handleGameAction(nullptr);
    for (const int Kind : { 284, 285, 286, 294, 295, 232 }) {
        m_Handler.handleGameAction(simpleForgeAction(Kind));
    }
    // A simple action of a fusion kind carries no objects.
    m_Handler.handleGameAction(simpleForgeAction(zarno::input::GAMEACTION_ExaltationForgeFusion));
    EXPECT_TRUE(m_Actions.empty());
    EXPECT_TRUE(m_Pages.empty());
    EXPECT_EQ(m_pStorage->fusionGroups().size(), 1U);
}
