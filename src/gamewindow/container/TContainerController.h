#pragma once

#include "container/TContainerID.h"
#include "gamewindow/sidebars/TSidebarWidgetControllerBase.h"
#include "shared/TMilliseconds.h"

#include <memory>

namespace zarno::config {
class TClientOptions;
}

namespace zarno::input {
class TMouseControlTable;
}

namespace zarno::gamewindow {

// The sidebar widget of one open container. Its height and maximized state are kept per container id in the
// character's sidebar options, so a container reopened under the same id gets its last size back.
class TContainerController : public TSidebarWidgetControllerBase
{
    Q_OBJECT

public:
    // Throws std::runtime_error when the document does not load.
    TContainerController(zarno::container::TContainerID ContainerId,
        std::shared_ptr<zarno::input::TMouseControlTable> pMouseControlTable,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQuickItem* pGameWindowQuickItem,
        QQmlEngine* pQmlEngine);
    ~TContainerController() override;

    zarno::container::TContainerID containerId() const { return m_ContainerId; }

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;
    // The container was opened into this widget anew: its view goes back to the top.
    void showNewlyOpenedContainer();
    // The per-frame update of the item list.
    void updateWithTimestamp(::shared::TMilliseconds CurrentTimestamp);
    ::shared::TMilliseconds lastUpdateTimestamp() const { return m_LastUpdateTimestamp; }

public Q_SLOTS:
    void saveWidgetOptions() override;
    void removeThisContainersOptions();

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;

private:
    const zarno::container::TContainerID m_ContainerId;
    std::shared_ptr<zarno::input::TMouseControlTable> m_pMouseControlTable;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    ::shared::TMilliseconds m_LastUpdateTimestamp = 0;
};

} // namespace zarno::gamewindow
