/*
 * Keeps one widget controller per container id and matches this set to the session's container
 * storage. The first update for an unknown id creates a controller, later updates feed it fresh
 * render info, and a removal drops it together with its saved options. Placement in a sidebar is
 * separate from creation: ids wait in a queue that a zero-delay timer empties one per event-loop
 * turn, or an action names the sidebar directly. Automatic placement begins after the login
 * ramp-up. The map holds the controllers as shared pointers, while sidebars are handed raw ones.
 */
#include "gamewindow/container/TContainerStorageController.h"

#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "config/TClientOptions.h"
#include "container/TContainerRenderProvider.h"
#include "container/TContainerStorage.h"
#include "cyclopedia/analysers/TItemPriceStorage.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/container/TContainerController.h"
#include "gamewindow/sidebars/TSidebarController.h"
#include "gamewindow/sidebars/TSidebarManager.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/objects/TGameActionOpenContainerInSpecificSidebar.h"
#include "sessioninterface/IGameSession.h"

#include <exception>
#include <utility>

namespace zarno::gamewindow {

TContainerStorageController::TContainerStorageController(std::shared_ptr<TSidebarManager> pSidebarManager,
    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> pMouseInputToGameActionMapper,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQuickItem* pGameWindowQuickItem)
    : QObject(nullptr)
    , m_pSidebarManager(std::move(pSidebarManager))
    , m_pMouseInputToGameActionMapper(std::move(pMouseInputToGameActionMapper))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pGameWindowQuickItem(pGameWindowQuickItem)
{
    qRegisterMetaType<zarno::container::TContainerID>("zarno::container::TContainerID");
    // Single shot, so each timeout handles one queued container and the handler restarts the timer
    // for the rest.
    m_DisplayTimer.setSingleShot(true);
    m_DisplayTimer.setInterval(0);
    connect(
        &m_DisplayTimer, &QTimer::timeout, this, &TContainerStorageController::onDisplayContainerAsynchronousTriggerd);
    // Made once and kept outside m_Connections, because the client options outlast a session
    // change and setGameSession disconnects everything in that collection.
    if (m_pClientOptions) {
        connect(m_pClientOptions.get(), &zarno::config::TClientOptions::containerStorageControllerOptionsChanged, this,
            &TContainerStorageController::onOptionsChanged);
    }
}

TContainerStorageController::~TContainerStorageController()
{
    // Signals are cut before the map is emptied, so no storage update can create or look up a
    // controller during the teardown.
    m_Connections.disconnectAll();
    m_DisplayTimer.stop();
    m_ContainerControllers.clear();
}

// Tears down the old session before anything of the new one is touched; null therefore means a
// plain reset. The controllers are dropped rather than reconnected, as their container ids belong
// to the old session.
void TContainerStorageController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_Connections.disconnectAll();
    m_ContainerControllers.clear();
    // Until the new session reports the end of its ramp-up, containers get a controller but are
    // not queued for placement.
    m_LoginRampUpFinished = false;
    m_pContainerStorage.reset();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession) {
        return;
    }
    m_Connections.add(connect(m_pGameSession.get(), &zarno::game::IGameSession::loginRampUpFinished, this,
        &TContainerStorageController::onLoginRampUpFinished));
    m_pContainerStorage = m_pGameSession->getContainerStorage();
    if (m_pContainerStorage) {
        m_Connections.add(connect(m_pContainerStorage.get(), &zarno::container::TContainerStorage::containerUpdated,
            this, &TContainerStorageController::onContainerUpdated));
        m_Connections.add(connect(m_pContainerStorage.get(), &zarno::container::TContainerStorage::containerRemoved,
            this, &TContainerStorageController::onContainerRemoved));
    }
    // Both can change the loot-value marks the records carry.
    if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager()) {
        m_Connections.add(connect(pConfiguration.get(),
            &zarno::config::TCharacterConfigurationManager::configurationChangedFromUserInput, this,
            &TContainerStorageController::onOptionsChanged));
    }
    if (const auto pItemPrices = m_pGameSession->getItemPriceStorage()) {
        m_Connections.add(connect(pItemPrices.get(), &zarno::cyclopedia::TItemPriceStorage::marketPricesAvailable, this,
            &TContainerStorageController::onOptionsChanged));
    }
}

