/*
 * Plays report actions into the violation controller and follows them to the dialog, the chat and
 * the outgoing protocol message. The fixture joins the controller to a session whose handler turns
 * a submitted subject into a message, and collects published actions in m_Published and messages
 * in m_Sent. A submission starts a wait of 600 s on the manual clock, so a test that reports
 * repeatedly has to confirm the last report through the handler or move the clock. The session is
 * connected in SetUp() and released in TearDown().
 */
#include "client/RegisterQmlTypes.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/chat/TGameActionAddTextMessage.h"
#include "gameactions/actions/player/TGameActionReportCharacter.h"
#include "gameactions/actions/player/TGameActionReportHireling.h"
#include "gameactions/actions/player/TGameActionReportStatement.h"
#include "gameactions/actions/player/TGameActionReportText.h"
#include "gameactions/contexts/TGameActionContextHelper.h"
#include "gamewindow/reporting/TReportViolationController.h"
#include "gamewindow/shell/TDialogStackController.h"
#include "protobuf/gameclient_market_store.pb.h"
#include "protobuf/gameserver_map.pb.h"
#include "reporting/TReportSubject.h"
#include "reporting/TRuleViolationProtocolMessageHandler.h"
#include "support/TIdleGameSession.h"
#include "support/TLogCapture.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>
#include <vector>

using zarno::gamewindow::TReportViolationController;
using zarno::reporting::TRuleViolationProtocolMessageHandler;

namespace {

// A session with a rule-violation handler.
class TReportTestSession : public testsupport::TIdleGameSession
{
public:
    TReportTestSession()
    {
        // The handler is put into the member inherited from the idle session, where code that
        // knows just the base class can find it.
        m_pRuleViolationProtocolMessageHandler = std::make_shared<TRuleViolationProtocolMessageHandler>(
            std::make_shared<zarno::protocol::TGameActionContextHelper>());
    }
    // The dereference needs no check because the constructor has filled the pointer.
    TRuleViolationProtocolMessageHandler& handler() const { return *m_pRuleViolationProtocolMessageHandler; }
};

class ReportViolationControllerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    void SetUp() override
    {
        // The dialog stack is a global instance. A fresh one for each test, dropped again in
        // TearDown(), keeps a dialog left open by one test from reaching the next.
        zarno::gamewindow::TDialogStackController::setInstance(
            std::make_shared<zarno::gamewindow::TDialogStackController>(nullptr));
        // The controller already holds a pointer to this item from its construction. The item gets
        // its place in the window and its size here, before a dialog opens on it.
        m_Placeholder.setParentItem(m_Window.contentItem());
        m_Placeholder.setSize(QSizeF(800, 600));
        m_Controller.connectToGameSession(m_pSession);
        QObject::connect(&m_Controller, &TReportViolationController::publishGameAction,
            [this](const std::shared_ptr<zarno::input::IGameAction>& pAction) { m_Published.push_back(pAction); });
        QObject::connect(&m_pSession->handler(), &TRuleViolationProtocolMessageHandler::sendRuleViolationReport,
            [this](const zarno::protobuf::protocol::GameclientMessageRuleViolationReport& Message) {
                // The message is copied, since the reference is good just for the duration of the
                // signal.
                m_Sent.push_back(Message);
            });
    }
    void TearDown() override
    {
        // Letting go of the session first means the controller is no longer tied to it when the
        // members are destroyed.
        m_Controller.connectToGameSession(nullptr);
        zarno::gamewindow::TDialogStackController::setInstance(nullptr);
    }

    void reportName(const QString& Name)
    {
        m_Controller.handleGameAction(
            std::make_shared<zarno::input::TGameActionReportCharacter>(zarno::input::GAMEACTION_ReportName, Name));
    }
    void submitFirstReason()
    {
        // The argument is a row of the reason list and not a reason id; the first row of a
        // statement report, for instance, has the id 5.
        m_Controller.selectReportReason(0);
        m_Controller.submitReport(QStringLiteral("Rude name"), QStringLiteral("no translation"));
    }

    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<TReportTestSession> m_pSession = std::make_shared<TReportTestSession>();
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    QQuickItem m_Placeholder;
    // Declared after the clock, the engine and the placeholder because it is built from them, and
    // so destroyed before them.
    TReportViolationController m_Controller { m_pClock, &m_Engine, &m_Placeholder };
    std::vector<std::shared_ptr<zarno::input::IGameAction>> m_Published;
    std::vector<zarno::protobuf::protocol::GameclientMessageRuleViolationReport> m_Sent;
};

} // namespace

