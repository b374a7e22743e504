#pragma once

#include "gamewindow/sidebars/TSidebarWidgetControllerWithFocusHandling.h"

namespace zarno::config {
class TClientOptions;
}

namespace zarno::input {
class TEventFilterManager;
}

namespace zarno::gamewindow {

// The NPC trade sidebar widget, opened and closed on the server's request: the frame in which a trader's goods
// will be listed. Its name filter takes the keyboard, hence the focus handling; it keeps the client options that
// decide the purchase limit.
class TNPCTradeController : public TSidebarWidgetControllerWithFocusHandling
{
    Q_OBJECT

public:
    TNPCTradeController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine,
        std::shared_ptr<zarno::input::TEventFilterManager> pEventFilterManager,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions);
    ~TNPCTradeController() override;

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;
    std::shared_ptr<zarno::config::TClientOptions> clientOptions() const { return m_pClientOptions; }

Q_SIGNALS:
    // The widget's actions travel on its own signal of the base's name; connect this one.
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

public Q_SLOTS:
    void saveWidgetOptions() override;

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;

private:
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
};

} // namespace zarno::gamewindow
