/*
 * Exercises the lens help mode through a TLenshelpManager built on the engine and a frame item of
 * a shown QML window. Game actions, direct calls and synthetic mouse and key events go in; the
 * checks then read the manager's controller, the help spots and the window's child items. Whether
 * the mode is on, and which manager is current, are static questions, so this state reaches beyond
 * one object. The fixture therefore makes the manager after the document is shown and ends it in
 * its teardown. One test does without the fixture to see a help spot with no manager around.
 */
#include "TQmlViewTest.h"
#include "gamewindow/pointer/TLenshelpController.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionShowLenshelp.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "gamewindow/pointer/TLenshelpManager.h"
#include "gamewindow/pointer/TLenshelpQuickItem.h"
#include "qmlcomponents/services/TNotMouseMoveEventFilter.h"
#include "support/EventLoop.h"
#include "support/TLogCapture.h"

#include <gtest/gtest.h>

#include <QQmlAbstractUrlInterceptor>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using zarno::gamewindow::TLenshelpController;
using zarno::qmlcomponents::TLenshelpManager;
using zarno::qmlcomponents::TLenshelpQuickItem;
using zarno::qmlcomponents::TNotMouseMoveEventFilter;

namespace {

// The tests aim at fixed points in this layout: (50, 50) lies on clickTarget, (320, 320) on spot,
// (550, 150) on narrowSpot and (700, 500) on neither spot, so moving an item means moving those
// points too. keyTarget has no size and gets its keys through focus alone.
const char* const LenshelpDocument = R"(
import QtQuick 2.5
import com.halvorn.qmlcomponents 1.0
Item {
    width: 800; height: 600
    Item { objectName: "mainFrame"; anchors.fill: parent }
    MouseArea {
        objectName: "clickTarget"; x: 0; y: 0; width: 100; height: 100
        property int presses: 0
        onPressed: presses++
    }
    Item {
        objectName: "keyTarget"; focus: true
        property int keys: 0
        Keys.onPressed: keys++
    }
    Lenshelp { objectName: "spot"; x: 300; y: 300; width: 50; height: 40; caption: "Spot"; content: "Explained" }
    Lenshelp {
        objectName: "narrowSpot"; x: 500; y: 100; width: 100; height: 100; caption: "Narrow"; content: "Part only"
        triggerRect: Qt.rect(10, 20, 30, 40)
    }
})";

std::shared_ptr<zarno::input::IGameAction> simpleAction(int Type)
{
    return std::make_shared<zarno::input::gameactions::TGameActionSimple>(Type);
}

// The map coordinate is the same for each call, so two actions made here differ only in topic and
// rectangle. The repeat test relies on that.
std::shared_ptr<zarno::input::IGameAction> showTopic(int LenshelpId, const QRectF& Rect)
{
    auto pAction = std::make_shared<zarno::input::TGameActionShowLenshelp>(
        LenshelpId, zarno::worldmap::TWorldMapCoordinate(100, 200, 7));
    pAction->setHighlightX(Rect.x());
    pAction->setHighlightY(Rect.y());
    pAction->setHighlightWidth(Rect.width());
    pAction->setHighlightHeight(Rect.height());
    return pAction;
}

// Makes the engine load a broken document in place of the lens help template. The engine keeps
// only a plain pointer to an interceptor, so a test must take it off the engine before this object
// goes out of scope.
class TBrokenLenshelpTemplateInterceptor : public QQmlAbstractUrlInterceptor
{
public:
    explicit TBrokenLenshelpTemplateInterceptor(QUrl Broken)
        : m_Broken(std::move(Broken))
    {
    }
    QUrl intercept(const QUrl& Url, DataType) override
    {
        // Matching the end of the URL catches the template wherever it is loaded from; other URLs
        // pass through unchanged.
        return Url.toString().endsWith("LenshelpTemplate.qml") ? m_Broken : Url;
    }

private:
    QUrl m_Broken;
};

class LenshelpTest : public qmlcomponentstest::TQmlViewTest
{
protected:
    void SetUp() override
    {
        // Key events reach the item with focus only in an active window, hence the stronger wait.
        // A failure in here ends SetUp before the lines below use the view.
        ASSERT_NO_FATAL_FAILURE(
            showDocument(QStringLiteral("Lenshelp.qml"), QString::fromUtf8(LenshelpDocument), EWindowWait::Active));
        m_pFrame = item("mainFrame");
        m_pManager = std::make_unique<TLenshelpManager>(&m_Documents.m_Engine, m_pFrame);
    }

    // The manager was handed the engine and an item of the view, so it has to go while both still
    // exist.
    void TearDown() override { m_pManager.reset(); }

    QQuickItem* item(const char* Name) const
    {
        return zarno::qmlcomponents::findDescendantItem(m_pView->rootObject(), QString::fromLatin1(Name));
    }
    // Recognises a box by its having a property named "controller", whatever its value, and looks
    // only at direct children of the content item. A box placed deeper in the tree would not be
    // counted.
    int boxesInWindow() const
    {
        int Count = 0;
        for (QQuickItem* pChild : m_pView->contentItem()->childItems()) {
            Count += pChild->property("controller").isValid() ? 1 : 0;
        }
        return Count;
    }
    TLenshelpController& controller() { return m_pManager->controller(); }

