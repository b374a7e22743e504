/*
 * Drives the sidebar widget that lists tracked creatures, either monsters or bosses as fixed by
 * m_Mode. connectToGameSession binds a session's stores and options; their signals then run
 * handlers that pull fresh data from m_pGameSession into the model behind the sort proxy, which
 * the view shows. Menu choices go the other way: to the proxy and the saved options, to the
 * session's protocol handler, or out as a published game action. Session and options can be empty,
 * so the handlers test them first, and a rebind drops the old connections before it replaces the
 * pointers.
 */
#include "gamewindow/analysers/TCreatureTrackerWidgetController.h"

#include "bossbestiary/TBossTrackerStorage.h"
#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "config/widgets/TSidebarOptions.h"
#include "gamewindow/analysers/TCreatureTrackerSortProxyModel.h"
#include "gamewindow/sidebars/SidebarWidgetOptionsAccess.h"
#include "cyclopedia/analysers/TBestiaryTrackerProtocolMessageHandler.h"
#include "cyclopedia/analysers/TCreatureTrackerStorage.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gameactions/actions/features/TGameActionOpenCyclopedia.h"
#include "sessioninterface/IGameSession.h"
#include <QHash>

namespace zarno::gamewindow {

namespace {

const QUrl CreatureTrackerWidgetDocument(QStringLiteral("qrc:/qml/CreatureTrackerWidget.qml"));
constexpr const char* CreatureTrackerWidgetName = "Creature tracker";

// Menu choices and store signals arrive from Qt's event loop: a failure is logged and the widget stays as it was.
template <typename TCall> void guardedCreatureTrackerCall(const char* pWhat, TCall&& Call)
{
    // Exceptions derived from std::exception end here; others pass on to the caller. The call runs
    // before this function returns, so callers may capture their own parameters by reference.
    try {
        std::forward<TCall>(Call)();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Creature tracker:" << pWhat << "failed:" << Error.what();
    }
}

} // namespace

TCreatureTrackerWidgetController::TCreatureTrackerWidgetController(QQuickItem* pGameWindowQuickItem,
    QQmlEngine* pQmlEngine, EWidgetMode Mode, TCreatureTrackerSortProxyModel* pProxyModel)
    : TSidebarWidgetControllerBase(CreatureTrackerWidgetDocument, pGameWindowQuickItem, pQmlEngine)
    , m_Mode(Mode)
    , m_pProxyModel(pProxyModel ? pProxyModel : new TCreatureTrackerSortProxyModel())
{
    // Parenting makes QObject delete the proxy with the controller, and it replaces any parent the
    // caller had set. The base class destroys children after this class's destructor body, so the
    // view can be detached first.
    m_pProxyModel->setParent(this);
    if (auto* pItem = widgetQuickItem()) {
        // The pointer is stored as a plain QObject*, the same type the destructor later uses to
        // clear the property. This comes last, when the proxy is already in place for bindings
        // that read trackedCreatures.
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
}

TCreatureTrackerWidgetController::~TCreatureTrackerWidgetController()
{
    // Disconnecting first keeps a store signal from starting a refresh while the widget is being
    // taken apart.
    m_GameSessionConnections.disconnectAll();
    // The view's list must let go of the proxy before the proxy goes.
    if (auto* pItem = widgetQuickItem()) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(nullptr));
    }
}

QObject* TCreatureTrackerWidgetController::trackedCreatures() const
{
    return m_pProxyModel;
}

TCreatureTrackerModel& TCreatureTrackerWidgetController::trackerModel() const
{
    return m_pProxyModel->creatureTrackerModel();
}

