/*
 * Drives the game window controller and its QML view in a real Qt Quick window, with a local HTTP
 * server, a clock set by hand and options that never reach the disk. The base fixture owns these
 * surroundings and a recorder of published actions; build puts a controller on top of them.
 * Derived fixtures add sidebar widgets, a dialog stack, a message box or the key recording dialog.
 * Tests call the controller, invoke QML functions or send input events to the window, then check
 * options, signals, actions and keyboard focus. Objects that sit on the view's items are torn down
 * before the controller.
 */
#include "TWidgetTestSession.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TAppearanceInstanceGenericStorage.h"
#include "appearances/instances/TAppearanceInstanceGenericStoragesManager.h"
#include "assetgen/TAppearancesFileBuilder.h"
#include "bossbestiary/TBossTrackerStorage.h"
#include "client/RegisterQmlTypes.h"
#include "config/TClientOptions.h"
#include "config/widgets/TSidebarOptions.h"
#include "container/TContainerProtocolMessageHandler.h"
#include "container/TDepotSearchDetailListStorage.h"
#include "container/TObjectCountStorage.h"
#include "cyclopedia/RaceTables.h"
#include "game/session/TGameActionRouter.h"
#include "game/session/TInternalGameActionRouter.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/client/TGameActionOpenOptionsMenuDialog.h"
#include "gameactions/actions/client/TGameActionOpenUrl.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/client/TGameActionToggleWidget.h"
#include "gameactions/actions/objects/TGameActionMoveObject.h"
#include "gameactions/contexts/TObjectApperanceTypeGameActionContext.h"
#include "gameactions/sound/TGameActionSoundTrigger.h"
#include "gamewindow/analysers/TBossTrackerWidgetController.h"
#include "gamewindow/container/TDepotSearchWidgetController.h"
#include "gamewindow/options/TRecordKeyboardShortcutDialogController.h"
#include "gamewindow/pointer/TDragAndDropController.h"
#include "gamewindow/pointer/TLenshelpManager.h"
#include "gamewindow/pointer/TMouseCursorController.h"
#include "gamewindow/pointer/TTargetSelectionController.h"
#include "gamewindow/shell/TDialogStackController.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gamewindow/shell/TServerModalDialogController.h"
#include "gamewindow/shell/TWaitDialogController.h"
#include "gamewindow/shell/TWaitDialogTickSource.h"
#include "gamewindow/sidebars/TSidebarManager.h"
#include "gamewindow/sidebars/TSidebarWidgetsManager.h"
#include "gamewindow/trade/TNPCTradeController.h"
#include "gamewindow/window/TDeathDialogController.h"
#include "gamewindow/window/TGameWindowController.h"
#include "input/keyboard/TEventFilterManager.h"
#include "input/keyboard/TKeyEventHandler.h"
#include "input/keyboard/TMouseInputToGameActionMapper.h"
#include "input/keyboard/TRecordKeyboardShortcutHandler.h"
#include "news/TEventQMLEntry.h"
#include "protobuf/gameserver_progression.pb.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "qmlcomponents/appearance/TSingleObjectAppearanceInstanceRenderer.h"
#include "qmlcomponents/services/TTextHelperQmlService.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "shared/net/QNetworkAccessManagerWrapper.h"
#include "shared/platform/ICapsLockProbe.h"
#include "support/EventLoop.h"
#include "support/NextFrame.h"
#include "support/PointerMoves.h"
#include "support/TFakeHttpServer.h"
#include "support/TLogCapture.h"
#include "support/TManualClock.h"
#include "support/TScopedRaceTables.h"
#include "support/TTemporaryBaseDirectory.h"
#include "support/WidgetControllers.h"
#include "trade/TNPCTradeProtocolMessageHandler.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCursor>
#include <QFont>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

#include <algorithm>
#include <memory>
#include <vector>

using zarno::gamewindow::TGameWindowController;

namespace {

// Counts the requests to save instead of writing a file, so a test can tell whether an answer led
// to a save and leaves no settings behind.
class TWindowTestOptions : public zarno::config::TClientOptions
{
public:
    using TClientOptions::TClientOptions;
    int saves = 0;
    void saveToJsonFile() override { ++saves; }
};

// Caps Lock as a flag the test flips. Flipping it sends no event, so the controller learns of it
// only when it asks again, and the tests can tell at which moments it asks.
class TWindowTestCapsLock : public zarno::shared::ICapsLockProbe
{
public:
    bool isCapsLockOn() const override { return on; }
    bool on = false;
};

// Collects the actions of a connected signal in the order they were emitted. The slot is connected
// by member pointer, so the class needs no Q_OBJECT; the stored shared pointers keep the actions
// alive until the recorder is cleared or destroyed.
class TWindowActionRecorder : public QObject
{
public:
    std::vector<std::shared_ptr<zarno::input::IGameAction>> actions;
    void record(const std::shared_ptr<zarno::input::IGameAction>& pAction) { actions.push_back(pAction); }
    // Reduces the recording to type numbers, in order and with repeats, so that one comparison
    // checks the kind, the sequence and the number of actions together.
    std::vector<int> types() const
    {
        std::vector<int> Types;
        for (const auto& pAction : actions) {
            Types.push_back(pAction->type());
        }
        return Types;
    }
};

// A time on the server's clock: Berlin's local time on 2026-12-14 (winter, UTC+1).
QDateTime berlin(int Hour, int Minute, int Second = 0, int DayOffset = 0)
{
    // DayOffset moves the calendar date and leaves the wall clock time in Berlin as given. So
    // berlin(9, 59, 59) is one second before the ten o'clock at which the schedule tests expect
    // the server's day to change.
    return QDateTime(QDate(2026, 12, 14).addDays(DayOffset), QTime(Hour, Minute, Second),
        QTimeZone(QByteArrayLiteral("Europe/Berlin")));
}

// Dates are day offsets from 2026-12-14, the day berlin uses by default: event("Alpha", 1, 3)
// starts on the 15th and ends on the 17th. The description is made from the name, which is why the
// tooltip tests can expect "About Alpha".
zarno::news::TEventInformation event(
    const char* Name, int StartOffset, int EndOffset, quint32 Priority = 0, bool Seasonal = false)
{
    zarno::news::TEventInformation Event;
    Event.name = QString::fromLatin1(Name);
    Event.description = QStringLiteral("About ") + Event.name;
    Event.startDate = QDate(2026, 12, 14).addDays(StartOffset);
    Event.endDate = QDate(2026, 12, 14).addDays(EndOffset);
    Event.primaryColor = Qt::darkGreen;
    Event.secondaryColor = Qt::green;
    Event.displayPriority = Priority;
    Event.seasonal = Seasonal;
    return Event;
}

// The cast is unchecked, so the list must hold TEventQMLEntry objects, as the controller's two
// schedule lists do. The order is kept, because the tests check the sorting as well.
QStringList titles(const QList<QObject*>& Entries)
{
    QStringList Titles;
    for (QObject* pEntry : Entries) {
        Titles << static_cast<zarno::news::TEventQMLEntry*>(pEntry)->title();
    }
    return Titles;
}

// There is a single hint, so the title is "Ravens" however the controller picks one, and picking
// again cannot change the expected text.
const QByteArray HintsDocument = R"([{"title":"Ravens","richText":"Feed the ravens of Kelmor."}])";

// Holds the controller's surroundings and leaves building it to build, so that options, clock and
// server routes can be set first. Members are destroyed in reverse order: the controller, declared
// last, goes before the window, the engine and the options it was given.
class GameWindowControllerTest : public ::testing::Test
{
protected:
    // Registration is global to the process, so it runs once for a test suite and not before each
    // test. It comes before the first test of the suite loads any QML.
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    void SetUp() override
    {
        // A fatal failure here ends SetUp and makes googletest skip the test body, so no test runs
        // against a server that is not listening.
        ASSERT_TRUE(m_Server.listen());
        m_Server.setRoute("GET", QStringLiteral("/hints"), { 200, {}, HintsDocument });
        m_Server.setRoute("POST", QStringLiteral("/service"), { 200, {}, QByteArray("{}") });
        // Noon lies past the ten o'clock change, so a test that sets no time of its own works with
        // the events of the 14th already begun.
        m_pClock->dateTime = berlin(12, 0);
        m_Window.resize(1024, 768);
        m_Window.show();
    }

    // The controller with its view; the start screen shows at once.
    void build(bool WithView = true,
        std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearances = nullptr)
    {
        // The new controller is constructed before the assignment destroys an old one. A test that
        // builds more than once therefore resets the pointer first, so that two views never share
        // the window.
        m_pController = std::make_unique<TGameWindowController>(m_pRouter, std::move(pAppearances), &m_Engine,
                m_pOptions, m_Window.contentItem(),
                m_pFilterManager, m_Server.url(QStringLiteral("/hints")), m_Server.url(QStringLiteral("/service")),
                std::make_shared<::shared::QNetworkAccessManagerWrapper>(std::make_shared<QNetworkAccessManager>()),
                m_pHelper, m_pClock, m_pCapsLock);
        // Connected before the view exists, so whatever is published while the start screen first
        // appears is recorded too. Tests that compare actions clear the recorder after build for
        // that reason.
        QObject::connect(m_pController.get(), &TGameWindowController::publishGameAction, &m_Published,
            &TWindowActionRecorder::record);
        if (WithView) {
            m_pController->createGameWindowItem();
        }
    }

    // Looks the name up in the current controller's view, so it needs a controller, and items have
    // to be fetched again after a rebuild.
    QQuickItem* item(const char* Name) const { return m_pController->findItem(QString::fromLatin1(Name)); }

    // A new game screen, 1,024 px wide, whose split the options store as the two panes' heights and the mode.
    void showGameScreenWithStoredSplit(int WindowHeight, int UpperHeight, int LowerHeight, int ResizingMode)
    {
        using zarno::config::EClientOption;
        // The old controller goes first, so that nothing it does on its way out can overwrite the
        // heights stored below. The new view is built after they are set and starts from them.
        m_pController.reset();
        m_Window.resize(1024, WindowHeight);
        m_pOptions->setIntOption(EClientOption::gameWindowUpperPaneHeight, UpperHeight);
        m_pOptions->setIntOption(EClientOption::gameWindowLowerPaneHeight, LowerHeight);
        m_pOptions->setIntOption(EClientOption::gameWindowResizingMode, ResizingMode);
        build();
        m_pController->showGameScreen();
    }

    // Picks the sound triggers out of the recording and keeps their order. The vector is new on
    // each call, but its pointers share the recorded actions, so an action outlives the returned
    // vector while m_Published holds it.
    std::vector<std::shared_ptr<zarno::input::TGameActionSoundTrigger>> soundTriggers() const
    {
        std::vector<std::shared_ptr<zarno::input::TGameActionSoundTrigger>> Triggers;
        for (const auto& pAction : m_Published.actions) {
            if (auto pTrigger = std::dynamic_pointer_cast<zarno::input::TGameActionSoundTrigger>(pAction)) {
                Triggers.push_back(pTrigger);
            }
        }
        return Triggers;
    }

    testsupport::TFakeHttpServer m_Server;
    testsupport::TTemporaryBaseDirectory m_Base;
    // Takes its directory from m_Base, which therefore has to stay declared above it: members are
    // initialised in the order of their declaration.
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pHelper
        = std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
            m_Base.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>());
    std::shared_ptr<TWindowTestOptions> m_pOptions = std::make_shared<TWindowTestOptions>();
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<TWindowTestCapsLock> m_pCapsLock = std::make_shared<TWindowTestCapsLock>();
    std::shared_ptr<zarno::game::TGameActionRouter> m_pRouter = std::make_shared<zarno::game::TGameActionRouter>();
    // One filter manager serves the controller and, in the derived fixtures, the widgets, the
    // dialog stack and the recorder. Sharing it is what lets them compete for the same keyboard.
    std::shared_ptr<zarno::input::TEventFilterManager> m_pFilterManager
        = std::make_shared<zarno::input::TEventFilterManager>(nullptr,
            std::make_shared<zarno::input::TKeyEventHandler>(nullptr),
            std::make_shared<zarno::input::TRecordKeyboardShortcutHandler>());
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    TWindowActionRecorder m_Published;
    std::unique_ptr<TGameWindowController> m_pController;
};