    // Owned by the document's item tree, not by the fixture.
    QQuickItem* m_pFrame = nullptr;
    std::unique_ptr<TLenshelpManager> m_pManager;
};

TEST_F(LenshelpTest, SwitchingOnTwiceMakesOneBoxAndOneFilter)
{
    // The filter can be asked for before the mode is on, so the spy hears everything from the
    // first activation onwards.
    QSignalSpy Ended(m_pManager->eventFilter(), &TNotMouseMoveEventFilter::notMouseMoveEventHappend);
    m_pManager->handleGameAction(simpleAction(zarno::input::GAMEACTION_ActivateLenshelp));
    QQuickItem* pBox = controller().m_pPopupItem;
    m_pManager->handleGameAction(simpleAction(zarno::input::GAMEACTION_ActivateLenshelp));
    EXPECT_TRUE(TLenshelpManager::isLenshelpModeActive());
    ASSERT_NE(pBox, nullptr);
    // The same pointer after the second activation shows that the first box was kept, not replaced
    // by a new one.
    EXPECT_EQ(controller().m_pPopupItem, pBox);
    EXPECT_EQ(boxesInWindow(), 1);
    // The box hangs on the window's content item; the frame handed to the manager stays without
    // children.
    EXPECT_TRUE(m_pFrame->childItems().isEmpty());

    // One key press gives one signal, and with it the mode ends and the controller lets go of its
    // box.
    QTest::keyPress(m_pView.get(), Qt::Key_A);
    EXPECT_EQ(Ended.count(), 1);
    EXPECT_FALSE(TLenshelpManager::isLenshelpModeActive());
    EXPECT_EQ(controller().m_pPopupItem, nullptr);
    // Switched off, the filter hears nothing more.
    QTest::keyPress(m_pView.get(), Qt::Key_B);
    EXPECT_EQ(Ended.count(), 1);
}

