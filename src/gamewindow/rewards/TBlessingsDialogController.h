#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"
#include "shared/TQtConnectionManager.h"

#include <memory>

namespace zarno::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace zarno::game

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

// The blessings of the character and their history.
class TBlessingsDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    TBlessingsDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TBlessingsDialogController() override;

    // The primary session, or null when there is none.
    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    // Follows this storage's premium changes instead of the previous one's.
    void setPremiumTimeStorage(std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage);
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }

public Q_SLOTS:
    void onPremiumStatusChanged();

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

protected:
    void createDialogItem() override;

private:
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    ::shared::TQtConnectionManager m_PremiumConnections;
};

} // namespace zarno::gamewindow
