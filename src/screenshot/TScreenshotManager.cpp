/*
 * Turns screenshot requests into PNG files in three stages. Game actions and the backlog timer
 * only fill one waiting slot, m_PendingEvent; the call after a swapped frame empties it and starts
 * a grab; the finished image then either joins the backlog or goes, behind the backlog's frames,
 * to a save task on a pool thread. The slot, the backlog and the list of running grabs have no
 * lock and belong to the manager's thread. The task works on a copied series and answers through
 * the relay, whose signals are queued back to the manager.
 */
#include "screenshot/TScreenshotManager.h"

#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/chat/TGameActionAddTextMessage.h"
#include "gameactions/actions/client/TGameActionTakeAutomaticScreenshot.h"
#include "gameactions/sound/TGameActionSoundTrigger.h"
#include "protocol/types/EChatmessageMode.h"
#include "screenshot/TOutstandingScreenshot.h"
#include "screenshot/TScreenshotActionRelay.h"
#include "sessioninterface/IGameSession.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "shared/platform/IClockService.h"
#include "shared/text/DateTimeFormatting.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <map>
#include <stdexcept>

Q_LOGGING_CATEGORY(lcScreenshot, "zarno.screenshot")

namespace zarno::screenshot {

namespace {

using zarno::config::EClientOption;

constexpr int ScreenshotSound = 2773;

struct TScreenshotEventEntry
{
    // Goes into the file name as it stands, without passing fileNameSafeCharacterName, so a new
    // label may hold only characters that file names allow.
    const char* label;
    // -1: the event needs no option of its own.
    int option;
};

// Built once, on first use. BacklogTick has no entry, so isScreenshotEventEnabled lets it pass
// without asking for an option.
const std::map<EScreenshotEvent, TScreenshotEventEntry>& screenshotEvents()
{
    static const std::map<EScreenshotEvent, TScreenshotEventEntry> Events = {
        { screenshotevents::Achievement, { "Achievement", int(EClientOption::screenshotsAchievementEnabled) } },
        { screenshotevents::BestiaryFull,
            { "BestiaryEntryCompleted", int(EClientOption::screenshotsBestiaryFullEnabled) } },
        { screenshotevents::BestiaryPartly,
            { "BestiaryEntryUnlocked", int(EClientOption::screenshotsBestiaryPartlyEnabled) } },
        { screenshotevents::BossKill, { "BossDefeated", int(EClientOption::screenshotsBossKillEnabled) } },
        { screenshotevents::DeathPvE, { "DeathPvE", int(EClientOption::screenshotsDeathPvEEnabled) } },
        { screenshotevents::DeathPvP, { "DeathPvP", int(EClientOption::screenshotsDeathPvPEnabled) } },
        { screenshotevents::LevelUp, { "LevelUp", int(EClientOption::screenshotsLevelUpEnabled) } },
        { screenshotevents::PlayerKillAssist,
            { "PlayerKillAssist", int(EClientOption::screenshotsPlayerKillAssistEnabled) } },
        { screenshotevents::PlayerKillFull, { "PlayerKill", int(EClientOption::screenshotsPlayerKillFullEnabled) } },
        { screenshotevents::PvPAttack, { "PlayerAttacking", int(EClientOption::screenshotsPvPAttackEnabled) } },
        { screenshotevents::RewardChest, { "TreasureFound", int(EClientOption::screenshotsRewardChestEnabled) } },
        { screenshotevents::SkillUp, { "SkillUp", int(EClientOption::screenshotsSkillUpEnabled) } },
        { screenshotevents::GiftOfLife, { "GiftOfLife", int(EClientOption::screenshotsGiftOfLifeEnabled) } },
        { screenshotevents::NewMaxDamage,
            { "HighestDamageDealt", int(EClientOption::screenshotsNewMaxDamageEnabled) } },
        { screenshotevents::NewMaxHealing,
            { "HighestHealingDone", int(EClientOption::screenshotsNewMaxHealingEnabled) } },
        { screenshotevents::TrackedLoot, { "ValuableLoot", int(EClientOption::screenshotsTrackedLootEnabled) } },
        { screenshotevents::LowHitPoints, { "LowHealth", int(EClientOption::screenshotsLowHitPointsEnabled) } },
        { TScreenshotManager::HotkeyEvent, { "Hotkey", -1 } },
    };
    return Events;
}

// Everything the save task needs, taken on the GUI thread: it reads nothing of the session or the manager.
struct TScreenshotSeries
{
    // Oldest first, with the event's own frame last; the position becomes the number in the file
    // name.
    QList<QImage> images;
    QString label;
    QString characterName;
    std::shared_ptr<::shared::IClockService> pClockService;
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper;
    std::shared_ptr<TScreenshotActionRelay> pRelay;
};

// Runs on the pool thread, so it emits on the relay and touches neither the manager nor the chat
// directly.
void publishScreenshotError(const TScreenshotSeries& Series, const QString& Error)
{
    const QString Text = QStringLiteral("Error while writing screenshot. %1").arg(Error);
    qCCritical(lcScreenshot).noquote() << Text;
    Q_EMIT Series.pRelay->publishGameAction(
        std::make_shared<zarno::input::TGameActionAddTextMessage>(input::GAMEACTION_AddSystemTextMessage, Text));
}

// Writes the images in order and reports once for the whole series. The outer handlers catch
// everything, so no exception leaves the task.
void saveScreenshotSeries(const TScreenshotSeries& Series)
{
    try {
        // Read once, when the task runs: all files of a series share this time and sort together.
        // The milliseconds tell apart two series saved within the same second.
        const QDateTime Now
            = Series.pClockService ? Series.pClockService->currentDateTime() : QDateTime::currentDateTime();
        QString Base = zarno::shared::formatNumericDateTime(Now, QStringLiteral("yyyy-MM-dd_hhmmsszzz"));
        if (!Series.characterName.isEmpty()) {
            Base += QLatin1Char('_') + Series.characterName;
        }
        Base += QLatin1Char('_') + Series.label;
        const QString ScreenshotsDirectory = Series.pFileSystemHelper->getScreenshotsDirectory().absolutePath();
        for (int Number = 1; Number <= Series.images.size(); ++Number) {
            // A lone image gets no number. With three backlog frames and a level-up the series has
            // four images, and the names end in _LevelUp_1.png to _LevelUp_4.png, the last one
            // showing the event itself.
            const QString FileName = Series.images.size() == 1 ? Base + QStringLiteral(".png")
                                                               : QStringLiteral("%1_%2.png").arg(Base).arg(Number);
            // The name part came from the server: the file must still land in the screenshots folder.
            if (QFileInfo(QDir(ScreenshotsDirectory).filePath(FileName)).absolutePath() != ScreenshotsDirectory) {
                // An invalid_argument is not a runtime_error and is thrown outside the inner try,
                // so it reaches the outer handler: it is logged, and the player gets no message.
                throw std::invalid_argument("screenshot name leaves the screenshots folder");
            }
            // The first failed write ends the series: the player sees the error, later frames are
            // not tried, and neither the saved message nor the sound follows. Files written before
            // it stay.
            try {
                Series.pFileSystemHelper->writeScreenshot(FileName, Series.images.at(Number - 1));
            } catch (const std::runtime_error& Error) {
                publishScreenshotError(Series, QString::fromStdString(Error.what()));
                return;
            }
        }
        const QString Saved
            = qtTrId("screenshot_saved").arg(Series.label, QDir::toNativeSeparators(ScreenshotsDirectory));
        Q_EMIT Series.pRelay->publishGameAction(
            std::make_shared<zarno::input::TGameActionAddTextMessage>(input::GAMEACTION_AddSystemTextMessage, Saved,
                zarno::chat::chatMessageModeColor(zarno::chat::EChatmessageMode::STATUS)));
        zarno::sound::TNumericSound Sound;
        Sound.numericSoundEffectId = ScreenshotSound;
        Q_EMIT Series.pRelay->publishGameAction(
            std::make_shared<zarno::input::TGameActionSoundTrigger>(zarno::sound::TSoundTriggerData(Sound)));
    } catch (const std::exception& Error) {
        // Any other failure ends the task without a message.
        qCWarning(lcScreenshot) << "Saving a screenshot failed:" << Error.what();
    } catch (...) {
        qCWarning(lcScreenshot) << "Saving a screenshot failed";
    }
}

// Searches depth first and returns the first descendant with that object name. The starting item
// itself is not tested, and a null start gives null.
QQuickItem* findMapWindowItem(QQuickItem* pItem)
{
    if (pItem == nullptr) {
        return nullptr;
    }
    for (QQuickItem* pChild : pItem->childItems()) {
        if (pChild->objectName() == QLatin1String("mapWindow")) {
            return pChild;
        }
        if (QQuickItem* pFound = findMapWindowItem(pChild)) {
            return pFound;
        }
    }
    return nullptr;
}

} // namespace

// Each shared service may be null: without options every option reads as off, without a clock the
// system time is used, and without the file helper nothing is saved. The backlog timer is only set
// up here; setGameSession or an options change starts it.
TScreenshotManager::TScreenshotManager(std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<::shared::IClockService> pClockService, QQuickItem* pWindowContentItem,
    QQuickItem* pGameWindowPaneItem)
    : m_pClientOptions(std::move(pClientOptions))
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pClockService(std::move(pClockService))
    , m_pWindowContentItem(pWindowContentItem)
    // Screenshots of the game view alone show the map, not the pane around it.
    , m_pMapWindowItem(findMapWindowItem(pGameWindowPaneItem))
    , m_pActionRelay(TScreenshotActionRelay::create())
{
    // Needed for the relay connection below: the save task emits from a pool thread, and Qt can
    // queue an argument to another thread only if its type is registered.
    qRegisterMetaType<std::shared_ptr<zarno::input::IGameAction>>("std::shared_ptr<zarno::input::IGameAction>");
    // With BacklogCapacity 5 the kept frames reach back about 5 x 997 = 4985 ms.
    m_BacklogTimer.setInterval(BacklogIntervalMilliseconds);
    connect(&m_BacklogTimer, &QTimer::timeout, this, &TScreenshotManager::onBacklockUpdateTriggered);
    connect(
        m_pActionRelay.get(), &TScreenshotActionRelay::publishGameAction, this, &TScreenshotManager::publishGameAction);
    if (m_pClientOptions) {
        connect(m_pClientOptions.get(), &zarno::config::TClientOptions::screenshotMangerOptionsChanged, this,
            &TScreenshotManager::onScreenshotMangerOptionsChanged);
    }
}

TScreenshotManager::~TScreenshotManager()
{
    // The running grabs have no QObject parent, so the list is their only owner. Processed ones
    // have left it already and are not deleted twice. Save tasks still running go on with their
    // own copies.
    qDeleteAll(m_OutstandingScreenshots);
}

QString TScreenshotManager::eventLabel(EScreenshotEvent EventType)
{
    const auto Found = screenshotEvents().find(EventType);
    return Found != screenshotEvents().end() ? QString::fromLatin1(Found->second.label) : QStringLiteral("Screenshot");
}

// Replaces characters one for one, then each pair of dots by a single '_'. "A/...B" first becomes
// "A_...B" and then "A__.B"; single dots stay. An empty name stays empty, and the file name then
// has no name part.
QString TScreenshotManager::fileNameSafeCharacterName(const QString& Name)
{
    QString Safe;
    Safe.reserve(Name.size());
    for (const QChar Character : Name) {
        // '%' is in the list because a numbered file name goes through two arg() calls in a row.
        // With "%1" in the name, the second call would put the frame number there and leave the
        // "%2" marker standing.
        const bool Reserved = QStringLiteral("<>:\"/\\|?*%").contains(Character);
        Safe.append(Reserved || Character.category() == QChar::Other_Control ? QLatin1Char('_') : Character);
    }
    // No "..", so that no part of the name can climb out of the folder, whatever the file system does with it.
    while (Safe.contains(QStringLiteral(".."))) {
        Safe.replace(QStringLiteral(".."), QStringLiteral("_"));
    }
    return Safe;
}

// Without an options object every option is off, which also means no backlog and grabs of the
// whole window.
bool TScreenshotManager::option(int Option) const
{
    return m_pClientOptions && m_pClientOptions->getBoolOption(static_cast<EClientOption>(Option));
}

// Events with an option need both the general switch and their own: a level-up with its own option
// on is still refused while automatic screenshots are off. The hotkey and values outside the table
// depend on neither.
bool TScreenshotManager::isScreenshotEventEnabled(EScreenshotEvent EventType) const
{
    const auto Found = screenshotEvents().find(EventType);
    if (Found == screenshotEvents().end() || Found->second.option < 0) {
        return true;
    }
    return option(int(EClientOption::screenshotsAutoScreenshotsEnabled)) && option(Found->second.option);
}

// Clears the slot only when a tick waits in it; a real event keeps waiting through a change of
// session or options.
void TScreenshotManager::dropPendingBacklogTick()
{
    if (m_PendingEvent == BacklogTickEvent) {
        m_PendingEvent = screenshotevents::None;
    }
}

void TScreenshotManager::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // The held frames show the old session and must not be saved in front of a screenshot from the
    // new one.
    m_BacklogTimer.stop();
    m_Backlog.clear();
    dropPendingBacklogTick();
    m_pGameSession = std::move(pGameSession);
    if (!m_BacklogTimer.isActive() && m_pGameSession && option(int(EClientOption::screenshotsUseBacklog))) {
        m_BacklogTimer.start();
    }
}

