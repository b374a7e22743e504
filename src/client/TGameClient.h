#pragma once

#include "input/TMouseControlTable.h"
#include "shared/TMilliseconds.h"
#include "shared/TQtConnectionWrapper.h"
#include "sprites/TSpritesheetID.h"

#include <QMutex>
#include <QObject>
#include <QTimer>

#include <cstddef>
#include <deque>
#include <memory>

class QQmlEngine;

namespace shared {
class IClockService;
class TDownloadPool;
class TRingBufferStopWatch;
} // namespace shared
namespace systemsurvey {
class TSlidingFPSCounter;
}
namespace zarno::game {
class IGameSession;
class TGameActionRouter;
class TGameSessionMetaInfo;
} // namespace zarno::game
namespace zarno::input {
class IGameAction;
}
namespace zarno::worldmap {
class TNextFrameTimestampPredictor;
}
namespace zarno::shared {
class TZarnoFileSystemHelper;
}
namespace zarno::config {
class TClientOptions;
class TZarnoConfig;
} // namespace zarno::config

namespace zarno::client {

class TFramePacer;

// The one object that owns everything living longer than a play session. It builds the game interface
// inside the main window's item "placeholder" and tells the application when the client may close.
class TGameClient : public QObject
{
    Q_OBJECT

public:
    TGameClient(QQmlEngine* pQmlEngine, QObject* pPlaceholderItem,
        std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pZarnoFileSystemHelper,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
        std::shared_ptr<zarno::config::TZarnoConfig> pConfig, std::shared_ptr<::shared::TDownloadPool> pDownloadPool);
    ~TGameClient() override;

    // Creates the clock, the client's game-action router and the frame-pacing services and wires the frame
    // timers; a damaged installation ("FORCE_PATCH" marker) goes to the launcher for a patch instead.
    void start(int StartMode);

    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> zarnoFileSystemHelper() const;
    std::shared_ptr<zarno::config::TClientOptions> clientOptions() const { return m_pClientOptions; }
    std::shared_ptr<zarno::config::TZarnoConfig> config() const { return m_pConfig; }

    // Switches the bounds check of the movable sidebar widgets, which must not react while the
    // window is being placed.
    void setSidebarsTriggerCheckBoundsEnabled(bool Enabled);

    // Makes the session primary, or leaves the client without one for an empty pointer: unhooks the old session,
    // withdraws what the client lent it, and points the relays and the frame prediction at the new one.
    void changePrimaryGameSession(const std::shared_ptr<zarno::game::IGameSession>& pNewSession);
    std::shared_ptr<zarno::game::IGameSession> primaryGameSession() const { return m_pPrimaryGameSession; }
    std::shared_ptr<zarno::game::TGameActionRouter> gameActionRouter() const;
    const zarno::input::TMouseControlTable& mouseControlTable() const { return m_mouseControlTable; }

    // The launcher said the installed package is up to date ("package-is-up-to-date").
    bool m_packageIsUpToDate = false;

Q_SIGNALS:
    void clientReadyToClose();
    void numberOfSidebarsChanged(size_t NewNumber);
    void newLeftAndRightStatusActionBarWidth(int NewWidth);
    void showErrorAsPopupAndCriticalLog(QString ErrorMessage);

public Q_SLOTS:
    void onFullscreenModeEntered();
    void onExitClientRequested();
    // Before every frame (the window's afterAnimating, and the pacing and watchdog timers): waits for the frame
    // when a limit is set, then advances everything that changes with time to the predicted frame time.
    void onBeforeRenderFrameMainThread();
    // Turns the oldest queued session description into the primary session.
    void autoconnectNextGameSessionInQueue();
    // The client's own actions: start a recording (207), open the launcher (310).
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    // Asset loading failed: the launcher repairs the installation.
    void onAssetsError();

protected:
    // Seams for tests: the clock of the client, and the short blocking wait of the frame pacing.
    virtual std::shared_ptr<::shared::IClockService> createClockService();
    virtual void sleepGuiThread(qint64 Microseconds);
    // The per-frame update of the long-lived parts, at the predicted time of the next frame.
    virtual void onUpdateWithTimestamp(const ::shared::TMilliseconds& Timestamp);
    // Seams for tests: the launcher process, the patch marker in the base directory, and the sessions of each kind.
    virtual bool startLauncherProcess(const QStringList& Arguments);
    virtual bool forcePatchMarkerExists() const;
    virtual void createForcePatchMarker();
    virtual std::shared_ptr<zarno::game::IGameSession> createGameSession(
        const std::shared_ptr<zarno::game::TGameSessionMetaInfo>& pMetaInfo);

    // True when the launcher started; with an installation the launcher has just declared up to date it is not
    // started again, the marker is left for the next start and the player is told.
    bool startLauncherForPatch();

    std::deque<std::shared_ptr<zarno::game::TGameSessionMetaInfo>> m_gameSessionQueue;
    // Shown once the game window exists.
    QString m_pendingErrorMessage;
    std::shared_ptr<zarno::game::TGameActionRouter> m_pGameActionRouter;
    zarno::input::TMouseControlTable m_mouseControlTable;

    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<::shared::TRingBufferStopWatch> m_pFrameStopWatch;
    std::shared_ptr<::systemsurvey::TSlidingFPSCounter> m_pFpsCounter;
    std::shared_ptr<zarno::worldmap::TNextFrameTimestampPredictor> m_pNextFrameTimestampPredictor;
    std::unique_ptr<TFramePacer> m_pFramePacer;
    std::shared_ptr<zarno::game::IGameSession> m_pPrimaryGameSession;
    QTimer m_framePacingTimer;
    QTimer m_frameWatchdogTimer;
    ::shared::TQtConnectionWrapper m_sessionDisconnectedRelay;
    ::shared::TQtConnectionWrapper m_sessionConnectedRelay;
    ::shared::TQtConnectionWrapper m_sessionLoginSuccessfulRelay;
    // Guards the stop watch, which the render thread stops when the threaded render loop runs.
    QMutex m_frameStopWatchMutex;

private Q_SLOTS:
    // The window's frameSwapped; with the threaded render loop this runs on the render thread.
    void onRenderThreadFrameSwapped();
    void wakeUpPlayerMovementIntentHandler();
    void onOpenLauncherRequested();
    void onTryToPatchClient();
    void onPatchClient();
    void onSpritesheetUncompressFailed(zarno::sprites::TSpritesheetID SpritesheetID);
    void onControlOrLootSchemeOptionsChanged();

private:
    void closeAfterSaving();
    void prepareFrame();
    void afterFrameSwapped();
    void linkGameActionRouters(const std::shared_ptr<zarno::game::IGameSession>& pSession);
    void unlinkGameActionRouters(const std::shared_ptr<zarno::game::IGameSession>& pSession);

    QQmlEngine* m_pQmlEngine = nullptr;
    QObject* m_pPlaceholderItem = nullptr;
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pZarnoFileSystemHelper;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::config::TZarnoConfig> m_pConfig;
    std::shared_ptr<::shared::TDownloadPool> m_pDownloadPool;
    int m_startMode = 0;
};

} // namespace zarno::client