// A press and a key both end the mode but differ in what the window gets: the press is swallowed,
// while the key still arrives at the focused item.
TEST_F(LenshelpTest, APressEndsItUnseenAKeyEndsItAndArrivesMovesKeepItOn)
{
    QQuickItem* pClickTarget = item("clickTarget");
    QQuickItem* pKeyTarget = item("keyTarget");
    m_pManager->enableLenshelp();
    QTest::mouseMove(m_pView.get(), QPoint(50, 50));
    QTest::mouseMove(m_pView.get(), QPoint(60, 70));
    EXPECT_TRUE(TLenshelpManager::isLenshelpModeActive());

    QTest::mousePress(m_pView.get(), Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseRelease(m_pView.get(), Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_FALSE(TLenshelpManager::isLenshelpModeActive());
    // Still 0: the press that ended the mode never reached the MouseArea under the pointer.
    EXPECT_EQ(pClickTarget->property("presses").toInt(), 0);
    // Lens help is off: the next press arrives.
    QTest::mousePress(m_pView.get(), Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseRelease(m_pView.get(), Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(pClickTarget->property("presses").toInt(), 1);

    m_pManager->enableLenshelp();
    QTest::keyPress(m_pView.get(), Qt::Key_A);
    EXPECT_FALSE(TLenshelpManager::isLenshelpModeActive());
    EXPECT_EQ(pKeyTarget->property("keys").toInt(), 1);
}

TEST_F(LenshelpTest, ATopicShowsOnceForItsRectangleAndUnknownTopicsShowNothing)
{
    m_pManager->enableLenshelp();
    // Created after the mode is switched on, so it counts only what the topics below cause.
    QSignalSpy Content(&controller(), &TLenshelpController::contentChanged);
    // Neither 4242 nor 0 has a text, so the box stays hidden and no content change is announced.
    m_pManager->handleGameAction(showTopic(4242, QRectF(100, 100, 36, 36)));
    m_pManager->handleGameAction(showTopic(0, QRectF(100, 100, 36, 36)));
    EXPECT_FALSE(controller().lenshelpVisible());
    EXPECT_EQ(Content.count(), 0);

    m_pManager->handleGameAction(showTopic(1106, QRectF(100, 100, 36, 36)));
    EXPECT_TRUE(controller().lenshelpVisible());
    EXPECT_EQ(controller().caption(), qtTrId("lenshelp_stairs_title"));
    EXPECT_EQ(controller().content(), qtTrId("lenshelp_stairs_text"));
    const QPointF FirstPosition = controller().m_pPopupItem->position();
    // Same topic and same rectangle as before, so the count stays at 1. Without this, a repeated
    // action would announce the same content again.
    m_pManager->handleGameAction(showTopic(1106, QRectF(100, 100, 36, 36)));
    EXPECT_EQ(Content.count(), 1);

    // The topic is unchanged but its rectangle lies 200 px further right, which is enough for a
    // second announcement and a new box position.
    m_pManager->handleGameAction(showTopic(1106, QRectF(300, 100, 36, 36)));
    EXPECT_EQ(Content.count(), 2);
    EXPECT_NE(controller().m_pPopupItem->position(), FirstPosition);

    // 192 hides the texts and keeps the mode on.
    m_pManager->handleGameAction(simpleAction(zarno::input::GAMEACTION_CloseLenshelp));
    EXPECT_FALSE(controller().lenshelpVisible());
    EXPECT_TRUE(TLenshelpManager::isLenshelpModeActive());
}

TEST_F(LenshelpTest, HelpSpotsShowOnlyInLenshelpAndExplainWhereTheyAre)
{
    auto* pSpot = qobject_cast<TLenshelpQuickItem*>(item("spot"));
    auto* pNarrowSpot = qobject_cast<TLenshelpQuickItem*>(item("narrowSpot"));
    ASSERT_NE(pSpot, nullptr);
    // Before the mode is on a spot is hidden and disabled, so it cannot take the pointer from the
    // items beneath it.
    EXPECT_FALSE(pSpot->isVisible());
    EXPECT_FALSE(pSpot->isEnabled());

    m_pManager->enableLenshelp();
    EXPECT_TRUE(pSpot->isVisible());
    EXPECT_TRUE(pSpot->isEnabled());
    // A spot made while lens help is on starts shown.
    TLenshelpQuickItem LateSpot;
    // LateSpot has no parent and is in no window, so it takes its state from the mode itself and
    // not from the item tree. Switching off below hides it as well.
    EXPECT_TRUE(LateSpot.isVisible());

    QTest::mouseMove(m_pView.get(), QPoint(320, 320));
    EXPECT_TRUE(controller().lenshelpVisible());
    EXPECT_EQ(controller().caption(), QStringLiteral("Spot"));
    // With no triggerRect of its own, a spot explains its whole area, given in scene coordinates.
    EXPECT_EQ(controller().m_TargetRect, QRectF(300, 300, 50, 40));
    QTest::mouseMove(m_pView.get(), QPoint(700, 500));
    EXPECT_FALSE(controller().lenshelpVisible());

    QTest::mouseMove(m_pView.get(), QPoint(550, 150));
    // The trigger rectangle is relative to the spot: 500 + 10 = 510 and 100 + 20 = 120, with the
    // size 30 x 40 kept. The pointer is at (50, 50) within the spot, right of the trigger
    // rectangle's edge at 40, so the whole spot reacts to hovering and the rectangle only narrows
    // what is explained.
    EXPECT_EQ(controller().m_TargetRect, QRectF(510, 120, 30, 40));
    EXPECT_EQ(pNarrowSpot->triggerRect(), QRectF(10, 20, 30, 40));

    m_pManager->disableLenshelp();
    EXPECT_FALSE(pSpot->isVisible());
    EXPECT_FALSE(LateSpot.isVisible());
}

TEST_F(LenshelpTest, ABoxThatCannotBeMadeLeavesLenshelpOff)
{
    // Item has no property "nonsense", so this document fails to load although its syntax is
    // valid.
    const QUrl Broken = m_Documents.writeDocument("BrokenLenshelp.qml", "import QtQuick 2.5\nItem { nonsense: 1 }\n");
    TBrokenLenshelpTemplateInterceptor Interceptor(Broken);
    m_Documents.m_Engine.setUrlInterceptor(&Interceptor);
    testsupport::TLogCapture Log;
    m_pManager->handleGameAction(simpleAction(zarno::input::GAMEACTION_ActivateLenshelp));
    // Taken off before the checks, so the retry at the end loads the real template. The component
    // cache is cleared there too, as the engine may still hold the failed one.
    m_Documents.m_Engine.setUrlInterceptor(nullptr);
    EXPECT_FALSE(TLenshelpManager::isLenshelpModeActive());
    EXPECT_EQ(controller().m_pPopupItem, nullptr);
    EXPECT_TRUE(Log.contains(QStringLiteral("Lens help stays off")));
    // Without the broken document it works again.
    m_Documents.m_Engine.clearComponentCache();
    m_pManager->enableLenshelp();
    EXPECT_TRUE(TLenshelpManager::isLenshelpModeActive());
}

// Uses TEST and not the fixture, since the fixture would make a manager.
TEST(LenshelpWithoutManagerTest, AHelpSpotWithoutAManagerDoesNothing)
{
    TLenshelpQuickItem Spot;
    Spot.setCaption("Spot");
    QSignalSpy Trigger(&Spot, &TLenshelpQuickItem::triggerRectChanged);
    Spot.setTriggerRect(QRectF(0, 0, 0, 0));
    Spot.setTriggerRect(QRectF(1, 2, 3, 4));
    Spot.setTriggerRect(QRectF(1, 2, 3, 4));
    // Three calls give one signal: the first rectangle equals the empty one a spot starts with,
    // and the third repeats the second.
    EXPECT_EQ(Trigger.count(), 1);
    EXPECT_EQ(TLenshelpManager::current(), nullptr);
}

} // namespace
