/*
 * Builds the five fixed sidebar panels, each a QML item handed to its controller, and passes
 * sessions, storages and game actions on to those controllers. Four panels are numbered 0 to 3 and
 * have a saved order; the premium panel has no number and goes last. At a new session
 * reorderPanelsFromOptions moves the panels into the order read from the sidebar options, and a
 * change reported by the sidebar manager travels the other way through saveCurrentOpenPanels. Both
 * do nothing while no session has supplied m_pSidebarOptions. The controllers exist from the
 * constructor on, so methods such as handleGameAction use them without a check.
 */
#include "gamewindow/sidebars/TSidebarPanelsManager.h"

#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "config/widgets/TSidebarOptions.h"
#include "gamewindow/sidebars/ESidebarPanel.h"
#include "gamewindow/sidebars/TButtonBarController.h"
#include "gamewindow/sidebars/TSidebarManager.h"
#include "gamewindow/sidebars/TSidebarWidgetsManager.h"
#include "gamewindow/social/TSocialDialogController.h"
#include "gamewindow/status/THitpointManabarController.h"
#include "gamewindow/status/TMinimapController.h"
#include "gamewindow/status/TPlayerInventoryAndStatusController.h"
#include "gamewindow/status/TPremiumPanelController.h"
#include "qmlcomponents/ComponentCreation.h"
#include "sessioninterface/IGameSession.h"

#include <QQuickItem>
#include <QUrl>

#include <algorithm>
#include <array>
#include <set>
#include <utility>

