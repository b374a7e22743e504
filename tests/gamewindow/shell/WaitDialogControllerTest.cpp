/*
 * Drives the wait dialog's countdown with ticks fired by hand, so that no test waits in real time,
 * and checks its texts, fill, signals and closing. The fixture shares a manual tick source with
 * the controller and installs a translator that makes the chosen duration unit readable in the
 * dialog. A shown wait ends by elapsing, by being aborted or by closeDialog, and the tests expect
 * the ticks to stop each time. The last test puts a long and a short reason into the smallest
 * window and clicks the button there.
 */
#include "SmallestWindow.h"

#include "client/RegisterQmlTypes.h"
#include "gamewindow/shell/TWaitDialogController.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "support/EventLoop.h"
#include "support/PointerMoves.h"
#include "support/TManualTickSource.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

namespace {

using zarno::gamewindow::TWaitDialogController;

// Shows which duration text was chosen: "time_minutes 2".
class TWaitTextTranslator : public QTranslator
{
public:
    // For texts looked up by identifier the source text is that identifier. Duration texts get a
    // "%1" for the number to be filled in; others come back unchanged, so the button reads
    // "abort".
    QString translate(const char*, const char* SourceText, const char*, int) const override
    {
        const QString Id = QString::fromLatin1(SourceText);
        return Id.startsWith(QLatin1String("time_")) ? Id + QStringLiteral(" %1") : Id;
    }
    // No translation file is loaded, so the base class would report this translator as empty, and
    // installing an empty one announces no language change.
    bool isEmpty() const override { return false; }
};

class WaitDialogControllerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    // A translator applies to the whole application, so TearDown has to remove it before other
    // tests read their texts.
    void SetUp() override { QCoreApplication::installTranslator(&m_Translator); }
    void TearDown() override { QCoreApplication::removeTranslator(&m_Translator); }

    // Looks the item up by object name below the dialog; null when no dialog is open or it has no
    // such item.
    QQuickItem* viewItem(const char* pName) const
    {
        return m_Controller.dialogItem() != nullptr
            ? m_Controller.dialogItem()->findChild<QQuickItem*>(QLatin1String(pName))
            : nullptr;
    }

    QString viewText(const char* pName) const
    {
        const auto* pItem = viewItem(pName);
        // The placeholder makes a missing item fail the comparison with a readable message instead
        // of ending in a null access.
        return pItem != nullptr ? pItem->property("text").toString() : QStringLiteral("<missing>");
    }

    TWaitTextTranslator m_Translator;
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    // Shared with the controller: the test fires the very source that the controller listens to.
    // It is declared first because the controller's initializer takes it.
    std::shared_ptr<testsupport::TManualTickSource> m_pTicks = std::make_shared<testsupport::TManualTickSource>();
    TWaitDialogController m_Controller { &m_Engine, m_Window.contentItem(), nullptr, m_pTicks };
};

