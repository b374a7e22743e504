/*
 * Drives the crash report dialog controller with a hand-filled report and checks both what it
 * shows and what it hands on. The fixture and the controller share one report object, so a test
 * can change the report after showDialog() and see the effect, or read back what the controller
 * wrote into it. Control runs from showDialog() to sendReport(), or to a click on the view's
 * cancel button, and ends with a send request whose flag tells a full report from a minimal one.
 */
#include "gamewindow/reporting/TCrashReportDialogController.h"
#include "client/RegisterQmlTypes.h"
#include "shared/crash/TCrashReportData.h"
#include "support/TScopedClientLocale.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

using zarno::gamewindow::TCrashReportDialogController;

namespace {

class CrashReportDialogControllerTest : public ::testing::Test
{
protected:
    // The QML types have to be registered before an engine loads a document that uses them, and
    // once for the whole suite is enough.
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    void SetUp() override
    {
        // Version goes in first and Server last, while the dialog is expected to list Character,
        // Server, Version. Insertion order therefore cannot pass for name order.
        m_pReport->set(QStringLiteral("Version"), QStringLiteral("13.34"));
        m_pReport->set(QStringLiteral("Character"), QStringLiteral("Rendal Ashwick"));
        m_pReport->set(QStringLiteral("Server"), QStringLiteral("Morvale"));
    }

    void withTwoLogLines()
    {
        m_pReport->set(QStringLiteral("LogMessages"),
            QStringLiteral(
                R"([{"Timestamp": 1700000000, "Message": "first"}, {"Timestamp": 1700003725, "Message": "second"}])"));
    }

    // The log's times are local: nine hours ahead of UTC, whatever the machine's zone.
    testsupport::TScopedClientLocale m_ClientLocale { "Asia/Tokyo" };
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::shared_ptr<shared::TCrashReportData> m_pReport = std::make_shared<shared::TCrashReportData>();
    // Members are destroyed in reverse order, so the controller goes before the engine and the
    // window item it was given as raw pointers.
    TCrashReportDialogController m_Controller { &m_Engine, m_Window.contentItem() };
};

TEST_F(CrashReportDialogControllerTest, ShowsTheFieldsInNameOrderWithoutTheLogAndTheLogAsLocalTimedLines)
{
    withTwoLogLines();
    m_Controller.showDialog(m_pReport);
    ASSERT_NE(m_Controller.dialogItem(), nullptr);
    EXPECT_TRUE(m_Controller.dialogItem()->isVisible());
    EXPECT_EQ(m_Controller.dialogItem()->property("controller").value<QObject*>(), &m_Controller);

    EXPECT_EQ(m_Controller.submittedInformation(),
        QStringLiteral("Character: Rendal Ashwick\nServer: Morvale\nVersion: 13.34"));
    // 1700000000 is 22:13:20 UTC on 14 November 2023, and nine hours more give 07:13:20 on the
    // next day. The second entry is 3725 s later, which is 1 h 2 min 5 s, hence 08:15:25.
    EXPECT_EQ(m_Controller.logMessages(),
        QStringLiteral("2023-11-15, 07:13:20: first\n2023-11-15, 08:15:25: second"));
}

TEST_F(CrashReportDialogControllerTest, LogTextsThatAreNoArrayGiveNoLinesAndAMissingLogGivesTheNoLogText)
{
    m_Controller.showDialog(m_pReport);
    // The expected text is the bare text id, which Qt returns when no translation is loaded.
    EXPECT_EQ(m_Controller.logMessages(), QStringLiteral("crashreport_dialog_no_log_messages"));
    // A log that is present but is an object, a cut-off array or a null string reads as empty, not
    // as the text for a missing log. The dialog stays open throughout, so logMessages() has to
    // read the report anew on each call.
    for (const QString& Broken : { QStringLiteral("{\"a\": 1}"), QStringLiteral("[1, 2"), QString() }) {
        m_pReport->set(QStringLiteral("LogMessages"), Broken);
        EXPECT_EQ(m_Controller.logMessages(), QString()) << Broken.toStdString();
    }
}

TEST_F(CrashReportDialogControllerTest, CancellingSendsAMinimalReportAndTheFullReportKeepsTheLog)
{
    struct TCase
    {
        bool Full;
        bool WithLog;
        const char* ReportType;
        bool LogKept;
    };
    const TCase Cases[] = {
        { false, true, "Minimal", false },
        { false, false, "Minimal", false },
        { true, true, "Full", true },
    };
    for (const TCase& Case : Cases) {
        // The rounds share one report, and a minimal one strips the log from it, so each round
        // first restores the log state its case asks for.
        m_pReport->remove(QStringLiteral("LogMessages"));
        if (Case.WithLog) {
            withTwoLogLines();
        }
        m_Controller.showDialog(m_pReport);
        // Fresh spies in each round keep the expected counts at 1 instead of adding up over the
        // cases.
        QSignalSpy Send(&m_Controller, &TCrashReportDialogController::requestSendCrashReport);
        QSignalSpy Closed(&m_Controller, &TCrashReportDialogController::dialogClosed);
        m_Controller.sendReport(QStringLiteral("it froze"), Case.Full);

        EXPECT_EQ(m_pReport->value(QStringLiteral("Comment")), QStringLiteral("it froze"));
        EXPECT_EQ(m_pReport->value(QStringLiteral("ReportType")), QLatin1String(Case.ReportType));
        EXPECT_EQ(m_pReport->contains(QStringLiteral("LogMessages")), Case.LogKept);
        EXPECT_EQ(m_pReport->value(QStringLiteral("Server")), QStringLiteral("Morvale"));
        ASSERT_EQ(Send.count(), 1);
        EXPECT_EQ(Send.at(0).at(0).toBool(), Case.Full);
        EXPECT_EQ(Closed.count(), 1);
        EXPECT_EQ(m_Controller.dialogItem(), nullptr);
    }
}

TEST_F(CrashReportDialogControllerTest, TheViewsCancelButtonSendsTheTypedCommentAsAMinimalReport)
{
    withTwoLogLines();
    m_Controller.showDialog(m_pReport);
    QQuickItem* pComment = m_Controller.dialogItem()->findChild<QQuickItem*>(QStringLiteral("commentField"));
    QQuickItem* pCancel = m_Controller.dialogItem()->findChild<QQuickItem*>(QStringLiteral("cancelButton"));
    ASSERT_NE(pComment, nullptr);
    ASSERT_NE(pCancel, nullptr);
    pComment->setProperty("text", QStringLiteral("lost my backpack"));
    QSignalSpy Send(&m_Controller, &TCrashReportDialogController::requestSendCrashReport);
    // Invoking the signal runs the handler in the view, so this covers the way from the button to
    // the controller that a direct sendReport() call would skip.
    QMetaObject::invokeMethod(pCancel, "clicked");

    ASSERT_EQ(Send.count(), 1);
    EXPECT_FALSE(Send.at(0).at(0).toBool());
    EXPECT_EQ(m_pReport->value(QStringLiteral("Comment")), QStringLiteral("lost my backpack"));
    EXPECT_FALSE(m_pReport->contains(QStringLiteral("LogMessages")));
}

} // namespace
