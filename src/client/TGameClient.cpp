/*
 * Builds the running client on top of TGameClientBase and drives it afterwards: services first,
 * then the assets, then the game window with its controllers, and after that one game session at a
 * time. start() runs the early steps and continueStartup() resumes through zero-length timers, so
 * the order of creation in initializeServices() and assembleGameWindow() matters because later
 * objects take earlier ones. Sessions wait as descriptions in m_gameSessionQueue;
 * autoconnectNextGameSessionInQueue() builds the next one and changePrimaryGameSession() swaps it
 * in for the controllers, routers and relays. Each frame passes from the window's signals through
 * the pacer to prepareFrame(), while the render thread touches the client only behind
 * m_pFrameSwapGate. Most slots catch exceptions and hand them to reportFailure(), because nothing
 * may be thrown through Qt's event loop.
 */
#include "client/TGameClient.h"

#include "appearances/instances/TMissileEffectInstance.h"
#include "assets/TAssetManager.h"
#include "authentication/AuthenticationProcessFactory.h"
#include "authentication/TAuthenticationProcessController.h"
#include "worldlogin/TCharacterLoginData.h"
#include "authentication/TLoginCredentials.h"
#include "authentication/TLoginRequestUploader.h"
#include "chat/TChatModeManager.h"
#include "chat/TWhiteBlacklist.h"
#include "chat/overlaytexts/SpeechBubbleDebugging.h"
#include "client/ClientLogging.h"
#include "client/TClientOptionsModeSwitcher.h"
#include "client/TFramePacer.h"
#include "client/TGameApplication.h"
#include "client/TServiceFactory.h"
#include "config/EClientOption.h"
#include "config/QtRenderer.h"
#include "config/TClientOptions.h"
#include "config/TClientOptionsUploader.h"
#include "config/TStandAloneClientConfigConverter.h"
#include "config/TZarnoConfig.h"
#include "creatures/CreatureMarkFlags.h"
#include "creatures/TCreature.h"
#include "cyclopedia/analysers/TItemPriceStorage.h"
#include "effects/TNumericalEffect.h"
#include "game/session/FPSDropsLogger.h"
#include "game/session/TGameActionRouter.h"
#include "game/session/TGameserverGameSession.h"
#include "game/session/TGameserverGameSessionMetaInfo.h"
#include "game/session/TInternalGameActionRouter.h"
#include "game/session/TSessiondumpGameSession.h"
#include "game/session/TSessiondumpGameSessionMetaInfo.h"
#include "game/session/TTutorialSessiondumpGameSession.h"
#include "game/session/TTutorialSessiondumpGameSessionMetaInfo.h"
#include "gamewindow/chat/TChatController.h"
#include "gamewindow/container/TConfirmMoveObjectToStashDialogController.h"
#include "gamewindow/container/TContainerStorageController.h"
#include "gamewindow/container/TManageLootContainerDialogController.h"
#include "gamewindow/container/TSelectObjectAmountDialogController.h"
#include "gamewindow/container/TStashDialogController.h"
#include "gamewindow/cyclopedia/TCyclopediaDialogController.h"
#include "gamewindow/forge/TExaltationForgeDialogController.h"
#include "gamewindow/highscores/THighscoresDialogController.h"
#include "gamewindow/imbuing/TImbuingDialogController.h"
#include "gamewindow/login/TCreateAccountDialogController.h"
#include "gamewindow/login/TGameSessionDisconnectReactionController.h"
#include "gamewindow/map/TCyclopediaMapDialogController.h"
#include "gamewindow/market/TMarketController.h"
#include "gamewindow/news/TCalendarDialogController.h"
#include "gamewindow/news/TNewsDialogController.h"
#include "gamewindow/options/TActionBarManager.h"
#include "gamewindow/options/TEditMinimapMarkerDialogController.h"
#include "gamewindow/options/TOptionsMenuDialogController.h"
#include "gamewindow/options/TWhiteBlacklistDialogController.h"
#include "gamewindow/outfits/TConfigureCreaturePodiumDialogController.h"
#include "gamewindow/outfits/TInspectObjectDialogController.h"
#include "gamewindow/outfits/TInspectPlayerDialogController.h"
#include "gamewindow/outfits/TOutfitMemorialDialogController.h"
#include "gamewindow/outfits/TSelectOutfitDialogController.h"
#include "gamewindow/prey/TPreyDialogController.h"
#include "gamewindow/questlog/TQuestLogController.h"
#include "gamewindow/reporting/TBugReportDialogController.h"
#include "gamewindow/reporting/TCrashReportDialogController.h"
#include "gamewindow/reporting/TReportViolationController.h"
#include "gamewindow/rewards/TBlessingsDialogController.h"
#include "gamewindow/rewards/TExivaOptionsDialogController.h"
#include "gamewindow/rewards/TRewardWallDialogController.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TDialogStackController.h"
#include "gamewindow/shell/TEditTextController.h"
#include "gamewindow/shell/TLinkCopyWarningDialogController.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gamewindow/shell/TServerModalDialogController.h"
#include "gamewindow/pointer/TTargetSelectionController.h"
#include "gamewindow/shell/TTextCopyController.h"
#include "gamewindow/sidebars/TSidebarController.h"
#include "gamewindow/sidebars/TSidebarManager.h"
#include "gamewindow/sidebars/TSidebarPanelsManager.h"
#include "gamewindow/sidebars/TSidebarWidgetsManager.h"
#include "gamewindow/skillwheel/TSkillWheelDialogController.h"
#include "gamewindow/social/TSocialDialogController.h"
#include "gamewindow/status/TCooldownBarController.h"
#include "gamewindow/status/TPlayerInventoryAndStatusController.h"
#include "gamewindow/store/THirelingNameChangeController.h"
#include "gamewindow/store/TStoreAndResourceBalanceHelperController.h"
#include "gamewindow/store/TStoreDialogController.h"
#include "gamewindow/teamfinder/TTeamAssemblePageController.h"
#include "gamewindow/teamfinder/TTeamJoinPageController.h"
#include "gamewindow/trade/TCharacterTradeDialogController.h"
#include "gamewindow/tutorial/TTutorialHintDialogController.h"
#include "gamewindow/tutorial/TTutorialOverlayController.h"
#include "actionhandlers/handlers/TClipboardGameActionHandler.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/chat/TGameActionAddTextMessage.h"
#include "gameactions/actions/client/TGameActionChangeTutorialModeEnabled.h"
#include "gameactions/actions/client/TGameActionQuitGame.h"
#include "gameactions/actions/client/TGameActionSetStatusLine.h"
#include "gameactions/actions/client/TGameActionTryToSwitchHotkeySet.h"
#include "gameactions/actions/player/TGameActionPlayerMovementIntent.h"
#include "gamewindow/window/TDeathDialogController.h"
#include "gamewindow/window/TFPSLatencyIndicatorController.h"
#include "gamewindow/window/TGameWindowController.h"
#include "gamewindow/window/TMapWindowController.h"
#include "gamewindow/window/TStatusBarController.h"
#include "input/keyboard/MouseControlSchemes.h"
#include "input/keyboard/TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter.h"
#include "input/keyboard/TEventFilterManager.h"
#include "sessiondump/TGameActionSessiondumpStart.h"
#include "gameactions/sound/TGameActionSoundTrigger.h"
#include "input/keyboard/TKeyEventHandler.h"
#include "input/keyboard/TKeyboardInputToGameActionConverter.h"
#include "input/keyboard/TKeyboardShortcutHandler.h"
#include "input/keyboard/TKeyboardStatusStorage.h"
#include "actionhandlers/handlers/TOpenWebsiteGameActionHandler.h"
#include "input/movement/TPlayerMovementInputInterpreter.h"
#include "input/keyboard/TRecordKeyboardShortcutHandler.h"
#include "minimap/TMinimapDiskIOAsync.h"
#include "minimap/TMinimapMarkerGameActionHandler.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapTileStorage.h"
#include "minimap/TOlderMinimapImporter.h"
#include "news/TEventsStorage.h"
#include "news/TEventsUploader.h"
#include "news/TNewsDiskIOAsync.h"
#include "news/TNewsStorage.h"
#include "player/TPlayerMovementIntentHandlerConfiguration.h"
#include "player/TSpellInfoStorage.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "protocol/TProtocolMessageQueueConfiguration.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "gamewindow/pointer/TLenshelpManager.h"
#include "qmlcomponents/services/TSoundHelperService.h"
#include "screenshot/TScreenshotManager.h"
#include "sessiondump/TSessiondumpCatalog.h"
#include "sessioninterface/IGameSession.h"
#include "shared/TRingBufferStopWatch.h"
#include "shared/crash/TCrashHandler.h"
#include "shared/crash/TCrashReportData.h"
#include "shared/crash/TCrashReportSender.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "shared/io/ZarnoFileNames.h"
#include "shared/net/QNetworkAccessManagerWrapper.h"
#include "shared/net/TDownloadPool.h"
#include "shared/net/TJsonDocumentHttpPostSender.h"
#include "shared/net/TZarnoUrlTools.h"
#include "shared/platform/LauncherHelpers.h"
#include "shared/platform/TCapsLockProbe.h"
#include "shared/platform/TClipboardHelper.h"
#include "shared/platform/TClockService.h"
#include "shared/platform/TZarnoClipboardHelper.h"
#include "sound/TSoundConfiguration.h"
#include "sound/TSoundController.h"
#include "sprites/TSpritesheetDecompressorSynchronous.h"
#include "store/TDynamicallyLoadedImageManager.h"
#include "systemsurvey/TFPSCounter.h"
#include "systemsurvey/TFPSHistory.h"
#include "systemsurvey/TFPSHistoryController.h"
#include "systemsurvey/TSlidingFPSCounter.h"
#include "worldmap/TNextFrameTimestampPredictor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <QUuid>

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>
#include <utility>

namespace zarno::client {

namespace {

// QTimer takes an int; a configured period beyond it waits as long as a timer can.
int clientTimerInterval(qint64 Milliseconds)
{
    // The clamp runs in 64 bits before the narrowing cast, so the result cannot wrap to a negative
    // interval. A period of 3,000,000 seconds arrives as 3,000,000,000 ms and becomes
    // 2,147,483,647 ms, about 24.8 days; a negative period becomes 0, which fires on each pass of
    // the event loop.
    return static_cast<int>(std::clamp<qint64>(Milliseconds, 0, INT_MAX));
}

} // namespace

// Only stores what it is given and prepares the timer that later builds the window; the services
// do not exist until start() runs initialize(). The placeholder may be null, and the window title
// is then left alone.
TGameClient::TGameClient(QQmlEngine* pQmlEngine, QObject* pPlaceholderItem,
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pZarnoFileSystemHelper,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions, std::shared_ptr<zarno::config::TZarnoConfig> pConfig,
    std::shared_ptr<::shared::TDownloadPool> pDownloadPool)
    : TGameClientBase(pQmlEngine, std::move(pZarnoFileSystemHelper), std::move(pClientOptions), std::move(pConfig))
    , m_pPlaceholderItem(pPlaceholderItem)
    , m_pDownloadPool(std::move(pDownloadPool))
{
    // A zero-length single shot fires on the next pass of the event loop. continueStartup() uses
    // it to return to its caller before the long work of building the window begins.
    m_showGameWindowTimer.setInterval(0);
    m_showGameWindowTimer.setSingleShot(true);
    connect(&m_showGameWindowTimer, &QTimer::timeout, this, &TGameClient::showGameWindow);
    if (m_pPlaceholderItem != nullptr) {
        m_pPlaceholderItem->setProperty("windowTitle", qtTrId("startscreen_client_title_regular"));
    }
}

// The body of a destructor runs before the members are destroyed, so the stop watch and the
// counters still exist while the connections are cut and the gate is closed. Moving any of these
// steps into a member's own destructor would lose that order.
TGameClient::~TGameClient()
{
    // The window outlives this part of the client and keeps drawing on its render thread: no frame may call into
    // the members that go now.
    disconnect(m_AfterAnimatingConnection);
    disconnect(m_FrameSwappedConnection);
    // Cutting the connection does not wait for a call the render thread is in already. That call holds the gate, which
    // outlives this client: once it is closed here, a call has either finished its work or finds the gate closed, and
    // never stops a freed stop watch or posts to a client that is going.
    m_pFrameSwapGate->close();
    // The menu belongs to this client's game window; it goes once no reader holds it.
    zarno::gamewindow::TContextMenuController::setInstance(nullptr);
}

void TGameClient::start(int StartMode)
{
    // Kept for later: continueStartup() and assembleGameWindow() both accept only 0 and raise
    // std::logic_error for another value, so a wrong mode shows up after the assets have been
    // found and not here.
    m_startMode = StartMode;
    initialize();
    if (forcePatchMarkerExists()) {
        // A damaged installation: the launcher patches it; no asset is loaded.
        if (startLauncherForPatch()) {
            // Emitted only when the launcher process has really started. On false,
            // startLauncherForPatch() has already dealt with the case itself: it either showed an
            // error or went on with the start-up to display a message in the game window.
            Q_EMIT clientReadyToClose();
        }
        return;
    }
    // Connected before the loading starts, so that the report of the first appearances file cannot
    // be missed. onAssetFinishedLoading() cuts this connection again once that file has come.
    connect(m_pAssetManager.get(), &zarno::assets::TAssetManager::assetDataAccessible, this,
        &TGameClient::onAssetFinishedLoading);
    startLoadingAssets();
}

// Prepares everything that needs no game window. The base class goes first because the lines after
// it use members that this class does not create itself, such as the minimap marker storage and
// the tile disk I/O.
void TGameClient::initialize()
{
    TGameClientBase::initialize();
    m_pMinimapMarkerGameActionHandler
        = std::make_shared<zarno::minimap::TMinimapMarkerGameActionHandler>(m_pMinimapMarkerStorage);
    m_pMinimapTileDiskIO->loadMinimapMarkerFileContentFromDiskIfPossible();
    // A coarse Qt timer may be off by about five percent and is grouped with others. The pacing
    // timer waits for parts of a frame, where such a shift would be visible as uneven frames, so
    // it asks for millisecond accuracy.
    m_framePacingTimer.setTimerType(Qt::PreciseTimer);
    m_framePacingTimer.setSingleShot(true);
    m_frameWatchdogTimer.setSingleShot(true);
    // Both timers end in the slot that also answers the window's afterAnimating signal. The pacing
    // timer repeats a call that came too early, and the watchdog repeats it when no frame signal
    // came at all; the pacer decides in each case whether a frame is due.
    connect(&m_framePacingTimer, &QTimer::timeout, this, &TGameClient::onBeforeRenderFrameMainThread);
    connect(&m_frameWatchdogTimer, &QTimer::timeout, this, &TGameClient::onBeforeRenderFrameMainThread);
    // The listeners hear of the session that went before the reaction replaces or drops it.
    connect(
        &m_sessionDisconnectedRelay, &::shared::TQtConnectionWrapper::signal, this,
        [this]() { Q_EMIT currentGamesessionDisconnected(m_pPrimaryGameSession); }, Qt::DirectConnection);
    // Direct slots run in the order in which they were connected. If this connection came before
    // the one above, m_pPrimaryGameSession could already be empty or replaced when
    // currentGamesessionDisconnected is emitted, and its listeners would be told of the wrong
    // session.
    connect(&m_sessionDisconnectedRelay, &::shared::TQtConnectionWrapper::signal, this,
        &TGameClient::onGameSessionDisconnected);
    // The relays are connected to the client once, here. What changes with each session is only
    // their other side, which changePrimaryGameSession() unplugs from the old session and plugs
    // into the new one.
    connect(
        &m_sessionConnectedRelay, &::shared::TQtConnectionWrapper::signal, this, &TGameClient::onGameSessionConnected);
    connect(&m_sessionLoginSuccessfulRelay, &::shared::TQtConnectionWrapper::signal, this,
        &TGameClient::onGameSessionLoginSuccessful);
}

// Creates the services in the order of their dependencies: the URL tools before the clipboard
// helper that takes them, the chat mode manager and the clock before the keyboard services, and
// the premium time storage before the item prices. Anything inserted here has to come after what
// it takes in its constructor.
void TGameClient::initializeServices()
{
    TGameClientBase::initializeServices();
    m_pClipboardHelper = std::make_shared<::shared::TClipboardHelper>();
    m_pZarnoUrlTools = std::make_shared<zarno::shared::TZarnoUrlTools>();
    m_pZarnoClipboardHelper
        = std::make_shared<zarno::shared::TZarnoClipboardHelper>(m_pClipboardHelper, m_pZarnoUrlTools);
    m_pWhiteBlacklist = std::make_shared<zarno::chat::TWhiteBlacklist>(m_pClientOptions);
    m_pWhiteBlacklist->loadFromOptions();
    m_pMouseInputToGameActionMapper = std::make_shared<zarno::input::TMouseInputToGameActionMapper>();
    // The numbers 1 to 3 are the keys by which onControlOrLootSchemeOptionsChanged() selects a
    // scheme from the options. All three must be registered before that slot is called a few lines
    // further down.
    m_pMouseInputToGameActionMapper->registerControlScheme(1, zarno::input::classicMouseControlScheme());
    m_pMouseInputToGameActionMapper->registerControlScheme(2, zarno::input::legacyMouseControlScheme());
    m_pMouseInputToGameActionMapper->registerControlScheme(3, zarno::input::leftSmartClickMouseControlScheme());
    // Without options the schemes stay registered but none is selected here, and the creature
    // marks keep the values they have. The slot is called once by hand because a change signal
    // reports only later changes, not the state at the start.
    if (m_pClientOptions) {
        connect(m_pClientOptions.get(), &zarno::config::TClientOptions::controlOrLootSchemeOptionsChanged, this,
            &TGameClient::onControlOrLootSchemeOptionsChanged);
        onControlOrLootSchemeOptionsChanged();
        initializeOptionDrivenSettings();
    }
    m_pChatModeManager = std::make_shared<zarno::chat::TChatModeManager>();
    connect(this, &TGameClient::currentGamesessionDisconnected, m_pChatModeManager.get(),
        &zarno::chat::TChatModeManager::onCurrentGamesessionDisconnected);
    // One clock is shared by the frame measurement, the pacer, the premium time, the news and the
    // sessions, so that their times can be compared. It has to exist before the objects below,
    // which take it in their constructors.
    m_pClockService = createClockService();
    m_pFrameStopWatch = std::make_shared<::shared::TRingBufferStopWatch>(10, m_pClockService);
    m_pNextFrameTimestampPredictor = std::make_shared<zarno::worldmap::TNextFrameTimestampPredictor>(m_pClockService);
    m_pFpsCounter = std::make_shared<::systemsurvey::TSlidingFPSCounter>(1000, m_pClockService);
    // The pacer receives its sleep as a function that leads back to sleepGuiThread(). It is used
    // from onBeforeRenderFrameMainThread(), so such a sleep holds up the whole user interface for
    // its duration.
    m_pFramePacer
        = std::make_unique<TFramePacer>(m_pClockService, [this](qint64 Microseconds) { sleepGuiThread(Microseconds); });
    m_pKeyboardStatusStorage = std::make_shared<zarno::input::TKeyboardStatusStorage>();
    // qGuiApp is null when no QGuiApplication exists, and the storage then hears nothing of the
    // application losing or gaining the focus.
    if (qGuiApp != nullptr) {
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, m_pKeyboardStatusStorage.get(),
            &zarno::input::TKeyboardStatusStorage::onApplicationStateChanged);
    }
    m_pKeyEventHandler = std::make_shared<zarno::input::TKeyEventHandler>(m_pKeyboardStatusStorage);
    initializeKeyboardServices();
    // The same connection is asked for again at each session start. Qt::UniqueConnection turns a
    // repeated request into nothing; without it, one delayed check would start as many timers as
    // there had been connects.
    connect(m_pKeyboardStatusStorage.get(), &zarno::input::TKeyboardStatusStorage::checkForChangeAfterDelay, this,
        &TGameClient::checkKeyboardStatusStorageAfterDelay, Qt::UniqueConnection);
    m_pPremiumTimeStorage = std::make_shared<zarno::game::TPremiumTimeStorage>(m_pClockService);
    m_pItemPriceStorage
        = std::make_shared<zarno::cyclopedia::TItemPriceStorage>(m_pAppearancesManager, m_pPremiumTimeStorage);
    m_pOpenWebsiteGameActionHandler = std::make_shared<zarno::input::TOpenWebsiteGameActionHandler>(config());
    m_pClipboardGameActionHandler = std::make_shared<zarno::input::TClipboardGameActionHandler>(
        m_pZarnoClipboardHelper, m_pClientOptions, m_pZarnoUrlTools);
    createNewsStorageAndDiskIO();
    applyProcessWideSettings();
    // Takes the event filter manager, which initializeKeyboardServices() created above. The
    // controller becomes a process-wide instance that startFpsTracking() looks up later.
    zarno::gamewindow::TDialogStackController::setInstance(
        std::make_shared<zarno::gamewindow::TDialogStackController>(m_pEventFilterManager));
    ::shared::IClockService::setInstance(m_pClockService);
}

