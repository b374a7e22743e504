/*
 * Checks the controllers that sit between C++ and the QML items of the sidebars: the widget base,
 * its variant that can hold the keyboard focus, the filter that reports clicks outside an item,
 * and the panel base. The widget and panel tests load real documents, call the controller or fire
 * the item's signals, and then read item properties and signal counts. Time has two sources that
 * must move together: a manual clock gives the widget its milliseconds, and the running event loop
 * gives it the chance to look at them. The focus tests send events through the application object,
 * because that is where the widget's filter and the keyboard filters listen. Their fixtures put an
 * event filter manager, and for the dialog tests a dialog stack, around the same widget class.
 */
#include "client/RegisterQmlTypes.h"
#include "config/TClientOptions.h"
#include "gamewindow/shell/TClickedOutsideEventFilter.h"
#include "gamewindow/shell/TDialogStackController.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gamewindow/sidebars/TSidebarPanelControllerBase.h"
#include "gamewindow/sidebars/TSidebarWidgetControllerBase.h"
#include "gamewindow/sidebars/TSidebarWidgetControllerWithFocusHandling.h"
#include "input/keyboard/TEventFilterManager.h"
#include "input/keyboard/TKeyEventHandler.h"
#include "input/keyboard/TKeyboardShortcutHandler.h"
#include "input/keyboard/TKeyboardStatusStorage.h"
#include "input/keyboard/TRecordKeyboardShortcutHandler.h"
#include "qmlcomponents/ComponentCreation.h"
#include "support/EventLoop.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <functional>
#include <memory>

using zarno::gamewindow::TClickedOutsideEventFilter;
using zarno::gamewindow::TDialogStackController;
using zarno::gamewindow::TSidebarID;
using zarno::gamewindow::TSidebarPanelControllerBase;
using zarno::gamewindow::TSidebarWidgetControllerBase;
using zarno::gamewindow::TSidebarWidgetControllerWithFocusHandling;

namespace {

const QUrl SidebarWidgetDocument(QStringLiteral("qrc:/qmlcomponents/ZarnoSidebarWidget.qml"));

// The component's own document stands in for a widget document: its root is what every widget document has.
class TCountingSidebarWidget : public TSidebarWidgetControllerBase
{
public:
    TCountingSidebarWidget(
        QQuickItem* pGameWindowItem, QQmlEngine* pEngine, std::shared_ptr<::shared::IClockService> pClock = nullptr)
        : TSidebarWidgetControllerBase(SidebarWidgetDocument, pGameWindowItem, pEngine)
    {
        // The clock arrives after the base constructor has run, so it governs what the widget
        // measures from here on, not its construction.
        setClock(std::move(pClock));
        // The item gets its way back to the controller by hand here. The cast makes the variant
        // carry a plain QObject pointer instead of a pointer to this test type.
        widgetQuickItem()->setProperty("widgetController", QVariant::fromValue(static_cast<QObject*>(this)));
    }

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession>) override { }
    // Counts instead of storing, so the resize test can compare the number of saves with the
    // number of contentSizeChanged signals.
    void saveWidgetOptions() override { ++Saves; }
    void onWidgetOptionsChanged() override { }

    int Saves = 0;
};

// Overrides the session and options hooks with empty bodies, so whatever the focus tests observe
// comes from the focus handling base itself.
class TFocusSidebarWidget : public TSidebarWidgetControllerWithFocusHandling
{
public:
    // The null stands where the game window item goes: the focus tests do without one and reach
    // the widget through the application and the manager.
    TFocusSidebarWidget(QQmlEngine* pEngine, std::shared_ptr<zarno::input::TEventFilterManager> pManager)
        : TSidebarWidgetControllerWithFocusHandling(SidebarWidgetDocument, nullptr, pEngine, std::move(pManager))
    {
    }

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession>) override { }
    void saveWidgetOptions() override { }
    void onWidgetOptionsChanged() override { }
};

class SidebarWidgetControllerBaseTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    // Fires the item's signal by name through the meta-object, since the document has no C++ class
    // to call. The name must match the signal in the document, otherwise nothing is emitted.
    void emitManualResize() { QMetaObject::invokeMethod(m_Widget.widgetQuickItem(), "manuallyResizing"); }
    // A property the item does not have reads as 0. The values expected through this helper are
    // all above 0, so a missing property cannot pass as a match.
    int itemInt(const char* pName) const { return m_Widget.widgetQuickItem()->property(pName).toInt(); }

    // The declaration order counts: the widget's constructor uses the engine, the window's content
    // item and the clock, so they must exist before it and outlive it.
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    TCountingSidebarWidget m_Widget { m_Window.contentItem(), &m_Engine, m_pClock };
};

TEST_F(SidebarWidgetControllerBaseTest, AResizeBurstSavesOnceAfterTheLastSignalWhileOnlyMaximizingApplies)
{
    QSignalSpy ContentSizeChanged(&m_Widget, &TSidebarWidgetControllerBase::contentSizeChanged);
    // Eight signals 20 ms apart on the widget's clock: longer in all than the 100 ms delay, but never 100 ms without
    // one. The widget looks at its clock while the events run.
    for (int Signal = 0; Signal < 8; ++Signal) {
        // Signalling first and advancing afterwards leaves the last signal 20 ms old when the loop
        // ends: it comes at 140 ms of the 160 ms, with 80 ms of its delay still to run.
        emitManualResize();
        m_pClock->advanceMilliseconds(20);
        // Without this the widget would not get to compare its clock, and the count of 0 below
        // would prove nothing about the delay.
        testsupport::processEventsFor(15);
    }
    EXPECT_EQ(ContentSizeChanged.count(), 0);

    // A manual resize is running: stored heights must not undo what the user drags.
    m_Widget.setInitialContentHeight(200);
    // The call asks for both a height and a state; during the resize the height of 300 is dropped
    // just like the 200 before it.
    m_Widget.setInitialContentHeightAndMaximized(300, true);
    // 38 is what the item has before a stored height is applied, so neither 200 nor 300 got
    // through.
    EXPECT_EQ(itemInt("initialContentHeight"), 38);
    // Changing the state is allowed during the resize, and it reports at once instead of waiting
    // for the delay.
    m_Widget.setMaximized(false);
    EXPECT_FALSE(m_Widget.isMaximized());
    // The maximized change counts as a size change too.
    EXPECT_EQ(ContentSizeChanged.count(), 1);

    // Starts a new delay at 160 ms, counted from the start of the test. The next step reaches 259
    // ms, one short of the end, and the single millisecond after it reaches 260 ms.
    emitManualResize();
    m_pClock->advanceMilliseconds(99);
    testsupport::processEventsFor(30);
    EXPECT_EQ(ContentSizeChanged.count(), 1) << "saved before the delay after the last signal ran out";
    m_pClock->advanceMilliseconds(1);
    // Waits on a condition because the moment at which the widget next checks its clock depends on
    // the event loop, not on the manual clock.
    ASSERT_TRUE(testsupport::waitUntil([&ContentSizeChanged] { return ContentSizeChanged.count() == 2; }));
    // Five more delays' worth of time must bring no further signal: one resize reports once and
    // does not repeat.
    m_pClock->advanceMilliseconds(500);
    testsupport::processEventsFor(30);
    // The burst itself gave exactly one.
    EXPECT_EQ(ContentSizeChanged.count(), 2);
    // One save for the change to minimized and one for the resize, in step with the two signals.
    EXPECT_EQ(m_Widget.Saves, 2);
}

TEST_F(SidebarWidgetControllerBaseTest, ContentHeightsApplyOnlyWhenPositiveAndIdle)
{
    // Zero and negative heights are both refused, so the item keeps its initial 38.
    m_Widget.setInitialContentHeight(0);
    m_Widget.setInitialContentHeight(-5);
    EXPECT_EQ(itemInt("initialContentHeight"), 38);
    m_Widget.setInitialContentHeightAndMaximized(120, false);
    EXPECT_EQ(itemInt("initialContentHeight"), 120);
    EXPECT_FALSE(m_Widget.isMaximized());
    // Minimized, the height is kept for later and the item shows only its header.
    EXPECT_EQ(itemInt("maximizedHeight"), 139);
    // The 19 are the header alone. The 139 above are these 19 plus the content height of 120.
    EXPECT_EQ(itemInt("height"), 19);
    EXPECT_EQ(m_Widget.maximizedContentHeight(), 120);
    // The initial height does not follow the minimized state: it is still 120 + 19, although the
    // item is 19 high at this moment.
    EXPECT_EQ(m_Widget.initialHeight(), 139);
}