// There is one slot and no queue, so the last accepted request before the next frame wins: a
// level-up followed by the hotkey gives one screenshot, labelled Hotkey. A refused event leaves
// the waiting one in place.
void TScreenshotManager::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    if (pGameAction->type() == input::GAMEACTION_TakeManualScreenshot) {
        m_PendingEvent = HotkeyEvent;
    } else if (pGameAction->type() == input::GAMEACTION_TakeAutomaticScreenshot) {
        // The cast is unchecked and relies on the type test above: an action reporting this type
        // must be a TGameActionTakeAutomaticScreenshot.
        const EScreenshotEvent Event
            = static_cast<const zarno::input::TGameActionTakeAutomaticScreenshot&>(*pGameAction).reason();
        // A real event replaces whatever waits; a backlog tick never replaces anything.
        if ((Event != BacklogTickEvent || m_PendingEvent == screenshotevents::None)
            && isScreenshotEventEnabled(Event)) {
            m_PendingEvent = Event;
        }
    }
}

// The timer only marks that a frame is wanted; the grab waits for the next swapped frame. If
// something waits already, this tick is skipped.
void TScreenshotManager::onBacklockUpdateTriggered()
{
    if (m_PendingEvent == screenshotevents::None) {
        m_PendingEvent = BacklogTickEvent;
    }
}

