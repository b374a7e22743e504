/*
 * Drives the bug report dialog with a real QML engine and window, and checks both what the player
 * sees and which report goes out. The server's permission enters through the session's message
 * queue, and outgoing reports are caught at the protocol handler's signal and collected in m_Sent
 * in sending order. The fixture creates a session but doesn't give it to the dialog; a test has to
 * call setGameSession first, or reports go nowhere. Sending closes the dialog, so each further
 * report needs a new opening.
 */
#include "TTestGameSession.h"
#include "creatures/TCreature.h"
#include "game/session/TSessiondumpGameSessionMetaInfo.h"
#include "gamewindow/reporting/TBugReportDialogController.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/player/TGameActionReportMapBug.h"
#include "gameactions/actions/player/TGameActionReportTypo.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "protobuf/gameclient_market_store.pb.h"
#include "protobuf/gameserver_session.pb.h"
#include "protobuf/payload_store.pb.h"
#include "protocol/TProtocolMessageQueue.h"
#include "client/RegisterQmlTypes.h"
#include "reporting/TBugReportProtocolMessageHandler.h"
#include "reporting/TReportingStorage.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QSignalSpy>

using zarno::gamewindow::TBugReportDialogController;
using zarno::protobuf::protocol::GameclientMessageBugReport;
using zarno::worldmap::TWorldMapCoordinate;

namespace {

class BugReportDialogTest : public ::testing::Test
{
protected:
    // Runs once, before the first fixture object exists, because type registration is global to
    // the process and the dialog's QML needs the types.
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    BugReportDialogTest()
    {
        m_pSession->initialize(std::make_shared<zarno::game::TSessiondumpGameSessionMetaInfo>());
        QObject::connect(m_pSession->getBugReportProtocolMessageHandler().get(),
            &zarno::reporting::TBugReportProtocolMessageHandler::sendBugReport,
            [this](GameclientMessageBugReport Message) { m_Sent.push_back(Message); });
    }

    // The server's word on reporting, through the session's message queue.
    void serverAllows(int State)
    {
        zarno::protobuf::protocol::GameserverMessageBugReportsAllowed Message;
        Message.set_bug_reports_allowed(static_cast<zarno::protobuf::protocol::BUGREPORTSALLOWED>(State));
        // Qt signals are public, so the test can emit the queue's signal itself and needs no
        // encoded bytes or connection.
        Q_EMIT m_pSession->getProtocolMessageQueue()->receivedBugReportsAllowedMessage(Message);
    }