TEST_F(WaitDialogControllerTest, CountsDownInTenthsOfASecondThenClosesAndReportsTheEnd)
{
    QSignalSpy Elapsed(&m_Controller, &TWaitDialogController::waitTimeElapsed);
    QSignalSpy Aborted(&m_Controller, &TWaitDialogController::waitAborted);
    m_Controller.showWaitDialogForSeconds(
        QStringLiteral("Please wait"), QStringLiteral("<b>Thornvale</b> is full"), QStringLiteral("left: %1"), 90);
    ASSERT_NE(m_Controller.dialogItem(), nullptr);
    // One tick is 100 milliseconds, so the 90 seconds take 900 ticks.
    EXPECT_EQ(m_pTicks->lastInterval, 100);
    EXPECT_EQ(m_Controller.dialogItem()->width(), 250);
    EXPECT_EQ(viewText("reasonText"), QStringLiteral("<b>Thornvale</b> is full"));
    // Plain text shows the tags of the reason as characters instead of applying them.
    EXPECT_EQ(viewItem("reasonText")->property("textFormat").toInt(), Qt::PlainText);
    EXPECT_EQ(viewText("abortButton"), QStringLiteral("abort"));
    // 90 seconds are one and a half minutes, rounded up to 2.
    EXPECT_EQ(viewText("countdownText"), QStringLiteral("left: time_minutes 2"));
    EXPECT_DOUBLE_EQ(m_Controller.fillPercentage(), 0.0);

    // Minutes, rounded up, until 60 seconds remain; then the seconds.
    for (int Tick = 0; Tick < 299; ++Tick) {
        m_pTicks->fire();
    }
    // 299 ticks took 29900 of the 90000 milliseconds. What is left is just over a minute and still
    // counts as 2 minutes.
    EXPECT_EQ(m_Controller.remainingWaitMilliseconds(), 60100);
    EXPECT_EQ(viewText("countdownText"), QStringLiteral("left: time_minutes 2"));
    // The 300th tick leaves exactly 60000, where the text changes to seconds; a third of the wait
    // is over.
    m_pTicks->fire();
    EXPECT_EQ(viewText("countdownText"), QStringLiteral("left: time_seconds_plural 60"));
    EXPECT_DOUBLE_EQ(m_Controller.fillPercentage(), 1.0 / 3);
    for (int Tick = 0; Tick < 580; ++Tick) {
        m_pTicks->fire();
    }
    EXPECT_EQ(m_Controller.remainingWaitMilliseconds(), 2000);
    // This leaves 1900 milliseconds, which round up to 2 seconds.
    m_pTicks->fire();
    EXPECT_EQ(viewText("countdownText"), QStringLiteral("left: time_seconds_plural 2"));
    for (int Tick = 0; Tick < 10; ++Tick) {
        m_pTicks->fire();
    }
    // Ten more ticks leave 900 milliseconds, shown as 1 second with the singular text.
    EXPECT_EQ(viewText("countdownText"), QStringLiteral("left: time_second 1"));
    EXPECT_EQ(Elapsed.count(), 0);

    // The 9 remaining ticks complete the 900, and the last one reports the end, closes the dialog
    // and stops the source.
    EXPECT_EQ(m_pTicks->fireAll(), 9);
    EXPECT_EQ(Elapsed.count(), 1);
    EXPECT_EQ(Aborted.count(), 0);
    EXPECT_EQ(m_Controller.dialogItem(), nullptr);
    EXPECT_FALSE(m_pTicks->isTicking());
}

TEST_F(WaitDialogControllerTest, AWaitOfNoLengthEndsOnTheFirstTick)
{
    QSignalSpy Elapsed(&m_Controller, &TWaitDialogController::waitTimeElapsed);
    m_Controller.showWaitDialogForSeconds(QStringLiteral("Wait"), QStringLiteral("Busy"), QStringLiteral("%1"), 0);
    // With a total of zero the fill must still be a number, so a plain division of elapsed by
    // total would not do.
    EXPECT_DOUBLE_EQ(m_Controller.fillPercentage(), 0.0);
    EXPECT_NE(m_Controller.dialogItem(), nullptr);
    EXPECT_EQ(m_pTicks->lastInterval, 100);
    // The end comes with a tick and not from within the call that shows the dialog, so even an
    // empty wait opens it first.
    EXPECT_EQ(Elapsed.count(), 0);
    EXPECT_EQ(m_pTicks->fireAll(), 1);
    EXPECT_EQ(Elapsed.count(), 1);
    EXPECT_EQ(m_Controller.dialogItem(), nullptr);
}

