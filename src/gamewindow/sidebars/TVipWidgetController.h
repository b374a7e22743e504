#pragma once

#include "gamewindow/sidebars/TSidebarWidgetControllerBase.h"

namespace zarno::input {
class TMouseControlTable;
}

namespace zarno::gamewindow {

// The VIP list sidebar widget: the frame in which the player's VIPs will be listed. It keeps the mouse control
// table that decides what a click on an entry means and sees every game action while it is open.
class TVipWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT

public:
    TVipWidgetController(std::shared_ptr<zarno::input::TMouseControlTable> pMouseControlTable, QQmlEngine* pQmlEngine,
        QQuickItem* pGameWindowQuickItem);
    ~TVipWidgetController() override;

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;
    std::shared_ptr<zarno::input::TMouseControlTable> mouseControlTable() const { return m_pMouseControlTable; }

public Q_SLOTS:
    // The sort and filter actions of the list land here; none concerns the widget while it lists no VIPs.
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void saveWidgetOptions() override;

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;

private:
    std::shared_ptr<zarno::input::TMouseControlTable> m_pMouseControlTable;
};

} // namespace zarno::gamewindow
