/*
 * Drives the rule violation handler from both sides: server messages enter through its handle
 * methods, and a player's report leaves through reportRuleViolation. Results come back as Qt
 * signals, so each test attaches a spy or a collecting lambda before it calls the handler. The
 * lambdas are connected without a receiver object and run inside the emitting call, so the
 * collected values can be checked as soon as that call returns.
 */
#include "gameactions/actions/player/TGameActionReportText.h"
#include "gameactions/contexts/TGameActionContextHelper.h"
#include "protobuf/gameclient_market_store.pb.h"
#include "protobuf/gameserver_container_trade_social.pb.h"
#include "protobuf/gameserver_map.pb.h"
#include "reporting/TRuleViolationProtocolMessageHandler.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <stdexcept>
#include <vector>

using zarno::reporting::TRuleViolationProtocolMessageHandler;

namespace {

class RuleViolationProtocolMessageHandlerTest : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so connections and signal counts don't carry
    // over.
    TRuleViolationProtocolMessageHandler m_Handler { std::make_shared<zarno::protocol::TGameActionContextHelper>() };
};

} // namespace

TEST_F(RuleViolationProtocolMessageHandlerTest, EveryReportMessageConfirmsAndNothingElse)
{
    QSignalSpy Confirmed(&m_Handler, &TRuleViolationProtocolMessageHandler::ruleViolationReportConfirmed);
    // The report mode comes twice with another mode in between: a count of 2 shows that each one
    // confirms and that the status and market modes don't.
    for (const auto Mode :
        { zarno::protobuf::protocol::CHATMESSAGE_MODE_STATUS, zarno::protobuf::protocol::CHATMESSAGE_MODE_REPORT,
            zarno::protobuf::protocol::CHATMESSAGE_MODE_MARKET, zarno::protobuf::protocol::CHATMESSAGE_MODE_REPORT }) {
        zarno::protobuf::protocol::GameserverMessageMessage Message;
        Message.set_mode(Mode);
        m_Handler.handleMessageMessage(Message);
    }
    EXPECT_EQ(Confirmed.count(), 2);
}

TEST_F(RuleViolationProtocolMessageHandlerTest, ATextForReportAlwaysPublishesATextReport)
{
    // Holding the shared pointers keeps the actions alive for the checks after the signal.
    std::vector<std::shared_ptr<zarno::input::IGameAction>> Published;
    QObject::connect(&m_Handler, &TRuleViolationProtocolMessageHandler::publishGameAction,
        [&Published](const std::shared_ptr<zarno::input::IGameAction>& pAction) { Published.push_back(pAction); });
    zarno::protobuf::protocol::GameserverMessageTextForReport Message;
    Message.set_text_id(512);
    Message.set_text("<b>Sell gold here</b>");
    Message.set_character_name("Corvin Ashdown");
    m_Handler.handleTextForReportMessage(Message);
    ASSERT_EQ(Published.size(), 1u);
    // Has to stop the test on a mismatch, because the static_cast below doesn't check the type
    // itself.
    ASSERT_EQ(Published[0]->type(), zarno::input::TGameActionReportText::Type);
    const auto& Report = static_cast<const zarno::input::TGameActionReportText&>(*Published[0]);
    EXPECT_EQ(Report.characterName(), QStringLiteral("Corvin Ashdown"));
    EXPECT_EQ(Report.textIdentifier(), 512u);
    // The markup arrives as sent, neither stripped nor escaped.
    EXPECT_EQ(Report.reportedText(), QStringLiteral("<b>Sell gold here</b>"));
}

TEST_F(RuleViolationProtocolMessageHandlerTest, AReportFillsAllEightFields)
{
    std::vector<zarno::protobuf::protocol::GameclientMessageRuleViolationReport> Sent;
    QObject::connect(&m_Handler, &TRuleViolationProtocolMessageHandler::sendRuleViolationReport,
        [&Sent](const zarno::protobuf::protocol::GameclientMessageRuleViolationReport& Message) {
            Sent.push_back(Message);
        });
    m_Handler.reportRuleViolation(
        2, 13, QStringLiteral("Corvin Ashdown"), QStringLiteral("Walks in circles"), QString(), 0, 0, 0);
    // Three different numbers, so that identifiers landing in each other's fields would show.
    // Reason 20 is the highest one accepted; 21 is refused below.
    m_Handler.reportRuleViolation(4, 20, QStringLiteral("Mira"), QStringLiteral("c"), QStringLiteral("t"), 1, 2, 3);
    ASSERT_EQ(Sent.size(), 2u);
    EXPECT_EQ(Sent[0].report_type(), zarno::protobuf::protocol::RULEVIOLATION_BOT_REPORT);
    EXPECT_EQ(Sent[0].reason(), 13u);
    EXPECT_EQ(Sent[0].character_name(), "Corvin Ashdown");
    EXPECT_EQ(Sent[0].comment(), "Walks in circles");
    // Presence is checked apart from the values, since an unset field also reads as "" or 0 and
    // the sum below couldn't tell the two apart.
    EXPECT_TRUE(Sent[0].has_translation()) << "empty strings are sent too";
    EXPECT_TRUE(Sent[0].has_statement_id() && Sent[0].has_hireling_id() && Sent[0].has_text_id());
    EXPECT_EQ(Sent[0].statement_id() + Sent[0].hireling_id() + Sent[0].text_id(), 0u);
    EXPECT_EQ(Sent[1].report_type(), zarno::protobuf::protocol::RULEVIOLATION_TEXT_REPORT);
    EXPECT_EQ(Sent[1].translation(), "t");
    EXPECT_EQ(Sent[1].statement_id(), 1u);
    EXPECT_EQ(Sent[1].hireling_id(), 2u);
    EXPECT_EQ(Sent[1].text_id(), 3u);

    // An unknown report type and a reason out of range are told apart by the exception type.
    EXPECT_THROW(m_Handler.reportRuleViolation(5, 0, {}, {}, {}, 0, 0, 0), std::runtime_error);
    EXPECT_THROW(m_Handler.reportRuleViolation(0, 21, {}, {}, {}, 0, 0, 0), std::invalid_argument);
    EXPECT_THROW(m_Handler.reportRuleViolation(0, -1, {}, {}, {}, 0, 0, 0), std::invalid_argument);
    // The refused calls threw without sending anything, so only the two valid reports are there.
    EXPECT_EQ(Sent.size(), 2u);
}
