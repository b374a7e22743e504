/*
 * Fills the quest tracker sidebar widget from the missions tracked in the session's storage. A
 * change in the storage rebuilds the entry list, and repeated calls of triggerUpdate let the
 * highlights run out. Menu clicks go out as game actions, so the list changes once the storage
 * reports back. The widget's size is read from and written to the session's sidebar options;
 * storage and options may both be missing.
 */
#include "gamewindow/questlog/TQuestTrackerWidgetController.h"

#include "config/widgets/TSidebarOptions.h"
#include "gamewindow/questlog/TQuestTrackerInfo.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gamewindow/sidebars/SidebarWidgetOptionsAccess.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/features/TGameActionChangeTrackedQuestflags.h"
#include "questlog/TQuestLogStorage.h"
#include "sessioninterface/IGameSession.h"
#include "shared/platform/IClockService.h"

#include <algorithm>

namespace zarno::gamewindow {

namespace {

const QUrl QuestTrackerWidgetDocument(QStringLiteral("qrc:/qml/questtrackerwidget.qml"));
constexpr const char* QuestTrackerWidgetName = "Quest tracker";

} // namespace

TQuestTrackerWidgetController::TQuestTrackerWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(QuestTrackerWidgetDocument, pGameWindowQuickItem, pQmlEngine)
{
    if (auto* pItem = widgetQuickItem()) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
}

TQuestTrackerWidgetController::~TQuestTrackerWidgetController()
{
    // Disconnected first, so no change signal can rebuild the list while its entries are deleted.
    m_GameSessionConnections.disconnectAll();
    qDeleteAll(m_QuestTrackerList);
}

void TQuestTrackerWidgetController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // What belongs to the old session is let go before the new one is taken. With a null session
    // the method ends with both pointers empty.
    m_GameSessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pQuestLogStorage.reset();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession) {
        return;
    }
    m_pQuestLogStorage = m_pGameSession->getQuestLogStorage();
    m_pSidebarOptions = sidebarOptionsOfSession(m_pGameSession);
    if (m_pQuestLogStorage) {
        m_GameSessionConnections.add(
            connect(m_pQuestLogStorage.get(), &zarno::questlog::TQuestLogStorage::trackedQuestFlagsChanged, this,
                &TQuestTrackerWidgetController::onTrackedQuestFlagsChanged));
    }
    if (m_pSidebarOptions) {
        m_GameSessionConnections.add(
            connect(m_pSidebarOptions.get(), &zarno::config::TSidebarOptions::questTrackerWidgetOptionsChanged, this,
                &TQuestTrackerWidgetController::onWidgetOptionsChanged));
    }
    // The signals report later changes only, so the present state is fetched once by hand. Both
    // methods cope with missing options or a missing storage.
    onWidgetOptionsChanged();
    onTrackedQuestFlagsChanged();
}

qint64 TQuestTrackerWidgetController::currentMilliseconds() const
{
    const auto pClock = m_pGameSession ? m_pGameSession->getClockService() : nullptr;
    return pClock ? pClock->currentMilliseconds() : 0;
}

void TQuestTrackerWidgetController::onTrackedQuestFlagsChanged()
{
    // The copy keeps hold of the old objects: clear empties the list without deleting them, and
    // they must outlive the signal below.
    const QList<QObject*> Previous = m_QuestTrackerList;
    m_QuestTrackerList.clear();
    auto Tracked
        = m_pQuestLogStorage ? m_pQuestLogStorage->trackedQuestflags() : QList<zarno::questlog::TTrackedQuestflag>();
    // Groups the missions by quest line and orders them by name within it. QString's < compares
    // character codes, so "Zoo" comes before "apple".
    std::stable_sort(Tracked.begin(), Tracked.end(),
        [](const zarno::questlog::TTrackedQuestflag& Left, const zarno::questlog::TTrackedQuestflag& Right) {
            if (Left.questLineName != Right.questLineName) {
                return Left.questLineName < Right.questLineName;
            }
            return Left.name < Right.name;
        });
    const qint64 Now = currentMilliseconds();
    for (const auto& Flag : Tracked) {
        auto* pInfo = new TQuestTrackerInfo(
            Flag.questflagId, Flag.questLineName, Flag.name, Flag.description, Flag.lastUpdate, Now);
        // One fresh entry is enough to make triggerUpdate do its pass.
        m_HighlightPending = m_HighlightPending || pInfo->updated();
        m_QuestTrackerList.append(pInfo);
    }
    Q_EMIT questTrackerListChanged();
    // The view let go of the old entries with the notification.
    qDeleteAll(Previous);
}

