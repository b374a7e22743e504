/*
 * Checks how a dropped stack is resolved into a move or a question about its amount, and how
 * target selection begins, filters input and ends. The move tests pass one action through the
 * resolver and look at both the result and the original, which may be changed in place. The
 * selection tests feed events through the window or directly to the filter, then compare the
 * published action types. Input ends a selection through the event queue, so those tests process
 * events before looking, whereas a start refused under a dialog must finish within the call.
 */
#include "gamewindow/pointer/ResolveStackMoveAction.h"
#include "gamewindow/shell/TDialogControllerBase.h"
#include "gamewindow/shell/TDialogStackController.h"
#include "gamewindow/pointer/TTargetSelectionController.h"
#include "gamewindow/pointer/TTargetSelectionEventFilter.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/objects/TGameActionMoveObject.h"
#include "gameactions/actions/objects/TGameActionShowSplitStackDialog.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateContext.h"
#include "gameactions/contexts/TObjectApperanceTypeGameActionContext.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

using zarno::input::TGameActionMoveObject;

// Source and destination differ only in X, so equal values give a move onto its own field. The
// default amount of 25 is large enough to be split; the rows for a single object pass 1 instead.
std::shared_ptr<TGameActionMoveObject> moveFromTo(int FromX, int ToX, quint8 Amount = 25)
{
    auto pMove
        = std::make_shared<TGameActionMoveObject>(std::make_shared<zarno::input::TLocationWorldMapCoordinateContext>(
                                                      zarno::worldmap::TWorldMapCoordinate(FromX, 200, 7)),
            std::make_shared<zarno::input::TObjectApperanceTypeGameActionContext>(3031), Amount);
    pMove->setDestinationLocationContext(std::make_shared<zarno::input::TLocationWorldMapCoordinateContext>(
        zarno::worldmap::TWorldMapCoordinate(ToX, 200, 7)));
    return pMove;
}

TEST(StackMoveResolutionTest, ShiftMovesAllCtrlInvertsTheOptionAndSomeMovesNeverAsk)
{
    struct Case
    {
        const char* name;
        quint8 amount;
        bool wholeStackAlready;
        bool sameTarget;
        Qt::KeyboardModifiers modifiers;
        bool moveAllByDefault;
        bool asks;
        bool wholeStackAfter;
    };
    // Ctrl flips the option: with the option on a plain drop moves and Ctrl asks, with it off a
    // plain drop asks and Ctrl moves. Shift wins when both keys are held, as the fifth row shows.
    // An amount of 1, an equal field or a move already set to the whole stack settles the matter
    // before the option counts.
    const std::vector<Case> Cases = {
        { "plain drop, option on", 25, false, false, Qt::NoModifier, true, false, false },
        { "Ctrl with the option on asks", 25, false, false, Qt::ControlModifier, true, true, false },
        { "plain drop with the option off asks", 25, false, false, Qt::NoModifier, false, true, false },
        { "Ctrl with the option off", 25, false, false, Qt::ControlModifier, false, false, false },
        { "Shift never asks", 25, false, false, Qt::ShiftModifier | Qt::ControlModifier, true, false, true },
        { "the same field never asks", 25, false, true, Qt::ControlModifier, true, false, false },
        { "a whole-stack move never asks", 25, true, false, Qt::NoModifier, false, false, true },
        // A single object passes as it is, whatever the option and the keys say.
        { "one object, plain drop, option on", 1, false, false, Qt::NoModifier, true, false, false },
        { "one object, Ctrl, option on", 1, false, false, Qt::ControlModifier, true, false, false },
        { "one object, Shift, option on", 1, false, false, Qt::ShiftModifier, true, false, false },
        { "one object, plain drop, option off", 1, false, false, Qt::NoModifier, false, false, false },
        { "one object, Ctrl, option off", 1, false, false, Qt::ControlModifier, false, false, false },
        { "one object, Shift, option off", 1, false, false, Qt::ShiftModifier, false, false, false },
    };
    for (const Case& Row : Cases) {
        const auto pMove = moveFromTo(100, Row.sameTarget ? 100 : 101, Row.amount);
        if (Row.wholeStackAlready) {
            pMove->setMoveMode(TGameActionMoveObject::MoveWholeStack);
        }
        const auto pResult = zarno::gamewindow::resolveStackMoveAction(pMove, Row.modifiers, Row.moveAllByDefault);
        ASSERT_NE(pResult, nullptr) << Row.name;
        if (Row.asks) {
            // When it asks, the result is another action that carries the move. The pointer
            // comparison below requires the very same move object, not an equal copy.
            const auto pAsk = std::dynamic_pointer_cast<zarno::input::TGameActionShowSplitStackDialog>(pResult);
            ASSERT_NE(pAsk, nullptr) << Row.name;
            EXPECT_EQ(pAsk->type(), zarno::input::GAMEACTION_ShowSplitStackDialog) << Row.name;
            EXPECT_EQ(pAsk->moveObjectAction(), pMove) << Row.name;
        } else {
            EXPECT_EQ(pResult, pMove) << Row.name;
        }
        // Read from the original move, since Shift changes its mode in place. A single object
        // keeps its mode even with Shift.
        EXPECT_EQ(pMove->moveMode() == TGameActionMoveObject::MoveWholeStack, Row.wholeStackAfter) << Row.name;
        // The amount stays as it was in every row, also when the mode becomes the whole stack.
        EXPECT_EQ(pMove->amount(), Row.amount) << Row.name;
    }
}

