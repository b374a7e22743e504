/*
 * Sends real window events through a drag and checks what the drop areas of a small QML scene hear
 * of it. startDrag() keeps a payload, changes the cursor and shows a preview. From then on mouse
 * moves become enter, move and leave for the area under the pointer, and a left release becomes a
 * drop there, while Escape, a press of a mouse button or loss of activation ends the drag without
 * one. The receiver takes the payload from inside the drop handler, so one that nobody took can
 * still be fetched afterwards. The areas write into a single log, whose text shows the order of
 * events.
 */
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearanceType.h"
#include "appearances/TAppearancesManager.h"
#include "gamewindow/pointer/TDragAndDropController.h"
#include "gamewindow/pointer/TMouseCursorController.h"
#include "gameactions/contexts/IGameActionContext.h"
#include "gameactions/contexts/TDecoItemKitObjectApperanceTypeGameActionContext.h"
#include "gameactions/actions/objects/TGameActionMoveObject.h"
#include "gameactions/contexts/TLiquidObjectApperanceTypeGameActionContext.h"
#include "gameactions/contexts/TObjectApperanceTypeGameActionContext.h"
#include "gameactions/contexts/TUpgradeableObjectApperanceTypeGameActionContext.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "support/TLogCapture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <functional>
#include <map>
#include <memory>

using zarno::gamewindow::TDragAndDropController;
using zarno::gamewindow::TMouseCursorController;
using zarno::input::TGameActionMoveObject;

namespace {

// Object types by id with the flags the preview reads; other ids are unknown.
class TDragTestAppearancesManager : public zarno::appearances::TAppearancesManager
{
public:
    // The flags fit the payloads of the preview test: 101 is the stack, 102 the decoration kit,
    // which is made with 300 as its second number, and 103 the liquid container. 100 and 104 have
    // none.
    TDragTestAppearancesManager()
    {
        add(100, [](zarno::appearances::TAppearanceType&) {});
        add(101, [](zarno::appearances::TAppearanceType& Type) { Type.cumulative = true; });
        add(102, [](zarno::appearances::TAppearanceType& Type) { Type.decoItemKit = true; });
        add(103, [](zarno::appearances::TAppearanceType& Type) { Type.liquidContainer = true; });
        add(104, [](zarno::appearances::TAppearanceType&) {});
        add(300, [](zarno::appearances::TAppearanceType&) {});
    }

    const zarno::appearances::TAppearanceType& appearanceType(
        zarno::appearances::EAppearanceKind Kind, const quint16& Id) const override
    {
        // Ignores Kind and throws std::out_of_range for an unknown id. hasAppearanceType() is the
        // one that checks both.
        return m_Types.at(Id);
    }
    bool hasAppearanceType(zarno::appearances::EAppearanceKind Kind, const quint16& Id) const override
    {
        return Kind == zarno::appearances::EAppearanceKind::OBJECT && m_Types.count(Id) > 0;
    }

private:
    void add(quint16 Id, const std::function<void(zarno::appearances::TAppearanceType&)>& Flag)
    {
        zarno::appearances::TAppearanceType Type;
        Type.id = Id;
        // The flag has to be set before completeFrameGroups(), because the value that call returns
        // is what gets stored.
        Flag(Type);
        m_Types[Id] = Type.completeFrameGroups();
    }

    std::map<quint16, zarno::appearances::TAppearanceType> m_Types;
};

// The view that receives drops: takes the payload and reads the modifiers, as a real receiver does.
class TDropReceiver : public QObject
{
    Q_OBJECT

public:
    // Used unchecked by receive(), so it must point to a live controller before the first drop. A
    // test that replaces the controller has to set it again.
    TDragAndDropController* pController = nullptr;
    QStringList log;
    std::shared_ptr<TGameActionMoveObject> pReceived;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;

