/*
 * Checks which picture the cursor controller puts up as the application's override cursor for its
 * flags, regions, options and the time. The fixture supplies the options and a clock set by hand,
 * and the pictures come from a test resource whose colours encode cursor type and frame, so
 * shownPicture() can read both back from one pixel. Tests arrange a state, call updateCursor() or
 * wait where the change does not show at once, and compare. The override cursor belongs to the
 * whole application, so the fixture empties its stack before and after each of its tests.
 */
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "gamewindow/pointer/TMouseCursorController.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/objects/TGameActionSmartClick.h"
#include "support/EventLoop.h"
#include "support/TLogCapture.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QResource>
#include <QSignalSpy>

#include <functional>
#include <memory>
#include <stdexcept>

using zarno::config::EClientOption;
using zarno::gamewindow::TMouseCursorController;
using ECursor = zarno::gamewindow::TMouseCursorController::EMouseCursorType;
using ERegion = zarno::gamewindow::TMouseCursorController::EMouseCursorRegion;

namespace {

// Each test picture is flat: red = 16 + 8 * cursor type, green = 40 + 50 * frame (see the generator).
struct TShownPicture
{
    // Both stay at -1 when there is no override cursor or it has no picture, so that state never
    // equals an expected frame of 0 or more.
    int type = -1;
    int frame = -1;
    bool operator==(const TShownPicture& Other) const { return type == Other.type && frame == Other.frame; }
};

// GoogleTest prints values through this operator, so a failed comparison names type and frame
// instead of raw bytes.
std::ostream& operator<<(std::ostream& Stream, const TShownPicture& Picture)
{
    return Stream << "{type " << Picture.type << ", frame " << Picture.frame << "}";
}

TShownPicture shownPicture()
{
    const QCursor* pCursor = QGuiApplication::overrideCursor();
    // A cursor made from one of Qt's shapes exists but has no pixmap, so it is reported like no
    // picture at all.
    if (pCursor == nullptr || pCursor->pixmap().isNull()) {
        return {};
    }
    const QImage Image = pCursor->pixmap().toImage();
    const QColor Centre = Image.pixelColor(Image.width() / 2, Image.height() / 2);
    // Undoes the colour code: red 40 and green 90 give type (40 - 16) / 8 = 3 and frame (90 - 40)
    // / 50 = 1. The pictures are flat, so the centre pixel reads the same after they are doubled
    // in size.
    return { (Centre.red() - 16) / 8, (Centre.green() - 40) / 50 };
}

void removeOverrideCursors()
{
    // Qt keeps override cursors on a stack and each restore removes only the top one, so this
    // repeats until none is left.
    while (QGuiApplication::overrideCursor() != nullptr) {
        QGuiApplication::restoreOverrideCursor();
    }
}

// An action that carries nothing but its type number, so a test can ask for the cursor of an
// action type without building the real action and what it depends on.
class TTypedTestAction : public zarno::input::IGameAction
{
public:
    explicit TTypedTestAction(int Type)
        : m_Type(Type)
    {
    }
    int type() const override { return m_Type; }

private:
    int m_Type;
};

// A moment at which every animation of the test pictures shows its first frame (a multiple of 1000 ms).
const qint64 ANIMATION_START_MS = 1'700'000'000'000;

class MouseCursorControllerTest : public ::testing::Test
{
protected:
    // The pictures are registered once for the whole suite. A test that takes them away has to
    // register them again for the tests after it.
    static void SetUpTestSuite() { ASSERT_TRUE(QResource::registerResource(QStringLiteral(TEST_CURSORS_RCC))); }
    static void TearDownTestSuite() { QResource::unregisterResource(QStringLiteral(TEST_CURSORS_RCC)); }

    void SetUp() override
    {
        removeOverrideCursors();
        setWallClock(ANIMATION_START_MS);
    }
    void TearDown() override
    {
        // The controller goes first, so nothing of it is left to put up another cursor once the
        // stack has been emptied.
        m_pController.reset();
        removeOverrideCursors();
    }

