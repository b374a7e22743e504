/*
 * Runs a TMapWindowController against a QML pane in a real window and checks what it publishes and
 * how it changes the map's items. A picker and an action provider written for the tests decide
 * which field and which actions lie under a point. A test sets the provider's actions, calls a
 * controller slot or sends mouse events to the window, and then reads the recorder connected to
 * publishGameAction, a signal spy or the items' properties. The session hands out the same shared
 * objects throughout, so actions changed after setGameSession still reach the controller. The
 * context menu, dialog stack and cursor controllers are process-wide instances, so they must be
 * cleared before the next test.
 */
#include "config/QtRenderer.h"
#include "config/TClientOptions.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gamewindow/shell/TDialogControllerBase.h"
#include "gamewindow/shell/TDialogStackController.h"
#include "gamewindow/pointer/TDragAndDropController.h"
#include "gamewindow/pointer/TMouseCursorController.h"
#include "gamewindow/window/TMapWindowController.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionShowLenshelp.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/objects/TGameActionMoveObject.h"
#include "gameactions/actions/objects/TGameActionShowSplitStackDialog.h"
#include "gameactions/actions/player/TGameActionCreature.h"
#include "gameactions/actions/player/TGameActionTargetSelected.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateContext.h"
#include "gameactions/contexts/TObjectApperanceTypeGameActionContext.h"
#include "input/keyboard/MouseControlSchemes.h"
#include "input/keyboard/TMouseInputToGameActionMapper.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "client/RegisterQmlTypes.h"
#include "gamewindow/pointer/TLenshelpManager.h"
#include "renderer/TWorldMapCamera.h"
#include "support/TIdleGameSession.h"
#include "support/TScopedActiveRenderer.h"
#include "worldmap/TWorldMapGameActionProvider.h"
#include "worldmap/TWorldMapPicker.h"
#include "worldmap/TWorldMapViewport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

using zarno::gamewindow::TMapWindowController;
using TActions = std::vector<std::shared_ptr<zarno::input::IGameAction>>;

// The actions a test chooses, wherever the point is; remembers the last point asked.
class TChosenActionProvider : public zarno::worldmap::TWorldMapGameActionProvider
{
public:
    // Both base arguments are null because the override below answers from the fields of this
    // class and never calls the base.
    TChosenActionProvider()
        : TWorldMapGameActionProvider(nullptr, nullptr)
    {
    }
    TActions getGameActions(const QPoint& Pixel) const override
    {
        lastPixel = Pixel;
        return actions;
    }

    TActions actions;
    // Mutable because getGameActions is const. A test that presets this point can also tell from
    // its unchanged value that no lookup took place.
    mutable QPoint lastPixel;
};

// A map where a field lies under every point left of x = 400 and nothing lies beyond.
class TStripPicker : public zarno::worldmap::TWorldMapPicker
{
public:
    TStripPicker()
        : TWorldMapPicker(nullptr, nullptr, nullptr)
    {
    }
    TPickResult pick(int PixelX, int PixelY) const override
    {
        TPickResult Result;
        // x = 399 is the last column with a field. From 400 on the coordinate is left as the
        // result was constructed, so only found tells that there is none.
        Result.found = PixelX < 400;
        if (Result.found) {
            // Integer division by 32 turns pixels into fields: (200, 64) gives (1006, 1002, 7),
            // and x from 96 to 127 gives 1003. The drop test repeats this sum for its expected
            // destination, so the two must change together.
            Result.coordinate = zarno::worldmap::TWorldMapCoordinate(1000 + PixelX / 32, 1000 + PixelY / 32, 7);
        }
        return Result;
    }
};

// Hands the controller the test's own camera, picker and provider. The getters return the same
// shared objects on every call, and the fields are public so that a test can change the offered
// actions between two calls.
class TMapTestSession : public testsupport::TIdleGameSession
{
public:
    std::shared_ptr<zarno::renderer::TWorldMapCamera> getWorldMapCamera() const override { return pCamera; }
    std::shared_ptr<zarno::worldmap::TWorldMapPicker> getWorldMapPicker() const override { return pPicker; }
    std::shared_ptr<zarno::worldmap::TWorldMapGameActionProvider> getWorldMapGameActionProvider() const override
    {
        return pProvider;
    }

    std::shared_ptr<zarno::renderer::TWorldMapCamera> pCamera = std::make_shared<zarno::renderer::TWorldMapCamera>();
    std::shared_ptr<TStripPicker> pPicker = std::make_shared<TStripPicker>();
    std::shared_ptr<TChosenActionProvider> pProvider = std::make_shared<TChosenActionProvider>();
};