// Publishes what the target selection publishes.
class TSelectionRecorder : public QObject
{
public:
    // Types in the order of publishing, so comparing the whole list checks the number of actions
    // as well as their kind.
    std::vector<int> types;
    void record(const std::shared_ptr<zarno::input::IGameAction>& pAction) { types.push_back(pAction->type()); }
};

// A dialog that only needs to stand on the stack.
class TStandingDialog : public zarno::gamewindow::TDialogControllerBase
{
public:
    using TDialogControllerBase::TDialogControllerBase;

protected:
    void createDialogItem() override { }
};

// The members are public because test lambdas reach them through a TargetSelectionTest reference.
// Protected access from the subclass that TEST_F generates would not compile through a reference
// to the base.
class TargetSelectionTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        m_Window.resize(200, 200);
        m_Window.show();
        m_pRoot = new QQuickItem(m_Window.contentItem());
        m_pRoot->setSize(QSizeF(200, 200));
        m_pController = new zarno::gamewindow::TTargetSelectionController(m_pRoot);
        QObject::connect(m_pController, &zarno::gamewindow::TTargetSelectionController::publishGameAction, &m_Published,
            &TSelectionRecorder::record);
    }
    void TearDown() override
    {
        // The controller was created on this root and has no delete of its own, so the fixture
        // relies on the root to take it along. The window is a member and outlives both.
        delete m_pRoot;
        // A dialog stack a test gave the process is gone again, also when a failed assertion ended the test early.
        zarno::gamewindow::TDialogStackController::setInstance(nullptr);
    }

    // Takes the route of a game action, where only the action's type tells the controller what to
    // do. The direct call to startTargetSelection is tested separately.
    void start()
    {
        m_pController->handleGameAction(std::make_shared<zarno::input::gameactions::TGameActionSimple>(
            zarno::input::GAMEACTION_StartTargetSelection));
    }
    // Delivers an event to the window as the platform would, through the application's filters.
    bool send(QEvent& Event) { return QCoreApplication::sendEvent(&m_Window, &Event); }
    // Qt's buttons() holds what is still down after the event, so a release reports none while a
    // press includes its own button. One point serves as local, scene and global position.
    void mouse(QEvent::Type Type, Qt::MouseButton Button, const QPointF& Point = QPointF(50, 50))
    {
        QMouseEvent Event(Type, Point, Point, Point, Button,
            Type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Button), Qt::NoModifier);
        send(Event);
    }

    QQuickWindow m_Window;
    QQuickItem* m_pRoot = nullptr;
    zarno::gamewindow::TTargetSelectionController* m_pController = nullptr;
    TSelectionRecorder m_Published;
};

