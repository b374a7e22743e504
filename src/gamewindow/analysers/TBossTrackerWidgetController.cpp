/*
 * Ties the boss store, the saved widget options and the context menu to one sorting proxy.
 * Connecting a session drops the old connections, sets the list's clock, loads the bosses and then
 * applies the options; later store and option signals run through the same two slots. The proxy
 * holds the current sort key and filter, and saving reads the key back from it. Opening a boss's
 * page leaves the widget as a published game action.
 */
#include "gamewindow/analysers/TBossTrackerWidgetController.h"

#include "bossbestiary/TBossTrackerStorage.h"
#include "config/widgets/TSidebarOptions.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gamewindow/sidebars/SidebarWidgetOptionsAccess.h"
#include "gameactions/actions/features/TGameActionOpenCyclopedia.h"
#include "sessioninterface/IGameSession.h"

namespace zarno::gamewindow {

namespace {

const QUrl BossTrackingWidgetDocument(QStringLiteral("qrc:/qml/BossTrackingWidget.qml"));
constexpr const char* BossTrackingWidgetName = "Boss tracker";

// Store signals and menu choices arrive from Qt's event loop: a failure is logged and the widget stays as it was.
template <typename TCall> void guardedBossTrackerCall(const char* pWhat, TCall&& Call)
{
    // Only exceptions derived from std::exception are caught; any other type passes through to the
    // caller.
    try {
        std::forward<TCall>(Call)();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Boss tracker:" << pWhat << "failed:" << Error.what();
    }
}

} // namespace

TBossTrackerWidgetController::TBossTrackerWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine,
    std::shared_ptr<zarno::input::TEventFilterManager> pEventFilterManager)
    : TSidebarWidgetControllerWithFocusHandling(
        BossTrackingWidgetDocument, pGameWindowQuickItem, pQmlEngine, std::move(pEventFilterManager))
    , m_pBossTrackerProxy(new TBossTrackerSortProxyModel(this))
{
    // The proxy is created in the initializer list, so it already exists when the view receives
    // the controller and reads its constant bosses property.
    if (auto* pItem = widgetQuickItem()) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
}

TBossTrackerWidgetController::~TBossTrackerWidgetController()
{
    // Disconnected first, so no store or option signal reaches the controller while it is being
    // torn down.
    m_GameSessionConnections.disconnectAll();
    // The view's list must let go of the proxy before the proxy goes.
    if (auto* pItem = widgetQuickItem()) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(nullptr));
    }
}

bool TBossTrackerWidgetController::hasUnlockedAnyBosses() const
{
    // Asks the store and not the proxy, so a name filter that hides every row does not change the
    // answer. Without a session or store the answer is false.
    const auto pStorage = m_pGameSession ? m_pGameSession->getBossTrackerStorage() : nullptr;
    return pStorage && !pStorage->bossEntries().empty();
}

void TBossTrackerWidgetController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // The old connections go before the session is replaced, so signals of the previous store or
    // options can no longer trigger the slots on the new session's data.
    m_GameSessionConnections.disconnectAll();
    // Cleared even when the new session is null; saveWidgetOptions then finds no options and
    // writes nothing.
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession) {
        return;
    }
    if (const auto pStorage = m_pGameSession->getBossTrackerStorage()) {
        m_GameSessionConnections.add(connect(pStorage.get(), &zarno::bossbestiary::TBossTrackerStorage::bossEntriesChanged,
            this, &TBossTrackerWidgetController::onBossTrackingEntriesChanged));
    }
    // The clock is set before the rows are loaded. Against a clock still at 0, an end of
    // 1700000000 would read as that many seconds remaining.
    if (m_pGameSession->getClockService()) {
        bossTrackerModel().setCurrentTime(m_pGameSession->getCurrentTimestamp());
    }
    // The store's signal announces later changes only, so the present list is taken here by a
    // direct call.
    onBossTrackingEntriesChanged();
    m_pSidebarOptions = sidebarOptionsOfSession(m_pGameSession);
    if (m_pSidebarOptions) {
        m_GameSessionConnections.add(
            connect(m_pSidebarOptions.get(), &zarno::config::TSidebarOptions::bossTrackerWidgetOptionsChanged, this,
                &TBossTrackerWidgetController::onWidgetOptionsChanged));
        // Called directly for the same reason: the connection does not deliver the options that
        // are already stored.
        onWidgetOptionsChanged();
    }
}