namespace zarno::gamewindow {

namespace {

QQuickItem* createSidebarPanelItem(const char* Document, QQmlEngine* pQmlEngine)
{
    return zarno::qmlcomponents::createQuickItemFromUrl(QUrl(QLatin1String(Document)), pQmlEngine, nullptr, nullptr);
}

} // namespace

// The order matters: createPanels reads m_pClientOptions, and placePanelsIntoFirstSidebar needs
// m_pSidebarManager and the finished controllers.
TSidebarPanelsManager::TSidebarPanelsManager(const std::shared_ptr<TSidebarManager>& pSidebarManager,
    const std::shared_ptr<zarno::config::TClientOptions>& pClientOptions,
    const std::shared_ptr<zarno::input::TMouseInputToGameActionMapper>& pMouseInputToGameActionMapper,
    QQuickItem* pDialogPlaceholder, QQmlEngine* pQmlEngine,
    std::shared_ptr<TSocialDialogController> pSocialDialogController)
    : m_pClientOptions(pClientOptions)
    , m_pSidebarManager(pSidebarManager)
{
    createPanels(pMouseInputToGameActionMapper, pDialogPlaceholder, pQmlEngine, pSocialDialogController);
    placePanelsIntoFirstSidebar();
}

TSidebarPanelsManager::~TSidebarPanelsManager()
{
    // Cut before the controllers go: a late change of the sidebar options would otherwise run
    // reorderPanelsFromOptions with released controllers.
    m_Connections.disconnectAll();
    m_WidgetsManagerConnections.disconnectAll();
    // Each controller takes its panel item with it.
    m_pPremiumPanelController.reset();
    m_pButtonBarController.reset();
    m_pHitpointManabarController.reset();
    m_pInventoryAndStatusController.reset();
    m_pMinimapController.reset();
    // The shared objects are let go only after the controllers, several of which were built with
    // the client options or connected to the session.
    m_pSidebarOptions.reset();
    m_pGameSession.reset();
    m_pSidebarManager.reset();
    m_pClientOptions.reset();
}

// Each panel takes the same steps: create the item, create the controller, hand the item over,
// relay the signals. Creating the item first means that a document that fails to load throws
// before its controller exists; the controllers made until then are released as members.
void TSidebarPanelsManager::createPanels(
    const std::shared_ptr<zarno::input::TMouseInputToGameActionMapper>& pMouseInputToGameActionMapper,
    QQuickItem* pDialogPlaceholder, QQmlEngine* pQmlEngine,
    const std::shared_ptr<TSocialDialogController>& pSocialDialogController)
{
    QQuickItem* pItem = createSidebarPanelItem("qrc:/qml/MinimapPanel.qml", pQmlEngine);
    m_pMinimapController = std::make_unique<TMinimapController>(pMouseInputToGameActionMapper);
    m_pMinimapController->setPanelQuickItem(pItem);
    // A signal connected to a signal: the manager emits the action again as its own, so listeners
    // need to know the manager only, not the single panels.
    connect(m_pMinimapController.get(), &TMinimapController::publishGameAction, this,
        &TSidebarPanelsManager::publishGameAction);

    pItem = createSidebarPanelItem("qrc:/qml/inventory.qml", pQmlEngine);
    m_pInventoryAndStatusController = std::make_unique<TPlayerInventoryAndStatusController>(
        m_pClientOptions, pMouseInputToGameActionMapper, nullptr);
    m_pInventoryAndStatusController->setPanelQuickItem(pItem);
    connect(m_pInventoryAndStatusController.get(), &TPlayerInventoryAndStatusController::publishGameAction, this,
        &TSidebarPanelsManager::publishGameAction);

    pItem = createSidebarPanelItem("qrc:/qml/HitpointsManaPanel.qml", pQmlEngine);
    m_pHitpointManabarController = std::make_unique<THitpointManabarController>(m_pClientOptions);
    m_pHitpointManabarController->setPanelQuickItem(pItem);

    pItem = createSidebarPanelItem("qrc:/qml/ButtonBarPanel.qml", pQmlEngine);
    m_pButtonBarController = std::make_unique<TButtonBarController>(
        pQmlEngine, pDialogPlaceholder, nullptr, m_pClientOptions, pSocialDialogController);
    m_pButtonBarController->setPanelQuickItem(pItem);
    connect(m_pButtonBarController.get(), &TButtonBarController::publishGameAction, this,
        &TSidebarPanelsManager::publishGameAction);

    pItem = createSidebarPanelItem("qrc:/qml/PremiumPanel.qml", pQmlEngine);
    m_pPremiumPanelController = std::make_unique<TPremiumPanelController>(m_pClientOptions);
    m_pPremiumPanelController->setPanelQuickItem(pItem);
    connect(m_pPremiumPanelController.get(), &TPremiumPanelController::publishGameAction, this,
        &TSidebarPanelsManager::publishGameAction);
    // Relayed as well, so that a listener can follow the premium panel's visibility without
    // holding its controller.
    connect(m_pPremiumPanelController.get(), &TPremiumPanelController::isVisibleChanged, this,
        &TSidebarPanelsManager::premiumPanelIsVisibleChanged);
}

void TSidebarPanelsManager::placePanelsIntoFirstSidebar()
{
    if (!m_pSidebarManager) {
        return;
    }
    // Connected while m_pSidebarOptions is still empty, so a change reported during the addPanel
    // calls below returns early from saveCurrentOpenPanels and overwrites no saved order.
    connect(m_pSidebarManager.get(), &TSidebarManager::panelConfigurationChanged, this,
        &TSidebarPanelsManager::saveCurrentOpenPanels);
    // The calls follow the numbers 0 to 3 used by reorderPanelsFromOptions and
    // saveCurrentOpenPanels, with the premium panel after them.
    m_pSidebarManager->addPanel(m_pMinimapController.get());
    m_pSidebarManager->addPanel(m_pInventoryAndStatusController.get());
    m_pSidebarManager->addPanel(m_pHitpointManabarController.get());
    m_pSidebarManager->addPanel(m_pButtonBarController.get());
    m_pSidebarManager->addPanel(m_pPremiumPanelController.get());
}

void TSidebarPanelsManager::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // The previous character's options may live on elsewhere, so their signal is cut before the
    // new session comes in; otherwise they could still reorder the panels.
    m_Connections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession) {
        // Without a configuration manager or sidebar options the session is still connected; the
        // panels then keep their places and later moves are not saved.
        if (const auto pManager = m_pGameSession->getCharacterConfigurationManager()) {
            m_pSidebarOptions = pManager->getSidebarOptions();
        }
        if (m_pSidebarOptions) {
            m_Connections.add(
                connect(m_pSidebarOptions.get(), &zarno::config::TSidebarOptions::sidebarPanelsManagerOptionsChanged,
                    this, &TSidebarPanelsManager::reorderPanelsFromOptions));
        }
        // The connection above reports later changes only, so the order already stored is applied
        // once by hand.
        reorderPanelsFromOptions();
    }
    // Outside the check on purpose: an empty pointer has to reach the controllers too, so that
    // they learn that the session is gone.
    m_pMinimapController->setGameSession(m_pGameSession);
    m_pInventoryAndStatusController->connectToGameSession(m_pGameSession);
    m_pHitpointManabarController->connectToGameSession(m_pGameSession);
    m_pPremiumPanelController->connectToGameSession(m_pGameSession);
    m_pButtonBarController->connectToGameSession(m_pGameSession);
}

void TSidebarPanelsManager::connectToSidebarWidgetsManager(
    const std::shared_ptr<TSidebarWidgetsManager>& pSidebarWidgetsManager)
{
    // These connections have a manager of their own because they must outlast a change of session,
    // which clears m_Connections. Clearing them here keeps a repeated call from delivering each
    // signal twice.
    m_WidgetsManagerConnections.disconnectAll();
    if (!pSidebarWidgetsManager) {
        return;
    }
    m_WidgetsManagerConnections.add(connect(pSidebarWidgetsManager.get(), &TSidebarWidgetsManager::widgetVisible,
        m_pButtonBarController.get(), &TButtonBarController::onWidgetVisible));
    m_WidgetsManagerConnections.add(connect(pSidebarWidgetsManager.get(), &TSidebarWidgetsManager::widgetHidden,
        m_pButtonBarController.get(), &TButtonBarController::onWidgetHidden));
}

