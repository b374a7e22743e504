#pragma once

#include "assets/TAsset.h"
#include "client/OperatingSystemWarning.h"
#include "client/TFrameSwapGate.h"
#include "client/TGameClientBase.h"
#include "gamewindow/shell/TMessageDialogButton.h"
#include "input/keyboard/TMouseInputToGameActionMapper.h"
#include "shared/TMilliseconds.h"
#include "shared/TQtConnectionWrapper.h"
#include "shared/TRunningDurationStatistic.h"
#include "sprites/TSpritesheetID.h"

#include <QObject>
#include <QTimer>

#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace shared {
class IClockService;
class TClipboardHelper;
class TCrashReportSender;
class TDownloadPool;
class TReadOnlyMemoryBlob;
class TRingBufferStopWatch;
} // namespace shared
namespace zarno::authentication {
class TAuthenticationProcessController;
struct TCharacterLoginData;
struct TLoginCredentials;
} // namespace zarno::authentication
namespace zarno::chat {
class TChatModeManager;
class TWhiteBlacklist;
} // namespace zarno::chat
namespace zarno::creatures {
class TCreature;
}
namespace zarno::cyclopedia {
class TItemPriceStorage;
}
namespace systemsurvey {
class TFPSHistory;
class TFPSHistoryController;
class TSlidingFPSCounter;
} // namespace systemsurvey
namespace zarno::game {
class FPSDropsLogger;
class IGameSession;
class TGameActionRouter;
class TGameSessionMetaInfo;
class TPremiumTimeStorage;
} // namespace zarno::game
namespace zarno::gamewindow {
class TActionBarManager;
class TBlessingsDialogController;
class TCalendarDialogController;
class TConfigureCreaturePodiumDialogController;
class TConfirmMoveObjectToStashDialogController;
class TCyclopediaDialogController;
class TEditMinimapMarkerDialogController;
class TEditTextController;
class TExaltationForgeDialogController;
class TExivaOptionsDialogController;
class THighscoresDialogController;
class TImbuingDialogController;
class TInspectObjectDialogController;
class TInspectPlayerDialogController;
class TManageLootContainerDialogController;
class TNewsDialogController;
class TOutfitMemorialDialogController;
class TPreyDialogController;
class TQuestLogController;
class TReportViolationController;
class TRewardWallDialogController;
class TSelectObjectAmountDialogController;
class TSelectOutfitDialogController;
class TServerModalDialogController;
class TSkillWheelDialogController;
class TSocialDialogController;
class TStashDialogController;
class TStoreDialogController;
class TTutorialHintDialogController;
class TWhiteBlacklistDialogController;
class TChatController;
class TCharacterTradeDialogController;
class TCrashReportDialogController;
class TCreateAccountDialogController;
class TDeathDialogController;
class TFPSLatencyIndicatorController;
class TBugReportDialogController;
class TGameSessionDisconnectReactionController;
class THirelingNameChangeController;
class TLinkCopyWarningDialogController;
class TOptionsMenuDialogController;
class TWaitDialogTickSource;
class TGameWindowController;
class TMapWindowController;
class TSidebarManager;
class TSidebarPanelsManager;
class TSidebarWidgetsManager;
class TContainerStorageController;
class TCooldownBarController;
class TMessageDialogController;
class TTutorialOverlayController;
} // namespace zarno::gamewindow
namespace zarno::config {
class TClientOptionsModeSwitcher;
class TClientOptionsUploader;
} // namespace zarno::config
namespace zarno::input {
class IGameAction;
class TClipboardGameActionHandler;
class TEventFilterManager;
class TKeyEventHandler;
class TKeyboardInputToGameActionConverter;
class TKeyboardShortcutHandler;
class TKeyboardStatusStorage;
class TOpenWebsiteGameActionHandler;
class TPlayerMovementInputInterpreter;
class TRecordKeyboardShortcutHandler;
} // namespace zarno::input
namespace zarno::market {
class TMarketController;
}
namespace zarno::minimap {
class TMinimapMarkerGameActionHandler;
}
namespace zarno::news {
class TEventsStorage;
class TEventsUploader;
class TNewsDiskIOAsync;
class TNewsStorage;
} // namespace zarno::news
namespace zarno::screenshot {
class TScreenshotManager;
}
namespace zarno::store {
class TDynamicallyLoadedImageManager;
}
namespace zarno::qmlcomponents {
class TLenshelpManager;
}
namespace zarno::shared {
class ICapsLockProbe;
class TZarnoClipboardHelper;
class TZarnoUrlTools;
} // namespace zarno::shared
namespace zarno::worldmap {
class TNextFrameTimestampPredictor;
}

