/*
 * Feeds game actions to the prey action handler and looks at the messages that leave through the
 * protocol handler's signal, so both classes are tested together without a server. The fixture
 * collects each message in a vector. One test checks which message an action turns into, the other
 * that foreign, null and invalid actions send nothing.
 */
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/features/TGameActionChangeAutoPreyExtendType.h"
#include "gameactions/actions/features/TGameActionPreySystem.h"
#include "gameactions/actions/features/TGameActionSelectPreyMonsterFromBestiary.h"
#include "gameactions/actions/features/TGameActionSelectPreyMonsterFromList.h"
#include "prey/TPreyGameActionHandler.h"
#include "prey/TPreyHuntingTaskStorage.h"
#include "prey/TPreyProtocolMessageHandler.h"
#include "prey/TPreyStorage.h"
#include "protobuf/gameclient_progression.pb.h"
#include "protobuf/protocol_feature_enums.pb.h"

#include <gtest/gtest.h>

namespace {

using namespace zarno::prey;
namespace protocol = zarno::protobuf::protocol;

class PreyGameActionHandlerTest : public ::testing::Test
{
protected:
    // The member initialisers below have already run when this body starts, so the protocol
    // handler exists and can be connected.
    PreyGameActionHandlerTest()
    {
        QObject::connect(m_pProtocol.get(), &TPreyProtocolMessageHandler::sendPreyAction,
            [this](const protocol::GameclientMessagePreyAction& Message) { m_Sent.push_back(Message); });
    }

    std::shared_ptr<TPreyProtocolMessageHandler> m_pProtocol = std::make_shared<TPreyProtocolMessageHandler>(
        std::make_shared<TPreyStorage>(), std::make_shared<TPreyHuntingTaskStorage>(), nullptr);
    TPreyGameActionHandler m_Handler { m_pProtocol };
    std::vector<protocol::GameclientMessagePreyAction> m_Sent;
};

TEST_F(PreyGameActionHandlerTest, EachPreyKindSendsItsAction)
{
    using zarno::input::TGameActionPreySystem;
    const struct
    {
        std::shared_ptr<zarno::input::IGameAction> action;
        protocol::EPreyAction expected;
    } Rows[] = {
        // One action class for three kinds: the kind alone picks the message.
        { std::make_shared<TGameActionPreySystem>(zarno::input::GAMEACTION_PreyReroll, 1), protocol::PREY_LIST_REROLL },
        { std::make_shared<TGameActionPreySystem>(zarno::input::GAMEACTION_PreyLock, 1), protocol::PREY_BONUS_REROLL },
        { std::make_shared<TGameActionPreySystem>(zarno::input::GAMEACTION_PreyPickWithCard, 1),
            protocol::PREY_FREEZE_AND_SHOW_BESTIARY_MONSTER },
        { std::make_shared<zarno::input::TGameActionSelectPreyMonsterFromList>(1, 6),
            protocol::PREY_SELECT_MONSTER_FROM_LIST },
        { std::make_shared<zarno::input::TGameActionSelectPreyMonsterFromBestiary>(1, 4242),
            protocol::PREY_SELECT_BESTIARY_MONSTER },
        { std::make_shared<zarno::input::TGameActionChangeAutoPreyExtendType>(1, 1),
            protocol::PREY_SET_AUTO_PREY_EXTEND_TYPE },
    };
    // Clearing first makes the size check mean exactly one message for this action, not one more
    // than before.
    for (const auto& Row : Rows) {
        m_Sent.clear();
        m_Handler.handleGameAction(Row.action);
        ASSERT_EQ(m_Sent.size(), 1u) << Row.action->type();
        EXPECT_EQ(m_Sent[0].action(), Row.expected);
        EXPECT_EQ(m_Sent[0].slot(), 1u);
    }
    // Still looks at the message of the last row, so the row with the extend type has to stay
    // last. Its second argument 1 must arrive as the bonus reroll.
    EXPECT_EQ(m_Sent[0].auto_extend(), protocol::PREY_AUTO_BONUS_REROLL);
}

TEST_F(PreyGameActionHandlerTest, NeighbouringKindsAndABadExtendTypeSendNothing)
{
    // These use the same action class as real prey actions but carry kinds that aren't prey ones,
    // so the class alone must not lead to a message.
    m_Handler.handleGameAction(
        std::make_shared<zarno::input::TGameActionPreySystem>(zarno::input::GAMEACTION_SendChatMessageToNpc, 0));
    m_Handler.handleGameAction(
        std::make_shared<zarno::input::TGameActionPreySystem>(zarno::input::GAMEACTION_SwitchClientOptions, 0));
    m_Handler.handleGameAction(nullptr);
    // 7 is no valid extend type. The protocol handler throws std::invalid_argument for it, and the
    // action handler must not let that out to its caller.
    EXPECT_NO_THROW(
        m_Handler.handleGameAction(std::make_shared<zarno::input::TGameActionChangeAutoPreyExtendType>(0, 7)));

    EXPECT_TRUE(m_Sent.empty());
}

} // namespace
