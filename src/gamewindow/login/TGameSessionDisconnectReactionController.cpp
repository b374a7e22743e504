/*
 * Turns the signals of one game session into flags, dialogs and requests to the login process.
 * connectToGameSession swaps the watched session and resets the flags that belong to it. Messages
 * about the login or the coming end mostly just record what was learnt, above all in
 * m_SessionEndExpected and m_ReturnToCharacterSelection. onConnectionError and
 * onGameSessionDisconnected read those flags later to choose between a countdown, an error box and
 * the character list, so the flags have to be set before the connection ends. Dialog answers and
 * elapsed countdowns come back as signals and either ask for a new login or lead back to the
 * characters.
 */
#include "gamewindow/login/TGameSessionDisconnectReactionController.h"

#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gamewindow/shell/TWaitDialogController.h"
#include "gamewindow/shell/TWaitDialogTickSource.h"
#include "gameactions/actions/client/TGameActionQuitGame.h"
#include "gamewindow/window/TGameWindowController.h"
#include "sessioninterface/ESessionEndInformation.h"
#include "sessioninterface/IGameSession.h"

namespace zarno::gamewindow {

namespace {

// onConnectionError compares the count with less-than, so failures 1 to 9 each start a countdown
// and the tenth shows the error box. A count set to 9 or more from outside rules out countdowns
// altogether.
constexpr int MaximumReconnectAttempts = 9;
constexpr qint64 PingTimeoutWaitMilliseconds = 60000;
// Stands in for a death in applySessionEnd, which otherwise takes ESessionEndInformation values.
// It has to differ from the enumerators listed in that switch, or the duplicate case label does
// not compile.
constexpr int DeathSessionEnd = 101;

// The pause before automatic attempt n (1 to 9): short at first, then longer.
qint64 reconnectWaitMilliseconds(int Attempt)
{
    // Over a full run of nine attempts the pauses are 3 x 1000, 2000, 4000 and 4 x 5000, together
    // 29000 ms of waiting.
    if (Attempt <= 3) {
        return 1000;
    }
    if (Attempt == 4) {
        return 2000;
    }
    return Attempt == 5 ? 4000 : 5000;
}

// A login error that says the client is too old for the server.
bool isClientTooOldError(const QString& ErrorMessage)
{
    // The match is case-sensitive and needs both parts: "client version is outdated" counts, while
    // "outdated" alone, or "Client version" with a capital, is shown as an ordinary login error.
    return ErrorMessage.contains(QLatin1String("client version"))
        && (ErrorMessage.contains(QLatin1String("too old")) || ErrorMessage.contains(QLatin1String("outdated"))
            || ErrorMessage.contains(QLatin1String("invalid")));
}

// Nothing is rolled back on a throw: flags set before it keep their new values and the steps after
// it are skipped. pWhat only completes the log line.
template <typename TFunction> void runGuardedDisconnectReaction(const char* pWhat, TFunction&& Function)
{
    // Every reaction runs from a Qt signal: a failure is logged and ends here.
    try {
        Function();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The reaction to" << pWhat << "failed:" << Error.what();
    }
}

} // namespace

TGameSessionDisconnectReactionController::TGameSessionDisconnectReactionController(
    std::shared_ptr<TGameWindowController> pGameWindowController, QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
    TTickSourceFactory TickSourceFactory)
    : QObject(nullptr)
    , m_pGameWindowController(std::move(pGameWindowController))
{
    // Runs the factory once for each of the three wait dialogs. An empty std::function would throw
    // when called, so it is tested first and a null tick source is passed on instead.
    const auto makeTickSource = [&TickSourceFactory]() {
        return TickSourceFactory ? TickSourceFactory() : std::shared_ptr<TWaitDialogTickSource>();
    };
    m_pLoginErrorDialog = std::make_shared<TMessageDialogController>(pQmlEngine, pParentItem, nullptr);
    m_pConnectionLostDialog = std::make_shared<TMessageDialogController>(pQmlEngine, pParentItem, nullptr);
    m_pClientTooOldDialog = std::make_shared<TMessageDialogController>(pQmlEngine, pParentItem, nullptr);
    m_pLoginWaitDialog = std::make_shared<TWaitDialogController>(pQmlEngine, pParentItem, nullptr, makeTickSource());
    m_pPingTimeoutDialog = std::make_shared<TWaitDialogController>(pQmlEngine, pParentItem, nullptr, makeTickSource());
    m_pReconnectWaitDialog
        = std::make_shared<TWaitDialogController>(pQmlEngine, pParentItem, nullptr, makeTickSource());
    m_pLoginErrorDialog->m_CloseOnButtonClick = true;
    m_pConnectionLostDialog->m_CloseOnButtonClick = true;
    // Left open, the question would come back each time another dialog closes: any answer ends it.
    m_pClientTooOldDialog->m_CloseOnButtonClick = true;
    // Server and connection texts are shown as they came, never read as markup.
    m_pLoginErrorDialog->setMessageDialogTextFormat(TMessageDialogController::PLAIN_TEXT);
    m_pConnectionLostDialog->setMessageDialogTextFormat(TMessageDialogController::PLAIN_TEXT);

    using Self = TGameSessionDisconnectReactionController;
    // The lambdas drop the signal's second argument, which the handlers do not take. Passing this
    // as context ends the connections when the controller is destroyed.
    connect(m_pLoginErrorDialog.get(), &TMessageDialogController::buttonClicked, this,
        [this](EMessageDialogButtonIdentifier Button, bool) { onDialogResponseShowCharacterSelection(Button); });
    connect(m_pConnectionLostDialog.get(), &TMessageDialogController::buttonClicked, this,
        [this](EMessageDialogButtonIdentifier Button, bool) { onDialogResponseShowCharacterSelection(Button); });
    // The target is itself a signal, so an elapsed wait is passed straight on as a request to log
    // in again. The reconnect countdown below ends in the same signal; the two differ only in what
    // an abort does.
    connect(m_pLoginWaitDialog.get(), &TWaitDialogController::waitTimeElapsed, this,
        &Self::loginAgainAfterLoginWaitElapsed);
    connect(m_pLoginWaitDialog.get(), &TWaitDialogController::waitAborted, this,
        &Self::onWaitAbortedShowCharacterSelection);
    connect(
        m_pPingTimeoutDialog.get(), &TWaitDialogController::waitTimeElapsed, this, &Self::onPingTimeoutWaitTimeElapsed);
    connect(m_pPingTimeoutDialog.get(), &TWaitDialogController::waitAborted, this, &Self::onPingTimeoutWaitTimeAborted);
    connect(m_pReconnectWaitDialog.get(), &TWaitDialogController::waitTimeElapsed, this,
        &Self::loginAgainAfterLoginWaitElapsed);
    connect(
        m_pReconnectWaitDialog.get(), &TWaitDialogController::waitAborted, this, &Self::onFailedConnectionWaitAborted);
    connect(m_pClientTooOldDialog.get(), &TMessageDialogController::buttonClicked, this,
        [this](EMessageDialogButtonIdentifier Button, bool) { onClientTooOldAnswered(Button); });
}

TGameSessionDisconnectReactionController::~TGameSessionDisconnectReactionController()
{
    // Cuts the session's signals while the dialogs still exist. Members are destroyed after this
    // body, and QObject ends its own connections later still, while the session may live on with
    // another owner.
    m_ConnectionManager.disconnectAll();
}

void TGameSessionDisconnectReactionController::connectToGameSession(
    std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_pPingTimeoutDialog->closeDialog();
    // The old session's connections go before the pointer is replaced, so a late signal from it
    // cannot change the flags of the new one.
    m_ConnectionManager.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    // Both replay flags are cleared even when the new session is null. watchReplay therefore has
    // to be called after this method, not before it.
    m_WatchingReplay = false;
    m_ReplayHandsOver = false;
    if (!m_pGameSession) {
        return;
    }
    // A box about the previous session (a failed tutorial recording, when the live world follows it from the
    // queue) goes with it: its OK would call up the character list over the next session's game.
    m_pConnectionLostDialog->closeDialog();
    m_pLoginErrorDialog->closeDialog();
    // m_ReconnectAttempts is left out of this reset on purpose of counting: each new attempt may
    // bring a new session, and a count restarted here would never reach the limit.
    // m_ReturnToCharacterSelection is carried over as well.
    m_LoginChallengeReceived = false;
    m_LoginSuccessful = false;
    m_SessionEndExpected = false;

    using zarno::game::IGameSession;
    using Self = TGameSessionDisconnectReactionController;
    auto* pSession = m_pGameSession.get();
    m_ConnectionManager.add(connect(pSession, &IGameSession::connectionError, this, &Self::onConnectionError));
    m_ConnectionManager.add(
        connect(pSession, &IGameSession::gameLoginErrorMessage, this, &Self::onGameLoginErrorMessage));
    m_ConnectionManager.add(
        connect(pSession, &IGameSession::gameLoginWaitMessage, this, &Self::onGameLoginWaitMessage));
    m_ConnectionManager.add(
        connect(pSession, &IGameSession::gameLoginChallengeMessage, this, &Self::onGameLoginChallengeMessage));
    m_ConnectionManager.add(
        connect(pSession, &IGameSession::gameLoginSuccessful, this, &Self::onGameSessionLoginSuccessful));
    m_ConnectionManager.add(connect(pSession, &IGameSession::worldEntered, this, &Self::onWorldEntered));
    m_ConnectionManager.add(connect(pSession, &IGameSession::deadMessage, this, &Self::onDeadMessage));
    m_ConnectionManager.add(
        connect(pSession, &IGameSession::sessionEndInformation, this, &Self::onSessionEndInformation));
    m_ConnectionManager.add(connect(pSession, &IGameSession::disconnected, this, &Self::onGameSessionDisconnected));
    m_ConnectionManager.add(connect(pSession, &IGameSession::pingTimeout, this, &Self::onGameSessionPingTimeout));
    m_ConnectionManager.add(
        connect(pSession, &IGameSession::pingTimeoutRecovered, this, &Self::onGameSessionPingTimeoutRecovered));
}

void TGameSessionDisconnectReactionController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // The action may be null or of another kind: dynamic_cast then yields null and nothing
    // changes.
    runGuardedDisconnectReaction("a game action", [&] {
        const auto* pQuit = dynamic_cast<const zarno::input::TGameActionQuitGame*>(pGameAction.get());
        if (pQuit == nullptr || pQuit->type() != zarno::input::TGameActionQuitGame::Type) {
            return;
        }
        // The flag is set for a plain logout; without it the player leaves this character for good.
        m_QuitRequested = pQuit->logout() == 0;
        // Only the request is noted here. With logout() equal to 0 the end is expected at once,
        // and a later ConfirmQuitGame turns the return to the character list off. With another
        // value the end becomes expected only through that confirmation.
        if (m_QuitRequested) {
            m_SessionEndExpected = true;
        }
    });
}