// Derives from QObject so that it can be the receiver of a connection, which Qt then cuts when the
// recorder is destroyed. Actions are kept as shared pointers, so comparing pointers shows that the
// very action offered was published and not an equal one.
class TMapActionRecorder : public QObject
{
public:
    std::vector<std::shared_ptr<zarno::input::IGameAction>> actions;
    void record(const std::shared_ptr<zarno::input::IGameAction>& pAction) { actions.push_back(pAction); }
};

// A dialog without a QML item: createDialogItem does nothing, so the object can be put on the
// dialog stack with null constructor arguments, just to occupy it.
class TStandingMapDialog : public zarno::gamewindow::TDialogControllerBase
{
public:
    using TDialogControllerBase::TDialogControllerBase;

protected:
    void createDialogItem() override { }
};

// Builds a move whose source is field (1003, 1003, 7), the field TStripPicker reports for the
// point (100, 100). A drop at that point therefore lands on the object's own field.
std::shared_ptr<zarno::input::TGameActionMoveObject> moveOf(int Count)
{
    return std::make_shared<zarno::input::TGameActionMoveObject>(
        std::make_shared<zarno::input::TLocationWorldMapCoordinateContext>(
            zarno::worldmap::TWorldMapCoordinate(1003, 1003, 7)),
        std::make_shared<zarno::input::TObjectApperanceTypeGameActionContext>(3031), Count);
}

class MapWindowControllerTest : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, since the pane built in SetUp can only be
    // created when its QML types are known.
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    void SetUp() override
    {
        // Clicks are translated through the selected scheme, so it has to be registered under its
        // number before that number is selected.
        m_pMouseTable->registerControlScheme(1, zarno::input::classicMouseControlScheme());
        m_pMouseTable->selectControlScheme(1);
        // The window is as large as the pane, 480 by 352 pixels or 15 by 11 fields of 32. The pane
        // sits at the window's origin, so window points and map item points are the same numbers.
        m_Window.resize(480, 352);
        m_Window.show();
        QQmlComponent Component(&m_Engine);
        // The root item declares the properties this test pane offers around the map: unusedWidth,
        // the scale factor and the controller. The URL given with the data is the base against
        // which the QML engine resolves relative names, here qrc:/qml.
        Component.setData("import QtQuick 2.5\n"
                          "Item { objectName: \"mapWindowPane\"; property int unusedWidth: 0;"
                          " property real mapWindowScaleFactor: 1.0; property var mapWindowController: null;"
                          " width: 480; height: 352; MapWindow { anchors.fill: parent } }",
            QUrl(QStringLiteral("qrc:/qml/MapWindowTestPane.qml")));
        m_pPane = qobject_cast<QQuickItem*>(Component.create());
        // A fatal failure here ends SetUp and skips the test body, but TearDown still runs. It
        // copes, as resetting an empty pointer and deleting a null one do nothing.
        ASSERT_NE(m_pPane, nullptr) << Component.errorString().toStdString();
        // Sets the visual parent only. Ownership stays with the fixture, which is why TearDown
        // deletes the pane itself.
        m_pPane->setParentItem(m_Window.contentItem());
        // Takes the pane as an argument, so it can be created and made known to QML only after the
        // pane exists.
        m_pDragAndDrop = new zarno::gamewindow::TDragAndDropController(m_pPane, nullptr);
        m_Engine.rootContext()->setContextProperty(QStringLiteral("zarnoDragAndDropController"), m_pDragAndDrop);
        m_pController = std::make_unique<TMapWindowController>(&m_Engine, m_pPane, m_pOptions, m_pMouseTable, nullptr);
        QObject::connect(
            m_pController.get(), &TMapWindowController::publishGameAction, &m_Published, &TMapActionRecorder::record);
        // Comes after the connection, so that anything published while the session is being set
        // would be recorded too.
        m_pController->setGameSession(m_pSession);
    }
    void TearDown() override
    {
        // The controller was built on the raw pane pointer and goes first, while the pane, the
        // engine and the process-wide controllers are still there.
        m_pController.reset();
        // The process-wide controllers a test sets, gone also when a failed assertion left the test early.
        zarno::gamewindow::TContextMenuController::setInstance(nullptr);
        zarno::gamewindow::TDialogStackController::setInstance(nullptr);
        zarno::gamewindow::TMouseCursorController::setInstance(nullptr);
        // The engine outlives this function, so the name is set to null before the pane goes and
        // QML is not left with the old pointer.
        m_Engine.rootContext()->setContextProperty(
            QStringLiteral("zarnoDragAndDropController"), QVariant::fromValue<QObject*>(nullptr));
        delete m_pPane;
    }

    QQuickItem* mapItem() const { return zarno::qmlcomponents::findDescendantItem(m_pPane, "mapWindow"); }
    // Button is the one that changed and Buttons are those still held after the event, so a move
    // passes NoButton with the held ones in Buttons. sendEvent delivers synchronously, and the
    // spies can be read right after the call.
    void mouse(QEvent::Type Type, Qt::MouseButton Button, Qt::MouseButtons Buttons, QPointF Point,
        Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        QMouseEvent Event(Type, Point, Point, m_Window.mapToGlobal(Point.toPoint()), Button, Buttons, Modifiers);
        QCoreApplication::sendEvent(&m_Window, &Event);
    }
    // Starts a drag of Move and drops it at Point with the modifiers held at the drop.
    void dropAt(const std::shared_ptr<zarno::input::TGameActionMoveObject>& pMove, QPoint Point,
        Qt::KeyboardModifiers Modifiers)
    {
        // The order matters: startDrag supplies the payload, the confirmation supplies the
        // modifiers, and only then does the controller handle the drop that uses both.
        m_pDragAndDrop->startDrag(nullptr, pMove);
        // The slot is called by name, so a renamed slot or a different argument type compiles and
        // only fails at run time, with a warning and a false result.
        QMetaObject::invokeMethod(m_pDragAndDrop, "onDragAndDropConfirmed", Q_ARG(Qt::KeyboardModifiers, Modifiers));
        m_pController->onMapWindowDragDropped(Point.x(), Point.y());
    }

    // Members are destroyed in reverse order, so the engine, declared first, outlives the window,
    // the options and the session.
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    QQuickItem* m_pPane = nullptr;
    zarno::gamewindow::TDragAndDropController* m_pDragAndDrop = nullptr;
    std::shared_ptr<zarno::config::TClientOptions> m_pOptions = std::make_shared<zarno::config::TClientOptions>();
    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> m_pMouseTable
        = std::make_shared<zarno::input::TMouseInputToGameActionMapper>();
    std::shared_ptr<TMapTestSession> m_pSession = std::make_shared<TMapTestSession>();
    std::unique_ptr<TMapWindowController> m_pController;
    TMapActionRecorder m_Published;
};