// Works without a view: the setters, the signals and the options carry all that is checked here.
TEST_F(GameWindowControllerTest, UncheckingRememberEmailForgetsTheAddressAndSameValuesStaySilent)
{
    using zarno::config::EClientOption;
    m_pOptions->setBoolOption(EClientOption::rememberLoginEmail, true);
    m_pOptions->setStringOption(EClientOption::loginEmailAddress, QStringLiteral("velmora@example.org"));
    build(false);
    QSignalSpy Remember(m_pController.get(), &TGameWindowController::rememberEmailChanged);
    QSignalSpy Show(m_pController.get(), &TGameWindowController::showEmailChanged);

    m_pController->setRememberEmail(true);
    // Writes back the value just read. An unchanged value must not signal, or everything bound to
    // the property would update for nothing.
    m_pController->setShowEmailAsPlainText(m_pController->showEmailAsPlainText());
    EXPECT_EQ(Remember.count(), 0);
    EXPECT_EQ(Show.count(), 0);
    EXPECT_EQ(m_pController->initialLoginEmail(), "velmora@example.org");

    // Turning the option off also wipes the stored address. The checks read the options directly,
    // because the address would otherwise stay on record after the player asked for it not to be
    // remembered.
    m_pController->setRememberEmail(false);
    EXPECT_EQ(Remember.count(), 1);
    EXPECT_TRUE(m_pOptions->getStringOption(EClientOption::loginEmailAddress).isEmpty());
    EXPECT_FALSE(m_pOptions->getBoolOption(EClientOption::rememberLoginEmail));

    m_pController->setShowEmailAsPlainText(!m_pController->showEmailAsPlainText());
    EXPECT_EQ(Show.count(), 1);
}

TEST_F(GameWindowControllerTest, AnthemButtonTogglesTheOptionAndZeroVolumesMuteTheMusic)
{
    using zarno::config::EClientOption;
    build(false);
    // The option says enabled while the property says muted, so they are opposites: true here
    // means not muted. The first press turns the option off and the second turns it on again.
    m_pOptions->setBoolOption(EClientOption::soundAnthemEnabled, true);
    EXPECT_FALSE(m_pController->anthemMuted());
    m_pController->muteAnthemPressed();
    EXPECT_TRUE(m_pController->anthemMuted());
    m_pController->muteAnthemPressed();
    EXPECT_TRUE(m_pOptions->getBoolOption(EClientOption::soundAnthemEnabled));

    struct Case
    {
        int master;
        int music;
        bool muted;
    };
    // Either volume at zero is enough to mute the music: master 0 with music 50 is muted, and so
    // is master 50 with music 0. Only the first row, with both at 50, is heard.
    for (const Case& Row :
        { Case { 50, 50, false }, Case { 0, 50, true }, Case { 50, 0, true }, Case { 0, 0, true } }) {
        m_pOptions->setIntOption(EClientOption::soundMasterVolume, Row.master);
        m_pOptions->setIntOption(EClientOption::soundMusicVolume, Row.music);
        EXPECT_EQ(m_pController->musicMuted(), Row.muted) << Row.master << " " << Row.music;
    }
}

TEST_F(GameWindowControllerTest, ASecondStartScreenChangesNoStateButRefreshesEverythingElse)
{
    build();
    // The first download has to be complete here, so that the single request counted at the end is
    // this one and another would make it two.
    ASSERT_TRUE(testsupport::waitUntil([this] { return m_pController->hintAreaTitle() == "Ravens"; }));
    EXPECT_EQ(m_pController->gameWindowState(), "");
    QSignalSpy State(m_pController.get(), &TGameWindowController::gameWindowStateChanged);
    QSignalSpy Shown(m_pController.get(), &TGameWindowController::startScreenNowDisplayed);
    QSignalSpy Live(m_pController.get(), &TGameWindowController::liveInformationChanged);
    QSignalSpy Caps(m_pController.get(), &TGameWindowController::isCapsLockActiveChanged);
    // Drops what the first start screen published; the one sound trigger expected below then
    // belongs to the repeated call alone.
    m_Published.actions.clear();
    // The probe changes without a key event, so the Caps Lock signal can come only from
    // showStartScreen reading the probe anew.
    m_pCapsLock->on = true;

    m_pController->showStartScreen();

    EXPECT_EQ(State.count(), 0);
    EXPECT_EQ(Shown.count(), 1);
    EXPECT_EQ(Caps.count(), 1);
    EXPECT_TRUE(m_pController->isCapsLockActive());
    // The live information is waited for, while the signals above are counted straight after the
    // call: those must have been emitted before showStartScreen returned.
    EXPECT_TRUE(testsupport::waitUntil([&Live] { return Live.count() > 0; }));
    const auto Triggers = soundTriggers();
    ASSERT_EQ(Triggers.size(), 1u);
    // Given a pointer, boost::get yields null when the variant holds another type and does not
    // throw, so the assertion after it can report a wrong kind of trigger.
    const auto* pState = boost::get<zarno::sound::TGameWindowState>(&Triggers.front()->soundTriggerData());
    ASSERT_NE(pState, nullptr);
    EXPECT_TRUE(pState->backgroundVisible);
    // The hint was picked again from the cache, without a new download.
    EXPECT_EQ(m_Server.requestCount(QStringLiteral("/hints")), 1);
}

TEST_F(GameWindowControllerTest, SwitchingScreensMovesStateBackgroundFiltersAndSound)
{
    build();
    QSignalSpy State(m_pController.get(), &TGameWindowController::gameWindowStateChanged);
    QSignalSpy GameShown(m_pController.get(), &TGameWindowController::gameScreenNowDisplayed);
    m_Published.actions.clear();

    m_pController->showGameScreen();
    EXPECT_EQ(m_pController->gameWindowState(), "INGAME");
    EXPECT_EQ(State.count(), 1);
    EXPECT_EQ(GameShown.count(), 1);
    EXPECT_FALSE(m_Window.contentItem()->property("backgroundImageVisible").toBool());
    // The key handler is installed while the game screen shows and removed again on the start
    // screen, where typed letters have to reach the login fields instead of the game.
    EXPECT_TRUE(m_pFilterManager->isKeyEventHandlerInstalled());
    EXPECT_FALSE(item("startScreen")->isVisible());
    EXPECT_TRUE(item("mainFrame")->isVisible());
    ASSERT_EQ(soundTriggers().size(), 1u);
    // The vector returned by soundTriggers ends with this statement. The pointer stays usable
    // because m_Published still keeps the recorded action alive.
    const auto* pHidden = boost::get<zarno::sound::TGameWindowState>(&soundTriggers().front()->soundTriggerData());
    ASSERT_NE(pHidden, nullptr);
    EXPECT_FALSE(pHidden->backgroundVisible);

    // The game screen already shows, so the count stays at one; the return to the start screen
    // further down makes it two.
    m_pController->showGameScreen();
    EXPECT_EQ(State.count(), 1);

    m_pController->showStartScreen();
    EXPECT_EQ(m_pController->gameWindowState(), "");
    EXPECT_EQ(State.count(), 2);
    EXPECT_TRUE(m_Window.contentItem()->property("backgroundImageVisible").toBool());
    EXPECT_FALSE(m_pFilterManager->isKeyEventHandlerInstalled());
    EXPECT_TRUE(item("startScreen")->isVisible());
}

// Support reads the log's mark of the login form in view: once each time the start screen comes into view, and
// nothing for a start screen asked for again while it shows, as each failed login attempt asks for it twice.
TEST_F(GameWindowControllerTest, TheLogMarksTheLoginFormOnceEachTimeTheStartScreenComesIntoView)
{
    // The capture starts before build, so the mark written while the view first comes up is
    // counted.
    testsupport::TLogCapture Log;
    // Counts the captured messages that contain the text, afresh on each call, so the same lambda
    // serves both the waits and the exact checks.
    const auto marks
        = [&Log] { return Log.messages().filter(QStringLiteral("The start screen shows the login form")).size(); };
    // Gives an unwanted mark the time to appear: three frames are drawn, each followed by the
    // events posted so far. The assertions return from the lambda only, so the callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    const auto drawAFewFrames = [this] {
        for (int Frame = 0; Frame < 3; ++Frame) {
            ASSERT_TRUE(testsupport::renderNextFrame(m_Window));
            ASSERT_TRUE(testsupport::deliverPostedSoFar());
        }
    };
    build();
    ASSERT_TRUE(testsupport::waitUntil([&] { return marks() == 1; }));

    // Each round asks twice in a row, as one failed login does, so the start screen is requested
    // four times while it is in view and the count has to stay at one.
    for (int Attempt = 0; Attempt < 2; ++Attempt) {
        m_pController->showStartScreen();
        m_pController->showStartScreen();
        ASSERT_NO_FATAL_FAILURE(drawAFewFrames());
    }
    EXPECT_EQ(marks(), 1) << "the start screen already showed";

    m_pController->showGameScreen();
    ASSERT_NO_FATAL_FAILURE(drawAFewFrames());
    EXPECT_EQ(marks(), 1) << "the game screen shows no login form";
    m_pController->showStartScreen();
    // Waits for at least two, so that the wait ends even if a mark too many arrives; the exact
    // count is checked after a few more frames.
    ASSERT_TRUE(testsupport::waitUntil([&] { return marks() >= 2; })) << "back from the game screen";
    m_pController->showStartScreen();
    ASSERT_NO_FATAL_FAILURE(drawAFewFrames());
    EXPECT_EQ(marks(), 2);
}

// The cooldown bar and the action bars belong to the game screen: the start screen shows none of them, neither at
// first nor after a logout, even with bars to show and the cooldown bar switched on.
TEST_F(GameWindowControllerTest, TheCooldownBarAndTheActionBarsShowOnlyOnTheGameScreen)
{
    m_pOptions->setBoolOption(zarno::config::EClientOption::cooldownBarEnabled, true);
    build();
    // A minimal controller for the bars with one action bar and unlocked. With it each bar has
    // something to show, so a bar that stays hidden is hidden by the screen and not for want of
    // content.
    QQmlComponent Manager(&m_Engine);
    Manager.setData("import QtQuick 2.5; QtObject { property int actionBarCount: 1; property bool locked: false;"
                    " function setFirstVisibleButtonIdCanBeSaved(Saved) {} }",
        {});
    std::vector<std::unique_ptr<QObject>> Managers;
    const char* const Bars[] = { "bottomActionBars", "leftActionBars", "rightActionBars" };
    for (const char* Name : Bars) {
        ASSERT_NE(item(Name), nullptr) << Name;
        Managers.emplace_back(Manager.create());
        ASSERT_NE(Managers.back(), nullptr) << qPrintable(Manager.errorString());
        item(Name)->setProperty("controller", QVariant::fromValue(Managers.back().get()));
    }
    ASSERT_NE(item("cooldownBar"), nullptr);
    // In Qt Quick isVisible takes the parents into account, so a bar inside a hidden parent counts
    // as hidden. The names come in a fixed order, and one comparison covers all four items.
    const auto shown = [this, &Bars] {
        QStringList Shown;
        for (const char* Name : Bars) {
            if (item(Name)->isVisible()) {
                Shown << QString::fromLatin1(Name);
            }
        }
        if (item("cooldownBar")->isVisible()) {
            Shown << QStringLiteral("cooldownBar");
        }
        return Shown;
    };
    EXPECT_EQ(shown(), QStringList()) << "at first start";

    m_pController->showGameScreen();
    EXPECT_EQ(shown(), (QStringList { "bottomActionBars", "leftActionBars", "rightActionBars", "cooldownBar" }));

    m_pController->showStartScreen();
    EXPECT_EQ(shown(), QStringList()) << "after a logout";
    // The managers are destroyed when this function ends, which is before the fixture destroys the
    // view. The bars let go of them here so that none is left with a dangling pointer.
    for (const char* Name : Bars) {
        item(Name)->setProperty("controller", QVariant::fromValue<QObject*>(nullptr));
    }
}

TEST_F(GameWindowControllerTest, CapsLockIsReadAgainOnKeyReleaseOnlyWhileTheStartScreenShows)
{
    build();
    QSignalSpy Caps(m_pController.get(), &TGameWindowController::isCapsLockActiveChanged);
    m_pCapsLock->on = true;
    QKeyEvent Press(QEvent::KeyPress, Qt::Key_CapsLock, Qt::NoModifier);
    // The probe already says on, yet the press alone must change nothing; the property follows on
    // the release.
    QCoreApplication::sendEvent(&m_Window, &Press);
    EXPECT_FALSE(m_pController->isCapsLockActive());

    QKeyEvent Release(QEvent::KeyRelease, Qt::Key_CapsLock, Qt::NoModifier);
    QCoreApplication::sendEvent(&m_Window, &Release);
    EXPECT_TRUE(m_pController->isCapsLockActive());
    EXPECT_EQ(Caps.count(), 1);

    m_pController->showGameScreen();
    // The game screen shows now, so the same release is ignored: the probe says off and the
    // property keeps its last value, true.
    m_pCapsLock->on = false;
    QCoreApplication::sendEvent(&m_Window, &Release);
    EXPECT_TRUE(m_pController->isCapsLockActive());
}

