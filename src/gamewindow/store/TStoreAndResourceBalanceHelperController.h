#pragma once

#include "shared/TQtConnectionManager.h"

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
    // The player's gold in the bank and the inventory, in 64 bits, which prices are compared with.
    Q_PROPERTY(qint64 totalGoldBalance READ totalGoldBalance NOTIFY totalGoldBalanceChanged)
    // The exaltation forge's balances; the dust maximum is the current dust limit.
    Q_PROPERTY(int exaltedDustBalance READ exaltedDustBalance NOTIFY exaltedCurrencyBalanceChanged)
    Q_PROPERTY(int exaltedDustMaximum READ exaltedDustMaximum NOTIFY exaltedCurrencyBalanceChanged)
    Q_PROPERTY(int exaltedSliversCount READ exaltedSliversCount NOTIFY exaltedCurrencyBalanceChanged)
    Q_PROPERTY(int exaltedCoreCount READ exaltedCoreCount NOTIFY exaltedCurrencyBalanceChanged)
    // The prey wildcards and the hunting-task tokens of the prey storages.
    Q_PROPERTY(int preyWildcards READ preyWildcards NOTIFY preyWildcardsChanged)
    Q_PROPERTY(int preyHuntingTaskTokens READ preyHuntingTaskTokens NOTIFY preyHuntingTaskTokensChanged)

public:
    explicit TStoreAndResourceBalanceHelperController(QObject* pParent);
    ~TStoreAndResourceBalanceHelperController() override;
    // The primary session, or empty while there is none.
    void setGameSession(const std::shared_ptr<zarno::game::IGameSession>& pGameSession);
    const std::shared_ptr<zarno::game::IGameSession>& gameSession() const { return m_pGameSession; }

    // 0 without a session.
    qint64 totalGoldBalance() const;
    // Whether the gold covers the price, compared in 64 bits: a balance beyond 32 bits never wraps below it.
    Q_INVOKABLE bool canAffordWithTotalGoldBalance(int Price) const;
    // 0 without a session.
    int exaltedDustBalance() const;
    int exaltedDustMaximum() const;
    int exaltedSliversCount() const;
    int exaltedCoreCount() const;
    // 0 without a session.
    int preyWildcards() const;
    int preyHuntingTaskTokens() const;

Q_SIGNALS:
    void totalGoldBalanceChanged();
    void exaltedCurrencyBalanceChanged();
    void preyWildcardsChanged();
    void preyHuntingTaskTokensChanged();

private:
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_PlayerDataConnections;
};

} // namespace zarno::gamewindow
