/*
 * Drives the controller that decides what the player meets when a game session ends: a countdown,
 * a message box, the character list or the start screen. startSession builds a live session
 * against a fake server, attaches it to the controller and then connects; updateUntil keeps that
 * session running until a dialog, signal or countdown appears. The tests then fire the recorded
 * tick sources or answer the dialogs and check what follows. Clock and options are shared by the
 * sessions and the login flow. ReplayEndTest reuses the same fixture with a replay session in
 * front of the live world.
 */
#include "authentication/TAuthenticationProcessController.h"
#include "client/RegisterQmlTypes.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "game/session/TGameserverGameSession.h"
#include "gameactions/actions/client/TGameActionQuitGame.h"
#include "gamewindow/login/TCharacterSelectionController.h"
#include "gamewindow/login/TGameSessionDisconnectReactionController.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gamewindow/shell/TWaitDialogController.h"
#include "gamewindow/window/TGameWindowController.h"
#include "network/TGameserverDualConnection.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "sessioninterface/ESessionEndInformation.h"
#include "support/EventLoop.h"
#include "support/TFakeGameServer.h"
#include "support/TFakeGameServerConnection.h"
#include "support/TFakeServerMessage.h"
#include "support/TManualClock.h"
#include "support/TManualTickSource.h"
#include "support/livesession/TLiveGameSession.h"
#include "worldlogin/TGameserverLoginProcessController.h"
#include "worldlogin/TLoginProtocolMessageHandler.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

using testsupport::TFakeGameServer;
using testsupport::TLiveGameSession;
using zarno::game::ESessionEndInformation;
using zarno::game::IGameSession;
using zarno::gamewindow::TGameSessionDisconnectReactionController;
using zarno::gamewindow::TMessageDialogButton;
using zarno::gamewindow::TMessageDialogController;

namespace {

// The server expects this world name as the first line and this key for the session. startSession
// passes the same two constants, so both ends agree.
const QString ReactionWorld = QStringLiteral("Morvale");
const QString ReactionSessionKey = QStringLiteral("key-of-morvale");

// Records each time the login flow lets go of the account's characters.
class TReactionCharacterSelection : public zarno::gamewindow::TCharacterSelectionController
{
public:
    using TCharacterSelectionController::TCharacterSelectionController;

    void setCharacters(const zarno::authentication::TCharacterList& Characters,
        const zarno::authentication::TWorldList& Worlds) override
    {
        // An empty list is what letting go of the characters looks like here. The call is counted
        // and still forwarded, so the real selection behaves as usual.
        if (Characters.empty()) {
            ++clearedCharacterLists;
        }
        TCharacterSelectionController::setCharacters(Characters, Worlds);
    }

    int clearedCharacterLists = 0;
};

// The reactions over real live sessions, with the client's login flow and game window controller; countdowns tick
// only when the test says so, and each session runs on the manual clock.
class DisconnectReactionTest : public ::testing::Test
{
protected:
    // Runs once per test suite. ReplayEndTest inherits it and is a suite of its own, so both
    // registrations have to bear being repeated in one process.
    static void SetUpTestSuite()
    {
        zarno::qmlcomponents::registerQmlTypes();
        qRegisterMetaType<shared::TSeconds>("::shared::TSeconds");
    }

