/*
 * Declares a dialog controller that adds a replaceable game session and an outgoing game action
 * signal to the shared dialog base, and supplies the step that creates the dialog item.
 */
#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"

#include <memory>

namespace zarno::config {
class TClientOptions;
}

namespace zarno::game {
class IGameSession;
}

namespace zarno::input {
class IGameAction;
}

namespace zarno::market {

// The market dialog of the primary session.
class TMarketController : public zarno::gamewindow::TDialogControllerBase
{
    Q_OBJECT

public:
    TMarketController(
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TMarketController() override;

    // The primary session, or null when there is none.
    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    // Returns a shared owner, so a caller's copy keeps the session alive even after setGameSession
    // replaces it here.
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

protected:
    void createDialogItem() override;

private:
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    // Starts out null, since the constructor takes no session.
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
};

} // namespace zarno::market