// Ties the news in memory to their copy on disk in both directions: the storage's save signal
// starts a write, and a finished load is handed to the storage. Both connections stand before the
// load is asked for, so its result finds a receiver.
void TGameClient::createNewsStorageAndDiskIO()
{
    using zarno::news::TNewsDiskIOAsync;
    using zarno::news::TNewsStorage;
    m_pNewsStorage = std::make_shared<TNewsStorage>(m_pClockService);
    // Without a file-system helper there is no copy on disk: the disk I/O then loads and saves nothing.
    m_pNewsDiskIO = std::make_shared<TNewsDiskIOAsync>(m_pZarnoFileSystemHelper);
    // The disk I/O object is the context of the connection, so the connection ends with it and the
    // raw pointer in the lambda is not used afterwards. A shared pointer captured here would let
    // the object keep itself alive through its own connection. The date that comes with the signal
    // is not needed for the write.
    connect(m_pNewsStorage.get(), &TNewsStorage::startSavingNewsDataToDisk, m_pNewsDiskIO.get(),
        [pDiskIO = m_pNewsDiskIO.get()](std::shared_ptr<zarno::news::TNewsData> pFileContent, QDateTime) {
            pDiskIO->saveNewsDataToDiskIfPossible(std::move(pFileContent));
        });
    connect(m_pNewsDiskIO.get(), &TNewsDiskIOAsync::loadingNewsDataSucceeded, m_pNewsStorage.get(),
        &TNewsStorage::handleNewsDataLoadedFromDisk);
    m_pNewsDiskIO->loadNewsDataFromDiskIfPossible();
}

// Builds the chain from key events to game actions. The filter manager needs both shortcut
// handlers and the key event handler, and the converter needs the movement interpreter, which
// fixes the order. The spell table is lent as a raw pointer and must outlive the shortcut handler.
void TGameClient::initializeKeyboardServices()
{
    m_pKeyboardShortcutHandler = std::make_shared<zarno::input::TKeyboardShortcutHandler>(
        m_pClientOptions, m_pChatModeManager, m_pClockService, m_pSpellInfoStorage.get());
    m_pRecordKeyboardShortcutHandler = std::make_shared<zarno::input::TRecordKeyboardShortcutHandler>();
    m_pEventFilterManager = std::make_shared<zarno::input::TEventFilterManager>(
        m_pKeyboardShortcutHandler, m_pKeyEventHandler, m_pRecordKeyboardShortcutHandler);
    m_pPlayerMovementInputInterpreter = std::make_shared<zarno::input::TPlayerMovementInputInterpreter>(
        m_pKeyboardStatusStorage, m_pClientOptions, m_pChatModeManager);
    m_pKeyboardInputToGameActionConverter
        = std::make_shared<zarno::input::TKeyboardInputToGameActionConverter>(m_pPlayerMovementInputInterpreter);
}

// Copies configured values into static settings of the appearance, effect, chat and creature code.
// They hold for the whole process and not for one client or session, so they are written once
// while the services are created.
void TGameClient::applyProcessWideSettings()
{
    // Without a configuration the compiled defaults stay.
    const auto pConfig = config();
    if (!pConfig) {
        return;
    }
    zarno::appearances::TMissileEffectInstance::missileFlyDelay = pConfig->getMissileFlyDelayMsec();
    zarno::effects::TNumericalEffect::setDisplayDuration(pConfig->getNumericalEffectDisplayDurationMsec());
    zarno::effects::TNumericalEffect::setMergeDuration(pConfig->getNumericalEffectMergeDurationMsec());
    zarno::chat::showSpeechBubbleBoundingRect() = pConfig->getShowSpeechBubbleBoundingRect();
    zarno::creatures::TCreature::setTemporaryMarkDuration(pConfig->getTemporaryMarkDisplayDurationMsec());
}

// Brings the settings that live outside the options object in line with it, once now and again on
// each change. It is called only when options exist, which is why the pointer is used without a
// check.
void TGameClient::initializeOptionDrivenSettings()
{
    // The same function serves the first read and the later signal, so the two cannot drift apart.
    // It captures this, and the connection below has this client as its context, so Qt drops it
    // together with the client.
    const auto readCreatureMarkOptions = [this]() {
        zarno::creatures::TCreatureMarkFlags& Flags = zarno::creatures::creatureMarkFlags();
        Flags.showPvpFrames = m_pClientOptions->getBoolOption(zarno::config::EClientOption::combatShowPvpFrames);
        Flags.showCombatFrames = m_pClientOptions->getBoolOption(zarno::config::EClientOption::combatShowFrames);
        Flags.showTargetFrame
            = m_pClientOptions->getBoolOption(zarno::config::EClientOption::gameWindowShowTragetFrame);
    };
    readCreatureMarkOptions();
    connect(m_pClientOptions.get(), &zarno::config::TClientOptions::creatureMarksOptionsChanged, this,
        readCreatureMarkOptions);
    const auto readMouseHighlightTarget = [this]() {
        // The option says that the highlight is wanted, while the flag says that it is switched
        // off, hence the negation: an option of true gives a flag of false.
        zarno::creatures::creatureMarkFlags().mouseOverHighlightingDisabled
            = !m_pClientOptions->getBoolOption(zarno::config::EClientOption::mouseHighlightTarget);
    };
    readMouseHighlightTarget();
    // The software scene graph gains nothing from layers and draws them wrongly.
    publishContextProperty(QStringLiteral("UICachingEnabled"), QVariant(zarno::config::activeRenderer != 3));
    connect(m_pClientOptions.get(), &zarno::config::TClientOptions::optionChanged, this,
        [readMouseHighlightTarget](zarno::config::EClientOption Option) {
            // The signal carries the option that changed and comes for other options too; only the
            // mouse highlight has to be read again here, since the creature marks have a signal of
            // their own.
            if (Option == zarno::config::EClientOption::mouseHighlightTarget) {
                readMouseHighlightTarget();
            }
        });
}

void TGameClient::startLoadingAssets()
{
    m_pAssetManager->loadAssets();
}

// Receives each asset that becomes accessible and waits for the appearances among them, which the
// start-up needs before a game window can be built. The data itself is not used, only the news
// that it has arrived.
void TGameClient::onAssetFinishedLoading(
    zarno::assets::TAsset Asset, std::shared_ptr<::shared::TReadOnlyMemoryBlob> pData)
{
    Q_UNUSED(pData)
    if (Asset.type != zarno::assets::APPEARANCES) {
        return;
    }
    // Only the first appearances file continues the start-up.
    disconnect(m_pAssetManager.get(), &zarno::assets::TAssetManager::assetDataAccessible, this,
        &TGameClient::onAssetFinishedLoading);
    // The rest of the start-up runs on the next pass of the event loop, after the asset manager
    // has returned from emitting its signal. The client is the timer's context, so the call is
    // dropped if the client goes first. The lambda needs its own try block, since the one who
    // started it is no longer on the stack.
    QTimer::singleShot(0, this, [this]() {
        try {
            continueStartup();
        } catch (const std::exception& Error) {
            reportFailure("Continuing the start-up failed:", Error);
        }
    });
}

// Second half of the start-up, reached with the appearances loaded or, for a damaged installation
// that the launcher has just checked, without them. It starts the session tick and schedules the
// building of the window, but builds nothing itself.
void TGameClient::continueStartup()
{
    // Both the appearances and a pointless patch request lead here; the game window is built once.
    if (m_startupContinued) {
        return;
    }
    m_startupContinued = true;
    m_sessionTickTimer.setTimerType(Qt::PreciseTimer);
    m_sessionTickTimer.start();
    // Setting the interval of a running QTimer re-arms it, so the ticks come every 50 ms, which is
    // 20 a second. onSessionTick() does nothing while there is no session, so the timer can run
    // from here on.
    m_sessionTickTimer.setInterval(50);
    connect(&m_sessionTickTimer, &QTimer::timeout, this, &TGameClient::onSessionTick, Qt::DirectConnection);
    // Only start mode 0 goes on to a window. The error reaches the popup through the caller's
    // catch when the assets led here; m_startupContinued is set by then, so a later call does not
    // try again.
    if (m_startMode != 0) {
        throw std::logic_error("can't happen");
    }
    m_showGameWindowTimer.start();
}

// The common end of the catch blocks: the log gets the context together with the error text, the
// popup only the error text. It must not be relied on from the render thread, which is why
// finishSwappedFrame() only writes to the log.
void TGameClient::reportFailure(const char* Failure, const std::exception& Error)
{
    qCCritical(lcClient) << Failure << Error.what();
    Q_EMIT showErrorAsPopupAndCriticalLog(QString::fromUtf8(Error.what()));
}

// Gives the session its regular step independently of the frame rate, so that it also advances
// while no frames are drawn. An error is reported and the timer goes on, so the next tick tries
// again.
void TGameClient::onSessionTick()
{
    try {
        if (m_pPrimaryGameSession) {
            m_pPrimaryGameSession->update();
        }
    } catch (const std::exception& Error) {
        reportFailure("The session's periodic step failed:", Error);
    }
}

void TGameClient::showGameWindow()
{
    try {
        assembleGameWindow();
    } catch (const std::exception& Error) {
        reportFailure("Building the game window failed:", Error);
    }
}

// Builds the window and every controller in it, then wires, registers and starts them. The
// sequence follows what each part takes from earlier ones, and the last steps, which show messages
// and publish actions, come after the registration with the router. An exception leaves the
// remaining parts uncreated and reaches the popup through showGameWindow().
void TGameClient::assembleGameWindow()
{
    // A configuration is required here: it is used without a check, unlike in the places of this
    // class that fall back to defaults. A missing entry gives an empty URL.
    const QUrl ClientWebServiceUrl = config()->getUrl(QStringLiteral("clientWebService"), QUrl());
    const QUrl HintsUrl = config()->getUrl(QStringLiteral("hintsUrl"), QUrl());
    // The hints come over a manager of their own: one transfer at a time, beside the client's pool.
    auto pHintsNetworkAccess
        = std::make_shared<::shared::QNetworkAccessManagerWrapper>(std::make_shared<QNetworkAccessManager>());
    m_pGameWindowController = std::make_shared<zarno::gamewindow::TGameWindowController>(gameActionRouter(),
        appearanceInstanceFactory(), m_pQmlEngine, clientOptions(), m_pPlaceholderItem, m_pEventFilterManager, HintsUrl,
        ClientWebServiceUrl, std::move(pHintsNetworkAccess), zarnoFileSystemHelper(), m_pClockService,
        createCapsLockProbe(), operatingSystemWarningText(operatingSystemFacts()));
    // The item has to be created before anything below looks for a child in it, since findItem()
    // and findDescendantItem() search the finished item tree.
    m_pGameWindowController->createGameWindowItem();
    if (m_startMode != 0) {
        throw std::logic_error("can't happen");
    }
    QQuickItem* pGameWindowItem = m_pGameWindowController->gameWindowItem();
    // The window is null when the game window item is not placed in a window. The frame
    // connections are then left out, and the context menu and the screenshots get a null content
    // item.
    QQuickWindow* pWindow = pGameWindowItem->window();
    setMainWindow(pWindow);

    // Found once and handed to all the dialog groups below, so that every one of these dialogs is
    // created under the same item.
    QQuickItem* pDialogPlaceholder
        = zarno::qmlcomponents::findDescendantItem(pGameWindowItem, QStringLiteral("dialogPlaceholder"));
    // A dialog that takes the keyboard takes it from the chat input, and gives it back when it is done.
    connect(m_pEventFilterManager.get(), &zarno::input::TEventFilterManager::requestDialogFocus,
        m_pGameWindowController.get(), &zarno::gamewindow::TGameWindowController::releaseFocusFromChatInput);
    connect(m_pEventFilterManager.get(), &zarno::input::TEventFilterManager::releaseDialogFocus,
        m_pGameWindowController.get(), &zarno::gamewindow::TGameWindowController::bindFocusToChatInput);
    if (pWindow != nullptr) {
        // afterAnimating is emitted on the GUI thread just before the scene is handed to the
        // renderer. A direct call therefore lets prepareFrame() change items for the very frame
        // about to be drawn. The connection is stored so that the destructor can cut it.
        m_AfterAnimatingConnection = connect(pWindow, &QQuickWindow::afterAnimating, this,
            &TGameClient::onBeforeRenderFrameMainThread, Qt::DirectConnection);
        // The window itself is the context: the render thread's call reaches the gate before anything of this client.
        m_FrameSwappedConnection
            = connect(pWindow, &QQuickWindow::frameSwapped, pWindow, frameSwapHandler(), Qt::DirectConnection);
    }
    // A raw pointer is enough for the connections, as the shared member keeps the controller alive
    // and Qt removes the connections when either side is destroyed.
    auto* pGameWindow = m_pGameWindowController.get();
    using zarno::gamewindow::TGameWindowController;
    connect(pGameWindow, &TGameWindowController::createAccountRequested, this, &TGameClient::onRequestCreateAccount);
    connect(pGameWindow, &TGameWindowController::loginRequested, this, &TGameClient::onRequestLoginWithCredentials);
    connect(pGameWindow, &TGameWindowController::gameExitRequested, this, &TGameClient::onExitClientRequested);
    connect(pGameWindow, &TGameWindowController::openLauncherRequested, this, &TGameClient::onOpenLauncherRequested);
    // Signal to signal: the new width is passed on under this client's own signal, without a slot
    // in between.
    connect(pGameWindow, &TGameWindowController::newLeftAndRightStatusActionBarWidth, this,
        &TGameClient::newLeftAndRightStatusActionBarWidth);
    // One right-click menu for the whole game window; the previous one goes once no reader holds it.
    const auto pContextMenu = std::make_shared<zarno::gamewindow::TContextMenuController>(
        m_pQmlEngine, pWindow != nullptr ? pWindow->contentItem() : nullptr, m_pEventFilterManager);
    zarno::gamewindow::TContextMenuController::setInstance(pContextMenu);
    m_pLenshelpManager = std::make_shared<zarno::qmlcomponents::TLenshelpManager>(
        m_pQmlEngine, zarno::qmlcomponents::findDescendantItem(pGameWindowItem, QStringLiteral("mainFrame")));
    // The map comes after the lens help manager it takes and before the sidebars, which follow its
    // unused width. createSidebars() connects to the map controller directly and would have
    // nothing to connect to if the two were swapped.
    createMapWindow();
    createChatAndActionBars(pDialogPlaceholder);
    m_pCooldownBarController = std::make_shared<zarno::gamewindow::TCooldownBarController>(
        m_pSpellInfoStorage.get(), m_pGameWindowController->findItem(QStringLiteral("cooldownBar")));
    // The session may still be null at this point. Controllers that exist already get each later
    // session through handOverPrimaryGameSession(), while those created here must be given the
    // current one by hand.
    m_pCooldownBarController->setGameSession(m_pPrimaryGameSession);
    createSidebars();

    // The login controller has to exist before the disconnect reaction, which
    // createDialogRows18To20() connects to its slots, and before showStartNotices(), which may
    // abort a login.
    createLoginStateMachine(pDialogPlaceholder);
    createDialogRows1To14(pDialogPlaceholder);
    // Split from connectEventSchedule() because the calendar dialog in between takes the events
    // storage. The storage must be there before the dialog, while the connections can wait until
    // after it.
    createEventSchedule();
    createDialogRows15To17(pDialogPlaceholder);
    connectEventSchedule();
    createMessageDialogs(pDialogPlaceholder);
    createDialogRows18To20(pDialogPlaceholder);
    createDialogRows21To23(pDialogPlaceholder);
    m_pFpsLatencyIndicatorController
        = std::make_shared<zarno::gamewindow::TFPSLatencyIndicatorController>(clientOptions());
    m_pFpsLatencyIndicatorController->setIndicatorItem(
        zarno::qmlcomponents::findDescendantItem(pGameWindowItem, QStringLiteral("zarnoFpsLatencyIndicator")));
    createDialogRows24To28(pDialogPlaceholder);
    createDialogRows29To32(pDialogPlaceholder);
    // The placeholder is held as a plain QObject, and the cast gives null if it is not a
    // QQuickItem. The overlay comes after the event filter manager it uses to hold the keys.
    m_pTutorialOverlayController = std::make_shared<zarno::gamewindow::TTutorialOverlayController>(m_pQmlEngine,
        m_pGameWindowController->findItem(QStringLiteral("tutorialOverlay")),
        qobject_cast<QQuickItem*>(m_pPlaceholderItem), m_pEventFilterManager);
    // The tutorial holds the keys only over its replay, not over the connecting box before it.
    connect(m_pGameWindowController.get(), &zarno::gamewindow::TGameWindowController::gameWindowStateChanged,
        m_pTutorialOverlayController.get(), [this] {
            m_pTutorialOverlayController->setReplayShown(
                m_pGameWindowController->gameWindowState() == QLatin1String("INGAME"));
        });
    // This group contains the social dialog, which createSidebarManagers() hands to the panels
    // manager below. The mode switcher is likewise created before that call, because the sidebar
    // managers connect to it.
    createDialogRows33To39(pDialogPlaceholder);
    m_pClientOptionsModeSwitcher = std::make_shared<zarno::config::TClientOptionsModeSwitcher>(clientOptions());
    createScreenshotManager(pWindow);
    createSidebarManagers(pDialogPlaceholder);
    // Registration takes the shared pointers as they are at this moment. A controller created
    // after this line would neither have its actions forwarded nor receive any.
    connectGameWindowToRouter();
    restoreActionBarConfigurations();
    showStartNotices();
    offerPendingCrashReport();
    // The first request for the events. It comes after connectEventSchedule(), so the answer
    // reaches the storage and the game window; later requests follow each time the start screen is
    // displayed.
    m_pEventsUploader->requestUpdate();
    // The start screen shows: every handler is wired by now, so the start-screen music reaches the sound.
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionSoundTrigger>(
        zarno::sound::TSoundTriggerData(zarno::sound::TGameWindowState { true })));
    offerAccountOrWarnAboutSystem();
}

void TGameClient::createChatAndActionBars(QQuickItem* pDialogPlaceholder)
{
    // This group accepts a missing configuration and then uses 1000 entries of input history. With
    // one, 1000 is passed as the default and 1 as the minimum.
    const quint32 MaxChatInputHistoryLength = config()
        ? config()->getUnsignedWithMinimum(QStringLiteral("CHAT"), QStringLiteral("maxChatInputHistoryLength"), 1000, 1)
        : 1000;
    m_pChatController = std::make_shared<zarno::gamewindow::TChatController>(MaxChatInputHistoryLength,
        pDialogPlaceholder, m_pGameWindowController->findItem(QStringLiteral("chat")), m_pQmlEngine, clientOptions(),
        m_pMouseInputToGameActionMapper, zarnoFileSystemHelper(), m_pClockService, m_pZarnoUrlTools,
        m_pChatModeManager);
    // Black and white list and chat are joined by this signal only: the list reports a message it
    // filtered, and the chat controller decides what to do about it.
    connect(m_pWhiteBlacklist.get(), &zarno::chat::TWhiteBlacklist::messageFiltered, m_pChatController.get(),
        &zarno::gamewindow::TChatController::onMessageFiltered);
    m_pChatController->setGameSession(m_pPrimaryGameSession);

    using zarno::gamewindow::TActionBarManager;
    // The three action bar managers differ only in their item and position, so one function builds
    // them. That keeps their shared services the same and gives each of them the current session
    // before it is used.
    const auto makeManager = [this, pDialogPlaceholder](const QString& ItemName, int Position) {
        auto pManager = std::make_shared<TActionBarManager>(m_pGameWindowController->findItem(ItemName), m_pQmlEngine,
            pDialogPlaceholder, clientOptions(), m_pChatModeManager, m_pEventFilterManager, m_pSpellInfoStorage.get(),
            m_pPassiveAbilityInfoStorage.get(), Position);
        pManager->setGameSession(m_pPrimaryGameSession);
        return pManager;
    };
    m_pBottomActionBarManager = makeManager(QStringLiteral("bottomActionBars"), TActionBarManager::Bottom);
    m_pLeftActionBarManager = makeManager(QStringLiteral("leftActionBars"), TActionBarManager::Left);
    m_pRightActionBarManager = makeManager(QStringLiteral("rightActionBars"), TActionBarManager::Right);
}