    DisconnectReactionTest()
    {
        // The clock is set before the objects built below receive it, so none of them sees an
        // earlier time.
        m_pClock->setMilliseconds(1000000);
        m_pSelection = std::make_shared<TReactionCharacterSelection>(&m_Engine, m_Window.contentItem(), m_pOptions);
        m_pAuthentication = std::make_shared<zarno::authentication::TAuthenticationProcessController>(&m_Engine,
            m_Window.contentItem(), nullptr, m_pOptions, std::make_shared<zarno::game::TPremiumTimeStorage>(m_pClock),
            nullptr, m_pSelection, nullptr, nullptr);
        m_pGameWindow = std::make_shared<zarno::gamewindow::TGameWindowController>(
            nullptr, nullptr, &m_Engine, m_pOptions, nullptr, nullptr, QUrl(), QUrl(), nullptr, nullptr, m_pClock);
        // The controller asks this factory for a tick source per countdown. Keeping each one in
        // m_Ticks lets a test run a countdown by hand instead of waiting in real time.
        m_pReaction = std::make_unique<TGameSessionDisconnectReactionController>(
            m_pGameWindow, &m_Engine, m_Window.contentItem(), [this] {
                m_Ticks.push_back(std::make_shared<testsupport::TManualTickSource>());
                return m_Ticks.back();
            });
        // Wired as the client wires them.
        QObject::connect(m_pReaction.get(), &TGameSessionDisconnectReactionController::characterSelectionRequested,
            m_pAuthentication.get(),
            &zarno::authentication::TAuthenticationProcessController::returnToCharacterSelection);
        // This connection carries an aborted countdown into the login flow, where the reset
        // empties the character list that m_pSelection counts.
        QObject::connect(m_pReaction.get(), &TGameSessionDisconnectReactionController::authenticationResetRequested,
            m_pAuthentication.get(), &zarno::authentication::TAuthenticationProcessController::resetAuthentication);
        // A constructor cannot use the fatal assertions, so a failed listen is only recorded here.
        // Both ports are opened because startSession hands the session a protected and an
        // unprotected address.
        EXPECT_TRUE(m_Server.listen());
        EXPECT_TRUE(m_Server.listenUnprotected());
        // The server plays its part of the login by itself from here on; the test that sends the
        // challenge by hand switches this off.
        m_Server.setPlaysSession(true);
        m_Server.setExpectedFirstLine(ReactionWorld.toLatin1());
        m_Server.setSessionKey(ReactionSessionKey);
    }

    ~DisconnectReactionTest() override
    {
        // The controller is detached first, so that stopping the session is not taken for a lost
        // connection. The last event round delivers what is still queued while the members exist.
        m_pReaction->connectToGameSession(nullptr);
        if (m_pLive) {
            m_pLive->pSession->stop();
        }
        testsupport::processEventsFor(0);
    }

    // The countdowns in the order the controller made them.
    testsupport::TManualTickSource& loginWaitTicks() { return *m_Ticks.at(0); }
    // The index is the position in which the controller asked for its sources. A change of that
    // order in the controller must be followed here, or a test fires the wrong countdown.
    testsupport::TManualTickSource& pingTicks() { return *m_Ticks.at(1); }
    testsupport::TManualTickSource& reconnectTicks() { return *m_Ticks.at(2); }

    // A new live session to the world (or to a closed port), handed to the reactions and connecting.
    void startSession(bool ClosedPort = false)
    {
        // Only one live session runs at a time, so the former one is stopped before its holder is
        // replaced.
        if (m_pLive) {
            m_pLive->pSession->stop();
        }
        m_pLive = std::make_unique<TLiveGameSession>(TLiveGameSession::TParts { m_pClock, m_pOptions });
        // With a closed port both addresses refuse, so the attempt fails before the server can
        // send a challenge. That is the case the controller retries.
        const QUrl Protected(ClosedPort ? TFakeGameServer::refusedUrl() : m_Server.url());
        const QUrl Unprotected(ClosedPort ? TFakeGameServer::refusedUrl() : m_Server.unprotectedUrl());
        m_pLive->initialize({ QStringLiteral("Wen Aldis"), ReactionWorld, ReactionSessionKey, Protected, Unprotected });
        // The controller is attached before the connection starts, so that it also hears a failure
        // that comes at once.
        m_pReaction->connectToGameSession(m_pLive->pSession);
        m_pLive->pSession->connectToGameserver();
    }

    // Works on the session of the latest startSession call and needs one to have been made, since
    // m_pLive is null before that.
    bool updateUntil(const std::function<bool()>& Condition, int TimeoutMs = testsupport::PatientWaitMs)
    {
        return m_pLive->updateUntil(Condition, TimeoutMs);
    }

    // A dialog counts as shown for as long as it has a view item; a closed one has none.
    static bool isShown(const zarno::gamewindow::TDialogControllerBase* pDialog)
    {
        return pDialog->dialogItem() != nullptr;
    }