    // Creates the controller on first use, which gives a test time to set options before the
    // constructor reads them. After m_pController.reset() the next call makes a new one with no
    // flags or regions, on the same options and clock.
    TMouseCursorController& controller()
    {
        if (!m_pController) {
            m_pController = std::make_unique<TMouseCursorController>(&m_Engine, m_pOptions, m_pClock);
        }
        return *m_pController;
    }
    void setWallClock(qint64 MillisecondsSinceEpoch)
    {
        m_pClock->dateTime = QDateTime::fromMSecsSinceEpoch(MillisecondsSinceEpoch, Qt::UTC);
    }
    // Options set before the controller exists are read by its constructor.
    void setOption(EClientOption Option, bool Value) { m_pOptions->setBoolOption(Option, Value); }
    TShownPicture showRegionCursor(ECursor Type)
    {
        // The type is set before the region is entered, because a new type for a region that is
        // already on top shows only with the next refresh, too late for the picture read here.
        controller().setRegionCursorType(TMouseCursorController::MapWindow, Type);
        controller().onMapWindowEntered();
        return shownPicture();
    }

    QQmlEngine m_Engine;
    std::shared_ptr<zarno::config::TClientOptions> m_pOptions = std::make_shared<zarno::config::TClientOptions>();
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    std::unique_ptr<TMouseCursorController> m_pController;
};

TEST_F(MouseCursorControllerTest, TheStrongestStateChoosesTheCursor)
{
    struct TRow
    {
        const char* name;
        std::function<void(TMouseCursorController&)> arrange;
        ECursor expected;
    };
    // Several rows link up to an order: lens help beats horizontal resizing, that beats vertical
    // resizing, then come the pointing hand, the open container and last the region's own cursor.
    // A change of precedence in the controller shows up as the row whose two states swapped.
    const TRow Rows[] = {
        { "nothing set", [](TMouseCursorController&) {}, TMouseCursorController::Default },
        { "drag beats pointing hand",
            [](TMouseCursorController& C) {
                C.setPointingHand(true);
                C.setDragMode(true);
            },
            TMouseCursorController::Crosshair },
        { "drag over a slot that takes no drop",
            [](TMouseCursorController& C) {
                // The slot is entered before the drag begins, so the controller has to remember
                // the no-drop state although it has no effect until then.
                C.onContainerNoDropEntered();
                C.setDragMode(true);
            },
            TMouseCursorController::CrosshairReject },
        { "a slot that takes no drop without a drag shows its own cursor",
            [](TMouseCursorController& C) { C.onContainerNoDropEntered(); }, TMouseCursorController::Default },
        { "lens help beats resizing",
            [](TMouseCursorController& C) {
                C.setResizeHorizontal(true);
                C.setLensHelpMode(true);
            },
            TMouseCursorController::LensHelp },
        { "horizontal beats vertical resizing",
            [](TMouseCursorController& C) {
                C.setResizeVertical(true);
                C.setResizeHorizontal(true);
            },
            TMouseCursorController::ResizeHorizontal },
        { "vertical resizing beats the pointing hand",
            [](TMouseCursorController& C) {
                C.setPointingHand(true);
                C.setResizeVertical(true);
            },
            TMouseCursorController::ResizeVertical },
        { "pointing hand beats the open container",
            [](TMouseCursorController& C) {
                C.setOpenContainer(true);
                C.setPointingHand(true);
            },
            TMouseCursorController::PointingHand },
        { "open container beats the region",
            [](TMouseCursorController& C) {
                C.setRegionCursorType(TMouseCursorController::MapWindow, TMouseCursorController::Walk);
                C.onMapWindowEntered();
                C.setOpenContainer(true);
            },
            TMouseCursorController::Open },
        { "the default cursor clears every flag",
            [](TMouseCursorController& C) {
                C.setDragMode(true);
                C.setLensHelpMode(true);
                C.setResizeHorizontal(true);
                C.setResizeVertical(true);
                C.setPointingHand(true);
                C.setOpenContainer(true);
                C.setDefaultCursor();
            },
            TMouseCursorController::Default },
    };
    for (const TRow& Row : Rows) {
        // Flags and regions stay set in a controller, so each row starts with a new one; otherwise
        // the drag of one row would win in the next.
        m_pController.reset();
        Row.arrange(controller());
        controller().updateCursor();
        EXPECT_EQ(controller().currentCursorType(), Row.expected) << Row.name;
        // The clock stands at the start of an animation round, so the animated cursors show frame
        // 0 as well.
        EXPECT_EQ(shownPicture(), (TShownPicture { Row.expected, 0 })) << Row.name;
    }
}

TEST_F(MouseCursorControllerTest, RegionsStackSoThatLeavingAnInnerRegionBringsBackTheOuterOne)
{
    controller().setRegionCursorType(TMouseCursorController::MapWindow, TMouseCursorController::Crosshair);
    controller().onMapWindowEntered();
    EXPECT_EQ(shownPicture().type, TMouseCursorController::Crosshair);

    controller().onMinimapEntered();
    EXPECT_EQ(controller().topRegion(), TMouseCursorController::Minimap);
    // No cursor was set for the minimap, and the result is the default one. The top region alone
    // decides; the map window's crosshair below it does not show through.
    EXPECT_EQ(shownPicture().type, TMouseCursorController::Default);

    controller().onMinimapExited();
    EXPECT_EQ(controller().topRegion(), TMouseCursorController::MapWindow);
    EXPECT_EQ(shownPicture().type, TMouseCursorController::Crosshair);

    // Leaving a region never entered changes nothing; entering one twice keeps it once, on top.
    controller().onBattleListExited();
    EXPECT_EQ(controller().topRegion(), TMouseCursorController::MapWindow);
    // The stack goes from map to map, battle list; entering the map again moves it to the top, and
    // the battle list then moves back above it. One exit of each must empty the stack. If a region
    // were kept twice, a copy would remain and the top would not be NoRegion at the end.
    controller().onBattleListEntered();
    controller().onMapWindowEntered();
    controller().onBattleListEntered();
    controller().onBattleListExited();
    EXPECT_EQ(controller().topRegion(), TMouseCursorController::MapWindow);
    controller().onMapWindowExited();
    EXPECT_EQ(controller().topRegion(), TMouseCursorController::NoRegion);
    EXPECT_EQ(shownPicture().type, TMouseCursorController::Default);
}

TEST_F(MouseCursorControllerTest, ARegionsNewCursorShowsWithTheNextRefresh)
{
    controller().onMapWindowEntered();
    controller().setRegionCursorType(TMouseCursorController::MapWindow, TMouseCursorController::Crosshair);
    // The setter only stores the type, so the old cursor is still up. The new one appears while
    // waitUntil runs the event loop, without a call to updateCursor().
    EXPECT_EQ(shownPicture().type, TMouseCursorController::Default);
    EXPECT_TRUE(testsupport::waitUntil([] { return shownPicture().type == TMouseCursorController::Crosshair; }));
}

TEST_F(MouseCursorControllerTest, FourFramesAtEightPerSecondStepEvery125Milliseconds)
{
    controller().setOpenContainer(true);
    // At 8 frames per second a frame lasts 1000 / 8 = 125 ms and a round of four lasts 500 ms. At
    // 1125 ms nine frames have passed, and 9 modulo 4 is frame 1.
    const std::pair<qint64, int> Rows[]
        = { { 0, 0 }, { 124, 0 }, { 125, 1 }, { 249, 1 }, { 250, 2 }, { 375, 3 }, { 499, 3 }, { 500, 0 }, { 1125, 1 } };
    for (const auto& [Elapsed, Frame] : Rows) {
        // The frame follows from the clock's time, not from the number of updates, so the test can
        // jump from 0 to 124 ms and still expect frame 0.
        setWallClock(ANIMATION_START_MS + Elapsed);
        controller().updateCursor();
        EXPECT_EQ(shownPicture(), (TShownPicture { TMouseCursorController::Open, Frame })) << Elapsed << " ms";
    }
}

TEST_F(MouseCursorControllerTest, WithoutAnimationActionCursorsShowTheArrow)
{
    setOption(EClientOption::mouseAnimatedCursor, false);
    // The mapping is static and knows nothing of the options: it still answers Attack. The arrow
    // replaces that cursor only when the controller shows it.
    const ECursor AttackCursor = TMouseCursorController::mouseCursorTypeForGameAction(
        std::make_shared<TTypedTestAction>(zarno::input::GAMEACTION_Attack));
    EXPECT_EQ(AttackCursor, TMouseCursorController::Attack);
    EXPECT_EQ(showRegionCursor(AttackCursor), (TShownPicture { TMouseCursorController::Default, 0 }));
}

TEST_F(MouseCursorControllerTest, BigCursorsDoubleThePicturesAndTheirHotSpots)
{
    setOption(EClientOption::mouseBigCursor, true);
    controller().setDragMode(true);
    const QCursor* pCursor = QGuiApplication::overrideCursor();
    ASSERT_NE(pCursor, nullptr);
    // The hot spot must grow with the picture, here from 9 to 18 while the picture goes from 32 to
    // 64 pixels a side. Otherwise clicks would land beside the point the cursor marks.
    EXPECT_EQ(pCursor->hotSpot(), QPoint(18, 18));
    EXPECT_EQ(pCursor->pixmap().size(), QSize(64, 64));
    EXPECT_EQ(shownPicture(), (TShownPicture { TMouseCursorController::Crosshair, 0 }));

    // A strip keeps its four frames, each twice as wide.
    controller().setDefaultCursor();
    controller().setOpenContainer(true);
    // 375 / 125 = 3, the last frame. It lies at the right end of the strip, so a frame width that
    // was not doubled along with the strip would cut out the wrong part.
    setWallClock(ANIMATION_START_MS + 375);
    controller().updateCursor();
    EXPECT_EQ(shownPicture(), (TShownPicture { TMouseCursorController::Open, 3 }));
    EXPECT_EQ(QGuiApplication::overrideCursor()->pixmap().size(), QSize(64, 64));
}

TEST_F(MouseCursorControllerTest, SystemCursorsUseQtsShapesAndFollowTheOptionsAtOnce)
{
    controller().setRegionCursorType(TMouseCursorController::MapWindow, TMouseCursorController::Look);
    controller().onMapWindowEntered();
    EXPECT_EQ(shownPicture().type, TMouseCursorController::Look);

    QSignalSpy Rebuilt(m_pOptions.get(), &zarno::config::TClientOptions::mouseCursorControllerOptionsChanged);
    setOption(EClientOption::mouseSystemCursor, true);
    // The options announce the change on a later turn of the event loop, so the test has to wait
    // for the signal before it can expect the new cursors.
    ASSERT_TRUE(Rebuilt.wait(1000));
    // Attack and Talk have no matching Qt shape and fall back to the arrow, while Use and
    // QuickLoot share the open hand. These are shape cursors without a pixmap, so the loop
    // compares shapes and does not use shownPicture().
    const std::pair<ECursor, Qt::CursorShape> Rows[] = {
        { TMouseCursorController::Look, Qt::WhatsThisCursor },
        { TMouseCursorController::Attack, Qt::ArrowCursor },
        { TMouseCursorController::Talk, Qt::ArrowCursor },
        { TMouseCursorController::Crosshair, Qt::CrossCursor },
        { TMouseCursorController::CrosshairReject, Qt::ForbiddenCursor },
        { TMouseCursorController::Use, Qt::OpenHandCursor },
        { TMouseCursorController::ResizeHorizontal, Qt::SizeHorCursor },
        { TMouseCursorController::ResizeVertical, Qt::SizeVerCursor },
        { TMouseCursorController::PointingHand, Qt::PointingHandCursor },
        { TMouseCursorController::QuickLoot, Qt::OpenHandCursor },
    };
    for (const auto& [Type, Shape] : Rows) {
        controller().setRegionCursorType(TMouseCursorController::MapWindow, Type);
        controller().updateCursor();
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Shape) << Type;
    }
}