void TScreenshotManager::onScreenshotMangerOptionsChanged()
{
    // Switching the backlog off also frees its frames, so the next event is saved as a single
    // image.
    if (!option(int(EClientOption::screenshotsUseBacklog))) {
        m_BacklogTimer.stop();
        m_Backlog.clear();
        dropPendingBacklogTick();
        return;
    }
    // A running timer means the backlog was on before, and some other option changed: its rhythm
    // and its frames stay as they are.
    if (m_BacklogTimer.isActive()) {
        return;
    }
    // Asks for the first frame at once, without waiting a whole interval. With no session the
    // timer stays off until setGameSession starts it.
    if (m_PendingEvent == screenshotevents::None) {
        m_PendingEvent = BacklogTickEvent;
    }
    if (m_pGameSession) {
        m_BacklogTimer.start();
    }
}

bool TScreenshotManager::takeScreenshotIfEventIsWainting()
{
    if (m_PendingEvent == screenshotevents::None) {
        return false;
    }
    const EScreenshotEvent Event = m_PendingEvent;
    // Emptied before anything can fail, so an event whose grab does not start is not tried again
    // on every frame.
    m_PendingEvent = screenshotevents::None;
    // Both pointers are QPointers and turn null when the item is destroyed, so the null test below
    // also covers an item that went away after construction.
    QQuickItem* pItem
        = option(int(EClientOption::screnshotsOnlyGameWindow)) ? m_pMapWindowItem.data() : m_pWindowContentItem.data();
    // Without the item to grab the event is dropped, as when a grab cannot start.
    if (pItem == nullptr) {
        return true;
    }
    m_pLastGrabResult = pItem->grabToImage();
    // grabToImage gives a null result when it cannot start; no entry is made then, and the event
    // is gone.
    if (m_pLastGrabResult) {
        auto* pOutstanding = new TOutstandingScreenshot(m_pLastGrabResult, Event);
        m_OutstandingScreenshots.prepend(pOutstanding);
        // Connected before the direct call, which undoes the connection if the image is already
        // there. Otherwise the signal brings the entry back to the same slot.
        connect(pOutstanding, &TOutstandingScreenshot::ready, this, &TScreenshotManager::processReadyScreenshot);
        // A grab that is finished already is handled without waiting for its signal.
        processReadyScreenshot(pOutstanding->id());
    }
    return true;
}