    // Reads what the view really displays, not what the controller holds. A dialog that is not
    // shown yields an empty string, so a comparison fails instead of touching a null item.
    static QString viewProperty(const zarno::gamewindow::TDialogControllerBase* pDialog, const char* pName)
    {
        return pDialog->dialogItem() != nullptr ? pDialog->dialogItem()->property(pName).toString() : QString();
    }

    // Members are destroyed in reverse order, so the engine and the window outlive the controllers
    // below that were given pointers to them.
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<zarno::config::TClientOptions> m_pOptions = std::make_shared<zarno::config::TClientOptions>();
    std::shared_ptr<TReactionCharacterSelection> m_pSelection;
    std::shared_ptr<zarno::authentication::TAuthenticationProcessController> m_pAuthentication;
    std::shared_ptr<zarno::gamewindow::TGameWindowController> m_pGameWindow;
    // Declared before m_pReaction, whose factory writes into it, so the list is still there when
    // the controller goes.
    std::vector<std::shared_ptr<testsupport::TManualTickSource>> m_Ticks;
    std::unique_ptr<TGameSessionDisconnectReactionController> m_pReaction;
    TFakeGameServer m_Server;
    std::unique_ptr<TLiveGameSession> m_pLive;
};

TEST_F(DisconnectReactionTest, NineFailuresBeforeTheChallengeCountDownThenTheTenthIsReported)
{
    QSignalSpy StartScreens(m_pGameWindow.get(), &zarno::gamewindow::TGameWindowController::startScreenNowDisplayed);
    QSignalSpy LoginAgain(
        m_pReaction.get(), &TGameSessionDisconnectReactionController::loginAgainAfterLoginWaitElapsed);
    QSignalSpy Selections(m_pReaction.get(), &TGameSessionDisconnectReactionController::characterSelectionRequested);
    auto* pCountdown = m_pReaction->reconnectWaitDialog();
    // Ticks each countdown takes, by attempt: 10 for the first three, then 20 and 40, and 50 from
    // the sixth on, where the growth stops.
    const int ExpectedTicks[] = { 10, 10, 10, 20, 40, 50, 50, 50, 50 };
    // This is the first attempt. Each pass of the loop handles one failure and starts the next
    // attempt, so the ninth pass starts the tenth.
    startSession(true);
    for (int Attempt = 1; Attempt <= 9; ++Attempt) {
        SCOPED_TRACE(Attempt);
        // The countdown may begin before the failed connection has fully closed, which is why the
        // closing is awaited separately before the counts are checked.
        ASSERT_TRUE(updateUntil([&] { return reconnectTicks().isTicking(); }));
        // The failed attempt's disconnection leaves the character list to the last answer.
        ASSERT_TRUE(updateUntil([&] { return m_pLive->pSession->dualConnection()->isClosed(); }));
        // A request for the character list at this point would put the list in the way of the
        // running countdown.
        EXPECT_EQ(Selections.count(), 0);
        EXPECT_EQ(m_pReaction->reconnectAttempts(), Attempt);
        EXPECT_EQ(pCountdown->dialogText(), QStringLiteral("attempt %1").arg(Attempt));
        EXPECT_EQ(pCountdown->dialogCaption(), "<login_wait_please_wait>");
        EXPECT_FALSE(isShown(m_pReaction->connectionLostDialog()));
        // fireAll runs the countdown to its end and returns the ticks it took. The signal to log
        // in again is raised during that call, so it can be checked without another wait.
        EXPECT_EQ(reconnectTicks().fireAll(), ExpectedTicks[Attempt - 1]);
        ASSERT_EQ(LoginAgain.count(), Attempt);
        // The client's answer to the signal: the next attempt.
        startSession(true);
    }
    // The tenth failure gets no countdown any more but the box, which carries the failure text.
    ASSERT_TRUE(updateUntil([&] { return isShown(m_pReaction->connectionLostDialog()); }));
    EXPECT_FALSE(reconnectTicks().isTicking());
    EXPECT_EQ(viewProperty(m_pReaction->connectionLostDialog(), "caption"), "<connection_failed_caption>");
    EXPECT_TRUE(viewProperty(m_pReaction->connectionLostDialog(), "message").startsWith("failed: "));
    // Reporting the failure also clears the count, so the next login starts again with all its
    // attempts.
    EXPECT_EQ(m_pReaction->reconnectAttempts(), 0);
    EXPECT_GE(StartScreens.count(), 1);
    EXPECT_EQ(Selections.count(), 0);
    // The character list is asked for only once the player has answered the box: no request before
    // the Return key, one after it.
    m_pReaction->connectionLostDialog()->onDialogReturnKeyPressed();
    EXPECT_EQ(Selections.count(), 1);
}

TEST_F(DisconnectReactionTest, AbortingTheCountdownResetsShowsTheStartScreenAndForgetsTheAccount)
{
    QSignalSpy StartScreens(m_pGameWindow.get(), &zarno::gamewindow::TGameWindowController::startScreenNowDisplayed);
    startSession(true);
    ASSERT_TRUE(updateUntil([&] { return reconnectTicks().isTicking(); }));
    // The failure itself may already have shown the start screen, so the counts are taken here and
    // the abort has to add exactly one to each.
    const int StartScreensBefore = StartScreens.count();
    const int ClearedBefore = m_pSelection->clearedCharacterLists;
    m_pReaction->reconnectWaitDialog()->abortWait();
    EXPECT_EQ(m_pReaction->reconnectAttempts(), 0);
    EXPECT_EQ(StartScreens.count(), StartScreensBefore + 1);
    EXPECT_EQ(m_pSelection->clearedCharacterLists, ClearedBefore + 1);
    EXPECT_FALSE(m_pAuthentication->isAuthenticated());
    // Forgetting the account covers the session key as well as the characters, so nothing is left
    // to log in with.
    EXPECT_TRUE(m_pAuthentication->getLoginCredentials().SessionKey.isEmpty());
}

TEST_F(DisconnectReactionTest, ALoginWaitCountsItsSecondsThenLogsInAgain)
{
    // The server turns the login down with a text and a wait of 3 seconds, which the dialog must
    // show as 3000 milliseconds.
    m_Server.setLoginAnswer(TFakeGameServer::ELoginAnswer::Wait, "Morvale is full", 3);
    QSignalSpy LoginAgain(
        m_pReaction.get(), &TGameSessionDisconnectReactionController::loginAgainAfterLoginWaitElapsed);
    startSession();
    ASSERT_TRUE(updateUntil([&] { return loginWaitTicks().isTicking(); }));
    auto* pWait = m_pReaction->loginWaitDialog();
    EXPECT_EQ(pWait->dialogText(), "Morvale is full");
    EXPECT_EQ(pWait->totalWaitMilliseconds(), 3000);
    EXPECT_EQ(pWait->waitTextWithRemainingDuration(), "wait 3 seconds");
    // The connection ends after such an answer, and this flag keeps that end from being treated as
    // a lost connection.
    EXPECT_TRUE(m_pReaction->isSessionEndExpected());
    // 30 ticks for 3000 milliseconds make 100 milliseconds a tick.
    EXPECT_EQ(loginWaitTicks().fireAll(), 30);
    ASSERT_EQ(LoginAgain.count(), 1);

    // The answer is changed before the next session starts, since that session logs in anew.
    m_Server.setLoginAnswer(TFakeGameServer::ELoginAnswer::Success);
    startSession();
    ASSERT_TRUE(updateUntil([&] { return m_pLive->pSession->loginProtocolMessageHandler()->isLoginSuccessful(); }));
    EXPECT_TRUE(m_pReaction->isLoginSuccessful());
    // The expectation belonged to the refused login. It must be gone after a successful one, or a
    // real loss of this connection would pass unnoticed.
    EXPECT_FALSE(m_pReaction->isSessionEndExpected());
}

TEST_F(DisconnectReactionTest, AnOutdatedClientIsOfferedTheRestartAndEveryAnswerClosesTheBox)
{
    const struct
    {
        const char* pAnswer;
        TMessageDialogButton::EMessageDialogButtonIdentifier Button;
        int Restarts;
    } Cases[] = { { "restart", TMessageDialogButton::YES, 1 }, { "cancel", TMessageDialogButton::CANCEL, 0 } };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pAnswer);
        // The words about being outdated are what select the restart dialog; the message at the
        // end of the test names the client version without them and gets the ordinary error box.
        m_Server.setLoginAnswer(TFakeGameServer::ELoginAnswer::Error, "Your client version is outdated.");
        // Both spies are made anew in each round, so their counts start at zero and the rows do
        // not add up.
        QSignalSpy Restarts(m_pReaction.get(), &TGameSessionDisconnectReactionController::quitAndPatchClient);
        QSignalSpy StartScreens(
            m_pGameWindow.get(), &zarno::gamewindow::TGameWindowController::startScreenNowDisplayed);
        startSession();
        auto* pBox = m_pReaction->clientTooOldDialog();
        ASSERT_TRUE(updateUntil([&] { return isShown(pBox); }));
        EXPECT_EQ(viewProperty(pBox, "caption"), "<info>");
        EXPECT_FALSE(isShown(m_pReaction->loginErrorDialog()));
        pBox->onDialogButtonClicked(Case.Button, false);
        EXPECT_FALSE(isShown(pBox)) << "the box never stays behind its answer";
        EXPECT_EQ(Restarts.count(), Case.Restarts);
        // The start screen belongs to the refusal only: cancelling shows it, while a restart
        // leaves it out because the client is about to quit.
        EXPECT_EQ(StartScreens.count() > 0, Case.Restarts == 0);
    }

    // "client version" alone is an ordinary login error, shown exactly as the server wrote it.
    m_Server.setLoginAnswer(TFakeGameServer::ELoginAnswer::Error, "The client version <b>13.34</b> is unknown.");
    startSession();
    auto* pError = m_pReaction->loginErrorDialog();
    ASSERT_TRUE(updateUntil([&] { return isShown(pError); }));
    EXPECT_FALSE(isShown(m_pReaction->clientTooOldDialog()));
    EXPECT_EQ(viewProperty(pError, "message"), "The client version <b>13.34</b> is unknown.");
    // As plain text the box shows the tags as characters, so text from the server cannot format
    // the dialog.
    EXPECT_EQ(pError->messageDialogTextFormat(), TMessageDialogController::PLAIN_TEXT);
}

