/*
 * Declares a dialog controller that shares ownership of what it works with. The factory and the
 * client options come with the constructor, the session and the premium storage later through
 * setters that can be called again. Premium changes arrive in a slot, and game actions are
 * declared to leave as a signal.
 */
#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"
#include "shared/TQtConnectionManager.h"

#include <memory>

namespace zarno::appearances {
// These types appear here only inside shared_ptr, which accepts incomplete types, so forward
// declarations are enough.
class TAppearanceInstanceFactory;
}

namespace zarno::config {
class TClientOptions;
}

namespace zarno::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace zarno::game

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

// Imbues an item; some choices need premium.
class TImbuingDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    TImbuingDialogController(std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TImbuingDialogController() override;

    // The primary session, or null when there is none.
    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    // Follows this storage's premium changes instead of the previous one's.
    void setPremiumTimeStorage(std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage);
    // Null until a session has been set. The returned copy keeps the session alive for the caller
    // even when another one is set meanwhile.
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }

public Q_SLOTS:
    void premiumStatusChanged();

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

protected:
    void createDialogItem() override;

private:
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    ::shared::TQtConnectionManager m_PremiumConnections;
};

} // namespace zarno::gamewindow