// Counts as a received challenge: from here on a connection error is no longer answered with a
// reconnect countdown.
void TGameSessionDisconnectReactionController::onGameSessionConnected()
{
    onGameLoginChallengeMessage();
}

void TGameSessionDisconnectReactionController::onGameLoginChallengeMessage()
{
    // The server has answered, so the reconnect phase is over: the count starts afresh, and a
    // later connection error goes to the error box unless the end is expected by then.
    m_LoginChallengeReceived = true;
    m_SessionEndExpected = false;
    m_ReturnToCharacterSelection = true;
    m_ReconnectAttempts = 0;
}

void TGameSessionDisconnectReactionController::onGameSessionLoginSuccessful()
{
    // Within this class the flag only chooses the text of the error box: a lost connection after a
    // login, a failed one before it.
    m_LoginSuccessful = true;
}

void TGameSessionDisconnectReactionController::onWorldEntered()
{
    // Entering the world drops what an earlier logout or quit request left behind, so a connection
    // lost from now on is reported and leads back to the characters.
    m_SessionEndExpected = false;
    m_ReturnToCharacterSelection = true;
    m_QuitRequested = false;
}

void TGameSessionDisconnectReactionController::watchReplay(bool LiveSessionFollows)
{
    m_WatchingReplay = true;
    m_ReplayHandsOver = LiveSessionFollows;
}