void TGameClient::createEventSchedule()
{
    // The uploader gets the address that the game window controller and the news dialog also read
    // from the clientWebService entry. An absent entry gives an empty URL.
    const QUrl ClientWebServiceUrl = config()->getUrl(QStringLiteral("clientWebService"), QUrl());
    m_pEventsUploader = std::make_shared<zarno::news::TEventsUploader>(ClientWebServiceUrl,
        std::make_shared<::shared::TJsonDocumentHttpPostSender>(), zarnoFileSystemHelper(), m_pClockService);
    m_pEventsStorage = std::make_shared<zarno::news::TEventsStorage>();
}

void TGameClient::connectEventSchedule()
{
    using zarno::news::TEventsUploader;
    // Returning to the start screen asks for fresh events. assembleGameWindow() makes the first
    // request itself.
    connect(m_pGameWindowController.get(), &zarno::gamewindow::TGameWindowController::startScreenNowDisplayed,
        m_pEventsUploader.get(), &TEventsUploader::requestUpdate);
    // The storage is connected before the window. Qt runs direct slots in that order, so the
    // storage has taken in the new events when the window controller hears of the update.
    connect(m_pEventsUploader.get(), &TEventsUploader::updated, m_pEventsStorage.get(),
        &zarno::news::TEventsStorage::onEventsUpdated);
    connect(m_pEventsUploader.get(), &TEventsUploader::updated, m_pGameWindowController.get(),
        &zarno::gamewindow::TGameWindowController::onEventScheduleUpdated);
}

void TGameClient::createScreenshotManager(QQuickWindow* pWindow)
{
    // Gets both the content of the whole window and the map pane as possible sources of a picture.
    // Without a window the first of them is null.
    m_pScreenshotManager = std::make_shared<zarno::screenshot::TScreenshotManager>(clientOptions(),
        zarnoFileSystemHelper(), m_pClockService, pWindow != nullptr ? pWindow->contentItem() : nullptr,
        m_pGameWindowController->findItem(QStringLiteral("mapWindowPane")));
    m_pScreenshotManager->setGameSession(m_pPrimaryGameSession);
}

void TGameClient::restoreActionBarConfigurations()
{
    // The bars are restored in a step of their own, after all three managers exist and have been
    // registered with the router, and not while they are being created.
    m_pBottomActionBarManager->restoreLastAktionBarConfiguration();
    m_pLeftActionBarManager->restoreLastAktionBarConfiguration();
    m_pRightActionBarManager->restoreLastAktionBarConfiguration();
}

// Creates the first group of dialogs. They receive the QML engine and the dialog placeholder, and
// beyond that only services that exist since initializeServices(). The configuration is required
// for the last of them, which takes the address of the planner.
void TGameClient::createDialogRows1To14(QQuickItem* pDialogPlaceholder)
{
    using namespace zarno::gamewindow;
    createOptionsMenuDialog(pDialogPlaceholder);
    m_pOutfitMemorialDialogController
        = std::make_shared<TOutfitMemorialDialogController>(m_pQmlEngine, pDialogPlaceholder);
    m_pMarketController
        = std::make_shared<zarno::market::TMarketController>(clientOptions(), m_pQmlEngine, pDialogPlaceholder);
    // Edits the marker storage that the minimap, the options dialog and the importers also use, so
    // a change made in the dialog is seen by them without a further step.
    m_pEditMinimapMarkerDialogController = std::make_shared<TEditMinimapMarkerDialogController>(
        m_pMinimapMarkerStorage, m_pQmlEngine, pDialogPlaceholder);
    m_pSelectOutfitDialogController = std::make_shared<TSelectOutfitDialogController>(
        appearanceInstanceFactory(), m_pQmlEngine, pDialogPlaceholder, nullptr, clientOptions());
    m_pConfigureCreaturePodiumDialogController = std::make_shared<TConfigureCreaturePodiumDialogController>(
        appearanceInstanceFactory(), clientOptions(), m_pQmlEngine, pDialogPlaceholder, nullptr);
    m_pHirelingNameChangeController = std::make_shared<THirelingNameChangeController>(m_pQmlEngine, pDialogPlaceholder);
    m_pPreyDialogController
        = std::make_shared<TPreyDialogController>(clientOptions(), m_pQmlEngine, pDialogPlaceholder);
    m_pRewardWallDialogController
        = std::make_shared<TRewardWallDialogController>(m_pClockService, m_pQmlEngine, pDialogPlaceholder);
    m_pManageLootContainerDialogController
        = std::make_shared<TManageLootContainerDialogController>(m_pQmlEngine, pDialogPlaceholder, clientOptions());
    m_pExivaOptionsDialogController = std::make_shared<TExivaOptionsDialogController>(m_pQmlEngine, pDialogPlaceholder);
    m_pCharacterTradeDialogController
        = std::make_shared<TCharacterTradeDialogController>(m_pQmlEngine, pDialogPlaceholder);
    m_pExaltationForgeDialogController
        = std::make_shared<TExaltationForgeDialogController>(clientOptions(), m_pQmlEngine, pDialogPlaceholder);
    m_pSkillWheelDialogController = std::make_shared<TSkillWheelDialogController>(
        config()->getWheelOfDestinyPlannerUrl().toString(), m_pQmlEngine, pDialogPlaceholder);
}

void TGameClient::createDialogRows15To17(QQuickItem* pDialogPlaceholder)
{
    // Reads the same events storage that connectEventSchedule() fills a little later. Until the
    // first answer arrives the calendar works with a storage nobody has written to.
    m_pCalendarDialogController = std::make_shared<zarno::gamewindow::TCalendarDialogController>(
        m_pClockService, m_pEventsStorage, m_pQmlEngine, pDialogPlaceholder);
    m_pHighscoresDialogController = std::make_shared<zarno::gamewindow::THighscoresDialogController>(
        m_pClockService, m_pQmlEngine, pDialogPlaceholder);
    createAccountCreationDialog(pDialogPlaceholder);
}

void TGameClient::createDialogRows18To20(QQuickItem* pDialogPlaceholder)
{
    m_pQuestLogController
        = std::make_shared<zarno::gamewindow::TQuestLogController>(m_pQmlEngine, pDialogPlaceholder, nullptr);
    m_pServerModalDialogController
        = std::make_shared<zarno::gamewindow::TServerModalDialogController>(m_pQmlEngine, pDialogPlaceholder, nullptr);
    using zarno::gamewindow::TGameSessionDisconnectReactionController;
    // The disconnect reaction decides what follows the end of a session. Its decisions come back
    // as signals, and the connections below lead them to the login controller or to this client,
    // so the reaction needs to know neither of their inner workings.
    m_pGameSessionDisconnectReactionController = std::make_shared<TGameSessionDisconnectReactionController>(
        m_pGameWindowController, m_pQmlEngine, pDialogPlaceholder, waitDialogTickSourceFactory());
    using zarno::authentication::TAuthenticationProcessController;
    // Two ways back into the login: returning to the character list keeps the credentials route
    // open, while the reset below starts the authentication over.
    connect(m_pGameSessionDisconnectReactionController.get(),
        &TGameSessionDisconnectReactionController::characterSelectionRequested,
        m_pAuthenticationProcessController.get(), &TAuthenticationProcessController::returnToCharacterSelection);
    connect(m_pGameSessionDisconnectReactionController.get(),
        &TGameSessionDisconnectReactionController::authenticationResetRequested,
        m_pAuthenticationProcessController.get(), &TAuthenticationProcessController::resetAuthentication);
    // Queued: the next attempt starts once the countdown that asked for it has finished closing.
    connect(m_pGameSessionDisconnectReactionController.get(),
        &TGameSessionDisconnectReactionController::loginAgainAfterLoginWaitElapsed, this,
        &TGameClient::connectClientToGameserverAgain, Qt::QueuedConnection);
    // Leads to the slot that saves first, since the player may have explored and changed things by
    // then. The asset error path uses onPatchClient() instead, which saves nothing.
    connect(m_pGameSessionDisconnectReactionController.get(),
        &TGameSessionDisconnectReactionController::quitAndPatchClient, this, &TGameClient::onTryToPatchClient);
}

void TGameClient::createDialogRows21To23(QQuickItem* pDialogPlaceholder)
{
    m_pReportViolationController = std::make_shared<zarno::gamewindow::TReportViolationController>(
        m_pClockService, m_pQmlEngine, pDialogPlaceholder);
    // Works on the list that initializeServices() loaded and that is also handed to each session,
    // so an edit in the dialog changes the list the running session uses.
    m_pWhiteBlacklistDialogController = std::make_shared<zarno::gamewindow::TWhiteBlacklistDialogController>(
        m_pQmlEngine, pDialogPlaceholder, m_pWhiteBlacklist, nullptr);
    m_pTutorialHintDialogController = std::make_shared<zarno::gamewindow::TTutorialHintDialogController>(
        m_pQmlEngine, pDialogPlaceholder, m_pGameWindowController->findItem(QStringLiteral("mapWindowPane")), nullptr);
}

void TGameClient::createDialogRows24To28(QQuickItem* pDialogPlaceholder)
{
    using namespace zarno::gamewindow;
    m_pEditTextController = std::make_shared<TEditTextController>(m_pQmlEngine, pDialogPlaceholder, nullptr);
    m_pDeathDialogController = std::make_shared<TDeathDialogController>(m_pQmlEngine, pDialogPlaceholder);
    m_pInspectObjectDialogController
        = std::make_shared<TInspectObjectDialogController>(clientOptions(), m_pQmlEngine, pDialogPlaceholder);
    m_pInspectPlayerDialogController
        = std::make_shared<TInspectPlayerDialogController>(clientOptions(), m_pQmlEngine, pDialogPlaceholder);
    m_pLinkCopyWarningDialogController
        = std::make_shared<TLinkCopyWarningDialogController>(m_pQmlEngine, pDialogPlaceholder);
}

void TGameClient::createDialogRows29To32(QQuickItem* pDialogPlaceholder)
{
    // Shares m_pNewsStorage with the login controller and the disk I/O. News that arrive with a
    // login or from the disk copy therefore show up in the dialog without being passed to it.
    m_pNewsDialogController = std::make_shared<zarno::gamewindow::TNewsDialogController>(
        config()->getUrl(QStringLiteral("clientWebService"), QUrl()), m_pNewsStorage, zarnoFileSystemHelper(),
        m_pClockService, m_pQmlEngine, pDialogPlaceholder);
    m_pStoreDialogController = std::make_shared<zarno::gamewindow::TStoreDialogController>(
        createStoreImageManager(), clientOptions(), m_pQmlEngine, pDialogPlaceholder, m_pClockService);
    m_pBugReportDialogController
        = std::make_shared<zarno::gamewindow::TBugReportDialogController>(m_pQmlEngine, pDialogPlaceholder);
    m_pCrashReportDialogController
        = std::make_shared<zarno::gamewindow::TCrashReportDialogController>(m_pQmlEngine, pDialogPlaceholder);
    // The dialog only reports the player's choice. The sending happens in
    // onSendCrashReportRequested(), which uses the sender that offerPendingCrashReport() prepared.
    connect(m_pCrashReportDialogController.get(),
        &zarno::gamewindow::TCrashReportDialogController::requestSendCrashReport, this,
        &TGameClient::onSendCrashReportRequested);
}

std::shared_ptr<zarno::store::TDynamicallyLoadedImageManager> TGameClient::createStoreImageManager() const
{
    // The store's pictures come over a pool of their own and are kept in a small disk cache.
    auto pNetworkAccess
        = std::make_shared<::shared::QNetworkAccessManagerWrapper>(std::make_shared<QNetworkAccessManager>());
    // A second network manager and pool keep the store's pictures apart from the downloads of the
    // client's own pool, so neither has to wait behind the other's queue.
    auto pDownloadPool = std::make_shared<::shared::TDownloadPool>(6, std::move(pNetworkAccess));
    auto pImageManager = std::make_shared<zarno::store::TDynamicallyLoadedImageManager>(
        std::move(pDownloadPool), nullptr, std::make_shared<zarno::sprites::TSpritesheetDecompressorSynchronous>());
    // Set before the manager is handed out, so that its first picture can already use the disk
    // cache. This needs a file-system helper, which is used without a check.
    pImageManager->setCacheDirectory(zarnoFileSystemHelper()->getStoreImagesDirectory());
    return pImageManager;
}

void TGameClient::createDialogRows33To39(QQuickItem* pDialogPlaceholder)
{
    using namespace zarno::gamewindow;
    m_pImbuingDialogController = std::make_shared<TImbuingDialogController>(
        appearanceInstanceFactory(), clientOptions(), m_pQmlEngine, pDialogPlaceholder);
    m_pBlessingsDialogController = std::make_shared<TBlessingsDialogController>(m_pQmlEngine, pDialogPlaceholder);
    m_pCyclopediaDialogController = std::make_shared<TCyclopediaDialogController>(
        m_pQmlEngine, pDialogPlaceholder, appearancesManager(), clientOptions(), m_pMouseInputToGameActionMapper);
    // Created before the sidebar managers because the panels manager takes this controller. It is
    // also the owner of the two team-finder pages that handOverPrimaryGameSession() supplies with
    // map data.
    m_pSocialDialogController
        = std::make_shared<TSocialDialogController>(m_pQmlEngine, pDialogPlaceholder, clientOptions());
    m_pStashDialogController = std::make_shared<TStashDialogController>(m_pMouseInputToGameActionMapper,
        appearancesManager(), traderStorage(), clientOptions(), m_pQmlEngine, pDialogPlaceholder);
    m_pSelectObjectAmountDialogController
        = std::make_shared<TSelectObjectAmountDialogController>(m_pQmlEngine, pDialogPlaceholder);
    m_pConfirmMoveObjectToStashDialogController = std::make_shared<TConfirmMoveObjectToStashDialogController>(
        clientOptions(), m_pQmlEngine, pDialogPlaceholder);
}

// Creates the options dialog and connects its three import requests to this client, since an
// import writes to the options, the minimap tiles and the markers, which belong to the client and
// not to the dialog.
void TGameClient::createOptionsMenuDialog(QQuickItem* pDialogPlaceholder)
{
    using zarno::gamewindow::TOptionsMenuDialogController;
    // The spell table belongs to the client, which outlives the dialog: lent without ownership.
    const std::shared_ptr<zarno::game::TSpellInfoStorage> pSpellInfoStorage(
        std::shared_ptr<void>(), m_pSpellInfoStorage.get());
    // The non-owning pointer built above shares no reference count with the real owner: copies of
    // it do not extend the life of the spell table, and destroying them does not free it. The
    // dialog must therefore not outlive this client.
    m_pOptionsMenuDialogController = std::make_shared<TOptionsMenuDialogController>(clientOptions(), m_pFpsCounter,
        zarnoFileSystemHelper(), m_pEventFilterManager, appearanceInstanceFactory(), minimapTileDiskIO(),
        m_pMinimapTileStorage, pSpellInfoStorage, m_pQmlEngine, pDialogPlaceholder);
    m_pOptionsMenuDialogController->setMinimapMarkerStorage(m_pMinimapMarkerStorage);
    auto* pDialog = m_pOptionsMenuDialogController.get();
    connect(pDialog, &TOptionsMenuDialogController::standAloneClientConfigImportRequest, this,
        &TGameClient::convertStandaloneClientConfig);
    connect(pDialog, &TOptionsMenuDialogController::standAloneClientMinimapImportRequest, this,
        &TGameClient::convertStandaloneClientMinimap);
    connect(pDialog, &TOptionsMenuDialogController::flashClientMinimapImportRequest, this,
        &TGameClient::convertFlashClientMinimap);
}

std::function<std::shared_ptr<zarno::gamewindow::TWaitDialogTickSource>()>
TGameClient::waitDialogTickSourceFactory() const
{
    // An empty std::function, which tests as false. createDialogRows18To20() passes it on, so the
    // disconnect reaction receives no factory from this class.
    return {};
}

void TGameClient::createAccountCreationDialog(QQuickItem* pDialogPlaceholder)
{
    // The addresses of the account service come from the configuration, which is required here.
    // The dialog is created now but shown only on request or through
    // offerAccountOrWarnAboutSystem().
    const auto pConfig = config();
    m_pCreateAccountDialogController
        = std::make_shared<zarno::gamewindow::TCreateAccountDialogController>(m_pQmlEngine, pDialogPlaceholder,
            pConfig->getAccountCreationClientServicesUrl(), pConfig->getAccountCreationRecaptchaV2ContentUrl(),
            pConfig->getAccountCreationRecaptchaV3ContentUrl(), nullptr);
    // A new account logs in at once.
    connect(m_pCreateAccountDialogController.get(), &zarno::gamewindow::TCreateAccountDialogController::accountCreated,
        this, &TGameClient::onRequestLoginWithCredentials);
}

void TGameClient::createMessageDialogs(QQuickItem* pDialogPlaceholder)
{
    using zarno::gamewindow::TMessageDialogController;
    // The flag decides who closes the box. With true it closes itself on any button; with false a
    // slot has to close it, which suits boxes whose answer starts further steps first.
    const auto makeDialog = [this, pDialogPlaceholder](bool CloseOnButtonClick) {
        auto pDialog = std::make_unique<TMessageDialogController>(m_pQmlEngine, pDialogPlaceholder, nullptr);
        pDialog->m_CloseOnButtonClick = CloseOnButtonClick;
        return pDialog;
    };
    // Stays open on a click, because onAbortConnectClientToGameserver() closes it as part of
    // ending the attempt. On success the game view closes it once the player stands in the world.
    m_pConnectingDialog = makeDialog(false);
    connect(m_pConnectingDialog.get(), &TMessageDialogController::discardClicked, this,
        &TGameClient::onAbortConnectClientToGameserver);
    m_pCharacterSelectionMessageDialog = makeDialog(true);
    connect(m_pCharacterSelectionMessageDialog.get(), &TMessageDialogController::acceptClicked, this,
        &TGameClient::onShowCharacterSelectionDialogRequested);
    // onConfirmOrCancelExitGame() closes this box before it acts on the answer, so every button,
    // Cancel included, must reach that slot.
    m_pExitDialog = makeDialog(false);
    connect(
        m_pExitDialog.get(), &TMessageDialogController::buttonClicked, this, &TGameClient::onConfirmOrCancelExitGame);
    // However the box is closed, the extra Escape connection made for the tutorial ends with it.
    // Otherwise an Escape pressed later in the tutorial would still be sent to a closed exit
    // question.
    connect(m_pExitDialog.get(), &TMessageDialogController::dialogClosed, this,
        [this] { disconnect(m_ExitQuestionEscapeConnection); });
    m_pLoginAdviceDialog = makeDialog(true);
    m_pConfigurationNoticeDialog = makeDialog(true);
    // Created with the flag off, but offerAccountOrWarnAboutSystem() switches it on before it
    // shows the box, so a click closes the warning.
    m_pOperatingSystemWarningDialog = makeDialog(false);
}

void TGameClient::createLoginStateMachine(QQuickItem* pDialogPlaceholder)
{
    using zarno::authentication::TAuthenticationProcessController;
    // Without a configuration the login address is empty; the controller is still created, as
    // several later steps connect to it or call it without a check.
    const QUrl LoginUrl = config() ? config()->getLoginWebServiceUrl() : QUrl();
    m_pAuthenticationProcessController
        = zarno::authentication::createAuthenticationProcessController(LoginUrl, clientOptions(), m_pPremiumTimeStorage,
            m_pNewsStorage, m_pAssetManager, m_pClockService, m_pQmlEngine, pDialogPlaceholder, nullptr);
    auto* pMachine = m_pAuthenticationProcessController.get();
    // A chosen character leads to connectClientToGameserver() with Again set to false, so a
    // tutorial is included. Later attempts after a login wait come through
    // connectClientToGameserverAgain() and leave it out.
    connect(pMachine, &TAuthenticationProcessController::requestCharacterGameserverLogin, this,
        &TGameClient::connectClientToGameserverWithExistingCredentials);
    connect(pMachine, &TAuthenticationProcessController::authenticatedChanged, m_pGameWindowController.get(),
        &zarno::gamewindow::TGameWindowController::onAuthenticatedChanged);
    // The login decides whether tracking is wanted. These two switches create and destroy the
    // frame-rate history and the options uploader during the run, so the rest of the client tests
    // those members before using them.
    connect(pMachine, &TAuthenticationProcessController::fpsTrackingActiveChanged, this,
        &TGameClient::onFpsTrackingActiveChanged);
    connect(pMachine, &TAuthenticationProcessController::optionsTrackingActiveChanged, this,
        &TGameClient::onOptionsTrackingActiveChanged);
    m_pAuthenticationProcessController->setPrimaryGameSession(m_pPrimaryGameSession);
}

