/*
 * Feeds the team list from the game session while the page is shown, and turns clicks into join,
 * leave and store requests. Session and static map data are stored when they are set and take
 * effect at the next showDialogTab, which connects the signals, seeds the filters from the player,
 * fills the list and requests a new one. From then on the storage's signal refills the list and
 * the handler's signal triggers another request, until hideDialogTab cuts both. Premium changes
 * run over a separate connection manager, so they do not depend on the page being shown.
 */
#include "gamewindow/teamfinder/TTeamJoinPageController.h"

#include "creatures/TCreature.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "player/TPlayerData.h"
#include "player/premium/FollowPremiumTimeStorage.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "sessioninterface/IGameSession.h"
#include "teamfinder/TTeamFinderProtocolMessageHandler.h"
#include "teamfinder/TTeamFinderStorage.h"
#include "teamfinder/TTeamfinderActivityNameResolver.h"

#include <exception>
#include <utility>

namespace zarno::gamewindow {

namespace {

// Team-finder statuses of the player towards a team.
constexpr qint32 JoinStatusNotInTeam = 0;
constexpr qint32 JoinStatusRequest = 1;
constexpr qint32 JoinStatusInvited = 2;
constexpr qint32 JoinStatusAccepted = 3;

} // namespace

TTeamJoinPageController::TTeamJoinPageController()
    : m_pTeamsList(new TTeamsListSortProxyModel(this))
{
}

TTeamJoinPageController::~TTeamJoinPageController()
{
    m_Connections.disconnectAll();
    m_PremiumConnections.disconnectAll();
}

void TTeamJoinPageController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
    // This also clears the initialised mark, so the next showDialogTab seeds the filters from the
    // new session's player.
    m_pTeamsList->resetFilters();
}

void TTeamJoinPageController::setPremiumTimeStorage(std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    zarno::game::followPremiumTimeStorage(m_PremiumConnections, m_pPremiumTimeStorage, std::move(pPremiumTimeStorage),
        this, &TTeamJoinPageController::premiumTimeChanged);
    // Swapping the storage can change hasPremium, so its notify signal is sent here without
    // comparing the old and new value.
    Q_EMIT premiumTimeChanged();
}

void TTeamJoinPageController::setMapStaticDataStorage(
    std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> pMapStaticDataStorage)
{
    m_pMapStaticDataStorage = std::move(pMapStaticDataStorage);
}

bool TTeamJoinPageController::hasPremium() const
{
    // Without a storage the player counts as not premium.
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

void TTeamJoinPageController::showDialogTab()
{
    // Dropping the old connections first keeps two shows in a row from connecting the same signal
    // twice, which would refill the list twice per change.
    m_Connections.disconnectAll();
    m_pTeamFinderStorage.reset();
    if (m_pGameSession) {
        m_pTeamFinderStorage = m_pGameSession->getTeamFinderStorage();
        if (m_pTeamFinderStorage) {
            m_Connections.add(connect(m_pTeamFinderStorage.get(),
                &zarno::teamfinder::TTeamFinderStorage::teamsChanged, this, &TTeamJoinPageController::onTeamsChanged));
        }
        if (const auto pHandler = m_pGameSession->getTeamFinderProtocolMessageHandler()) {
            m_Connections.add(connect(pHandler.get(),
                &zarno::teamfinder::TTeamFinderProtocolMessageHandler::teamLisUpdateAvailable, this,
                &TTeamJoinPageController::onTeamLisUpdateAvailable));
        }
        initialiseFiltersFromPlayer();
    }
    if (m_pMapStaticDataStorage) {
        // The resolver goes in before the rows are filled: without one the model returns empty
        // data, and sorting and filtering would work on that.
        m_pTeamsList->teams().setResolver(
            std::make_shared<zarno::teamfinder::TTeamfinderActivityNameResolver>(m_pMapStaticDataStorage));
    }
    // Shows what the storage already holds, then asks for a new list; a later teamsChanged brings
    // the rows up to date.
    onTeamsChanged();
    onTeamLisUpdateAvailable();
}

// Needs a session, which showDialogTab checks before the call. Without a player creature the
// filters stay uninitialised, so the next show tries again; once seeded, the user's own filter
// settings survive hiding and showing the page.
void TTeamJoinPageController::initialiseFiltersFromPlayer()
{
    const auto pPlayer = m_pGameSession->getPlayerCreature().lock();
    if (m_pTeamsList->filterInitialised() || !pPlayer) {
        return;
    }
    m_pTeamsList->teams().setOwnName(pPlayer->getName());
    const auto pPlayerData = m_pGameSession->getPlayerData();
    // Missing player data passes 0 for both values, which restricts neither level nor vocation.
    m_pTeamsList->initialiseFilters(
        pPlayerData ? pPlayerData->getLevel() : 0, pPlayerData ? pPlayerData->getVocation() : 0);
}

void TTeamJoinPageController::hideDialogTab()
{
    m_Connections.disconnectAll();
}

void TTeamJoinPageController::onTeamsChanged()
{
    if (!m_pTeamFinderStorage) {
        return;
    }
    m_pTeamsList->teams().setItems(m_pTeamFinderStorage->getTeams());
    m_pTeamsList->teamsUpdated();
}

void TTeamJoinPageController::onTeamLisUpdateAvailable()
{
    const auto pHandler = m_pGameSession ? m_pGameSession->getTeamFinderProtocolMessageHandler() : nullptr;
    if (pHandler) {
        pHandler->requestTeamList();
    }
}

void TTeamJoinPageController::onJoinLeaveTeamClicked(uint TeamIDRaw, uint CurrentStatusRaw)
{
    // Qt does not support exceptions passing through its signal and slot calls, so they end here
    // as a log entry.
    try {
        fillJoinLeaveMenu(static_cast<quint16>(TeamIDRaw), static_cast<qint32>(CurrentStatusRaw));
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "Team finder: the join menu did not open:" << Error.what();
    }
}

void TTeamJoinPageController::fillJoinLeaveMenu(quint16 TeamId, qint32 CurrentStatus)
{
    const auto pMenu = TContextMenuController::instance();
    if (!m_pGameSession || !pMenu) {
        return;
    }
    const auto pHandler = m_pGameSession->getTeamFinderProtocolMessageHandler();
    // The menu is a shared instance, so entries from an earlier use have to go first.
    pMenu->clearEntries();
    // Status 0 offers joining and 1 to 3 offer leaving; another value, such as 4, adds no entry.
    if (CurrentStatus == JoinStatusNotInTeam) {
        connect(pMenu->addEntry(qtTrId("temfinder_join"), QString()), &TContextMenuEntryItem::triggered, this,
            [pHandler, TeamId] {
                // Handler and team identifier are captured by value, so the click acts on the team
                // the menu was opened for, even if the rows have moved since.
                if (pHandler) {
                    pHandler->joinTeam(TeamId);
                }
            });
    } else if (CurrentStatus == JoinStatusRequest || CurrentStatus == JoinStatusInvited
        || CurrentStatus == JoinStatusAccepted) {
        connect(pMenu->addEntry(qtTrId("temfinder_leave"), QString()), &TContextMenuEntryItem::triggered, this,
            [pHandler, TeamId] {
                if (pHandler) {
                    pHandler->leaveTeam(TeamId);
                }
            });
    }
    pMenu->show();
}

void TTeamJoinPageController::getPremiumClicked()
{
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenStore>(
        zarno::store::TStoreOpenParameters { 1, 0, QString(), QString(), -1, 0, 0, 0 }));
}

} // namespace zarno::gamewindow

#include "moc_TTeamJoinPageController.cpp"