// Each report action opens the dialog of its kind, with the reported name and statement and no reason chosen, and
// becomes a report subject: name and bot reports are made from the name alone (a null statement, all numbers 0); a
// hireling's creature id goes into the first number, a statement's value into the second and a text's identifier into
// the third, and each reaches the report message unchanged, also above 2^31.
TEST_F(ReportViolationControllerTest, EachReportActionOpensItsKindWithItsSubjectAndSendsItsNumbers)
{
    struct TCase
    {
        const char* pName;
        std::shared_ptr<zarno::input::IGameAction> pAction;
        QString dialogType;
        int reasons;
        QString statement;
        bool statementIsNull;
        // These follow the subject's first, second and third number, while sentIds below is
        // ordered as statement, hireling, text. A hireling's id thus stands at index 0 here and at
        // index 1 there.
        std::vector<qint32> numbers;
        std::vector<quint32> sentIds; // statement, hireling, text
    };
    // The ids above 2^31 are negative as qint32: 0x80000077 becomes -2147483529 in the subject.
    // The message has to carry 2147483767 again, which shows that the bits survive the way through
    // the signed field.
    const std::vector<TCase> Cases = {
        { "statement",
            std::make_shared<zarno::input::TGameActionReportStatement>("Corvin", "buy gold cheap", 0x80000077U),
            "statement", 27, "buy gold cheap", false, { 0, static_cast<qint32>(0x80000077U), 0 },
            { 0x80000077U, 0, 0 } },
        { "name",
            std::make_shared<zarno::input::TGameActionReportCharacter>(zarno::input::GAMEACTION_ReportName, "Corvin"),
            "name", 11, "", true, { 0, 0, 0 }, { 0, 0, 0 } },
        { "bot",
            std::make_shared<zarno::input::TGameActionReportCharacter>(zarno::input::GAMEACTION_ReportBot, "Corvin"),
            "bot", 1, "", true, { 0, 0, 0 }, { 0, 0, 0 } },
        { "hireling",
            std::make_shared<zarno::input::TGameActionReportHireling>(
                zarno::input::GAMEACTION_ReportHireling, "Corvin", static_cast<qint32>(0x80000005U)),
            "hireling", 11, "", true, { static_cast<qint32>(0x80000005U), 0, 0 }, { 0, 0x80000005U, 0 } },
        { "text", std::make_shared<zarno::input::TGameActionReportText>("Corvin", 9, "a sign"), "text", 22, "a sign",
            false, { 0, 0, 9 }, { 0, 0, 9 } },
    };
    // The server confirmed the last report, so the next one opens at once.
    const auto confirmLastReport = [this] {
        zarno::protobuf::protocol::GameserverMessageMessage Confirmation;
        Confirmation.set_mode(zarno::protobuf::protocol::CHATMESSAGE_MODE_REPORT);
        m_pSession->handler().handleMessageMessage(Confirmation);
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        // The manual clock stands still in this test, so without the confirmation the report of
        // the round before would still block this one.
        confirmLastReport();
        // The capture has to exist before the action opens the dialog, since QML warnings naming
        // the document are logged while it loads and binds.
        testsupport::TLogCapture Log;
        m_Controller.handleGameAction(Case.pAction);
        ASSERT_NE(m_Controller.dialogItem(), nullptr);
        EXPECT_FALSE(Log.contains(QStringLiteral("ReportViolationDialog.qml")))
            << Log.messages().join('\n').toStdString();
        EXPECT_EQ(m_Controller.dialogType(), Case.dialogType);
        EXPECT_EQ(m_Controller.ruleViolationReasons().size(), Case.reasons);
        EXPECT_EQ(m_Controller.reportedCharacterName(), QStringLiteral("Corvin"));
        EXPECT_EQ(m_Controller.reportedStatement(), Case.statement);
        // Reason ids start at 0, so -1 is the mark for no choice.
        EXPECT_EQ(m_Controller.selectedReportReasonId(), -1);
        const zarno::gamewindow::TReportSubject& Subject = m_Controller.reportSubject();
        EXPECT_EQ(Subject.reportedName, QStringLiteral("Corvin"));
        EXPECT_EQ(Subject.reportedStatement, Case.statement);
        // A null QString equals an empty one, so the comparison above cannot tell them apart and
        // the null state needs its own check.
        EXPECT_EQ(Subject.reportedStatement.isNull(), Case.statementIsNull);
        EXPECT_EQ(
            (std::vector<qint32> { Subject.firstNumber, Subject.secondNumber, Subject.thirdNumber }), Case.numbers);

        m_Controller.selectReportReason(0);
        m_Controller.submitReport(QStringLiteral("c"), QStringLiteral("t"));
        ASSERT_FALSE(m_Sent.empty());
        // The messages pile up over the rounds; the last one belongs to this case.
        const auto& Sent = m_Sent.back();
        EXPECT_EQ(Sent.character_name(), "Corvin");
        EXPECT_EQ((std::vector<quint32> { Sent.statement_id(), Sent.hireling_id(), Sent.text_id() }), Case.sentIds);
    }
    // A report the player cancels closes its dialog.
    confirmLastReport();
    m_Controller.handleGameAction(Cases.back().pAction);
    ASSERT_NE(m_Controller.dialogItem(), nullptr);
    m_Controller.cancelReport();
    EXPECT_EQ(m_Controller.dialogItem(), nullptr);
    // The two static lookups treat an unknown kind differently: the reason list is just empty,
    // while the dialog type throws.
    EXPECT_TRUE(TReportViolationController::ruleViolationReasonsForKind(5).empty());
    EXPECT_THROW(TReportViolationController::dialogTypeOfKind(5), std::invalid_argument);
}