void TGameClient::connectGameWindowToRouter()
{
    // Publishing and handling are separate registrations. A controller that does both, such as the
    // chat or the map window, has to appear in both lists; leaving it out of one makes it silent
    // or deaf while the other direction still works.
    registerGameWindowPublishers();
    registerGameWindowHandlers();
}

// Lets the router hear what these objects publish. Handlers are not needed for the registration
// itself, but an action published before registerGameWindowHandlers() has run would find none of
// them.
void TGameClient::registerGameWindowPublishers()
{
    const auto pRouter = gameActionRouter();
    pRouter->registerGameActionPublisher(m_pKeyboardShortcutHandler);
    pRouter->registerGameActionPublisher(m_pMapWindowController);
    pRouter->registerGameActionPublisher(m_pChatController);
    pRouter->registerGameActionPublisher(m_pContainerStorageController);
    pRouter->registerGameActionPublisher(m_pGameWindowController);
    pRouter->registerGameActionPublisher(m_pSidebarPanelsManager);
    pRouter->registerGameActionPublisher(m_pSidebarWidgetsManager);
    pRouter->registerGameActionPublisher(m_pOptionsMenuDialogController);
    pRouter->registerGameActionPublisher(m_pEditMinimapMarkerDialogController);
    pRouter->registerGameActionPublisher(m_pSelectOutfitDialogController);
    pRouter->registerGameActionPublisher(m_pConfigureCreaturePodiumDialogController);
    pRouter->registerGameActionPublisher(m_pReportViolationController);
    pRouter->registerGameActionPublisher(m_pBugReportDialogController);
    pRouter->registerGameActionPublisher(m_pDeathDialogController);
    pRouter->registerGameActionPublisher(m_pNewsDialogController);
    pRouter->registerGameActionPublisher(m_pStoreDialogController);
    pRouter->registerGameActionPublisher(m_pMarketController);
    pRouter->registerGameActionPublisher(m_pAuthenticationProcessController);
    pRouter->registerGameActionPublisher(m_pClipboardGameActionHandler);
    pRouter->registerGameActionPublisher(m_pLinkCopyWarningDialogController);
    // The context menu, the text copy and the sound helper are process-wide instances that may be
    // absent. They are registered only when they exist; the copy held here keeps each of them
    // alive during the call.
    if (const auto pContextMenu = zarno::gamewindow::TContextMenuController::instance()) {
        pRouter->registerGameActionPublisher(pContextMenu);
    }
    if (const auto pTextCopy = zarno::gamewindow::TTextCopyController::instance()) {
        pRouter->registerGameActionPublisher(pTextCopy);
    }
    pRouter->registerGameActionPublisher(m_pTutorialOverlayController);
    pRouter->registerGameActionPublisher(m_pPreyDialogController);
    pRouter->registerGameActionPublisher(m_pImbuingDialogController);
    pRouter->registerGameActionPublisher(m_pInspectObjectDialogController);
    pRouter->registerGameActionPublisher(m_pInspectPlayerDialogController);
    pRouter->registerGameActionPublisher(m_pBottomActionBarManager);
    pRouter->registerGameActionPublisher(m_pLeftActionBarManager);
    pRouter->registerGameActionPublisher(m_pRightActionBarManager);
    pRouter->registerGameActionPublisher(m_pBlessingsDialogController);
    pRouter->registerGameActionPublisher(m_pRewardWallDialogController);
    pRouter->registerGameActionPublisher(m_pCyclopediaDialogController);
    pRouter->registerGameActionPublisher(m_pQuestLogController);
    pRouter->registerGameActionPublisher(m_pManageLootContainerDialogController);
    pRouter->registerGameActionPublisher(m_pExivaOptionsDialogController);
    pRouter->registerGameActionPublisher(m_pScreenshotManager);
    pRouter->registerGameActionPublisher(m_pSelectObjectAmountDialogController);
    pRouter->registerGameActionPublisher(m_pStashDialogController);
    pRouter->registerGameActionPublisher(m_pConfirmMoveObjectToStashDialogController);
    pRouter->registerGameActionPublisher(m_pHirelingNameChangeController);
    pRouter->registerGameActionPublisher(m_pSocialDialogController);
    pRouter->registerGameActionPublisher(m_pGameSessionDisconnectReactionController);
    pRouter->registerGameActionPublisher(m_pCharacterTradeDialogController);
    pRouter->registerGameActionPublisher(m_pExaltationForgeDialogController);
    pRouter->registerGameActionPublisher(m_pEditTextController);
    if (const auto pSoundHelper = zarno::qmlcomponents::TSoundHelperService::instance()) {
        pRouter->registerGameActionPublisher(pSoundHelper);
    }
    pRouter->registerGameActionPublisher(m_pSkillWheelDialogController);
    // The client publishes too: the sound trigger at the start, the quit action and the movement
    // intent leave through its publishGameAction signal. It is registered as a plain pointer,
    // while the controllers are passed as shared ones.
    pRouter->registerGameActionPublisher(this);
}

// The order of this list is the order in which the handlers are told of an action, so moving an
// entry can change behaviour where two handlers react to the same action.
void TGameClient::registerGameWindowHandlers()
{
    const auto pRouter = gameActionRouter();
    // The client's own handler comes first, so its reactions happen before any controller sees the action.
    pRouter->registerGameActionHandler(this);
    pRouter->registerGameActionHandler(m_pKeyboardShortcutHandler);
    pRouter->registerGameActionHandler(m_pMapWindowController);
    pRouter->registerGameActionHandler(m_pSidebarWidgetsManager);
    pRouter->registerGameActionHandler(m_pSidebarPanelsManager);
    pRouter->registerGameActionHandler(m_pChatController);
    pRouter->registerGameActionHandler(m_pOptionsMenuDialogController);
    pRouter->registerGameActionHandler(m_pEditMinimapMarkerDialogController);
    pRouter->registerGameActionHandler(m_pMinimapMarkerGameActionHandler);
    pRouter->registerGameActionHandler(m_pQuestLogController);
    pRouter->registerGameActionHandler(m_pReportViolationController);
    pRouter->registerGameActionHandler(m_pWhiteBlacklistDialogController);
    pRouter->registerGameActionHandler(m_pBugReportDialogController);
    pRouter->registerGameActionHandler(m_pOpenWebsiteGameActionHandler);
    pRouter->registerGameActionHandler(m_pNewsDialogController);
    pRouter->registerGameActionHandler(m_pClipboardGameActionHandler);
    pRouter->registerGameActionHandler(m_pLenshelpManager);
    pRouter->registerGameActionHandler(m_pGameSessionDisconnectReactionController);
    pRouter->registerGameActionHandler(m_pTutorialHintDialogController);
    pRouter->registerGameActionHandler(m_pAuthenticationProcessController);
    pRouter->registerGameActionHandler(m_pLinkCopyWarningDialogController);
    pRouter->registerGameActionHandler(m_pTutorialOverlayController);
    if (const auto pContextMenu = zarno::gamewindow::TContextMenuController::instance()) {
        pRouter->registerGameActionHandler(pContextMenu);
    }
    pRouter->registerGameActionHandler(m_pClientOptionsModeSwitcher);
    pRouter->registerGameActionHandler(m_pPreyDialogController);
    // Some objects only listen and have no counterpart among the publishers, such as the chat mode
    // manager, the mode switcher, the calendar and the highscores.
    pRouter->registerGameActionHandler(m_pChatModeManager);
    pRouter->registerGameActionHandler(m_pBottomActionBarManager);
    pRouter->registerGameActionHandler(m_pLeftActionBarManager);
    pRouter->registerGameActionHandler(m_pRightActionBarManager);
    pRouter->registerGameActionHandler(m_pRewardWallDialogController);
    pRouter->registerGameActionHandler(m_pInspectObjectDialogController);
    pRouter->registerGameActionHandler(m_pCyclopediaDialogController);
    pRouter->registerGameActionHandler(m_pSocialDialogController);
    pRouter->registerGameActionHandler(m_pManageLootContainerDialogController);
    pRouter->registerGameActionHandler(m_pContainerStorageController);
    pRouter->registerGameActionHandler(m_pExivaOptionsDialogController);
    pRouter->registerGameActionHandler(m_pScreenshotManager);
    pRouter->registerGameActionHandler(m_pSelectObjectAmountDialogController);
    pRouter->registerGameActionHandler(m_pStashDialogController);
    pRouter->registerGameActionHandler(m_pConfirmMoveObjectToStashDialogController);
    pRouter->registerGameActionHandler(m_pCalendarDialogController);
    pRouter->registerGameActionHandler(m_pStoreDialogController);
    pRouter->registerGameActionHandler(m_pHighscoresDialogController);
    pRouter->registerGameActionHandler(m_pCharacterTradeDialogController);
    pRouter->registerGameActionHandler(m_pExaltationForgeDialogController);
    pRouter->registerGameActionHandler(m_pSkillWheelDialogController);
}

void TGameClient::showStartNotices()
{
    // Filled by startLauncherForPatch() when it had a message before there was a window to show it
    // in. The text is not cleared here.
    if (!m_pendingErrorMessage.isEmpty()) {
        // The error came before the window; the login that may have begun is abandoned, and the text stays for the
        // launcher hand-over.
        Q_EMIT m_pAuthenticationProcessController->abort();
        Q_EMIT showErrorAsPopupAndCriticalLog(m_pendingErrorMessage);
    }
    const auto pOptions = clientOptions();
    // At most one of the two notices about the options appears. If the file could not be loaded, a
    // pending renderer confirmation is not looked at, since it would come from options that were
    // not read.
    if (pOptions->hasLoadFailed()) {
        QString Message = pOptions->getLoadErrorText();
        // The details come first and the general sentence follows after an empty line. Without
        // details only the general sentence is shown, with no blank lines before it.
        if (!Message.isEmpty()) {
            Message += QStringLiteral("\n\n");
        }
        Message += qtTrId("configuration_invalid");
        m_pConfigurationNoticeDialog->showMessage(
            qtTrId("configuration_invalid_caption"), Message, zarno::gamewindow::okMessageDialogButtons());
    } else if (pOptions->isRendererChangeConfirmationRequired()) {
        // Until the player keeps the renderer, the next start chooses automatically.
        const int Renderer = pOptions->getRendererIndex();
        // The fallback is written to disk before the player is asked. With renderer 2 waiting for
        // confirmation, the file then holds 0 and no pending question, and the box asks about 2;
        // if the client ends without an answer, the next start does not use renderer 2 again.
        pOptions->setRendererChangeConfirmationRequired(false);
        pOptions->setRendererIndex(0);
        pOptions->saveToJsonFile();
        m_pGameWindowController->askKeepRendererAfterRestart(Renderer);
    }
}

// Shows at most one of two things after the start: on the first start the account offer, otherwise
// a warning about the operating system if one is due. The warning is not postponed on a first
// start, so it can still come at the next one.
void TGameClient::offerAccountOrWarnAboutSystem()
{
    if (isFirstStart()) {
        qCDebug(lcClient) << "Client is started for first the time.";
        // A new player is offered an account when the service takes new ones.
        std::weak_ptr<zarno::gamewindow::TCreateAccountDialogController> pWeakDialog = m_pCreateAccountDialogController;
        // The answer comes later, when the dialog may be gone. The weak pointer neither keeps the
        // dialog alive for the request nor lets the answer reach a destroyed one.
        m_pCreateAccountDialogController->checkIfAccountCreationEnabled([pWeakDialog](bool Enabled) {
            const auto pDialog = pWeakDialog.lock();
            if (Enabled && pDialog) {
                pDialog->showDialog();
            }
        });
        return;
    }
    const QString Warning = operatingSystemWarningText(operatingSystemFacts());
    // Two conditions have to hold: there is something to warn about, and the last warning was not
    // postponed beyond now. The text is checked first, so options are not consulted on a supported
    // system.
    if (Warning.isEmpty() || !isOperatingSystemWarningDue(clientOptions())) {
        return;
    }
    // Set before the box is shown, because it was created to stay open on a click and nothing else
    // is connected to its buttons.
    m_pOperatingSystemWarningDialog->m_CloseOnButtonClick = true;
    m_pOperatingSystemWarningDialog->setMessageDialogTextFormat(zarno::gamewindow::TMessageDialogController::RICH_TEXT);
    m_pOperatingSystemWarningDialog->showMessage(
        qtTrId("warning"), Warning, zarno::gamewindow::okMessageDialogButtons());
    // Recorded only after the box has been shown, so an error while showing it leaves the warning
    // due for the next start.
    postponeOperatingSystemWarning(clientOptions());
}

bool TGameClient::isFirstStart() const
{
    // The cast gives null when the running application is of another class or none exists, and the
    // start then counts as a later one. The flag itself is decided by the application, before this
    // client is created.
    const auto* pApplication = qobject_cast<const TGameApplication*>(QCoreApplication::instance());
    return pApplication != nullptr && pApplication->isFirstStart();
}

TOperatingSystemFacts TGameClient::operatingSystemFacts() const
{
    return currentOperatingSystemFacts();
}

// Called when the asset loader has ended. In the complete state it repeats the start-screen sound
// trigger, because sounds asked for before their files were there could not play; in another state
// the loader is stopped and the client saves and closes.
void TGameClient::onAssetsComplete()
{
    try {
        if (m_pAssetManager && m_pAssetManager->state() == zarno::assets::TAssetManager::COMPLETE) {
            Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionSoundTrigger>(
                zarno::sound::TSoundTriggerData(zarno::sound::TGameWindowState { true })));
            return;
        }
        if (m_pAssetManager) {
            m_pAssetManager->terminateLoader();
        }
        closeAfterSaving();
    } catch (const std::exception& Error) {
        reportFailure("Finishing the asset loading failed:", Error);
    }
}

bool TGameClient::startLauncherProcess(const QStringList& Arguments)
{
    return zarno::shared::startLauncherProcess(Arguments);
}

bool TGameClient::forcePatchMarkerExists() const
{
    // Only the existence of the file counts, not its content. It is looked for in the base
    // directory, and start() checks it before any asset is loaded.
    return QFileInfo::exists(zarno::shared::getBaseDirectory().filePath(zarno::shared::FORCE_PATCH_FILE_NAME));
}

void TGameClient::createForcePatchMarker()
{
    zarno::shared::createForcePatchMarker();
}

// Turns a queued description into a session object that is neither initialized nor connected yet.
// The live kind is recognised by its type, as its login data is needed here, and the two replay
// kinds by their number. Null means that no such session can be made.
std::shared_ptr<zarno::game::IGameSession> TGameClient::createGameSession(
    const std::shared_ptr<zarno::game::TGameSessionMetaInfo>& pMetaInfo)
{
    if (const auto pLive = std::dynamic_pointer_cast<zarno::game::TGameserverGameSessionMetaInfo>(pMetaInfo)) {
        // The game server's public key comes from config.ini, so a deployment can bring its own.
        if (m_pConfig) {
            // Written into the description before the session reads it in initialize(). Without a
            // configuration the description keeps the key it was created with.
            pLive->GameServerRsaModulusHex = m_pConfig->getGameServerRsaModulusHex();
        }
        // Market prices belong to the world the session plays on.
        if (m_pItemPriceStorage) {
            m_pItemPriceStorage->setWorldName(pLive->LoginRequestData.CharacterLoginData.WorldName);
        }
        return std::make_shared<zarno::game::TGameserverGameSession>(m_pZarnoFileSystemHelper, m_pAppearancesManager,
            m_pAppearanceInstanceFactory, m_pClientOptions, m_pZarnoClipboardHelper, m_pZarnoUrlTools, m_pClockService,
            m_pItemPriceStorage, m_pSoundController, m_pKeyboardShortcutHandler, m_pSpellInfoStorage.get(),
            m_pPassiveAbilityInfoStorage.get());
    }
    // A replay gets the same services as a live session, but the item prices keep the world name
    // they had, since a recording has no login data to take one from.
    if (pMetaInfo->kind() == zarno::game::TGameSessionMetaInfo::SessiondumpKind) {
        return std::make_shared<zarno::game::TSessiondumpGameSession>(m_pZarnoFileSystemHelper, m_pAppearancesManager,
            m_pAppearanceInstanceFactory, m_pClientOptions, m_pZarnoClipboardHelper, m_pZarnoUrlTools, m_pClockService,
            m_pItemPriceStorage, m_pSoundController, m_pKeyboardShortcutHandler, m_pSpellInfoStorage.get(),
            m_pPassiveAbilityInfoStorage.get());
    }
    if (pMetaInfo->kind() == zarno::game::TGameSessionMetaInfo::TutorialSessiondumpKind) {
        return std::make_shared<zarno::game::TTutorialSessiondumpGameSession>(m_pZarnoFileSystemHelper,
            m_pAppearancesManager, m_pAppearanceInstanceFactory, m_pClientOptions, m_pZarnoClipboardHelper,
            m_pZarnoUrlTools, m_pClockService, m_pItemPriceStorage, m_pSoundController, m_pKeyboardShortcutHandler,
            m_pSpellInfoStorage.get(), m_pPassiveAbilityInfoStorage.get());
    }
    // Not an exception but a warning and null: autoconnectNextGameSessionInQueue() then simply
    // stops, and the description is already off the queue.
    qCWarning(lcClient) << "No game session of kind" << pMetaInfo->kind() << "is available";
    return nullptr;
}

// Returns true only when the launcher is running, and the callers then emit clientReadyToClose. In
// the other cases it has shown or stored a message itself, and the client stays open.
bool TGameClient::startLauncherForPatch()
{
    if (m_packageIsUpToDate) {
        // The launcher has just checked the files: starting it again would not help. The next start patches.
        if (m_pAssetManager) {
            // The loader is stopped because its files are considered damaged and no further
            // reports from it are wanted.
            m_pAssetManager->terminateLoader();
        }
        // The marker makes start() take the patch path at the next start, before it loads assets.
        // This postpones the repair to a run in which the launcher has not yet checked the files.
        createForcePatchMarker();
        const QString Text = qtTrId("launcher_start_pointless_due_to_files_uptodate");
        if (m_pGameWindowController) {
            Q_EMIT showErrorAsPopupAndCriticalLog(Text);
        } else {
            // No game window yet: it shows the message once it is built.
            m_pendingErrorMessage = Text;
            // Goes on without the appearances. continueStartup() guards itself against a second
            // call, so an asset that still arrives afterwards does not build another window, and
            // showStartNotices() then displays the stored text.
            continueStartup();
        }
        return false;
    }
    // The path is taken from the directory of the running executable and not from the current
    // directory, which may be another one. On Windows, C:/Games/bin becomes
    // C:\Games\bin\client_launcher.exe.
    const QString LauncherPath
        = QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QStringLiteral("/client_launcher.exe"));
    const bool Started = startLauncherProcess(
        zarno::shared::getLauncherArguments(zarno::shared::ELauncherStartMode::PATCH, LauncherPath));
    if (!Started) {
        Q_EMIT showErrorAsPopupAndCriticalLog(qtTrId("launcher_start_failed"));
    }
    return Started;
}

void TGameClient::onOpenLauncherRequested()
{
    try {
        // The explored map and the news are on disk before the launcher may touch the installation.
        saveAndWaitForDiskWork();
        // Opens the launcher's own window instead of starting a patch, and gives no launcher path.
        // If it cannot be started, the client stays open with everything saved.
        if (startLauncherProcess(zarno::shared::getLauncherArguments(zarno::shared::ELauncherStartMode::SHOW_UI, {}))) {
            Q_EMIT clientReadyToClose();
        } else {
            Q_EMIT showErrorAsPopupAndCriticalLog(qtTrId("launcher_start_failed"));
        }
    } catch (const std::exception& Error) {
        reportFailure("Opening the launcher failed:", Error);
    }
}

// The patch path for a client that has been in use: the disk work is finished first, because the
// launcher may replace files as soon as it runs. It runs even if no launcher can be started
// afterwards.
void TGameClient::onTryToPatchClient()
{
    try {
        saveAndWaitForDiskWork();
        if (startLauncherForPatch()) {
            Q_EMIT clientReadyToClose();
        }
    } catch (const std::exception& Error) {
        reportFailure("Handing over for a patch failed:", Error);
    }
}

void TGameClient::onPatchClient()
{
    // Reached when the assets are broken, before the player could change anything: nothing is saved first.
    try {
        if (startLauncherForPatch()) {
            Q_EMIT clientReadyToClose();
        }
    } catch (const std::exception& Error) {
        reportFailure("Handing over for a patch failed:", Error);
    }
}

void TGameClient::onAssetsError()
{
    // A broken installation reports each missing or damaged file on its own; one hand-over repairs them all, so the
    // launcher is asked (and a failure shown) once per run. The asset manager has logged every error already.
    if (m_assetErrorHandedOver) {
        return;
    }
    // Set before the hand-over, so errors that arrive while it is under way, or after it has
    // failed, are ignored as well.
    m_assetErrorHandedOver = true;
    onPatchClient();
}