void TCreatureTrackerWidgetController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // The old session's connections go before its pointer does, so its stores cannot trigger
    // handlers that would read the new session. The options are emptied too: with no session,
    // saveWidgetOptions and onWidgetOptionsChanged then return without doing anything.
    m_GameSessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession) {
        return;
    }
    if (const auto pCreatures = m_pGameSession->getCreatureTrackerStorage()) {
        // Both signals have the same signature, which lets one variable hold either. The widget
        // listens just to the list its mode shows, the same one onTrackedCreaturesChanged reads.
        const auto Changed = m_Mode == Bosstiary ? &zarno::cyclopedia::TCreatureTrackerStorage::trackedBossesChanged
                                                 : &zarno::cyclopedia::TCreatureTrackerStorage::trackedMonstersChanged;
        m_GameSessionConnections.add(
            connect(pCreatures.get(), Changed, this, &TCreatureTrackerWidgetController::onTrackedCreaturesChanged));
    }
    // Connected in both modes; in Bestiary mode the handler skips the cooldowns and only updates
    // the timestamp.
    if (const auto pBosses = m_pGameSession->getBossTrackerStorage()) {
        m_GameSessionConnections.add(
            connect(pBosses.get(), &zarno::bossbestiary::TBossTrackerStorage::bossEntriesChanged, this,
                &TCreatureTrackerWidgetController::onBossCooldownsChanged));
    }
    // The signals report later changes only, so the list is filled once by hand.
    onTrackedCreaturesChanged();

    m_pSidebarOptions = sidebarOptionsOfSession(m_pGameSession);
    if (m_pSidebarOptions) {
        // Both option signals are connected whatever the mode. A change to the other tracker's
        // entry just makes this widget read its own entry again.
        m_GameSessionConnections.add(
            connect(m_pSidebarOptions.get(), &zarno::config::TSidebarOptions::bestiaryTrackerWidgetOptionsChanged, this,
                &TCreatureTrackerWidgetController::onWidgetOptionsChanged));
        m_GameSessionConnections.add(
            connect(m_pSidebarOptions.get(), &zarno::config::TSidebarOptions::bosstiaryTrackerWidgetOptionsChanged,
                this, &TCreatureTrackerWidgetController::onWidgetOptionsChanged));
    }
    if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager()) {
        m_GameSessionConnections.add(connect(pConfiguration.get(),
            &zarno::config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
            &TCreatureTrackerWidgetController::onWidgetOptionsChanged));
    }
    // Applies the stored height and sort order at once, since no signal need follow the binding.
    onWidgetOptionsChanged();
}

void TCreatureTrackerWidgetController::onTrackedCreaturesChanged()
{
    guardedCreatureTrackerCall("taking the tracked creatures", [this] {
        if (!m_pGameSession) {
            return;
        }
        // Without a store the model keeps the rows it has; an existing store with nothing tracked
        // empties the list.
        if (const auto pCreatures = m_pGameSession->getCreatureTrackerStorage()) {
            trackerModel().setItems(m_Mode == Bosstiary ? pCreatures->trackedBosses : pCreatures->trackedMonsters);
        }
        // Has to follow setItems, so that the cooldowns are applied to the new rows and not to the
        // ones just replaced. In Bestiary mode this leaves the rows without cooldowns.
        onBossCooldownsChanged();
        // A session without a clock has no time to count down against.
        if (m_pGameSession->getClockService()) {
            trackerModel().updateWithTimestamp(m_pGameSession->getCurrentTimestamp());
        }
    });
}

void TCreatureTrackerWidgetController::onBossCooldownsChanged()
{
    guardedCreatureTrackerCall("taking the boss cooldowns", [this] {
        if (!m_pGameSession) {
            return;
        }
        if (m_Mode == Bosstiary) {
            // Maps a race to the end of its cooldown. If a race occurs twice among the entries,
            // the later one wins, because insert replaces the value of an existing key.
            QHash<zarno::cyclopedia::TMonsterRaceID, quint32> CooldownEnds;
            if (const auto pBosses = m_pGameSession->getBossTrackerStorage()) {
                for (const auto& Boss : pBosses->bossEntries()) {
                    CooldownEnds.insert(Boss.raceId, Boss.cooldownEnd);
                }
            }
            // Also called with an empty map when there is no boss store or it has no entries, so
            // the model is told that no cooldowns are known.
            trackerModel().applyBossCooldowns(CooldownEnds);
        }
        // A session without a clock has no time to count down against.
        if (m_pGameSession->getClockService()) {
            // Runs after the cooldown ends are in the model, so the time is set against the new
            // ends. Both modes get here.
            trackerModel().updateWithTimestamp(m_pGameSession->getCurrentTimestamp());
        }
    });
}