// Must run on the manager's thread, since it reads the session. Gives an empty name without a
// session or when the player creature no longer exists.
QString TScreenshotManager::playerCharacterName() const
{
    if (!m_pGameSession) {
        return QString();
    }
    const auto pPlayer = m_pGameSession->getPlayerCreature().lock();
    return pPlayer ? fileNameSafeCharacterName(pPlayer->getName()) : QString();
}

void TScreenshotManager::addToBacklog(const QImage& Image)
{
    // At the limit the oldest frame goes: after a sixth push, frames 2 to 6 remain.
    m_Backlog.push_back(Image);
    while (static_cast<int>(m_Backlog.size()) > BacklogCapacity) {
        m_Backlog.pop_front();
    }
}

// Reached both by the direct call after a grab starts and by the ready signal, so it has to cope
// with a grab that is not finished and with an id that was handled before.
void TScreenshotManager::processReadyScreenshot(uint ScreenshotId)
{
    const auto Found = std::find_if(m_OutstandingScreenshots.begin(), m_OutstandingScreenshots.end(),
        [ScreenshotId](const TOutstandingScreenshot* pScreenshot) { return pScreenshot->id() == ScreenshotId; });
    // Processed entries have left the list, so a repeated id ends here.
    if (Found == m_OutstandingScreenshots.end()) {
        return;
    }
    TOutstandingScreenshot* pScreenshot = *Found;
    QImage Image = pScreenshot->grabResult()->image();
    // No image yet: the entry stays in the list and connected, waiting for its ready signal.
    if (Image.isNull()) {
        return;
    }
    disconnect(pScreenshot, &TOutstandingScreenshot::ready, this, &TScreenshotManager::processReadyScreenshot);
    const QDateTime Now = m_pClockService ? m_pClockService->currentDateTime() : QDateTime::currentDateTime();
    // Qt's PNG writer stores these texts in the file. Backlog frames get theirs here too, so each
    // carries its own time, while the file names share the time of saving.
    Image.setText(QStringLiteral("Software"), QStringLiteral("Zarno Client"));
    Image.setText(QStringLiteral("Creation Time"),
        zarno::shared::formatNumericDateTime(Now, QStringLiteral("yyyy:MM:dd hh:mm:ss")));

    if (pScreenshot->eventType() == BacklogTickEvent) {
        // Asked again because the backlog may have been switched off while this grab was running;
        // the frame would otherwise land in a backlog that was just cleared.
        if (option(int(EClientOption::screenshotsUseBacklog))) {
            addToBacklog(Image);
        }
    } else if (m_pFileSystemHelper) {
        TScreenshotSeries Series;
        for (const QImage& Frame : m_Backlog) {
            Series.images.append(Frame);
        }
        Series.images.append(Image);
        Series.label = eventLabel(pScreenshot->eventType());
        Series.characterName = playerCharacterName();
        Series.pClockService = m_pClockService;
        Series.pFileSystemHelper = m_pFileSystemHelper;
        Series.pRelay = m_pActionRelay;
        // The backlog stays: a later event within five seconds saves some of the same frames again.
        QtConcurrent::run(QThreadPool::globalInstance(), [Series] { saveScreenshotSeries(Series); });
    }
    // Taken off the list before deletion is scheduled, so the destructor cannot delete the entry a
    // second time.
    m_OutstandingScreenshots.removeAll(pScreenshot);
    // Not a plain delete: this slot may be running inside the entry's own ready signal.
    pScreenshot->deleteLater();
}

} // namespace zarno::screenshot