TEST_F(DisconnectReactionTest, APingTimeOutRecoveredInTimeOnlyClosesElseTheSessionEndsAsExpected)
{
    // The recovering round comes first and leaves its session running; the next startSession stops
    // it.
    for (const bool Recovers : { true, false }) {
        SCOPED_TRACE(Recovers ? "recovers" : "stays silent");
        m_Server.setLoginAnswer(TFakeGameServer::ELoginAnswer::Success);
        startSession();
        // The spy needs the session that startSession has just made, so it cannot be created any
        // earlier.
        QSignalSpy SessionGone(m_pLive->pSession.get(), &IGameSession::disconnected);
        ASSERT_TRUE(updateUntil([&] { return m_pLive->pSession->loginProtocolMessageHandler()->isLoginSuccessful(); }));
        // Pings stay unanswered on the session's clock until it gives up waiting.
        ASSERT_TRUE(updateUntil([&] { return pingTicks().isTicking(); }));
        auto* pCountdown = m_pReaction->pingTimeoutDialog();
        EXPECT_EQ(pCountdown->totalWaitMilliseconds(), 60000);
        EXPECT_EQ(pCountdown->dialogCaption(), "<warning>");
        if (Recovers) {
            // A message from the server is enough to show that the connection lives, so the
            // countdown has to stop without ending the session.
            m_Server.broadcast(QByteArray(1, '\x1E'));
            ASSERT_TRUE(updateUntil([&] { return !pingTicks().isTicking(); }));
            EXPECT_FALSE(isShown(pCountdown));
            EXPECT_EQ(SessionGone.count(), 0);
            EXPECT_FALSE(m_pReaction->isSessionEndExpected());
            continue;
        }
        // Nothing arrives this time, so the countdown runs out: 600 ticks of 100 milliseconds are
        // the 60000 shown above.
        EXPECT_EQ(pingTicks().fireAll(), 600);
        ASSERT_TRUE(updateUntil([&] { return SessionGone.count() > 0; }));
        // The controller ends the session itself here, so the end counts as expected and leads to
        // the character list without a box.
        EXPECT_TRUE(m_pReaction->isSessionEndExpected());
        EXPECT_TRUE(m_pReaction->isReturnToCharacterSelectionSet());
        EXPECT_FALSE(isShown(m_pReaction->connectionLostDialog()));
    }
}