void TGameSessionDisconnectReactionController::onDeadMessage()
{
    applySessionEnd(DeathSessionEnd);
}

void TGameSessionDisconnectReactionController::onSessionEndInformation(zarno::game::ESessionEndInformation Reason)
{
    applySessionEnd(static_cast<int>(Reason));
}

// Sets the flags only; no dialog opens and no screen changes here. The result shows when the
// connection error or the disconnection arrives.
void TGameSessionDisconnectReactionController::applySessionEnd(int Reason)
{
    using zarno::game::ESessionEndInformation;
    switch (Reason) {
    case static_cast<int>(ESessionEndInformation::ConfirmQuitGame):
        m_SessionEndExpected = true;
        // A quit of the client itself does not go back to the character list.
        m_ReturnToCharacterSelection = !m_QuitRequested;
        break;
    case static_cast<int>(ESessionEndInformation::OfflineTraining):
    case static_cast<int>(ESessionEndInformation::CharacterDeadTimeout):
    case static_cast<int>(ESessionEndInformation::CharacterTrade):
    case DeathSessionEnd:
        m_SessionEndExpected = true;
        m_ReturnToCharacterSelection = true;
        break;
    // These ends were not asked for by the player, so a connection error that follows still opens
    // the box.
    case static_cast<int>(ESessionEndInformation::Takeover):
    case static_cast<int>(ESessionEndInformation::Other):
        m_SessionEndExpected = false;
        m_ReturnToCharacterSelection = true;
        break;
    // The session goes on, so the quit request is forgotten; otherwise a later confirmed logout
    // would be taken for a quit of the client.
    case static_cast<int>(ESessionEndInformation::RejectQuitGame):
        m_QuitRequested = false;
        break;
    default:
        break;
    }
}