TEST_F(MouseCursorControllerTest, GameActionsMapToTheCursorOfWhatAClickWouldDo)
{
    // Several actions share a cursor: Unwrap looks like Use, StopAttack like Attack, and moving an
    // object like finishing a target selection. The last two rows are actions that keep the
    // default cursor.
    const std::pair<int, ECursor> Rows[] = { { zarno::input::GAMEACTION_Use, TMouseCursorController::Use },
        { zarno::input::GAMEACTION_Unwrap, TMouseCursorController::Use },
        { zarno::input::GAMEACTION_Look, TMouseCursorController::Look },
        { zarno::input::GAMEACTION_QuickLoot, TMouseCursorController::QuickLoot },
        { zarno::input::GAMEACTION_OpenInNewWindow, TMouseCursorController::Open },
        { zarno::input::GAMEACTION_StopAttack, TMouseCursorController::Attack },
        { zarno::input::GAMEACTION_MoveObject, TMouseCursorController::Crosshair },
        { zarno::input::GAMEACTION_TargetSelectionFinished, TMouseCursorController::Crosshair },
        { zarno::input::GAMEACTION_Walk, TMouseCursorController::Walk },
        { zarno::input::GAMEACTION_StartTalkingToNpc, TMouseCursorController::Talk },
        { zarno::input::GAMEACTION_AddMapWindowTextMessage, TMouseCursorController::Default },
        { zarno::input::GAMEACTION_ContextMenu, TMouseCursorController::Default } };
    for (const auto& [Type, Cursor] : Rows) {
        EXPECT_EQ(
            TMouseCursorController::mouseCursorTypeForGameAction(std::make_shared<TTypedTestAction>(Type)), Cursor)
            << Type;
    }
    // A smart click has no cursor of its own but takes that of the action it wraps. With nothing
    // wrapped, or with no action at all, the answer is the default cursor, so callers may pass
    // null.
    EXPECT_EQ(
        TMouseCursorController::mouseCursorTypeForGameAction(std::make_shared<zarno::input::TGameActionSmartClick>(
            std::make_shared<TTypedTestAction>(zarno::input::GAMEACTION_Attack))),
        TMouseCursorController::Attack);
    EXPECT_EQ(TMouseCursorController::mouseCursorTypeForGameAction(
                  std::make_shared<zarno::input::TGameActionSmartClick>(nullptr)),
        TMouseCursorController::Default);
    EXPECT_EQ(TMouseCursorController::mouseCursorTypeForGameAction(nullptr), TMouseCursorController::Default);
}