TEST_F(DisconnectReactionTest, AfterTheChallengeNothingIsRetriedAndTheBoxSaysHowFarTheLoginGot)
{
    for (const bool LoggedIn : { false, true }) {
        SCOPED_TRACE(LoggedIn ? "after the login" : "before the login");
        // The server challenges by hand; it answers the login only in the second round.
        m_Server.setPlaysSession(false);
        // Connections of earlier rounds still count, so only a number above this one proves that
        // the new session has reached the server.
        const int ConnectionsBefore = m_Server.connectionCount();
        startSession();
        QSignalSpy Challenged(m_pLive->pSession.get(), &IGameSession::gameLoginChallengeMessage);
        ASSERT_TRUE(updateUntil([&] { return m_Server.connectionCount() > ConnectionsBefore; }));
        auto* pConnection = m_Server.connection(m_Server.connectionCount() - 1);
        // Set before the challenge goes out, because the client answers that with its login. In
        // the first round it stays off and the login gets no answer.
        m_Server.setPlaysSession(LoggedIn);
        pConnection->send(m_Server.makeClearFrame(0,
            testsupport::TFakeServerMessage(0x1F)
                .u32(TFakeGameServer::ChallengeTimestamp)
                .u8(TFakeGameServer::ChallengeRandom)));
        // The challenge has to arrive before the connection is cut. A cut before it would count as
        // an early failure and start the reconnect countdown.
        ASSERT_TRUE(updateUntil([&] { return Challenged.count() > 0; }));
        if (LoggedIn) {
            ASSERT_TRUE(updateUntil([&] { return m_pReaction->isLoginSuccessful(); }));
        }
        pConnection->abort();
        ASSERT_TRUE(updateUntil([&] { return isShown(m_pReaction->connectionLostDialog()); }));
        EXPECT_FALSE(reconnectTicks().isTicking());
        EXPECT_EQ(m_pReaction->reconnectAttempts(), 0);
        // The caption depends on how far the login got: a failed connection before its success, a
        // lost one after it.
        EXPECT_EQ(viewProperty(m_pReaction->connectionLostDialog(), "caption"),
            LoggedIn ? "<connection_lost_caption>" : "<connection_failed_caption>");
        m_pReaction->connectionLostDialog()->onDialogButtonClicked(TMessageDialogButton::OK, false);
        EXPECT_FALSE(isShown(m_pReaction->connectionLostDialog()));
    }
}