void TContainerStorageController::refreshHoverCursors()
{
    for (const auto& Entry : m_ContainerControllers) {
        // The guard sits inside the loop, so one failing widget does not keep the others from
        // being refreshed.
        try {
            Entry.second->refreshHoverCursor();
        } catch (const std::exception& Error) {
            qCCritical(lcGamewindow) << "Containers: the cursor over container" << Entry.first
                                     << "was not refreshed:" << Error.what();
        }
    }
}

// Shared by three triggers: client options, user changes to the character configuration and newly
// available market prices. It passes false for ResetScroll, since the containers are the same and
// the player's scroll positions should survive.
void TContainerStorageController::onOptionsChanged()
{
    for (const auto& Entry : m_ContainerControllers) {
        try {
            feedContainerController(*Entry.second, false);
        } catch (const std::exception& Error) {
            qCCritical(lcGamewindow) << "Containers: the widget of container" << Entry.first
                                     << "was not refreshed:" << Error.what();
        }
    }
}

// ResetScroll goes to the render provider, not to the controller, which decides by the
// IsNewContainer flag of the info it receives. With no session or provider the controller keeps
// what it last showed.
void TContainerStorageController::feedContainerController(TContainerController& Controller, bool ResetScroll) const
{
    const auto pRenderProvider = m_pGameSession ? m_pGameSession->getContainerRenderProvider() : nullptr;
    if (pRenderProvider) {
        Controller.updateFromRenderInfo(pRenderProvider->containerRenderInfo(Controller.containerId(), ResetScroll));
    }
}

// Affects containers created from now on; those already queued are still placed.
void TContainerStorageController::setAutomaticPlacementEnabled(bool Enabled)
{
    m_AutomaticPlacementEnabled = Enabled;
}

// Placement is put off to the event loop, so the caller returns first. If ids 1, 2 and 3 are
// queued in one go, the timer starts once and they are placed in that order over three turns.
void TContainerStorageController::queueContainerForPlacement(zarno::container::TContainerID ContainerId)
{
    m_PendingDisplay.push_back(ContainerId);
    if (!m_DisplayTimer.isActive()) {
        m_DisplayTimer.start();
    }
}

void TContainerStorageController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    // Reached from the action router inside QML and timer callbacks: nothing may leave this slot.
    try {
        if (pGameAction->type() == zarno::input::TGameActionOpenContainerInSpecificSidebar::Type) {
            const auto* pOpen
                = dynamic_cast<const zarno::input::TGameActionOpenContainerInSpecificSidebar*>(pGameAction.get());
            if (pOpen != nullptr) {
                openContainerInSidebar(pOpen->sidebarId(), pOpen->containerId());
            }
        } else if (pGameAction->type() == input::GAMEACTION_ReplayStarted) {
            // A replay starts: clean up as after the login ramp-up.
            removeContainersThatAreGone();
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Containers: game action" << pGameAction->type() << "failed:" << Error.what();
    }
}

// The flag is set first, so a container that arrives after this point is placed automatically.
// Then widgets whose container no longer exists in the storage are removed.
void TContainerStorageController::onLoginRampUpFinished()
{
    m_LoginRampUpFinished = true;
    removeContainersThatAreGone();
}