void TCreatureTrackerWidgetController::publishOpenCyclopedia(uint RaceID)
{
    if (m_Mode != Bestiary && m_Mode != Bosstiary) {
        return;
    }
    // The mode picks the tab, so the same request opens the boss page from the boss tracker and
    // the monster page from the other.
    auto pAction = std::make_shared<zarno::input::TGameActionOpenCyclopedia>(
        m_Mode == Bosstiary ? zarno::input::ECyclopediaTab::Bosstiary : zarno::input::ECyclopediaTab::Bestiary);
    // The id is narrowed to 16 bits, which leaves values from 0 to 65535 unchanged.
    pAction->setRace(static_cast<quint16>(RaceID));
    Q_EMIT publishGameAction(pAction);
}

void TCreatureTrackerWidgetController::requestOpenBestiary()
{
    // Race 0 goes out when the request comes from the widget as a whole and not from one of its
    // rows.
    publishOpenCyclopedia(0);
}

void TCreatureTrackerWidgetController::requestOpenBestiaryEntry(uint RaceID)
{
    auto pAction = std::make_shared<zarno::input::TGameActionOpenCyclopedia>(
        m_Mode == Bosstiary ? zarno::input::ECyclopediaTab::Bosstiary : zarno::input::ECyclopediaTab::Bestiary);
    pAction->setRace(static_cast<quint16>(RaceID));
    Q_EMIT publishGameAction(pAction);
}

void TCreatureTrackerWidgetController::requestContextMenu(uint RaceID, QString RaceName)
{
    guardedCreatureTrackerCall("showing the creature's menu", [this, RaceID, &RaceName] {
        const auto pMenu = TContextMenuController::instance();
        if (!m_pGameSession || !pMenu) {
            return;
        }
        // The menu is one shared instance, so entries left by its previous user have to be removed
        // before new ones are added.
        pMenu->clearEntries();
        auto* pStop = pMenu->addEntry(qtTrId("bestiary_tracker_stop_tracking").arg(RaceName), QString());
        // The session is taken when the entry fires: the handler of that moment sends the request.
        connect(
            pStop, &TContextMenuEntryItem::triggered, this,
            [this, RaceID] {
                // RaceID is captured by value because the entry fires after requestContextMenu has
                // returned. The direct connection runs this inside the trigger itself.
                guardedCreatureTrackerCall("stopping the tracking", [this, RaceID] {
                    const auto pHandler
                        = m_pGameSession ? m_pGameSession->getBestiaryTrackerProtocolMessageHandler() : nullptr;
                    if (pHandler) {
                        // The false asks for tracking to end. The row is not removed here; the
                        // list changes when the store signals a new set of tracked creatures.
                        pHandler->trackBestiaryRace(static_cast<zarno::cyclopedia::TMonsterRaceID>(RaceID), false);
                    }
                });
            },
            Qt::DirectConnection);
        pMenu->show();
    });
}

void TCreatureTrackerWidgetController::chooseSorting(qint32 Criterion, qint32 Order)
{
    guardedCreatureTrackerCall("sorting", [this, Criterion, Order] {
        // A negative value means "leave this one alone", which lets the two menu groups share one
        // method. Choosing descending, for example, arrives as Criterion -1 with Order
        // SortDescending, so the current criterion stays.
        if (Criterion >= 0) {
            m_pProxyModel->setSortCriterion(Criterion);
        }
        if (Order >= 0) {
            m_pProxyModel->setSortOrder(Order);
        }
        // Saved after both setters, because saveWidgetOptions reads the values back from the
        // proxy.
        saveWidgetOptions();
    });
}

