#pragma once

#include "container/TContainerID.h"
#include "gamewindow/sidebars/TSidebarID.h"
#include "shared/TQtConnectionManager.h"

#include <QObject>
#include <QTimer>

#include <deque>
#include <map>
#include <memory>

class QQuickItem;

namespace zarno::config {
class TClientOptions;
}

namespace zarno::container {
class TContainerStorage;
}

namespace zarno::game {
class IGameSession;
}

namespace zarno::input {
class IGameAction;
class TMouseInputToGameActionMapper;
} // namespace zarno::input

namespace zarno::gamewindow {

class TContainerController;
class TSidebarManager;

// Keeps one sidebar widget per container the server has opened. Before the session's login ramp-up has finished
// new widgets wait unplaced (the restored sidebar layout places them); afterwards every newly opened container is
// placed by itself, one per event-loop turn in the order they were opened. Automatic placement can also be held
// back while the sidebar layout is rebuilt.
class TContainerStorageController : public QObject
{
    Q_OBJECT

public:
    TContainerStorageController(std::shared_ptr<TSidebarManager> pSidebarManager,
        std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> pMouseInputToGameActionMapper,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQuickItem* pGameWindowQuickItem);
    ~TContainerStorageController() override;

    // Drops every widget of the previous session, then follows the new one (also none).
    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);

    // The open containers' widgets by ascending container id.
    const std::map<zarno::container::TContainerID, std::shared_ptr<TContainerController>>& containerControllers() const
    {
        return m_ContainerControllers;
    }
    // Off: newly opened containers are created but not placed until switched on and queued.
    void setAutomaticPlacementEnabled(bool Enabled);
    bool isAutomaticPlacementEnabled() const { return m_AutomaticPlacementEnabled; }
    // Places the container's widget in the first sidebar with room, on a later event-loop turn.
    void queueContainerForPlacement(zarno::container::TContainerID ContainerId);
    // Once before every frame: the cursor over a hovered slot follows the modifier keys.
    void refreshHoverCursors();

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void containerRemovedFromStorage();

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void onLoginRampUpFinished();

private Q_SLOTS:
    void onContainerUpdated(zarno::container::TContainerID ContainerId, bool IsNewContainer);
    void onContainerRemoved(zarno::container::TContainerID ContainerId);
    // Loot-value marks and remaining times depend on the options: every widget gets a fresh record.
    void onOptionsChanged();
    void onDisplayContainerAsynchronousTriggerd();

private:
    std::shared_ptr<TContainerController> createContainerController(
        zarno::container::TContainerID ContainerId, bool ResetScroll);
    void feedContainerController(TContainerController& Controller, bool ResetScroll) const;
    void openContainerInSidebar(TSidebarID SidebarId, zarno::container::TContainerID ContainerId);
    void removeContainersThatAreGone();

    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<TSidebarManager> m_pSidebarManager;
    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> m_pMouseInputToGameActionMapper;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<zarno::container::TContainerStorage> m_pContainerStorage;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    QQuickItem* m_pGameWindowQuickItem = nullptr;
    std::map<zarno::container::TContainerID, std::shared_ptr<TContainerController>> m_ContainerControllers;
    bool m_LoginRampUpFinished = false;
    bool m_AutomaticPlacementEnabled = true;
    QTimer m_DisplayTimer;
    std::deque<zarno::container::TContainerID> m_PendingDisplay;
};

} // namespace zarno::gamewindow
