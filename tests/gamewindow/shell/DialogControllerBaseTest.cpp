/*
 * Follows a dialog's items through their life, using a message dialog: none before the first show,
 * built under the window's content item by showMessage(), hidden and shown again as the same
 * frame, and taken down by a close. Each test starts with a controller that has built nothing yet.
 * The mouse shield flag reaches the frame only if there is one and only if the value differs from
 * the one last written.
 */
#include "gamewindow/shell/TMessageDialogController.h"
#include "client/RegisterQmlTypes.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

using zarno::gamewindow::TMessageDialogController;

namespace {

class DialogControllerBaseTest : public ::testing::Test
{
protected:
    // Types have to be registered before an engine loads a view that uses them. Registration holds
    // for the whole process, so once per suite is enough.
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    // Declared last, so it is destroyed before the engine and the window it was given.
    TMessageDialogController m_Controller { &m_Engine, m_Window.contentItem(), nullptr };
};

TEST_F(DialogControllerBaseTest, ClosingANeverShownDialogOnlyReportsTheClose)
{
    QSignalSpy Closed(&m_Controller, &TMessageDialogController::dialogClosed);
    m_Controller.closeDialog();
    EXPECT_EQ(Closed.count(), 1);
    EXPECT_EQ(m_Controller.dialogFrame(), nullptr);
}

TEST_F(DialogControllerBaseTest, ViewHangsInTheMouseShieldAndKnowsItsController)
{
    m_Controller.showMessage("c", "m", zarno::gamewindow::okMessageDialogButtons());
    QQuickItem* pFrame = m_Controller.dialogFrame();
    ASSERT_NE(pFrame, nullptr);
    EXPECT_EQ(pFrame->parentItem(), m_Window.contentItem());
    EXPECT_EQ(m_Controller.dialogItem()->parentItem(), m_Controller.dialogPlaceholder());
    EXPECT_EQ(m_Controller.dialogItem()->property("controller").value<QObject*>(), &m_Controller);

    m_Controller.hideDialog();
    EXPECT_FALSE(pFrame->isVisible());
    m_Controller.showDialog();
    EXPECT_TRUE(pFrame->isVisible());
}

TEST_F(DialogControllerBaseTest, MouseShieldWritesOnlyChangesAndOnlyWithAFrame)
{
    m_Controller.setMouseShieldVisible(true); // lost: no frame yet
    m_Controller.showMessage("c", "m", zarno::gamewindow::okMessageDialogButtons());
    QQuickItem* pFrame = m_Controller.dialogFrame();
    EXPECT_FALSE(pFrame->property("mouseShieldVisible").toBool());
    m_Controller.setMouseShieldVisible(true);
    EXPECT_TRUE(pFrame->property("mouseShieldVisible").toBool());
    // Changed behind the controller's back: it still remembers true, so the next call with true
    // writes nothing and the false stays visible.
    pFrame->setProperty("mouseShieldVisible", false);
    m_Controller.setMouseShieldVisible(true); // same value as last written: no write
    EXPECT_FALSE(pFrame->property("mouseShieldVisible").toBool());
}

TEST_F(DialogControllerBaseTest, CloseTearsTheItemsDownAndTheNextShowBuildsFreshOnes)
{
    m_Controller.showMessage("c", "m", zarno::gamewindow::okMessageDialogButtons());
    // A QPointer turns null when its object is destroyed, which a plain pointer would not show.
    QPointer<QQuickItem> pFirst = m_Controller.dialogItem();
    m_Controller.closeDialog();
    EXPECT_EQ(m_Controller.dialogItem(), nullptr);
    EXPECT_EQ(m_Controller.dialogFrame(), nullptr);
    // The items are deleted later, not at once. No event loop runs here, so the pending deletions
    // have to be carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pFirst.isNull());
    m_Controller.showMessage("c", "m", zarno::gamewindow::okMessageDialogButtons());
    EXPECT_NE(m_Controller.dialogItem(), nullptr);
}

} // namespace
