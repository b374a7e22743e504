#pragma once

#include <QObject>

#include <memory>

namespace zarno::game {
class IGameSession;
}
namespace zarno::gamewindow {

// Published to the QML documents as "storeAndResourceBalanceHelper"; the store and the resource widgets ask it for
// the player's balances. A child of the QML engine.
class TStoreAndResourceBalanceHelperController : public QObject
{
    Q_OBJECT

public:
    explicit TStoreAndResourceBalanceHelperController(QObject* pParent);
    ~TStoreAndResourceBalanceHelperController() override;
    // The primary session, or empty while there is none.
    void setGameSession(const std::shared_ptr<zarno::game::IGameSession>& pGameSession);
    const std::shared_ptr<zarno::game::IGameSession>& gameSession() const { return m_pGameSession; }

private:
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
};

} // namespace zarno::gamewindow