TEST_F(SidebarWidgetControllerBaseTest, MoveRequestsAndSidebarIds)
{
    QSignalSpy SidebarIdChanged(&m_Widget, &TSidebarWidgetControllerBase::sidebarIdChanged);
    // The widget has no sidebar yet, so resetting changes nothing and stays silent. Of the three
    // calls only the first setSidebarId(2) signals; repeating the same id does not.
    m_Widget.resetSidebarId();
    m_Widget.setSidebarId(2);
    m_Widget.setSidebarId(2);
    EXPECT_EQ(SidebarIdChanged.count(), 1);
    EXPECT_EQ(m_Widget.property("parentSidebarId").toUInt(), 2U);

    // Both signals write into one list, because two separate spies would give their counts but not
    // which came first.
    std::vector<QString> Order;
    QObject::connect(
        &m_Widget, &TSidebarWidgetControllerBase::widgetDragChanged, [&](TSidebarID SidebarId, bool IsDragging) {
            Order.push_back(QStringLiteral("drag %1 %2").arg(int(SidebarId)).arg(int(IsDragging)));
        });
    QObject::connect(&m_Widget, &TSidebarWidgetControllerBase::widgetWantsToMoveToSidebar,
        [&](TSidebarID Target, TSidebarWidgetControllerBase* pWidget) {
            // The second number is 1 when the signal hands over this very widget.
            Order.push_back(QStringLiteral("move %1 %2").arg(int(Target)).arg(int(pWidget == &m_Widget)));
        });
    // A negative target is refused before anything is sent, so not even the end of the drag is
    // reported.
    m_Widget.onRequestMoveToSidebar(-1);
    EXPECT_TRUE(Order.empty());
    m_Widget.onRequestMoveToSidebar(100);
    // The end of the drag comes first and still names sidebar 2, the one the widget is leaving;
    // the move to 100 follows. A listener that undoes its drag state by sidebar id depends on this
    // order.
    EXPECT_EQ(Order, (std::vector<QString> { QStringLiteral("drag 2 0"), QStringLiteral("move 100 1") }));
}

TEST_F(SidebarWidgetControllerBaseTest, ADestroyedSidebarClosesTheWidgetTwiceAndAGoneItemGivesTheFallbacks)
{
    // Plays the part of the sidebar. It becomes only the visual parent, not the QObject owner, so
    // the pane does not delete the widget's item when it goes out of scope.
    QQuickItem Pane(m_Window.contentItem());
    m_Widget.widgetQuickItem()->setParentItem(&Pane);
    QSignalSpy Closed(&m_Widget, &TSidebarWidgetControllerBase::widgetClosed);
    // The controller reports the closing twice and takes its item out of the pane, but the item
    // itself lives on until the test deletes it.
    m_Widget.onSidebarDestroyed();
    EXPECT_EQ(Closed.count(), 2);
    EXPECT_EQ(m_Widget.widgetQuickItem()->parentItem(), nullptr);

    // Deleting the item behind the controller's back counts as closing too, hence the third
    // signal, and the controller's pointer to it becomes null.
    delete m_Widget.widgetQuickItem();
    EXPECT_EQ(Closed.count(), 3);
    EXPECT_EQ(m_Widget.widgetQuickItem(), nullptr);
    EXPECT_EQ(m_Widget.identifier(), -1);
    EXPECT_TRUE(m_Widget.isMaximized());
    EXPECT_EQ(m_Widget.maximizedContentHeight(), 0);
    // Without an item the height falls back to 57, which is the 38 and 19 seen in the tests above
    // added together.
    EXPECT_EQ(m_Widget.initialHeight(), 57);
    // With the item gone neither call has anything to act on, so the count stays at 3 and nothing
    // is dereferenced.
    m_Widget.onSidebarDestroyed();
    m_Widget.setMaximized(false);
    EXPECT_EQ(Closed.count(), 3);
}