TEST_F(TargetSelectionTest, AnyReleaseEndsTheSelectionOnceAndEscapeToo)
{
    struct Case
    {
        const char* name;
        std::function<void(TargetSelectionTest&)> input;
    };
    // Each entry performs a complete gesture, release included, because a mouse press alone does
    // not end the selection.
    const std::vector<Case> Cases = {
        { "right click",
            [](TargetSelectionTest& Test) {
                Test.mouse(QEvent::MouseButtonPress, Qt::RightButton);
                Test.mouse(QEvent::MouseButtonRelease, Qt::RightButton);
            } },
        { "left click on no target",
            [](TargetSelectionTest& Test) {
                Test.mouse(QEvent::MouseButtonPress, Qt::LeftButton);
                Test.mouse(QEvent::MouseButtonRelease, Qt::LeftButton);
            } },
        { "Escape",
            [](TargetSelectionTest& Test) {
                QKeyEvent Press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QKeyEvent Release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
                // A true result means that the event was consumed. The release must be consumed
                // too, although the press before it has already asked for the end.
                EXPECT_TRUE(Test.send(Press));
                EXPECT_TRUE(Test.send(Release));
            } },
    };
    for (const Case& Row : Cases) {
        // The controller and recorder are shared by all rows, so each starts with an empty list
        // and also proves that a finished selection can be started again.
        m_Published.types.clear();
        start();
        ASSERT_TRUE(m_pController->isSelecting()) << Row.name;
        Row.input(*this);
        // Two finishing events before the queued end still end it once.
        mouse(QEvent::MouseButtonRelease, Qt::RightButton);
        // Delivers the queued end. Before this call the selection still counts as running, which
        // is why the extra release above can reach it.
        QCoreApplication::processEvents();
        EXPECT_FALSE(m_pController->isSelecting()) << Row.name;
        // The list must hold exactly one entry: a second finishing event adds none, and starting
        // publishes nothing.
        EXPECT_EQ(m_Published.types, std::vector<int> { zarno::input::GAMEACTION_TargetSelectionFinished }) << Row.name;
    }
}

TEST_F(TargetSelectionTest, ClicksAreSwallowedMovesPassAndHeldButtonsGoThroughOnce)
{
    start();
    QMouseEvent Move(QEvent::MouseMove, QPointF(10, 10), QPointF(10, 10), QPointF(10, 10), Qt::NoButton, Qt::NoButton,
        Qt::NoModifier);
    QMouseEvent Press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), QPointF(10, 10), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    // The filter is called directly to read its verdict: false lets the event go on to the window,
    // true swallows it.
    EXPECT_FALSE(m_pController->eventFilter()->eventFilter(&m_Window, &Move));
    EXPECT_TRUE(m_pController->eventFilter()->eventFilter(&m_Window, &Press));
    // A button held when the selection began is let through once it goes up, is forgotten and ends nothing; its
    // next release is the selection's.
    m_pController->eventFilter()->setHeldMouseButtons(Qt::RightButton);
    QMouseEvent HeldRelease(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(10, 10), QPointF(10, 10),
        Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    // The right button is marked as held, so this release passes through.
    EXPECT_FALSE(m_pController->eventFilter()->eventFilter(&m_Window, &HeldRelease));
    // The held mark is used up by that one release. If it stayed, the next right release would
    // pass as well and could not end the selection.
    EXPECT_EQ(m_pController->eventFilter()->heldMouseButtons(), Qt::NoButton);
    // Gives a wrongly queued end the chance to arrive; without it the next two checks would pass
    // even if the held release had asked for one.
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_pController->isSelecting());
    EXPECT_TRUE(m_Published.types.empty());
    // The same event object now gets the opposite verdict, because the only thing that changed is
    // the held mark.
    EXPECT_TRUE(m_pController->eventFilter()->eventFilter(&m_Window, &HeldRelease));
    QCoreApplication::processEvents();
    EXPECT_FALSE(m_pController->isSelecting());
    EXPECT_EQ(m_Published.types, std::vector<int> { zarno::input::GAMEACTION_TargetSelectionFinished });
}

// Whoever asks, the game action or the session through the client core, no selection starts under a dialog.
TEST_F(TargetSelectionTest, StartingWhileADialogIsOpenEndsAtOnce)
{
    auto pStack = std::make_shared<zarno::gamewindow::TDialogStackController>(nullptr);
    zarno::gamewindow::TDialogStackController::setInstance(pStack);
    // Declared after the stack, so it is destroyed before it. It therefore has to leave the stack
    // at the end of the test, or the stack would be left with a dialog that no longer exists.
    TStandingDialog Dialog(nullptr, nullptr, nullptr);
    pStack->moveToTop(&Dialog);
    const std::pair<const char*, std::function<void()>> Requests[] = {
        { "the game action", [this] { start(); } },
        { "the session's request", [this] { m_pController->startTargetSelection(); } },
    };
    for (const auto& [Name, request] : Requests) {
        m_Published.types.clear();
        // No events are processed after the request: the finish must already be published when the
        // call returns, unlike an end caused by input.
        request();
        EXPECT_FALSE(m_pController->isSelecting()) << Name;
        // The finish is published even though no selection was left running, so whoever waits for
        // the outcome of the request still gets one, and only one.
        EXPECT_EQ(m_Published.types, std::vector<int> { zarno::input::GAMEACTION_TargetSelectionFinished }) << Name;
    }
    pStack->remove(&Dialog);
}

} // namespace
