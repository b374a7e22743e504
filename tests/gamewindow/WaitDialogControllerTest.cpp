/*
 * Checks the wait dialog's countdown without real time passing. The controller gets a manual tick
 * source, so a test fires the ticks itself and reads the texts of the real QML dialog, the
 * remaining time and the signals in between. A wait that runs out reports its end, an abort
 * reports the abort, and closing the dialog reports neither; in each case the ticks must stop.
 */
#include "gamewindow/shell/TWaitDialogController.h"
#include "qmlcomponents/RegisterQmlTypes.h"
#include "support/TManualTickSource.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

using zarno::gamewindow::TWaitDialogController;

namespace {

class WaitDialogControllerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        zarno::qmlcomponents::registerQmlTypes();
    }

    // Needs an open dialog, as dialogItem() is dereferenced. A child that is not found yields a
    // marker text, so a renamed QML object shows up as a readable mismatch and not as a crash.
    QString viewText(const char* pName) const
    {
        const auto* pItem = m_Controller.dialogItem()->findChild<QQuickItem*>(QLatin1String(pName));
        return pItem != nullptr ? pItem->property("text").toString() : QStringLiteral("<missing>");
    }

    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::shared_ptr<testsupport::TManualTickSource> m_pTicks = std::make_shared<testsupport::TManualTickSource>();
    // Comes after the engine, the window and the tick source because its initialiser uses all
    // three.
    TWaitDialogController m_Controller { &m_Engine, m_Window.contentItem(), nullptr, m_pTicks };
};

TEST_F(WaitDialogControllerTest, CountsDownInTenthsOfASecondThenClosesAndReportsTheEnd)
{
    QSignalSpy Elapsed(&m_Controller, &TWaitDialogController::waitTimeElapsed);
    QSignalSpy Aborted(&m_Controller, &TWaitDialogController::waitAborted);
    m_Controller.showWaitDialog(QStringLiteral("Please wait"), QStringLiteral("<b>Thornvale</b> is full"),
        QStringLiteral("%1 seconds left"), 1500);
    ASSERT_NE(m_Controller.dialogItem(), nullptr);
    EXPECT_EQ(m_pTicks->lastInterval, 100);
    EXPECT_EQ(viewText("reasonText"), QStringLiteral("<b>Thornvale</b> is full"));
    EXPECT_EQ(viewText("countdownText"), QStringLiteral("2 seconds left")) << "1.5 s read as the second it is in";
    EXPECT_DOUBLE_EQ(m_Controller.fillPercentage(), 0.0);

    for (int Tick = 0; Tick < 5; ++Tick) {
        m_pTicks->fire();
    }
    EXPECT_EQ(m_Controller.remainingWaitMilliseconds(), 1000);
    // The bar shows elapsed time: five ticks of 100 ms are 500 of 1500 ms, a third.
    EXPECT_DOUBLE_EQ(m_Controller.fillPercentage(), 100.0 / 3);
    EXPECT_EQ(viewText("countdownText"), QStringLiteral("1 seconds left"));

    // The 1000 ms left take ten ticks of 100 ms; a higher count would mean that the countdown ran
    // on past zero.
    EXPECT_EQ(m_pTicks->fireAll(), 10);
    EXPECT_EQ(Elapsed.count(), 1);
    EXPECT_EQ(Aborted.count(), 0);
    EXPECT_EQ(m_Controller.dialogItem(), nullptr);
    EXPECT_FALSE(m_pTicks->isTicking());
}

TEST_F(WaitDialogControllerTest, AbortingOrClosingStopsTheCountdown)
{
    QSignalSpy Elapsed(&m_Controller, &TWaitDialogController::waitTimeElapsed);
    QSignalSpy Aborted(&m_Controller, &TWaitDialogController::waitAborted);
    m_Controller.showWaitDialogForSeconds(QStringLiteral("Wait"), QStringLiteral("Busy"), QStringLiteral("%1"), 3);
    EXPECT_EQ(m_Controller.totalWaitMilliseconds(), 3000);
    // Emitting the button's signal by name sends the abort through the QML document's own handler.
    QMetaObject::invokeMethod(
        m_Controller.dialogItem()->findChild<QQuickItem*>(QStringLiteral("cancelButton")), "clicked");
    EXPECT_EQ(Aborted.count(), 1);
    EXPECT_EQ(m_Controller.dialogItem(), nullptr);
    EXPECT_FALSE(m_pTicks->fire());

    // A closed countdown never reports an elapsed wait later on.
    m_Controller.showWaitDialog(QStringLiteral("Wait"), QStringLiteral("Busy"), QStringLiteral("%1"), 200);
    m_Controller.closeDialog();
    EXPECT_FALSE(m_pTicks->fire());
    // Both spies have watched both dialogs, so the one abort is still the cancel click from
    // before.
    EXPECT_EQ(Elapsed.count(), 0);
    EXPECT_EQ(Aborted.count(), 1);
}

} // namespace