// Yes and No run on fresh options and a fresh controller each, so the index, the pending flag and
// the save count of one round cannot pass into the other.
TEST_F(GameWindowControllerTest, KeepingTheRendererStoresClearsAndSavesWhileDecliningOnlyRemovesTheQuestion)
{
    for (const bool Keep : { true, false }) {
        m_pOptions = std::make_shared<TWindowTestOptions>();
        m_pOptions->setRendererIndex(0);
        m_pOptions->setRendererChangeConfirmationRequired(true);
        build();
        // The question is about index 2 while 0 is stored. Yes stores 2, clears the pending
        // confirmation and saves once; No leaves the index at 0, the confirmation pending and the
        // save count at zero.
        m_pController->askKeepRendererAfterRestart(2);
        // The message dialog controller is a QObject child of the window controller, so findChild
        // reaches it without an accessor.
        auto* pDialog = m_pController->findChild<zarno::gamewindow::TMessageDialogController*>();
        ASSERT_NE(pDialog, nullptr);
        ASSERT_NE(pDialog->dialogItem(), nullptr);

        pDialog->onDialogButtonClicked(
            Keep ? zarno::gamewindow::TMessageDialogButton::YES : zarno::gamewindow::TMessageDialogButton::NO, false);

        EXPECT_EQ(m_pOptions->getRendererIndex(), Keep ? 2 : 0) << Keep;
        EXPECT_EQ(m_pOptions->isRendererChangeConfirmationRequired(), !Keep) << Keep;
        EXPECT_EQ(m_pOptions->saves, Keep ? 1 : 0) << Keep;
        EXPECT_FALSE(m_pController->hasKeepRendererQuestion());
        EXPECT_EQ(pDialog->dialogItem(), nullptr);
        // Takes this round's controller away before the next build puts a new view into the same
        // window.
        m_pController.reset();
    }
}

TEST_F(GameWindowControllerTest, HintsComeFromTheCacheWithinAnHourAndFailuresShowTheDefaults)
{
    build(false);
    ASSERT_TRUE(testsupport::waitUntil([this] { return m_pController->hintAreaTitle() == "Ravens"; }));
    EXPECT_TRUE(m_pController->hintAreaRichText().contains("Feed the ravens of Kelmor."));

    // The clock moves only by hand, so the download counts as made at noon. After 3,599 seconds
    // the hour is not over and the cached hint is used; two seconds more make 3,601, and the next
    // update asks the server.
    m_pClock->dateTime = m_pClock->dateTime.addSecs(3599);
    m_pController->updateHint();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_Server.requestCount(QStringLiteral("/hints")), 1);

    // The route starts failing before the hour runs out, so the second request is the one that
    // gets the 500. The cached hint is not shown again then: title and text change to the
    // translated defaults.
    m_Server.setRoute("GET", QStringLiteral("/hints"), { 500, {}, QByteArray() });
    m_pClock->dateTime = m_pClock->dateTime.addSecs(2);
    m_pController->updateHint();
    ASSERT_TRUE(testsupport::waitUntil([this] { return m_pController->hintAreaTitle() != "Ravens"; }));
    EXPECT_EQ(m_Server.requestCount(QStringLiteral("/hints")), 2);
    EXPECT_EQ(m_pController->hintAreaTitle(), qtTrId("hint_area_title"));
    EXPECT_EQ(m_pController->hintAreaRichText(), qtTrId("default_hint"));

    // A failure leaves the last success as it was: the next start screen asks again.
    m_pController->updateHint();
    EXPECT_TRUE(testsupport::waitUntil([this] { return m_Server.requestCount(QStringLiteral("/hints")) == 3; }));
}

// A table of clock times and events with the titles expected in each list, in display order. It
// pins down when an event moves from one list to the other and how the lists are sorted and
// narrowed.
TEST_F(GameWindowControllerTest, EventScheduleFollowsTheServerDayInBerlin)
{
    struct Case
    {
        const char* name;
        QDateTime now;
        std::vector<zarno::news::TEventInformation> events;
        QStringList current;
        QStringList upcoming;
        bool newToday;
    };
    // The day changes at 10:00 in Berlin. Delta starts on the 14th: at 09:59:59 it is upcoming, at
    // 10:00:00 it is current and new today. Epsilon ends on the 14th: it is current at 09:00 and
    // gone at 10:30. In the first row Gamma, starting on the 17th, is left out because Alpha and
    // Beta already start on the 15th.
    const std::vector<Case> Cases = {
        { "only the nearest start date is upcoming", berlin(12, 0),
            { event("Alpha", 1, 3), event("Beta", 1, 2), event("Gamma", 3, 4) }, {}, { "Alpha", "Beta" }, false },
        { "starting today, before the save", berlin(9, 59, 59), { event("Delta", 0, 2) }, {}, { "Delta" }, false },
        { "starting today, after the save", berlin(10, 0), { event("Delta", 0, 2) }, { "Delta" }, {}, true },
        { "ending today, before the save", berlin(9, 0), { event("Epsilon", -2, 0) }, { "Epsilon" }, {}, false },
        { "ending today, after the save", berlin(10, 30), { event("Epsilon", -2, 0) }, {}, {}, false },
        // 09:30 in UTC is 10:30 in Berlin: the server's day has begun.
        { "the zone decides, not the machine", QDateTime(QDate(2026, 12, 14), QTime(9, 30), Qt::UTC),
            { event("Delta", 0, 2) }, { "Delta" }, {}, true },
        { "equal priorities by title, lower priority first", berlin(12, 0),
            { event("Zeta", -1, 1, 5), event("Eta", -1, 1, 5), event("Theta", -1, 1, 2) }, { "Theta", "Eta", "Zeta" },
            {}, false },
        { "seasonal events are never listed", berlin(12, 0),
            { event("Winter", -5, 5, 0, true), event("Iota", 1, 2, 0, true) }, {}, {}, false },
    };
    build(false);
    // One controller goes through all the rows, so each update has to replace the schedule before
    // it; events left over from an earlier row would show up in the comparisons.
    for (const Case& Row : Cases) {
        m_pClock->dateTime = Row.now;
        m_pController->onEventScheduleUpdated(Row.events);
        EXPECT_EQ(titles(m_pController->eventsScheduleCurrent()), Row.current) << Row.name;
        EXPECT_EQ(titles(m_pController->eventsScheduleUpcoming()), Row.upcoming) << Row.name;
        EXPECT_EQ(m_pController->newEventToday(), Row.newToday) << Row.name;
    }

    // The seasonal ones are named in their tooltips, blocks apart.
    EXPECT_EQ(m_pController->eventsScheduleCurrentSeasonalTooltip(), "<u>Winter:</u><br>\nAbout Winter");
    EXPECT_EQ(m_pController->eventsScheduleUpcomingSeasonalTooltip(), "<u>Iota:</u><br>\nAbout Iota");
    // Both events have priority 0, so the titles decide the order, and the two blocks are joined
    // by a double line break. Neither is seasonal, so the seasonal tooltip left by the last row
    // has to be empty again.
    m_pController->onEventScheduleUpdated({ event("Alpha", 1, 3), event("Beta", 1, 2) });
    EXPECT_EQ(m_pController->eventsScheduleUpcomingTooltip(),
        "<u>Alpha:</u><br>\nAbout Alpha<br><br>\n<u>Beta:</u><br>\nAbout Beta");
    EXPECT_TRUE(m_pController->eventsScheduleCurrentSeasonalTooltip().isEmpty());
}

// The event's name is the web service's plain text and goes into the start screen's tooltips escaped; the
// description is rich text and keeps its markup.
TEST_F(GameWindowControllerTest, EventTooltipsShowTheNameAsTypedAndFormatTheDescription)
{
    build(false);
    m_pClock->dateTime = berlin(12, 0);
    zarno::news::TEventInformation Event = event("x", -1, 1);
    // The name holds a tag and an ampersand. Its special characters must come out as entities, or
    // the font tag would take effect in the tooltip; the italic tag of the description is left as
    // it is.
    Event.name = QStringLiteral("<font size=40>Tide</font> & Co");
    Event.description = QStringLiteral("<i>Double</i> catch");
    m_pController->onEventScheduleUpdated({ Event });
    EXPECT_EQ(m_pController->eventsScheduleCurrentTooltip(),
        "<u>&lt;font size=40&gt;Tide&lt;/font&gt; &amp; Co:</u><br>\n<i>Double</i> catch");
}

// The texts shown under an item, visual descendants included; a tooltip area shows its words only once it opens.
void collectEventBarTexts(QQuickItem* pItem, QStringList& Texts)
{
    for (QQuickItem* pChild : pItem->childItems()) {
        // The type is matched by its class name at run time. The whole subtree is skipped, so the
        // same event name inside a closed tooltip is not counted as a text on display.
        if (pChild->inherits("zarno::qmlcomponents::TManualTooltipAreaQuickItem")) {
            continue;
        }
        const QVariant Text = pChild->property("text");
        // An item without a text property gives an invalid variant and adds nothing, but its
        // children are searched all the same.
        if (Text.isValid()) {
            Texts.append(Text.toString());
        }
        collectEventBarTexts(pChild, Texts);
    }
}

// The event bars are styled text: the server's name shows as typed, only the bar's own markup formats it.
TEST_F(GameWindowControllerTest, AnEventBarShowsTheNameAsTyped)
{
    build();
    zarno::news::TEventInformation Event = event("x", -1, 3);
    Event.name = QStringLiteral("<b>Tide</b> & Co");
    m_pController->onEventScheduleUpdated({ Event });
    QStringList Texts;
    collectEventBarTexts(item("currentEvents"), Texts);
    const QStringList Bars = Texts.filter(QStringLiteral("Tide"));
    // With the tooltip areas left out, the one match is the text of the event's own bar.
    ASSERT_EQ(Bars.size(), 1) << Texts.join('|').toStdString();
    // The escaped name has to be there and the raw bold tag must not be; the first check alone
    // would still pass if the bar contained the name in both forms.
    EXPECT_TRUE(Bars.at(0).contains(QStringLiteral("&lt;b&gt;Tide&lt;/b&gt; &amp; Co"))) << Bars.at(0).toStdString();
    EXPECT_FALSE(Bars.at(0).contains(QStringLiteral("<b>")));
}

// The start screen shows the running and the coming events as calendar days: a bar per listed event with the
// descriptions as its tooltip, and a seasonal event only as the mark that carries its own tooltip.
TEST_F(GameWindowControllerTest, TheStartScreenShowsTheEventsAsCalendarDays)
{
    build();
    // At noon on the 14th Alpha and Beta are running and Gamma starts on the 15th, which makes two
    // current bars and one upcoming. Winter is running too, but it is seasonal: it adds no bar and
    // shows as the icon on the current day.
    m_pController->onEventScheduleUpdated(
        { event("Alpha", -1, 3), event("Beta", -1, 2), event("Winter", -5, 5, 0, true), event("Gamma", 1, 2) });
    QQuickItem* pCurrent = item("currentEvents");
    QQuickItem* pUpcoming = item("upcomingEvents");
    ASSERT_NE(pCurrent, nullptr);
    ASSERT_NE(pUpcoming, nullptr);
    EXPECT_FALSE(pCurrent->property("isEntryOfCalendar").toBool());
    EXPECT_EQ(pCurrent->property("tooltip").toString(), m_pController->eventsScheduleCurrentTooltip());
    EXPECT_EQ(pCurrent->property("seasonalTooltip").toString(), "<u>Winter:</u><br>\nAbout Winter");
    EXPECT_TRUE(zarno::qmlcomponents::findDescendantItem(pCurrent, QStringLiteral("seasonalEventIcon"))->isVisible());
    EXPECT_FALSE(zarno::qmlcomponents::findDescendantItem(pUpcoming, QStringLiteral("seasonalEventIcon"))->isVisible());
    EXPECT_EQ(pCurrent->property("eventModel").toList().size(), 2);
    EXPECT_EQ(pUpcoming->property("eventModel").toList().size(), 1);
}

