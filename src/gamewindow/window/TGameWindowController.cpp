/*
 * Stands behind the main window's view: it switches between start screen and game screen, supplies
 * the start screen's hint, live counts, boosted creature and event schedule, and turns clicks into
 * game actions or signals. The constructor already shows the start screen, while the view comes
 * later with createGameWindowItem, so helpers that touch the window or the parent item test for
 * null. m_GameWindowState, empty for the start screen and INGAME for the game, decides whether a
 * switch changes anything. Settings live in the client options, whose change signals lead back to
 * the view; downloads answer later through slots.
 */
#include "gamewindow/window/TGameWindowController.h"

#include "config/QtRenderer.h"
#include "config/TClientOptions.h"
#include "cyclopedia/RaceTables.h"
#include "game/session/TBoostedCreatureRequestUploader.h"
#include "game/session/TGameActionRouter.h"
#include "game/session/TLiveInformationRequestUploader.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/pointer/TDragAndDropController.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gamewindow/pointer/TMouseCursorController.h"
#include "gamewindow/window/TStatusBarController.h"
#include "gamewindow/pointer/TTargetSelectionController.h"
#include "gameactions/EGameActionType.h"
#include "input/keyboard/TEventFilterManager.h"
#include "gameactions/actions/client/TGameActionOpenOptionsMenuDialog.h"
#include "gameactions/actions/client/TGameActionOpenUrl.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/sound/TGameActionSoundTrigger.h"
#include "news/TEventQMLEntry.h"
#include "qmlcomponents/ComponentCreation.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "qmlcomponents/scenegraph/TRenderDriver.h"
#include "shared/net/NetworkErrorLogText.h"
#include "shared/platform/IClockService.h"
#include "shared/platform/TCapsLockProbe.h"
#include "shared/text/WordCapitalization.h"

#include <QCoreApplication>
#include <QEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimeZone>

#include <algorithm>
#include <atomic>
#include <exception>