// The client goes on running with the damaged sheet. The player is told in the status line and in
// the chat, and the repair is left to the next start.
void TGameClient::onSpritesheetUncompressFailed(zarno::sprites::TSpritesheetID SpritesheetID)
{
    Q_UNUSED(SpritesheetID)
    try {
        const QString Text = qtTrId("asset_file_corrupted_please_restart");
        const QColor Red(248, 96, 96);
        qCCritical(lcClient) << "A sprite sheet could not be uncompressed; the asset files are damaged.";
        // The two actions go straight to the internal router, so they do not depend on this client
        // being registered as a publisher yet. Without a router only the log entry and the marker
        // remain.
        if (m_pGameActionRouter) {
            const auto& pRouter = m_pGameActionRouter->getInternalRouter();
            pRouter->handleGameActionInternal(std::make_shared<zarno::input::TGameActionSetStatusLine>(Text, Red));
            pRouter->handleGameActionInternal(std::make_shared<zarno::input::TGameActionAddTextMessage>(
                zarno::input::GAMEACTION_AddSystemTextMessage, Text, Red));
        }
        // The launcher repairs the files at the next start.
        createForcePatchMarker();
    } catch (const std::exception& Error) {
        // Only logged: a popup for a failure of the report itself would add nothing the player can
        // act on.
        qCCritical(lcClient) << "Reporting a damaged sprite sheet failed:" << Error.what();
    }
}

// Applies both schemes whenever either changes, and once at the start. The control scheme is
// chosen first and the loot scheme applied to it afterwards. The number from the options has to be
// one of those registered in initializeServices().
void TGameClient::onControlOrLootSchemeOptionsChanged()
{
    try {
        m_pMouseInputToGameActionMapper->selectControlScheme(static_cast<quint8>(m_pClientOptions->getControlScheme()));
        m_pMouseInputToGameActionMapper->applyLootScheme(static_cast<int>(m_pClientOptions->getLootScheme()));
    } catch (const std::exception& Error) {
        reportFailure("The mouse control scheme could not be applied:", Error);
    }
}

// Takes the next description off the queue and carries it through to a running session: create,
// initialize, make primary, connect, start. It is called for a new login, for a replay and again
// when a session ends with more waiting. An empty queue leaves everything as it is.
void TGameClient::autoconnectNextGameSessionInQueue()
{
    try {
        if (m_gameSessionQueue.empty()) {
            return;
        }
        // The pointer is copied before the entry is removed, as a reference to the front would
        // dangle after pop_front(). The entry is gone even if a later step fails, so a failing
        // session is not tried again from the queue.
        const std::shared_ptr<zarno::game::TGameSessionMetaInfo> pMetaInfo = m_gameSessionQueue.front();
        m_gameSessionQueue.pop_front();
        const auto Kind = pMetaInfo->kind();
        const auto* pLive = dynamic_cast<const zarno::game::TGameserverGameSessionMetaInfo*>(pMetaInfo.get());
        if (Kind == zarno::game::TGameSessionMetaInfo::GameserverKind) {
            // The old session goes before the new one exists: two live connections never overlap.
            changePrimaryGameSession(nullptr);
            if (pLive != nullptr) {
                // A crash report names the character and world it happened with.
                ::shared::TCrashReportData& Fields = ::shared::TCrashHandler::instance().fields();
                // Set before the session is created, so a crash during its creation or login
                // already carries the names. They are removed again by
                // forgetCharacterInTitleAndCrashReport().
                Fields.set(QStringLiteral("Character"), pLive->LoginRequestData.CharacterLoginData.CharacterName);
                Fields.set(QStringLiteral("Server"), pLive->LoginRequestData.CharacterLoginData.WorldName);
            }
        } else if (Kind != zarno::game::TGameSessionMetaInfo::SessiondumpKind
            && Kind != zarno::game::TGameSessionMetaInfo::TutorialSessiondumpKind) {
            // A description of another kind is dropped, and the session in play is left untouched
            // because nothing has been changed yet.
            return;
        } else if (m_pGameSessionDisconnectReactionController) {
            // Beyond the retry limit: a replay that ends is never reconnected.
            m_pGameSessionDisconnectReactionController->setReconnectAttempts(10);
        }
        const std::shared_ptr<zarno::game::IGameSession> pSession = createGameSession(pMetaInfo);
        if (!pSession) {
            return;
        }
        // The event loop may run inside this call, so the attempt may have been cancelled when it
        // returns. Nothing of the new session has been connected to the client by then, and
        // leaving here is enough to let it go.
        if (!initializeUnlessCancelled(pSession, pMetaInfo)) {
            return;
        }
        // For a replay this is where the old session goes, since only the live kind drops it
        // beforehand. The new session becomes primary after it is initialized and before it
        // connects, so the relays are in place for its first signals.
        changePrimaryGameSession(pSession);
        if (Kind != zarno::game::TGameSessionMetaInfo::GameserverKind && m_pGameSessionDisconnectReactionController) {
            // What stays queued (a tutorial's live world) follows when the replay ends, however it ends.
            m_pGameSessionDisconnectReactionController->watchReplay(!m_gameSessionQueue.empty());
        }
        // A disconnection cuts the keyboard storage's delayed checks; each session brings them back.
        connect(m_pKeyboardStatusStorage.get(), &zarno::input::TKeyboardStatusStorage::checkForChangeAfterDelay, this,
            &TGameClient::checkKeyboardStatusStorageAfterDelay, Qt::UniqueConnection);
        // The keyboard's changes turn into movement intents only for a live session. A replay gets
        // its movement from the recording, so this connection is not made for it.
        if (Kind == zarno::game::TGameSessionMetaInfo::GameserverKind) {
            connect(m_pKeyboardStatusStorage.get(), &zarno::input::TKeyboardStatusStorage::changed, this,
                &TGameClient::onKeyboardStatusStorageChanged, Qt::UniqueConnection);
            // Only a live session asks for these; the relays of the switch carry what every session says.
            connect(pSession.get(), &zarno::game::IGameSession::startTargetSelection, this,
                &TGameClient::onStartTargetSelection);
            connect(pSession.get(), &zarno::game::IGameSession::showCharacterSelectionDialog, this,
                &TGameClient::onShowCharacterSelectionDialogRequested);
            connect(pSession.get(), &zarno::game::IGameSession::gameLoginAdviceMessage, this,
                &TGameClient::onGameSessionLoginAdvice);
            connect(pSession.get(), &zarno::game::IGameSession::gameLoginErrorMessage, this,
                &TGameClient::onGameSessionLoginError);
            // Asked for after all the signals are connected, so an answer or an error that comes
            // at once is not lost. A replay has no server and goes straight to start().
            pSession->connectToGameserver();
        }
        pSession->start();
    } catch (const std::exception& Error) {
        reportFailure("Starting the next game session failed:", Error);
    }
}

bool TGameClient::initializeUnlessCancelled(const std::shared_ptr<zarno::game::IGameSession>& pSession,
    const std::shared_ptr<zarno::game::TGameSessionMetaInfo>& pMetaInfo)
{
    // A tutorial's hints load lets the event loop run: the connecting box's Cancel may come meanwhile and stop the
    // session, which then ends here without a word.
    m_pInitializingGameSession = pSession;
    // An error of a session that was cancelled meanwhile is swallowed, because the player has
    // already given up on it. An error of a session still wanted is thrown on and reaches the
    // popup.
    try {
        pSession->initialize(pMetaInfo);
    } catch (const std::exception&) {
        if (std::exchange(m_pInitializingGameSession, nullptr) != pSession) {
            return false;
        }
        throw;
    }
    // The member still names this session unless onAbortConnectClientToGameserver() emptied it.
    // After a Cancel the exchange yields null, which differs from pSession, and the result is
    // false; otherwise it yields pSession and the result is true. The member is empty afterwards
    // in both cases.
    return std::exchange(m_pInitializingGameSession, nullptr) == pSession;
}

// Reacts to two actions only: the start of a replay and the request to close in favour of the
// launcher. As this client is the first handler in the list, both happen before a controller sees
// the action.
void TGameClient::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    try {
        if (!pGameAction) {
            return;
        }
        if (pGameAction->type() == zarno::input::TGameActionSessiondumpStart::Type) {
            const auto* pStart = dynamic_cast<const zarno::input::TGameActionSessiondumpStart*>(pGameAction.get());
            if (pStart == nullptr) {
                return;
            }
            // A replay started by hand replaces whatever was waiting; without this, a world queued
            // earlier would be connected when the replay ends.
            m_gameSessionQueue.clear();
            std::shared_ptr<zarno::game::TSessiondumpGameSessionMetaInfo> pMetaInfo;
            // Mode 1 marks a recording with tutorial hints and selects the tutorial description;
            // another mode plays as a plain recording. createTutorialMetaInfo() writes the same
            // values.
            if (pStart->description().Mode == 1) {
                pMetaInfo = std::make_shared<zarno::game::TTutorialSessiondumpGameSessionMetaInfo>();
            } else {
                pMetaInfo = std::make_shared<zarno::game::TSessiondumpGameSessionMetaInfo>();
            }
            pMetaInfo->SessiondumpDescription = pStart->description();
            fillSessionMetaInfoFromConfiguration(*pMetaInfo);
            if (m_pConfig) {
                // Widened to 64 bits before the multiplication. A limit of 5000 megabytes is
                // 5,242,880,000 bytes and would no longer fit into 32 bits.
                pMetaInfo->MaximumSessiondumpBytes = qint64(m_pConfig->getMaxSessiondumpMegabytes()) * 1024 * 1024;
                // The field holds 32 bits, so the product is formed in 64 and capped. 4,194,304
                // kilobytes give 4,294,967,296 bytes, one more than fits, and become 4,294,967,295
                // instead of wrapping to 0.
                pMetaInfo->MaximumSessiondumpPacketLength
                    = static_cast<quint32>(qMin<qint64>(qint64(m_pConfig->getMaxSessiondumpPacketKilobytes()) * 1024,
                        std::numeric_limits<quint32>::max()));
            }
            pMetaInfo->Final = true;
            m_gameSessionQueue.push_back(pMetaInfo);
            autoconnectNextGameSessionInQueue();
        } else if (pGameAction->type() == zarno::input::GAMEACTION_StartLauncherAndCloseClient) {
            onOpenLauncherRequested();
        }
    } catch (const std::exception& Error) {
        reportFailure("A game action of the client failed:", Error);
    }
}

std::shared_ptr<zarno::shared::ICapsLockProbe> TGameClient::createCapsLockProbe()
{
    return std::make_shared<zarno::shared::TCapsLockProbe>();
}

std::shared_ptr<::shared::IClockService> TGameClient::createClockService()
{
    return std::make_shared<::shared::TClockService>();
}

void TGameClient::sleepGuiThread(qint64 Microseconds)
{
    // Blocks the calling thread for the given time. The pacer reaches it during
    // onBeforeRenderFrameMainThread(), so the value has to stay below what a player would notice,
    // and it must not be negative, as the cast would make it huge.
    QThread::usleep(static_cast<unsigned long>(Microseconds));
}

// Entry of the frame loop, called by the window before it draws, by the pacing timer and by the
// watchdog. Each call restarts the watchdog, asks the pacer whether a frame is due and then either
// prepares it or waits for the time the pacer names.
void TGameClient::onBeforeRenderFrameMainThread()
{
    // Qt calls this slot: nothing thrown may leave it.
    try {
        if (!m_pFramePacer) {
            return;
        }
        // A frame that never comes must not stop the loop; with a world on screen the loop can wait longer.
        m_frameWatchdogTimer.start(m_pPrimaryGameSession ? 500 : 100);
        // The limit is read from the options for each frame, so a change takes effect at once. It
        // passes through eight bits and therefore has to lie between 0 and 255.
        const TFramePacer::TDecision Decision
            = m_pFramePacer->pace(m_pClientOptions->getBoolOption(zarno::config::EClientOption::frameRateLimitEnabled),
                static_cast<quint8>(m_pClientOptions->getIntOption(zarno::config::EClientOption::frameRateLimit)));
        // Too early: the slot leaves and the timer calls it again after the remaining
        // milliseconds. No frame is prepared and no further update is requested in between, which
        // is what holds the frame rate down.
        if (!Decision.runFrame) {
            m_framePacingTimer.setInterval(Decision.timerMilliseconds);
            m_framePacingTimer.start();
            return;
        }
        prepareFrame();
    } catch (const std::exception& Error) {
        reportFailure("Preparing a frame failed:", Error);
    }
}

// Work for one frame, in order: measure, ask for the next frame, predict when this one will be
// seen, then bring the session and its views to that predicted time. Using one timestamp for all
// of them keeps the map, the bars and the panels in step.
void TGameClient::prepareFrame()
{
    const qint64 FrameStart = m_pClockService->currentMicroseconds();
    qint64 AverageFrameDuration = 0;
    {
        // The render thread stops this stop watch in finishSwappedFrame(), so the two sides take
        // turns through the gate. The block ends the lock before the long part of the frame, so
        // the render thread is not kept waiting for the game's update.
        const std::unique_lock<QMutex> Lock = m_pFrameSwapGate->lock();
        // Read before start() begins the next measurement, so the average covers finished frames
        // only.
        AverageFrameDuration = m_pFrameStopWatch->averageMicroseconds();
        m_pFrameStopWatch->start();
        m_pFpsCounter->update();
        if (m_pFpsHistory) {
            m_pFpsHistory->getFPSCounter()->startNewFrame();
        }
        if (m_pFpsDropsLogger) {
            // Takes the duration from the counter just updated two steps before. Called earlier,
            // it would record the previous frame's value a second time.
            m_pFpsDropsLogger->addFrameDuration(m_pFpsCounter->getLastFrameDuration());
        }
    }
    requestNextFrame();
    // The prediction needs the latest average, so it is set first. The timestamp that comes out is
    // the moment the frame is expected to be shown, not the present one.
    m_pNextFrameTimestampPredictor->setAverageFrameDuration(AverageFrameDuration);
    const ::shared::TMilliseconds Predicted = m_pNextFrameTimestampPredictor->predictNextFrameTimestamp();
    onUpdateWithTimestamp(Predicted);
    if (m_pOptionsMenuDialogController) {
        m_pOptionsMenuDialogController->refreshFrameRate();
    }
    // The session may be dropped by what the update triggers; keep it for this frame.
    const std::shared_ptr<zarno::game::IGameSession> pSession = m_pPrimaryGameSession;
    // On the start screen the frame ends here. Everything below reads the session or draws
    // something that belongs to it.
    if (!pSession) {
        return;
    }
    pSession->onPrepareNextFrameToRender(Predicted);
    // Covers the time from the start of the frame to the session's preparation. The update of the
    // views is measured separately below, so the two figures show which half makes a frame slow.
    m_prepareFrameStatistics.add(m_pClockService->currentMicroseconds() - FrameStart);
    // The movement intent is looked at here, again at the end of the frame and once more after the
    // swap, so that a step is sent soon after it becomes possible instead of up to a whole frame
    // later.
    pSession->updateMovementIntent();
    const qint64 UpdateStart = m_pClockService->currentMicroseconds();
    // The members from here on are created late in assembleGameWindow(), and a failure there can
    // leave some of them empty, hence the test before each.
    if (m_pSidebarPanelsManager) {
        m_pSidebarPanelsManager->inventoryAndStatusController()->updateMouseCursorForCurrentSlot();
    }
    if (m_pMapWindowController) {
        m_pMapWindowController->updateBeforeRenderFrame();
    }
    if (m_pSidebarWidgetsManager) {
        m_pSidebarWidgetsManager->updateWithTimestamp(Predicted);
    }
    if (m_pSidebarPanelsManager) {
        m_pSidebarPanelsManager->updateWithTimestamp(Predicted);
    }
    if (m_pCooldownBarController) {
        m_pCooldownBarController->updateWithTimestamp(Predicted);
    }
    // Plain pointers: no reference counting on the frame's path.
    for (zarno::gamewindow::TActionBarManager* pActionBarManager :
        { m_pBottomActionBarManager.get(), m_pLeftActionBarManager.get(), m_pRightActionBarManager.get() }) {
        if (pActionBarManager != nullptr) {
            pActionBarManager->updateWithTimestamp(Predicted);
        }
    }
    updateIndicator(*pSession);
    if (m_pTutorialOverlayController) {
        m_pTutorialOverlayController->updateOverlay();
    }
    // A death box asked for a few frames ago opens now.
    if (m_pDeathDialogController) {
        m_pDeathDialogController->advanceFrameCountdown();
    }
    m_frameUpdateStatistics.add(m_pClockService->currentMicroseconds() - UpdateStart);
    pSession->updateMovementIntent();
}

// Keeps the loop alive: a polish request and an update of the window make Qt produce another
// frame, which emits afterAnimating again. Without a game window or its driver item nothing is
// requested, and the watchdog keeps calling instead.
void TGameClient::requestNextFrame()
{
    // Asking for the next frame before this one is drawn keeps the frames coming while this slot runs.
    QQuickItem* pRenderDriver = m_pGameWindowController ? m_pGameWindowController->renderDriverItem() : nullptr;
    if (pRenderDriver == nullptr) {
        return;
    }
    pRenderDriver->polish();
    // The item has no window while it is not part of a scene. The polish stays noted on the item,
    // but no update can be asked for.
    if (QQuickWindow* pWindow = pRenderDriver->window()) {
        pWindow->requestUpdate();
    }
}

// Passes the frame rate together with the latency and its validity, so the indicator can tell a
// missing measurement from a short round trip. The option is read each frame and follows a change
// without a connection.
void TGameClient::updateIndicator(const zarno::game::IGameSession& Session)
{
    if (!m_pFpsLatencyIndicatorController) {
        return;
    }
    const zarno::game::TNetworkQualityMeasurement Latency = Session.networkQuality();
    m_pFpsLatencyIndicatorController->updateWithFrame(m_pFpsCounter->m_CurrentFPS, Session.getFrameCount(),
        Latency.RoundTripTime, Latency.Valid,
        m_pClientOptions->getBoolOption(zarno::config::EClientOption::connectionStabilityOptimizationEnabled));
}

void TGameClient::onRenderThreadFrameSwapped()
{
    // Same work as the connected handler, for a caller that already has the client. Both go
    // through finishSwappedFrame(), so the rules for the gate exist in one place.
    finishSwappedFrame(*m_pFrameSwapGate, this);
}

std::function<void()> TGameClient::frameSwapHandler()
{
    // The gate is captured as a shared pointer and stays valid in a call that outlasts the client;
    // the client is a plain pointer and may be read only after the gate has let the call in.
    return [pGate = m_pFrameSwapGate, pClient = this] { finishSwappedFrame(*pGate, pClient); };
}

// Ends the measurement of a frame. It usually runs on the render thread and may do only two things
// there: stop the stop watch while holding the gate, and post the rest to the client's own thread.
void TGameClient::finishSwappedFrame(TFrameSwapGate& Gate, TGameClient* pClient)
{
    try {
        std::unique_lock<QMutex> Lock = Gate.enter();
        // Closed: the client is going, and nothing of it may be touched any more.
        if (!Lock.owns_lock() || !pClient->m_pFrameStopWatch) {
            return;
        }
        pClient->m_pFrameStopWatch->stop();
        // Only the stop watch is safe on the render thread; the session lives on the GUI thread.
        if (QThread::currentThread() == pClient->thread()) {
            // The gate is released before the session and the screenshot get their turn. Held on,
            // it would stay locked during long work, and a nested frame that enters prepareFrame()
            // would wait for a lock its own thread holds.
            Lock.unlock();
            pClient->afterFrameSwapped();
        } else {
            // Posted while the gate is still held, so the client cannot be past its destructor's
            // close() at this moment. Qt drops the queued call if the client is destroyed before
            // it is delivered.
            QMetaObject::invokeMethod(
                pClient, [pClient] { pClient->afterFrameSwapped(); }, Qt::QueuedConnection);
        }
    } catch (const std::exception& Error) {
        qCCritical(lcClient) << "Finishing a frame failed:" << Error.what();
    }
}

void TGameClient::afterFrameSwapped()
{
    wakeUpPlayerMovementIntentHandler();
    takeScreenshotOfWaitingEvent();
}

