#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"

#include <memory>

namespace zarno::appearances {
class TAppearancesManager;
}

namespace zarno::config {
class TClientOptions;
}

namespace zarno::game {
class IGameSession;
class TTraderStorage;
} // namespace zarno::game

namespace zarno::input {
class IGameAction;
class TMouseControlTable;
} // namespace zarno::input

namespace zarno::gamewindow {

// The supply stash of the primary session.
class TStashDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    TStashDialogController(std::shared_ptr<zarno::input::TMouseControlTable> pMouseControlTable,
        std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearancesManager,
        std::shared_ptr<zarno::game::TTraderStorage> pTraderStorage,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TStashDialogController() override;

    // The primary session, or null when there is none.
    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }
    // Decides what a click on a stash slot does.
    const std::shared_ptr<zarno::input::TMouseControlTable>& mouseControlTable() const { return m_pMouseControlTable; }

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

protected:
    void createDialogItem() override;

private:
    std::shared_ptr<zarno::input::TMouseControlTable> m_pMouseControlTable;
    std::shared_ptr<zarno::appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<zarno::game::TTraderStorage> m_pTraderStorage;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
};

} // namespace zarno::gamewindow