void TCreatureTrackerWidgetController::requestWidgetConfigurationMenu()
{
    guardedCreatureTrackerCall("showing the options", [this] {
        const auto pMenu = TContextMenuController::instance();
        if (!m_pGameSession || !pMenu) {
            return;
        }
        pMenu->clearEntries();
        struct TSortChoice
        {
            const char* pText;
            qint32 criterion;
            qint32 order;
        };
        // Each row fills one of the two numbers and puts -1 in the other, the value chooseSorting
        // ignores.
        static const TSortChoice Criteria[] = {
            { "bestiary_tracker_sort_name", TCreatureTrackerSortProxyModel::SortByName, -1 },
            { "bestiary_tracker_sort_percentage", TCreatureTrackerSortProxyModel::SortByCompletion, -1 },
            { "bestiary_tracker_sort_remaining", TCreatureTrackerSortProxyModel::SortByRemaining, -1 },
        };
        static const TSortChoice Orders[] = {
            { "bestiary_tracker_sort_ascending", -1, TCreatureTrackerSortProxyModel::SortAscending },
            { "bestiary_tracker_sort_descending", -1, TCreatureTrackerSortProxyModel::SortDescending },
        };
        // The entry's handler copies Choice and needs no menu, since it runs later; pMenu is
        // captured by reference only for the calls made while the menu is being built.
        const auto addChoice = [this, &pMenu](const TSortChoice& Choice, bool Checked) {
            auto* pEntry = pMenu->addEntry(qtTrId(Choice.pText), QString());
            pEntry->setCheckable(true);
            pEntry->setChecked(Checked);
            connect(pEntry, &TContextMenuEntryItem::triggered, this,
                [this, Choice] { chooseSorting(Choice.criterion, Choice.order); });
        };
        for (const auto& Choice : Criteria) {
            // The check mark comes from the proxy's current state, so one entry in each group is
            // marked as long as the proxy holds one of the listed values.
            addChoice(Choice, m_pProxyModel->sortCriterion() == Choice.criterion);
        }
        pMenu->addSeparator();
        for (const auto& Choice : Orders) {
            addChoice(Choice, m_pProxyModel->sortOrder() == Choice.order);
        }
        pMenu->show();
    });
}

void TCreatureTrackerWidgetController::saveWidgetOptions()
{
    guardedWidgetOptionsCall(CreatureTrackerWidgetName, "saving its options", [this] {
        if (!m_pSidebarOptions || (m_Mode != Bestiary && m_Mode != Bosstiary)) {
            return;
        }
        // Starts from the stored entry and not from a fresh one, so settings that neither the size
        // helper nor the lines below touch are written back as they were.
        auto Options = withWidgetSize(m_Mode == Bosstiary ? m_pSidebarOptions->getBosstiaryTrackerWidgetOptions()
                                                          : m_pSidebarOptions->getBestiaryTrackerWidgetOptions(),
            *this);
        Options.sortKey = m_pProxyModel->sortCriterion();
        Options.sortOrder = m_pProxyModel->sortOrder();
        if (m_Mode == Bosstiary) {
            m_pSidebarOptions->setBosstiaryTrackerWidgetOptions(Options);
        } else {
            m_pSidebarOptions->setBestiaryTrackerWidgetOptions(Options);
        }
    });
}

void TCreatureTrackerWidgetController::onWidgetOptionsChanged()
{
    guardedWidgetOptionsCall(CreatureTrackerWidgetName, "applying its options", [this] {
        if (!m_pSidebarOptions) {
            return;
        }
        const auto Options = m_Mode == Bosstiary ? m_pSidebarOptions->getBosstiaryTrackerWidgetOptions()
                                                 : m_pSidebarOptions->getBestiaryTrackerWidgetOptions();
        setInitialContentHeightAndMaximized(Options.contentHeight, Options.contentMaximized);
        // Sets the proxy directly and not through chooseSorting, which would write the options
        // just read straight back to the store.
        m_pProxyModel->setSortCriterion(Options.sortKey);
        m_pProxyModel->setSortOrder(Options.sortOrder);
    });
}

} // namespace zarno::gamewindow