namespace zarno::gamewindow {

namespace {

const QString InGameState = QStringLiteral("INGAME");
const QString DragAndDropName = QStringLiteral("zarnoDragAndDropController");
const QString TargetSelectionName = QStringLiteral("zarnoTargetSelectionController");
// Wall-clock time in Berlin, compared with berlinNow(). At this time of day an event's first day
// begins to count and its last day stops counting.
const QTime ServerSaveTime(10, 0, 0);
// updateHint tests for more than this many whole seconds, so hints 3599 seconds old still come
// from the cache and those 3600 seconds old are downloaded again.
constexpr int HintCacheSeconds = 3599;
constexpr int LiveInformationIntervalMs = 600000;
constexpr int EventScheduleTickMs = 6000;

// The event's name is plain text from the web service and goes in escaped; its description is rich text already.
QString tooltipBlock(const zarno::news::TEventInformation& Event)
{
    // The two-argument form of arg() replaces both markers in one pass. With two chained calls, an
    // event named "50%2 off" would have its own "%2" filled in with the description.
    return QStringLiteral("<u>%1:</u><br>\n%2").arg(Event.name.toHtmlEscaped(), Event.description);
}

void appendTooltipBlock(QString& Tooltip, const zarno::news::TEventInformation& Event)
{
    if (!Tooltip.isEmpty()) {
        Tooltip += QStringLiteral("<br><br>\n");
    }
    Tooltip += tooltipBlock(Event);
}

void sortEventEntries(QList<QObject*>& Entries)
{
    // The casts are unchecked, so a list given to this function may hold nothing but
    // TEventQMLEntry objects. The stable sort leaves entries that compare equal in the order in
    // which the schedule delivered them.
    std::stable_sort(Entries.begin(), Entries.end(), [](const QObject* pLeft, const QObject* pRight) {
        return zarno::news::eventEntryLess(*static_cast<const zarno::news::TEventQMLEntry*>(pLeft),
            *static_cast<const zarno::news::TEventQMLEntry*>(pRight));
    });
}

zarno::sound::TSoundTriggerData gameWindowStateTrigger(bool BackgroundVisible)
{
    return zarno::sound::TGameWindowState { BackgroundVisible };
}

} // namespace

TGameWindowController::TGameWindowController(std::shared_ptr<zarno::game::TGameActionRouter> pGameActionRouter,
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory, QQmlEngine* pQmlEngine,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QObject* pParentItem,
    std::shared_ptr<zarno::input::TEventFilterManager> pEventFilterManager, QUrl HintsUrl, QUrl ClientWebServiceUrl,
    std::shared_ptr<::shared::QNetworkAccessManagerWrapper> pNetworkAccessManager,
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<::shared::IClockService> pClock, std::shared_ptr<zarno::shared::ICapsLockProbe> pCapsLockProbe,
    QString OperatingSystemWarningMessage)
    : m_pGameActionRouter(std::move(pGameActionRouter))
    , m_pAppearances(std::move(pAppearanceInstanceFactory))
    , m_pQmlEngine(pQmlEngine)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pParentItem(pParentItem)
    , m_pEventFilterManager(std::move(pEventFilterManager))
    , m_HintsUrl(std::move(HintsUrl))
    , m_HintDownloadPool(1, std::move(pNetworkAccessManager))
    , m_pClock(std::move(pClock))
    , m_pCapsLockProbe(pCapsLockProbe ? std::move(pCapsLockProbe) : std::make_shared<zarno::shared::TCapsLockProbe>())
    , m_OperatingSystemWarningMessage(std::move(OperatingSystemWarningMessage))
{
    // The uploaders are created in either case, so the getters can use them without a null test.
    // This flag only decides whether showStartScreen asks them to fetch anything.
    m_CanAskWebService = pFileSystemHelper != nullptr;
    m_pLiveInformation = std::make_shared<zarno::game::TLiveInformationRequestUploader>(
        ClientWebServiceUrl, pFileSystemHelper, m_pClock);
    m_pBoostedCreature = std::make_shared<zarno::game::TBoostedCreatureRequestUploader>(
        ClientWebServiceUrl, pFileSystemHelper, m_pClock);
    m_pStatusBarController = std::make_unique<TStatusBarController>(m_pClientOptions);
    connect(m_pStatusBarController.get(), &TStatusBarController::publishGameAction, this,
        &TGameWindowController::publishGameAction);

    connect(
        &m_HintDownloadPool, &::shared::TDownloadPool::success, this, &TGameWindowController::onHintDownloadSuccess);
    connect(&m_HintDownloadPool, &::shared::TDownloadPool::failed, this, &TGameWindowController::onHintDownloadFailed);
    if (m_pClientOptions) {
        connect(m_pClientOptions.get(), &zarno::config::TClientOptions::statusBarEnabledChanged, this,
            &TGameWindowController::statusBarVisibilityChanged);
        connect(m_pClientOptions.get(), &zarno::config::TClientOptions::optionChanged, this,
            &TGameWindowController::onOptionChanged);
        // Later changes arrive through onOptionChanged, so the cached copy needs its first value
        // here.
        m_StatusBarVisible = m_pClientOptions->getBoolOption(zarno::config::EClientOption::statusBarEnabled);
    }
    Q_EMIT statusBarVisibilityChanged();
    connect(m_pLiveInformation.get(), &zarno::game::TLiveInformationRequestUploader::newLiveInformationReceived, this,
        &TGameWindowController::liveInformationChanged);
    connect(m_pBoostedCreature.get(), &zarno::game::TBoostedCreatureRequestUploader::boostedCreatureReceived, this,
        &TGameWindowController::boostedCreatureRaceChanged);

    m_EventScheduleTimer.setInterval(EventScheduleTickMs);
    connect(&m_EventScheduleTimer, &QTimer::timeout, this,
        &TGameWindowController::onEventsSchedulePreviewUpdateTimerTimeout);
    m_EventScheduleTimer.start();

    // Comes last because it starts the hint download and the web requests, whose answers need the
    // connections made above. The view does not exist yet, so the steps that need its window do
    // nothing for now.
    showStartScreen();
}

TGameWindowController::~TGameWindowController()
{
    if (m_IsApplicationEventFilter && QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeEventFilter(this);
    }
    if (m_pEventFilterManager) {
        // The manager is shared and can outlive this window, so it has to be told that the window
        // is gone and then apply that with updateEventFilters.
        m_pEventFilterManager->setGameWindowShown(false);
        m_pEventFilterManager->updateEventFilters();
    }
    if (m_pKeepRendererDialog != nullptr) {
        m_pKeepRendererDialog->deleteLater();
        m_pKeepRendererDialog = nullptr;
    }
    // Runs while the view still exists, so that the view hears the signal and drops the entries
    // before they are deleted.
    clearEventSchedule();
    // The published names must not outlive the objects: the context keeps raw pointers.
    if (m_pQmlEngine != nullptr) {
        QQmlContext* pContext = m_pQmlEngine->rootContext();
        for (const auto& [Name, pObject] : { std::pair<QString, QObject*>(DragAndDropName, m_pDragAndDropController),
                 std::pair<QString, QObject*>(TargetSelectionName, m_pTargetSelectionController) }) {
            // A name is reset only while it still points to this window's object. If another
            // window has published its own controller under the same name since, that entry stays.
            if (pObject != nullptr && pContext->contextProperty(Name).value<QObject*>() == pObject) {
                pContext->setContextProperty(Name, QVariant::fromValue<QObject*>(nullptr));
            }
        }
    }
    m_pStatusBarController.reset();
    // createGameWindowItem gave the item C++ ownership, so the QML engine does not delete it and
    // it has to be done here. Deleting null is harmless when no item was created.
    delete m_pGameWindowItem.data();
}

void TGameWindowController::createGameWindowItem()
{
    auto* pParentItem = qobject_cast<QQuickItem*>(m_pParentItem.data());
    // The controller goes in with the creation call, so that the item's bindings can find it from
    // the start.
    QQuickItem* pItem = zarno::qmlcomponents::createQuickItemFromUrlWithProperties(
        QUrl(QStringLiteral("qrc:/qml/gamewindow.qml")), m_pQmlEngine, pParentItem, pParentItem,
        { { QStringLiteral("controller"), QVariant::fromValue<QObject*>(this) } });
    // Without this the QML engine could take the item for its own and collect it while the
    // controller still uses it.
    QQmlEngine::setObjectOwnership(pItem, QQmlEngine::CppOwnership);
    m_pGameWindowItem = pItem;
    setParentItemProperty("backgroundImageVisible", true);
    logStartScreenOnNextFrame();

    // The item is the context object of both connections, so they end with it and the captured
    // pointer is not used afterwards. The QML functions are looked up by name at run time:
    // renaming one in the QML breaks the call with no compile error.
    connect(this, &TGameWindowController::bindFocusToChatInput, pItem,
        [pItem]() { QMetaObject::invokeMethod(pItem, "bindFocusToChatInput"); });
    connect(this, &TGameWindowController::releaseFocusFromChatInput, pItem,
        [pItem]() { QMetaObject::invokeMethod(pItem, "releaseFocusFromChatInput"); });

    m_pDragAndDropController = new TDragAndDropController(pItem, m_pAppearances);
    m_pQmlEngine->rootContext()->setContextProperty(DragAndDropName, m_pDragAndDropController.data());

    m_pTargetSelectionController = new TTargetSelectionController(pItem);
    m_pQmlEngine->rootContext()->setContextProperty(TargetSelectionName, m_pTargetSelectionController.data());
    // The target selection controller both sends and receives game actions, hence the two
    // registrations. Without a router it remains reachable from QML but takes no part in the
    // routing.
    if (m_pGameActionRouter) {
        m_pGameActionRouter->registerGameActionPublisher(m_pTargetSelectionController.data());
        m_pGameActionRouter->registerGameActionHandler(m_pTargetSelectionController.data());
    }

    if (m_pClientOptions) {
        connect(m_pClientOptions.get(), &zarno::config::TClientOptions::gameWindowControllerOptionsChanged, this,
            &TGameWindowController::onClientOptionsChangedAfterShowGameWindows);
    }
    // The signal reports later changes only, so the current options are applied once by hand.
    onClientOptionsChangedAfterShowGameWindows();

    // Searched by object name and then cast: if the item is absent or of another type, the pointer
    // becomes null and renderDriverItem() returns null.
    m_pRenderDriver = qobject_cast<zarno::qmlcomponents::TRenderDriver*>(
        zarno::qmlcomponents::findDescendantItem(pItem, QStringLiteral("renderDriver")));

    if (m_pEventFilterManager) {
        m_pEventFilterManager->setGameWindowShown(true);
        m_pEventFilterManager->updateEventFilters();
    }
}

QQuickItem* TGameWindowController::findItem(const QString& ObjectName) const
{
    // Null before the view is created, so callers must test the result even for names that the QML
    // surely contains.
    return m_pGameWindowItem == nullptr ? nullptr
                                        : zarno::qmlcomponents::findDescendantItem(m_pGameWindowItem, ObjectName);
}

QQuickItem* TGameWindowController::renderDriverItem() const
{
    return m_pRenderDriver.data();
}

TDragAndDropController* TGameWindowController::dragAndDropController() const
{
    return m_pDragAndDropController.data();
}

TTargetSelectionController* TGameWindowController::targetSelectionController() const
{
    return m_pTargetSelectionController.data();
}

void TGameWindowController::onClientOptionsChangedAfterShowGameWindows()
{
    // Runs as a slot, and an exception must not travel through Qt's signal delivery; a failure is
    // logged and the steps after it are left out.
    try {
        if (!m_pClientOptions) {
            return;
        }
        setParentItemProperty("backgroundImageSmooth", m_pClientOptions->getAntialiasingMode() == 1);
        if (QQuickItem* pCooldownBar = findItem(QStringLiteral("cooldownBar"))) {
            pCooldownBar->setVisible(m_pClientOptions->getBoolOption(zarno::config::EClientOption::cooldownBarEnabled));
        }
        Q_EMIT layoutChanged();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Applying the game window's options failed:" << Error.what();
    }
}

void TGameWindowController::onOptionChanged(zarno::config::EClientOption ClientOption)
{
    using zarno::config::EClientOption;
    switch (ClientOption) {
    // The pane sizes and the resizing mode are read straight from the options by their getters, so
    // nothing has to be copied here and a signal to read them again is enough.
    case EClientOption::gameWindowUpperPaneHeight:
    case EClientOption::gameWindowLowerPaneHeight:
    case EClientOption::gameWindowResizingMode:
        Q_EMIT layoutChanged();
        break;
    case EClientOption::statusBarEnabled:
        onStatusBarVisibilityChanged();
        break;
    // musicMuted() is worked out from the two volumes, so a change of either is announced by the
    // same signal as the anthem switch.
    case EClientOption::soundAnthemEnabled:
    case EClientOption::soundMasterVolume:
    case EClientOption::soundMusicVolume:
        Q_EMIT anthemEnabledChanged();
        break;
    default:
        break;
    }
}

void TGameWindowController::onStatusBarVisibilityChanged()
{
    if (m_pClientOptions) {
        // The cached flag is renewed before the signal goes out, so that listeners reading it in
        // response see the new value.
        m_StatusBarVisible = m_pClientOptions->getBoolOption(zarno::config::EClientOption::statusBarEnabled);
    }
    Q_EMIT statusBarVisibilityChanged();
}

void TGameWindowController::showStartScreen()
{
    updateHint();
    // The uploaders keep their answers in the file-system helper's cache; without one they stay quiet.
    if (m_CanAskWebService) {
        m_pLiveInformation->requestUpdate();
        // The repeated request runs while the start screen is in view; showGameScreen stops this
        // timer. The boosted creature is asked for once per call and has no timer started here.
        m_pLiveInformation->getUpdateTimer().start(LiveInformationIntervalMs);
        m_pBoostedCreature->requestUpdate();
    }
    // An empty state means that the start screen is already in view, so this block runs on the way
    // back from the game. Keyboard shortcuts and key handling are switched off together with the
    // change, and the log line is armed for the new showing.
    if (!m_GameWindowState.isEmpty()) {
        setParentItemProperty("backgroundImageVisible", true);
        if (m_pEventFilterManager) {
            m_pEventFilterManager->setKeyboardShortcutsEnabled(false);
            m_pEventFilterManager->setKeyEventHandlingEnabled(false);
            m_pEventFilterManager->updateEventFilters();
        }
        m_GameWindowState.clear();
        setClearColor(QColor(QStringLiteral("#041020")));
        m_StartScreenLinePending = true;
        Q_EMIT gameWindowStateChanged();
    }
    // Caps Lock may have been switched while no filter was watching, so it is read once before key
    // events are followed again.
    readCapsLockState();
    // The flag keeps repeated calls from installing the filter again and tells showGameScreen and
    // the destructor whether there is one to remove.
    if (!m_IsApplicationEventFilter && QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->installEventFilter(this);
        m_IsApplicationEventFilter = true;
    }
    publish(std::make_shared<zarno::input::TGameActionSoundTrigger>(gameWindowStateTrigger(true)));
    // A start screen already in view (a failed attempt asks for it again, under its countdown or box) shows nothing
    // new: the line stays with the showing it marks.
    logStartScreenOnNextFrame();
    Q_EMIT startScreenNowDisplayed();
}

// The mark of a start screen that reached the player: support and the first-start check read it in the log. It is
// written once each time the start screen comes into view (at the start, and back from the game screen), when a
// frame synchronised after that has been swapped, so the player sees the login form and no longer the waiting box;
// before the view has a window it waits for the view.
void TGameWindowController::logStartScreenOnNextFrame()
{
    QQuickWindow* pWindow = m_pGameWindowItem != nullptr ? m_pGameWindowItem->window() : nullptr;
    // Called from the constructor this ends here, because there is no item yet. The pending flag
    // stays set, and the call in createGameWindowItem picks it up once the item is in a window.
    if (!m_StartScreenLinePending || pWindow == nullptr) {
        return;
    }
    m_StartScreenLinePending = false;
    // The render loop may draw on its own thread: both signals are watched there, the line is written here.
    struct TFrameWatch
    {
        std::atomic_bool synchronized { false };
        std::atomic_bool logged { false };
        QMetaObject::Connection synchronizing;
        QMetaObject::Connection swapped;
    };
    // Both lambdas share this object, so it lives as long as either connection does, beyond the
    // end of this method. The flags are atomic because the lambdas may run on the render thread.
    const auto pWatch = std::make_shared<TFrameWatch>();
    pWatch->synchronizing = connect(
        pWindow, &QQuickWindow::afterSynchronizing, pWindow, [pWatch] { pWatch->synchronized = true; },
        Qt::DirectConnection);
    pWatch->swapped = connect(
        pWindow, &QQuickWindow::frameSwapped, pWindow,
        [pWatch, pWindow] {
            // A frame synchronised before the watch began may still be swapped first; it shows the
            // old picture and is passed over as synchronized is false. The next synchronisation
            // sets the flag, and the swap after it gets through. The exchange lets a single swap
            // pass, even if another arrives before the disconnects take effect.
            if (!pWatch->synchronized || pWatch->logged.exchange(true)) {
                return;
            }
            QObject::disconnect(pWatch->synchronizing);
            QObject::disconnect(pWatch->swapped);
            // The direct connection may have brought us to the render thread; the queued call
            // moves the logging back to the window's own thread.
            QMetaObject::invokeMethod(
                pWindow, [] { qCInfo(lcGamewindow) << "The start screen shows the login form"; },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    // A window with nothing to redraw may swap no further frame, so one is requested to make sure
    // that the watch ends.
    pWindow->update();
}

void TGameWindowController::showGameScreen()
{
    // The live counts belong to the start screen, so their periodic request stops here and
    // showStartScreen starts it again.
    m_pLiveInformation->getUpdateTimer().stop();
    // Entering the game screen twice leaves background, keyboard and colour alone; the sound
    // trigger and gameScreenNowDisplayed below are sent on each call.
    if (m_GameWindowState != InGameState) {
        setParentItemProperty("backgroundImageVisible", false);
        if (m_pEventFilterManager) {
            m_pEventFilterManager->setKeyboardShortcutsEnabled(true);
            m_pEventFilterManager->setKeyEventHandlingEnabled(true);
            m_pEventFilterManager->updateEventFilters();
        }
        m_GameWindowState = InGameState;
        setClearColor(Qt::black);
        Q_EMIT gameWindowStateChanged();
    }
    // Caps Lock is followed for the start screen only. In the game the filter would run for each
    // event of the whole application to no use.
    if (m_IsApplicationEventFilter && QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeEventFilter(this);
    }
    m_IsApplicationEventFilter = false;
    publish(std::make_shared<zarno::input::TGameActionSoundTrigger>(gameWindowStateTrigger(false)));
    Q_EMIT gameScreenNowDisplayed();
}

void TGameWindowController::askKeepRendererAfterRestart(int Renderer)
{
    // A question still open is replaced, not stacked: its answer would refer to the renderer of
    // the earlier call.
    if (m_pKeepRendererDialog != nullptr) {
        m_pKeepRendererDialog->closeDialog();
        m_pKeepRendererDialog->deleteLater();
    }
    // The placeholder is the preferred parent. When the view has no item of that name, the box
    // hangs directly on the window item.
    QQuickItem* pDialogParent = findItem(QStringLiteral("dialogPlaceholder"));
    auto* pDialog = new TMessageDialogController(
        m_pQmlEngine, pDialogParent != nullptr ? pDialogParent : m_pGameWindowItem.data(), this);
    m_pKeepRendererDialog = pDialog;
    connect(pDialog, &TMessageDialogController::buttonClicked, this,
        [this, pDialog, Renderer](TMessageDialogButton::EMessageDialogButtonIdentifier Button, bool) {
            // Called from the view: nothing thrown may reach the event loop.
            try {
                // Only YES writes anything. The renderer was captured by value when the question
                // was asked, and it is stored before the confirmation is dropped and the file
                // saved. With another answer the options stay as they are, including the need for
                // confirmation.
                if (Button == TMessageDialogButton::YES && m_pClientOptions) {
                    m_pClientOptions->setRendererIndex(Renderer);
                    m_pClientOptions->setRendererChangeConfirmationRequired(false);
                    m_pClientOptions->saveToJsonFile();
                }
            } catch (const std::exception& Error) {
                qCCritical(lcGamewindow) << "Keeping the renderer failed:" << Error.what();
            }
            pDialog->closeDialog();
            // We are inside a signal of this very dialog, so deleting it at once would destroy the
            // object whose code is still running; deleteLater waits for the event loop.
            pDialog->deleteLater();
            // A newer question may have taken the member over in the meantime, and that pointer
            // must not be cleared by the old box.
            if (m_pKeepRendererDialog == pDialog) {
                m_pKeepRendererDialog = nullptr;
            }
        });
    pDialog->showMessage(qtTrId("info"),
        qtTrId("keep_renderer_after_restart").arg(zarno::config::qtRendererDisplayName(Renderer)),
        yesNoMessageDialogButtons());
}

QString TGameWindowController::dragonLogoSource() const
{
    return QStringLiteral("/images/skin/classic/client-dragon-logo-regular.png");
}

QString TGameWindowController::initialLoginEmail() const
{
    return m_pClientOptions ? m_pClientOptions->getStringOption(zarno::config::EClientOption::loginEmailAddress)
                            : QString();
}

bool TGameWindowController::showEmailAsPlainText() const
{
    return m_pClientOptions && m_pClientOptions->getBoolOption(zarno::config::EClientOption::showEMailAsPlainText);
}

void TGameWindowController::setShowEmailAsPlainText(bool Value)
{
    // Writing an unchanged value would send a needless signal, and a view that writes back what it
    // reads could start a loop. The other setters in this class that store options use the same
    // test.
    if (!m_pClientOptions || showEmailAsPlainText() == Value) {
        return;
    }
    m_pClientOptions->setBoolOption(zarno::config::EClientOption::showEMailAsPlainText, Value);
    Q_EMIT showEmailChanged();
}

bool TGameWindowController::rememberEmail() const
{
    return m_pClientOptions && m_pClientOptions->getBoolOption(zarno::config::EClientOption::rememberLoginEmail);
}

void TGameWindowController::setRememberEmail(bool Value)
{
    if (!m_pClientOptions || rememberEmail() == Value) {
        return;
    }
    m_pClientOptions->setBoolOption(zarno::config::EClientOption::rememberLoginEmail, Value);
    // Switching the choice off also removes the address stored earlier, so initialLoginEmail()
    // comes back empty. Switching it on stores the choice alone, not an address.
    if (!Value) {
        m_pClientOptions->setStringOption(zarno::config::EClientOption::loginEmailAddress, QString());
    }
    Q_EMIT rememberEmailChanged();
}

int TGameWindowController::onlinePlayerCount() const
{
    // The counts are read from the uploader's last answer on each call and nothing is copied here,
    // so newLiveInformationReceived only has to make the view read again.
    return m_pLiveInformation->getLiveInformation().PlayersOnline;
}

int TGameWindowController::twitchStreamCount() const
{
    return m_pLiveInformation->getLiveInformation().TwitchStreams;
}

int TGameWindowController::twitchViewerCount() const
{
    return m_pLiveInformation->getLiveInformation().TwitchViewers;
}

int TGameWindowController::youTubeStreamCount() const
{
    return m_pLiveInformation->getLiveInformation().GamingYoutubeStreams;
}

int TGameWindowController::youTubeViewerCount() const
{
    return m_pLiveInformation->getLiveInformation().GamingYoutubeViewers;
}

bool TGameWindowController::anthemMuted() const
{
    return !m_pClientOptions || !m_pClientOptions->getBoolOption(zarno::config::EClientOption::soundAnthemEnabled);
}

bool TGameWindowController::musicMuted() const
{
    using zarno::config::EClientOption;
    // Either volume at 0 silences the music: master 0 with music 80 counts as muted, and so does
    // master 80 with music 0. Missing options count as muted too.
    return !m_pClientOptions || m_pClientOptions->getIntOption(EClientOption::soundMasterVolume) == 0
        || m_pClientOptions->getIntOption(EClientOption::soundMusicVolume) == 0;
}

int TGameWindowController::boostedCreatureRace() const
{
    return m_pBoostedCreature->getBoostedCreatureInformation().CreatureRaceId;
}

int TGameWindowController::boostedBossRace() const
{
    return m_pBoostedCreature->getBoostedCreatureInformation().BossRaceId;
}

// Race names are shown with every word capitalised, as getRaceName gives them elsewhere.
QString TGameWindowController::boostedCreatureName() const
{
    return zarno::shared::capitalizeWords(
        zarno::cyclopedia::getMonsterRaceInfo(static_cast<zarno::cyclopedia::TMonsterRaceID>(boostedCreatureRace()))
            .name);
}

QString TGameWindowController::boostedBossName() const
{
    return zarno::shared::capitalizeWords(
        zarno::cyclopedia::getBossRaceInfo(static_cast<zarno::cyclopedia::TMonsterRaceID>(boostedBossRace())).name);
}

QObject* TGameWindowController::statusBarController() const
{
    return m_pStatusBarController.get();
}

uint TGameWindowController::upperPaneHeight() const
{
    return m_pClientOptions
        ? static_cast<uint>(m_pClientOptions->getIntOption(zarno::config::EClientOption::gameWindowUpperPaneHeight))
        : 0;
}

void TGameWindowController::setUpperPaneHeight(uint Height)
{
    if (!m_pClientOptions || upperPaneHeight() == Height) {
        // Without options the getter returns 0 and the setter stores nothing, so a height set then
        // is lost.
        return;
    }
    m_pClientOptions->setIntOption(zarno::config::EClientOption::gameWindowUpperPaneHeight, static_cast<int>(Height));
    Q_EMIT layoutChanged();
}

uint TGameWindowController::lowerPaneHeight() const
{
    return m_pClientOptions
        ? static_cast<uint>(m_pClientOptions->getIntOption(zarno::config::EClientOption::gameWindowLowerPaneHeight))
        : 0;
}

void TGameWindowController::setLowerPaneHeight(uint Height)
{
    if (!m_pClientOptions || lowerPaneHeight() == Height) {
        return;
    }
    m_pClientOptions->setIntOption(zarno::config::EClientOption::gameWindowLowerPaneHeight, static_cast<int>(Height));
    Q_EMIT layoutChanged();
}

TGameWindowController::EGameWindowResizingMode TGameWindowController::resizingMode() const
{
    // The stored number is cast without a range check. Without options it is 0.
    return static_cast<EGameWindowResizingMode>(
        m_pClientOptions ? m_pClientOptions->getIntOption(zarno::config::EClientOption::gameWindowResizingMode) : 0);
}

void TGameWindowController::setResizingMode(EGameWindowResizingMode Mode)
{
    if (!m_pClientOptions || resizingMode() == Mode) {
        return;
    }
    m_pClientOptions->setIntOption(zarno::config::EClientOption::gameWindowResizingMode, static_cast<int>(Mode));
    Q_EMIT layoutChanged();
}

void TGameWindowController::handleCreateNewAccount()
{
    // Asks for account creation inside the client through a signal, whereas
    // createNewAccountPressed publishes the action for the account web page.
    Q_EMIT createAccountRequested();
}

void TGameWindowController::loginPressed(QString EMailAddress, QString Password)
{
    // Both strings are passed on and neither is kept in this controller.
    Q_EMIT loginRequested(EMailAddress, Password);
}

void TGameWindowController::optionsPressed()
{
    publish(std::make_shared<zarno::input::TGameActionOpenOptionsMenuDialog>(0));
}

void TGameWindowController::manageAccountPressed()
{
    publishSimple(input::GAMEACTION_OpenManageAccountUrl);
}

void TGameWindowController::muteAnthemPressed()
{
    if (m_pClientOptions) {
        // anthemMuted() is the opposite of the stored option, so writing it back flips the switch:
        // enabled gives false and turns the anthem off, disabled gives true and turns it on. The
        // view learns of it through onOptionChanged.
        m_pClientOptions->setBoolOption(zarno::config::EClientOption::soundAnthemEnabled, anthemMuted());
    }
}

void TGameWindowController::quitPressed()
{
    Q_EMIT gameExitRequested();
}

void TGameWindowController::manageClientsPressed()
{
    Q_EMIT openLauncherRequested();
}

void TGameWindowController::forgotEMailAddressOrPasswordPressed()
{
    publishSimple(input::GAMEACTION_OpenLostAccountUrl);
}

void TGameWindowController::createNewAccountPressed()
{
    publishSimple(input::GAMEACTION_OpenCreateAccountUrl);
}

void TGameWindowController::halvornLogoPressed()
{
    publishSimple(input::GAMEACTION_OpenMakerUrl);
}

void TGameWindowController::zarnoLogoPressed()
{
    publishSimple(input::GAMEACTION_OpenProductUrl);
}

void TGameWindowController::twitchLogoPressed()
{
    publishSimple(input::GAMEACTION_OpenTwitchUrl);
}

void TGameWindowController::youTubeLogoPressed()
{
    publishSimple(input::GAMEACTION_OpenYoutubeUrl);
}

void TGameWindowController::linkClicked(QString Url)
{
    // The page opens only through the website handler, which takes nothing but http and https.
    publish(std::make_shared<zarno::input::TGameActionOpenUrl>(Url));
}

void TGameWindowController::linkHoverChanged(bool IsOverLink)
{
    // The shared cursor controller may be absent, in which case hovering changes nothing. The
    // shape is set first and updateCursor then applies it.
    if (const auto pCursor = TMouseCursorController::instance()) {
        pCursor->setPointingHand(IsOverLink);
        pCursor->updateCursor();
    }
}

void TGameWindowController::leftAndRightStatusActionBarWidthChanged(int NewWidth)
{
    Q_EMIT newLeftAndRightStatusActionBarWidth(NewWidth);
}

void TGameWindowController::requestOpenCalendar()
{
    publishSimple(input::GAMEACTION_OpenEventCalendar);
}

void TGameWindowController::onGameWindowClosed()
{
    Q_EMIT gameWindowClosed();
}

void TGameWindowController::onRequestBindFocusToChatInput()
{
    Q_EMIT bindFocusToChatInput();
}

void TGameWindowController::onRequestReleaseFocusFromChatInput()
{
    Q_EMIT releaseFocusFromChatInput();
}

void TGameWindowController::onAuthenticatedChanged(bool HasAuthenticated)
{
    // Stored before the signal, so that listeners read the new state. The signal is also sent when
    // the value stays the same.
    m_IsAuthenticated = HasAuthenticated;
    Q_EMIT authenticatedStateChanged();
}

void TGameWindowController::updateHint()
{
    try {
        const qint64 Now = nowInSeconds();
        // Fresh hints give a new random pick at once. Stale ones start a download instead, and the
        // old text stays on screen until onHintDownloadSuccess or onHintDownloadFailed replaces
        // it.
        if (Now - m_LastHintDownload > HintCacheSeconds) {
            m_HintDownloadPool.download(m_HintsUrl);
        } else {
            selectRandomHintFromCache();
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Refreshing the hint failed:" << Error.what();
    }
}

void TGameWindowController::selectRandomHintFromCache()
{
    const QDateTime Now = m_pClock ? m_pClock->currentDateTime().toUTC() : QDateTime::currentDateTimeUtc();
    const std::unique_ptr<::shared::THint> pHint = ::shared::chooseHint(m_HintCache, Now);
    // With no suitable hint for this moment, the title and text already on screen stay as they
    // are.
    if (!pHint) {
        return;
    }
    setHintAreaTitle(pHint->title);
    setHintAreaRichText(pHint->richText);
}

void TGameWindowController::onHintDownloadFailed(QUrl Url, QNetworkReply::NetworkError Code, QString ErrorString)
{
    // Answers for another address than the hints' are ignored.
    if (Url != m_HintsUrl) {
        return;
    }
    qCWarning(lcGamewindow).noquote() << "The hints could not be downloaded, code" << Code << "reason"
                                      << zarno::shared::networkErrorTextForLog(ErrorString);
    // Empty text makes the setters fall back to the translated defaults. The download time is left
    // untouched, so the next start screen tries again without waiting out the cache period.
    setHintAreaRichText(QString());
    setHintAreaTitle(QString());
}

void TGameWindowController::onHintDownloadSuccess(QUrl Url, QByteArray Data)
{
    try {
        if (Url != m_HintsUrl) {
            return;
        }
        m_HintCache = ::shared::parseHints(Data);
        selectRandomHintFromCache();
        // Recorded only after parsing and choosing have succeeded. If either throws, the old time
        // stays and the next updateHint downloads again.
        m_LastHintDownload = nowInSeconds();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Reading the hints failed:" << Error.what();
    }
}

void TGameWindowController::setHintAreaTitle(const QString& Text)
{
    // The default is put in before the comparison, so going from one empty title to another counts
    // as no change and sends no signal.
    const QString Title = Text.isEmpty() ? qtTrId("hint_area_title") : Text;
    if (Title == m_HintAreaTitle) {
        return;
    }
    m_HintAreaTitle = Title;
    Q_EMIT hintAreaTitleChanged();
}

void TGameWindowController::setHintAreaRichText(const QString& Text)
{
    const QString RichText = Text.isEmpty() ? qtTrId("default_hint") : Text;
    if (RichText == m_HintAreaRichText) {
        return;
    }
    m_HintAreaRichText = RichText;
    Q_EMIT hintAreaRichTextChanged();
}

void TGameWindowController::onEventScheduleUpdated(std::vector<zarno::news::TEventInformation> EventList)
{
    try {
        rebuildEventSchedule(EventList);
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Building the event schedule failed:" << Error.what();
    }
}

void TGameWindowController::clearEventSchedule()
{
    // The old entries are set aside and the lists emptied before the signal, and deleted after it.
    // In the other order the view would still hold pointers to deleted objects when it reads the
    // lists.
    const QList<QObject*> Old = m_CurrentEvents + m_UpcomingEvents;
    m_CurrentEvents.clear();
    m_UpcomingEvents.clear();
    m_CurrentSeasonalTooltip.clear();
    m_UpcomingSeasonalTooltip.clear();
    Q_EMIT eventScheduleChanged();
    // The view let go of the entries with the signal above.
    qDeleteAll(Old);
}

void TGameWindowController::rebuildEventSchedule(const std::vector<zarno::news::TEventInformation>& EventList)
{
    clearEventSchedule();
    // The timer passes m_Events itself, for which no copy is needed; a new schedule from outside
    // is stored so that later rebuilds can use it.
    if (&EventList != &m_Events) {
        m_Events = EventList;
    }
    m_NewEventToday = false;

    // The time is taken once for the whole pass, so no two events are judged on different sides of
    // the server save.
    const QDateTime Now = berlinNow();
    const QDate Today = Now.date();
    const bool BeforeSave = Now.time() < ServerSaveTime;
    QString CurrentSeasonal;
    QString UpcomingSeasonal;
    QString Current;
    QString Upcoming;
    QDate NextStart;
    for (const zarno::news::TEventInformation& Event : m_Events) {
        // Turns true at the server save of an event's first day, not at midnight.
        if (!BeforeSave && Event.startDate == Today) {
            m_NewEventToday = true;
        }
        const bool IsUpcoming = Event.startDate > Today || (Event.startDate == Today && BeforeSave);
        // The first upcoming event in the list fixes NextStart, and after that only events with
        // the same date join. With starts on 5, 5 and 8 March, in that order, the first two are
        // taken and the third is left out. Seasonal events take part in fixing the date, though
        // they appear only in the tooltip.
        if (IsUpcoming && (!NextStart.isValid() || Event.startDate == NextStart)) {
            NextStart = Event.startDate;
            if (Event.seasonal) {
                appendTooltipBlock(UpcomingSeasonal, Event);
            } else {
                appendTooltipBlock(Upcoming, Event);
                m_UpcomingEvents.append(new zarno::news::TEventQMLEntry(Event, false));
            }
        }
        // The range runs from the server save of the first day to that of the last. For 5 to 12
        // March, the event is still upcoming on the 5th at 09:59 and current from 10:00; on the
        // 12th it is current at 09:59 and belongs to neither list from 10:00.
        const bool IsCurrent = Event.startDate <= Today && Today <= Event.endDate
            && !(Event.startDate == Today && BeforeSave) && !(Event.endDate == Today && !BeforeSave);
        if (IsCurrent) {
            if (Event.seasonal) {
                appendTooltipBlock(CurrentSeasonal, Event);
            } else {
                appendTooltipBlock(Current, Event);
                m_CurrentEvents.append(new zarno::news::TEventQMLEntry(Event, false));
            }
        }
    }
    sortEventEntries(m_CurrentEvents);
    sortEventEntries(m_UpcomingEvents);
    m_CurrentSeasonalTooltip = CurrentSeasonal;
    m_UpcomingSeasonalTooltip = UpcomingSeasonal;
    m_CurrentTooltip = Current;
    m_UpcomingTooltip = Upcoming;
    Q_EMIT eventScheduleChanged();
}

void TGameWindowController::onEventsSchedulePreviewUpdateTimerTimeout()
{
    try {
        const bool BeforeSaveNow = berlinNow().time() < ServerSaveTime;
        // Only the step across 10:00 can move an event between the lists. At midnight nothing
        // moves: an event starting that day was upcoming by date and stays so until the save, and
        // one that ended the day before had already left at its last save. A rebuild is thus done
        // once per day, on the first tick after the save.
        if (m_BeforeServerSave && !BeforeSaveNow) {
            rebuildEventSchedule(m_Events);
        }
        m_BeforeServerSave = BeforeSaveNow;
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Refreshing the event schedule failed:" << Error.what();
    }
}

bool TGameWindowController::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // Installed on the application, the filter sees the events of all its objects, and one key may
    // pass through more than once. That does no harm, as readCapsLockState signals real changes
    // only.
    if (pEvent->type() == QEvent::KeyRelease) {
        try {
            readCapsLockState();
        } catch (const std::exception& Error) {
            qCCritical(lcGamewindow) << "Reading Caps Lock failed:" << Error.what();
        }
    }
    // The base class returns false, so the event goes on to its receiver; the filter watches and
    // swallows nothing.
    return QObject::eventFilter(pWatched, pEvent);
}

void TGameWindowController::readCapsLockState()
{
    // A missing probe reads as Caps Lock off.
    const bool Active = m_pCapsLockProbe && m_pCapsLockProbe->isCapsLockOn();
    if (Active == m_IsCapsLockActive) {
        return;
    }
    m_IsCapsLockActive = Active;
    Q_EMIT isCapsLockActiveChanged();
}

void TGameWindowController::publish(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // Mostly called from the view: a failing handler must not throw into the event loop.
    try {
        // Directly connected handlers run inside this emit, so what they throw arrives here.
        // Handlers after the failing one are then not reached for this action.
        Q_EMIT publishGameAction(std::move(pGameAction));
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Publishing a game action of the game window failed:" << Error.what();
    }
}

void TGameWindowController::publishSimple(int Type)
{
    publish(std::make_shared<zarno::input::gameactions::TGameActionSimple>(Type));
}

QDateTime TGameWindowController::berlinNow() const
{
    const QDateTime Now = m_pClock ? m_pClock->currentDateTime() : QDateTime::currentDateTime();
    // The conversion follows Berlin's summer time, which keeps the save at 10:00 local time: 09:30
    // UTC in January is 10:30 there and after the save, while 08:30 UTC is 10:30 in July.
    return Now.toTimeZone(QTimeZone(QByteArrayLiteral("Europe/Berlin")));
}

qint64 TGameWindowController::nowInSeconds() const
{
    // Whole seconds since the epoch, the fraction cut off; the unit matches HintCacheSeconds.
    return (m_pClock ? m_pClock->currentDateTime() : QDateTime::currentDateTime()).toMSecsSinceEpoch() / 1000;
}

void TGameWindowController::setClearColor(const QColor& Color)
{
    // An item has no window until it is placed in one, and then the colour is dropped, not
    // remembered for later.
    if (m_pGameWindowItem != nullptr && m_pGameWindowItem->window() != nullptr) {
        m_pGameWindowItem->window()->setColor(Color);
    }
}

void TGameWindowController::setParentItemProperty(const char* pName, const QVariant& Value)
{
    if (m_pParentItem != nullptr) {
        // Qt accepts a name that the item does not declare and adds it as a dynamic property, so a
        // misspelt name changes nothing on screen and raises no error.
        m_pParentItem->setProperty(pName, Value);
    }
}

} // namespace zarno::gamewindow