TEST_F(ReportViolationControllerTest, TheFieldsOfEachKindAndTheBotReportsOneReasonWithoutTranslation)
{
    m_Controller.handleGameAction(
        std::make_shared<zarno::input::TGameActionReportCharacter>(zarno::input::GAMEACTION_ReportBot, "Corvin"));
    const auto Bot = TReportViolationController::ruleViolationReasonsForKind(TReportViolationController::BotReport);
    ASSERT_EQ(Bot.size(), 1u);
    // The bot list has a single row, so row 0 leads to reason 13. This again keeps rows and ids
    // apart.
    EXPECT_EQ(Bot[0].reasonId, 13);
    EXPECT_EQ(Bot[0].description, qtTrId("using_unofficial_software_to_play_bot_example"));
    m_Controller.selectReportReason(0);
    m_Controller.submitReport(QStringLiteral("Walks in circles"), QStringLiteral("should not leave"));
    ASSERT_EQ(m_Sent.size(), 1u);
    EXPECT_EQ(m_Sent[0].report_type(), zarno::protobuf::protocol::RULEVIOLATION_BOT_REPORT);
    EXPECT_EQ(m_Sent[0].reason(), 13u);
    // A translation was passed to submitReport(), yet a bot report goes out without it, while the
    // comment is kept.
    EXPECT_EQ(m_Sent[0].translation(), "");
    EXPECT_EQ(m_Sent[0].comment(), "Walks in circles");

    struct TCase
    {
        const char* pName;
        std::shared_ptr<zarno::input::IGameAction> pAction;
        quint32 reason;
        std::vector<quint32> ids;
    };
    // Row 0 gives reason 5 for a statement or a text and reason 0 for a hireling, so 0 is a real
    // reason here and not a missing one.
    const std::vector<TCase> Cases = {
        { "statement", std::make_shared<zarno::input::TGameActionReportStatement>("Corvin", "s", 77), 5, { 77, 0, 0 } },
        { "hireling",
            std::make_shared<zarno::input::TGameActionReportHireling>(
                zarno::input::GAMEACTION_ReportHireling, "Corvin", 5),
            0, { 0, 5, 0 } },
        { "text", std::make_shared<zarno::input::TGameActionReportText>("Corvin", 9, "t"), 5, { 0, 0, 9 } },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        zarno::protobuf::protocol::GameserverMessageMessage Confirmation;
        Confirmation.set_mode(zarno::protobuf::protocol::CHATMESSAGE_MODE_REPORT);
        // Lifts the wait that the report before this one started, first the bot report and then
        // the previous case.
        m_pSession->handler().handleMessageMessage(Confirmation);
        m_Controller.handleGameAction(Case.pAction);
        m_Controller.selectReportReason(0);
        m_Controller.submitReport(QStringLiteral("c"), QStringLiteral("t"));
        const auto& Sent = m_Sent.back();
        EXPECT_EQ(Sent.reason(), Case.reason);
        EXPECT_EQ(Sent.translation(), "t");
        EXPECT_EQ((std::vector<quint32> { Sent.statement_id(), Sent.hireling_id(), Sent.text_id() }), Case.ids);
    }
}