TEST_F(MouseCursorControllerTest, OverTheWindowFrameTheSystemCursorShowsUntilThePointerComesBack)
{
    controller().setPointingHand(true);
    ASSERT_EQ(shownPicture().type, TMouseCursorController::PointingHand);

    // Removes the override cursor altogether, because any override would hide the cursors the
    // system shows on the window's frame. The pointing hand stays set meanwhile and returns below
    // without being set again.
    controller().setNonClientArea(true);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    controller().updateCursor(); // the refresh keeps it away
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    controller().setNonClientArea(false);
    EXPECT_EQ(shownPicture().type, TMouseCursorController::PointingHand);
}

TEST_F(MouseCursorControllerTest, APictureThatGivesNoFrameShowsTheArrowAndIsLoggedOnce)
{
    testsupport::TLogCapture Log;
    // Creates the controller only now that the log is captured, so messages from building the
    // cursors are recorded too.
    controller();
    // The use cursor's strip is narrower than one frame; the talk cursor's picture is missing.
    EXPECT_EQ(showRegionCursor(TMouseCursorController::Use), (TShownPicture { TMouseCursorController::Default, 0 }));
    EXPECT_EQ(showRegionCursor(TMouseCursorController::Talk), (TShownPicture { TMouseCursorController::Default, 0 }));
    // Moves through the later frames to see that repeated updates neither change the arrow nor log
    // again. The single message expected below names both bad pictures.
    for (qint64 Elapsed : { 125, 250, 375 }) {
        setWallClock(ANIMATION_START_MS + Elapsed);
        controller().updateCursor();
        EXPECT_EQ(shownPicture(), (TShownPicture { TMouseCursorController::Default, 0 }));
    }
    const QStringList Logged = Log.messages().filter(QStringLiteral("no frame"));
    ASSERT_EQ(Logged.size(), 1) << Log.messages().join('\n').toStdString();
    EXPECT_TRUE(Logged.front().contains(QStringLiteral("cursor-use.png")));
    EXPECT_TRUE(Logged.front().contains(QStringLiteral("cursor-talk.png")));
    EXPECT_FALSE(Logged.front().contains(QStringLiteral("cursor-default.png")));
}

