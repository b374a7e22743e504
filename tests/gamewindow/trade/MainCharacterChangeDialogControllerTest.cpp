/*
 * Opens the main character dialog through its controller and checks what the QML item shows, what
 * the controller emits and when the candidates are let go. Each test gets its own engine, window
 * and controller, calls showDialog with an offer number and a candidate list, then finds the
 * dialog's children by object name and acts on them. dialogItem() is null once the dialog has
 * closed, so children can be looked up only while it is open.
 */
#include "gamewindow/trade/TMainCharacterChangeDialogController.h"
#include "client/RegisterQmlTypes.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "support/EventLoop.h"
#include "support/ViewRows.h"

#include "StyleColour.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using zarno::gamewindow::TMainCharacterChangeDialogController;
using zarno::store::TPossibleMainCharacterInformation;

namespace {

class MainCharacterChangeDialogControllerTest : public ::testing::Test
{
protected:
    // Google Test runs this once, before the first fixture object exists, so the QML types are
    // registered before a controller member is built.
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    static std::vector<TPossibleMainCharacterInformation> twoCandidates()
    {
        return { { QStringLiteral("Orla Fenwick"), QStringLiteral("Morvale"), QStringLiteral("Druid"), 87 },
            { QStringLiteral("Tobin Reed"), QStringLiteral("Quellhaven"), QStringLiteral("Knight"), 12 } };
    }

    // Dereferences dialogItem() without a check, so call it only after showDialog and before the
    // dialog closes. A name that no child carries gives null.
    QQuickItem* viewChild(const char* pName) const
    {
        return m_Controller.dialogItem()->findChild<QQuickItem*>(QLatin1String(pName));
    }