void TQuestTrackerWidgetController::triggerUpdate()
{
    if (!m_HighlightPending) {
        return;
    }
    // The flag is worked out anew on each pass. With a single entry updated at 10000, a call at
    // 14000 keeps it set, a call at 16000 ends the highlight and leaves it false, and later calls
    // return at once until a rebuild brings a fresh entry.
    m_HighlightPending = false;
    const qint64 Now = currentMilliseconds();
    for (QObject* pObject : m_QuestTrackerList) {
        // The cast holds because the list is filled with TQuestTrackerInfo objects alone. The loop
        // has no early exit, since each entry's highlight has to be brought up to date.
        if (static_cast<TQuestTrackerInfo*>(pObject)->updateHighlight(Now)) {
            m_HighlightPending = true;
        }
    }
}

void TQuestTrackerWidgetController::onShowContextMenuForQuestflag(int QuestflagIDRaw)
{
    const auto pMenu = TContextMenuController::instance();
    if (!pMenu || !m_pGameSession) {
        return;
    }
    // The menu is a shared instance, so entries from an earlier use have to go first.
    pMenu->clearEntries();
    const auto Questflag = static_cast<quint16>(QuestflagIDRaw);
    // The flag is captured by value because the click comes after this method has returned.
    // Passing this as context object ends the connection when the controller is destroyed.
    connect(pMenu->addEntry(qtTrId("quest_tracker_remove_tracked")), &TContextMenuEntryItem::triggered, this,
        [this, Questflag] {
            Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionChangeTrackedQuestflags>(
                std::vector<quint16> { Questflag }, zarno::input::TGameActionChangeTrackedQuestflags::StopTracking));
        });
    pMenu->show();
}

void TQuestTrackerWidgetController::requestOpenQuestLogDialog()
{
    Q_EMIT publishGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_OpenQuestLog));
}

void TQuestTrackerWidgetController::removeAllTrackedQuestflags()
{
    if (!m_pQuestLogStorage) {
        return;
    }
    std::vector<quint16> Identifiers;
    // Read at the moment of the call, so missions tracked since the menu opened are included.
    for (const auto& Flag : m_pQuestLogStorage->trackedQuestflags()) {
        Identifiers.push_back(Flag.questflagId);
    }
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionChangeTrackedQuestflags>(
        Identifiers, zarno::input::TGameActionChangeTrackedQuestflags::StopTracking));
}

void TQuestTrackerWidgetController::requestConfigurationContextMenu()
{
    const auto pMenu = TContextMenuController::instance();
    if (!pMenu || !m_pQuestLogStorage) {
        return;
    }
    pMenu->clearEntries();
    connect(pMenu->addEntry(qtTrId("quest_tracker_track_new")), &TContextMenuEntryItem::triggered, this,
        &TQuestTrackerWidgetController::requestOpenQuestLogDialog);
    connect(pMenu->addEntry(qtTrId("quest_tracker_remove_all")), &TContextMenuEntryItem::triggered, this,
        &TQuestTrackerWidgetController::removeAllTrackedQuestflags);
    pMenu->show();
}

void TQuestTrackerWidgetController::saveWidgetOptions()
{
    guardedWidgetOptionsCall(QuestTrackerWidgetName, "saving its options", [this] {
        if (m_pSidebarOptions) {
            // The stored options serve as the base, and the widget's present size is worked into
            // them.
            m_pSidebarOptions->setQuestTrackerWidgetOptions(
                withWidgetSize(m_pSidebarOptions->getQuestTrackerWidgetOptions(), *this));
        }
    });
}

void TQuestTrackerWidgetController::onWidgetOptionsChanged()
{
    guardedWidgetOptionsCall(QuestTrackerWidgetName, "applying its options", [this] {
        // Checked inside the call because connectToGameSession also comes here when the session
        // has no sidebar options; the widget then keeps its size.
        if (m_pSidebarOptions) {
            const auto Options = m_pSidebarOptions->getQuestTrackerWidgetOptions();
            setInitialContentHeightAndMaximized(Options.contentHeight, Options.contentMaximized);
        }
    });
}

} // namespace zarno::gamewindow