TEST_F(SidebarWidgetControllerBaseTest, ABrokenDocumentFailsTheConstruction)
{
    class TBrokenWidget : public TSidebarWidgetControllerBase
    {
    public:
        explicit TBrokenWidget(QQmlEngine* pEngine)
            : TSidebarWidgetControllerBase(QUrl(QStringLiteral("qrc:/no/such/widget.qml")), nullptr, pEngine)
        {
        }
        void connectToGameSession(std::shared_ptr<zarno::game::IGameSession>) override { }
        void saveWidgetOptions() override { }
        void onWidgetOptionsChanged() override { }
    };
    // The base constructor loads the document and throws when that fails, so the caller is left
    // with no controller object at all.
    EXPECT_THROW(TBrokenWidget Widget(&m_Engine), std::runtime_error);
}

// The watched item covers (10, 10) to (60, 60) of the scene.
class ClickedOutsideEventFilterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Neither item is in a window, so scene coordinates are simply those of m_Root and the
        // positions in the tests can be read as plain numbers.
        m_Watched.setParentItem(&m_Root);
        m_Watched.setPosition(QPointF(10, 10));
        m_Watched.setSize(QSizeF(50, 50));
        m_Filter.m_pWatchedItem = &m_Watched;
    }

    QQuickItem m_Root;
    QQuickItem m_Watched;
    // Declared last so that it is destroyed before the item it points to.
    TClickedOutsideEventFilter m_Filter { nullptr };
};