namespace zarno::client {

class TFramePacer;

// The one object that owns everything living longer than a play session. It builds the game interface
// inside the main window's item "placeholder" and tells the application when the client may close.
class TGameClient : public TGameClientBase
{
    Q_OBJECT

public:
    TGameClient(QQmlEngine* pQmlEngine, QObject* pPlaceholderItem,
        std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pZarnoFileSystemHelper,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
        std::shared_ptr<zarno::config::TZarnoConfig> pConfig, std::shared_ptr<::shared::TDownloadPool> pDownloadPool);
    ~TGameClient() override;

    // Creates every long-lived manager and service, then loads the assets; a damaged installation ("FORCE_PATCH"
    // marker) goes to the launcher for a patch instead.
    void start(int StartMode);

    void initialize() override;
    void initializeServices() override;

    // Switches the bounds check of the movable sidebar widgets, which must not react while the
    // window is being placed.
    void setSidebarsTriggerCheckBoundsEnabled(bool Enabled);

    // Makes the session primary, or leaves the client without one for an empty pointer: unhooks the old session,
    // withdraws what the client lent it, and points the relays and the frame prediction at the new one.
    void changePrimaryGameSession(const std::shared_ptr<zarno::game::IGameSession>& pNewSession);
    std::shared_ptr<zarno::game::IGameSession> primaryGameSession() const { return m_pPrimaryGameSession; }
    const std::shared_ptr<zarno::input::TMouseInputToGameActionMapper>& mouseInputToGameActionMapper() const
    {
        return m_pMouseInputToGameActionMapper;
    }

    // The launcher said the installed package is up to date ("package-is-up-to-date").
    bool m_packageIsUpToDate = false;

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void clientReadyToClose();
    void numberOfSidebarsChanged(size_t NewNumber);
    void newLeftAndRightStatusActionBarWidth(int NewWidth);
    void showErrorAsPopupAndCriticalLog(QString ErrorMessage);
    void currentGamesessionDisconnected(std::shared_ptr<zarno::game::IGameSession> pCurrentGameSession);

public Q_SLOTS:
    // Turns the oldest queued session description into the primary session.
    void autoconnectNextGameSessionInQueue();
    // All assets are there: the start sound plays. Otherwise the loading stopped short and the client closes.
    void onAssetsComplete() override;
    // Asset loading failed: the launcher repairs the installation.
    void onAssetsError() override;
    // Before every frame (the window's afterAnimating, and the pacing and watchdog timers): waits for the frame
    // when a limit is set, then advances everything that changes with time to the predicted frame time.
    void onBeforeRenderFrameMainThread();
    void onFullscreenModeEntered();
    void connectClientToGameserverWithExistingCredentials();
    // The client's own actions: start a recording (207), open the launcher (310).
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void onExitClientRequested();

protected:
    // Seams for tests: the clock of the client, and the short blocking wait of the frame pacing.
    virtual std::shared_ptr<::shared::IClockService> createClockService();
    // Seam for tests: the Caps Lock state that the start screen's password warning follows.
    virtual std::shared_ptr<zarno::shared::ICapsLockProbe> createCapsLockProbe();
    virtual void sleepGuiThread(qint64 Microseconds);
    // Seam for tests: the tick sources of the lost-connection countdowns; empty means real timers.
    virtual std::function<std::shared_ptr<zarno::gamewindow::TWaitDialogTickSource>()>
    waitDialogTickSourceFactory() const;
    // Seam for tests: starts loading the asset catalogue.
    virtual void startLoadingAssets();
    // Assembles the game window inside the placeholder item, one pass of the event loop after the appearances came.
    // Failures are logged and reported, never thrown.
    virtual void showGameWindow();
    // Seams for tests: whether this is the first start of the installation, and the system the warning looks at.
    virtual bool isFirstStart() const;
    virtual TOperatingSystemFacts operatingSystemFacts() const;
    // Seams for tests: the launcher process, the patch marker in the base directory, and the sessions of each kind.
    virtual bool startLauncherProcess(const QStringList& Arguments);
    // Writes the minimap's tiles and the news copy and waits until both disk I/O pools have carried out their work.
    virtual void saveAndWaitForDiskWork();
    virtual bool forcePatchMarkerExists() const;
    virtual void createForcePatchMarker();
    virtual std::shared_ptr<zarno::game::IGameSession> createGameSession(
        const std::shared_ptr<zarno::game::TGameSessionMetaInfo>& pMetaInfo);

