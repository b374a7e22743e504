/*
 * Drives one container widget and its controller with mouse events, render records and storage
 * changes, then checks what comes out: published game actions, protocol messages, the cursor and
 * the drag border. The fixture builds a fresh controller for container 7 and connects it to a
 * session whose storage and message handler the tests reach directly. Tests that need slots on
 * screen first show the second page of that container, because the helpers that find slots and
 * drag over them work on items the grid has already made. Drags use the same drag controller that
 * is offered to QML, and its payload has to be emptied between drags. Signals are counted with
 * spies, so a spy must exist before the step it watches.
 */
#include "PlainObjectInstance.h"
#include "TContainerWidgetTest.h"
#include "TSidebarStorageTestSession.h"
#include "WheelScrolling.h"

#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "config/widgets/TSidebarOptions.h"
#include "config/widgets/TSidebarWidgetOptions.h"
#include "container/TContainer.h"
#include "container/TContainerGameActionProvider.h"
#include "container/TContainerProtocolMessageHandler.h"
#include "container/TContainerRenderInfo.h"
#include "container/TContainerRenderProvider.h"
#include "gamewindow/container/TContainerController.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gamewindow/pointer/TDragAndDropController.h"
#include "gamewindow/pointer/TMouseCursorController.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/objects/TGameActionMoveObject.h"
#include "gameactions/contexts/TLocationContainerWithSlotGameActionContext.h"
#include "gameactions/contexts/TObjectApperanceTypeGameActionContext.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QColor>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

using zarno::gamewindow::TContainerController;
using zarno::gamewindow::TMouseCursorController;

namespace {

// Every slot of container 7 offers its object to be moved, so a press and a pull of the mouse drag it.
class TMovableSlotActions : public zarno::container::TContainerGameActionProvider
{
public:
    // The base class gets null for all six collaborators. That works for the override below
    // because it builds its answer from its two arguments alone.
    TMovableSlotActions()
        : TContainerGameActionProvider(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)
    {
    }
    TActions containerSlotActions(zarno::container::TContainerID ContainerId, quint32 Index) const override
    {
        // Container id and slot index are passed on unchanged, and nothing here asks whether the
        // slot holds an object. The object type 100 is the one showSecondPage puts into its filled
        // slots, and the amount is 1.
        return { std::make_shared<zarno::input::TGameActionMoveObject>(
            std::make_shared<zarno::input::TLocationContainerWithSlotGameActionContext>(ContainerId, int(Index)),
            std::make_shared<zarno::input::TObjectApperanceTypeGameActionContext>(quint16(100)), 1) };
    }
};

// The sidebar test session with a protocol message handler over its container storage.
class TContainerWidgetTestSession : public gamewindowtest::TSidebarStorageTestSession
{
public:
    std::shared_ptr<zarno::container::TContainerProtocolMessageHandler>
    getContainerProtocolMessageHandler() const override
    {
        return pHandler;
    }
    std::shared_ptr<zarno::container::TContainerGameActionProvider> getContainerGameActionProvider() const override
    {
        return pActions;
    }

    // The storage belongs to the base class, which is constructed before this member, so the
    // initializer can already hand it over. Tests spy on the handler's send signals to see what
    // would go to the server.
    std::shared_ptr<zarno::container::TContainerProtocolMessageHandler> pHandler
        = std::make_shared<zarno::container::TContainerProtocolMessageHandler>(
            pContainerStorage, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    std::shared_ptr<TMovableSlotActions> pActions = std::make_shared<TMovableSlotActions>();
};

// GoogleTest creates a new fixture object for each test, so options, session, storage and
// controller never carry over from one test to the next. Repeated cases inside one test do share
// them.
class ContainerControllerTest : public gamewindowtest::TContainerWidgetTest
{
protected:
    void SetUp() override
    {
        prepareWindow(*m_pSession);
        m_pDragAndDrop = new zarno::gamewindow::TDragAndDropController(&m_Root, nullptr);
        // The name is set on the root context before the controller gets the engine, so QML that
        // the controller loads can resolve it from its first binding on.
        m_Engine.rootContext()->setContextProperty(QStringLiteral("zarnoDragAndDropController"), m_pDragAndDrop);
        // The id 7 has to match the one in openContainer; it is also the container id the drop
        // tests expect in a move's destination.
        m_pController = std::make_unique<TContainerController>(7, nullptr, m_pOptions, &m_Root, &m_Engine);
        m_pController->connectToGameSession(m_pSession);
    }
    // The process's cursor controller, which the widget and the drags tell where the pointer is.
    TMouseCursorController& useCursorController()
    {
        // The instance is process-wide, while the fixture's own reference keeps the controller
        // alive for the whole test. Tests call this before they show the widget and start a drag,
        // so that every cursor change lands in the controller they read.
        m_pCursor = std::make_shared<TMouseCursorController>(&m_Engine, m_pOptions);
        TMouseCursorController::setInstance(m_pCursor);
        return *m_pCursor;
    }