    // The order of these three members matters: the controller receives pointers to the engine and
    // to the window's content item, so both are built before it and destroyed after it.
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    TMainCharacterChangeDialogController m_Controller { &m_Engine, m_Window.contentItem() };
};

TEST_F(MainCharacterChangeDialogControllerTest, WithoutCandidatesTheTextShowsInsteadOfTableAndBuyButton)
{
    m_Controller.showDialog(7, {});
    ASSERT_NE(m_Controller.dialogItem(), nullptr);
    EXPECT_TRUE(viewChild("noCharacterText")->isVisible());
    EXPECT_FALSE(viewChild("buyButton")->isVisible());
    EXPECT_FALSE(viewChild("candidateTable")->isVisible());

    QSignalSpy Confirmed(&m_Controller, &TMainCharacterChangeDialogController::mainCharChangeConfirmed);
    // Invoking the signal stands in for a mouse click, so the window need not be shown. The next
    // line can already expect the dialog to be gone, with no event loop turn between.
    QMetaObject::invokeMethod(viewChild("cancelButton"), "clicked");
    EXPECT_EQ(m_Controller.dialogItem(), nullptr);
    EXPECT_EQ(Confirmed.count(), 0);
}

TEST_F(MainCharacterChangeDialogControllerTest, ASecondShowReplacesTheCandidatesAndDeletesTheOldObjects)
{
    m_Controller.showDialog(7, twoCandidates());
    ASSERT_EQ(m_Controller.mainCharInfos().size(), 2);
    EXPECT_TRUE(viewChild("candidateTable")->isVisible());
    EXPECT_FALSE(viewChild("noCharacterText")->isVisible());
    // A QPointer becomes null when its object is destroyed, so it can watch the old candidate
    // without keeping it alive.
    QPointer<QObject> pOld = m_Controller.mainCharInfos().at(0);

    m_Controller.showDialog(
        8, { { QStringLiteral("Wen Aldis"), QStringLiteral("Morvale"), QStringLiteral("Sorcerer"), 40 } });
    // No event loop runs here, so deletions requested with deleteLater are delivered by hand
    // before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pOld.isNull());
    ASSERT_EQ(m_Controller.mainCharInfos().size(), 1);
    QObject* pCandidate = m_Controller.mainCharInfos().at(0);
    EXPECT_EQ(pCandidate->property("characterName").toString(), QStringLiteral("Wen Aldis"));
    EXPECT_EQ(pCandidate->property("worldName").toString(), QStringLiteral("Morvale"));
    EXPECT_EQ(pCandidate->property("vocation").toString(), QStringLiteral("Sorcerer"));
    EXPECT_EQ(pCandidate->property("level").toInt(), 40);
}

TEST_F(MainCharacterChangeDialogControllerTest, AnEmptyNameDoesNothingAndAChosenNameIsConfirmedWithTheOffer)
{
    m_Controller.showDialog(4711, twoCandidates());
    QSignalSpy Confirmed(&m_Controller, &TMainCharacterChangeDialogController::mainCharChangeConfirmed);
    QSignalSpy Closed(&m_Controller, &TMainCharacterChangeDialogController::dialogClosed);

    // Calls the controller directly, past the disabled button, so the refusal of an empty name is
    // shown to be the controller's own.
    m_Controller.requestMainCharChange(QString());
    EXPECT_EQ(Confirmed.count(), 0);
    EXPECT_EQ(Closed.count(), 0);
    EXPECT_NE(m_Controller.dialogItem(), nullptr);
    // Nobody is chosen when the dialog opens, so the buy button waits.
    EXPECT_FALSE(viewChild("buyButton")->isEnabled());

    m_Controller.dialogItem()->setProperty("chosenCharacter", QStringLiteral("Tobin Reed"));
    EXPECT_TRUE(viewChild("buyButton")->isEnabled());
    QMetaObject::invokeMethod(viewChild("buyButton"), "clicked");

    // Stops the test if nothing was emitted, because the next lines read the first emission.
    ASSERT_EQ(Confirmed.count(), 1);
    EXPECT_EQ(Confirmed.at(0).at(0).value<zarno::store::TOfferID>(), 4711U);
    EXPECT_EQ(Confirmed.at(0).at(1).toString(), QStringLiteral("Tobin Reed"));
    EXPECT_EQ(Closed.count(), 1);
    EXPECT_EQ(m_Controller.dialogItem(), nullptr);
    EXPECT_TRUE(m_Controller.mainCharInfos().isEmpty());
}

// The chosen character is marked as the other house lists mark a chosen row: in the selection colour, on its row
// alone.
TEST_F(MainCharacterChangeDialogControllerTest, TheChosenCharacterIsMarkedInTheSelectionColour)
{
    m_Window.resize(900, 500);
    m_Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    m_Controller.showDialog(4711, twoCandidates());
    QQuickItem* pTable = viewChild("candidateTable");
    ASSERT_NE(pTable, nullptr);
    // The 2 matches the two candidates; row numbers start at 0, so Tobin Reed is row 1 in the
    // click below.
    EXPECT_TRUE(testsupport::viewRowsShowing(pTable, 2, QStringLiteral("characterHighlight")).isEmpty())
        << "nobody is chosen when the dialog opens";
    ASSERT_TRUE(testsupport::clickViewRow(m_Window, pTable, 1));
    testsupport::processEventsFor(0);
    ASSERT_EQ(m_Controller.dialogItem()->property("chosenCharacter").toString(), QStringLiteral("Tobin Reed"));
    ASSERT_EQ(testsupport::viewRowsShowing(pTable, 2, QStringLiteral("characterHighlight")), QList<int> { 1 });
    QQuickItem* pHighlight = zarno::qmlcomponents::findDescendantItem(
        testsupport::viewRowItem(pTable, 1), QStringLiteral("characterHighlight"));
    // The expected colour is looked up in the style for the same item, so a change of palette does
    // not break the test.
    EXPECT_EQ(pHighlight->property("color").value<QColor>(),
        gamewindowtest::styleColour(pHighlight, "selectionBackgroundColor"));
}

} // namespace