TEST_F(MouseCursorControllerTest, WithoutAnyPictureTheCursorShownBeforeStays)
{
    // Has to happen before the first controller() call, so that the controller finds no pictures
    // when it is created.
    QResource::unregisterResource(QStringLiteral(TEST_CURSORS_RCC));
    QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    controller().setOpenContainer(true);
    controller().setDragMode(true);
    controller().updateCursor();
    // Put back before the remaining checks: a failed ASSERT ends the test at once, and the later
    // tests of the suite would then have no pictures.
    ASSERT_TRUE(QResource::registerResource(QStringLiteral(TEST_CURSORS_RCC)));
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
}

TEST_F(MouseCursorControllerTest, OptionsThatCannotBeReadLeaveTheCursorAloneAndAreLogged)
{
    // Throws for every option, so the controller's very first read fails, as it would with a key
    // missing from the map.
    class TUnreadableOptions : public zarno::config::TClientOptions
    {
    public:
        bool getBoolOption(EClientOption) const override { throw std::out_of_range("invalid unordered_map<K, T> key"); }
    };
    testsupport::TLogCapture Log;
    QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    TMouseCursorController Controller(nullptr, std::make_shared<TUnreadableOptions>(), m_pClock);
    // Would normally show the pointing hand at once. With no cursors built it must leave the busy
    // cursor in place, and the failure must still be logged only once.
    Controller.setPointingHand(true);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
    EXPECT_EQ(Log.messages().filter(QStringLiteral("Building the mouse cursors failed")).size(), 1);
}