    // True when the launcher started; with an installation the launcher has just declared up to date it is not
    // started again, the marker is left for the next start and the player is told.
    bool startLauncherForPatch();
    // What the window's frameSwapped calls, on its render thread under the threaded render loop. It holds the gate,
    // not the client, so a call that comes while the client goes is turned away instead of reaching freed members.
    std::function<void()> frameSwapHandler();
    // Shows the connecting box and builds the sessions on the next pass of the event loop; Again for an automatic
    // attempt.
    void connectClientToGameserver(bool Again);
    // Before a tutorial replay is dropped: its tutorial mode ends with it.
    void endTutorialModeOfDroppedSession();
    // False when the connecting box's Cancel stopped the session while it was being initialized.
    bool initializeUnlessCancelled(const std::shared_ptr<zarno::game::IGameSession>& pSession,
        const std::shared_ptr<zarno::game::TGameSessionMetaInfo>& pMetaInfo);

    std::deque<std::shared_ptr<zarno::game::TGameSessionMetaInfo>> m_gameSessionQueue;
    // The coming connection is an automatic attempt: it reaches the world alone, since the tutorial played with the
    // login that began the attempts.
    bool m_connectingAgain = false;
    // The connecting box stands and its sessions are to be built on the next pass of the event loop.
    bool m_connectionPending = false;
    // The session whose initialize is running, until it returns.
    std::shared_ptr<zarno::game::IGameSession> m_pInitializingGameSession;
    // Shown once the game window exists.
    QString m_pendingErrorMessage;
    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> m_pMouseInputToGameActionMapper;
    std::shared_ptr<zarno::chat::TChatModeManager> m_pChatModeManager;
    std::shared_ptr<zarno::input::TKeyboardStatusStorage> m_pKeyboardStatusStorage;
    std::shared_ptr<zarno::input::TKeyEventHandler> m_pKeyEventHandler;
    std::shared_ptr<zarno::input::TKeyboardShortcutHandler> m_pKeyboardShortcutHandler;
    std::shared_ptr<zarno::input::TRecordKeyboardShortcutHandler> m_pRecordKeyboardShortcutHandler;
    std::shared_ptr<zarno::input::TEventFilterManager> m_pEventFilterManager;
    std::shared_ptr<zarno::input::TPlayerMovementInputInterpreter> m_pPlayerMovementInputInterpreter;
    std::shared_ptr<zarno::input::TKeyboardInputToGameActionConverter> m_pKeyboardInputToGameActionConverter;
    std::shared_ptr<zarno::input::TOpenWebsiteGameActionHandler> m_pOpenWebsiteGameActionHandler;
    std::shared_ptr<zarno::input::TClipboardGameActionHandler> m_pClipboardGameActionHandler;
    // The clipboard for texts of other players goes through the URL masking.
    std::shared_ptr<::shared::TClipboardHelper> m_pClipboardHelper;
    std::shared_ptr<zarno::shared::TZarnoUrlTools> m_pZarnoUrlTools;
    std::shared_ptr<zarno::shared::TZarnoClipboardHelper> m_pZarnoClipboardHelper;
    // Lent to every primary session.
    std::shared_ptr<zarno::chat::TWhiteBlacklist> m_pWhiteBlacklist;
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    // One for the whole run; each live session gets it with its world's name.
    std::shared_ptr<zarno::cyclopedia::TItemPriceStorage> m_pItemPriceStorage;
    std::shared_ptr<zarno::news::TNewsStorage> m_pNewsStorage;
    // The news feed's copy on disk: loaded at start, written after every delivery and before the client goes.
    std::shared_ptr<zarno::news::TNewsDiskIOAsync> m_pNewsDiskIO;
    // Deletes the minimap markers that any part of the client asks to delete.
    std::shared_ptr<zarno::minimap::TMinimapMarkerGameActionHandler> m_pMinimapMarkerGameActionHandler;

    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<::shared::TRingBufferStopWatch> m_pFrameStopWatch;
    std::shared_ptr<::systemsurvey::TSlidingFPSCounter> m_pFpsCounter;
    std::shared_ptr<zarno::worldmap::TNextFrameTimestampPredictor> m_pNextFrameTimestampPredictor;
    std::unique_ptr<TFramePacer> m_pFramePacer;
    std::shared_ptr<zarno::game::IGameSession> m_pPrimaryGameSession;
    QTimer m_showGameWindowTimer;
    // The primary session's periodic step, every 50 ms once the appearances are loaded.
    QTimer m_sessionTickTimer;
    QTimer m_framePacingTimer;
    QTimer m_frameWatchdogTimer;
    ::shared::TQtConnectionWrapper m_sessionDisconnectedRelay;
    ::shared::TQtConnectionWrapper m_sessionConnectedRelay;
    ::shared::TQtConnectionWrapper m_sessionLoginSuccessfulRelay;
    // Guards the stop watch, which the render thread stops when the threaded render loop runs; closed when this
    // client goes, so that a frame the render thread finishes afterwards touches nothing of it.
    std::shared_ptr<TFrameSwapGate> m_pFrameSwapGate = std::make_shared<TFrameSwapGate>();
    // The window's direct calls from its render thread; cut when this client goes, while the window may still draw.
    QMetaObject::Connection m_AfterAnimatingConnection;
    QMetaObject::Connection m_FrameSwappedConnection;
    // How long the primary session takes to prepare a frame, and the game window's parts to follow it.
    ::shared::TRunningDurationStatistic m_prepareFrameStatistics;
    ::shared::TRunningDurationStatistic m_frameUpdateStatistics;

private Q_SLOTS:
    // The appearances file (kind 2) lets the start-up go on; other kinds are the asset handler's.
    void onAssetFinishedLoading(zarno::assets::TAsset Asset, std::shared_ptr<::shared::TReadOnlyMemoryBlob> pData);
    void onRequestCreateAccount();
    void onRequestLoginWithCredentials(QString EMailAddress, QString Password);
    void onFpsTrackingActiveChanged(bool FpsTrackingActive);
    void onOptionsTrackingActiveChanged(bool OptionsTrackingActive);
    void onConnectClientToGameserver();
    // A countdown of the disconnect reaction ran out: the next automatic attempt at the same world.
    void connectClientToGameserverAgain();
    void onAbortConnectClientToGameserver();
    void onStartTargetSelection();
    // The window's frameSwapped; with the threaded render loop this runs on the render thread.
    void onRenderThreadFrameSwapped();
    void checkKeyboardStatusStorageAfterDelay(::shared::TMilliseconds Delay);
    void onKeyboardStatusStorageChanged();
    void onControlOrLootSchemeOptionsChanged();
    void onGameSessionConnected();
    void onGameSessionLoginSuccessful();
    void onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<zarno::creatures::TCreature> pPlayer);
    void onGameSessionLoginAdvice(QString LoginAdvice);
    void onGameSessionLoginError(QString LoginError);
    void onGameSessionDisconnected();
    void onPatchClient();
    void onTryToPatchClient();
    void onOpenLauncherRequested();
    void onShowCharacterSelectionDialogRequested();
    void onConfirmOrCancelExitGame(
        zarno::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier);
    void onSendCrashReportRequested(bool SendFullReport);
    void onSpritesheetUncompressFailed(zarno::sprites::TSpritesheetID SpritesheetID) override;
    void wakeUpPlayerMovementIntentHandler();
    void convertStandaloneClientConfig(QString ConfigFile);
    void convertStandaloneClientMinimap(QString AutomapFolder);
    void convertFlashClientMinimap(QString MinimapExportFile);

protected:
    // The last steps of the assembly: errors kept for the window, invalid options, the renderer question.
    void showStartNotices();
    // Filled by the game window assembly and kept until the client goes.
    std::shared_ptr<zarno::gamewindow::TGameWindowController> m_pGameWindowController;
    std::shared_ptr<zarno::gamewindow::TMapWindowController> m_pMapWindowController;
    std::shared_ptr<zarno::gamewindow::TChatController> m_pChatController;
    std::shared_ptr<zarno::gamewindow::TActionBarManager> m_pBottomActionBarManager;
    std::shared_ptr<zarno::gamewindow::TActionBarManager> m_pLeftActionBarManager;
    std::shared_ptr<zarno::gamewindow::TActionBarManager> m_pRightActionBarManager;
    std::shared_ptr<zarno::gamewindow::TCooldownBarController> m_pCooldownBarController;
    // The sidebars beside the map and their fixed panels.
    std::shared_ptr<zarno::gamewindow::TSidebarManager> m_pSidebarManager;
    std::shared_ptr<zarno::gamewindow::TContainerStorageController> m_pContainerStorageController;
    std::shared_ptr<zarno::gamewindow::TSidebarPanelsManager> m_pSidebarPanelsManager;
    std::shared_ptr<zarno::gamewindow::TSidebarWidgetsManager> m_pSidebarWidgetsManager;
    // The event schedule: fetched once per server day, kept for the calendar and shown on the start screen.
    std::shared_ptr<zarno::news::TEventsUploader> m_pEventsUploader;
    std::shared_ptr<zarno::news::TEventsStorage> m_pEventsStorage;
    std::shared_ptr<zarno::gamewindow::TTutorialOverlayController> m_pTutorialOverlayController;
    std::shared_ptr<zarno::screenshot::TScreenshotManager> m_pScreenshotManager;
    std::unique_ptr<zarno::gamewindow::TMessageDialogController> m_pConnectingDialog;
    std::unique_ptr<zarno::gamewindow::TMessageDialogController> m_pCharacterSelectionMessageDialog;
    std::unique_ptr<zarno::gamewindow::TMessageDialogController> m_pExitDialog;
    // While the tutorial's exit question is shown, the tutorial overlay swallows every key; its Escape still answers
    // the question's Cancel, as it closes a context menu.
    QMetaObject::Connection m_ExitQuestionEscapeConnection;
    std::unique_ptr<zarno::gamewindow::TMessageDialogController> m_pLoginAdviceDialog;
    std::unique_ptr<zarno::gamewindow::TMessageDialogController> m_pConfigurationNoticeDialog;
    std::unique_ptr<zarno::gamewindow::TMessageDialogController> m_pOperatingSystemWarningDialog;
    std::shared_ptr<zarno::config::TClientOptionsModeSwitcher> m_pClientOptionsModeSwitcher;
    std::shared_ptr<zarno::gamewindow::TFPSLatencyIndicatorController> m_pFpsLatencyIndicatorController;
    std::shared_ptr<zarno::gamewindow::TDeathDialogController> m_pDeathDialogController;
    // Lost connections, login waits and errors, and the way back to the start screen.
    std::shared_ptr<zarno::gamewindow::TGameSessionDisconnectReactionController>
        m_pGameSessionDisconnectReactionController;
    std::shared_ptr<zarno::gamewindow::TLinkCopyWarningDialogController> m_pLinkCopyWarningDialogController;
    std::shared_ptr<zarno::gamewindow::THirelingNameChangeController> m_pHirelingNameChangeController;
    std::shared_ptr<zarno::gamewindow::TBugReportDialogController> m_pBugReportDialogController;
    std::shared_ptr<zarno::gamewindow::TOptionsMenuDialogController> m_pOptionsMenuDialogController;
    // The login state machine: from the start screen's credentials to the chosen character.
    std::shared_ptr<zarno::authentication::TAuthenticationProcessController> m_pAuthenticationProcessController;
    std::shared_ptr<zarno::gamewindow::TCreateAccountDialogController> m_pCreateAccountDialogController;
    std::shared_ptr<zarno::gamewindow::TCrashReportDialogController> m_pCrashReportDialogController;
    std::shared_ptr<zarno::gamewindow::TCharacterTradeDialogController> m_pCharacterTradeDialogController;
    // The other dialog controllers of the game window, in the order they are made.
    std::shared_ptr<zarno::gamewindow::TOutfitMemorialDialogController> m_pOutfitMemorialDialogController;
    std::shared_ptr<zarno::market::TMarketController> m_pMarketController;
    std::shared_ptr<zarno::gamewindow::TEditMinimapMarkerDialogController> m_pEditMinimapMarkerDialogController;
    std::shared_ptr<zarno::gamewindow::TSelectOutfitDialogController> m_pSelectOutfitDialogController;
    std::shared_ptr<zarno::gamewindow::TConfigureCreaturePodiumDialogController>
        m_pConfigureCreaturePodiumDialogController;
    std::shared_ptr<zarno::gamewindow::TPreyDialogController> m_pPreyDialogController;
    std::shared_ptr<zarno::gamewindow::TRewardWallDialogController> m_pRewardWallDialogController;
    std::shared_ptr<zarno::gamewindow::TManageLootContainerDialogController> m_pManageLootContainerDialogController;
    std::shared_ptr<zarno::gamewindow::TExivaOptionsDialogController> m_pExivaOptionsDialogController;
    std::shared_ptr<zarno::gamewindow::TExaltationForgeDialogController> m_pExaltationForgeDialogController;
    std::shared_ptr<zarno::gamewindow::TSkillWheelDialogController> m_pSkillWheelDialogController;
    std::shared_ptr<zarno::gamewindow::TCalendarDialogController> m_pCalendarDialogController;
    std::shared_ptr<zarno::gamewindow::THighscoresDialogController> m_pHighscoresDialogController;
    std::shared_ptr<zarno::gamewindow::TQuestLogController> m_pQuestLogController;
    std::shared_ptr<zarno::gamewindow::TServerModalDialogController> m_pServerModalDialogController;
    std::shared_ptr<zarno::gamewindow::TReportViolationController> m_pReportViolationController;
    std::shared_ptr<zarno::gamewindow::TWhiteBlacklistDialogController> m_pWhiteBlacklistDialogController;
    std::shared_ptr<zarno::gamewindow::TTutorialHintDialogController> m_pTutorialHintDialogController;
    std::shared_ptr<zarno::gamewindow::TEditTextController> m_pEditTextController;
    std::shared_ptr<zarno::gamewindow::TInspectObjectDialogController> m_pInspectObjectDialogController;
    std::shared_ptr<zarno::gamewindow::TInspectPlayerDialogController> m_pInspectPlayerDialogController;
    std::shared_ptr<zarno::gamewindow::TNewsDialogController> m_pNewsDialogController;
    std::shared_ptr<zarno::gamewindow::TStoreDialogController> m_pStoreDialogController;
    std::shared_ptr<zarno::gamewindow::TImbuingDialogController> m_pImbuingDialogController;
    std::shared_ptr<zarno::gamewindow::TBlessingsDialogController> m_pBlessingsDialogController;
    std::shared_ptr<zarno::gamewindow::TCyclopediaDialogController> m_pCyclopediaDialogController;
    std::shared_ptr<zarno::gamewindow::TSocialDialogController> m_pSocialDialogController;
    std::shared_ptr<zarno::gamewindow::TStashDialogController> m_pStashDialogController;
    std::shared_ptr<zarno::gamewindow::TSelectObjectAmountDialogController> m_pSelectObjectAmountDialogController;
    std::shared_ptr<zarno::gamewindow::TConfirmMoveObjectToStashDialogController>
        m_pConfirmMoveObjectToStashDialogController;
    // Lens help, its box inside the game window's "mainFrame".
    std::shared_ptr<zarno::qmlcomponents::TLenshelpManager> m_pLenshelpManager;