void TGameSessionDisconnectReactionController::onConnectionError(QString ErrorDescription)
{
    runGuardedDisconnectReaction("a connection error", [&] {
        // Tested before the retry branch, because a replay that fails without a login challenge
        // would otherwise start a countdown.
        if (m_WatchingReplay && m_ReplayHandsOver) {
            // The replay's own failure (its session logs it) is no failure of the world that follows from the
            // queue: a box now would stand over that world's first frames, and its OK would call up the list.
            m_ReconnectAttempts = 0;
            m_ReturnToCharacterSelection = false;
            showStartScreen();
            return;
        }
        // Retries are for sessions that never got as far as the challenge. With a count of 3, this
        // failure makes it 4 and the wait is 2000 ms; with a count of 9 the code falls through to
        // the box.
        if (!m_LoginChallengeReceived && m_ReconnectAttempts < MaximumReconnectAttempts) {
            ++m_ReconnectAttempts;
            // Another attempt follows: the character list, whose auto-close would end the login under the
            // countdowns, comes back only with the last attempt's answer.
            m_ReturnToCharacterSelection = false;
            m_pReconnectWaitDialog->showWaitDialog(qtTrId("login_wait_please_wait"),
                qtTrId("gameserver_reconnection_attempt").arg(m_ReconnectAttempts), qtTrId("login_wait_delay"),
                reconnectWaitMilliseconds(m_ReconnectAttempts));
            return;
        }
        // An end already announced or explained by another dialog passes without a box. Otherwise
        // the return flag is cleared, so that a following disconnection does not call up the list
        // under the box; its button does that. The zeroed count gives the next login all its
        // attempts.
        if (!m_SessionEndExpected) {
            m_ReturnToCharacterSelection = false;
            m_ReconnectAttempts = 0;
            if (m_LoginSuccessful) {
                m_pConnectionLostDialog->showMessage(qtTrId("connection_lost_caption"),
                    qtTrId("connection_lost_with_reason").arg(ErrorDescription), okMessageDialogButtons());
            } else {
                m_pConnectionLostDialog->showMessage(qtTrId("connection_failed_caption"),
                    qtTrId("connection_failed_with_reason").arg(ErrorDescription), okMessageDialogButtons());
            }
        }
        showStartScreen();
    });
}

void TGameSessionDisconnectReactionController::onGameLoginErrorMessage(QString ErrorMessage)
{
    runGuardedDisconnectReaction("a login error", [&] {
        // The server has given its reason: once the challenge has arrived, a connection error that
        // follows opens no second box.
        m_SessionEndExpected = true;
        m_ReturnToCharacterSelection = false;
        if (isClientTooOldError(ErrorMessage)) {
            m_pClientTooOldDialog->showMessage(qtTrId("info"), qtTrId("client_too_old"),
                { TMessageDialogButton(
                      TMessageDialogButton::YES, qtTrId("restart"), TMessageDialogButton::RETURN_AND_ENTER_KEYS),
                    TMessageDialogButton(
                        TMessageDialogButton::CANCEL, qtTrId("cancel"), TMessageDialogButton::ESCAPE_KEY) });
            // The start screen is left for the answer: onClientTooOldAnswered shows it for any
            // button but YES.
            return;
        }
        m_pLoginErrorDialog->showMessage(qtTrId("loginerror_caption"), ErrorMessage, okMessageDialogButtons());
        showStartScreen();
    });
}

void TGameSessionDisconnectReactionController::onClientTooOldAnswered(EMessageDialogButtonIdentifier ButtonIdentifier)
{
    runGuardedDisconnectReaction("the update question", [&] {
        if (ButtonIdentifier == TMessageDialogButton::YES) {
            Q_EMIT quitAndPatchClient();
            return;
        }
        // Every answer other than YES goes back to the characters, as a closed login error box
        // does.
        showStartScreen();
        returnToCharacterSelection();
    });
}