TEST_F(GameWindowControllerTest, TheFirstTickFromTenOClockRebuildsTheScheduleOnce)
{
    build(false);
    // The first update and the tick at 09:59:50 come before the spy is attached, so neither adds
    // to the count checked below.
    m_pClock->dateTime = berlin(9, 59, 50);
    m_pController->onEventScheduleUpdated({ event("Delta", 0, 2) });
    m_pController->onEventsSchedulePreviewUpdateTimerTimeout();
    QSignalSpy Changed(m_pController.get(), &TGameWindowController::eventScheduleChanged);

    m_pClock->dateTime = berlin(9, 59, 58);
    m_pController->onEventsSchedulePreviewUpdateTimerTimeout();
    EXPECT_EQ(Changed.count(), 0);
    EXPECT_EQ(titles(m_pController->eventsScheduleUpcoming()), QStringList { "Delta" });

    // The tick falls four seconds after ten, so the rebuild cannot depend on a tick at 10:00:00
    // sharp. The tick at 10:00:10 finds the day already changed and must not rebuild again.
    m_pClock->dateTime = berlin(10, 0, 4);
    m_pController->onEventsSchedulePreviewUpdateTimerTimeout();
    m_pClock->dateTime = berlin(10, 0, 10);
    m_pController->onEventsSchedulePreviewUpdateTimerTimeout();
    // One rebuild: emptied, then filled.
    EXPECT_EQ(Changed.count(), 2);
    // No new schedule was handed in: Delta moved from upcoming to current out of the events the
    // controller had kept from the first update.
    EXPECT_EQ(titles(m_pController->eventsScheduleCurrent()), QStringList { "Delta" });
    EXPECT_TRUE(m_pController->newEventToday());
}

// Calls the slots behind the start screen's buttons directly, then sends links through the hint
// text of the view.
TEST_F(GameWindowControllerTest, StartScreenButtonsPublishTheirActionsAndLinksOnlyAsOpenUrl)
{
    build();
    m_Published.actions.clear();
    m_pController->optionsPressed();
    m_pController->manageAccountPressed();
    m_pController->forgotEMailAddressOrPasswordPressed();
    m_pController->createNewAccountPressed();
    m_pController->halvornLogoPressed();
    m_pController->zarnoLogoPressed();
    m_pController->twitchLogoPressed();
    m_pController->youTubeLogoPressed();
    m_pController->requestOpenCalendar();
    // The expected types stand in the order of the calls above, so the comparison also shows that
    // each slot published exactly one action.
    EXPECT_EQ(m_Published.types(),
        (std::vector<int> { zarno::input::GAMEACTION_OpenOptionsMenuDialog,
            zarno::input::GAMEACTION_OpenManageAccountUrl, zarno::input::GAMEACTION_OpenLostAccountUrl,
            zarno::input::GAMEACTION_OpenCreateAccountUrl, zarno::input::GAMEACTION_OpenMakerUrl,
            zarno::input::GAMEACTION_OpenProductUrl, zarno::input::GAMEACTION_OpenTwitchUrl,
            zarno::input::GAMEACTION_OpenYoutubeUrl, zarno::input::GAMEACTION_OpenEventCalendar }));
    const auto pOptions
        = std::dynamic_pointer_cast<zarno::input::TGameActionOpenOptionsMenuDialog>(m_Published.actions.front());
    ASSERT_NE(pOptions, nullptr);
    EXPECT_EQ(pOptions->page(), 0);

    // A link in the hint text reaches the website handler as action 184, whatever its scheme.
    m_Published.actions.clear();
    QQuickItem* pHintText = item("hintText");
    ASSERT_NE(pHintText, nullptr);
    for (const QString& Link :
        { QStringLiteral("https://www.example.org/news"), QStringLiteral("file:///etc/passwd") }) {
        // Emits the text item's signal by name, as activating a link would, so the test need not
        // find the link's place in the laid out text.
        ASSERT_TRUE(QMetaObject::invokeMethod(pHintText, "linkActivated", Q_ARG(QString, Link)));
    }
    ASSERT_EQ(m_Published.actions.size(), 2u);
    for (size_t Index = 0; Index < 2; ++Index) {
        const auto pOpen = std::dynamic_pointer_cast<zarno::input::TGameActionOpenUrl>(m_Published.actions[Index]);
        ASSERT_NE(pOpen, nullptr);
    }
    EXPECT_EQ(std::dynamic_pointer_cast<zarno::input::TGameActionOpenUrl>(m_Published.actions[1])->url(),
        "file:///etc/passwd");
}

// The start screen's "forgot" line reads as a link: drawn in the house link colour and underlined, the pointing hand
// while the pointer is over it and not after it left, and a click asks for the lost-account page.
TEST_F(GameWindowControllerTest, TheForgottenPasswordLinkLooksAndActsAsALink)
{
    using zarno::gamewindow::TMouseCursorController;
    // The cursor controller is shared through a static instance. It is set before build so that
    // the view finds it, and cleared at the end once the controller is gone, or it would carry
    // over into later tests.
    auto pCursor = std::make_shared<TMouseCursorController>(&m_Engine, m_pOptions);
    TMouseCursorController::setInstance(pCursor);
    build();
    QQuickItem* pLink = item("forgotLink");
    ASSERT_NE(pLink, nullptr);
    // The link gets its width from the layout, which comes after build. Without a real size,
    // neither moving onto it nor clicking its middle would hit it.
    ASSERT_TRUE(testsupport::waitUntil([pLink] { return pLink->width() > 0.0; }));
    EXPECT_EQ(pLink->property("color").value<QColor>(), zarno::qmlcomponents::TTextHelperQmlService::houseLinkColor());
    EXPECT_TRUE(pLink->property("font").value<QFont>().underline());

    // Starts in a corner away from the link, so the pointing hand seen next is caused by entering
    // the link; the way back to the corner shows that leaving it takes the hand away.
    testsupport::movePointerTo(m_Window, QPoint(2, 2));
    EXPECT_NE(pCursor->currentCursorType(), TMouseCursorController::PointingHand);
    testsupport::movePointerOnto(m_Window, *pLink);
    EXPECT_EQ(pCursor->currentCursorType(), TMouseCursorController::PointingHand);
    testsupport::movePointerTo(m_Window, QPoint(2, 2));
    EXPECT_NE(pCursor->currentCursorType(), TMouseCursorController::PointingHand);

    m_Published.actions.clear();
    // The middle of the link is converted from its own coordinates to those of the window, in
    // which the click is sent.
    testsupport::heldClick(&m_Window, Qt::LeftButton, Qt::NoModifier,
        pLink->mapToScene(QPointF(pLink->width() / 2, pLink->height() / 2)).toPoint());
    EXPECT_EQ(m_Published.types(), std::vector<int> { zarno::input::GAMEACTION_OpenLostAccountUrl });
    m_pController.reset();
    TMouseCursorController::setInstance(nullptr);
}

TEST_F(GameWindowControllerTest, TheViewLogsInOnlyWithBothFieldsAndForgetsWhatIsNotToBeKept)
{
    using zarno::config::EClientOption;
    m_pOptions->setBoolOption(EClientOption::rememberLoginEmail, false);
    build();
    QSignalSpy Login(m_pController.get(), &TGameWindowController::loginRequested);
    QQuickItem* pEmail = item("emailField");
    QQuickItem* pPassword = item("passwordField");
    ASSERT_NE(pEmail, nullptr);
    ASSERT_NE(pPassword, nullptr);

    pEmail->setProperty("text", QStringLiteral("velmora@example.org"));
    // Only the address is filled in, so nothing may be sent. Once the password is set as well, the
    // same call emits a single request carrying both values.
    QMetaObject::invokeMethod(m_pController->gameWindowItem(), "sendLogin");
    EXPECT_EQ(Login.count(), 0);

    pPassword->setProperty("text", QStringLiteral("quill-and-ink"));
    QMetaObject::invokeMethod(m_pController->gameWindowItem(), "sendLogin");
    ASSERT_EQ(Login.count(), 1);
    EXPECT_EQ(Login.front().at(0).toString(), "velmora@example.org");
    EXPECT_EQ(Login.front().at(1).toString(), "quill-and-ink");
    // The fields are read after the request went out: the password is wiped, and the address goes
    // too because remembering it was switched off above.
    EXPECT_TRUE(pPassword->property("text").toString().isEmpty());
    EXPECT_TRUE(pEmail->property("text").toString().isEmpty());
}

TEST_F(GameWindowControllerTest, TheMapKeepsTheClassicViewsProportionsAndLeavesTheRestOfThePaneToTheSidebars)
{
    build();
    m_pController->showGameScreen();
    QQuickItem* pPane = item("mapWindowPane");
    QQuickItem* pMap = item("mapWindow");
    ASSERT_NE(pPane, nullptr);
    ASSERT_NE(pMap, nullptr);
    // The scaled size is set on the parent of mapWindow, so the size checks below look at that
    // item.
    QQuickItem* pMapRoot = pMap->parentItem();
    // The split view lays the pane out on the window's next polish.
    ASSERT_TRUE(testsupport::waitUntil([pPane] { return pPane->width() > 0.0 && pPane->height() > 0.0; }));

    // The map fills the room's height or width, whichever is tighter, and the width it leaves over is reported.
    const double RoomWidth = pPane->property("availableWidth").toDouble();
    const double RoomHeight = pPane->property("availableHeight").toDouble();
    EXPECT_LE(RoomWidth, pPane->width());
    const double Scale = pPane->property("mapWindowScaleFactor").toDouble();
    // The classic view measures 480 by 352. Taking the smaller ratio keeps both sides inside the
    // room; the larger one would push the map out of it. Width and height are then rounded to
    // whole pixels, and the width left over is cut down to a whole number.
    EXPECT_DOUBLE_EQ(Scale, std::min(RoomWidth / 480.0, RoomHeight / 352.0));
    EXPECT_EQ(pMapRoot->width(), qRound(480 * Scale));
    EXPECT_EQ(pMapRoot->height(), qRound(352 * Scale));
    EXPECT_EQ(pPane->property("unusedWidth").toInt(), static_cast<int>(RoomWidth - pMapRoot->width()));

    // Room of the pane → scale; whole multiples only while the room holds one map at least.
    QQmlComponent Controller(&m_Engine);
    // An object with just the option under test, so that each row can switch it without a full map
    // controller.
    Controller.setData("import QtQuick 2.5; QtObject { property bool mapWindowScaleOnlyByEvenMultiples: false }", {});
    std::unique_ptr<QObject> pController(Controller.create());
    ASSERT_NE(pController, nullptr);
    pPane->setProperty("mapWindowController", QVariant::fromValue(pController.get()));
    struct TCase {
        double width;
        double height;
        bool evenMultiplesOnly;
        double scale;
    };
    // 1000 by 600 allows 2.08 across but 600 / 352, about 1.70, down, so 1.70 wins, and whole
    // multiples reduce it to 1. 1500 by 1100 gives 3.125 both ways and becomes 3. 240 by 176 gives
    // 0.5, which is not rounded down, since that would leave a map of no size. A room of zero
    // falls back to 1.
    for (const TCase& Case : { TCase { 960, 704, false, 2.0 }, TCase { 1000, 600, false, 600 / 352.0 },
             TCase { 1000, 600, true, 1.0 }, TCase { 1500, 1100, true, 3.0 }, TCase { 240, 176, true, 0.5 },
             TCase { 0, 0, false, 1.0 } }) {
        pController->setProperty("mapWindowScaleOnlyByEvenMultiples", Case.evenMultiplesOnly);
        QVariant Result;
        // Functions written in QML take and return QVariant, so the arguments and the result have
        // to be declared as such for the call to match.
        ASSERT_TRUE(QMetaObject::invokeMethod(pPane, "mapScaleFor", Q_RETURN_ARG(QVariant, Result),
            Q_ARG(QVariant, Case.width), Q_ARG(QVariant, Case.height)));
        EXPECT_DOUBLE_EQ(Result.toDouble(), Case.scale) << Case.width << "x" << Case.height;
    }
    // The pane holds a plain pointer to pController, which dies at the end of this test, before
    // the fixture destroys the view.
    pPane->setProperty("mapWindowController", QVariant::fromValue<QObject*>(nullptr));
}