TEST_F(MapWindowControllerTest, AClickPublishesTheFirstBoundActionOrOpensTheOrderedMenu)
{
    const auto pMenu = std::make_shared<zarno::gamewindow::TContextMenuController>();
    zarno::gamewindow::TContextMenuController::setInstance(pMenu);
    const auto pWalk
        = std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_PlayerMovementIntent);
    const auto pLook = std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_Look);
    const auto pMenuAction
        = std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_ContextMenu);
    const auto pAttack = std::make_shared<zarno::input::TGameActionCreature>(zarno::input::GAMEACTION_Attack, 77);

    // Nothing the table binds to a plain left click: nothing happens.
    m_pSession->pProvider->actions = { pLook };
    m_pController->onMapWindowClicked(64, 96, Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(m_Published.actions.empty());
    // The camera maps the item's point to the map pixel asked for.
    EXPECT_EQ(m_pSession->pProvider->lastPixel, QPoint(64, 96));

    // The look action comes first but has no binding for a plain left click, so the walk action
    // behind it must be chosen. This tells the first bound action from the first one in the list.
    m_pSession->pProvider->actions = { pLook, pWalk };
    m_pController->onMapWindowClicked(64, 96, Qt::LeftButton, Qt::NoModifier);
    ASSERT_EQ(m_Published.actions.size(), 1u);
    EXPECT_EQ(m_Published.actions.front(), pWalk);

    // Ctrl with the left button is bound to the menu, which lists the actions in its own order.
    m_Published.actions.clear();
    // The order differs on purpose from the menu's: attack is offered before look, yet look must
    // be the first entry.
    m_pSession->pProvider->actions = { pAttack, pWalk, pMenuAction, pLook };
    m_pController->onMapWindowClicked(64, 96, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_TRUE(m_Published.actions.empty());
    // Each entry publishes its action: look first, then attack; walking and the menu itself are not listed.
    TMapActionRecorder Chosen;
    // Menu entries publish through the menu's own signal and not through the controller's. That is
    // why m_Published stays empty after the click and a second recorder is needed.
    QObject::connect(pMenu.get(), &zarno::gamewindow::TContextMenuController::publishGameAction, &Chosen,
        &TMapActionRecorder::record);
    // Held by value, so the loop runs over its own list of entries whatever triggering one does to
    // the menu's list.
    const auto Entries = pMenu->entries();
    for (auto* pEntry : Entries) {
        if (!pEntry->isSeparator()) {
            pEntry->trigger();
        }
    }
    ASSERT_EQ(Chosen.actions.size(), 2u);
    EXPECT_EQ(Chosen.actions[0], pLook);
    EXPECT_EQ(Chosen.actions[1], pAttack);
    zarno::gamewindow::TContextMenuController::setInstance(nullptr);
}

TEST_F(MapWindowControllerTest, TheViewTurnsPressesIntoClicksDualClicksAndOneDragPerPress)
{
    QSignalSpy Clicked(mapItem(), SIGNAL(mapWindowClicked(int, int, int, int)));
    QSignalSpy Dragged(mapItem(), SIGNAL(mapWindowStartDrag(int, int, QObject*)));

    // Both buttons go down, then come up one after the other. The first release must stay silent,
    // because the click is due only when the second button is up; it is then reported once, as the
    // middle button.
    mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPointF(100, 100));
    mouse(QEvent::MouseButtonPress, Qt::RightButton, Qt::LeftButton | Qt::RightButton, QPointF(100, 100));
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::RightButton, QPointF(100, 100));
    EXPECT_EQ(Clicked.count(), 0);
    mouse(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, QPointF(100, 100), Qt::ShiftModifier);
    ASSERT_EQ(Clicked.count(), 1);
    EXPECT_EQ(Clicked.front().at(2).toInt(), int(Qt::MiddleButton));
    // Shift was held at the last release, yet the dual click reports no modifier, unlike the
    // single click further down.
    EXPECT_EQ(Clicked.front().at(3).toInt(), int(Qt::NoModifier));

    Clicked.clear();
    mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPointF(100, 100));
    // Three pixels from the press are not yet a drag, four are. The move to 120 belongs to the
    // same press and must not start a second one.
    mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPointF(103, 100));
    EXPECT_EQ(Dragged.count(), 0);
    mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPointF(104, 100));
    mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPointF(120, 100));
    ASSERT_EQ(Dragged.count(), 1);
    // The drag reports x = 100, where the button went down, and not 104, where the threshold was
    // reached. The object picked up is thus the one that was pressed.
    EXPECT_EQ(Dragged.front().at(0).toInt(), 100);
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPointF(120, 100));
    EXPECT_EQ(Clicked.count(), 0) << "a drag is no click";

    mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPointF(50, 60));
    // Alt is held only at the release, so the value checked below shows that a single click takes
    // its modifiers from the release event.
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPointF(50, 60), Qt::AltModifier);
    ASSERT_EQ(Clicked.count(), 1);
    EXPECT_EQ(Clicked.front().at(0).toInt(), 50);
    EXPECT_EQ(Clicked.front().at(2).toInt(), int(Qt::LeftButton));
    EXPECT_EQ(Clicked.front().at(3).toInt(), int(Qt::AltModifier));
}

