#pragma once

#include "shared/TQtConnectionManager.h"
#include "store/TStoreBalance.h"

#include <QObject>
#include <QString>

#include <memory>

namespace zarno::game {
class IGameSession;
}
namespace zarno::store {
class TQmlStoreBalance;
}
namespace zarno::gamewindow {

// Published to the QML documents as "storeAndResourceBalanceHelper": the player's coins, gold, prey and exaltation
// balances for the store and every dialog that shows or checks a price. It keeps its own copies and publishes a
// change only when a value really changed. A child of the QML engine.
class TStoreAndResourceBalanceHelperController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* storeBalance READ storeBalance NOTIFY storeBalanceChanged)
    Q_PROPERTY(qulonglong totalGoldBalance READ totalGoldBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(qulonglong bankGoldBalance READ bankGoldBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(qulonglong inventoryGoldBalance READ inventoryGoldBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(qulonglong guildBankGoldBalance READ guildBankGoldBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(QString totalGoldBalanceString READ totalGoldBalanceString NOTIFY goldBalanceChanged)
    Q_PROPERTY(QString bankGoldBalanceString READ bankGoldBalanceString NOTIFY goldBalanceChanged)
    Q_PROPERTY(QString inventoryGoldBalanceString READ inventoryGoldBalanceString NOTIFY goldBalanceChanged)
    Q_PROPERTY(bool hasGuildBankGoldBalance READ hasGuildBankGoldBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(int preyWildcards READ preyWildcards NOTIFY preyWildcardsChanged)
    Q_PROPERTY(int preyHuntingTaskTokens READ preyHuntingTaskTokens NOTIFY preyHuntingTaskTokensChanged)
    Q_PROPERTY(int exaltedDustBalance READ exaltedDustBalance NOTIFY exaltedCurrencyBalanceChanged)
    Q_PROPERTY(int exaltedDustMaximum READ exaltedDustMaximum NOTIFY exaltedCurrencyBalanceChanged)
    Q_PROPERTY(int exaltedSliversCount READ exaltedSliversCount NOTIFY exaltedCurrencyBalanceChanged)
    Q_PROPERTY(int exaltedCoreCount READ exaltedCoreCount NOTIFY exaltedCurrencyBalanceChanged)

public:
    explicit TStoreAndResourceBalanceHelperController(QObject* pParent);
    ~TStoreAndResourceBalanceHelperController() override;

    // Follows the primary session's storages and reads them at once; without a session the gold, prey and
    // exaltation values fall back to nothing.
    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    const std::shared_ptr<zarno::game::IGameSession>& gameSession() const { return m_pGameSession; }

    // "Updating" with zero amounts until the first balance that differs from the zero, invalid one.
    QObject* storeBalance() const;
    qulonglong totalGoldBalance() const;
    qulonglong bankGoldBalance() const { return m_BankGold; }
    qulonglong inventoryGoldBalance() const { return m_InventoryGold; }
    qulonglong guildBankGoldBalance() const { return m_GuildBankGold; }
    // English digits grouped by commas: 1234567 reads "1,234,567".
    QString totalGoldBalanceString() const;
    QString bankGoldBalanceString() const;
    QString inventoryGoldBalanceString() const;
    bool hasGuildBankGoldBalance() const { return m_HasGuildBank; }
    int preyWildcards() const { return m_PreyWildcards; }
    int preyHuntingTaskTokens() const { return m_HuntingTaskTokens; }
    int exaltedDustBalance() const { return m_ExaltedDust; }
    int exaltedDustMaximum() const { return m_ExaltedDustMaximum; }
    int exaltedSliversCount() const { return m_ExaltedSlivers; }
    int exaltedCoreCount() const { return m_ExaltedCores; }

    // Bank and inventory gold together, compared in 64 bits; a negative price costs nothing.
    Q_INVOKABLE bool canAffordWithTotalGoldBalance(int Price) const;

Q_SIGNALS:
    void goldBalanceChanged();
    void storeBalanceChanged();
    void preyWildcardsChanged();
    void preyHuntingTaskTokensChanged();
    void exaltedCurrencyBalanceChanged();

private Q_SLOTS:
    void onStoreBalanceChanged();
    void onGoldBalanceChanged();
    void onPreyWildcardsChanged();
    void onPreyHuntingTaskTokensChanged();
    void onExaltedCurrencyBalanceChanged();

private:
    void connectSessionStorages();

    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_Connections;
    zarno::store::TQmlStoreBalance* m_pStoreBalance = nullptr;
    zarno::store::TStoreBalance m_LastBalance;
    quint64 m_BankGold = 0;
    quint64 m_InventoryGold = 0;
    quint64 m_GuildBankGold = 0;
    bool m_HasGuildBank = false;
    int m_PreyWildcards = 0;
    int m_HuntingTaskTokens = 0;
    quint16 m_ExaltedDust = 0;
    quint16 m_ExaltedDustMaximum = 100;
    quint16 m_ExaltedSlivers = 0;
    quint16 m_ExaltedCores = 0;
};

} // namespace zarno::gamewindow