// The server names why it ends the session, then closes. A reason the record does not declare is refused, so the
// close is a lost connection with its box; read as the record's default it would pass for a confirmed quit and
// quietly return to the character list.
TEST_F(DisconnectReactionTest, AnEndReasonFromTheServerThatTheRecordLacksEndsAsALostConnection)
{
    const struct
    {
        const char* pName;
        quint8 Reason;
        bool ReturnsToSelection;
        bool Box;
    } Cases[] = {
        { "character trade", static_cast<quint8>(ESessionEndInformation::CharacterTrade), true, false },
        { "undeclared 50", 50, false, true },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        m_Server.setLoginAnswer(TFakeGameServer::ELoginAnswer::Success);
        // A session may open more than one connection, so the loop below closes every one made
        // since this index and leaves none to keep the session alive.
        const int FirstConnection = m_Server.connectionCount();
        startSession();
        QSignalSpy SessionGone(m_pLive->pSession.get(), &IGameSession::disconnected);
        ASSERT_TRUE(updateUntil([&] { return m_pReaction->isLoginSuccessful(); }));
        // The reason is sent ahead of the closing, so the client can know why by the time the
        // connection drops.
        m_Server.broadcast(testsupport::TFakeServerMessage(0x18).u8(Case.Reason));
        for (int Index = FirstConnection; Index < m_Server.connectionCount(); ++Index) {
            m_Server.connection(Index)->close();
        }
        ASSERT_TRUE(updateUntil([&] { return SessionGone.count() > 0; }));
        EXPECT_EQ(m_pReaction->isReturnToCharacterSelectionSet(), Case.ReturnsToSelection);
        EXPECT_EQ(isShown(m_pReaction->connectionLostDialog()), Case.Box);
        // Answering the box here keeps it from standing open in a later row or at the end of the
        // test.
        if (Case.Box) {
            EXPECT_EQ(viewProperty(m_pReaction->connectionLostDialog(), "caption"), "<connection_lost_caption>");
            m_pReaction->connectionLostDialog()->onDialogButtonClicked(TMessageDialogButton::OK, false);
        }
    }
}