TEST_F(MapWindowControllerTest, DragsNeedAMoveAndDropsNeedAField)
{
    const auto pMove = moveOf(25);
    // An empty field offers no move: no drag starts.
    m_pSession->pProvider->actions = { std::make_shared<zarno::input::gameactions::TGameActionSimple>(
        zarno::input::GAMEACTION_PlayerMovementIntent) };
    m_pController->onMapWindowStartDrag(100, 100, mapItem());
    EXPECT_FALSE(m_pDragAndDrop->isDragging());
    m_pSession->pProvider->actions = { pMove };
    m_pController->onMapWindowStartDrag(100, 100, mapItem());
    EXPECT_TRUE(m_pDragAndDrop->isDragging());
    // Takes the payload out again, so that the drops below start without a drag left over from
    // this one.
    m_pDragAndDrop->takeDraggedPayload();

    m_pOptions->setBoolOption(zarno::config::EClientOption::dragAndDropDefaultActionIsMoveAll, true);
    struct Case
    {
        const char* name;
        QPoint point;
        Qt::KeyboardModifiers modifiers;
        // Compared with the type of the one published action. 0 marks a row in which nothing may
        // be published and the move may get no destination.
        int publishedType;
    };
    const std::vector<Case> Cases = {
        { "Ctrl with move-all asks for the amount", QPoint(200, 64), Qt::ControlModifier, 80 },
        { "a plain drop moves all", QPoint(200, 64), Qt::NoModifier, 39 },
        { "Shift never asks", QPoint(200, 64), Qt::ShiftModifier | Qt::ControlModifier, 39 },
        { "onto its own field never asks", QPoint(100, 100), Qt::ControlModifier, 39 },
        { "no field under the drop publishes nothing", QPoint(450, 64), Qt::ControlModifier, 0 },
    };
    for (const Case& Row : Cases) {
        m_Published.actions.clear();
        // Each row needs a new move, because a drop writes the destination into it. A reused one
        // would carry the field of the previous row and spoil the null check.
        const auto pDropped = moveOf(25);
        dropAt(pDropped, Row.point, Row.modifiers);
        if (Row.publishedType == 0) {
            EXPECT_TRUE(m_Published.actions.empty()) << Row.name;
            EXPECT_EQ(pDropped->destinationLocationContext(), nullptr) << Row.name;
            continue;
        }
        ASSERT_EQ(m_Published.actions.size(), 1u) << Row.name;
        EXPECT_EQ(m_Published.actions.front()->type(), Row.publishedType) << Row.name;
        // The destination is set in every row that publishes, also when the amount is asked for
        // first. For the point (200, 64) it must be (1006, 1002, 7).
        const auto* pDestination = dynamic_cast<const zarno::input::TLocationWorldMapCoordinateContext*>(
            pDropped->destinationLocationContext().get());
        ASSERT_NE(pDestination, nullptr) << Row.name;
        EXPECT_EQ(pDestination->coordinate(),
            zarno::worldmap::TWorldMapCoordinate(1000 + Row.point.x() / 32, 1000 + Row.point.y() / 32, 7))
            << Row.name;
    }

    // Without a payload a drop does nothing.
    m_Published.actions.clear();
    // The row before this dropped its payload where no field lies. This point has a field, so an
    // empty result also shows that the failed drop used its payload up.
    m_pController->onMapWindowDragDropped(200, 64);
    EXPECT_TRUE(m_Published.actions.empty());
}