TEST_F(WaitDialogControllerTest, AbortingOrClosingStopsTheCountdown)
{
    QSignalSpy Elapsed(&m_Controller, &TWaitDialogController::waitTimeElapsed);
    QSignalSpy Aborted(&m_Controller, &TWaitDialogController::waitAborted);
    m_Controller.showWaitDialogForSeconds(QStringLiteral("Wait"), QStringLiteral("Busy"), QStringLiteral("%1"), 3);
    EXPECT_EQ(m_Controller.totalWaitMilliseconds(), 3000);
    // Emits the button's signal by name; the window isn't shown here, so there is no real click.
    QMetaObject::invokeMethod(viewItem("abortButton"), "clicked");
    EXPECT_EQ(Aborted.count(), 1);
    EXPECT_EQ(m_Controller.dialogItem(), nullptr);
    // fire returns false once nothing is listening for ticks.
    EXPECT_FALSE(m_pTicks->fire());

    // Escape gives up too.
    m_Controller.showWaitDialogForSeconds(QStringLiteral("Wait"), QStringLiteral("Busy"), QStringLiteral("%1"), 3);
    QKeyEvent Escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent to the dialog item itself, as the window of this test is never activated. The spy keeps
    // counting, so this is abort number 2.
    QCoreApplication::sendEvent(m_Controller.dialogItem(), &Escape);
    EXPECT_EQ(Aborted.count(), 2);
    EXPECT_FALSE(m_pTicks->fire());

    // A closed countdown never reports an elapsed wait later on.
    m_Controller.showWaitDialog(QStringLiteral("Wait"), QStringLiteral("Busy"), QStringLiteral("%1"), 200);
    m_Controller.closeDialog();
    EXPECT_FALSE(m_pTicks->fire());
    EXPECT_EQ(Elapsed.count(), 0);
    // Closing from code is neither an abort nor an elapsed wait, so both counts stay as they were.
    EXPECT_EQ(Aborted.count(), 2);
}

// The server's reason for a wait has no length limit: a long one scrolls inside the dialog, with the bar and the
// wheel, so that the dialog stays in the smallest window and its button is clicked there; a short one looks as it
// always did.
TEST_F(WaitDialogControllerTest, ALongReasonScrollsAndTheButtonStaysInTheSmallestWindow)
{
    // A fatal failure inside a helper only leaves the helper; the macro makes it end this test as
    // well.
    ASSERT_NO_FATAL_FAILURE(gamewindowtest::showAtTheSmallestWindowSize(m_Window));
    QStringList Lines;
    for (int Line = 1; Line <= 200; ++Line) {
        Lines << QStringLiteral("Line %1 of the queue's notice.").arg(Line);
    }
    struct TCase
    {
        const char* Name;
        QString Reason;
        bool Scrolls;
    };
    const TCase Cases[] = {
        { "200 lines", Lines.join('\n'), true },
        { "short", QStringLiteral("Thornvale is full."), false },
    };
    QSignalSpy Aborted(&m_Controller, &TWaitDialogController::waitAborted);
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        // Both rows share the spy, so it is emptied for the count of one below.
        Aborted.clear();
        m_Controller.showWaitDialogForSeconds(QStringLiteral("Please wait"), Case.Reason, QStringLiteral("%1"), 90);
        QQuickItem* pDialog = m_Controller.dialogItem();
        ASSERT_NE(pDialog, nullptr);
        gamewindowtest::expectInsideTheSmallestWindow(m_Window, *pDialog);

        auto* pText = zarno::qmlcomponents::findItemOrDescendant(pDialog, QStringLiteral("reasonText"));
        auto* pScroller = zarno::qmlcomponents::findItemOrDescendant(pDialog, QStringLiteral("reasonTextScroller"));
        auto* pBar = zarno::qmlcomponents::findItemOrDescendant(pDialog, QStringLiteral("reasonTextBar"));
        ASSERT_NE(pText, nullptr);
        ASSERT_NE(pScroller, nullptr) << "the reason scrolls in its own area";
        ASSERT_NE(pBar, nullptr) << "the reason has its scroll bar";
        // The last argument is the dialog's width less 5 on either side, for example 240 for a
        // width of 250.
        gamewindowtest::expectTextScrollsOnlyWhenLong(
            m_Window, *pText, *pScroller, *pBar, Case.Scrolls, pDialog->width() - 2 * 5);

        auto* pButton = zarno::qmlcomponents::findItemOrDescendant(pDialog, QStringLiteral("abortButton"));
        ASSERT_NE(pButton, nullptr);
        // A real click on the shown window, which works only if the button lies inside it. It also
        // closes the dialog, so the next row opens a new one.
        ASSERT_NO_FATAL_FAILURE(gamewindowtest::clickInsideTheSmallestWindow(m_Window, *pButton));
        EXPECT_EQ(Aborted.count(), 1);
        EXPECT_EQ(m_Controller.dialogItem(), nullptr);
    }
}

} // namespace