    // Invokable because the QML handlers call it, and receive() too, through the context property
    // "receiver".
    Q_INVOKABLE void record(const QString& Line) { log << Line; }
    Q_INVOKABLE void receive(const QString& Area, int X, int Y)
    {
        log << QStringLiteral("%1 drop %2,%3").arg(Area).arg(X).arg(Y);
        // Read while the drop is still being handled, so these are the modifiers of the release
        // itself and not of the moves before it.
        modifiers = pController->keyboardModifiers();
        // Taking hands the payload over and leaves none behind: a second call gives null.
        pReceived = pController->takeDraggedPayload();
    }
};

// Two recording drop areas side by side, one clipped away below them, one with other keys, the source of the drag
// and the preview item, as the game window has them.
const char* const DRAG_TEST_DOCUMENT = R"(
import QtQuick 2.5

Item {
    width: 400
    height: 300

    component RecordingDropArea: DropArea {
        keys: [ "application/x-move-zarno-object" ]
        onEntered: receiver.record(objectName + " enter " + drag.x + "," + drag.y)
        onPositionChanged: receiver.record(objectName + " move " + drag.x + "," + drag.y)
        onExited: receiver.record(objectName + " leave")
        onDropped: receiver.receive(objectName, drop.x, drop.y)
    }

    MouseArea { objectName: "source"; x: 0; y: 0; width: 50; height: 50 }
    RecordingDropArea { objectName: "first"; x: 100; y: 0; width: 100; height: 100 }
    RecordingDropArea { objectName: "second"; x: 200; y: 0; width: 100; height: 100 }
    Item {
        x: 0; y: 150; width: 50; height: 50
        clip: true
        RecordingDropArea { objectName: "clipped"; x: 0; y: 0; width: 300; height: 50 }
    }
    DropArea {
        objectName: "otherKeys"; x: 0; y: 250; width: 400; height: 50
        keys: [ "application/x-spell" ]
        onEntered: receiver.record(objectName + " enter")
    }
    Item {
        objectName: "dragApperanceInstanceIcon"
        property int typeid: 0
        property int cumulativeCount: 1
        property int liquidType: 0
        property int hookDirection: 0
        width: 32; height: 32
        visible: false
    }
}
)";

// The object may be null, which gives a payload that has nothing to preview.
std::shared_ptr<TGameActionMoveObject> movePayload(std::shared_ptr<zarno::input::IGameActionContext> pObject)
{
    return std::make_shared<TGameActionMoveObject>(nullptr, std::move(pObject), 1);
}

std::shared_ptr<TGameActionMoveObject> plainPayload(quint16 TypeId)
{
    return movePayload(std::make_shared<zarno::input::TObjectApperanceTypeGameActionContext>(TypeId));
}

class DragAndDropControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The drag switches the cursor type through this static instance, so it has to be there
        // before the first startDrag().
        TMouseCursorController::setInstance(m_pCursor);
        // Set before the document is created, since the handlers in it refer to the name
        // "receiver".
        m_Engine.rootContext()->setContextProperty(QStringLiteral("receiver"), &m_Receiver);
        QQmlComponent Component(&m_Engine);
        Component.setData(DRAG_TEST_DOCUMENT, QUrl(QStringLiteral("qrc:/DragTest.qml")));
        m_pRoot = qobject_cast<QQuickItem*>(Component.create());
        // A failure here skips the test body but not TearDown(), where deleting the null root does
        // nothing.
        ASSERT_NE(m_pRoot, nullptr) << Component.errorString().toStdString();
        // Sets only the visual parent, which makes the item part of the window's scene. The
        // fixture still deletes the root itself.
        m_pRoot->setParentItem(m_Window.contentItem());
        m_Window.resize(400, 300);
        m_Window.show();
        m_pController = new TDragAndDropController(m_pRoot, m_pFactory);
        m_Receiver.pController = m_pController;
    }
    void TearDown() override
    {
        delete m_pRoot;
        TMouseCursorController::setInstance(nullptr);
        // Override cursors form one stack for the whole application, and each restore removes a
        // single entry. The loop empties it, so a cursor set here does not last into the next
        // test.
        while (QGuiApplication::overrideCursor() != nullptr) {
            QGuiApplication::restoreOverrideCursor();
        }
    }

    QQuickItem* item(const char* Name) const
    {
        return zarno::qmlcomponents::findDescendantItem(m_pRoot, QString::fromLatin1(Name));
    }
    void send(QEvent::Type Type, QPointF Position, Qt::MouseButton Button = Qt::NoButton,
        Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        // A release reports no button as held. Every other event reports the left one, as it would
        // be during a drag, even when Button names another.
        const Qt::MouseButtons Held
            = Type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
        // The event goes straight to the window, so its local and its window position are the same
        // point.
        QMouseEvent Event(Type, Position, Position, m_Window.mapToGlobal(Position.toPoint()), Button, Held, Modifiers);
        QCoreApplication::sendEvent(&m_Window, &Event);
        // Delivers what the event has queued, so a check right after send() sees the result.
        QCoreApplication::sendPostedEvents();
    }
    void moveTo(QPointF Position) { send(QEvent::MouseMove, Position); }
    void releaseAt(QPointF Position, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        send(QEvent::MouseButtonRelease, Position, Qt::LeftButton, Modifiers);
    }
    void pressSource()
    {
        send(QEvent::MouseButtonPress, QPointF(10, 10), Qt::LeftButton);
        // An assertion in a helper returns only from the helper, so callers wrap this in
        // ASSERT_NO_FATAL_FAILURE to stop as well. The press makes the source item hold the mouse,
        // as it does when a player starts to drag.
        ASSERT_EQ(m_Window.mouseGrabberItem(), item("source"));
    }
    QVariantMap preview() const
    {
        QVariantMap Values;
        for (const char* Name : { "typeid", "cumulativeCount", "liquidType", "hookDirection" }) {
            Values.insert(QString::fromLatin1(Name), item("dragApperanceInstanceIcon")->property(Name).toInt());
        }
        return Values;
    }
    // Idle: no filter left behind, normal cursor, preview hidden.
    void expectIdle(const char* Why)
    {
        EXPECT_FALSE(m_pController->isDragging()) << Why;
        EXPECT_EQ(m_pCursor->currentCursorType(), TMouseCursorController::Default) << Why;
        EXPECT_FALSE(item("dragApperanceInstanceIcon")->isVisible()) << Why;
        EXPECT_EQ(preview().value("typeid").toInt(), 0) << Why;
        const QStringList Before = m_Receiver.log;
        // The point is inside the area "first", so an event filter still in place would add an
        // enter line to the log.
        moveTo(QPointF(150, 50));
        EXPECT_EQ(m_Receiver.log, Before) << Why << ": events still reach drop areas";
    }

    std::shared_ptr<TMouseCursorController> m_pCursor = std::make_shared<TMouseCursorController>(nullptr, nullptr);
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> m_pFactory
        = std::make_shared<zarno::appearances::TAppearanceInstanceFactory>(
            std::make_shared<TDragTestAppearancesManager>());
    TDropReceiver m_Receiver;
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    QQuickItem* m_pRoot = nullptr;
    TDragAndDropController* m_pController = nullptr;
};