TEST_F(ClickedOutsideEventFilterTest, ReportsButtonEventsOutsideAndNeverConsumes)
{
    struct TCase
    {
        const char* pName;
        QEvent::Type Type;
        QPointF Position;
        int Expected;
    };
    // The watched square ends at 60, so x = 70 and y = 61 are outside, as is (5, 5) before its
    // start at 10. The move uses the same point as the outside press, which shows that the event
    // type decides as well.
    const TCase Cases[] = {
        { "press inside", QEvent::MouseButtonPress, { 30, 30 }, 0 },
        { "press outside", QEvent::MouseButtonPress, { 70, 30 }, 1 },
        { "release outside", QEvent::MouseButtonRelease, { 5, 5 }, 1 },
        { "double click outside", QEvent::MouseButtonDblClick, { 30, 61 }, 1 },
        { "move outside", QEvent::MouseMove, { 70, 30 }, 0 },
    };
    for (const TCase& Case : Cases) {
        // A new spy for every case starts its count at 0, so the cases do not add up.
        QSignalSpy Outside(&m_Filter, &TClickedOutsideEventFilter::clickedOutside);
        // Local, scene and global position are the same point, so the outcome does not hang on
        // which of them the filter reads.
        QMouseEvent Event(
            Case.Type, Case.Position, Case.Position, Case.Position, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // False lets the event travel on to its receiver; a click outside must still do its normal
        // work there.
        EXPECT_FALSE(m_Filter.eventFilter(&m_Root, &Event)) << Case.pName;
        EXPECT_EQ(Outside.count(), Case.Expected) << Case.pName;
    }
    QSignalSpy Outside(&m_Filter, &TClickedOutsideEventFilter::clickedOutside);
    // A wheel turn outside the item is not a button event and must not count as a click.
    QWheelEvent Wheel(QPointF(70, 30), QPointF(70, 30), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    EXPECT_FALSE(m_Filter.eventFilter(&m_Root, &Wheel));
    // With no item to compare against, even a press that was outside before reports nothing. The
    // spy above covers both this press and the wheel.
    m_Filter.m_pWatchedItem = nullptr;
    QMouseEvent Press(QEvent::MouseButtonPress, QPointF(70, 30), QPointF(70, 30), QPointF(70, 30), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    EXPECT_FALSE(m_Filter.eventFilter(&m_Root, &Press));
    EXPECT_EQ(Outside.count(), 0);
}

class SidebarFocusWidgetTest : public SidebarWidgetControllerBaseTest
{
protected:
    // Sends a press far outside the widget through the application, where its filter listens while it has focus.
    static void clickFarAway()
    {
        // A filter on the application sees events for other objects too, so a bare QObject is
        // enough as the target. sendEvent delivers before it returns, and the callers can check
        // the result at once.
        QObject Receiver;
        QMouseEvent Press(QEvent::MouseButtonPress, QPointF(5000, 5000), QPointF(5000, 5000), QPointF(5000, 5000),
            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&Receiver, &Press);
    }

    // The manager works here without its three handlers, since these tests need just its focus
    // signals. It is declared before the widget that receives it.
    std::shared_ptr<zarno::input::TEventFilterManager> m_pManager
        = std::make_shared<zarno::input::TEventFilterManager>(nullptr, nullptr, nullptr);
    TFocusSidebarWidget m_FocusWidget { &m_Engine, m_pManager };
};

TEST_F(SidebarFocusWidgetTest, TakingTheFocusTwiceRequestsItOnceAndReleasingWithoutFocusDoesNothing)
{
    QSignalSpy Requests(m_pManager.get(), &zarno::input::TEventFilterManager::requestDialogFocus);
    QSignalSpy Releases(m_pManager.get(), &zarno::input::TEventFilterManager::releaseDialogFocus);
    // The widget does not have the focus yet, so nothing may be released: a release without a
    // matching request would disturb whoever holds it.
    m_FocusWidget.releaseFocus();
    EXPECT_EQ(Releases.count(), 0);
    m_FocusWidget.takeFocus();
    m_FocusWidget.takeFocus();
    EXPECT_EQ(Requests.count(), 1);
    EXPECT_TRUE(m_FocusWidget.hasFocus());

    // Takes the whole path: the application filter reports the click, the widget drops its focus,
    // and the manager is told once.
    clickFarAway();
    EXPECT_FALSE(m_FocusWidget.hasFocus());
    EXPECT_EQ(Releases.count(), 1);
}

TEST_F(SidebarFocusWidgetTest, ADialogsFocusRequestEndsTheWidgetsFocusAndItsFilter)
{
    m_FocusWidget.takeFocus();
    // Created after takeFocus, so it counts the loss of the focus and not its gain.
    QSignalSpy FocusChanged(&m_FocusWidget, &TSidebarWidgetControllerWithFocusHandling::focusChanged);
    m_pManager->setDialogFocus(true);
    EXPECT_FALSE(m_FocusWidget.hasFocus());
    EXPECT_EQ(FocusChanged.count(), 1);

    // The application filter is gone: a click outside changes nothing any more.
    auto* pFilter = m_FocusWidget.findChild<TClickedOutsideEventFilter*>();
    // The filter object stays a child of the widget after the focus is lost. Finding it says
    // nothing about whether it is installed; its silence on the click does.
    ASSERT_NE(pFilter, nullptr);
    QSignalSpy Outside(pFilter, &TClickedOutsideEventFilter::clickedOutside);
    clickFarAway();
    EXPECT_EQ(Outside.count(), 0);
}

TEST_F(SidebarFocusWidgetTest, ShowingTakesTheFocusAndAsksTheFieldOneTurnLater)
{
    QSignalSpy AskField(&m_FocusWidget, &TSidebarWidgetControllerWithFocusHandling::requestWidgetControlToTakeFocus);
    m_FocusWidget.showWidget();
    EXPECT_TRUE(m_FocusWidget.hasFocus());
    // The request to the field is queued and not sent inside showWidget, so it appears only once
    // the event loop runs.
    EXPECT_EQ(AskField.count(), 0);
    EXPECT_TRUE(AskField.wait(500));
    m_FocusWidget.hideWidget();
    EXPECT_FALSE(m_FocusWidget.hasFocus());
    EXPECT_FALSE(m_FocusWidget.widgetQuickItem()->isVisible());
}

// A focus widget (NPC trade, depot search, boss tracker) under the game screen's real keyboard filters and the
// dialog stack.
class SidebarFocusUnderDialogsTest : public SidebarWidgetControllerBaseTest
{
protected:
    void SetUp() override
    {
        // Registers the same key and flag that gameHasTheKeyboard asks for later.
        m_pStorage->setObservedKeys({ { Qt::Key_Up, false } });
        // The dialogs in these tests are not handed m_pStack, so it has to be the global instance
        // before one of them is created. TearDown clears it, or the next test would find this
        // one's stack.
        TDialogStackController::setInstance(m_pStack);
        m_pManager->setGameWindowShown(true);
        m_pManager->setKeyboardShortcutsEnabled(true);
        m_pManager->setKeyEventHandlingEnabled(true);
    }
    void TearDown() override { TDialogStackController::setInstance(nullptr); }

    // Walking keys reach the keyboard status and hotkeys are live.
    bool gameHasTheKeyboard()
    {
        QObject Receiver;
        QKeyEvent Press(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
        QCoreApplication::sendEvent(&Receiver, &Press);
        const bool Walking = m_pStorage->isKeyPressed(Qt::Key_Up, false);
        // Must come after the key was read. Left pressed, it would make the next call report
        // walking even if its own key press was held back.
        m_pStorage->releaseKeys(false);
        return Walking && m_pManager->isKeyEventHandlerInstalled() && !m_pShortcuts->isSuspended();
    }

    std::shared_ptr<zarno::input::TKeyboardStatusStorage> m_pStorage
        = std::make_shared<zarno::input::TKeyboardStatusStorage>();
    std::shared_ptr<zarno::input::TKeyboardShortcutHandler> m_pShortcuts
        = std::make_shared<zarno::input::TKeyboardShortcutHandler>(
            std::make_shared<zarno::config::TClientOptions>(), nullptr, nullptr, nullptr);
    std::shared_ptr<zarno::input::TEventFilterManager> m_pManager = std::make_shared<zarno::input::TEventFilterManager>(
        m_pShortcuts, std::make_shared<zarno::input::TKeyEventHandler>(m_pStorage),
        std::make_shared<zarno::input::TRecordKeyboardShortcutHandler>());
    std::shared_ptr<TDialogStackController> m_pStack = std::make_shared<TDialogStackController>(m_pManager);
    TFocusSidebarWidget m_FocusWidget { &m_Engine, m_pManager };
};

// Given a widget holding the keyboard, when the dialog stack is refreshed with no dialog open, then the widget lets
// go and the walking keys and hotkeys work again.
TEST_F(SidebarFocusUnderDialogsTest, TheWidgetLetsGoAndTheGameGetsTheKeyboardBackWhenNoDialogIsLeft)
{
    ASSERT_TRUE(gameHasTheKeyboard());
    // This dialog is not shown; it serves to refresh the stack through hideDialog below.
    zarno::gamewindow::TMessageDialogController Dialog(&m_Engine, m_Window.contentItem(), nullptr);
    m_FocusWidget.takeFocus();
    ASSERT_TRUE(m_FocusWidget.hasFocus());
    ASSERT_FALSE(gameHasTheKeyboard());

    Dialog.hideDialog();
    EXPECT_FALSE(m_pStack->isAnyDialogOpen());
    EXPECT_FALSE(m_FocusWidget.hasFocus());
    EXPECT_TRUE(gameHasTheKeyboard());
}

// Given a dialog open, a widget asked for the keyboard (its field clicked, or the widget shown by the server) does
// not take it from the dialog; when the last dialog closes the widget has it, and the game's keys stay off.
TEST_F(SidebarFocusUnderDialogsTest, AWidgetAskingUnderADialogTakesTheKeyboardWhenTheLastDialogCloses)
{
    const struct
    {
        const char* name;
        std::function<void(TFocusSidebarWidget&)> ask;
    } Cases[] = {
        { "the field asks", [](TFocusSidebarWidget& Widget) { Widget.takeFocus(); } },
        { "the widget is shown", [](TFocusSidebarWidget& Widget) { Widget.showWidget(); } },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.name);
        zarno::gamewindow::TMessageDialogController First(&m_Engine, m_Window.contentItem(), nullptr);
        // Two dialogs are needed to tell the closing of one from the closing of the last.
        zarno::gamewindow::TMessageDialogController Second(&m_Engine, m_Window.contentItem(), nullptr);
        First.showMessage(QStringLiteral("Ferry"), QStringLiteral("The ferry leaves at dawn."),
            zarno::gamewindow::okMessageDialogButtons());
        Second.showMessage(
            QStringLiteral("Ferry"), QStringLiteral("Sail now?"), zarno::gamewindow::yesNoMessageDialogButtons());
        QSignalSpy AskField(
            &m_FocusWidget, &TSidebarWidgetControllerWithFocusHandling::requestWidgetControlToTakeFocus);
        Case.ask(m_FocusWidget);
        // Gives a queued request the chance to arrive, as showWidget asks the field a turn later;
        // otherwise the count of 0 would be met too easily.
        testsupport::processEventsFor(0);
        EXPECT_FALSE(m_FocusWidget.hasFocus());
        EXPECT_EQ(AskField.count(), 0) << "the field stays out of the dialog's keys";

        Second.hideDialog();
        testsupport::processEventsFor(0);
        EXPECT_FALSE(m_FocusWidget.hasFocus()) << "a dialog is still open";
        First.hideDialog();
        testsupport::processEventsFor(0);
        // The wish made under the dialogs was kept, and the widget gets the focus without asking
        // again. Its field is asked once.
        EXPECT_TRUE(m_FocusWidget.hasFocus());
        EXPECT_EQ(AskField.count(), 1);
        EXPECT_FALSE(gameHasTheKeyboard());

        // Gives the keyboard back to the game, so the second case starts from the same state as
        // the first.
        m_FocusWidget.hideWidget();
        EXPECT_TRUE(gameHasTheKeyboard());
    }
}

class SidebarPanelControllerBaseTest : public SidebarWidgetControllerBaseTest
{
protected:
    QQuickItem* makePanelItem()
    {
        return zarno::qmlcomponents::createQuickItemFromUrl(
            QUrl(QStringLiteral("qrc:/qmlcomponents/ZarnoSidebarPanel.qml")), &m_Engine, m_Window.contentItem(),
            nullptr);
    }

    TSidebarPanelControllerBase m_Panel;
};

TEST_F(SidebarPanelControllerBaseTest, TheAttachedItemKnowsItsControllerUntilItIsDestroyed)
{
    // A QPointer turns null when the item is deleted, which is how the test sees the destruction
    // further down.
    QPointer<QQuickItem> pItem = makePanelItem();
    m_Panel.setPanelQuickItem(pItem);
    EXPECT_EQ(pItem->property("panelController").value<QObject*>(), &m_Panel);
    // The controller reads the identifier from the item each time it is asked, so a change made on
    // the item shows at once.
    pItem->setProperty("identifier", 3);
    EXPECT_EQ(m_Panel.identifier(), 3);
    QSignalSpy Moved(&m_Panel, &TSidebarPanelControllerBase::positionInSidebarChanged);
    QMetaObject::invokeMethod(pItem, "positionInSidebarChanged");
    EXPECT_EQ(Moved.count(), 1);

    QSignalSpy CloseRequests(&m_Panel, &TSidebarPanelControllerBase::requestClose);
    // Unlike a widget, a panel deletes its item when the sidebar goes, and asks to be closed once.
    m_Panel.onSidebarDestroyed();
    EXPECT_TRUE(pItem.isNull());
    EXPECT_EQ(CloseRequests.count(), 1);
    EXPECT_EQ(m_Panel.identifier(), -1);
    // Nothing is left to destroy; the second call must simply return.
    m_Panel.destroyPanelItem();
}

TEST_F(SidebarPanelControllerBaseTest, AnItemDeletedElsewhereIsOnlyForgotten)
{
    QQuickItem* pItem = makePanelItem();
    m_Panel.setPanelQuickItem(pItem);
    // The controller has to notice this by itself: its pointer becomes null, and hiding or
    // destroying afterwards does nothing.
    delete pItem;
    EXPECT_EQ(m_Panel.panelQuickItem(), nullptr);
    m_Panel.hidePanel();
    m_Panel.destroyPanelItem();
    EXPECT_EQ(m_Panel.identifier(), -1);
}

} // namespace