TEST_F(DisconnectReactionTest, ExpectedEndsPassWithoutABoxAndOnlyAQuitOfTheClientStaysAway)
{
    using zarno::input::TGameActionQuitGame;
    const struct
    {
        const char* pName;
        // The first two rows send the same reason, so this flag alone decides between the
        // character list after a logout and staying away after a quit.
        int QuitFlag; // -1 no quit action, 1 logout, 0 quit of the client
        int Reason; // -1 none, 101 death message, else a session end
        bool ReturnsToSelection;
        bool Box;
    } Cases[] = {
        { "logout", 1, static_cast<int>(ESessionEndInformation::ConfirmQuitGame), true, false },
        { "quit of the client", 0, static_cast<int>(ESessionEndInformation::ConfirmQuitGame), false, false },
        { "death", -1, 101, true, false },
        { "death time-out", -1, static_cast<int>(ESessionEndInformation::CharacterDeadTimeout), true, false },
        { "character trade", -1, static_cast<int>(ESessionEndInformation::CharacterTrade), true, false },
        { "offline training", -1, static_cast<int>(ESessionEndInformation::OfflineTraining), true, false },
        { "takeover", -1, static_cast<int>(ESessionEndInformation::Takeover), false, true },
        { "other", -1, static_cast<int>(ESessionEndInformation::Other), false, true },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        startSession();
        // A session that got into the world, told by its own signals.
        Q_EMIT m_pLive->pSession->gameLoginChallengeMessage();
        Q_EMIT m_pLive->pSession->gameLoginSuccessful();
        Q_EMIT m_pLive->pSession->worldEntered();
        // The quit action has to reach the controller before the session end, since it settles how
        // the confirmed quit is read.
        if (Case.QuitFlag >= 0) {
            m_pReaction->handleGameAction(std::make_shared<TGameActionQuitGame>(static_cast<quint8>(Case.QuitFlag)));
        }
        // The value 101 is only a mark within this table; death has a signal of its own and is not
        // sent as a session end.
        if (Case.Reason == 101) {
            Q_EMIT m_pLive->pSession->deadMessage();
        } else {
            Q_EMIT m_pLive->pSession->sessionEndInformation(static_cast<ESessionEndInformation>(Case.Reason));
        }
        // The error comes before the disconnection, and the box is checked between the two: it has
        // to open, or stay away, on the error already.
        Q_EMIT m_pLive->pSession->connectionError(QStringLiteral("closed by the server"));
        EXPECT_EQ(isShown(m_pReaction->connectionLostDialog()), Case.Box);
        EXPECT_EQ(m_pReaction->isReturnToCharacterSelectionSet(), Case.ReturnsToSelection);
        Q_EMIT m_pLive->pSession->disconnected();
        if (Case.Box) {
            EXPECT_EQ(viewProperty(m_pReaction->connectionLostDialog(), "caption"), "<connection_lost_caption>");
            m_pReaction->connectionLostDialog()->onDialogButtonClicked(TMessageDialogButton::OK, false);
        }
        // No row may lead to a retry, not even those with a box, because the challenge was passed
        // in each of them.
        EXPECT_FALSE(reconnectTicks().isTicking());
    }
}