void TBossTrackerWidgetController::onBossTrackingEntriesChanged()
{
    guardedBossTrackerCall("taking the boss list", [this] {
        const auto pStorage = m_pGameSession ? m_pGameSession->getBossTrackerStorage() : nullptr;
        if (!pStorage) {
            return;
        }
        bossTrackerModel().setItems(pStorage->bossEntries());
        // Emitted on each reload, even if the count is the same, and after the rows are set.
        // Bindings then read hasUnlockedAnyBosses again.
        Q_EMIT bossCountChanged();
    });
}

void TBossTrackerWidgetController::saveWidgetOptions()
{
    guardedWidgetOptionsCall(BossTrackingWidgetName, "saving its options", [this] {
        if (m_pSidebarOptions) {
            // Starts from the stored options instead of a fresh set, then takes the sort key from
            // the proxy, where a menu choice is kept until it is saved.
            auto Options = withWidgetSize(m_pSidebarOptions->getBossTrackerWidgetOptions(), *this);
            Options.sortKey = m_pBossTrackerProxy->sortKey();
            // Should storing raise the change signal, onWidgetOptionsChanged hands the proxy the
            // key it already has, and setSortKey returns without sorting again.
            m_pSidebarOptions->setBossTrackerWidgetOptions(Options);
        }
    });
}

void TBossTrackerWidgetController::onWidgetOptionsChanged()
{
    guardedWidgetOptionsCall(BossTrackingWidgetName, "applying its options", [this] {
        if (m_pSidebarOptions) {
            const auto Options = m_pSidebarOptions->getBossTrackerWidgetOptions();
            setInitialContentHeightAndMaximized(Options.contentHeight, Options.contentMaximized);
            // Only the two known keys are taken; the options reader already maps anything else to the first.
            m_pBossTrackerProxy->setSortKey(Options.sortKey == TBossTrackerSortProxyModel::Name
                    ? TBossTrackerSortProxyModel::Name
                    : TBossTrackerSortProxyModel::RemainingCooldown);
        }
    });
}

void TBossTrackerWidgetController::chooseSortKey(TBossTrackerSortProxyModel::EBossTrackerSortKey SortKey)
{
    // Saved with the widget's next size report, as every other of its options.
    m_pBossTrackerProxy->setSortKey(SortKey);
}

void TBossTrackerWidgetController::requestWidgetConfigurationMenu()
{
    guardedBossTrackerCall("showing the options", [this] {
        const auto pMenu = TContextMenuController::instance();
        if (!m_pGameSession || !pMenu) {
            return;
        }
        // The menu comes from a shared instance, so entries left from an earlier use are removed
        // before the new ones are added.
        pMenu->clearEntries();
        struct TSortChoice
        {
            const char* pText;
            TBossTrackerSortProxyModel::EBossTrackerSortKey key;
        };
        // The static table holds only text ids; qtTrId translates them at each opening, so the
        // entries follow the language in use then.
        static const TSortChoice Choices[] = {
            { QT_TRID_NOOP("bosstracker_sort_remaining_cooldown"), TBossTrackerSortProxyModel::RemainingCooldown },
            { QT_TRID_NOOP("bosstracker_sort_name"), TBossTrackerSortProxyModel::Name },
        };
        for (const auto& Choice : Choices) {
            auto* pEntry = pMenu->addEntry(qtTrId(Choice.pText), QString());
            pEntry->setCheckable(true);
            pEntry->setChecked(m_pBossTrackerProxy->sortKey() == Choice.key);
            // Copied because the handler runs long after the loop, when a reference to its
            // variable would no longer be valid.
            const auto Key = Choice.key;
            // The handler needs its own guard, since the outer one has already returned when an
            // entry is triggered. Passing this as the context makes Qt drop the connection when
            // the controller is destroyed.
            connect(pEntry, &TContextMenuEntryItem::triggered, this,
                [this, Key] { guardedBossTrackerCall("sorting", [this, Key] { chooseSortKey(Key); }); });
        }
        pMenu->show();
    });
}

void TBossTrackerWidgetController::requestFilterByBossName(QString Filter)
{
    // Capturing the text by reference works because the guard runs the call before this method
    // returns.
    guardedBossTrackerCall("filtering", [this, &Filter] { m_pBossTrackerProxy->setNameFilter(Filter); });
}

void TBossTrackerWidgetController::requestOpenBosstiary(int BossRaceID)
{
    auto pAction = std::make_shared<zarno::input::TGameActionOpenCyclopedia>(zarno::input::ECyclopediaTab::Bosstiary);
    // The race is carried in 16 bits, so the id must lie between 0 and 65535 to arrive unchanged.
    pAction->setRace(static_cast<quint16>(BossRaceID));
    Q_EMIT publishGameAction(pAction);
}

} // namespace zarno::gamewindow