TEST_F(MapWindowControllerTest, HoveringUnderADialogFindsNothing)
{
    auto pCursor = std::make_shared<zarno::gamewindow::TMouseCursorController>(&m_Engine, m_pOptions);
    zarno::gamewindow::TMouseCursorController::setInstance(pCursor);
    m_pOptions->setBoolOption(zarno::config::EClientOption::mouseAnimatedCursor, true);
    // An action is on offer, so a lookup would have something to find. The result below must come
    // from the dialog and not from an empty field.
    m_pSession->pProvider->actions = { std::make_shared<zarno::input::gameactions::TGameActionSimple>(
        zarno::input::GAMEACTION_PlayerMovementIntent) };
    QCursor::setPos(m_Window.mapToGlobal(QPoint(100, 100)));
    m_pController->onMapWindowEntered();

    auto pStack = std::make_shared<zarno::gamewindow::TDialogStackController>(nullptr);
    zarno::gamewindow::TDialogStackController::setInstance(pStack);
    TStandingMapDialog Dialog(nullptr, nullptr, nullptr);
    pStack->moveToTop(&Dialog);
    // A value no point of the map can give. It is set after entering the map, so a lookup made by
    // onMapWindowEntered does not count.
    m_pSession->pProvider->lastPixel = QPoint(-1, -1);
    m_pController->updateBeforeRenderFrame();
    EXPECT_EQ(m_pSession->pProvider->lastPixel, QPoint(-1, -1)) << "no actions were asked for";
    EXPECT_EQ(pCursor->currentCursorType(), zarno::gamewindow::TMouseCursorController::Default);

    // The stack was given the address of a local dialog, so the dialog is taken off before it goes
    // out of scope.
    pStack->remove(&Dialog);
    zarno::gamewindow::TDialogStackController::setInstance(nullptr);
    m_pController->onMapWindowExited();
    zarno::gamewindow::TMouseCursorController::setInstance(nullptr);
}