void TSidebarPanelsManager::connectToPremiumTimeStorage(
    std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_pPremiumPanelController->connectToPremiumTimeStorage(pPremiumTimeStorage);
    // The last use may move the pointer; moving it in the call above would leave the button bar
    // with an empty one.
    m_pButtonBarController->connectToPremiumTimeStorage(std::move(pPremiumTimeStorage));
}

void TSidebarPanelsManager::setMinimapStorages(std::shared_ptr<zarno::minimap::TMinimapTileStorage> pMinimapTileStorage,
    std::shared_ptr<zarno::minimap::TMinimapMarkerStorage> pMinimapMarkerStorage,
    std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> pCyclopediaMapStaticDataStorage)
{
    m_pMinimapController->setMinimapStorages(
        std::move(pMinimapTileStorage), std::move(pMinimapMarkerStorage), std::move(pCyclopediaMapStaticDataStorage));
}

void TSidebarPanelsManager::updateWithTimestamp(qint64 Timestamp)
{
    if (m_pInventoryAndStatusController) {
        m_pInventoryAndStatusController->updateSlotsWithTimestamp(Timestamp);
    }
}

void TSidebarPanelsManager::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // The same action goes to four controllers in turn, and none of them can stop it from reaching
    // the next. The hit points and mana panel gets no actions.
    m_pMinimapController->handleGameAction(pGameAction);
    m_pInventoryAndStatusController->handleGameAction(pGameAction);
    m_pPremiumPanelController->handleGameAction(pGameAction);
    m_pButtonBarController->handleGameAction(pGameAction);
}

void TSidebarPanelsManager::reorderPanelsFromOptions()
{
    if (!m_pSidebarOptions || !m_pSidebarManager) {
        return;
    }
    QList<uint32_t> Order = m_pSidebarOptions->getSidebarPanelsManagerOptions();
    // Appends the numbers absent from the saved list, so an empty or shortened list still places
    // every reorderable panel. A saved {2, 9, 2, 0} becomes {2, 9, 2, 0, 1, 3}.
    for (uint32_t Panel = 0; Panel < NumberOfReorderableSidebarPanels; ++Panel) {
        if (!Order.contains(Panel)) {
            Order.append(Panel);
        }
    }
    // The position in this array is the panel's number in the saved options. It must match the
    // pairs in saveCurrentOpenPanels, and renumbering would give orders already saved another
    // meaning.
    const std::array<TSidebarPanelControllerBase*, NumberOfReorderableSidebarPanels> Panels {
        m_pMinimapController.get(), m_pInventoryAndStatusController.get(), m_pHitpointManabarController.get(),
        m_pButtonBarController.get()
    };
    std::set<uint32_t> Placed;
    // Moving the panels to the end one after the other leaves them in the order of the moves. From
    // 0, 1, 2, 3 the moves 2, 0, 1, 3 give 0 1 3 2, then 1 3 2 0, then 3 2 0 1 and at last 2 0 1
    // 3.
    for (const uint32_t Panel : Order) {
        // Skips unknown numbers and repeats, so the 9 and the second 2 of the example are passed
        // over. The range is tested first, which keeps Panels.at from throwing.
        if (Panel >= static_cast<uint32_t>(NumberOfReorderableSidebarPanels) || !Placed.insert(Panel).second) {
            continue;
        }
        m_pSidebarManager->movePanelToEnd(Panels.at(Panel));
    }
    // The moves above have pushed the premium panel up, so it is sent to the end again.
    m_pSidebarManager->movePanelToEnd(m_pPremiumPanelController.get());
}

void TSidebarPanelsManager::saveCurrentOpenPanels()
{
    if (!m_pSidebarOptions) {
        return;
    }
    // Pairs each panel number with its present row. The premium panel is left out because
    // reordering puts it last whatever was saved.
    std::array<std::pair<uint32_t, int>, NumberOfReorderableSidebarPanels> PanelIdentifiers {
        std::make_pair(0U, m_pMinimapController->identifier()),
        std::make_pair(1U, m_pInventoryAndStatusController->identifier()),
        std::make_pair(2U, m_pHitpointManabarController->identifier()),
        std::make_pair(3U, m_pButtonBarController->identifier())
    };
    // Sorting by row turns rows into an order: with minimap in row 2, inventory in 0, hit points
    // in 3 and button bar in 1, the saved list is {1, 3, 0, 2}. Panels without an item share the
    // row -1; they come first, and the stable sort keeps them in number order.
    std::stable_sort(PanelIdentifiers.begin(), PanelIdentifiers.end(),
        [](const auto& Left, const auto& Right) { return Left.second < Right.second; });
    QList<uint32_t> Order;
    for (const auto& Entry : PanelIdentifiers) {
        Order.append(Entry.first);
    }
    m_pSidebarOptions->setSidebarPanelsManagerOptions(Order);
}

} // namespace zarno::gamewindow
