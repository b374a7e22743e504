#pragma once

#include "gamewindow/shell/TMessageDialogButton.h"
#include "shared/TQtConnectionManager.h"
#include "shared/TSeconds.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QQmlEngine;
class QQuickItem;

namespace zarno::game {
class IGameSession;
enum class ESessionEndInformation : int;
} // namespace zarno::game
namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

class TGameWindowController;
class TMessageDialogController;
class TWaitDialogController;
class TWaitDialogTickSource;

// Decides what the player sees when a game session cannot log in, has to wait, stops answering or ends: reconnect
// countdowns, the server's login wait, error boxes, the offer to restart for an update, and the way back to the
// start screen and the character selection. Expected ends (logout, death, trade, quitting) pass without a box.
// The login process sits above the game window: it is asked through signals to show the characters again or to
// forget the account.
class TGameSessionDisconnectReactionController : public QObject
{
    Q_OBJECT

public:
    using TTickSourceFactory = std::function<std::shared_ptr<TWaitDialogTickSource>()>;
    using EMessageDialogButtonIdentifier = TMessageDialogButton::EMessageDialogButtonIdentifier;

    // Without a factory each countdown ticks on a timer of its own.
    TGameSessionDisconnectReactionController(std::shared_ptr<TGameWindowController> pGameWindowController,
        QQmlEngine* pQmlEngine, QQuickItem* pParentItem, TTickSourceFactory TickSourceFactory = {});
    ~TGameSessionDisconnectReactionController() override;

    // The primary session, or null when there is none.
    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);

    // The client core's accesses: a recording sets the attempts beyond the limit so that it is never reconnected;
    // the quit flag records a character switch under way; the end mark is cleared when a new login is prepared.
    int reconnectAttempts() const { return m_ReconnectAttempts; }
    void setReconnectAttempts(int Attempts) { m_ReconnectAttempts = Attempts; }
    bool isQuitRequested() const { return m_QuitRequested; }
    void setQuitRequested(bool QuitRequested) { m_QuitRequested = QuitRequested; }
    bool isSessionEndExpected() const { return m_SessionEndExpected; }
    void clearSessionEndExpected() { m_SessionEndExpected = false; }
    bool isReturnToCharacterSelectionSet() const { return m_ReturnToCharacterSelection; }
    bool isLoginSuccessful() const { return m_LoginSuccessful; }
    // The watched session is a replay; with LiveSessionFollows the queue holds the session its end hands over to.
    // Cleared with the next session.
    void watchReplay(bool LiveSessionFollows);

    TMessageDialogController* loginErrorDialog() const { return m_pLoginErrorDialog.get(); }
    TMessageDialogController* connectionLostDialog() const { return m_pConnectionLostDialog.get(); }
    TMessageDialogController* clientTooOldDialog() const { return m_pClientTooOldDialog.get(); }
    TWaitDialogController* loginWaitDialog() const { return m_pLoginWaitDialog.get(); }
    TWaitDialogController* pingTimeoutDialog() const { return m_pPingTimeoutDialog.get(); }
    TWaitDialogController* reconnectWaitDialog() const { return m_pReconnectWaitDialog.get(); }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void loginAgainAfterLoginWaitElapsed();
    void quitAndPatchClient();
    void characterSelectionRequested();
    void authenticationResetRequested();

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void onGameSessionConnected();
    void onGameSessionLoginSuccessful();
    void onWorldEntered();
    void onDeadMessage();
    void onSessionEndInformation(zarno::game::ESessionEndInformation Reason);
    void onGameSessionDisconnected();
    void onConnectionError(QString ErrorDescription);
    void onGameLoginErrorMessage(QString ErrorMessage);
    void onGameLoginWaitMessage(QString WaitMessage, ::shared::TSeconds WaitSeconds);
    void onGameLoginChallengeMessage();
    void onDialogResponseShowCharacterSelection(
        zarno::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier);
    void onWaitAbortedShowCharacterSelection();
    void onGameSessionPingTimeout();
    void onGameSessionPingTimeoutRecovered();
    void onPingTimeoutWaitTimeElapsed();
    void onPingTimeoutWaitTimeAborted();
    void onFailedConnectionWaitAborted();

private:
    void returnToCharacterSelection();
    void showStartScreen();
    void giveUpAfterPingTimeout();
    void onClientTooOldAnswered(EMessageDialogButtonIdentifier ButtonIdentifier);
    void applySessionEnd(int Reason);

    std::shared_ptr<TMessageDialogController> m_pLoginErrorDialog;
    std::shared_ptr<TMessageDialogController> m_pConnectionLostDialog;
    std::shared_ptr<TMessageDialogController> m_pClientTooOldDialog;
    std::shared_ptr<TWaitDialogController> m_pLoginWaitDialog;
    std::shared_ptr<TWaitDialogController> m_pPingTimeoutDialog;
    std::shared_ptr<TWaitDialogController> m_pReconnectWaitDialog;
    int m_ReconnectAttempts = 0;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_ConnectionManager;
    std::shared_ptr<TGameWindowController> m_pGameWindowController;
    bool m_LoginChallengeReceived = false;
    bool m_LoginSuccessful = false;
    bool m_SessionEndExpected = false;
    bool m_ReturnToCharacterSelection = true;
    bool m_QuitRequested = false;
    bool m_WatchingReplay = false;
    bool m_ReplayHandsOver = false;
};

} // namespace zarno::gamewindow