void TGameSessionDisconnectReactionController::onGameLoginWaitMessage(
    QString WaitMessage, ::shared::TSeconds WaitSeconds)
{
    runGuardedDisconnectReaction("a login wait", [&] {
        // The server is expected to end this connection while the countdown runs. With the return
        // flag cleared, that disconnection does not bring up the list, and the elapsed wait can
        // log in again.
        m_SessionEndExpected = true;
        m_ReturnToCharacterSelection = false;
        m_pLoginWaitDialog->showWaitDialogForSeconds(
            qtTrId("login_wait_please_wait"), WaitMessage, qtTrId("login_wait_delay"), WaitSeconds);
        showStartScreen();
    });
}

void TGameSessionDisconnectReactionController::onDialogResponseShowCharacterSelection(
    TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier)
{
    // The boxes served here offer nothing to choose, so any button leads to the character list.
    Q_UNUSED(ButtonIdentifier)
    runGuardedDisconnectReaction("a closed error box", [this] { returnToCharacterSelection(); });
}

void TGameSessionDisconnectReactionController::onWaitAbortedShowCharacterSelection()
{
    runGuardedDisconnectReaction("an aborted login wait", [this] { returnToCharacterSelection(); });
}

void TGameSessionDisconnectReactionController::onGameSessionPingTimeout()
{
    runGuardedDisconnectReaction("a ping time-out", [this] {
        // The session stays connected during this minute: a recovered ping closes the dialog and
        // play goes on.
        m_pPingTimeoutDialog->showWaitDialog(qtTrId("warning"), qtTrId("game_server_not_responding"),
            qtTrId("game_server_not_responding_delay"), PingTimeoutWaitMilliseconds);
    });
}

void TGameSessionDisconnectReactionController::onGameSessionPingTimeoutRecovered()
{
    runGuardedDisconnectReaction("a recovered ping", [this] { m_pPingTimeoutDialog->closeDialog(); });
}

void TGameSessionDisconnectReactionController::onPingTimeoutWaitTimeElapsed()
{
    runGuardedDisconnectReaction("an elapsed ping wait", [this] { giveUpAfterPingTimeout(); });
}

void TGameSessionDisconnectReactionController::onPingTimeoutWaitTimeAborted()
{
    // Aborting means not waiting any longer, so it ends the session just as the elapsed minute
    // does.
    runGuardedDisconnectReaction("an aborted ping wait", [this] { giveUpAfterPingTimeout(); });
}

void TGameSessionDisconnectReactionController::giveUpAfterPingTimeout()
{
    if (!m_pGameSession) {
        return;
    }
    // Set before the call below, since the session may report its end from within it; the handlers
    // then find an expected end and go back to the characters without a box.
    m_SessionEndExpected = true;
    m_ReturnToCharacterSelection = true;
    // Held: the session may be replaced while it reports its end.
    const auto pSession = m_pGameSession;
    pSession->disconnectFromGameserver();
}

void TGameSessionDisconnectReactionController::onGameSessionDisconnected()
{
    runGuardedDisconnectReaction("a disconnection", [this] {
        if (m_WatchingReplay) {
            // The count beyond the limit only kept the replay itself from being reconnected: the live world
            // after it gets its own attempts.
            m_ReconnectAttempts = 0;
        }
        // A replay handing over to the queued world does not call up the list: the queue is its way on, and the
        // list's auto-close would end the login under that world's attempts.
        if (m_ReturnToCharacterSelection && !m_ReplayHandsOver) {
            returnToCharacterSelection();
        }
        // The wait for an answer is pointless once the connection is gone; left open, its end
        // would try to disconnect again.
        m_pPingTimeoutDialog->closeDialog();
        showStartScreen();
    });
}

void TGameSessionDisconnectReactionController::onFailedConnectionWaitAborted()
{
    runGuardedDisconnectReaction("an aborted reconnection", [this] {
        // Unlike an aborted login wait, this asks for the authentication to be reset instead of
        // the character list. The next failed login counts from attempt 1 again.
        m_ReconnectAttempts = 0;
        showStartScreen();
        Q_EMIT authenticationResetRequested();
    });
}

void TGameSessionDisconnectReactionController::returnToCharacterSelection()
{
    // Directly connected slots run before the next line, so the flag ends up true whatever they
    // did to it. True is its resting state: a later disconnection leads back to the list unless
    // something clears it.
    Q_EMIT characterSelectionRequested();
    m_ReturnToCharacterSelection = true;
}

void TGameSessionDisconnectReactionController::showStartScreen()
{
    // The window controller may be null; the flags and dialogs then work without a screen change.
    if (m_pGameWindowController) {
        m_pGameWindowController->showStartScreen();
    }
}

} // namespace zarno::gamewindow