    // Frame-rate and options tracking, each present only while the login service asks for it.
    std::shared_ptr<::systemsurvey::TFPSHistory> m_pFpsHistory;
    std::shared_ptr<::systemsurvey::TFPSHistoryController> m_pFpsHistoryController;
    QTimer m_fpsSampleTimer;
    QTimer m_fpsUploadTimer;
    std::shared_ptr<zarno::game::FPSDropsLogger> m_pFpsDropsLogger;
    std::shared_ptr<zarno::config::TClientOptionsUploader> m_pClientOptionsUploader;
    // The report of the previous run's crash, when one was found at start.
    std::shared_ptr<::shared::TCrashReportSender> m_pCrashReportSender;

    // Prepares the oldest pending crash dump for sending and offers it to the player.
    void offerPendingCrashReport();
    // The sessions one chosen character plays, in queue order: a tutorial character replays the tutorial's first
    // recording before its live session; without a tutorial recording only the live session is made.
    std::vector<std::shared_ptr<zarno::game::TGameSessionMetaInfo>> createGameSessionMetaInfos(
        const zarno::authentication::TLoginCredentials& Account,
        const zarno::authentication::TCharacterLoginData& Character) const;

private:
    // A slot Qt calls failed: log it as critical and show it, so nothing thrown reaches the event loop.
    void reportFailure(const char* Failure, const std::exception& Error);
    // The creature marks and the mouse-over highlighting follow the options; QML learns whether layer caching may
    // be used.
    void initializeOptionDrivenSettings();
    // The effect, missile and mark durations of config.ini, read once and kept process-wide.
    void applyProcessWideSettings();
    void createNewsStorageAndDiskIO();
    void initializeKeyboardServices();
    void startFpsTracking();
    // Effects, ambient light, chat backlog and a message-queue configuration with the simulated lags.
    void fillSessionMetaInfoFromConfiguration(zarno::game::TGameSessionMetaInfo& MetaInfo) const;
    std::shared_ptr<zarno::game::TGameSessionMetaInfo> createTutorialMetaInfo(
        const zarno::authentication::TLoginCredentials& Account,
        const zarno::authentication::TCharacterLoginData& Character) const;
    void assembleGameWindow();
    // The map window pane's controller, wired to the router and handed the primary session.
    void createMapWindow();
    void createAccountCreationDialog(QQuickItem* pDialogPlaceholder);
    void createMessageDialogs(QQuickItem* pDialogPlaceholder);
    // The chat console and the three places of action bars.
    void createChatAndActionBars(QQuickItem* pDialogPlaceholder);
    // The events uploader and the storage the calendar reads.
    void createEventSchedule();
    // The start screen asks for the schedule whenever it shows, and the schedule reaches the storage and the window.
    void connectEventSchedule();
    void createScreenshotManager(QQuickWindow* pWindow);
    void restoreActionBarConfigurations();
    // Every controller that publishes or handles game actions joins the client's router, in delivery order.
    void registerGameWindowPublishers();
    void registerGameWindowHandlers();
    // The dialog controllers of the game window, in groups of rows made between the other steps of the assembly.
    void createDialogRows1To14(QQuickItem* pDialogPlaceholder);
    void createDialogRows15To17(QQuickItem* pDialogPlaceholder);
    void createDialogRows18To20(QQuickItem* pDialogPlaceholder);
    void createDialogRows21To23(QQuickItem* pDialogPlaceholder);
    void createDialogRows24To28(QQuickItem* pDialogPlaceholder);
    void createDialogRows29To32(QQuickItem* pDialogPlaceholder);
    void createDialogRows33To39(QQuickItem* pDialogPlaceholder);
    // The store's picture loader with its disk cache; only the store dialog keeps it.
    std::shared_ptr<zarno::store::TDynamicallyLoadedImageManager> createStoreImageManager() const;
    void createOptionsMenuDialog(QQuickItem* pDialogPlaceholder);
    // The sidebar manager on the game window's sidebar columns, following the width the map leaves.
    void createSidebars();
    // The panels of the first sidebar with what they show; after the mode switcher, before the router wiring.
    void createSidebarManagers(QQuickItem* pDialogPlaceholder);
    void createLoginStateMachine(QQuickItem* pDialogPlaceholder);
    // The title names the character in play and the crash report its world; without one both forget it.
    void nameCharacterInTitleAndCrashReport();
    void connectGameWindowToRouter();
    void offerAccountOrWarnAboutSystem();
    // No session is primary any more: the title loses the character and the crash report its world.
    void forgetCharacterInTitleAndCrashReport();