    // Always opens id 7, so a second call in the same test replaces the container. The filter menu
    // test relies on this: reopening without filters leaves a container whose filter options are
    // null.
    void openContainer(quint32 Capacity, std::shared_ptr<zarno::container::TContainer::TFilterOptions> pFilters = {})
    {
        zarno::container::TContainer::TProperties Properties;
        Properties.Id = 7;
        Properties.Name = QStringLiteral("mossy satchel");
        Properties.Capacity = Capacity;
        Properties.IsUpdatable = true;
        Properties.pFilterOptions = std::move(pFilters);
        m_pSession->pContainerStorage->addOrReplaceContainer(
            std::make_shared<zarno::container::TContainer>(Properties));
    }

    // The widget on the window as a sidebar shows it: the second page of a container of 20 slots whose first five
    // slots (ids 20 to 24) hold objects.
    void showSecondPage(bool Updatable)
    {
        openContainer(20);
        // The record is handed to the controller directly instead of being derived from the stored
        // container, so a test decides exactly what the widget shows. Slot ids start at
        // FirstIndex: the five objects get ids 20 to 24, and 25 to 39 are empty.
        zarno::container::TContainerRenderInfo Record;
        Record.Caption = QStringLiteral("mossy satchel");
        Record.NumberOfPages = 2;
        Record.CurrentPage = 2;
        Record.NumberOfSlots = 20;
        Record.NumberOfFilledSlots = 5;
        Record.FirstIndex = 20;
        // Only the record carries the flag. The container in the storage is updatable in either
        // case, so a refused drop comes from what the widget was told to show.
        Record.IsUpdatable = Updatable;
        for (int Index = 0; Index < 5; ++Index) {
            Record.Objects.push_back(gamewindowtest::plainObjectInstance(100));
        }
        m_pController->updateFromRenderInfo(Record);
        QQuickItem* pWidget = m_pController->widgetQuickItem();
        pWidget->setParentItem(&m_Root);
        pWidget->setProperty("widgetHeight", 320);
        // The window is wider than the widget, which leaves room beside it: the drag tests use the
        // point (350, 200) as a place inside the window but off the widget.
        m_Root.setSize(QSizeF(400, 400));
        m_Window.resize(400, 400);
        m_Window.show();
        // The record reaches the widget once the events are handled. A real display exposes the window in its own
        // time, and the grid makes its slots when a frame is drawn.
        QCoreApplication::processEvents();
        // A failed ASSERT leaves only this function, not the test that called it. Callers
        // therefore wrap the call in ASSERT_NO_FATAL_FAILURE; without that they would go on and
        // look for slots that were never made.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
        // The image is thrown away; the call is here because it renders a frame.
        m_Window.grabWindow();
    }

    // The window point in the middle of the shown slot of that id; for -1 the gap between the first two slots, which
    // belongs to the widget's free area.
    QPointF pointOf(int SlotId) const
    {
        // The grid itself is found by object name, but its delegates are only visual children of
        // its contentItem, so they have to be looked up through childItems.
        auto* pGrid = m_pController->widgetQuickItem()->findChild<QQuickItem*>(QStringLiteral("containerSlots"));
        const auto* pCells = pGrid != nullptr ? pGrid->property("contentItem").value<QQuickItem*>() : nullptr;
        if (pCells == nullptr) {
            // ASSERT macros need a function returning void, so the failure is recorded and the
            // point (0, 0) returned. The test is marked as failed but keeps running.
            ADD_FAILURE() << "the widget shows no slot grid";
            return {};
        }
        // The free area has no item of its own to look for, so -1 is measured from slot 20, the
        // first of the page.
        const int Wanted = SlotId == -1 ? 20 : SlotId;
        for (QQuickItem* pSlot : pCells->childItems()) {
            // The content item can hold other children than slots. Having a dragThreshold property
            // is what marks a slot here; without that check an item lacking a slotID would read as
            // id 0.
            if (pSlot->property("dragThreshold").isValid() && pSlot->property("slotID").toInt() == Wanted) {
                // With its middle at (17, 17) a slot is about 34 wide, so x = 35.5 from the left
                // edge of slot 20 lies just past its right edge, before slot 21 begins. The result
                // is in scene coordinates, as the mouse helper sends its events to the window.
                return pSlot->mapToScene(SlotId == -1 ? QPointF(35.5, 17) : QPointF(17, 17));
            }
        }
        ADD_FAILURE() << "no slot " << Wanted << " is shown";
        return {};
    }

