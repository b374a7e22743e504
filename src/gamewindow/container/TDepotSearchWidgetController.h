#pragma once

#include "gamewindow/sidebars/TSidebarWidgetControllerWithFocusHandling.h"
#include "shared/TMilliseconds.h"

namespace zarno::config {
class TClientOptions;
}

namespace zarno::input {
class TEventFilterManager;
class TMouseControlTable;
} // namespace zarno::input

namespace zarno::gamewindow {

// The depot search sidebar widget, opened and closed on the server's request: the frame in which the search for
// an object in the depot, the supply stash and the store inbox will run. Its search field takes the keyboard, hence
// the focus handling; the mouse control table decides what a click on a found object means.
class TDepotSearchWidgetController : public TSidebarWidgetControllerWithFocusHandling
{
    Q_OBJECT

public:
    TDepotSearchWidgetController(std::shared_ptr<zarno::input::TMouseControlTable> pMouseControlTable,
        std::shared_ptr<zarno::input::TEventFilterManager> pEventFilterManager,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQuickItem* pGameWindowQuickItem,
        QQmlEngine* pQmlEngine);
    ~TDepotSearchWidgetController() override;

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;
    std::shared_ptr<zarno::input::TMouseControlTable> mouseControlTable() const { return m_pMouseControlTable; }
    std::shared_ptr<zarno::config::TClientOptions> clientOptions() const { return m_pClientOptions; }

Q_SIGNALS:
    // The widget's actions travel on its own signal of the base's name; connect this one.
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

public Q_SLOTS:
    // The per-frame update: the cursor over a found object follows the modifier keys; nothing to follow while no
    // object is hovered.
    void updateWithTimestamp(::shared::TMilliseconds Now);
    void saveWidgetOptions() override;

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;

private:
    std::shared_ptr<zarno::input::TMouseControlTable> m_pMouseControlTable;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
};

} // namespace zarno::gamewindow