// The stored resizing mode picks the pane that takes a taller window: the map, the chat, or both in the stored
// proportion; the player's split goes back to the options with the mode it was laid out by.
TEST_F(GameWindowControllerTest, TheResizingModePicksThePaneThatGrowsAndTheSplitIsWrittenBack)
{
    using zarno::config::EClientOption;
    struct TCase {
        int mode;
        bool mapGrows;
        bool chatGrows;
    };
    for (const TCase& Case : { TCase { 0, true, false }, TCase { 1, false, true }, TCase { 2, true, true } }) {
        // 300 above and 200 below put the chat at 200 / 500 = 0.4 of the two panes, the share that
        // mode 2 has to keep when the window grows.
        showGameScreenWithStoredSplit(768, 300, 200, Case.mode);
        QQuickItem* pMap = item("mapWindowPane");
        QQuickItem* pChat = item("chat");
        QQuickItem* pFrame = item("mainFrame");
        ASSERT_NE(pMap, nullptr);
        ASSERT_NE(pChat, nullptr);
        ASSERT_TRUE(testsupport::waitUntil([pChat] { return pChat->height() > 0.0; }));
        const double Map = pMap->height();
        const double Chat = pChat->height();
        const double Frame = pFrame->height();

        // The window grows by 200 pixels, from 768 to 968. The wait ends once the two panes
        // together have gained more than 150, so the comparisons do not run on a layout that is
        // only half done.
        m_Window.resize(1024, 968);
        ASSERT_TRUE(testsupport::waitUntil([&] { return pFrame->height() > Frame && pMap->height() + pChat->height() > Map + Chat + 150; }))
            << "mode " << Case.mode;
        // Compares one truth value with another, so a pane that grows when it should stand still
        // fails just like one that does not grow when it should.
        EXPECT_EQ(pMap->height() > Map, Case.mapGrows) << "mode " << Case.mode;
        EXPECT_EQ(pChat->height() > Chat, Case.chatGrows) << "mode " << Case.mode;
        if (Case.mode == 2) {
            EXPECT_NEAR(pChat->height() / (pMap->height() + pChat->height()), 0.4, 0.01) << "the stored proportion";
        }

        // storeLayout is a function of the QML view. The options hold whole pixels, so the items'
        // heights are rounded before they are compared.
        ASSERT_TRUE(QMetaObject::invokeMethod(m_pController->gameWindowItem(), "storeLayout"));
        EXPECT_EQ(m_pOptions->getIntOption(EClientOption::gameWindowUpperPaneHeight), qRound(pMap->height()));
        EXPECT_EQ(m_pOptions->getIntOption(EClientOption::gameWindowLowerPaneHeight), qRound(pChat->height()));
        EXPECT_EQ(m_pOptions->getIntOption(EClientOption::gameWindowResizingMode), Case.mode);
    }
}

// However the split was stored, in the smallest window the map keeps half its classic height and the chat its tabs
// and input row: neither pane is drawn over the other, and the layout written back keeps both.
TEST_F(GameWindowControllerTest, TheSplitLeavesRoomForTheMapAndTheChat)
{
    using zarno::config::EClientOption;
    // Each row stores an extreme split, in which one pane would get next to nothing if there were
    // no lower limits. Each of the three resizing modes appears once, since each shares out the
    // height in its own way.
    const struct
    {
        const char* stored;
        int upper;
        int lower;
        int mode;
    } Cases[] = { { "map drawn to nothing", 1, 2000, 1 }, { "chat drawn to nothing", 2000, 1, 0 },
        { "both in proportion, chat tiny", 5000, 1, 2 } };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.stored);
        // A 700 pixel high window is used with stored heights that add up to far more, such as
        // 5000 and 1, so the view has to fit the split to the room it really has.
        showGameScreenWithStoredSplit(700, Case.upper, Case.lower, Case.mode);
        QQuickItem* pMap = item("mapWindowPane");
        QQuickItem* pChat = item("chat");
        QQuickItem* pFrame = item("mainFrame");
        ASSERT_NE(pMap, nullptr);
        ASSERT_NE(pChat, nullptr);
        ASSERT_TRUE(testsupport::waitUntil([pMap, pChat] { return pMap->height() > 0.0 && pChat->height() > 0.0; }));
        // Grabbing the window draws a frame, which makes pending layout work finish before the
        // positions are compared.
        m_Window.grabWindow();

        // 176 is half of the classic 352.
        EXPECT_GE(pMap->height(), 176.0);
        EXPECT_GE(pChat->height(), 100.0);
        EXPECT_LE(pMap->y() + pMap->height(), pChat->y()) << "the panes overlap";
        EXPECT_LE(pChat->y() + pChat->height(), pFrame->height()) << "the chat runs out of its frame";
        // The limits must hold for the stored heights as well, or the next view would start from a
        // squeezed split again.
        ASSERT_TRUE(QMetaObject::invokeMethod(m_pController->gameWindowItem(), "storeLayout"));
        EXPECT_GE(m_pOptions->getIntOption(EClientOption::gameWindowUpperPaneHeight), 176);
        EXPECT_GE(m_pOptions->getIntOption(EClientOption::gameWindowLowerPaneHeight), 100);
    }
}

// The start screen draws today's boosted creature and boss beside their names once the service has named them.
TEST_F(GameWindowControllerTest, TheStartScreenDrawsTheBoostedCreatureAndBoss)
{
    zarno::cyclopedia::TRaceInfo Rat;
    Rat.raceId = 12;
    Rat.name = QStringLiteral("cave rat");
    Rat.outfitId = 130;
    zarno::cyclopedia::TRaceInfo Colossus;
    Colossus.raceId = 900;
    Colossus.name = QStringLiteral("lichen colossus");
    Colossus.outfitId = 131;
    // The tables must be in place before build: the service answers with the ids 12 and 900 alone,
    // and the names are looked up in these tables.
    const testsupport::TScopedRaceTables RaceTables({ Rat }, { Colossus });
    testsupport::TFakeHttpResponse Boosted;
    Boosted.body = R"({"creatureraceid": 12, "bossraceid": 900})";
    // Replaces the fixture's empty JSON answer, which names no race. It has to happen before
    // build, since the controller asks the service as the start screen comes up.
    m_Server.setRoute("POST", QStringLiteral("/service"), Boosted);
    build();
    QQuickItem* pCreature = item("boostedCreature");
    QQuickItem* pBoss = item("boostedBoss");
    ASSERT_NE(pCreature, nullptr);
    ASSERT_NE(pBoss, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([pCreature, pBoss] { return pCreature->isVisible() && pBoss->isVisible(); }))
        << "the named races show";
    EXPECT_EQ(item("boostedCreaturePicture")->property("raceID").toInt(), 12);
    EXPECT_EQ(item("boostedBossPicture")->property("raceID").toInt(), 900);
    // Shown as every race name is shown, each word capitalised.
    EXPECT_EQ(m_pController->property("boostedCreatureName").toString(), QStringLiteral("Cave Rat"));
    EXPECT_EQ(m_pController->property("boostedBossName").toString(), QStringLiteral("Lichen Colossus"));
    // The same names again through the shared lookup, so the start screen cannot drift away from
    // the way names are written elsewhere.
    EXPECT_EQ(m_pController->property("boostedCreatureName").toString(), zarno::cyclopedia::getRaceName(12));
    EXPECT_EQ(m_pController->property("boostedBossName").toString(), zarno::cyclopedia::getRaceName(900));
}

// Given the game screen with an object dragged from a container, then the picture beside the pointer draws the
// dragged type, animated, 10 pixels right of and below the pointer, and goes when the drag is cancelled.
TEST_F(GameWindowControllerTest, ADraggedObjectIsDrawnBesideThePointer)
{
    // Build gets a factory with the standard test appearances here, because the dragged object is
    // really drawn and not just named.
    const auto pAppearances = std::make_shared<zarno::appearances::TAppearanceInstanceFactory>(
        assetgen::TAppearancesFileBuilder::standard().load());
    zarno::appearances::TAppearanceInstanceGenericStoragesManager Storages(pAppearances);
    // QML finds the storages through this name in the root context, so it is set before build
    // creates the view. It refers to a local object and is therefore set back to null before the
    // test ends.
    m_Engine.rootContext()->setContextProperty(QStringLiteral("AppearanceInstanceGenericStorageManager"), &Storages);
    build(true, pAppearances);
    m_pController->showGameScreen();
    // The cast gives null both when the item is missing and when it has another type, so the
    // assertion covers either case.
    auto* pPreview = qobject_cast<zarno::qmlcomponents::TSingleObjectAppearanceInstanceRenderer*>(
        item("dragApperanceInstanceIcon"));
    ASSERT_NE(pPreview, nullptr) << "the preview draws objects";
    ASSERT_NE(m_pController->dragAndDropController(), nullptr);

    // The drag starts without a source item; its payload is one object of the plain test type, and
    // the preview has to show that same type.
    m_pController->dragAndDropController()->startDrag(nullptr,
        std::make_shared<zarno::input::TGameActionMoveObject>(nullptr,
            std::make_shared<zarno::input::TObjectApperanceTypeGameActionContext>(
                assetgen::TAppearancesFileBuilder::PlainObject),
            1));
    const QPoint Pointer(300, 200);
    // The system cursor and the event are given the same point, so the expected place of the
    // preview does not depend on which of the two is read.
    QCursor::setPos(m_Window.mapToGlobal(Pointer));
    QMouseEvent Move(QEvent::MouseMove, Pointer, Pointer, m_Window.mapToGlobal(Pointer), Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&m_Window, &Move);
    // The preview's draw command comes into being while a frame is drawn, so one is forced before
    // the checks.
    m_Window.grabWindow();

    EXPECT_TRUE(pPreview->isVisible());
    EXPECT_EQ(pPreview->typeID(), int(assetgen::TAppearancesFileBuilder::PlainObject));
    // The pointer is at (300, 200), so the top left corner of the picture has to be at (310, 210)
    // in the scene.
    EXPECT_EQ(pPreview->mapToScene(QPointF(0, 0)), QPointF(Pointer + QPoint(10, 10)));
    EXPECT_EQ(pPreview->size(), QSizeF(32, 32)) << "one field";
    ASSERT_NE(pPreview->storage(), nullptr);
    EXPECT_TRUE(pPreview->storage()->animated);
    EXPECT_NE(pPreview->rootDrawCommand(), nullptr) << "the object is drawn";

    // Escape goes to the window as it would from the keyboard and cancels the drag. Another frame
    // is drawn afterwards, so that the draw command can be seen to go along with the picture.
    QKeyEvent Escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&m_Window, &Escape);
    m_Window.grabWindow();
    EXPECT_FALSE(pPreview->isVisible());
    EXPECT_EQ(pPreview->rootDrawCommand(), nullptr);
    // The view goes before the storages it draws from: first the controller, then the context
    // property, and last the local object at the end of the scope.
    m_pController.reset();
    m_Engine.rootContext()->setContextProperty(
        QStringLiteral("AppearanceInstanceGenericStorageManager"), QVariant::fromValue<QObject*>(nullptr));
}

// The widget session with the boss tracker storage the boss tracker reads, and the container handler whose depot
// search answers open the depot search and fill its result.
class TFocusWidgetsTestSession : public gamewindowtest::TWidgetTestSession
{
public:
    using TWidgetTestSession::TWidgetTestSession;

    // Hands out the session's own storage, so the entries a fixture puts into pBosses are the ones
    // the boss tracker lists.
    std::shared_ptr<zarno::bossbestiary::TBossTrackerStorage> getBossTrackerStorage() const override { return pBosses; }
    std::shared_ptr<zarno::container::TDepotSearchDetailListStorage> getDepotSearchDetailListStorage() const override
    {
        return pDepotSearchResult;
    }
    std::shared_ptr<zarno::container::TContainerProtocolMessageHandler>
    getContainerProtocolMessageHandler() const override
    {
        return pContainerHandler;
    }

    // The server's answer to a depot search: the widget opens, or shows its search face again.
    void answerDepotSearch() const
    {
        // An empty message is enough here: its arrival alone makes the handler ask for the widget,
        // and no test looks at the found items.
        pContainerHandler->handleDepotSearchResultMessage(
            zarno::protobuf::protocol::GameserverMessageDepotSearchResult());
    }

    std::shared_ptr<zarno::bossbestiary::TBossTrackerStorage> pBosses
        = std::make_shared<zarno::bossbestiary::TBossTrackerStorage>();
    // The handler below gets this same storage and the getter returns it, so what the handler
    // writes is what the widget reads. It has to stay declared before the handler, whose
    // initialiser copies the pointer.
    std::shared_ptr<zarno::container::TDepotSearchDetailListStorage> pDepotSearchResult
        = std::make_shared<zarno::container::TDepotSearchDetailListStorage>();
    std::shared_ptr<zarno::container::TContainerProtocolMessageHandler> pContainerHandler
        = std::make_shared<zarno::container::TContainerProtocolMessageHandler>(nullptr, nullptr,
            std::make_shared<zarno::container::TObjectCountStorage>(), pDepotSearchResult, nullptr, nullptr, nullptr);
};

// The sidebar widgets with a text field, in a sidebar of the game screen whose chat holds the keyboard as the client
// wires it: the game window gives up the chat's keyboard when a widget asks for it and takes it back after.
class FocusWidgetsInGameWindowTest : public GameWindowControllerTest
{
protected:
    void SetUp() override
    {
        // An assertion that fails in the base SetUp returns from that function only; the wrapper
        // makes this one stop too, before it uses a fixture that is half built.
        ASSERT_NO_FATAL_FAILURE(GameWindowControllerTest::SetUp());
        build();
        // These two connections tie the filter manager to the chat: a request for the keyboard
        // makes the chat let go, and its release gives the chat the keyboard back. Without them
        // the chat would not hear of the widgets at all.
        QObject::connect(m_pFilterManager.get(), &zarno::input::TEventFilterManager::requestDialogFocus,
            m_pController.get(), &TGameWindowController::onRequestReleaseFocusFromChatInput);
        QObject::connect(m_pFilterManager.get(), &zarno::input::TEventFilterManager::releaseDialogFocus,
            m_pController.get(), &TGameWindowController::onRequestBindFocusToChatInput);
        m_pController->showGameScreen();
        settle();
        // The session is filled before a widget connects to it: the character configuration, a
        // trade that knows the standard appearances, and one boss to track.
        m_pSession->giveCharacterConfiguration();
        m_pSession->giveNPCTrade(assetgen::TAppearancesFileBuilder::standard().load());
        zarno::bossbestiary::TBossTrackingEntry Boss;
        Boss.raceId = 7;
        Boss.name = QStringLiteral("Reed Hag");
        m_pSession->pBosses->setBossEntries({ Boss });
    }
    void TearDown() override
    {
        // The reverse of the order of building: the manager uses the sidebars, and both sit on
        // items of the controller's view. In tests that built no sidebars the first two resets do
        // nothing.
        m_pWidgets.reset();
        m_pSidebars.reset();
        m_pController.reset();
    }

