#pragma once

#include "shared/TQtConnectionManager.h"

#include <QObject>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace zarno::config {
class TClientOptions;
class TSidebarOptions;
} // namespace zarno::config

namespace zarno::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}

namespace zarno::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace zarno::game

namespace zarno::input {
class IGameAction;
class TMouseInputToGameActionMapper;
} // namespace zarno::input

namespace zarno::minimap {
class TMinimapMarkerStorage;
class TMinimapTileStorage;
} // namespace zarno::minimap

namespace zarno::gamewindow {

class TButtonBarController;
class THitpointManabarController;
class TMinimapController;
class TPlayerInventoryAndStatusController;
class TPremiumPanelController;
class TSidebarManager;
class TSidebarWidgetsManager;
class TSocialDialogController;

// Owns the fixed panels of the first right sidebar (minimap, inventory and status, hit points and mana, button bar
// and premium panel), hands them the session and the storages they follow, and keeps the user's panel order in the
// character's sidebar options: restored at every new session and written back after the user moved a panel.
class TSidebarPanelsManager : public QObject
{
    Q_OBJECT

public:
    // Throws when a panel document does not load. Without a sidebar manager the panels exist but are placed nowhere.
    TSidebarPanelsManager(const std::shared_ptr<TSidebarManager>& pSidebarManager,
        const std::shared_ptr<zarno::config::TClientOptions>& pClientOptions,
        const std::shared_ptr<zarno::input::TMouseInputToGameActionMapper>& pMouseInputToGameActionMapper,
        QQuickItem* pDialogPlaceholder, QQmlEngine* pQmlEngine,
        std::shared_ptr<TSocialDialogController> pSocialDialogController);
    ~TSidebarPanelsManager() override;

    // Also with an empty pointer when the primary session goes.
    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    void connectToPremiumTimeStorage(std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage);
    void setMinimapStorages(std::shared_ptr<zarno::minimap::TMinimapTileStorage> pMinimapTileStorage,
        std::shared_ptr<zarno::minimap::TMinimapMarkerStorage> pMinimapMarkerStorage,
        std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> pCyclopediaMapStaticDataStorage);
    // The button bar lights the buttons of the widgets that manager shows.
    void connectToSidebarWidgetsManager(const std::shared_ptr<TSidebarWidgetsManager>& pSidebarWidgetsManager);
    // Once per frame. The state icons of the inventory panel have nothing that changes with time yet.
    void updateWithTimestamp(qint64 Timestamp);

    TMinimapController* minimapController() const { return m_pMinimapController.get(); }
    TPlayerInventoryAndStatusController* inventoryAndStatusController() const
    {
        return m_pInventoryAndStatusController.get();
    }
    THitpointManabarController* hitpointManabarController() const { return m_pHitpointManabarController.get(); }
    TButtonBarController* buttonBarController() const { return m_pButtonBarController.get(); }
    TPremiumPanelController* premiumPanelController() const { return m_pPremiumPanelController.get(); }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void premiumPanelIsVisibleChanged(bool Visible);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    // Puts the panels into the character's saved order, the missing ones after them in their default order and the
    // premium panel last.
    void reorderPanelsFromOptions();
    // Writes the order the panels have now into the character's sidebar options.
    void saveCurrentOpenPanels();

private:
    void createPanels(const std::shared_ptr<zarno::input::TMouseInputToGameActionMapper>& pMouseInputToGameActionMapper,
        QQuickItem* pDialogPlaceholder, QQmlEngine* pQmlEngine,
        const std::shared_ptr<TSocialDialogController>& pSocialDialogController);
    void placePanelsIntoFirstSidebar();

    ::shared::TQtConnectionManager m_Connections;
    ::shared::TQtConnectionManager m_WidgetsManagerConnections;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<TSidebarManager> m_pSidebarManager;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<zarno::config::TSidebarOptions> m_pSidebarOptions;
    std::unique_ptr<TMinimapController> m_pMinimapController;
    std::unique_ptr<TPlayerInventoryAndStatusController> m_pInventoryAndStatusController;
    std::unique_ptr<THitpointManabarController> m_pHitpointManabarController;
    std::unique_ptr<TButtonBarController> m_pButtonBarController;
    std::unique_ptr<TPremiumPanelController> m_pPremiumPanelController;
};

} // namespace zarno::gamewindow