    void addPlayerAt(const TWorldMapCoordinate& Position)
    {
        auto pPlayer = std::make_shared<zarno::creatures::TCreature>(77);
        pPlayer->setPosition(Position);
        m_pSession->addPlayerCreature(pPlayer);
        // The fixture keeps its own reference, so the creature lives as long as the test.
        m_pPlayer = pPlayer;
    }

    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::shared_ptr<gametest::TTestGameSession> m_pSession
        = std::make_shared<gametest::TTestGameSession>(std::make_shared<testsupport::TManualClock>());
    std::shared_ptr<zarno::creatures::TCreature> m_pPlayer;
    std::vector<GameclientMessageBugReport> m_Sent;
    // Declared after the engine and the window because it is built from pointers to them; members
    // are destroyed in reverse order, so it also goes before they do.
    TBugReportDialogController m_Dialog { &m_Engine, m_Window.contentItem() };
};

TEST_F(BugReportDialogTest, TheServersWordDecidesTheReasonShownAndWhetherSendIsPossible)
{
    // The same reason is expected without a session and with one that hasn't heard from the
    // server, so a missing answer counts as not allowed.
    EXPECT_EQ(m_Dialog.notAllowedReason(), "<bugreport_not_allowed_reason_not_yet_set>") << "no session";
    m_Dialog.setGameSession(m_pSession);
    EXPECT_EQ(m_Dialog.notAllowedReason(), "<bugreport_not_allowed_reason_not_yet_set>") << "before the server said";
    // Only state 0 has an empty reason. The unknown state 7 falls back to the reason for "not yet
    // set" instead of allowing reports.
    const struct
    {
        int State;
        const char* pReason;
    } Cases[] = { { 0, "" }, { 1, "<bugreport_not_allowed_reason_blacklisted>" },
        { 2, "<bugreport_not_allowed_reason_not_enough_loyalty>" },
        { 3, "<bugreport_not_allowed_reason_too_many_reports>" }, { 7, "<bugreport_not_allowed_reason_not_yet_set>" } };
    for (const auto& Case : Cases) {
        // The message carries only the four known states; anything else can reach the storage only directly.
        if (Case.State <= 3) {
            serverAllows(Case.State);
        } else {
            m_pSession->getReportingStorage()->setBugReportState(Case.State);
        }
        EXPECT_EQ(m_Dialog.notAllowedReason(), QString::fromLatin1(Case.pReason)) << Case.State;
    }

    // The view: "send" only with a reason-free state, a comment and a chosen row.
    serverAllows(1);
    m_Dialog.showReportOtherDialog();
    ASSERT_NE(m_Dialog.dialogItem(), nullptr);
    auto* pSend = m_Dialog.dialogItem()->findChild<QQuickItem*>(QStringLiteral("sendButton"));
    // With a comment filled in and a row preselected, the server's refusal is the only thing left
    // that can disable the button.
    m_Dialog.dialogItem()->findChild<QQuickItem*>(QStringLiteral("commentField"))->setProperty("text", "Stuck");
    EXPECT_FALSE(pSend->isEnabled());
    EXPECT_EQ(m_Dialog.dialogItem()->property("selectedRow").toInt(), 3) << "other is preselected";
    serverAllows(0);
    m_Dialog.showReportOtherDialog();
    // Looked up again, with the comment entered anew, because the pointer from before belongs to
    // the previous opening.
    pSend = m_Dialog.dialogItem()->findChild<QQuickItem*>(QStringLiteral("sendButton"));
    m_Dialog.dialogItem()->findChild<QQuickItem*>(QStringLiteral("commentField"))->setProperty("text", "Stuck");
    EXPECT_TRUE(pSend->isEnabled());
    // Emits the button's signal directly. This needs no visible window or mouse, but it would also
    // work on a disabled button, which is why the enabled state is checked first.
    QMetaObject::invokeMethod(pSend, "clicked");
    ASSERT_EQ(m_Sent.size(), 1u);
    EXPECT_EQ(m_Sent[0].classification(), zarno::protobuf::protocol::BUG_REPORT_CLASSIFICATION_OTHER);
    EXPECT_EQ(m_Sent[0].comment(), "Stuck");
    EXPECT_EQ(m_Dialog.dialogItem(), nullptr);
}

// The box shows three of the four kinds; "other", preselected for a general report, is the fourth, and it is
// selected and in sight.
TEST_F(BugReportDialogTest, ThePreselectedKindIsShownInTheBox)
{
    m_Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    m_Dialog.showReportOtherDialog();
    ASSERT_NE(m_Dialog.dialogItem(), nullptr);
    EXPECT_EQ(m_Dialog.dialogItem()->property("selectedRow").toInt(), 3);
    auto* pList = m_Dialog.dialogItem()->findChild<QQuickItem*>(QStringLiteral("categoryList"));
    ASSERT_NE(pList, nullptr);
    // A row is 16 high. If the list were 64 or higher, every row would be in sight without
    // scrolling and the checks below would prove nothing.
    ASSERT_LT(pList->height(), 4 * 16) << "all four kinds fit";
    // Row 3 reaches from 48 to 64, and both edges must lie in the visible part. With a height of
    // 48, a contentY of 16 shows 16 to 64 and passes; an unscrolled list would end at 48 and fail.
    const qreal Top = pList->property("contentY").toReal();
    EXPECT_LE(Top, 3 * 16);
    EXPECT_GE(Top + pList->height(), 4 * 16);
}

TEST_F(BugReportDialogTest, TheCommentFieldHasTheKeyboardWhenTheDialogOpens)
{
    m_Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    m_Dialog.showReportOtherDialog();
    ASSERT_NE(m_Window.activeFocusItem(), nullptr);
    // The window's active focus item is the one that receives the keys, which says more than the
    // field's own focus flag, as that only counts within its focus scope.
    EXPECT_EQ(m_Window.activeFocusItem()->objectName(), QStringLiteral("commentField"));
}

TEST_F(BugReportDialogTest, MapReportsUseTheGivenPositionElseThePlayersAndOddIndicesReportOther)
{
    m_Dialog.setGameSession(m_pSession);
    addPlayerAt(TWorldMapCoordinate(32100, 31900, 7));

    // The position in the action wins over the player's, although a player creature exists.
    m_Dialog.handleGameAction(std::make_shared<zarno::input::TGameActionReportMapBug>(TWorldMapCoordinate(5, 6, 7)));
    EXPECT_EQ(m_Dialog.category(), TBugReportDialogController::Map);
    EXPECT_EQ(m_Dialog.preselectedClassificationIndex(), 0);
    m_Dialog.requestSendBugReport(0, QStringLiteral("hole in the wall"));

    // (0, 0, 0) stands for no position; a report switched to the map kind has none either.
    m_Dialog.showReportMapBugDialog(TWorldMapCoordinate(0, 0, 0));
    m_Dialog.requestSendBugReport(0, QStringLiteral("at my feet"));
    // Opened as "other" but sent with index 0: the index given when sending decides the kind, not
    // the way the dialog was opened.
    m_Dialog.showReportOtherDialog();
    m_Dialog.requestSendBugReport(0, QStringLiteral("switched to map"));

    m_Dialog.handleGameAction(std::make_shared<zarno::input::TGameActionReportTypo>("Mirela", "Welcom to Quellhaven"));
    EXPECT_EQ(m_Dialog.preselectedClassificationIndex(), 1);
    m_Dialog.requestSendBugReport(1, QStringLiteral("typo"));
    // The general action carries no kind of its own; index 2 makes this a technical report.
    m_Dialog.handleGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_BugReport));
    m_Dialog.requestSendBugReport(2, QStringLiteral("lag"));
    // The nearest values on either side of the valid range 0 to 3.
    for (const int Index : { -1, 4 }) {
        m_Dialog.showReportOtherDialog();
        m_Dialog.requestSendBugReport(Index, QStringLiteral("odd"));
    }

    using namespace zarno::protobuf::protocol;
    // One report for each sending call above, in the same order as the table that follows; the
    // checks below index into both.
    ASSERT_EQ(m_Sent.size(), 7u);
    const struct
    {
        EBugReportClassification Classification;
        int X, Y, Z;
    } Expected[] = { { BUG_REPORT_CLASSIFICATION_MAP, 5, 6, 7 }, { BUG_REPORT_CLASSIFICATION_MAP, 32100, 31900, 7 },
        { BUG_REPORT_CLASSIFICATION_MAP, 32100, 31900, 7 }, { BUG_REPORT_CLASSIFICATION_TYPO, 0, 0, 0 },
        { BUG_REPORT_CLASSIFICATION_TECHNICAL, 0, 0, 0 }, { BUG_REPORT_CLASSIFICATION_OTHER, 0, 0, 0 },
        { BUG_REPORT_CLASSIFICATION_OTHER, 0, 0, 0 } };
    for (size_t Index = 0; Index < m_Sent.size(); ++Index) {
        SCOPED_TRACE(Index);
        EXPECT_EQ(m_Sent[Index].classification(), Expected[Index].Classification);
        // Only map reports carry a position. The zeros in the other rows of the table are fillers
        // that are never compared.
        EXPECT_EQ(m_Sent[Index].has_position(), Expected[Index].Classification == BUG_REPORT_CLASSIFICATION_MAP);
        if (m_Sent[Index].has_position()) {
            EXPECT_EQ(m_Sent[Index].position().x(), static_cast<quint32>(Expected[Index].X));
            EXPECT_EQ(m_Sent[Index].position().y(), static_cast<quint32>(Expected[Index].Y));
            EXPECT_EQ(m_Sent[Index].position().z(), static_cast<quint32>(Expected[Index].Z));
        }
    }
    // Index 3 is the typo report, the only one opened with a speaker and a text; both have to
    // arrive unchanged.
    EXPECT_EQ(m_Sent[3].typo().speaker_name(), "Mirela");
    EXPECT_EQ(m_Sent[3].typo().text(), "Welcom to Quellhaven");
}