    // The appearances are there: the session tick starts and the game window follows on the next pass.
    void continueStartup();
    // The primary session's periodic step, every 50 ms.
    void onSessionTick();
    void closeAfterSaving();
    void letSwallowedEscapeAnswerExitQuestion();
    void prepareFrame();
    void requestNextFrame();
    // The indicator learns this frame's rate and the session's frame count and latency.
    void updateIndicator(const zarno::game::IGameSession& Session);
    // Stops the frame stop watch and has the rest done on the client's thread, while the gate is open.
    static void finishSwappedFrame(TFrameSwapGate& Gate, TGameClient* pClient);
    void afterFrameSwapped();
    // A game event asked for a screenshot of the frame just swapped.
    void takeScreenshotOfWaitingEvent();
    // Hands the session (possibly empty) to the long-lived helpers that work on the primary session.
    void handOverPrimaryGameSession(const std::shared_ptr<zarno::game::IGameSession>& pNewSession);
    void linkGameActionRouters(const std::shared_ptr<zarno::game::IGameSession>& pSession);
    void unlinkGameActionRouters(const std::shared_ptr<zarno::game::IGameSession>& pSession);

    QObject* m_pPlaceholderItem = nullptr;
    std::shared_ptr<::shared::TDownloadPool> m_pDownloadPool;
    int m_startMode = 0;
    bool m_startupContinued = false;
    // Set by the first asset error, which hands over to the launcher; later ones add nothing.
    bool m_assetErrorHandedOver = false;
};

} // namespace zarno::client