// Runs after the swap, when the picture with the event is on the screen. It is restricted to the
// game view, so an event still waiting when the start screen returns gives no picture of it.
void TGameClient::takeScreenshotOfWaitingEvent()
{
    try {
        if (!m_pScreenshotManager || !m_pGameWindowController
            || m_pGameWindowController->gameWindowState() != QLatin1String("INGAME")) {
            return;
        }
        // The grab makes this frame slow; it must not count as a drop.
        if (m_pScreenshotManager->takeScreenshotIfEventIsWainting() && m_pFpsDropsLogger) {
            m_pFpsDropsLogger->clearFrameDurations();
        }
    } catch (const std::exception& Error) {
        reportFailure("Taking a screenshot failed:", Error);
    }
}

void TGameClient::wakeUpPlayerMovementIntentHandler()
{
    try {
        if (m_pPrimaryGameSession) {
            // The third chance within a frame for a waiting step. It follows the swap, when the
            // time since the last check has passed in drawing.
            m_pPrimaryGameSession->updateMovementIntent();
        }
    } catch (const std::exception& Error) {
        reportFailure("Waking the movement handler failed:", Error);
    }
}

// The client and each session have a router of their own. Two connections join them, so an action
// from the window can reach the session and the other way round. If either router is missing,
// nothing is connected.
void TGameClient::linkGameActionRouters(const std::shared_ptr<zarno::game::IGameSession>& pSession)
{
    const auto pSessionRouter = pSession->getGameActionRouter();
    if (!m_pGameActionRouter || !pSessionRouter) {
        return;
    }
    const auto* pOurs = m_pGameActionRouter->getInternalRouter().get();
    const auto* pTheirs = pSessionRouter->getInternalRouter().get();
    connect(pOurs, &zarno::game::TInternalGameActionRouter::publishGameActionBetweenRouters, pTheirs,
        &zarno::game::TInternalGameActionRouter::handleGameActionFromOtherRouter);
    connect(pTheirs, &zarno::game::TInternalGameActionRouter::publishGameActionBetweenRouters, pOurs,
        &zarno::game::TInternalGameActionRouter::handleGameActionFromOtherRouter);
}

// The exact mirror of linkGameActionRouters(): each connection made there is cut here. A pair that
// was not linked is left as it is, so this can be called before linking to rule out a double
// connection.
void TGameClient::unlinkGameActionRouters(const std::shared_ptr<zarno::game::IGameSession>& pSession)
{
    const auto pSessionRouter = pSession->getGameActionRouter();
    if (!m_pGameActionRouter || !pSessionRouter) {
        return;
    }
    const auto* pOurs = m_pGameActionRouter->getInternalRouter().get();
    const auto* pTheirs = pSessionRouter->getInternalRouter().get();
    disconnect(pOurs, &zarno::game::TInternalGameActionRouter::publishGameActionBetweenRouters, pTheirs,
        &zarno::game::TInternalGameActionRouter::handleGameActionFromOtherRouter);
    disconnect(pTheirs, &zarno::game::TInternalGameActionRouter::publishGameActionBetweenRouters, pOurs,
        &zarno::game::TInternalGameActionRouter::handleGameActionFromOtherRouter);
}

// The one place where the primary session changes. The old session is unlinked, unplugged and
// stopped first, then the controllers get the new one, and only then is it connected to routers,
// storages and relays. A null session leaves the client on the start screen with everything
// detached.
void TGameClient::changePrimaryGameSession(const std::shared_ptr<zarno::game::IGameSession>& pNewSession)
{
    if (m_pPrimaryGameSession) {
        // An open context menu offers the old session's actions, which would reach nobody.
        if (const auto pContextMenu = zarno::gamewindow::TContextMenuController::instance();
            pContextMenu && pContextMenu->isOpen()) {
            pContextMenu->onRequestClose();
        }
        if (pNewSession) {
            // Linking below must make each direction exactly once.
            unlinkGameActionRouters(pNewSession);
        }
        // Comes before the routers are unlinked, since the action it may publish still has to
        // reach the old session.
        endTutorialModeOfDroppedSession();
        unlinkGameActionRouters(m_pPrimaryGameSession);
        disconnect(m_pPrimaryGameSession.get(), nullptr, this, nullptr);
        m_sessionConnectedRelay.connectionManager().disconnectAll();
        m_sessionLoginSuccessfulRelay.connectionManager().disconnectAll();
        m_sessionDisconnectedRelay.connectionManager().disconnectAll();
        // Stopped only after its relays and connections are gone. A disconnection it reports while
        // stopping would otherwise come back to onGameSessionDisconnected() in the middle of the
        // change.
        m_pPrimaryGameSession->stop();
        // What the client lent stays the client's: the old session must not keep writing to it.
        m_pPrimaryGameSession->setMapDataStorages(nullptr, nullptr, nullptr);
        m_pPrimaryGameSession->setWhiteBlacklist(nullptr);
        m_pPrimaryGameSession->setPremiumTimeStorage(nullptr);
        // The member is empty while the controllers are handed the new session, so code that runs
        // during the hand-over and asks for the primary session finds none rather than the stopped
        // one.
        m_pPrimaryGameSession.reset();
    }
    // The argument may be null, and the controllers then let go of the old session. An exception
    // from here leaves the client without a primary session.
    handOverPrimaryGameSession(pNewSession);
    m_pPrimaryGameSession = pNewSession;
    // The world map of the primary session is what fills the minimap's tiles.
    if (m_pMinimapTileStorage) {
        m_pMinimapTileStorage->setWorldMapStorage(pNewSession ? pNewSession->getWorldMapStorage() : nullptr);
    }
    if (!pNewSession) {
        // With no new session, the links, the storages and the relays stay unplugged until the
        // next change.
        return;
    }
    linkGameActionRouters(pNewSession);
    pNewSession->setWhiteBlacklist(m_pWhiteBlacklist);
    pNewSession->setPremiumTimeStorage(m_pPremiumTimeStorage);
    pNewSession->setMapDataStorages(m_pMinimapTileStorage, m_pMinimapMarkerStorage, m_pCyclopediaMapStaticDataStorage);
    connect(pNewSession.get(), &zarno::game::IGameSession::playerCreatureAddedToCreatureStorage, this,
        &TGameClient::onPlayerCreatureAddedToCreatureStorage);
    // connectTo() plugs the session into the relays whose other side initialize() connected. This
    // order means the client hears only the primary session, and that the same slots serve each
    // one.
    m_sessionConnectedRelay.connectTo(pNewSession.get(), &zarno::game::IGameSession::connected);
    m_sessionLoginSuccessfulRelay.connectTo(pNewSession.get(), &zarno::game::IGameSession::gameLoginSuccessful);
    m_sessionDisconnectedRelay.connectTo(pNewSession.get(), &zarno::game::IGameSession::disconnected);
    // A connection error is followed like a disconnection.
    m_sessionDisconnectedRelay.connectTo(pNewSession.get(), &zarno::game::IGameSession::connectionError);
    // Done last, once each relay has its new sources, so that the relays start the new session in
    // the same state as the first.
    m_sessionConnectedRelay.rearm();
    m_sessionLoginSuccessfulRelay.rearm();
    m_sessionDisconnectedRelay.rearm();
}

void TGameClient::endTutorialModeOfDroppedSession()
{
    // A tutorial dropped before its end (the connecting box's Cancel while it loads) takes its mode along, as its end
    // would: the overlay and its hold on the keys, and the tutorial's options. Published while the routers are still
    // linked, so that the session's own tutorial handler hears it too.
    if (m_pGameActionRouter && m_pTutorialOverlayController && m_pTutorialOverlayController->tutorialMode()
        && dynamic_cast<zarno::game::TTutorialSessiondumpGameSession*>(m_pPrimaryGameSession.get()) != nullptr) {
        // Sent through the client's router, from which the still existing link carries it to the
        // session. The tests before it limit this to a tutorial whose mode is still on; a plain
        // replay and a tutorial that ended by itself publish nothing.
        m_pGameActionRouter->getInternalRouter()->handleGameActionInternal(
            std::make_shared<zarno::input::TGameActionChangeTutorialModeEnabled>(false));
    }
}

// Gives the new session, or null, to each controller that exists. Calls before the window is built
// reach only a few of them, and the others take the current session when they are created. A new
// controller that uses the session has to be added here, or it keeps the one it was created with.
void TGameClient::handOverPrimaryGameSession(const std::shared_ptr<zarno::game::IGameSession>& pNewSession)
{
    // The game window's controllers take their turn here, in their fixed order, once they exist.
    if (m_pGameWindowController && m_pGameWindowController->statusBarControllerObject()) {
        m_pGameWindowController->statusBarControllerObject()->setGameSession(pNewSession);
    }
    if (m_pMapWindowController) {
        m_pMapWindowController->setGameSession(pNewSession);
    }
    if (m_pClientOptionsModeSwitcher) {
        m_pClientOptionsModeSwitcher->connectToGameSession(pNewSession);
    }
    if (m_pContainerStorageController) {
        m_pContainerStorageController->setGameSession(pNewSession);
    }
    if (m_pSelectObjectAmountDialogController) {
        m_pSelectObjectAmountDialogController->connectToGameSession(pNewSession);
    }
    if (m_pChatController) {
        m_pChatController->setGameSession(pNewSession);
    }
    if (m_pMarketController) {
        m_pMarketController->setGameSession(pNewSession);
    }
    if (m_pOutfitMemorialDialogController) {
        m_pOutfitMemorialDialogController->connectToGameSession(pNewSession);
    }
    if (m_pSelectOutfitDialogController) {
        m_pSelectOutfitDialogController->setGameSession(pNewSession);
    }
    if (m_pConfigureCreaturePodiumDialogController) {
        m_pConfigureCreaturePodiumDialogController->setGameSession(pNewSession);
    }
    if (m_pSidebarWidgetsManager) {
        m_pSidebarWidgetsManager->setGameSession(pNewSession);
    }
    if (m_pSidebarPanelsManager) {
        m_pSidebarPanelsManager->connectToGameSession(pNewSession);
    }
    if (m_pCooldownBarController) {
        m_pCooldownBarController->setGameSession(pNewSession);
    }
    if (m_pQuestLogController) {
        m_pQuestLogController->setGameSession(pNewSession);
    }
    if (m_pServerModalDialogController) {
        m_pServerModalDialogController->connectToGameSession(pNewSession);
    }
    if (m_pGameSessionDisconnectReactionController) {
        m_pGameSessionDisconnectReactionController->connectToGameSession(pNewSession);
    }
    if (m_pWhiteBlacklist) {
        m_pWhiteBlacklist->setGameSession(pNewSession);
    }
    if (m_pReportViolationController) {
        m_pReportViolationController->connectToGameSession(pNewSession);
    }
    if (m_pEditTextController) {
        m_pEditTextController->setGameSession(pNewSession);
    }
    if (m_pDeathDialogController) {
        m_pDeathDialogController->setGameSession(pNewSession);
    }
    if (m_pOptionsMenuDialogController) {
        m_pOptionsMenuDialogController->setGameSession(pNewSession);
    }
    if (m_pNewsDialogController) {
        m_pNewsDialogController->connectToGameSession(pNewSession);
    }
    if (m_pStoreDialogController) {
        m_pStoreDialogController->connectToGameSession(pNewSession);
    }
    if (m_pBugReportDialogController) {
        // Closed before the change, so a report begun in the old session cannot be sent from the
        // next one.
        m_pBugReportDialogController->closeDialog();
        m_pBugReportDialogController->setGameSession(pNewSession);
    }
    if (m_pPreyDialogController) {
        m_pPreyDialogController->setGameSession(pNewSession);
    }
    if (m_pImbuingDialogController) {
        m_pImbuingDialogController->setGameSession(pNewSession);
        // The premium time belongs to the client and outlives the sessions. It is passed again
        // with each session, which also covers a dialog created after the storage.
        m_pImbuingDialogController->setPremiumTimeStorage(m_pPremiumTimeStorage);
    }
    if (m_pInspectObjectDialogController) {
        m_pInspectObjectDialogController->setGameSession(pNewSession);
    }
    if (m_pInspectPlayerDialogController) {
        m_pInspectPlayerDialogController->setGameSession(pNewSession);
    }
    for (const auto& pActionBarManager :
        { m_pBottomActionBarManager, m_pLeftActionBarManager, m_pRightActionBarManager }) {
        if (pActionBarManager) {
            pActionBarManager->setGameSession(pNewSession);
        }
    }
    if (m_pBlessingsDialogController) {
        m_pBlessingsDialogController->connectToGameSession(pNewSession);
        m_pBlessingsDialogController->setPremiumTimeStorage(m_pPremiumTimeStorage);
    }
    if (m_pRewardWallDialogController) {
        m_pRewardWallDialogController->setGameSession(pNewSession);
        m_pRewardWallDialogController->setPremiumTimeStorage(m_pPremiumTimeStorage);
    }
    if (m_pManageLootContainerDialogController) {
        m_pManageLootContainerDialogController->setGameSession(pNewSession);
        m_pManageLootContainerDialogController->setPremiumTimeStorage(m_pPremiumTimeStorage);
    }
    if (m_pCyclopediaDialogController) {
        // The map tab draws the client's markers and static map over the session's data.
        wireCyclopediaMapTab(m_pCyclopediaDialogController->mapTab());
        m_pCyclopediaDialogController->connectToGameSession(pNewSession);
        m_pCyclopediaDialogController->setPremiumTimeStorage(m_pPremiumTimeStorage);
    }
    if (m_pSocialDialogController) {
        m_pSocialDialogController->setGameSession(pNewSession);
        m_pSocialDialogController->setPremiumTimeStorage(m_pPremiumTimeStorage);
        // The team-finder pages name activities from the static map data.
        m_pSocialDialogController->teamJoinPage().setMapStaticDataStorage(m_pCyclopediaMapStaticDataStorage);
        m_pSocialDialogController->teamAssemblePage().setMapStaticDataStorage(m_pCyclopediaMapStaticDataStorage);
    }
    if (m_pStashDialogController) {
        m_pStashDialogController->setGameSession(pNewSession);
    }
    if (m_pExivaOptionsDialogController) {
        m_pExivaOptionsDialogController->setGameSession(pNewSession);
    }
    if (m_pScreenshotManager) {
        m_pScreenshotManager->setGameSession(pNewSession);
    }
    if (m_pNextFrameTimestampPredictor) {
        // The prediction follows the session's own clock while there is one, because a replay's
        // time need not run like the client's. With null it returns to working without a session
        // clock.
        m_pNextFrameTimestampPredictor->setSessionClock(pNewSession ? pNewSession->getClockService() : nullptr);
    }
    if (m_pCalendarDialogController) {
        m_pCalendarDialogController->closeDialog();
    }
    if (m_pHirelingNameChangeController) {
        m_pHirelingNameChangeController->connectToGameSession(pNewSession);
    }
    if (m_pAuthenticationProcessController) {
        m_pAuthenticationProcessController->setPrimaryGameSession(pNewSession);
    }
    if (m_pHighscoresDialogController) {
        m_pHighscoresDialogController->connectToGameSession(pNewSession);
    }
    if (m_pCharacterTradeDialogController) {
        m_pCharacterTradeDialogController->setGameSession(pNewSession);
    }
    if (m_pExaltationForgeDialogController) {
        m_pExaltationForgeDialogController->setGameSession(pNewSession);
    }
    if (m_pSoundConfiguration) {
        m_pSoundConfiguration->setGameSession(pNewSession);
    }
    if (m_pSkillWheelDialogController) {
        m_pSkillWheelDialogController->setGameSession(pNewSession);
        m_pSkillWheelDialogController->setPremiumTimeStorage(m_pPremiumTimeStorage);
    }
    // This controller has to exist before the first change of session, even one to null. The check
    // stands near the end, so the controllers above have already been given the session when the
    // error is raised, and changePrimaryGameSession() goes no further.
    if (m_pStoreAndResourceBalanceHelperController == nullptr) {
        throw std::logic_error("m_pStoreAndResourceBalanceHelperController was not initialized yet");
    }
    m_pStoreAndResourceBalanceHelperController->connectToGameSession(pNewSession);
    if (m_pSoundController) {
        m_pSoundController->setGameSession(pNewSession);
    }
}

// Sets a QML property on the item of each existing sidebar. Sidebars created afterwards are not
// covered, and those without an item are passed over.
void TGameClient::setSidebarsTriggerCheckBoundsEnabled(bool Enabled)
{
    if (!m_pSidebarManager) {
        return;
    }
    for (const auto& Entry : m_pSidebarManager->sidebars()) {
        if (QQuickItem* pItem = Entry.second->sidebarQuickItem()) {
            pItem->setProperty("triggerCheckBoundsEnabled", Enabled);
        }
    }
}

// Connects the sidebars with the width the map leaves free. The map controller must exist, and the
// connection is made before the width is announced by hand at the end; otherwise the first value
// would reach nobody.
void TGameClient::createSidebars()
{
    using zarno::gamewindow::TSidebarManager;
    m_pSidebarManager = std::make_shared<TSidebarManager>(m_pQmlEngine,
        m_pGameWindowController->findItem(QStringLiteral("rightSidebarPlaceholder")),
        m_pGameWindowController->findItem(QStringLiteral("rightSidebarManager")),
        m_pGameWindowController->findItem(QStringLiteral("leftSidebarPlaceholder")),
        m_pGameWindowController->findItem(QStringLiteral("leftSidebarManager")));
    connect(m_pMapWindowController.get(), &zarno::gamewindow::TMapWindowController::unusedWidthChanged,
        m_pSidebarManager.get(), &TSidebarManager::onUnusedWidthChanged);
    // Passed on as this client's own signal, so a listener outside needs no access to the sidebar
    // manager.
    connect(m_pSidebarManager.get(), &TSidebarManager::numberOfSidebarsChanged, this,
        &TGameClient::numberOfSidebarsChanged);
    // The sidebars start from the width the map leaves now.
    m_pMapWindowController->onUnusedWidthChanged();
}

// Creates the three managers that fill the sidebars. The container controller comes first because
// the widgets manager takes it; the panels manager is then told of the widgets manager. The mode
// switcher and the social dialog must exist already.
void TGameClient::createSidebarManagers(QQuickItem* pDialogPlaceholder)
{
    using zarno::gamewindow::TContainerStorageController;
    using zarno::gamewindow::TSidebarPanelsManager;
    using zarno::gamewindow::TSidebarWidgetsManager;
    m_pContainerStorageController = std::make_shared<TContainerStorageController>(
        m_pSidebarManager, m_pMouseInputToGameActionMapper, clientOptions(), pDialogPlaceholder);
    m_pSidebarPanelsManager = std::make_shared<TSidebarPanelsManager>(m_pSidebarManager, clientOptions(),
        m_pMouseInputToGameActionMapper, pDialogPlaceholder, m_pQmlEngine, m_pSocialDialogController);
    m_pSidebarWidgetsManager = std::make_shared<TSidebarWidgetsManager>(m_pSidebarManager,
        m_pContainerStorageController, m_pMouseInputToGameActionMapper, m_pEventFilterManager, clientOptions(),
        zarnoFileSystemHelper(), m_pSpellInfoStorage.get(), pDialogPlaceholder);
    // The premium storage and the minimap storages are set before the session below, so the
    // managers have them at hand when they take in the session's data.
    m_pSidebarWidgetsManager->setPremiumTimeStorage(m_pPremiumTimeStorage);
    m_pSidebarPanelsManager->connectToSidebarWidgetsManager(m_pSidebarWidgetsManager);
    m_pSidebarPanelsManager->connectToPremiumTimeStorage(m_pPremiumTimeStorage);
    m_pSidebarPanelsManager->setMinimapStorages(
        minimapTileStorage(), minimapMarkerStorage(), cyclopediaMapStaticDataStorage());
    // The same order as in handOverPrimaryGameSession(): containers, then widgets, then panels.
    m_pContainerStorageController->setGameSession(m_pPrimaryGameSession);
    m_pSidebarWidgetsManager->setGameSession(m_pPrimaryGameSession);
    m_pSidebarPanelsManager->connectToGameSession(m_pPrimaryGameSession);
    // The widget layout first, then the panel order, whenever the options change their mode.
    using zarno::config::TClientOptionsModeSwitcher;
    connect(m_pClientOptionsModeSwitcher.get(), &TClientOptionsModeSwitcher::configureSidebarFromClientOptions,
        m_pSidebarWidgetsManager.get(), &TSidebarWidgetsManager::restoreSidebarConfigurationFromOptions);
    connect(m_pClientOptionsModeSwitcher.get(), &TClientOptionsModeSwitcher::configureSidebarFromClientOptions,
        m_pSidebarPanelsManager.get(), &TSidebarPanelsManager::reorderPanelsFromOptions);
}

void TGameClient::onFullscreenModeEntered()
{
    try {
        if (m_pMapWindowController) {
            // The full screen changes the space for the map without a change of session or
            // options, so the scale has to be worked out again on request.
            m_pMapWindowController->refreshScale();
        }
    } catch (const std::exception& Error) {
        reportFailure("Scaling the map for the full screen failed:", Error);
    }
}