    // The sidebars and the manager of their widgets over the game screen, as the client builds them, with the
    // session whose handlers ask for the trade and depot widgets.
    void buildSidebarWidgets()
    {
        m_pSidebars = std::make_shared<zarno::gamewindow::TSidebarManager>(&m_Engine, item("rightSidebarPlaceholder"),
            item("rightSidebarManager"), item("leftSidebarPlaceholder"), item("leftSidebarManager"));
        // Gets the fixture's filter manager, the one wired to the chat in SetUp, so that opening
        // and closing widgets moves the chat's keyboard.
        m_pWidgets = std::make_unique<zarno::gamewindow::TSidebarWidgetsManager>(m_pSidebars, nullptr,
            std::make_shared<zarno::input::TMouseInputToGameActionMapper>(), m_pFilterManager, m_pOptions, m_pHelper,
            nullptr, item("dialogPlaceholder"));
        // From here on the requests of the session's handlers open and close the widgets; one sent
        // earlier would find no listener.
        m_pWidgets->setGameSession(m_pSession);
        settle();
    }
    // The widgets as the server and the button bar open them; each returns the open widget and lets its view settle.
    zarno::gamewindow::TSidebarWidgetControllerWithFocusHandling* openNpcTrade()
    {
        // The name filter is the trade's text field for these tests and is hidden while the option
        // is off, so it is switched on before the widget opens.
        showNameFilter(true);
        Q_EMIT m_pSession->pNPCTradeHandler->requestOpenNPCTradeWidget();
        settle();
        return m_pWidgets->npcTradeController();
    }
    zarno::gamewindow::TSidebarWidgetControllerWithFocusHandling* openDepotSearch()
    {
        m_pSession->answerDepotSearch();
        settle();
        return m_pWidgets->depotSearchWidgetController();
    }
    zarno::gamewindow::TSidebarWidgetControllerWithFocusHandling* openBossTracker()
    {
        // The tracker is opened by the toggle action of the button bar. The same action closes it
        // when it is already open, and closeWidgets makes use of that.
        m_pWidgets->handleGameAction(
            std::make_shared<zarno::input::TGameActionToggleWidget>(zarno::gamewindow::BOSS_COOLDOWNS));
        settle();
        // Searches for the controller below the right sidebar instead of asking the manager. The
        // result is null when no boss tracker stands there.
        return testsupport::widgetControllerBelow<zarno::gamewindow::TBossTrackerWidgetController>(
            item("rightSidebarPlaceholder"));
    }
    // Closes whichever of the three is open, as the server and the button bar do.
    void closeWidgets()
    {
        // The close requests go out whether or not their widgets are open. The tracker has only
        // its toggle, so the code first looks whether it is there: toggling a closed tracker would
        // open it.
        Q_EMIT m_pSession->pNPCTradeHandler->requestCloseNPCTradeWidget();
        Q_EMIT m_pSession->pContainerHandler->requestCloseDepotSearchWidget();
        if (testsupport::widgetControllerBelow<zarno::gamewindow::TBossTrackerWidgetController>(
                item("rightSidebarPlaceholder"))
            != nullptr) {
            openBossTracker();
        }
        settle();
    }
    // A click into the widget's field, the way a field the widget does not fill itself gets the keyboard.
    QQuickItem* clickIntoField(zarno::gamewindow::TSidebarWidgetControllerWithFocusHandling& Widget, const char* pField)
    {
        auto* pFieldItem
            = zarno::qmlcomponents::findDescendantItem(Widget.widgetQuickItem(), QString::fromLatin1(pField));
        if (pFieldItem != nullptr) {
            // The mouse reason marks the focus as coming from a click, so the field need not be
            // hit at its place on the screen.
            pFieldItem->forceActiveFocus(Qt::MouseFocusReason);
            settle();
        }
        return pFieldItem;
    }

    // Two passes, because the events handled in the first can post new ones, for example when one
    // focus change sets off another.
    void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    // The keyboard sits in some item inside the chat, so the search climbs from the focused item
    // through its parents. With nothing focused the loop does not run and the answer is false.
    bool chatHasTheKeyboard() const
    {
        QQuickItem* pChat = item("chat");
        for (QQuickItem* pFocus = m_Window.activeFocusItem(); pFocus != nullptr; pFocus = pFocus->parentItem()) {
            if (pFocus == pChat) {
                return true;
            }
        }
        return false;
    }
    // Reads the whole set of trade options, changes one flag and writes the set back, so the other
    // trade options keep their values.
    void showNameFilter(bool Shown)
    {
        auto Options = m_pSession->pSidebarOptions->getNpcTradeOptions();
        Options.showNameFilter = Shown;
        m_pSession->pSidebarOptions->setNpcTradeOptions(Options);
        QCoreApplication::processEvents();
    }

    // Stands the widget in the right sidebar at a sidebar's width, as the sidebar manager would.
    void placeInRightSidebar(zarno::gamewindow::TSidebarWidgetControllerWithFocusHandling& Widget)
    {
        QQuickItem* pItem = Widget.widgetQuickItem();
        pItem->setParentItem(item("rightSidebarPlaceholder"));
        pItem->setWidth(176);
        pItem->setProperty("widgetHeight", 300);
    }
    // Stands the widget in the right sidebar and shows it; the named field of the widget, or null.
    QQuickItem* showInRightSidebar(
        zarno::gamewindow::TSidebarWidgetControllerWithFocusHandling& Widget, const char* pField)
    {
        placeInRightSidebar(Widget);
        // Looked up before the widget is shown. The search finds hidden items as well, which the
        // row with the hidden name filter relies on.
        auto* pFieldItem
            = zarno::qmlcomponents::findDescendantItem(Widget.widgetQuickItem(), QString::fromLatin1(pField));
        Widget.showWidget();
        settle();
        return pFieldItem;
    }

    // The item with the keyboard lies inside Item.
    bool holdsTheKeyboard(const QQuickItem* pItem) const
    {
        // The focused item may be the given item or lie anywhere below it. A closed dialog has a
        // null item and therefore holds nothing.
        const QQuickItem* pFocus = m_Window.activeFocusItem();
        return pItem != nullptr && pFocus != nullptr && (pFocus == pItem || pItem->isAncestorOf(pFocus));
    }
    void typeLetter(char Letter)
    {
        // Takes lower case letters only: Qt numbers the letter keys in sequence, so 'r' becomes
        // Key_A + 17. The last argument is the text a field inserts; without it the key press
        // would type nothing.
        QKeyEvent Press(QEvent::KeyPress, Qt::Key_A + (Letter - 'a'), Qt::NoModifier, QString(QChar(Letter)));
        QCoreApplication::sendEvent(&m_Window, &Press);
    }

    // The base fixture is complete before this member is initialised, so m_pClock already exists
    // and the session shares the clock with the controller.
    std::shared_ptr<TFocusWidgetsTestSession> m_pSession = std::make_shared<TFocusWidgetsTestSession>(m_pClock);
    std::shared_ptr<zarno::gamewindow::TSidebarManager> m_pSidebars;
    std::unique_ptr<zarno::gamewindow::TSidebarWidgetsManager> m_pWidgets;
};

// Given a focus widget opened in a sidebar, its text field gets the keyboard and typing reaches it; when the field
// loses the keyboard the game has its keys back; a click into the field takes it again, and the widget keeps it.
// A widget whose field is hidden gives the keyboard straight back.
TEST_F(FocusWidgetsInGameWindowTest, ShowingAWidgetPutsTheKeyboardInItsFieldUntilTheFieldLosesIt)
{
    using zarno::gamewindow::TSidebarWidgetControllerWithFocusHandling;
    QQuickItem* pGameWindow = m_pController->gameWindowItem();
    // The rows create their widgets directly, without the sidebars' manager. Each open hands over
    // ownership, so the widget is destroyed at the end of its round and the next one starts with
    // the sidebar free.
    const struct
    {
        const char* name;
        const char* field;
        bool fieldShown;
        std::function<std::unique_ptr<TSidebarWidgetControllerWithFocusHandling>()> open;
    } Rows[] = {
        { "depot search", "searchTextField", true,
            [&] {
                return std::make_unique<zarno::gamewindow::TDepotSearchWidgetController>(
                    std::make_shared<zarno::input::TMouseInputToGameActionMapper>(), m_pFilterManager, m_pOptions,
                    pGameWindow, &m_Engine);
            } },
        { "boss tracker", "bossSearchField", true,
            [&] {
                auto pWidget = std::make_unique<zarno::gamewindow::TBossTrackerWidgetController>(
                    pGameWindow, &m_Engine, m_pFilterManager);
                pWidget->connectToGameSession(m_pSession);
                return pWidget;
            } },
        { "NPC trade", "nameFilter", true,
            [&] {
                showNameFilter(true);
                auto pWidget = std::make_unique<zarno::gamewindow::TNPCTradeController>(
                    pGameWindow, &m_Engine, m_pFilterManager, m_pOptions);
                pWidget->connectToGameSession(m_pSession);
                return pWidget;
            } },
        { "NPC trade without its name filter", "nameFilter", false,
            [&] {
                showNameFilter(false);
                auto pWidget = std::make_unique<zarno::gamewindow::TNPCTradeController>(
                    pGameWindow, &m_Engine, m_pFilterManager, m_pOptions);
                pWidget->connectToGameSession(m_pSession);
                return pWidget;
            } },
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.name);
        // Checks the starting point of the round and, from the second round on, that the widget
        // before it really gave the keyboard back.
        ASSERT_TRUE(chatHasTheKeyboard());
        const auto pWidget = Row.open();
        QQuickItem* pItem = pWidget->widgetQuickItem();
        QQuickItem* pField = showInRightSidebar(*pWidget, Row.field);
        ASSERT_NE(pField, nullptr);

        if (!Row.fieldShown) {
            EXPECT_FALSE(pWidget->hasFocus()) << "nothing to type into: the game keeps its keys";
            EXPECT_TRUE(chatHasTheKeyboard());
            continue;
        }
        EXPECT_TRUE(pField->hasActiveFocus());
        EXPECT_TRUE(pWidget->hasFocus());
        EXPECT_TRUE(pItem->property("highlightFocus").toBool()) << "the focus frame shows";
        // The letters go to the window and not to the field. That they arrive in the field as
        // "reed" shows that the keyboard focus leads there.
        for (const char Letter : { 'r', 'e', 'e', 'd' }) {
            QKeyEvent Press(QEvent::KeyPress, Qt::Key_A + (Letter - 'a'), Qt::NoModifier, QString(QChar(Letter)));
            QCoreApplication::sendEvent(&m_Window, &Press);
        }
        EXPECT_EQ(pField->property("text").toString(), QStringLiteral("reed"));

        // Something else takes the keyboard: the widget lets the game have its keys again.
        item("mainFrame")->forceActiveFocus();
        settle();
        EXPECT_FALSE(pWidget->hasFocus());
        EXPECT_FALSE(pItem->property("highlightFocus").toBool());
        // The focus was given to the main frame, yet the chat ends up with it: the widget's
        // release reaches the controller, which binds the keyboard to the chat again.
        EXPECT_TRUE(chatHasTheKeyboard());

        // A click into the field takes the keyboard from the chat, and the field keeps it.
        pField->forceActiveFocus(Qt::MouseFocusReason);
        settle();
        EXPECT_TRUE(pField->hasActiveFocus());
        EXPECT_TRUE(pWidget->hasFocus());

        // Hidden while its field still has the keyboard. The widget has to hand it back in this
        // case too, or nothing would receive the keys.
        pWidget->hideWidget();
        settle();
        EXPECT_TRUE(chatHasTheKeyboard());
    }
}