TEST_F(MapWindowControllerTest, LensHelpGivesOneRectanglePerFrameAndOneHideOnLeaving)
{
    auto pCursor = std::make_shared<zarno::gamewindow::TMouseCursorController>(&m_Engine, m_pOptions);
    zarno::gamewindow::TMouseCursorController::setInstance(pCursor);
    const auto pLenshelp = std::make_shared<zarno::qmlcomponents::TLenshelpManager>(&m_Engine, m_pPane);
    // The fixture's controller was built without a lens help manager, so this test replaces it.
    // The old controller's connection and session go with it, and both have to be set up again.
    m_pController = std::make_unique<TMapWindowController>(&m_Engine, m_pPane, m_pOptions, m_pMouseTable, pLenshelp);
    QObject::connect(
        m_pController.get(), &TMapWindowController::publishGameAction, &m_Published, &TMapActionRecorder::record);
    m_pController->setGameSession(m_pSession);
    pLenshelp->enableLenshelp();
    ASSERT_TRUE(zarno::qmlcomponents::TLenshelpManager::isLenshelpModeActive());
    QCursor::setPos(m_Window.mapToGlobal(QPoint(100, 100)));
    // Makes sure that the platform really moved the pointer. Otherwise the frames below would look
    // up a point outside the map and fail for a misleading reason.
    ASSERT_TRUE(mapItem()->contains(mapItem()->mapFromGlobal(QCursor::pos())));
    m_pController->onMapWindowEntered();

    // Keeps just the show and close actions in the order they were published, so any other action
    // the controller publishes does not disturb the comparison.
    const auto lensActions = [this]() {
        std::vector<int> Types;
        for (const auto& pAction : m_Published.actions) {
            if (pAction->type() == zarno::input::GAMEACTION_ShowLenshelp
                || pAction->type() == zarno::input::GAMEACTION_CloseLenshelp) {
                Types.push_back(pAction->type());
            }
        }
        return Types;
    };
    const auto pHelp = std::make_shared<zarno::input::TGameActionShowLenshelp>(
        5, zarno::worldmap::TWorldMapCoordinate(3, 2, 1));
    m_pSession->pProvider->actions = { pHelp };
    // Two frames over the same field give two show actions: the rectangle is published anew each
    // frame and not only when it changes.
    m_pController->updateBeforeRenderFrame();
    m_pController->updateBeforeRenderFrame();
    EXPECT_EQ(lensActions(),
        (std::vector<int> { zarno::input::GAMEACTION_ShowLenshelp, zarno::input::GAMEACTION_ShowLenshelp }));
    // The field's corner at ((3 + 1) * 32, (2 + 1) * 32), two pixels out, one field and four pixels wide.
    const QPointF Corner = mapItem()->mapToScene(QPointF(128, 96));
    EXPECT_DOUBLE_EQ(pHelp->highlightX(), Corner.x() - 2);
    EXPECT_DOUBLE_EQ(pHelp->highlightY(), Corner.y() - 2);
    EXPECT_DOUBLE_EQ(pHelp->highlightWidth(), 36);

    // With no action left under the pointer, the first frame publishes one close and the second
    // nothing more, so the list grows from two entries to three.
    m_pSession->pProvider->actions.clear();
    m_pController->updateBeforeRenderFrame();
    m_pController->updateBeforeRenderFrame();
    EXPECT_EQ(lensActions(),
        (std::vector<int> { zarno::input::GAMEACTION_ShowLenshelp, zarno::input::GAMEACTION_ShowLenshelp,
            zarno::input::GAMEACTION_CloseLenshelp }));

    // The mode is asked through a static function and so is not tied to this test's manager. It is
    // switched off here so that later tests do not start in it.
    pLenshelp->disableLenshelp();
    m_pController->onMapWindowExited();
    m_pController.reset();
    zarno::gamewindow::TMouseCursorController::setInstance(nullptr);
}

TEST_F(MapWindowControllerTest, TheOverlaysStackInTheirOrderAndTheNumbersFollowTheirOption)
{
    // Bottom to top: creature HUDs, speech bubbles, rising numbers, the map's input areas, the tutorial's markers.
    const QStringList Order = { "worldmapCreatureHUDOverlay", "speechBubbleOvelay", "numericalEffectOverlay",
        "mapWindowMouseArea", "mapWindowDropArea", "tutorialMarkerOverlay" };
    // Items with equal z are painted in child order, later ones on top. The loop therefore checks
    // that each z is 0 and that the indices rise; other children may lie in between.
    const QList<QQuickItem*> Layers = mapItem()->childItems();
    int Below = -1;
    for (const QString& Name : Order) {
        const auto Found = std::find_if(
            Layers.begin(), Layers.end(), [&Name](const QQuickItem* pLayer) { return pLayer->objectName() == Name; });
        ASSERT_NE(Found, Layers.end()) << Name.toStdString();
        EXPECT_EQ((*Found)->z(), 0.0) << Name.toStdString();
        const int Index = static_cast<int>(Found - Layers.begin());
        EXPECT_GT(Index, Below) << Name.toStdString();
        Below = Index;
    }

    QQuickItem* pNumbers = zarno::qmlcomponents::findDescendantItem(mapItem(), "numericalEffectOverlay");
    EXPECT_TRUE(pNumbers->clip());
    // Goes through hidden, shown and hidden again, so that both changes are seen and not just the
    // starting state.
    for (const bool Show : { false, true, false }) {
        m_pOptions->setBoolOption(zarno::config::EClientOption::gameWindowShowTextualEffects, Show);
        m_pController->onMapWindowControllerOptionsChanged();
        EXPECT_EQ(pNumbers->isVisible(), Show);
    }
}