// Creates the map view in its pane and gives it the current session, which may be null.
void TGameClient::createMapWindow()
{
    QQuickItem* pPane = m_pGameWindowController->findItem(QStringLiteral("mapWindowPane"));
    m_pMapWindowController = std::make_shared<zarno::gamewindow::TMapWindowController>(
        m_pQmlEngine, pPane, clientOptions(), m_pMouseInputToGameActionMapper, m_pLenshelpManager);
    m_pMapWindowController->setGameSession(m_pPrimaryGameSession);
    // At this point no sidebar listens yet. createSidebars() announces the width once more after
    // it has connected the sidebar manager.
    m_pMapWindowController->onUnusedWidthChanged();
}

// Decides between closing at once and asking first. The question differs by session: a tutorial
// offers leaving or staying, another session also a logout. The answer comes later in
// onConfirmOrCancelExitGame(), so nothing is saved or closed while the box is open.
void TGameClient::onExitClientRequested()
{
    using zarno::gamewindow::TMessageDialogButton;
    try {
        // Without a session, or before the game window exists, the client closes at once without asking.
        if (!m_pPrimaryGameSession || !m_pExitDialog) {
            closeAfterSaving();
            return;
        }
        // Leaving the tutorial can only end the client: there is no character to log out.
        if (dynamic_cast<zarno::game::TTutorialSessiondumpGameSession*>(m_pPrimaryGameSession.get()) != nullptr) {
            // Escape counts as Cancel in both boxes. In the tutorial the key does not reach the
            // box on its own, because the overlay's filter takes all keyboard input, and the call
            // after this one makes up for that.
            m_pExitDialog->showMessage(qtTrId("warning"), qtTrId("quit_game_end_tutorial_warning"),
                { TMessageDialogButton(TMessageDialogButton::OK, qtTrId("quit_game_exit_button")),
                    TMessageDialogButton(
                        TMessageDialogButton::CANCEL, qtTrId("cancel"), TMessageDialogButton::ESCAPE_KEY) });
            letSwallowedEscapeAnswerExitQuestion();
            return;
        }
        // Each button carries its own keys: E exits, Return or Enter logs out and Escape cancels.
        // The default keys therefore lead to the milder answer, which keeps the client open.
        m_pExitDialog->showMessage(qtTrId("warning"), qtTrId("quit_game_logout_warning"),
            { TMessageDialogButton(TMessageDialogButton::OK, qtTrId("quit_game_exit_button"),
                  QList<QKeySequence> { QKeySequence(Qt::Key_E) }),
                TMessageDialogButton(TMessageDialogButton::USER_DEFINED, qtTrId("quit_game_logout_button"),
                    TMessageDialogButton::RETURN_AND_ENTER_KEYS),
                TMessageDialogButton(
                    TMessageDialogButton::CANCEL, qtTrId("cancel"), TMessageDialogButton::ESCAPE_KEY) });
    } catch (const std::exception& Error) {
        reportFailure("Closing the client failed:", Error);
    }
}

// While the tutorial holds the keys, its filter discards them and only signals that Escape was
// pressed. This connects that signal to the exit question, so the key still answers it.
void TGameClient::letSwallowedEscapeAnswerExitQuestion()
{
    // Removes the connection of an earlier question first. With two in place, one key press would
    // answer the box twice.
    disconnect(m_ExitQuestionEscapeConnection);
    if (!m_pEventFilterManager) {
        return;
    }
    // The message dialog answers a key it is given as it answers one of its own; its answer ends in a guarded slot.
    auto* pExitDialog = m_pExitDialog.get();
    // The connection is stored because it must end with the question; the dialog's dialogClosed
    // signal cuts it. The dialog is the receiver, so it also ends if the dialog is destroyed.
    m_ExitQuestionEscapeConnection = connect(m_pEventFilterManager->discardAllKeyboardInputFilter(),
        &zarno::input::TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter::escapePressed, pExitDialog,
        &zarno::gamewindow::TMessageDialogController::onDialogEscapeKeyPressed);
}

// The orderly way out: write to disk, drop the session, then report that the client can be closed.
// The saving comes first because dropping the session takes its world map away from the minimap's
// tiles.
void TGameClient::closeAfterSaving()
{
    saveAndWaitForDiskWork();
    // The primary session goes before the client does.
    changePrimaryGameSession(nullptr);
    Q_EMIT clientReadyToClose();
}

void TGameClient::connectClientToGameserverWithExistingCredentials()
{
    connectClientToGameserver(false);
}

void TGameClient::connectClientToGameserverAgain()
{
    connectClientToGameserver(true);
}

// Prepares an attempt and leaves the rest to onConnectClientToGameserver(). Again tells a repeated
// attempt from a first one, which matters only for a character with a tutorial.
void TGameClient::connectClientToGameserver(bool Again)
{
    try {
        if (m_pPrimaryGameSession) {
            // Another character while one is in play: the running session quits first, and the disconnect
            // reaction, which records the wish to reconnect, brings the client back here once it has gone.
            if (m_pGameSessionDisconnectReactionController
                && !m_pGameSessionDisconnectReactionController->isQuitRequested()) {
                // Sent only while no quit has been asked for, so several clicks on a character do
                // not send several quits. Without the disconnect reaction nothing would bring the
                // client back here, so no quit is sent in that case either.
                Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionQuitGame>(0));
            }
            return;
        }
        // Stored in a member because the timer below calls a slot without arguments.
        // onConnectClientToGameserver() takes it out and resets it.
        m_connectingAgain = Again;
        if (m_pConnectingDialog) {
            m_pConnectingDialog->showMessage(qtTrId("connecting_caption"), qtTrId("connecting_description"),
                zarno::gamewindow::cancelMessageDialogButtons());
        }
        // The dialog is drawn before the sessions are built.
        m_connectionPending = true;
        // The pending flag, not the timer, decides whether the attempt is still wanted: a Cancel
        // clears the flag, and the timer then fires without effect.
        QTimer::singleShot(0, this, &TGameClient::onConnectClientToGameserver);
    } catch (const std::exception& Error) {
        reportFailure("Connecting to the game world failed:", Error);
    }
}

void TGameClient::onRequestCreateAccount()
{
    try {
        if (m_pCreateAccountDialogController) {
            m_pCreateAccountDialogController->showDialog();
        }
    } catch (const std::exception& Error) {
        reportFailure("Opening the account creation failed:", Error);
    }
}

void TGameClient::onRequestLoginWithCredentials(QString EMailAddress, QString Password)
{
    try {
        if (m_pAuthenticationProcessController) {
            // The login controller does the work and reports a chosen character later. The same
            // slot serves the start screen's form and a newly created account.
            m_pAuthenticationProcessController->loginWithCredentials(EMailAddress, Password);
        }
    } catch (const std::exception& Error) {
        reportFailure("Starting the login failed:", Error);
    }
}

// Fills the queue for the chosen character and starts its first entry. For a tutorial character
// the first attempt queues the replay and then the world; a repeated attempt queues the world
// alone.
void TGameClient::onConnectClientToGameserver()
{
    try {
        // A Cancel answered before this pass of the event loop has ended the attempt already.
        if (!std::exchange(m_connectionPending, false)) {
            return;
        }
        // Read and reset in one step, so the mark applies to this attempt and a later one started
        // normally counts as a first one.
        const bool ConnectingAgain = std::exchange(m_connectingAgain, false);
        m_gameSessionQueue.clear();
        if (m_pAuthenticationProcessController) {
            const zarno::authentication::TLoginCredentials Account
                = m_pAuthenticationProcessController->getLoginCredentials();
            const std::vector<zarno::authentication::TCharacterLoginData> Characters
                = m_pAuthenticationProcessController->getSelectedCharacterLoginData();
            // One character at a time; anything else queues nothing and the player cancels.
            if (Characters.size() == 1) {
                // The descriptions come in the order in which they are to be played, and the loop
                // keeps that order.
                for (auto& pMetaInfo : createGameSessionMetaInfos(Account, Characters.front())) {
                    // The tutorial plays once a login; the attempts after it try the world alone, so that the nine
                    // of them run on one count to the failure box and the recording is not fetched again.
                    if (ConnectingAgain
                        && pMetaInfo->kind() == zarno::game::TGameSessionMetaInfo::TutorialSessiondumpKind) {
                        continue;
                    }
                    m_gameSessionQueue.push_back(std::move(pMetaInfo));
                }
            }
        }
        // With nothing queued this returns at once, and the connecting box stays up with its
        // Cancel button.
        autoconnectNextGameSessionInQueue();
    } catch (const std::exception& Error) {
        reportFailure("Connecting to the game world failed:", Error);
    }
}

void TGameClient::onAbortConnectClientToGameserver()
{
    try {
        // No character switch follows a cancelled connection.
        if (m_pGameSessionDisconnectReactionController) {
            m_pGameSessionDisconnectReactionController->setQuitRequested(false);
        }
        // The Cancel ends the whole login: a connection not yet begun is not begun, the world queued behind a
        // loading tutorial does not follow it, and a session still loading what it needs stops.
        m_connectionPending = false;
        // Must be empty before onGameSessionDisconnected() is called below, because that slot
        // starts the next queued session when it finds one.
        m_gameSessionQueue.clear();
        // Emptying the member is the sign that initializeUnlessCancelled() looks for after its
        // wait. The local copy keeps the session alive while it is stopped.
        if (const auto pInitializing = std::exchange(m_pInitializingGameSession, nullptr)) {
            pInitializing->stop();
        }
        if (m_pConnectingDialog) {
            m_pConnectingDialog->closeDialog();
        }
        // Tears down what was started as a disconnection would, then offers the characters again.
        onGameSessionDisconnected();
        // Comes last, when the session is gone and the box is closed, so the character list is the
        // only thing left on the screen. It also runs when no session had been started yet.
        onShowCharacterSelectionDialogRequested();
    } catch (const std::exception& Error) {
        reportFailure("Cancelling the connection failed:", Error);
    }
}

// The connection stands, so the login part is finished. The frame-drop log and the options upload
// take their names from the login controller and exist only while the tracking is switched on.
void TGameClient::onGameSessionConnected()
{
    try {
        if (!m_pAuthenticationProcessController) {
            return;
        }
        m_pAuthenticationProcessController->stopLoginProcess();
        if (m_pFpsDropsLogger) {
            const auto Characters = m_pAuthenticationProcessController->getSelectedCharacterLoginData();
            // An empty selection clears the names, so that drops are not attributed to the
            // character of an earlier session.
            m_pFpsDropsLogger->setCharacterName(Characters.empty() ? QString() : Characters.front().CharacterName);
            m_pFpsDropsLogger->setWorldName(Characters.empty() ? QString() : Characters.front().WorldName);
        }
        if (m_pClientOptionsUploader) {
            m_pClientOptionsUploader->upload(
                m_pAuthenticationProcessController->getLoginCredentials().EMail, clientOptions()->toCompressedBase64());
        }
    } catch (const std::exception& Error) {
        reportFailure("Taking in the connected session failed:", Error);
    }
}

// Sets what live sessions, replays and tutorials have in common. Without a configuration the
// fields keep their defaults, but the queue configuration is created in either case, so a session
// can rely on the pointer.
void TGameClient::fillSessionMetaInfoFromConfiguration(zarno::game::TGameSessionMetaInfo& MetaInfo) const
{
    auto pQueueConfiguration = std::make_shared<zarno::protocol::TProtocolMessageQueueConfiguration>();
    if (m_pConfig) {
        MetaInfo.MaximumNumberOfEffects = static_cast<qint32>(m_pConfig->getMaximumNumberOfEffects());
        MetaInfo.AmbientLightChangeDuration = m_pConfig->getMillisecondsForAmbientLightChange();
        MetaInfo.MaximumChatBacklogLength = static_cast<qint32>(m_pConfig->getMaxChatBacklogLength());
        // Both lags are given in milliseconds and wrapped in a typed duration, so they cannot be
        // taken for another unit later on.
        pQueueConfiguration->simulatedGameclientLag = std::chrono::milliseconds(m_pConfig->getSimulatedGameclientLag());
        pQueueConfiguration->simulatedGameserverLag = std::chrono::milliseconds(m_pConfig->getSimulatedGameserverLag());
    }
    MetaInfo.pProtocolMessageQueueConfiguration = pQueueConfiguration;
}

// Builds the descriptions for one character, in playing order. The result holds the live world in
// any case and before it the tutorial when the character has one and a recording is listed. It
// also clears a leftover mark in the disconnect reaction, so it is not free of side effects
// although it is const.
std::vector<std::shared_ptr<zarno::game::TGameSessionMetaInfo>> TGameClient::createGameSessionMetaInfos(
    const zarno::authentication::TLoginCredentials& Account,
    const zarno::authentication::TCharacterLoginData& Character) const
{
    auto pLive = std::make_shared<zarno::game::TGameserverGameSessionMetaInfo>();
    fillSessionMetaInfoFromConfiguration(*pLive);
    // A new login: whatever end the last session expected is over.
    if (m_pGameSessionDisconnectReactionController) {
        m_pGameSessionDisconnectReactionController->clearSessionEndExpected();
    }
    if (m_pConfig) {
        // Only the live session walks by the configured movement values; a replay keeps its defaults.
        pLive->pPlayerMovementConfiguration->MaxMillisecondsToFinishCurrentMovementBeforeSendNext
            = static_cast<::shared::TMilliseconds>(
                m_pConfig->getMaxMillisecondsToFinishCurrentMovementBeforeSendNext());
        pLive->pPlayerMovementConfiguration->MinPercentageOfCurrentMovementBeforeSendNext
            = m_pConfig->getMinPercentageOfCurrentMovementBeforeSendNext();
    }
    // Everything the server asks for is copied, so the description stays complete if the login
    // controller changes or forgets its credentials while a tutorial is still playing.
    zarno::authentication::TGameserverLoginRequestData& Login = pLive->LoginRequestData;
    Login.EMail = Account.EMail;
    Login.Password = Account.Password;
    Login.TwoFactorToken = Account.TwoFactorToken;
    Login.EMailCode = Account.EMailCode;
    Login.StayLoggedIn = Account.StayLoggedIn;
    Login.SessionKey = Account.SessionKey;
    Login.CharacterLoginData = Character;
    // An empty text when there is no asset manager; otherwise the checksum of the installed
    // assets, sent along with the login.
    Login.AssetsVersion = m_pAssetManager ? m_pAssetManager->assetsChecksum() : QString();

    std::vector<std::shared_ptr<zarno::game::TGameSessionMetaInfo>> MetaInfos;
    if (Character.Tutorial) {
        // A tutorial that cannot be prepared is left out and the character goes straight to its
        // world, so a missing recording does not keep a new player out.
        if (auto pTutorial = createTutorialMetaInfo(Account, Character)) {
            MetaInfos.push_back(std::move(pTutorial));
        }
    }
    // A tutorial character replays the tutorial first; the queue then connects it to its world.
    MetaInfos.push_back(std::move(pLive));
    return MetaInfos;
}

// Describes the replay of the first recording in the catalogue. Null means that the catalogue
// holds none, which also covers a catalogue that could not be read into any entry. A file-system
// helper is needed for reading it.
std::shared_ptr<zarno::game::TGameSessionMetaInfo> TGameClient::createTutorialMetaInfo(
    const zarno::authentication::TLoginCredentials& Account,
    const zarno::authentication::TCharacterLoginData& Character) const
{
    zarno::sessiondump::TSessiondumpCatalog Catalog;
    zarno::sessiondump::parseSessiondumpCatalog(Catalog, zarnoFileSystemHelper()->readTutorialCatalog());
    if (Catalog.entries.empty()) {
        qCWarning(lcClient) << "The tutorial catalogue lists no recording; the character goes to its world at once.";
        return nullptr;
    }
    const zarno::sessiondump::TSessiondumpCatalog::TEntry& First = Catalog.entries.front();
    auto pTutorial = std::make_shared<zarno::game::TTutorialSessiondumpGameSessionMetaInfo>();
    fillSessionMetaInfoFromConfiguration(*pTutorial);
    zarno::sessiondump::TSessiondumpDescription& Description = pTutorial->SessiondumpDescription;
    Description.Url = First.url;
    Description.HintsUrl = First.hintsUrl;
    Description.FileSize = First.fileSize;
    Description.DurationMilliseconds = First.durationMilliseconds;
    // The mode only says whether hints accompany the recording, 1 with and 0 without. The
    // description has the tutorial type either way, so the session is a tutorial even with mode 0.
    Description.Mode = First.hasHints ? 1 : 0;
    pTutorial->CharacterName = Character.CharacterName;
    pTutorial->IsMale = Character.IsMale;
    pTutorial->TutorialProgressUrl = m_pConfig ? m_pConfig->getTutorialProgressWebServiceUrl() : QUrl();
    // The progress service only needs to tell runs apart: the login's session key is a credential and stays here.
    static const QString ClientSessionId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The identifier is made once per run of the process and reused, so several tutorials of one
    // run share it. It has no connection with the login.
    pTutorial->ClientSessionId = ClientSessionId;
    if (m_pConfig) {
        pTutorial->HintsDownloadTimeoutMilliseconds = int(m_pConfig->getTutorialHintsTimeoutMilliseconds());
    }
    return pTutorial;
}

void TGameClient::onGameSessionLoginSuccessful()
{
    try {
        nameCharacterInTitleAndCrashReport();
    } catch (const std::exception& Error) {
        reportFailure("Taking in the login failed:", Error);
    }
}

// Puts the character's name into the window title and, together with the world, into the crash
// report. It follows a successful login, when the name is certain, and falls back to clearing both
// when no session or no character is there.
void TGameClient::nameCharacterInTitleAndCrashReport()
{
    const auto Characters = m_pAuthenticationProcessController
        ? m_pAuthenticationProcessController->getSelectedCharacterLoginData()
        : std::vector<zarno::authentication::TCharacterLoginData>();
    if (!m_pPrimaryGameSession || Characters.empty()) {
        forgetCharacterInTitleAndCrashReport();
        return;
    }
    const zarno::authentication::TCharacterLoginData& Character = Characters.front();
    if (m_pPlaceholderItem != nullptr) {
        // Only the extension of the title is set; the base title from the constructor stays, and
        // forgetCharacterInTitleAndCrashReport() removes the extension again.
        m_pPlaceholderItem->setProperty("windowTitleExtension", Character.CharacterName);
    }
    auto& Fields = ::shared::TCrashHandler::instance().fields();
    Fields.set(QStringLiteral("Character"), Character.CharacterName);
    Fields.set(QStringLiteral("Server"), Character.WorldName);
}

// The moment the player's creature exists in the world. The sidebars are checked, the character's
// hotkeys chosen and the frame-drop log told of the position, and then the change from the start
// screen to the game view is scheduled.
void TGameClient::onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<zarno::creatures::TCreature> pPlayer)
{
    try {
        // The player stands in the world: the sidebars fit their widgets into the height they have now.
        if (m_pSidebarManager) {
            for (const auto& Entry : m_pSidebarManager->sidebars()) {
                Q_EMIT Entry.second->checkBounds();
            }
        }
        // The creature comes as a weak pointer and may be gone already. Hotkeys and position are
        // then skipped, but the game view is still shown.
        if (const auto pCreature = pPlayer.lock()) {
            // The character's own hotkey set, when the options switch sets automatically.
            gameActionRouter()->getInternalRouter()->handleGameActionInternal(
                std::make_shared<zarno::input::TGameActionTryToSwitchHotkeySet>(pCreature->getName()));
            if (m_pFpsDropsLogger) {
                // Frame drops are reported with where the player stood.
                auto* pLogger = m_pFpsDropsLogger.get();
                // Queued, with the logger as the receiver: the position is delivered outside the
                // creature's own update, and Qt drops the connection and waiting calls when the
                // logger is destroyed. The raw pointer in the lambda is therefore not used after
                // it.
                connect(
                    pCreature.get(), &zarno::creatures::TCreature::positionWasUpdated, pLogger,
                    [pLogger](zarno::worldmap::TWorldMapCoordinate Position) { pLogger->setPlayerPosition(Position); },
                    Qt::QueuedConnection);
            }
        }
        // The game view replaces the start screen on the next pass, once the player stands in the world; a session
        // that has gone by then (the world closed right after sending the player) leaves the start screen as it is.
        const std::weak_ptr<zarno::game::IGameSession> pEntered = m_pPrimaryGameSession;
        // Holds the session only weakly, so the short wait does not prolong its life. If the
        // session was replaced meanwhile, the comparison fails and the new session shows the view
        // with its own player.
        QTimer::singleShot(0, this, [this, pEntered]() {
            try {
                if (!m_pPrimaryGameSession || m_pPrimaryGameSession != pEntered.lock()) {
                    return;
                }
                if (m_pConnectingDialog) {
                    m_pConnectingDialog->closeDialog();
                }
                if (m_pGameWindowController) {
                    m_pGameWindowController->showGameScreen();
                }
            } catch (const std::exception& Error) {
                reportFailure("Showing the game view failed:", Error);
            }
        });
    } catch (const std::exception& Error) {
        reportFailure("Taking in the player's creature failed:", Error);
    }
}