TEST_F(DragAndDropControllerTest, AReleaseOverAnAreaDropsWithTheModifiersHeldAtRelease)
{
    ASSERT_NO_FATAL_FAILURE(pressSource());
    const auto pPayload = plainPayload(100);
    m_pController->startDrag(item("source"), pPayload);
    EXPECT_TRUE(m_pController->isDragging());
    EXPECT_EQ(m_pCursor->currentCursorType(), TMouseCursorController::Crosshair);
    EXPECT_TRUE(item("dragApperanceInstanceIcon")->isVisible());

    // No drop area lies at x 80, so this move leaves no line in the log.
    moveTo(QPointF(80, 40));
    // Positions are given relative to the area and lose their fraction: 150.7 - 100 = 50.7 arrives
    // as 50 and 40.2 as 40. In the same way the release at 161.9 arrives as 61, not 62.
    moveTo(QPointF(150.7, 40.2));
    moveTo(QPointF(160, 40));
    // A release first reports one more move at its own point and then the drop, hence "first move
    // 61,41; first drop 61,41".
    releaseAt(QPointF(161.9, 41), Qt::ShiftModifier | Qt::ControlModifier);

    // The filter sees each move twice: on its way to the window and to the source item that holds the mouse.
    EXPECT_EQ(m_Receiver.log.join("; ").toStdString(),
        "first enter 50,40; first move 50,40; first move 60,40; first move 60,40; first move 61,41; first drop 61,41");
    EXPECT_EQ(m_Receiver.pReceived, pPayload);
    EXPECT_EQ(m_Receiver.modifiers, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(m_pController->takeDraggedPayload(), nullptr);
    // The source got the mouse with the press in pressSource(), and the end of the drag must free
    // it again.
    EXPECT_EQ(m_Window.mouseGrabberItem(), nullptr);
    expectIdle("after the drop");
}

TEST_F(DragAndDropControllerTest, MovingFromAreaToAreaLeavesTheFirstBeforeEnteringTheSecond)
{
    // Without a source no item holds the mouse, so each move is seen once: the step to 251 gives a
    // single "second move 51,50".
    m_pController->startDrag(nullptr, plainPayload(100));
    moveTo(QPointF(150, 50));
    moveTo(QPointF(250, 50));
    moveTo(QPointF(251, 50));
    moveTo(QPointF(350, 50));
    EXPECT_EQ(m_Receiver.log.join("; ").toStdString(),
        "first enter 50,50; first leave; second enter 50,50; second move 51,50; second leave");
}

TEST_F(DragAndDropControllerTest, EscapeRightReleaseAnyPressOrDeactivationCancelWithoutDrop)
{
    const std::pair<const char*, std::function<void()>> Rows[] = {
        { "Escape",
            [this] {
                QKeyEvent Key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(&m_Window, &Key);
            } },
        { "right release", [this] { send(QEvent::MouseButtonRelease, QPointF(150, 50), Qt::RightButton); } },
        { "middle press", [this] { send(QEvent::MouseButtonPress, QPointF(150, 50), Qt::MiddleButton); } },
        { "left press", [this] { send(QEvent::MouseButtonPress, QPointF(150, 50), Qt::LeftButton); } },
        { "deactivation",
            [] {
                // Sent to the application object, which is where Qt announces that the program is
                // no longer the active one.
                QApplicationStateChangeEvent Inactive(Qt::ApplicationInactive);
                QCoreApplication::sendEvent(QCoreApplication::instance(), &Inactive);
            } },
    };
    // Each row runs a whole drag of its own, from start to cancel, with a new payload, so a drag
    // that was not fully ended would disturb the row after it.
    for (const auto& [Name, Cancel] : Rows) {
        m_Receiver.log.clear();
        const auto pPayload = plainPayload(101);
        m_pController->startDrag(nullptr, pPayload);
        moveTo(QPointF(150, 50));
        Cancel();
        // Escape and the deactivation do not go through send(), so what they have queued is
        // delivered here.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(m_Receiver.log.join("; ").toStdString(), "first enter 50,50; first leave") << Name;
        expectIdle(Name);
        // Nobody took it: a cancelled drag leaves its payload behind.
        EXPECT_EQ(m_pController->takeDraggedPayload(), pPayload) << Name;
    }
    EXPECT_EQ(m_Receiver.pReceived, nullptr);
}

TEST_F(DragAndDropControllerTest, ANewDragReplacesThePayloadOfOneThatWasNotDropped)
{
    m_pController->startDrag(nullptr, plainPayload(100));
    releaseAt(QPointF(20, 120)); // over no drop area: the drag ends, nobody takes the payload
    const auto pSecond = plainPayload(104);
    m_pController->startDrag(nullptr, pSecond);
    moveTo(QPointF(250, 10));
    releaseAt(QPointF(250, 10), Qt::AltModifier);
    // The first payload was still waiting when the second drag began. The drop must hand out the
    // new one.
    EXPECT_EQ(m_Receiver.pReceived, pSecond);
    EXPECT_EQ(m_Receiver.modifiers, Qt::AltModifier);
}

TEST_F(DragAndDropControllerTest, ClippedAwayAreasAndAreasWithOtherKeysAreNotDropTargets)
{
    // The area "clipped" is 300 wide, but its parent shows just the first 50 of that. A point at x
    // 120 is thus inside its rectangle and still out of sight.
    m_pController->startDrag(nullptr, plainPayload(100));
    moveTo(QPointF(120, 160)); // inside the area, outside its parent's clip
    moveTo(QPointF(200, 270)); // an area for spells
    EXPECT_TRUE(m_Receiver.log.isEmpty()) << m_Receiver.log.join("; ").toStdString();
    moveTo(QPointF(20, 160)); // inside the clip
    // The area starts at y 150, so 160 becomes 10. The log gets a move and a drop from this one
    // release.
    releaseAt(QPointF(20, 160));
    EXPECT_EQ(m_Receiver.log.join("; ").toStdString(), "clipped enter 20,10; clipped move 20,10; clipped drop 20,10");
}

TEST_F(DragAndDropControllerTest, ThePreviewFollowsThePointerAndShowsOnePieceOfAStack)
{
    struct TRow
    {
        const char* name;
        std::shared_ptr<TGameActionMoveObject> payload;
        QVariantMap expected;
    };
    // Takes only the values that differ between rows; the hook direction is 0 in all of them.
    const auto Expected = [](int TypeId, int Count, int Liquid) {
        return QVariantMap { { "typeid", TypeId }, { "cumulativeCount", Count }, { "liquidType", Liquid },
            { "hookDirection", 0 } };
    };
    // The 5 of the liquid container comes back as its liquid type. The 300 of the decoration kit
    // and the 2 of the upgradeable object appear in none of the four values.
    const TRow Rows[] = {
        { "plain", plainPayload(100), Expected(100, 1, 0) },
        { "a stack of a cumulative type", plainPayload(101), Expected(101, 1, 0) },
        { "decoration kit",
            movePayload(std::make_shared<zarno::input::TDecoItemKitObjectApperanceTypeGameActionContext>(102, 300)),
            Expected(102, 1, 0) },
        { "liquid container",
            movePayload(std::make_shared<zarno::input::TLiquidObjectApperanceTypeGameActionContext>(103, 5)),
            Expected(103, 1, 5) },
        { "upgradeable",
            movePayload(std::make_shared<zarno::input::TUpgradeableObjectApperanceTypeGameActionContext>(104, 2)),
            Expected(104, 1, 0) },
        { "no object", movePayload(nullptr), Expected(0, 1, 0) },
    };
    for (const TRow& Row : Rows) {
        m_pController->startDrag(nullptr, Row.payload);
        EXPECT_EQ(preview(), Row.expected) << Row.name;
        // A press cancels the drag, so the next row starts from idle. Its point lies outside the
        // drop areas.
        send(QEvent::MouseButtonPress, QPointF(1, 1), Qt::RightButton);
    }

    m_pController->startDrag(nullptr, plainPayload(101));
    for (const QPoint Position : { QPoint(120, 80), QPoint(30, 220) }) {
        // The real cursor and the event are put at the same point, so the two cannot disagree
        // about where the pointer is.
        QCursor::setPos(m_Window.mapToGlobal(Position));
        moveTo(Position);
        // The picture sits 10 to the right of and 10 below the pointer: (120, 80) puts it at (130,
        // 90). The root fills the window from its corner, so item and window coordinates agree.
        EXPECT_EQ(item("dragApperanceInstanceIcon")->position(), QPointF(Position + QPoint(10, 10)));
    }
}

TEST_F(DragAndDropControllerTest, WithoutAnAppearanceSourceTheDragWorksWithAnEmptyPreview)
{
    delete m_pController;
    m_pController = new TDragAndDropController(m_pRoot, nullptr);
    // The receiver still points to the deleted controller and would call it at the drop.
    m_Receiver.pController = m_pController;
    m_pController->startDrag(nullptr, plainPayload(101));
    EXPECT_EQ(preview().value("typeid").toInt(), 0);
    moveTo(QPointF(150, 50));
    releaseAt(QPointF(150, 50));
    EXPECT_NE(m_Receiver.pReceived, nullptr);
}

TEST_F(DragAndDropControllerTest, AnAreaOrASourceDestroyedDuringTheDragIsForgotten)
{
    ASSERT_NO_FATAL_FAILURE(pressSource());
    m_pController->startDrag(item("source"), plainPayload(100));
    // The source goes while it holds the mouse. From here each move is seen once, which is why no
    // "first move" follows "first enter 50,50" in the log.
    delete item("source");
    moveTo(QPointF(150, 50));
    // Destroyed while the pointer is over it. No leave is logged for it, and the next move at
    // (150, 60) finds no area at all.
    delete item("first");
    moveTo(QPointF(150, 60));
    moveTo(QPointF(250, 60));
    releaseAt(QPointF(250, 60));
    EXPECT_EQ(m_Receiver.log.join("; ").toStdString(),
        "first enter 50,50; second enter 50,60; second move 50,60; second drop 50,60");
}

TEST_F(DragAndDropControllerTest, APreviewThatCannotBeShownLeavesTheDragRunningWithoutPicture)
{
    // Has to exist before the drag starts, because the message is written inside startDrag().
    testsupport::TLogCapture Log;
    // No liquid has that number.
    m_pController->startDrag(
        nullptr, movePayload(std::make_shared<zarno::input::TLiquidObjectApperanceTypeGameActionContext>(103, 200)));
    EXPECT_TRUE(m_pController->isDragging());
    EXPECT_EQ(preview().value("typeid").toInt(), 0);
    // The failure goes to the log and not to the caller of startDrag(), so the drag can carry on
    // to a normal drop.
    EXPECT_EQ(Log.messages().filter(QStringLiteral("preview could not be made")).size(), 1);
    moveTo(QPointF(150, 50));
    releaseAt(QPointF(150, 50));
    EXPECT_NE(m_Receiver.pReceived, nullptr);
}

TEST(DragAndDropControllerLookup, OnlyThePublishedControllerIsFound)
{
    QQmlEngine Engine;
    QQmlContext* pContext = Engine.rootContext();
    EXPECT_EQ(TDragAndDropController::fromQmlContext(nullptr), nullptr);
    EXPECT_EQ(TDragAndDropController::fromQmlContext(pContext), nullptr);

    // The name alone is not enough: an object of another class or a plain number published under
    // it must give null as well.
    QObject Other;
    pContext->setContextProperty(QStringLiteral("zarnoDragAndDropController"), &Other);
    EXPECT_EQ(TDragAndDropController::fromQmlContext(pContext), nullptr);
    pContext->setContextProperty(QStringLiteral("zarnoDragAndDropController"), QVariant(42));
    EXPECT_EQ(TDragAndDropController::fromQmlContext(pContext), nullptr);

    QQuickItem Root;
    // Declared after Root and the engine, so it is destroyed before both.
    TDragAndDropController Controller(&Root, nullptr);
    pContext->setContextProperty(QStringLiteral("zarnoDragAndDropController"), &Controller);
    EXPECT_EQ(TDragAndDropController::fromQmlContext(pContext), &Controller);
}

} // namespace

#include "DragAndDropControllerTest.moc"