TEST_F(MapWindowControllerTest, TheSoftwareRendererTurnsTheLightMapOff)
{
    testsupport::TScopedActiveRenderer Renderer(zarno::config::EQtRenderer::DesktopOpenGL);
    m_pOptions->setBoolOption(zarno::config::EClientOption::lightEffectsEnabled, true);
    m_pController->onMapWindowControllerOptionsChanged();
    EXPECT_TRUE(m_pController->useLightMap());
    // Created after the first update, so it counts only what follows: one signal for the change of
    // renderer and none for the repeated call.
    QSignalSpy Changed(m_pController.get(), &TMapWindowController::renderOptionsChanged);
    Renderer.choose(zarno::config::EQtRenderer::SoftwareSceneGraph);
    m_pController->onMapWindowControllerOptionsChanged();
    EXPECT_FALSE(m_pController->useLightMap());
    m_pController->onMapWindowControllerOptionsChanged();
    EXPECT_EQ(Changed.count(), 1) << "unchanged options are not announced";
}

// The light map is never shown by itself: it lies scaled to whole fields in a hidden container of the world's size
// that cuts it off, and the blend that multiplies it over the world exists only while the light map is in use and the
// scene graph runs shaders. This window draws with the software scene graph: whatever renderer the options name, the
// blend stays away, since it would draw the map black there (the end-to-end light tests see it under OpenGL).
TEST_F(MapWindowControllerTest, TheLightMapLiesScaledInAHiddenContainerAndItsBlendNeedsAShaderSceneGraph)
{
    QQuickItem* pLight = zarno::qmlcomponents::findDescendantItem(m_pPane, "lightmap");
    QQuickItem* pWorld = zarno::qmlcomponents::findDescendantItem(m_pPane, "worldmap");
    QQuickItem* pLoader = zarno::qmlcomponents::findDescendantItem(m_pPane, "lightBlendLoader");
    ASSERT_TRUE(pLight && pWorld && pLoader);
    EXPECT_EQ(pLight->scale(), 32.0);
    QQuickItem* pContainer = pLight->parentItem();
    EXPECT_FALSE(pContainer->isVisible());
    EXPECT_TRUE(pContainer->clip());
    EXPECT_EQ(pContainer->parentItem(), pWorld->parentItem());
    EXPECT_EQ(QRectF(pContainer->position(), pContainer->size()), QRectF(pWorld->position(), pWorld->size()));
    EXPECT_EQ(pLoader->parentItem(), pWorld->parentItem());

    // The loop below rests on this. With a scene graph that runs shaders the blend could become
    // active and the expectations would no longer hold.
    ASSERT_EQ(m_Window.rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
    m_pOptions->setBoolOption(zarno::config::EClientOption::lightEffectsEnabled, true);
    using zarno::config::EQtRenderer;
    testsupport::TScopedActiveRenderer Renderer(EQtRenderer::DesktopOpenGL);
    for (const EQtRenderer Named : { EQtRenderer::DesktopOpenGL, EQtRenderer::SoftwareSceneGraph }) {
        Renderer.choose(Named);
        m_pController->onMapWindowControllerOptionsChanged();
        // Here the renderer named in the options decides, while the blend below depends on the
        // scene graph in use. With DesktopOpenGL named, the light map is on and the loader still
        // stays empty.
        EXPECT_EQ(m_pController->useLightMap(), Named != EQtRenderer::SoftwareSceneGraph) << int(Named);
        EXPECT_FALSE(pLoader->property("active").toBool()) << int(Named);
        EXPECT_EQ(pLoader->property("item").value<QObject*>(), nullptr) << int(Named);
        EXPECT_TRUE(pWorld->isVisible()) << int(Named);
    }
}

// Each frame the light map's first field goes where the viewport volume's first field is drawn: the container's
// corner shows the visible top-left subfield, one field and the step's remainder in from the volume's corner.
TEST_F(MapWindowControllerTest, EachFrameMovesTheLightMapUnderTheVisibleFields)
{
    QQuickItem* pLight = zarno::qmlcomponents::findDescendantItem(m_pPane, "lightmap");
    ASSERT_NE(pLight, nullptr);
    const testsupport::TScopedActiveRenderer Renderer(zarno::config::EQtRenderer::DesktopOpenGL);
    m_pOptions->setBoolOption(zarno::config::EClientOption::lightEffectsEnabled, true);
    m_pController->onMapWindowControllerOptionsChanged();
    ASSERT_TRUE(m_pController->useLightMap());

    const auto pViewport = m_pSession->getWorldMapViewport();
    const struct
    {
        zarno::worldmap::TWorldMapSubfieldCoordinate centre;
        QPointF position;
    } Frames[] = {
        { { 32000, 32000, 7 }, { -32, -32 } },
        { { 32010, 31995, 7 }, { -42, -59 } },
        { { 32000, 32000, 10 }, { -32, -32 } },
    };
    for (const auto& Frame : Frames) {
        pViewport->setCenterSubfieldCoordinate(Frame.centre);
        m_pController->updateBeforeRenderFrame();
        EXPECT_EQ(pLight->position(), Frame.position) << Frame.centre.x << ", " << Frame.centre.y;
    }

    // Without a session the light map stays where it was.
    m_pController->setGameSession(nullptr);
    // With a session this centre would give (-40, -40), as 32040 leaves a remainder of 8. Keeping
    // the last frame's (-32, -32) shows that the update was skipped.
    pViewport->setCenterSubfieldCoordinate({ 32040, 32040, 7 });
    m_pController->updateBeforeRenderFrame();
    EXPECT_EQ(pLight->position(), Frames[2].position);
}

// The options' antialiasing mode is the filter the scaled map is drawn with: smooth for antialiasing only.
TEST_F(MapWindowControllerTest, TheAntialiasingModeChoosesTheFilterOfTheScaledMap)
{
    QQuickItem* pWorld = zarno::qmlcomponents::findDescendantItem(mapItem(), "worldmap");
    ASSERT_NE(pWorld, nullptr);
    const struct
    {
        int mode;
        // Mode 1 stands before each of the other two, so both false results are real changes and
        // not a value left from the row before.
        bool smooth;
    } Rows[] = { { 1, true }, { 2, false }, { 1, true }, { 0, false } };
    for (const auto& Row : Rows) {
        m_pOptions->setIntOption(zarno::config::EClientOption::antialiasingMode, Row.mode);
        m_pController->onMapWindowControllerOptionsChanged();
        EXPECT_EQ(pWorld->property("smoothTextureFiltering").toBool(), Row.smooth) << "mode " << Row.mode;
    }
}

TEST_F(MapWindowControllerTest, TheChosenTargetBecomesTheTargetSelectedActionAndTheUnusedWidthIsPassedOn)
{
    const auto pSelected = std::make_shared<zarno::input::TGameActionTargetSelected>(
        std::make_shared<zarno::input::TLocationWorldMapCoordinateContext>(
            zarno::worldmap::TWorldMapCoordinate(1001, 1001, 7)),
        nullptr);
    // The walk action comes first, so the test fails if the controller simply takes the first
    // action instead of looking for the target selection.
    m_pSession->pProvider->actions = { std::make_shared<zarno::input::gameactions::TGameActionSimple>(
                                           zarno::input::GAMEACTION_PlayerMovementIntent),
        pSelected };
    // Invoking a signal by name emits it, so this also covers the connection from the QML item to
    // the controller.
    QMetaObject::invokeMethod(mapItem(), "mapWindowTargetSelected", Q_ARG(int, 40), Q_ARG(int, 40));
    ASSERT_EQ(m_Published.actions.size(), 1u);
    EXPECT_EQ(m_Published.actions.front(), pSelected);

    QSignalSpy Width(m_pController.get(), &TMapWindowController::unusedWidthChanged);
    m_pPane->setProperty("unusedWidth", 176);
    ASSERT_EQ(Width.count(), 1);
    EXPECT_EQ(Width.front().at(0).toInt(), 176);
}

} // namespace