void TGameClient::onGameSessionLoginAdvice(QString LoginAdvice)
{
    try {
        if (!m_pLoginAdviceDialog) {
            return;
        }
        // The server's words as they came: never read as markup.
        m_pLoginAdviceDialog->setMessageDialogTextFormat(zarno::gamewindow::TMessageDialogController::PLAIN_TEXT);
        // The box closes itself on a click and waits for nothing, so the login goes on behind it.
        m_pLoginAdviceDialog->showMessage(
            qtTrId("login_advice_dialog_caption"), LoginAdvice, zarno::gamewindow::okMessageDialogButtons());
    } catch (const std::exception& Error) {
        reportFailure("Showing the login advice failed:", Error);
    }
}

// Connected for live sessions only. It removes the connecting box, so that the error shown by the
// disconnect reaction does not compete with a box that offers to cancel an attempt that has
// already failed.
void TGameClient::onGameSessionLoginError(QString LoginError)
{
    // The disconnect reaction shows the error itself.
    Q_UNUSED(LoginError)
    try {
        if (m_pConnectingDialog) {
            m_pConnectingDialog->closeDialog();
        }
    } catch (const std::exception& Error) {
        reportFailure("Closing the connecting dialog failed:", Error);
    }
}

// What the end of a session, a failed connection and a Cancel have in common. It closes the
// dialogs tied to the old session and stops the keyboard, then takes one of three ways: the next
// queued session, the start screen, or the login of another character.
void TGameClient::onGameSessionDisconnected()
{
    try {
        // A second report of the same end finds no session and changes nothing, so it cannot start
        // a queued session or log in twice.
        if (!m_pPrimaryGameSession) {
            return;
        }
        // The offers of the outfit and podium dialogs were the old session's; the marker and list edits go too, and a
        // move waiting for the stash question is dropped, so that a late Yes sends nothing into the next session.
        using zarno::gamewindow::TDialogControllerBase;
        // The controllers have different types and are held by different kinds of pointers, so
        // each is cast to the common base for the loop. Casting a null pointer gives null, which
        // the loop skips for dialogs not created yet.
        for (auto* pDialog : { static_cast<TDialogControllerBase*>(m_pConnectingDialog.get()),
                 static_cast<TDialogControllerBase*>(m_pEditMinimapMarkerDialogController.get()),
                 static_cast<TDialogControllerBase*>(m_pSelectOutfitDialogController.get()),
                 static_cast<TDialogControllerBase*>(m_pConfigureCreaturePodiumDialogController.get()),
                 static_cast<TDialogControllerBase*>(m_pLoginAdviceDialog.get()),
                 static_cast<TDialogControllerBase*>(m_pWhiteBlacklistDialogController.get()),
                 static_cast<TDialogControllerBase*>(m_pConfirmMoveObjectToStashDialogController.get()),
                 static_cast<TDialogControllerBase*>(m_pTutorialHintDialogController.get()) }) {
            if (pDialog != nullptr) {
                pDialog->closeDialog();
            }
        }
        // Held keys no longer walk anybody; the next session start connects both again.
        if (m_pKeyboardStatusStorage) {
            disconnect(m_pKeyboardStatusStorage.get(), &zarno::input::TKeyboardStatusStorage::changed, this,
                &TGameClient::onKeyboardStatusStorageChanged);
            disconnect(m_pKeyboardStatusStorage.get(), &zarno::input::TKeyboardStatusStorage::checkForChangeAfterDelay,
                this, &TGameClient::checkKeyboardStatusStorageAfterDelay);
        }
        if (m_pSpellInfoStorage) {
            // Changes to spells belong to the character that has left; the next one starts from
            // the unmodified table.
            m_pSpellInfoStorage->clearSpellModifications();
        }
        // A queued session follows at once; title and crash fields change with its login.
        if (!m_gameSessionQueue.empty()) {
            // The old session is still primary here; autoconnectNextGameSessionInQueue() replaces
            // it. This is how a tutorial is followed by its live world without the start screen in
            // between.
            autoconnectNextGameSessionInQueue();
            return;
        }
        changePrimaryGameSession(nullptr);
        forgetCharacterInTitleAndCrashReport();
        // A character switch under way: the next character logs in now that the old one has gone. The wish is
        // taken as it is read, so that a failed or waiting login of the new character does not log in again.
        if (m_pGameSessionDisconnectReactionController
            && m_pGameSessionDisconnectReactionController->isQuitRequested()) {
            // Cleared before the new login begins. connectClientToGameserver() finds no primary
            // session at this point, so it starts the attempt instead of asking for another quit.
            m_pGameSessionDisconnectReactionController->setQuitRequested(false);
            connectClientToGameserverWithExistingCredentials();
        }
    } catch (const std::exception& Error) {
        reportFailure("Reacting to the disconnection failed:", Error);
    }
}

// Undoes what the login and the session wrote, including the position and the addresses set
// elsewhere, so a crash on the start screen is not reported with a character that is no longer in
// play. Removing a field that was not set is expected here.
void TGameClient::forgetCharacterInTitleAndCrashReport()
{
    if (m_pPlaceholderItem != nullptr) {
        m_pPlaceholderItem->setProperty("windowTitleExtension", QString());
    }
    auto& Fields = ::shared::TCrashHandler::instance().fields();
    for (const char* Name : { "Character", "Server", "Position", "UnprotectedWorldAddress", "ProtectedWorldAddress" }) {
        Fields.remove(QString::fromLatin1(Name));
    }
}

void TGameClient::onShowCharacterSelectionDialogRequested()
{
    try {
        if (m_pAuthenticationProcessController) {
            // The list shows the played character as it is now (level, outfit, daily reward), not as the login found
            // it.
            if (const auto pLoginRequestUploader = m_pAuthenticationProcessController->loginRequestUploader()) {
                pLoginRequestUploader->updateCharacterFromGameSession();
            }
            // Called after the update above, so the list is built from the refreshed character. It
            // returns to the selection whether or not there was a session to update from.
            m_pAuthenticationProcessController->returnToCharacterSelection();
        }
    } catch (const std::exception& Error) {
        reportFailure("Showing the character selection failed:", Error);
    }
}

// The box stays open on a click, so it is closed here for each answer. Exit saves and closes the
// client, logout sends the quit action to the session, and Cancel needs nothing more than the
// closed box.
void TGameClient::onConfirmOrCancelExitGame(
    zarno::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier)
{
    using zarno::gamewindow::TMessageDialogButton;
    try {
        m_pExitDialog->closeDialog();
        if (ButtonIdentifier == TMessageDialogButton::OK) {
            closeAfterSaving();
        } else if (ButtonIdentifier == TMessageDialogButton::USER_DEFINED) {
            // A logout: the client stays open and the disconnection leads back to the character selection.
            Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionQuitGame>(true));
        }
    } catch (const std::exception& Error) {
        reportFailure("Answering the exit question failed:", Error);
    }
}

// Follows the login controller's decision. Switching off destroys the history, its uploader and
// the drop log, and prepareFrame() skips them from then on; switching on builds all three anew.
void TGameClient::onFpsTrackingActiveChanged(bool FpsTrackingActive)
{
    try {
        if (!FpsTrackingActive) {
            // Samples not sent yet go with the history; the timers reach nobody until tracking comes back.
            m_pFpsHistory.reset();
            m_pFpsHistoryController.reset();
            m_pFpsDropsLogger.reset();
            return;
        }
        startFpsTracking();
    } catch (const std::exception& Error) {
        reportFailure("Switching the frame-rate tracking failed:", Error);
    }
}

// Builds the frame-rate tracking: prepareFrame() counts frames, one timer turns the count into
// samples, and another sends them. The timers are members, while the objects they reach are new
// each time, so the old connections disappear together with the old objects.
void TGameClient::startFpsTracking()
{
    const auto pCounter = std::make_shared<::systemsurvey::TFPSCounter>(m_pClockService);
    m_pFpsHistory = std::make_shared<::systemsurvey::TFPSHistory>(pCounter, m_pClockService);
    // The factory without an argument supplies a configuration of its own, so the rates below are
    // read from Factory.config() and not from m_pConfig, which may be null.
    const TServiceFactory Factory = m_pConfig ? TServiceFactory(m_pConfig) : TServiceFactory();
    m_pFpsHistoryController = std::make_shared<::systemsurvey::TFPSHistoryController>(
        Factory.createFpsHistoryUploader(), m_pFpsHistory, zarno::config::activeRenderer);
    const auto pConfig = Factory.config();
    const qint64 UploadRateSeconds = pConfig->getFpsUploadRateSec();
    const qint64 SampleRateMilliseconds = pConfig->getFpsSampleRateMsec();

    // The sample rate is already in milliseconds, and the upload rate below is in seconds. Both
    // pass through clientTimerInterval(), which keeps them within the range of a QTimer.
    m_fpsSampleTimer.setInterval(clientTimerInterval(SampleRateMilliseconds));
    connect(&m_fpsSampleTimer, &QTimer::timeout, m_pFpsHistory.get(),
        &::systemsurvey::TFPSHistory::sampleCurrentFPSInformationAndClearFPSCounter);
    m_fpsSampleTimer.start();

    // Besides the period, the history goes out when the session ends and before the client closes.
    const auto* pController = m_pFpsHistoryController.get();
    // Multiplied in 64 bits and limited afterwards: 300 seconds become 300,000 ms. Done in an int,
    // a very long configured period would overflow before it could be limited.
    m_fpsUploadTimer.setInterval(clientTimerInterval(UploadRateSeconds * 1000));
    connect(&m_fpsUploadTimer, &QTimer::timeout, pController,
        &::systemsurvey::TFPSHistoryController::uploadHistoryAndClearIt);
    connect(this, &TGameClient::currentGamesessionDisconnected, pController,
        &::systemsurvey::TFPSHistoryController::uploadHistoryAndClearIt);
    // Connected to the client's own signal, so the upload is started on each way out that emits
    // clientReadyToClose, without those ways knowing of the tracking.
    connect(this, &TGameClient::clientReadyToClose, pController,
        &::systemsurvey::TFPSHistoryController::uploadHistoryAndClearIt);
    m_fpsUploadTimer.start();

    m_pFpsDropsLogger = std::make_shared<zarno::game::FPSDropsLogger>(
        pConfig->getFpsHistoryRecipientUrl(), m_pClientOptions, m_pClockService);
    if (const auto pDialogStack = zarno::gamewindow::TDialogStackController::instance()) {
        // The drop log learns when a dialog is visible. The dialog stack is a process-wide
        // instance, and without it the log works without that knowledge.
        connect(pDialogStack.get(), &zarno::gamewindow::TDialogStackController::dialogVisible, m_pFpsDropsLogger.get(),
            &zarno::game::FPSDropsLogger::onDialogVisibleChanged);
    }
}

void TGameClient::onOptionsTrackingActiveChanged(bool OptionsTrackingActive)
{
    try {
        if (!OptionsTrackingActive) {
            // Dropping the uploader also forgets that it has sent, so switching the tracking off
            // and on again allows one more upload at the next connection.
            m_pClientOptionsUploader.reset();
            return;
        }
        // An uploader sends once; a second switch-on must not send the options again.
        if (!m_pClientOptionsUploader) {
            const QUrl Recipient = m_pConfig ? m_pConfig->getFpsHistoryRecipientUrl() : QUrl();
            m_pClientOptionsUploader = std::make_shared<zarno::config::TClientOptionsUploader>(Recipient);
        }
    } catch (const std::exception& Error) {
        reportFailure("Switching the options tracking failed:", Error);
    }
}

// Looks for a dump left by an earlier run and offers to send it. Only the oldest is offered; as
// onSendCrashReportRequested() deletes all dumps afterwards, the newer ones are not offered one by
// one.
void TGameClient::offerPendingCrashReport()
{
    const auto pHelper = zarnoFileSystemHelper();
    const QString DumpPath = pHelper->getOldestCrashDumpPath();
    if (DumpPath.isEmpty()) {
        return;
    }
    const auto pReportData = std::make_shared<::shared::TCrashReportData>(pHelper->readCrashDumpJson(DumpPath));
    // The session file that belongs to the dump lies in the same directory, and its name is
    // derived from that of the dump. It need not exist; it is read only if present.
    const QString SessionPath
        = pHelper->getFilePath(zarno::shared::EDirectory::CRASH_DUMP, pHelper->getCrashDumpSessionFileName(DumpPath));
    // Kept as a member because the player answers later and the upload runs on after that.
    m_pCrashReportSender = std::make_shared<::shared::TCrashReportSender>(DumpPath, SessionPath, pReportData);
    // The dialog edits the very data the sender uploads.
    if (m_pCrashReportDialogController) {
        m_pCrashReportDialogController->showDialog(pReportData);
    }
}

void TGameClient::onSendCrashReportRequested(bool SendFullReport)
{
    try {
        // Only the crash-report dialog calls this, and it is shown only with a pending dump.
        if (!m_pCrashReportSender) {
            qCWarning(lcClient) << "No crash report is pending.";
            return;
        }
        const auto pHelper = zarnoFileSystemHelper();
        QByteArray DumpData;
        QByteArray SessionData;
        // A short report leaves both byte arrays empty, and the files are not even read. Only the
        // fields that the dialog showed are then available to the sender.
        if (SendFullReport) {
            DumpData = pHelper->readFileIfExists(m_pCrashReportSender->dumpFilePath());
            SessionData = pHelper->readFileIfExists(m_pCrashReportSender->sessionFilePath());
        }
        const QUrl Url = m_pConfig ? m_pConfig->getUrl(QStringLiteral("crashReportUrl"), QUrl()) : QUrl();
        // The contents of the dumps are read into memory before this call, so deleting the files
        // afterwards does not affect an upload still under way.
        m_pCrashReportSender->send(Url, SendFullReport, DumpData, SessionData);
        // The dumps go now, whatever becomes of the upload: a report is offered once.
        pHelper->deleteAllCrashDumps();
    } catch (const std::exception& Error) {
        reportFailure("Sending the crash report failed:", Error);
    }
}

void TGameClient::onStartTargetSelection()
{
    try {
        // The game window publishes the controller when it builds its view; before that nothing can be picked.
        QObject* pPublished = m_pQmlEngine != nullptr
            ? m_pQmlEngine->rootContext()
                  ->contextProperty(QStringLiteral("zarnoTargetSelectionController"))
                  .value<QObject*>()
            : nullptr;
        // The property may be missing, null or of another type; in each case the cast gives null
        // and the request is dropped without an error.
        if (auto* pController = qobject_cast<zarno::gamewindow::TTargetSelectionController*>(pPublished)) {
            pController->startTargetSelection();
        }
    } catch (const std::exception& Error) {
        reportFailure("Starting the target selection failed:", Error);
    }
}

// Asks for a later look at the keys, for example to see whether a second key completes a diagonal
// step. The delay is limited before the cast: -5 becomes 0, and anything above the range of an int
// becomes the longest possible wait.
void TGameClient::checkKeyboardStatusStorageAfterDelay(::shared::TMilliseconds Delay)
{
    // Each request gets its own timer; an earlier one is not cancelled.
    const int Milliseconds = static_cast<int>(std::clamp<::shared::TMilliseconds>(Delay, 0, INT_MAX));
    // Below two seconds the exact moment matters for walking, so the timer is precise; longer
    // waits use a coarse one, which wakes the machine less often.
    QTimer::singleShot(Milliseconds, Milliseconds < 2000 ? Qt::PreciseTimer : Qt::CoarseTimer, this,
        &TGameClient::onKeyboardStatusStorageChanged);
}

// Turns the state of the keys into a movement intent. The converter returns one only if it differs
// from the last, so both a key change and a delayed check can call this freely.
void TGameClient::onKeyboardStatusStorageChanged()
{
    if (!m_pKeyboardInputToGameActionConverter) {
        return;
    }
    // Auto-repeated presses leave the intent as it is and publish nothing.
    if (auto pIntent = m_pKeyboardInputToGameActionConverter->takeChangedIntent()) {
        Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionPlayerMovementIntent>(std::move(pIntent)));
    }
}

// Takes over the options of an older client. All values are converted into a separate object
// first, so the running options stay as they were unless the file could be read.
void TGameClient::convertStandaloneClientConfig(QString ConfigFile)
{
    if (ConfigFile.isEmpty()) {
        return;
    }
    try {
        zarno::config::TStandAloneClientConfigConverter Converter(appearanceInstanceFactory());
        // An unreadable file would convert to all defaults and reset the user's options; it changes nothing.
        if (!Converter.convertFile(ConfigFile)) {
            qCWarning(lcClient) << "Cannot open the older client's configuration file" << ConfigFile;
            return;
        }
        zarno::config::TClientOptions& Options = *m_pClientOptions;
        // The general values are copied first and the chat, the lists and the hotkeys are set
        // afterwards, as the converter holds those in objects of their own. The options object
        // itself stays the same, so the connections to it remain valid.
        Options.copyOptionValuesFrom(Converter.clientOptions());
        Options.setChatOptions(Converter.chatOptions());
        Options.setWhiteBlacklistOptions(Converter.whiteBlacklistOptions());
        Options.setHotkeyOptions(Converter.hotkeyOptions());
    } catch (const std::exception& Error) {
        qCCritical(lcClient) << "Importing the older client's configuration failed:" << Error.what();
    }
}

// Works in two halves: first all writes are handed over, then both disk workers are waited for.
// Waiting between the steps would only take longer, and waiting earlier would miss the later
// writes. The call blocks the GUI thread until the files are written.
void TGameClient::saveAndWaitForDiskWork()
{
    // The explored map, the markers and the news copy are written before the client goes; nothing else waits for
    // them. Tiles whose write failed earlier go first, so that a newer state of one lands after them, and the markers
    // are handed over again, since a write of theirs that failed is not tried again otherwise.
    if (m_pMinimapTileDiskIO) {
        m_pMinimapTileDiskIO->saveAgainTheTilesNotWritten();
    }
    if (m_pMinimapTileStorage) {
        // Follows the retry of failed tiles above. If a tile is in both groups, the older state is
        // written first and the newer one lands on top of it.
        m_pMinimapTileStorage->saveAllTilesToDisk();
    }
    if (m_pMinimapMarkerStorage) {
        m_pMinimapMarkerStorage->saveMarkersChangedSinceRead();
    }
    if (m_pNewsStorage) {
        m_pNewsStorage->saveToDisk();
    }
    // The tiles and the markers share this worker, so one wait covers both; the news have a worker
    // of their own and are waited for separately.
    if (m_pMinimapTileDiskIO) {
        m_pMinimapTileDiskIO->waitForAllDiskOperations();
    }
    if (m_pNewsDiskIO) {
        m_pNewsDiskIO->waitForDiskWork();
    }
}

// Reads a whole directory of the older client. The importer works on the client's own tile and
// marker storages, so what it finds appears in the running minimap, and the disk I/O takes it to
// the files.
void TGameClient::convertStandaloneClientMinimap(QString AutomapFolder)
{
    if (AutomapFolder.isEmpty()) {
        return;
    }
    try {
        zarno::minimap::TOlderMinimapImporter Importer(
            minimapTileStorage(), minimapMarkerStorage(), minimapTileDiskIO());
        Importer.importStandaloneClientDirectory(AutomapFolder);
    } catch (const std::exception& Error) {
        // Only logged and not shown as a popup, as with the other two imports. What was taken in
        // before the error stays in the storages.
        qCCritical(lcClient) << "Importing the older client's automap failed:" << Error.what();
    }
}

// The counterpart for a client that exported its minimap into a single file. It differs from the
// directory import only in the importer's method, so a change to the storages concerns both. An
// empty name means that the player chose no file.
void TGameClient::convertFlashClientMinimap(QString MinimapExportFile)
{
    if (MinimapExportFile.isEmpty()) {
        return;
    }
    try {
        zarno::minimap::TOlderMinimapImporter Importer(
            minimapTileStorage(), minimapMarkerStorage(), minimapTileDiskIO());
        Importer.importFlashClientFile(MinimapExportFile);
    } catch (const std::exception& Error) {
        qCCritical(lcClient) << "Importing the older client's minimap export failed:" << Error.what();
    }
}

} // namespace zarno::client