// Given the NPC trade's field with the keyboard, when the server answers a depot search, then the depot search
// opens with the keyboard in its field and keeps it: the NPC trade lets go without handing it to the chat, and the
// walking keys stay off. Both open as the client opens them, through the sidebar widgets' manager.
TEST_F(FocusWidgetsInGameWindowTest, AWidgetOpenedWhileAnotherHoldsTheKeyboardTakesItFromThatWidget)
{
    ASSERT_NO_FATAL_FAILURE(buildSidebarWidgets());
    auto* pNpcTrade = openNpcTrade();
    ASSERT_NE(pNpcTrade, nullptr);
    EXPECT_FALSE(pNpcTrade->hasFocus()) << "the trade opens without taking the keyboard";
    // The trade gets the keyboard by this click alone. Without it the depot search would take the
    // keyboard from the chat, and the handover between two widgets would go untested.
    ASSERT_NE(clickIntoField(*pNpcTrade, "nameFilter"), nullptr);
    ASSERT_TRUE(pNpcTrade->hasFocus());

    auto* pDepotSearch = openDepotSearch();
    ASSERT_NE(pDepotSearch, nullptr);
    auto* pField
        = zarno::qmlcomponents::findDescendantItem(pDepotSearch->widgetQuickItem(), QStringLiteral("searchTextField"));
    ASSERT_NE(pField, nullptr);
    EXPECT_TRUE(pField->hasActiveFocus());
    // The order of requests is the point here: the trade's loss of focus comes while the depot
    // search already holds the keyboard, so it must not be taken as a sign to bind the chat again.
    EXPECT_TRUE(pDepotSearch->hasFocus());
    EXPECT_FALSE(pNpcTrade->hasFocus());
    EXPECT_FALSE(chatHasTheKeyboard());
    EXPECT_FALSE(m_pFilterManager->isKeyEventHandlerInstalled()) << "typed letters do not walk";

    // The keyboard goes back to the chat once both widgets are closed, so the handover between
    // them has left no claim behind.
    closeWidgets();
    EXPECT_TRUE(chatHasTheKeyboard());
}

// A question (a server's dialog, a trade's warning) over a sidebar field, with the client's one dialog stack and the
// client's sidebar widgets.
class QuestionOverFocusWidgetsTest : public FocusWidgetsInGameWindowTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FocusWidgetsInGameWindowTest::SetUp());
        // Dialogs find the stack through a static instance, so it is set before the widgets and
        // the question are created. TearDown clears it, or later tests would meet a stack from
        // this one.
        zarno::gamewindow::TDialogStackController::setInstance(m_pStack);
        ASSERT_NO_FATAL_FAILURE(buildSidebarWidgets());
        m_pQuestion = std::make_unique<zarno::gamewindow::TMessageDialogController>(
            &m_Engine, item("dialogPlaceholder"), nullptr);
        // Makes an answer close the question by itself; the test sees that by the dialog item
        // turning null.
        m_pQuestion->m_CloseOnButtonClick = true;
        // The lambda refers to the fixture. The connection ends with m_pQuestion, which TearDown
        // destroys while the fixture still exists.
        QObject::connect(
            m_pQuestion.get(), &zarno::gamewindow::TMessageDialogController::acceptClicked, [this] { ++m_Answers; });
    }
    void TearDown() override
    {
        // The question goes first, while the view that holds its item still stands. The static
        // instance is cleared last, when the dialogs and widgets that might use it are gone.
        m_pQuestion.reset();
        FocusWidgetsInGameWindowTest::TearDown();
        zarno::gamewindow::TDialogStackController::setInstance(nullptr);
    }

    void ask()
    {
        m_pQuestion->showMessage(QStringLiteral("Ferry"), QStringLiteral("Sail to Kelmor now?"),
            zarno::gamewindow::yesNoMessageDialogButtons());
        settle();
    }
    // The key goes to the window, so it reaches whatever holds the keyboard at that moment.
    // Settling afterwards lets the closing question pass the keyboard on.
    void pressReturn()
    {
        QKeyEvent Press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(&m_Window, &Press);
        settle();
    }

    // Works with the filter manager the widgets and the chat use; with one of its own, a question
    // could not take the keyboard away from them.
    std::shared_ptr<zarno::gamewindow::TDialogStackController> m_pStack
        = std::make_shared<zarno::gamewindow::TDialogStackController>(m_pFilterManager);
    std::unique_ptr<zarno::gamewindow::TMessageDialogController> m_pQuestion;
    int m_Answers = 0;
};

// Given a widget's field with the keyboard, a widget the server opens while a question is up, or a depot search
// answer that arrives while a question covers the search field, then the question holds the keyboard (neither the
// chat nor the field takes a letter) and Return answers it; after it the field has the keyboard again, or the chat
// when the widget never asked for it. The widgets open as the client opens them, through the widgets' manager.
TEST_F(QuestionOverFocusWidgetsTest, AQuestionHoldsTheKeyboardUntilItClosesAndTheFieldTakesItBack)
{
    using zarno::gamewindow::TSidebarWidgetControllerWithFocusHandling;
    // FieldFirst opens the widget, focuses its field and then asks. OpenedUnderTheQuestion asks
    // first and opens the widget afterwards. The third starts like FieldFirst and then delivers
    // another depot search answer while the question is up.
    enum EWhen { FieldFirst, OpenedUnderTheQuestion, SearchAnsweredUnderTheQuestion };
    const struct
    {
        const char* name;
        const char* field;
        EWhen when;
        // The widget puts the keyboard into its field itself; the others get it by a click.
        bool fillsItsField;
        std::function<TSidebarWidgetControllerWithFocusHandling*()> open;
    } Rows[] = {
        { "a question over the depot search's field", "searchTextField", FieldFirst, true,
            [this] { return openDepotSearch(); } },
        { "a question over the NPC trade's field", "nameFilter", FieldFirst, false, [this] { return openNpcTrade(); } },
        { "a question over the boss tracker's field", "bossSearchField", FieldFirst, false,
            [this] { return openBossTracker(); } },
        { "the NPC trade opened under a question", "nameFilter", OpenedUnderTheQuestion, false,
            [this] { return openNpcTrade(); } },
        { "the depot search opened under a question", "searchTextField", OpenedUnderTheQuestion, true,
            [this] { return openDepotSearch(); } },
        { "a depot search answer under a question over the search field", "searchTextField",
            SearchAnsweredUnderTheQuestion, true, [this] { return openDepotSearch(); } },
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.name);
        ASSERT_TRUE(chatHasTheKeyboard());
        m_Answers = 0;
        // Asked before the widget opens, so that the widget's own request for the keyboard comes
        // while the question already has it.
        if (Row.when == OpenedUnderTheQuestion) {
            ask();
        }
        TSidebarWidgetControllerWithFocusHandling* pWidget = Row.open();
        ASSERT_NE(pWidget, nullptr);
        auto* pField
            = zarno::qmlcomponents::findDescendantItem(pWidget->widgetQuickItem(), QString::fromLatin1(Row.field));
        ASSERT_NE(pField, nullptr);
        if (Row.when != OpenedUnderTheQuestion) {
            if (!Row.fillsItsField) {
                clickIntoField(*pWidget, Row.field);
            }
            ASSERT_TRUE(pField->hasActiveFocus());
            // The 'r' typed here and the 'e' typed after the question must together read "re". A
            // widget opened under the question never received an 'r', so its field holds just "e".
            typeLetter('r');
            ask();
        }
        if (Row.when == SearchAnsweredUnderTheQuestion) {
            // The widget is already open, so this answer makes it show its search face again. That
            // must not pull the keyboard from the question into the field below it.
            m_pSession->answerDepotSearch();
            settle();
        }

        EXPECT_TRUE(holdsTheKeyboard(m_pQuestion->dialogItem()));
        EXPECT_FALSE(chatHasTheKeyboard());
        EXPECT_FALSE(pWidget->hasFocus());
        // The 'x' must get into neither the chat nor the field; if it reached the field, the
        // comparison with "re" or "e" after the question would fail.
        typeLetter('x');
        settle();
        EXPECT_TRUE(holdsTheKeyboard(m_pQuestion->dialogItem())) << "a letter leaves the keyboard where it is";

        pressReturn();
        EXPECT_EQ(m_Answers, 1) << "Return answers the question";
        EXPECT_EQ(m_pQuestion->dialogItem(), nullptr) << "the answer closed it";
        // The field has the keyboard afterwards if it had it before the question, or if the widget
        // puts it there itself on opening. The trade opened under a question is the one row with
        // neither, and there the chat gets it.
        const bool FieldAfter = Row.when != OpenedUnderTheQuestion || Row.fillsItsField;
        EXPECT_EQ(pField->hasActiveFocus(), FieldAfter);
        EXPECT_EQ(pWidget->hasFocus(), FieldAfter);
        EXPECT_EQ(chatHasTheKeyboard(), !FieldAfter);
        if (FieldAfter) {
            typeLetter('e');
            EXPECT_EQ(pField->property("text").toString(),
                QString::fromLatin1(Row.when == OpenedUnderTheQuestion ? "e" : "re"));
        }

        // Closes the row's widget so that the next round opens it anew and begins with the
        // keyboard in the chat.
        closeWidgets();
        EXPECT_TRUE(chatHasTheKeyboard());
    }
}

// The game screen with the client's one dialog stack and a message box over the map.
class DialogOverGesturesTest : public GameWindowControllerTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(GameWindowControllerTest::SetUp());
        // The stack is set before build, so the view, its gesture controllers and the box all come
        // to exist with the same stack in place.
        zarno::gamewindow::TDialogStackController::setInstance(m_pStack);
        build();
        m_pController->showGameScreen();
        QCoreApplication::processEvents();
        m_pBox = std::make_unique<zarno::gamewindow::TMessageDialogController>(
            &m_Engine, item("dialogPlaceholder"), nullptr);
        QObject::connect(
            m_pBox.get(), &zarno::gamewindow::TMessageDialogController::acceptClicked, [this] { ++m_Answers; });
        // Records what passes through the internal router apart from m_Published. The end of a
        // target selection is reported there.
        QObject::connect(m_pRouter->getInternalRouter().get(),
            &zarno::game::TInternalGameActionRouter::publishGameActionInternal, &m_Routed,
            &TWindowActionRecorder::record);
    }
    void TearDown() override
    {
        // The box goes before the controller, since its item lies in the controller's view; the
        // shared stack is cleared after both.
        m_pBox.reset();
        m_pController.reset();
        zarno::gamewindow::TDialogStackController::setInstance(nullptr);
    }

    // Grabbing the window draws a frame, so the box is laid out and its button has its final place
    // before okButtonCentre is asked for it.
    void showBox()
    {
        m_pBox->showMessage(QStringLiteral("Sealed door"), QStringLiteral("The door of the crypt is sealed."),
            zarno::gamewindow::okMessageDialogButtons());
        m_Window.grabWindow();
    }
    // The middle of the box's OK button, in the window; over the map, where the pick or the drop would land.
    QPoint okButtonCentre() const
    {
        QQuickItem* pButton
            = zarno::qmlcomponents::findDescendantItem(m_pBox->dialogItem(), QStringLiteral("messageDialogButton"));
        // Without a button the result is the null point (0, 0), which a caller has to check before
        // clicking there.
        return pButton == nullptr ? QPoint()
                                  : pButton->mapToScene(QPointF(pButton->width() / 2, pButton->height() / 2)).toPoint();
    }
    // The point is converted into the map's own coordinates first, so the answer is right wherever
    // the map lies in the window.
    bool overTheMap(const QPoint& Point) const
    {
        const QQuickItem* pMap = item("mapWindowTargetSelection");
        return pMap != nullptr && pMap->contains(pMap->mapFromScene(Point));
    }
    // In a Qt mouse event the first button is the one that caused it, none for a move; the second
    // value lists what is held once the event has happened: still the left button during a move,
    // nothing after the release.
    void sendMouse(QEvent::Type Type, const QPoint& Point)
    {
        QMouseEvent Event(Type, Point, Point, m_Window.mapToGlobal(Point),
            Type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
            Type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&m_Window, &Event);
    }

    std::shared_ptr<zarno::gamewindow::TDialogStackController> m_pStack
        = std::make_shared<zarno::gamewindow::TDialogStackController>(m_pFilterManager);
    std::unique_ptr<zarno::gamewindow::TMessageDialogController> m_pBox;
    int m_Answers = 0;
    TWindowActionRecorder m_Routed;
};