// A second report is refused in the chat and beneath the map until the server confirms the last one or 600 s pass.
TEST_F(ReportViolationControllerTest, ASecondReportIsRefusedUntilConfirmedOrTenMinutesPass)
{
    reportName(QStringLiteral("Corvin"));
    // The submission at the clock's present time starts the wait that the rest of the test
    // measures.
    submitFirstReason();
    ASSERT_EQ(m_Sent.size(), 1u);
    EXPECT_EQ(m_Controller.dialogItem(), nullptr);

    reportName(QStringLiteral("Mira"));
    EXPECT_EQ(m_Controller.dialogItem(), nullptr);
    // One refused report publishes two actions, one for each message type, in the order 156, 157.
    ASSERT_EQ(m_Published.size(), 2u);
    for (const int Type : { 156, 157 }) {
        // Type - 156 turns the message type into its place in m_Published, 0 or 1.
        const auto& Message = static_cast<const zarno::input::TGameActionAddTextMessage&>(*m_Published[Type - 156]);
        EXPECT_EQ(Message.type(), Type);
        EXPECT_EQ(Message.text(), qtTrId("new_report_too_soon_error"));
        EXPECT_EQ(Message.color(), QColor(240, 240, 240));
    }

    // One millisecond short of 600 s is still refused. The next millisecond makes it 600000 and
    // opens the dialog, which also proves that the refused tries in between did not restart the
    // wait.
    m_pClock->dateTime = m_pClock->dateTime.addMSecs(599999);
    reportName(QStringLiteral("Mira"));
    EXPECT_EQ(m_Controller.dialogItem(), nullptr);
    m_pClock->dateTime = m_pClock->dateTime.addMSecs(1);
    reportName(QStringLiteral("Mira"));
    EXPECT_NE(m_Controller.dialogItem(), nullptr) << "exactly 600 s is enough";
    // Sends the second report and so begins a new wait, which the confirmation below ends without
    // the clock moving.
    submitFirstReason();

    // A report message of the server lifts the wait at once.
    reportName(QStringLiteral("Ysolde"));
    EXPECT_EQ(m_Controller.dialogItem(), nullptr);
    zarno::protobuf::protocol::GameserverMessageMessage Confirmation;
    Confirmation.set_mode(zarno::protobuf::protocol::CHATMESSAGE_MODE_REPORT);
    m_pSession->handler().handleMessageMessage(Confirmation);
    reportName(QStringLiteral("Ysolde"));
    EXPECT_NE(m_Controller.dialogItem(), nullptr);
}

TEST_F(ReportViolationControllerTest, AReasonOutsideTheListAndASubmissionWithoutSessionChangeNothing)
{
    reportName(QStringLiteral("Corvin"));
    // A name report has 11 reasons, so the valid rows are 0 to 10. The loop below tries the
    // nearest row outside on either side, and the earlier choice has to stand.
    m_Controller.selectReportReason(6);
    const auto Selected = m_Controller.selectedReportReasonName();
    EXPECT_FALSE(Selected.isEmpty());
    for (const int Index : { -1, 11 }) {
        m_Controller.selectReportReason(Index);
        EXPECT_EQ(m_Controller.selectedReportReasonName(), Selected) << Index;
    }
    EXPECT_EQ(m_Controller.selectedReportReasonId(), 2) << "the seventh rule of a name report: advertising";

    // Without a session the submission still closes the dialog, but no message goes out and no
    // report time is noted, so no wait begins for a report that was not sent.
    m_Controller.connectToGameSession(nullptr);
    reportName(QStringLiteral("Corvin"));
    m_Controller.selectReportReason(0);
    m_Controller.submitReport(QStringLiteral("c"), QString());
    EXPECT_EQ(m_Controller.dialogItem(), nullptr);
    EXPECT_TRUE(m_Sent.empty());
    EXPECT_FALSE(m_Controller.lastReportTime().isValid());
}