// How a replay ends, whether the queue holds a live world behind it, and what the player meets then.
struct TReplayEnd
{
    // Becomes part of the test's name, where the framework accepts only letters, digits and
    // underscores.
    const char* name;
    bool fails;
    bool liveWorldFollows;
    bool showsFailureBox;
    // Requests for the character list expected right after the end, before any box is answered. A
    // failed replay on its own therefore has 0 here, as its box comes first.
    int characterListRequests;
};

class ReplayEndTest : public DisconnectReactionTest, public ::testing::WithParamInterface<TReplayEnd>
{
};

// A replay is never reconnected; when it ends, by its last packet or by a failure, the world behind it in the queue
// takes over with no box and no character list in its way, and gets its own nine attempts. A replay with nothing
// behind it still reports its failure, and its plain end returns to the list.
TEST_P(ReplayEndTest, AReplayThatEndsHandsTheQueuedWorldItsOwnAttempts)
{
    const TReplayEnd& Case = GetParam();
    QSignalSpy Selections(m_pReaction.get(), &TGameSessionDisconnectReactionController::characterSelectionRequested);
    // The replay has its own holder beside m_pLive, so it can still exist while the world after it
    // connects.
    TLiveGameSession Replay(TLiveGameSession::TParts { m_pClock, m_pOptions });
    Replay.initialize();
    // As the client starts a recording.
    m_pReaction->setReconnectAttempts(10);
    m_pReaction->connectToGameSession(Replay.pSession);
    // Tells the controller whether a world waits behind the replay. That decides between handing
    // over quietly and telling the player.
    m_pReaction->watchReplay(Case.liveWorldFollows);
    if (Case.fails) {
        Q_EMIT Replay.pSession->connectionError(QStringLiteral(
            "Error transferring https://recordings.zarno.example/tour.session - server replied: Not Found"));
    } else {
        Q_EMIT Replay.pSession->disconnected();
    }
    EXPECT_FALSE(reconnectTicks().isTicking()) << "the replay was reconnected";
    EXPECT_EQ(isShown(m_pReaction->connectionLostDialog()), Case.showsFailureBox);
    EXPECT_EQ(Selections.count(), Case.characterListRequests);
    // The replay began with the count at 10, past the nine retries. Left standing, it would turn
    // the first failure of the next world into a box instead of a countdown.
    EXPECT_EQ(m_pReaction->reconnectAttempts(), 0) << "the replay's count stayed for the next world";
    // Replay is a local object, so the controller lets go of it before it is stopped and
    // destroyed.
    if (!Case.liveWorldFollows) {
        m_pReaction->connectToGameSession(nullptr);
        Replay.pSession->stop();
        return;
    }

    // The world that follows refuses: its first failure counts down to the next attempt.
    startSession(true);
    // startSession has already moved the controller to the new world, so stopping the replay now
    // cannot disturb the reaction to that world.
    Replay.pSession->stop();
    ASSERT_TRUE(updateUntil([&] { return reconnectTicks().isTicking(); })) << "the world after the replay got no retry";
    // The first failure counts as attempt 1, which shows that the world starts its own count.
    EXPECT_EQ(m_pReaction->reconnectAttempts(), 1);
    EXPECT_FALSE(isShown(m_pReaction->connectionLostDialog()));
    EXPECT_EQ(Selections.count(), 0);
}

// The four rows are the combinations of a plain end or a failure with a world behind the replay or
// none.
INSTANTIATE_TEST_SUITE_P(DisconnectReaction, ReplayEndTest,
    ::testing::Values(TReplayEnd { "endsBeforeTheWorld", false, true, false, 0 },
        TReplayEnd { "failsBeforeTheWorld", true, true, false, 0 }, TReplayEnd { "endsAlone", false, false, false, 1 },
        TReplayEnd { "failsAlone", true, false, true, 0 }),
    [](const ::testing::TestParamInfo<TReplayEnd>& Info) { return std::string(Info.param.name); });

} // namespace
