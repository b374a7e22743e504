#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"
#include "shared/TQtConnectionManager.h"

#include <memory>

namespace shared {
class IClockService;
}

namespace zarno::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace zarno::game

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

// The daily reward wall; what it offers depends on the premium status.
class TRewardWallDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    TRewardWallDialogController(
        std::shared_ptr<::shared::IClockService> pClockService, QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TRewardWallDialogController() override;

    // The primary session, or null when there is none.
    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    // Follows this storage's premium changes instead of the previous one's.
    void setPremiumTimeStorage(std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage);
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void onPremiumStatusChanged();

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

protected:
    void createDialogItem() override;

private:
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    ::shared::TQtConnectionManager m_PremiumConnections;
};

} // namespace zarno::gamewindow