TEST_F(MouseCursorControllerTest, QmlReachesThePublishedControllerByName)
{
    controller();
    EXPECT_EQ(
        m_Engine.rootContext()->contextProperty("zarnoMouseCursorController").value<QObject*>(), m_pController.get());
    QQmlComponent Component(&m_Engine);
    // QML passes regions as plain numbers, so the values of the region enumeration are part of
    // what the documents rely on. Renumbering it would change which region is on top after these
    // calls.
    Component.setData("import QtQml 2.2\n"
                      "QtObject { Component.onCompleted: { zarnoMouseCursorController.onEnterRegion(5);"
                      " zarnoMouseCursorController.onEnterRegion(3); zarnoMouseCursorController.onContainerExited();"
                      " zarnoMouseCursorController.setPointingHand(true) } }",
        QUrl());
    std::unique_ptr<QObject> pObject(Component.create());
    ASSERT_NE(pObject, nullptr) << Component.errorString().toStdString();
    EXPECT_EQ(controller().topRegion(), TMouseCursorController::Minimap);
    EXPECT_EQ(shownPicture().type, TMouseCursorController::PointingHand);

    // The name goes with the controller, so that QML never reaches a dead one.
    m_pController.reset();
    EXPECT_EQ(m_Engine.rootContext()->contextProperty("zarnoMouseCursorController").value<QObject*>(), nullptr);
}

TEST(MouseCursorControllerInstance, ReadersKeepTheControllerTheyHoldWhenItIsReplaced)
{
    auto pFirst = std::make_shared<TMouseCursorController>(nullptr, nullptr);
    // A weak pointer watches the first controller without keeping it alive, so expired() tells
    // whether anybody else still does.
    std::weak_ptr<TMouseCursorController> First = pFirst;
    TMouseCursorController::setInstance(std::move(pFirst));
    const std::shared_ptr<TMouseCursorController> pHeld = TMouseCursorController::instance();
    TMouseCursorController::setInstance(std::make_shared<TMouseCursorController>(nullptr, nullptr));
    // The second setInstance released the stored reference, so from here on only pHeld keeps the
    // first controller alive.
    EXPECT_FALSE(First.expired());
    EXPECT_NE(TMouseCursorController::instance(), pHeld);
    TMouseCursorController::setInstance(nullptr);
    EXPECT_EQ(TMouseCursorController::instance(), nullptr);
    // A count of 1 shows that neither replacing nor clearing the instance left another reference
    // behind.
    EXPECT_EQ(pHeld.use_count(), 1);
    // This test does not use the fixture, so no TearDown empties the cursor stack for it.
    removeOverrideCursors();
}

} // namespace