TEST_F(BugReportDialogTest, WithoutASessionSendingOnlyClosesAndEveryOpeningStartsAfresh)
{
    m_Dialog.showReportTypoDialog(QStringLiteral("Mirela"), QStringLiteral("teh"));
    ASSERT_NE(m_Dialog.dialogItem(), nullptr);
    // The dialog was never given the fixture's session, so there is nothing to send through; it
    // still has to close.
    m_Dialog.requestSendBugReport(1, QStringLiteral("typo"));
    EXPECT_EQ(m_Dialog.dialogItem(), nullptr);
    EXPECT_TRUE(m_Sent.empty());
    // Closing also drops the kind: the dialog was opened for a typo and is back at the default.
    EXPECT_EQ(m_Dialog.category(), TBugReportDialogController::Other);

    // A map report without a player creature keeps (0, 0, 0).
    m_Dialog.setGameSession(m_pSession);
    m_Dialog.showReportMapBugDialog(TWorldMapCoordinate());
    m_Dialog.requestSendBugReport(0, QStringLiteral("somewhere"));
    ASSERT_EQ(m_Sent.size(), 1u);
    EXPECT_EQ(m_Sent[0].position().x(), 0u);
    EXPECT_EQ(m_Sent[0].position().z(), 0u);
}

} // namespace