// Given the crosshair up for a rune, when a box opens, then the pick ends without a target and a click on the box's
// button answers the box instead of casting on the field under it.
TEST_F(DialogOverGesturesTest, AClickOnADialogThatOpenedOverTheCrosshairReachesTheDialog)
{
    zarno::gamewindow::TTargetSelectionController* pSelection = m_pController->targetSelectionController();
    ASSERT_NE(pSelection, nullptr);
    QQuickItem* pMapTarget = item("mapWindowTargetSelection");
    ASSERT_NE(pMapTarget, nullptr);
    // The item is known here only as a QQuickItem, so its signal is named in the string form and
    // looked up at run time.
    QSignalSpy Picked(pMapTarget, SIGNAL(targetSelected(int, int)));
    pSelection->startTargetSelection();
    ASSERT_TRUE(pSelection->isSelecting());

    showBox();
    EXPECT_FALSE(pSelection->isSelecting());
    // Exactly one action reports the end of the pick, and it comes with the opening of the box,
    // before any click.
    EXPECT_EQ(m_Routed.types(), std::vector<int> { zarno::input::GAMEACTION_TargetSelectionFinished });

    const QPoint Button = okButtonCentre();
    // A click beside the map could never cast, and the test would pass without having tried
    // anything.
    ASSERT_TRUE(overTheMap(Button)) << "the box covers the map, where the pick would land";
    testsupport::heldClick(&m_Window, Qt::LeftButton, Qt::NoModifier, Button);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_Answers, 1);
    EXPECT_EQ(Picked.count(), 0);
    EXPECT_EQ(m_Routed.types(), std::vector<int> { zarno::input::GAMEACTION_TargetSelectionFinished })
        << "the selection ended once";
}

// Takes the payload of each drop on the map, as the client's map controller does before it moves the object, and
// keeps what it found: what the drop handed on to the game.
class TMapDropTaker : public QObject
{
    Q_OBJECT

public:
    // Keeps a reference, so the drag controller has to outlive this object; in the test it belongs
    // to the controller, which outlives the locals.
    explicit TMapDropTaker(zarno::gamewindow::TDragAndDropController& Drag)
        : m_Drag(Drag)
    {
    }

    std::vector<std::shared_ptr<zarno::input::TGameActionMoveObject>> moved;

public Q_SLOTS:
    // A slot with the signal's signature, because the connection is made by strings. The position
    // is not used. Q_OBJECT inside a source file is also the reason why the .moc file is included
    // at the very end.
    void take(int, int)
    {
        // The payload is null when there is nothing left to move, so a drop that arrives after the
        // drag was ended adds no entry.
        if (auto pMove = m_Drag.takeDraggedPayload()) {
            moved.push_back(std::move(pMove));
        }
    }

private:
    zarno::gamewindow::TDragAndDropController& m_Drag;
};

// Given an object dragged over the map, when a box opens (while the button is held, or after the release but before
// its drop arrived), then the object lands nowhere, and the box answers its own button.
TEST_F(DialogOverGesturesTest, AnObjectNeverLandsWhereADialogThatOpenedMidDragCoversIt)
{
    zarno::gamewindow::TDragAndDropController* pDrag = m_pController->dragAndDropController();
    ASSERT_NE(pDrag, nullptr);
    QQuickItem* pMap = item("mapWindow");
    ASSERT_NE(pMap, nullptr);
    QSignalSpy Dropped(pMap, SIGNAL(mapWindowDragDropped(int, int)));
    TMapDropTaker Taker(*pDrag);
    // A connection by strings is matched at run time, so the result is asserted; a misspelt signal
    // would otherwise leave the list empty and let the checks pass.
    ASSERT_TRUE(QObject::connect(pMap, SIGNAL(mapWindowDragDropped(int, int)), &Taker, SLOT(take(int, int))));
    const struct
    {
        const char* name;
        bool releasedBeforeTheBox;
    } Rows[] = {
        { "the box opens while the object is held over the map", false },
        { "the box opens after the release, before the drop is delivered", true },
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.name);
        Dropped.clear();
        Taker.moved.clear();
        m_Answers = 0;
        pDrag->startDrag(item("mapWindowMouseArea"),
            std::make_shared<zarno::input::TGameActionMoveObject>(
                nullptr, std::make_shared<zarno::input::TObjectApperanceTypeGameActionContext>(3031), 1));
        sendMouse(QEvent::MouseMove, QPoint(300, 200));
        ASSERT_TRUE(overTheMap(QPoint(300, 200)));
        // No events are processed between this release and the opening of the box, so the drop is
        // still on its way when the box appears.
        if (Row.releasedBeforeTheBox) {
            sendMouse(QEvent::MouseButtonRelease, QPoint(300, 200));
        }

        showBox();
        EXPECT_FALSE(pDrag->isDragging());
        const QPoint Button = okButtonCentre();
        ASSERT_TRUE(overTheMap(Button));
        // The button is still held in the first row, so the object is carried on to the box and
        // released there, right above the map. In the second row the release has already happened.
        if (!Row.releasedBeforeTheBox) {
            sendMouse(QEvent::MouseMove, Button);
            sendMouse(QEvent::MouseButtonRelease, Button);
        }
        QCoreApplication::processEvents();
        // Asked only after the events were processed, so a late drop has had its chance to arrive
        // and find the payload.
        EXPECT_EQ(pDrag->takeDraggedPayload(), nullptr) << "nothing is left to move";
        // The drop released before the box still arrives, and finds nothing to move.
        EXPECT_EQ(Dropped.count(), Row.releasedBeforeTheBox ? 1 : 0);
        EXPECT_TRUE(Taker.moved.empty()) << "a drop handed the object on to the game";

        testsupport::heldClick(&m_Window, Qt::LeftButton, Qt::NoModifier, Button);
        QCoreApplication::processEvents();
        EXPECT_EQ(m_Answers, 1);
        // Closed by a call, so that the next row begins its drag with no box over the map.
        m_pBox->closeDialog();
    }
}

// Given lens help on, when a box opens, then lens help ends with the box's opening: one click on the box's button
// answers it.
TEST_F(DialogOverGesturesTest, OneClickOnADialogThatOpenedInLensHelpAnswersIt)
{
    zarno::qmlcomponents::TLenshelpManager Lenshelp(&m_Engine, m_pController->gameWindowItem());
    // Lens help is switched on by the same kind of action the client handles, and its state is
    // read through a static function before and after the box opens.
    Lenshelp.handleGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_ActivateLenshelp));
    ASSERT_TRUE(zarno::qmlcomponents::TLenshelpManager::isLenshelpModeActive());

    showBox();
    EXPECT_FALSE(zarno::qmlcomponents::TLenshelpManager::isLenshelpModeActive());
    const QPoint Button = okButtonCentre();
    // okButtonCentre gives the null point when it finds no button, and the click would then land
    // in the corner of the window.
    ASSERT_FALSE(Button.isNull());
    testsupport::heldClick(&m_Window, Qt::LeftButton, Qt::NoModifier, Button);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_Answers, 1);
}

// The hotkey recording dialog open on the game screen, as the options open it, with a key recorded already.
class DialogOverRecordingTest : public DialogOverGesturesTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DialogOverGesturesTest::SetUp());
        // Gets the shared filter manager, because the recorder is installed there; the test reads
        // that state when the dialog is cancelled.
        m_pRecorder = std::make_unique<zarno::gamewindow::TRecordKeyboardShortcutDialogController>(
            m_pFilterManager, &m_Engine, item("dialogPlaceholder"));
        // The dialog starts with F2. Pressing F3 and reading F3 back shows that the recording
        // really takes keys before a box comes into play.
        m_pRecorder->showDialog(false, false, QKeySequence(Qt::Key_F2), QStringLiteral("Cast a light"), {});
        m_Window.grabWindow();
        pressKey(Qt::Key_F3);
        ASSERT_EQ(m_pRecorder->keySequence(), QKeySequence(Qt::Key_F3));
    }
    void TearDown() override
    {
        // The recording dialog lies in the view and uses the stack, so it goes before the base
        // takes down both.
        m_pRecorder.reset();
        DialogOverGesturesTest::TearDown();
    }

    // Sends a complete stroke, press and release, and then lets the events settle, so the next key
    // meets the state this one left behind.
    void pressKey(int Key)
    {
        QKeyEvent Press(QEvent::KeyPress, Key, Qt::NoModifier);
        QCoreApplication::sendEvent(&m_Window, &Press);
        QKeyEvent Release(QEvent::KeyRelease, Key, Qt::NoModifier);
        QCoreApplication::sendEvent(&m_Window, &Release);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<zarno::gamewindow::TRecordKeyboardShortcutDialogController> m_pRecorder;
};

// Given the recording dialog with F3 recorded, when a box shows over it (the death box, a server's dialog, the
// countdown of a lost connection), then the box answers Return and Escape as its own keys, the recorded key stays F3,
// and once the box is gone the next key is recorded again.
TEST_F(DialogOverRecordingTest, ABoxOverTheRecordingDialogAnswersItsKeysAndTheRecordingGoesOnAfterIt)
{
    using zarno::gamewindow::TDialogControllerBase;
    zarno::gamewindow::TDeathDialogController Death(&m_Engine, item("dialogPlaceholder"));
    zarno::gamewindow::TServerModalDialogController ServerDialog(&m_Engine, item("dialogPlaceholder"), nullptr);
    zarno::gamewindow::TWaitDialogController Countdown(
        &m_Engine, item("dialogPlaceholder"), nullptr, std::make_shared<zarno::gamewindow::TWaitDialogTickSource>());
    // Two rows share this question, answered once with Return and once with Escape; either way the
    // dialog reports its end with dialogClosed.
    const auto askServer = [&] {
        zarno::game::TServerModalDialogData Data;
        Data.DialogIdentifier = 12;
        Data.Title = QStringLiteral("Ferryman");
        Data.Text = QStringLiteral("Cross the river?");
        Data.Buttons = { { 1, QStringLiteral("Yes") }, { 2, QStringLiteral("No") } };
        Data.DefaultEnterButton = 0;
        Data.DefaultEscapeButton = 1;
        ServerDialog.onOpenModalDialog(Data);
        return static_cast<TDialogControllerBase*>(&ServerDialog);
    };
    // The answers are kept as signal strings, because the three boxes have different classes and
    // signals. That way one spy in the loop serves all the rows.
    const struct
    {
        const char* name;
        int key;
        std::function<TDialogControllerBase*()> show;
        // Emitted by the box when that key answered it.
        const char* answer;
    } Rows[] = {
        { "Return on the death box re-enters the world", Qt::Key_Return,
            [&] {
                Death.showDeadMessage(0, 0, false);
                return static_cast<TDialogControllerBase*>(&Death);
            },
            SIGNAL(acceptClicked(bool)) },
        { "Escape on the death box logs out", Qt::Key_Escape,
            [&] {
                Death.showDeadMessage(0, 0, false);
                return static_cast<TDialogControllerBase*>(&Death);
            },
            SIGNAL(discardClicked(bool)) },
        { "Return on a server's dialog", Qt::Key_Return, askServer, SIGNAL(dialogClosed()) },
        { "Escape on a server's dialog", Qt::Key_Escape, askServer, SIGNAL(dialogClosed()) },
        { "Escape on the countdown of a lost connection", Qt::Key_Escape,
            [&] {
                Countdown.showWaitDialogForSeconds(
                    QStringLiteral("Connection lost"), QStringLiteral("Waiting"), QStringLiteral("%1"), 30);
                return static_cast<TDialogControllerBase*>(&Countdown);
            },
            SIGNAL(waitAborted()) },
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.name);
        TDialogControllerBase* pBox = Row.show();
        m_Window.grabWindow();
        ASSERT_NE(pBox->dialogItem(), nullptr);
        // Attached after the box is shown, so it counts what the key press causes and nothing from
        // the opening.
        QSignalSpy Answered(pBox, Row.answer);

        // The recorder is still open underneath. One answer together with an unchanged F3 shows
        // that the key went to the box and was not recorded on the way.
        pressKey(Row.key);
        EXPECT_EQ(Answered.count(), 1) << "the box answers its key";
        EXPECT_EQ(pBox->dialogItem(), nullptr) << "the answer closed the box";
        EXPECT_EQ(m_pRecorder->keySequence(), QKeySequence(Qt::Key_F3)) << "the box's key is not the hotkey";
        ASSERT_NE(m_pRecorder->dialogItem(), nullptr);
        EXPECT_TRUE(m_pRecorder->dialogItem()->isVisible());

        // F5 differs from the stored F3, so the change shows that the recorder gets keys again. F3
        // is then recorded once more, since the next row expects to start from it.
        pressKey(Qt::Key_F5);
        EXPECT_EQ(m_pRecorder->keySequence(), QKeySequence(Qt::Key_F5)) << "the recording goes on";
        pressKey(Qt::Key_F3);
    }
    // Cancelling must also take the recorder off the filter manager, where it would otherwise keep
    // catching keys after its dialog is gone.
    m_pRecorder->onCancelButtonClicked();
    EXPECT_FALSE(m_pFilterManager->isRecorderInstalled());
}

} // namespace

#include "GameWindowControllerTest.moc"