    // A drag of part of a stack (Amount objects) out of container 3, released over the shown slot of that id (-1:
    // the free area) with the modifiers; the action the widget published, if any. m_DropPublished counts them all.
    std::shared_ptr<zarno::input::IGameAction> drop(int SlotId, Qt::KeyboardModifiers Modifiers, quint8 Amount = 5)
    {
        // The source, container 3, differs from the shown container 7, so a destination of 7 can
        // only have been filled in by the widget that took the drop.
        auto pMove = std::make_shared<zarno::input::TGameActionMoveObject>(
            std::make_shared<zarno::input::TLocationContainerWithSlotGameActionContext>(3, 0),
            std::make_shared<zarno::input::TObjectApperanceTypeGameActionContext>(quint16(101)), Amount);
        const QPointF Point = pointOf(SlotId);
        // The spy lives for this one drop, so its count starts at zero for each case of a test.
        QSignalSpy Published(m_pController.get(), &TContainerController::publishGameAction);
        m_pDragAndDrop->startDrag(nullptr, pMove);
        // Button arguments follow QMouseEvent: the first is the button that caused the event, none
        // for a move, and the second is the set still held afterwards. Hence the moves carry the
        // left button as held and the release carries none.
        mouse(QEvent::MouseMove, Point - QPointF(2, 0), Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, Point, Qt::NoButton, Qt::LeftButton);
        // The modifiers come with the release alone, so the choice between moving and asking is
        // tested on the keys held at the moment of the drop.
        mouse(QEvent::MouseButtonRelease, Point, Qt::LeftButton, Qt::NoButton, Modifiers);
        // A drop nobody took leaves the payload behind; the next drag must not find it.
        m_pDragAndDrop->takeDraggedPayload();
        // The count is copied to a member because the spy is gone after the return. The return
        // value is just the first action, so a test that wants exactly one must check this number
        // too.
        m_DropPublished = Published.count();
        return Published.isEmpty() ? nullptr
                                   : Published.at(0).at(0).value<std::shared_ptr<zarno::input::IGameAction>>();
    }

    // A drag of an object from another view over the window, its pointer resting on that point. The view it came
    // from holds the mouse, so no hover reaches the widget meanwhile.
    void dragOver(QPointF Point)
    {
        m_Root.grabMouse();
        // The drag is still running when this returns. The caller has to send the release and take
        // the payload before it starts another one.
        m_pDragAndDrop->startDrag(&m_Root,
            std::make_shared<zarno::input::TGameActionMoveObject>(
                std::make_shared<zarno::input::TLocationContainerWithSlotGameActionContext>(3, 0),
                std::make_shared<zarno::input::TObjectApperanceTypeGameActionContext>(quint16(101)), 1));
        mouse(QEvent::MouseMove, Point - QPointF(2, 0), Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, Point, Qt::NoButton, Qt::LeftButton);
    }