// Tells a known container from a new one by the map, not by IsNewContainer, which only affects
// scrolling. A known id that is reported as new keeps its widget and its place in the sidebar.
void TContainerStorageController::onContainerUpdated(zarno::container::TContainerID ContainerId, bool IsNewContainer)
{
    try {
        const auto Found = m_ContainerControllers.find(ContainerId);
        if (Found != m_ContainerControllers.end()) {
            feedContainerController(*Found->second, IsNewContainer);
            return;
        }
        // May throw when the widget's document does not load. The map entry is made after
        // construction, so such a failure leaves none behind and the next update tries again.
        createContainerController(ContainerId, IsNewContainer);
        if (m_LoginRampUpFinished && m_AutomaticPlacementEnabled) {
            queueContainerForPlacement(ContainerId);
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Containers: the widget of container" << ContainerId
                                 << "could not be made:" << Error.what();
    }
}

void TContainerStorageController::onContainerRemoved(zarno::container::TContainerID ContainerId)
{
    const auto Found = m_ContainerControllers.find(ContainerId);
    if (Found == m_ContainerControllers.end()) {
        return;
    }
    // The options have to go while the controller still exists, as the erase invalidates Found and
    // may destroy the object. The signal comes last, so receivers see the map without it.
    Found->second->removeThisContainersOptions();
    m_ContainerControllers.erase(Found);
    Q_EMIT containerRemovedFromStorage();
}

void TContainerStorageController::onDisplayContainerAsynchronousTriggerd()
{
    if (m_PendingDisplay.empty()) {
        return;
    }
    // Copied, because a reference to the front element would dangle after pop_front.
    const zarno::container::TContainerID ContainerId = m_PendingDisplay.front();
    m_PendingDisplay.pop_front();
    const auto Found = m_ContainerControllers.find(ContainerId);
    // A container closed before its turn has no widget left to place.
    if (Found != m_ContainerControllers.end() && m_pSidebarManager) {
        m_pSidebarManager->addWidgetToFreeSidebar(Found->second.get());
    }
    // The single-shot timer has run out by now, so the remaining ids need a new start.
    if (!m_PendingDisplay.empty() && !m_DisplayTimer.isActive()) {
        m_DisplayTimer.start();
    }
}

// Builds, registers and fills a controller, then connects it to the session. Feeding works before
// that step because it uses this object's own session. Connecting applies the saved size, so the
// widget has it before a caller places it.
std::shared_ptr<TContainerController> TContainerStorageController::createContainerController(
    zarno::container::TContainerID ContainerId, bool ResetScroll)
{
    auto pController = std::make_shared<TContainerController>(ContainerId, m_pMouseInputToGameActionMapper,
        m_pClientOptions, m_pGameWindowQuickItem, m_pSidebarManager ? m_pSidebarManager->qmlEngine() : nullptr);
    m_ContainerControllers[ContainerId] = pController;
    feedContainerController(*pController, ResetScroll);
    pController->connectToGameSession(m_pGameSession);
    // Signal to signal: actions from any container widget leave through this object, so outside
    // listeners need a single connection. Qt drops it when the controller is destroyed.
    connect(pController.get(), &TContainerController::publishGameAction, this,
        &TContainerStorageController::publishGameAction);
    return pController;
}

// Creates the controller when the id has none, then moves the widget to the given sidebar, whether
// or not automatic placement is enabled.
void TContainerStorageController::openContainerInSidebar(
    TSidebarID SidebarId, zarno::container::TContainerID ContainerId)
{
    const auto Found = m_ContainerControllers.find(ContainerId);
    const std::shared_ptr<TContainerController> pController
        = Found != m_ContainerControllers.end() ? Found->second : createContainerController(ContainerId, true);
    if (!m_pSidebarManager) {
        return;
    }
    // A widget that already sits in a sidebar is taken out first, so it cannot end up in two. The
    // search stops at the first sidebar that reports having removed it. If that is also the
    // target, the widget is simply added to it again.
    if (m_pSidebarManager->isValidSidebarId(pController->sidebarId())) {
        for (const auto& Sidebar : m_pSidebarManager->sidebars()) {
            if (Sidebar.second->removeWidget(pController.get())) {
                break;
            }
        }
    }
    m_pSidebarManager->addWidgetToSidebar(SidebarId, pController.get());
}

void TContainerStorageController::removeContainersThatAreGone()
{
    // Without a storage there is nothing to compare against, so the widgets are left alone instead
    // of all counting as gone.
    if (!m_pContainerStorage) {
        return;
    }
    // The loop header does not advance the iterator: a kept entry steps on by itself, while an
    // erased one continues from the iterator that erase returns, as the old one is invalid by
    // then.
    for (auto It = m_ContainerControllers.begin(); It != m_ContainerControllers.end();) {
        if (m_pContainerStorage->container(It->first)) {
            ++It;
            continue;
        }
        It->second->removeThisContainersOptions();
        It = m_ContainerControllers.erase(It);
    }
}

} // namespace zarno::gamewindow