    int m_DropPublished = 0;
    std::shared_ptr<TMouseCursorController> m_pCursor;
    zarno::gamewindow::TDragAndDropController* m_pDragAndDrop = nullptr;
    // The same options object goes to the widget's controller and to the cursor controller, so an
    // option set by a test in mid-run is seen without building anything anew.
    std::shared_ptr<zarno::config::TClientOptions> m_pOptions = std::make_shared<zarno::config::TClientOptions>();
    std::shared_ptr<TContainerWidgetTestSession> m_pSession = std::make_shared<TContainerWidgetTestSession>();
    // Declared last, so it is destroyed first, while the session and the options it was given
    // still exist.
    std::unique_ptr<TContainerController> m_pController;
};

} // namespace

// Several fields change in one update, yet QML is to hear of it once. The counts are read only
// after the events have run, and the second, equal update must leave both at 1.
TEST_F(ContainerControllerTest, ChangedFieldsReachQmlAsOneSignalAndAnEqualRecordAsNone)
{
    QSignalSpy Changed(m_pController.get(), &TContainerController::containerPropertyChanged);
    QSignalSpy IconChanged(m_pController.get(), &TContainerController::containerIconChanged);
    zarno::container::TContainerRenderInfo Record;
    Record.Caption = QStringLiteral("mossy satchel");
    Record.NumberOfPages = 2;
    Record.CurrentPage = 1;
    Record.NumberOfSlots = 20;
    Record.IsUpdatable = true;
    Record.pContainerObject = gamewindowtest::plainObjectInstance(104);
    // Two objects for twenty slots: the model's row count has to follow NumberOfSlots, so the
    // checks below expect 20 rows and not 2.
    Record.Objects = { gamewindowtest::plainObjectInstance(100), gamewindowtest::plainObjectInstance(100) };
    m_pController->updateFromRenderInfo(Record);
    QCoreApplication::processEvents();
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(IconChanged.count(), 1);
    EXPECT_EQ(m_pController->objectID(), 104u);
    EXPECT_EQ(m_pController->slotModel().rowCount(), 20);
    // The grid's count comes from its model, so unlike the slot items it can be checked without
    // drawing a frame.
    auto* pGrid = m_pController->widgetQuickItem()->findChild<QQuickItem*>(QStringLiteral("containerSlots"));
    ASSERT_NE(pGrid, nullptr);
    EXPECT_EQ(pGrid->property("count").toInt(), 20);
    EXPECT_TRUE(m_Warnings.isEmpty()) << qPrintable(m_Warnings.join('\n'));

    // The spies still hold the signals of the first update, so a count of 1 here means that the
    // repeated record added none.
    m_pController->updateFromRenderInfo(Record);
    QCoreApplication::processEvents();
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(IconChanged.count(), 1);
}

// A drop on a filled slot names that slot within its page, and any other accepted drop names slot
// 255, the free area. Slot ids count across pages while the target does not: with 20 slots on the
// first page, id 23 becomes 3 and id 20 becomes 0.
TEST_F(ContainerControllerTest, DropsTargetTheSlotUnderThePointerOrTheFreeArea)
{
    struct TCase
    {
        bool updatable;
        int slot;
        int target; // -2: nothing is sent
        const char* name;
    };
    const TCase Cases[] = {
        { true, 23, 3, "slot 23 of a container of 20 is its slot 3" },
        { true, 20, 0, "the first slot of the second page" },
        { true, 27, 255, "an empty slot takes no drop: the free area does" },
        { true, -1, 255, "between the slots" },
        { false, 23, -2, "a container that takes no objects" },
        { false, -1, -2, "the free area of a container that takes no objects" },
    };
    for (const TCase& Case : Cases) {
        // Each case shows the page again, since the updatable flag reaches the widget through the
        // record.
        ASSERT_NO_FATAL_FAILURE(showSecondPage(Case.updatable));
        // Shift moves the stack whatever the move-all option says. A plain drop of 5 objects with
        // the option off would publish the split dialog instead, and the cast to a move below
        // would give null.
        const auto pAction = drop(Case.slot, Qt::ShiftModifier);
        // A refused drop must publish nothing at all, so there is no destination left to check and
        // the loop goes on.
        if (Case.target == -2) {
            EXPECT_EQ(pAction, nullptr) << Case.name;
            continue;
        }
        const auto pMove = std::dynamic_pointer_cast<zarno::input::TGameActionMoveObject>(pAction);
        ASSERT_NE(pMove, nullptr) << Case.name;
        const auto pTarget = std::dynamic_pointer_cast<zarno::input::TLocationContainerWithSlotGameActionContext>(
            pMove->destinationLocationContext());
        ASSERT_NE(pTarget, nullptr) << Case.name;
        EXPECT_EQ(pTarget->containerId(), 7) << Case.name;
        EXPECT_EQ(pTarget->slot(), Case.target) << Case.name;
    }
    EXPECT_TRUE(m_Warnings.isEmpty()) << qPrintable(m_Warnings.join('\n'));

    // Without a dragged payload a drop does nothing.
    QSignalSpy Published(m_pController.get(), &TContainerController::publishGameAction);
    QMetaObject::invokeMethod(m_pController.get(), "onSlotDragDropped", Q_ARG(int, 2));
    EXPECT_TRUE(Published.isEmpty());
}

// Clicks are reported on the release that lets go of the last button, not on a press. A chord of
// both buttons becomes one middle click, and a movement that reaches the threshold turns the press
// into a drag.
TEST_F(ContainerControllerTest, SlotsTurnLeftAndRightTogetherIntoOneMiddleClickAndDragAfterFourPixels)
{
    ASSERT_NO_FATAL_FAILURE(showSecondPage(true));
    // These signals are not members of the C++ class QQuickItem, so the spies have to name them by
    // their text signature.
    QSignalSpy Clicked(m_pController->widgetQuickItem(), SIGNAL(slotClicked(int, int, int)));
    QSignalSpy Dragged(m_pController->widgetQuickItem(), SIGNAL(slotStartDrag(int, QObject*)));
    const QPointF Point = pointOf(22);
    mouse(QEvent::MouseButtonPress, Point, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonPress, Point, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    mouse(QEvent::MouseButtonRelease, Point, Qt::RightButton, Qt::LeftButton);
    // The left button is still held, so the chord is not finished; reporting here would yield a
    // second click at the next release.
    EXPECT_EQ(Clicked.count(), 0);
    mouse(QEvent::MouseButtonRelease, Point, Qt::LeftButton, Qt::NoButton, Qt::ControlModifier);
    ASSERT_EQ(Clicked.count(), 1);
    // The id is 22, counted across pages, not 2. Ctrl was held at the last release, but a middle
    // click made from two buttons is reported without modifiers.
    EXPECT_EQ(Clicked.front(), (QList<QVariant> { 22, int(Qt::MiddleButton), int(Qt::NoModifier) }));

    Clicked.clear();
    mouse(QEvent::MouseButtonPress, Point, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, Point, Qt::LeftButton, Qt::NoButton, Qt::ControlModifier);
    ASSERT_EQ(Clicked.count(), 1);
    // The same release after a left press alone keeps its Ctrl, so only the chord drops it.
    EXPECT_EQ(Clicked.front(), (QList<QVariant> { 22, int(Qt::LeftButton), int(Qt::ControlModifier) }));

    Clicked.clear();
    mouse(QEvent::MouseButtonPress, Point, Qt::LeftButton, Qt::LeftButton);
    // Three pixels are one short of the threshold; the next move, at four, starts the drag.
    mouse(QEvent::MouseMove, Point + QPointF(3, 0), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(Dragged.count(), 0);
    mouse(QEvent::MouseMove, Point + QPointF(4, 0), Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, Point + QPointF(9, 0), Qt::NoButton, Qt::LeftButton);
    // The move to nine pixels came after the drag had begun and must not start a second one.
    ASSERT_EQ(Dragged.count(), 1);
    EXPECT_EQ(Dragged.front().at(0).toInt(), 22);
    mouse(QEvent::MouseButtonRelease, Point + QPointF(9, 0), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(Clicked.count(), 0) << "a drag is no click";
}

// At its smallest the widget shows one row of the page's twenty slots; the slots are dragged, not the grid, and the
// wheel scrolls the rows.
TEST_F(ContainerControllerTest, TheWheelScrollsTheSlots)
{
    ASSERT_NO_FATAL_FAILURE(showSecondPage(true));
    QQuickItem* pWidget = m_pController->widgetQuickItem();
    // At the height of 320 set before, more rows fit. The minimum leaves most of the twenty slots
    // outside the view, so there is something to scroll.
    pWidget->setProperty("widgetHeight", pWidget->property("minHeight"));
    // Another frame, so that the grid is laid out at its new height before the wheel is turned.
    m_Window.grabWindow();
    ASSERT_NO_FATAL_FAILURE(gamewindowtest::expectWheelScrollsUndraggableList(
        m_Window, pWidget->findChild<QQuickItem*>(QStringLiteral("containerSlots"))));
}

// Ctrl reverses the option: with it off, a plain drop asks and Ctrl moves; with it on, a plain
// drop moves and Ctrl asks. Shift moves the whole stack under both settings, and a single object
// is moved without a question, as there is nothing to split.
TEST_F(ContainerControllerTest, SplitStackDialogFollowsTheOptionAndTheModifiers)
{
    ASSERT_NO_FATAL_FAILURE(showSecondPage(true));
    constexpr int Move = zarno::input::TGameActionMoveObject::Type;
    constexpr int SplitDialog = 80;
    struct TCase
    {
        bool moveAllByDefault;
        Qt::KeyboardModifiers modifiers;
        int type;
        const char* name;
        // The default of 5 makes a stack that can be split; just the last case overrides it with
        // 1.
        quint8 amount = 5;
    };
    const TCase Cases[] = {
        { false, Qt::NoModifier, SplitDialog, "option off, plain drop asks" },
        { false, Qt::ControlModifier, Move, "option off, Ctrl moves" },
        { false, Qt::ShiftModifier, Move, "option off, Shift moves the stack" },
        { true, Qt::NoModifier, Move, "option on, plain drop moves" },
        { true, Qt::ControlModifier, SplitDialog, "option on, Ctrl asks" },
        { true, Qt::ShiftModifier, Move, "option on, Shift moves the stack" },
        { false, Qt::NoModifier, Move, "a single object moves without asking", 1 },
    };
    for (const TCase& Case : Cases) {
        // Set for every case, because the value would otherwise stay as the previous case left it.
        m_pOptions->setBoolOption(zarno::config::dragAndDropDefaultActionIsMoveAll, Case.moveAllByDefault);
        const auto pAction = drop(24, Case.modifiers, Case.amount);
        ASSERT_NE(pAction, nullptr) << Case.name;
        EXPECT_EQ(m_DropPublished, 1) << Case.name;
        EXPECT_EQ(pAction->type(), Case.type) << Case.name;
        // The amount is read through a static cast, which is valid only for a move action, so the
        // split dialog cases stay out of it.
        if (Case.type == Move) {
            EXPECT_EQ(std::static_pointer_cast<zarno::input::TGameActionMoveObject>(pAction)->amount(), Case.amount)
                << Case.name;
        }
        // The amount in the action stays at the dragged 5 even with Shift; that the whole stack is
        // meant is told by the move mode alone.
        if (Case.modifiers == Qt::ShiftModifier) {
            EXPECT_EQ(std::static_pointer_cast<zarno::input::TGameActionMoveObject>(pAction)->moveMode(),
                zarno::input::TGameActionMoveObject::MoveWholeStack);
        }
    }
}

TEST_F(ContainerControllerTest, TheViewFilterMenuListsAllThenNamesThenOthersLast)
{
    // The ids are entered out of order on purpose. Id 255 stands for the others: it comes last and
    // its own text "zz" is not shown, while the entry for all is added by the menu and has no id
    // in this map.
    auto pFilters = std::make_shared<zarno::container::TContainer::TFilterOptions>();
    (*pFilters)[3] = QStringLiteral("b");
    (*pFilters)[255] = QStringLiteral("zz");
    (*pFilters)[1] = QStringLiteral("A");
    (*pFilters)[2] = QStringLiteral("a");
    openContainer(8, pFilters);
    auto pMenu = std::make_shared<zarno::gamewindow::TContextMenuController>();
    // The controller fills the process-wide menu, so this instance has to be in place before the
    // menu is asked for.
    zarno::gamewindow::TContextMenuController::setInstance(pMenu);
    m_pSession->pContainerStorage->setCurrentFilter(7, 2);
    m_pController->onShowConfigurationMenu();
    QStringList Texts;
    QList<bool> Checked;
    for (const auto* pEntry : pMenu->entries()) {
        Texts << pEntry->text();
        Checked << pEntry->checked();
    }
    EXPECT_EQ(Texts, (QStringList { "inventory_store_inbox_filtername_all", "A", "a", "b",
                         "inventory_store_inbox_filtername_others" }));
    // Filter 2 is the current one, and its name "a" is the third entry after "all" and "A".
    EXPECT_EQ(Checked, (QList<bool> { false, false, true, false, false }));

    // Choosing an entry asks the server for the filtered page.
    QSignalSpy Seek(m_pSession->pHandler.get(),
        &zarno::container::TContainerProtocolMessageHandler::sendSeekInContainerMessage);
    // Entry 4 is the last one, the others, so the current filter changes from 2 to 255.
    Q_EMIT pMenu->entries().at(4)->triggered();
    EXPECT_EQ(m_pSession->pContainerStorage->currentFilter(7), 255u);
    EXPECT_EQ(Seek.count(), 1);

    // Without filter options the menu holds "all" alone.
    openContainer(8);
    m_pController->onShowConfigurationMenu();
    // The same menu object held five entries before. A size of 1 therefore also shows that they
    // were cleared and not added to.
    ASSERT_EQ(pMenu->entries().size(), 1);
    EXPECT_EQ(pMenu->entries().at(0)->text(), QStringLiteral("inventory_store_inbox_filtername_all"));
}

TEST_F(ContainerControllerTest, ClosingForgetsTheSavedHeightAndAsksTheServer)
{
    openContainer(8);
    m_pController->saveWidgetOptions();
    // Makes sure that an entry exists, as the count of 0 after closing would otherwise prove
    // nothing.
    ASSERT_EQ(m_pSession->pSidebarOptions->getContainersOptions().count(7), 1u);
    QSignalSpy Close(m_pSession->pHandler.get(),
        &zarno::container::TContainerProtocolMessageHandler::sendCloseContainerMessage);
    QSignalSpy Closed(m_pController.get(), &TContainerController::widgetClosed);
    // No answer from the server is played and no events are run: the saved entry, the message, the
    // signal and the hidden widget all have to follow within this call.
    m_pController->onCloseClicked();
    EXPECT_EQ(m_pSession->pSidebarOptions->getContainersOptions().count(7), 0u);
    EXPECT_EQ(Close.count(), 1);
    EXPECT_EQ(Closed.count(), 1);
    EXPECT_FALSE(m_pController->widgetQuickItem()->isVisible());
}

TEST_F(ContainerControllerTest, TheViewReportsSlotsAndFreeAreaThroughItsSignals)
{
    openContainer(4);
    QSignalSpy Published(m_pController.get(), &TContainerController::publishGameAction);
    // The search button of the view asks for the depot search.
    ASSERT_TRUE(QMetaObject::invokeMethod(m_pController->widgetQuickItem(), "searchButtonClicked"));
    // Invoking a signal by name emits it as the view would. The invocation returns false when
    // there is no such signal, so a renamed one fails at the ASSERT_TRUE rather than at the count.
    ASSERT_EQ(Published.count(), 1);
    EXPECT_EQ(Published.at(0).at(0).value<std::shared_ptr<zarno::input::IGameAction>>()->type(),
        zarno::input::GAMEACTION_OpenDepotSearch);
    // The free area is slot -1: entering it hovers no slot.
    ASSERT_TRUE(QMetaObject::invokeMethod(m_pController->widgetQuickItem(), "slotEntered", Q_ARG(int, -1)));
    EXPECT_EQ(m_pController->hoveredSlot(), -1);
    ASSERT_TRUE(QMetaObject::invokeMethod(m_pController->widgetQuickItem(), "slotEntered", Q_ARG(int, 2)));
    EXPECT_EQ(m_pController->hoveredSlot(), 2);
    // Slot 2 is hovered, so the exit of slot 3 must change nothing. Were every exit to reset the
    // value, the late exit of an old slot would wipe out the slot the pointer has just entered.
    ASSERT_TRUE(QMetaObject::invokeMethod(m_pController->widgetQuickItem(), "slotExited", Q_ARG(int, 3)));
    EXPECT_EQ(m_pController->hoveredSlot(), 2);
    ASSERT_TRUE(QMetaObject::invokeMethod(m_pController->widgetQuickItem(), "slotExited", Q_ARG(int, 2)));
    EXPECT_EQ(m_pController->hoveredSlot(), -1);
}

// Every object a container shows runs its animation, as objects on the map do; empty slots draw no object.
TEST_F(ContainerControllerTest, TheObjectsOfTheSlotsMove)
{
    ASSERT_NO_FATAL_FAILURE(showSecondPage(true));
    int Filled = 0;
    // The slots are the grid's delegates: items of the visual tree only.
    for (const QQuickItem* pObject :
        zarno::qmlcomponents::findDescendantItems(m_pController->widgetQuickItem(), QStringLiteral("slotObject"))) {
        // Slots without an object may have the item too, but hidden, so only visible ones are
        // counted and checked.
        if (pObject->isVisible()) {
            ++Filled;
            EXPECT_TRUE(pObject->property("animated").toBool());
        }
    }
    // Without this count the test would pass when the search finds nothing, as the loop body would
    // never run.
    EXPECT_EQ(Filled, 5);
}

// Given an object dragged out of its slot, when the pointer leaves the slot, the widget and the window, then the
// cursor stays the drag's crosshair until the release ends the drag.
TEST_F(ContainerControllerTest, AnObjectDraggedOutOfItsSlotKeepsTheCrosshairUntilTheRelease)
{
    TMouseCursorController& Cursor = useCursorController();
    ASSERT_NO_FATAL_FAILURE(showSecondPage(true));
    const QPointF From = pointOf(22);
    // A move without a button puts the pointer on the slot first, as it would be before a real
    // press.
    mouse(QEvent::MouseMove, From, Qt::NoButton, Qt::NoButton);
    mouse(QEvent::MouseButtonPress, From, Qt::LeftButton, Qt::LeftButton);
    // Nine pixels in one step are past the threshold of four. The drag can begin because the
    // session's slot actions offer a move for the slot.
    mouse(QEvent::MouseMove, From + QPointF(9, 0), Qt::NoButton, Qt::LeftButton);
    ASSERT_EQ(Cursor.currentCursorType(), TMouseCursorController::Crosshair) << "the drag has begun";
    struct TStep
    {
        QPointF point;
        const char* where;
    };
    const QPointF Outside(350, 200);
    for (const TStep& Step : { TStep { pointOf(-1), "between the slots" }, TStep { pointOf(23), "on the next slot" },
             TStep { Outside, "beside the widget" } }) {
        mouse(QEvent::MouseMove, Step.point, Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(Cursor.currentCursorType(), TMouseCursorController::Crosshair) << Step.where;
    }
    // The release happens over no drop target, so ending the drag must not depend on a widget
    // taking the object.
    mouse(QEvent::MouseButtonRelease, Outside, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(Cursor.currentCursorType(), TMouseCursorController::Default) << "the release ends the drag";
}

// Given an object dragged over a container, then a container that takes objects shows the crosshair and a white
// border, one that takes none the crosshair-reject cursor and a red border, over its free area and its slots alike;
// beside the widget neither shows.
TEST_F(ContainerControllerTest, ADragOverAContainerShowsWhetherItTakesTheObject)
{
    TMouseCursorController& Cursor = useCursorController();
    struct TCase
    {
        bool updatable;
        int slot;
        const char* where;
    };
    const TCase Cases[] = {
        { true, -1, "between the slots of a container that takes objects" },
        { true, 22, "on a full slot of a container that takes objects" },
        { true, 27, "on an empty slot of a container that takes objects" },
        { false, -1, "between the slots of a container that takes none" },
        { false, 22, "on a full slot of a container that takes none" },
        { false, 27, "on an empty slot of a container that takes none" },
    };
    for (const TCase& Case : Cases) {
        ASSERT_NO_FATAL_FAILURE(showSecondPage(Case.updatable));
        // Looked up anew for each case, after the page has been shown again.
        auto* pBorder = m_pController->widgetQuickItem()->findChild<QQuickItem*>(QStringLiteral("dragBorder"));
        ASSERT_NE(pBorder, nullptr);
        dragOver(pointOf(Case.slot));
        EXPECT_EQ(Cursor.currentCursorType(),
            Case.updatable ? TMouseCursorController::Crosshair : TMouseCursorController::CrosshairReject)
            << Case.where;
        EXPECT_TRUE(pBorder->isVisible()) << Case.where;
        EXPECT_EQ(pBorder->property("border").value<QObject*>()->property("color").value<QColor>(),
            QColor(Case.updatable ? Qt::white : Qt::red))
            << Case.where;

        // Off the widget the drag's plain crosshair is expected in all cases, so a refusing
        // container has to take back its reject cursor as well as its border.
        mouse(QEvent::MouseMove, QPointF(350, 200), Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(Cursor.currentCursorType(), TMouseCursorController::Crosshair) << "left: " << Case.where;
        EXPECT_FALSE(pBorder->isVisible()) << "left: " << Case.where;
        mouse(QEvent::MouseButtonRelease, QPointF(350, 200), Qt::LeftButton, Qt::NoButton);
        // The loop starts a new drag in the next case, which must not meet the payload of this
        // one.
        m_pDragAndDrop->takeDraggedPayload();
    }
    EXPECT_TRUE(m_Warnings.isEmpty()) << qPrintable(m_Warnings.join('\n'));
}
